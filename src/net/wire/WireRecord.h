#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ValueHolders.h"
#include "net/wire/ByteStreamBuff.h"

namespace tarnvale {

class FieldVisitor;
class Json;

template <class T, size_t Rows, size_t Columns>
using Grid = std::array<std::array<T, Columns>, Rows>;

template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;

inline constexpr uint32_t kNameBytes = 32;
inline constexpr uint32_t kTextBytes = 256;
inline constexpr size_t kMoneyKinds = 30;
inline constexpr size_t kTeamSlots = 5;

// A record of fixed size. It lists its fields once, in wire order; reading, writing and dumping walk that list.
struct WireRecord {
    virtual ~WireRecord() = default;
    virtual void Fields(FieldVisitor& visit) = 0;

    void Debuff(ByteStreamBuff& buff);
    virtual void Buff(ByteStreamBuff& buff) const;
    // Every field, whatever Buff leaves out: for whoever keeps or sends the whole record.
    void BuffWhole(ByteStreamBuff& buff) const;
    Json ToJson() const;  // an object keyed by field name
};

// The parts of a face word.
constexpr uint32_t FaceIdOf(uint32_t face) {
    return face & 0xFFFF;
}
constexpr uint32_t FaceFrameOf(uint32_t face) {
    return (face >> 16) & 0xFF;
}
constexpr uint32_t FaceFrameTimesOf(uint32_t face) {
    return face >> 24;
}

}  // namespace tarnvale
