// Frames that the server sends, readable and cut short, through the whole receive path: the socket, the receive
// thread's deciphering and framing, the queue, and the handlers of the signed-in client.
#include <benchmark/benchmark.h>

#include <thread>

#include "core/kernel/GameKernel.h"
#include "engine/base/Log.h"
#include "model/Player.h"
#include "net/session/Network.h"
#include "net/transport/DataBuffer.h"
#include "net/transport/Socket.h"
#include "net/transport/SocketManager.h"
#include "net/wire/Encrypt.h"
#include "net/wire/Messages.h"
#include "pilot/Pilot.h"
#include "support/ServerFrames.h"

namespace tarnvale {
namespace {

constexpr int kFramesPerBatch = 1000;

// The signed-in client, whose connection is moved from its sandbox to a server that the benchmark speaks for.
struct Receiver : Pilot {
    Receiver() : Pilot((Log::SetPrintThreshold(LogType::Error), PilotOptions{.veteran = true})) {
        Execute("signin");
        Net()->SetNotAutoReconnect();
        SocketManager::Instance()->Close();
        Run(0.1f);
        SocketManager::Instance()->Connect("127.0.0.1", listener.LocalPort());
        peer = listener.Accept();
        cipher.Clear();
        Net()->Process();
    }

    // Sends the frames in one write and returns once the handlers have run for all of them.
    void Receive(const Bytes& frames, size_t count) {
        Bytes stream = frames;
        cipher.EncryptBuff(stream);
        received += count;
        peer.Send(stream);
        while (SocketManager::Instance()->GetTraffic().framesReceived < received) std::this_thread::yield();
        Net()->Process();
        Log::Deliver();
    }

    Socket listener = Socket::Listen(0);
    Socket peer;
    Encrypt cipher;
    uint64_t received = 0;
};

void MalformedFrames(benchmark::State& state) {
    static Receiver receiver;
    const auto messages = ServerMessages();
    MSG_INFO& message = *messages.at(static_cast<size_t>(state.range(0)));
    const bool broken = state.range(1) != 0;
    const Bytes body = broken ? CutShort(message) : message.BuffFromServer().ToArray();
    Bytes batch;
    for (int i = 0; i < kFramesPerBatch; ++i) {
        const Bytes frame = DataToBytes(message.Command(), body);
        batch.insert(batch.end(), frame.begin(), frame.end());
    }
    for (auto _ : state) receiver.Receive(batch, kFramesPerBatch);
    state.SetLabel(Format("{0} {1}, {2} bytes", message.Command(), broken ? "cut short" : "readable", body.size()));
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFramesPerBatch,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(MalformedFrames)->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {1, 0}})->UseRealTime()->Iterations(20);

}  // namespace
}  // namespace tarnvale
