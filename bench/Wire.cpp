/*
 * Compares the cost of deciphering and framing one 16384-byte read with that of merely copying it.
 * Both benchmarks report bytes per second over the same size, so the plain copy is the ceiling for
 * the other.
 */
#include <benchmark/benchmark.h>

#include <cstring>

#include "net/transport/DataBuffer.h"
#include "net/wire/Encrypt.h"

namespace tarnvale {
namespace {

constexpr size_t kReadSize = 16384;
constexpr size_t kFrameSize = 1024;

void CopyOneRead(benchmark::State& state) {
    const Bytes received(kReadSize, 1);
    Bytes copy(kReadSize);
    for (auto _ : state) {
        std::memcpy(copy.data(), received.data(), kReadSize);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kReadSize);
}
BENCHMARK(CopyOneRead);

void DecipherAndFrameOneRead(benchmark::State& state) {
    Bytes received;
    // The body leaves four bytes for framing, so 16 frames of 1024 bytes fill the read exactly.
    const Bytes frame = DataToBytes(_MSG_NORMAL, Bytes(kFrameSize - 4, 1));
    while (received.size() < kReadSize) received.insert(received.end(), frame.begin(), frame.end());
    Encrypt cipher;
    cipher.EncryptBuff(received);
    DataBuffer stream;
    for (auto _ : state) {
        // As the socket would receive it.
        const std::span room = stream.Reserve(received.size());
        std::memcpy(room.data(), received.data(), received.size());
        // Deciphers in place, before Commit makes the bytes available to GetData.
        cipher.DecryptBuff(room, false);
        stream.Commit(room.size());
        for (sSocketData out; stream.GetData(out);) benchmark::DoNotOptimize(out._data.data());
    }
    state.SetBytesProcessed(state.iterations() * kReadSize);
}
BENCHMARK(DecipherAndFrameOneRead);

}  // namespace
}  // namespace tarnvale
