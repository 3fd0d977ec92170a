#include "net/wire/Encrypt.h"

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"

namespace tarnvale {

namespace {

/// Sixteen bytes that the compiler keeps in one vector register where the machine has them.
using Block = uint8_t __attribute__((vector_size(16)));

void XorRun(uint8_t* bytes, const uint8_t* keys, uint8_t constant, size_t count) {
    Block constants;
    std::memset(&constants, constant, sizeof constants);
    size_t i = 0;
    for (Block word, key; i + sizeof word <= count; i += sizeof word) {
        std::memcpy(&word, bytes + i, sizeof word);
        std::memcpy(&key, keys + i, sizeof key);
        word ^= key ^ constants;
        std::memcpy(bytes + i, &word, sizeof word);
    }
    for (; i < count; ++i) bytes[i] ^= keys[i] ^ constant;
}

}  // namespace

Encrypt::Encrypt(const CipherKeys& keys) : aa(keys.aa), bb(keys.bb), cc(keys.cc) {
    Init(keys.key1, keys.key2);
}

void Encrypt::Init(uint32_t key1, uint32_t key2) {
    Clear();
    if (!BuildTable(key1, m_szCode1)) Log::Error("Encrypt Init Error!fst1");
    if (!BuildTable(key2, m_szCode2)) Log::Error("Encrypt Init Error!fst2");
}

void Encrypt::Clear() {
    m_nEncrypt = m_nDecrypt = 0;
}

void Encrypt::EncryptBuff(std::span<uint8_t> bufMsg, bool bMove) {
    Apply(bufMsg, m_nEncrypt, bMove);
}

void Encrypt::DecryptBuff(std::span<uint8_t> bufMsg, bool bMove) {
    Apply(bufMsg, m_nDecrypt, bMove);
}

// False when the sequence does not come back to its seed, which marks a poor key.
bool Encrypt::BuildTable(uint32_t key, Table& table) const {
    const auto keyByte = [key](int index) { return (key >> (8 * index)) & 0xFF; };
    const uint32_t a = aa ^ keyByte(0);
    const uint32_t b = bb ^ keyByte(1);
    const uint32_t c = cc ^ keyByte(3);
    uint32_t x = keyByte(2);
    for (uint8_t& entry : table) {
        entry = static_cast<uint8_t>(x);
        x = (c + x * (b + a * x)) % _MAX_CODE_;
    }
    return x == table[0];
}

void Encrypt::Apply(std::span<uint8_t> bytes, uint16_t& position, bool move) const {
    uint16_t at = position;
    // The second table's byte is the same for a whole pass over the first, so a pass is done a word at a time.
    for (size_t done = 0; done < bytes.size();) {
        const size_t low = at % _MAX_CODE_;
        const uint8_t high = m_szCode2[at / _MAX_CODE_];
        const size_t count = std::min(_MAX_CODE_ - low, bytes.size() - done);
        XorRun(bytes.data() + done, m_szCode1.data() + low, high, count);
        done += count;
        at += count;
    }
    if (move) position = at;
}

}  // namespace tarnvale
