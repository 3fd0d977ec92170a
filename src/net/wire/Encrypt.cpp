#include "net/wire/Encrypt.h"

#include "engine/base/Log.h"

namespace tarnvale {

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
    for (uint8_t& byte : bytes) {
        byte ^= m_szCode1[at % _MAX_CODE_] ^ m_szCode2[at / _MAX_CODE_];
        ++at;
    }
    if (move) position = at;
}

}  // namespace tarnvale
