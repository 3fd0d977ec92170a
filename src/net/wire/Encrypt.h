#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/base/Settings.h"

namespace tarnvale {

// The stream cipher of the game connection and the data tables. Enciphering and deciphering are the same operation, but
// each keeps its own position, so one thread may send while another receives.
class Encrypt {
public:
    static constexpr size_t _MAX_CODE_ = 256;

    // Ready for use with both positions at 0.
    explicit Encrypt(const CipherKeys& keys = CurrentSettings().cipher);

    // Builds the tables from another pair of keys and rewinds.
    void Init(uint32_t key1, uint32_t key2);
    void Clear();

    // In place. With bMove false the call consumes no key stream.
    void EncryptBuff(std::span<uint8_t> bufMsg, bool bMove = true);
    void DecryptBuff(std::span<uint8_t> bufMsg, bool bMove = true);

private:
    using Table = std::array<uint8_t, _MAX_CODE_>;

    bool BuildTable(uint32_t key, Table& table) const;
    void Apply(std::span<uint8_t> bytes, uint16_t& position, bool move) const;

    // The low byte of a position indexes the first table and its high byte the second.
    uint16_t m_nEncrypt = 0;
    uint16_t m_nDecrypt = 0;
    Table m_szCode1{};
    Table m_szCode2{};
    uint32_t aa;
    uint32_t bb;
    uint32_t cc;
};

}  // namespace tarnvale
