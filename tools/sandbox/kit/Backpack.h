#pragma once

#include "net/wire/HeroRecords.h"

namespace tarnvale {
class ItemDataConfig;
struct ItemData;
}  // namespace tarnvale

namespace tarnvale::sandbox {

// The subkind of pack that unlocks a portrait frame, and is opened at once.
inline constexpr uint32_t kFramePack = 3;

// The most that one entry holds.
uint32_t StackLimit(const ItemData& row);

// A view of one of a role's item lists. It stacks, orders and overflows exactly as the client's backpack does, because
// later requests name entries by id.
class Backpack {
public:
    Backpack(RecordList<_stItemInfo>& entries, uint32_t slots, const ItemDataConfig& rows)
        : entries(entries), _slots(slots), _rows(rows) {}

    uint32_t FreeSlots() const;
    uint32_t Count(uint32_t idData) const;
    _stItemInfo* Find(uint32_t idItem) const;

    // Tops up stacks, then opens new ones under the record's id; what does not fit is dropped.
    void Add(const _stItemInfo& item);
    // Puts an entry back as it is, such as equipment that was worn, whether or not there is room.
    void Insert(const _stItemInfo& item);
    // These two refuse the request when the backpack does not hold that much, or that entry.
    void Take(uint32_t idData, uint32_t amount);
    _stItemInfo Remove(uint32_t idItem);
    void TakeAll(uint32_t idData) { Take(idData, Count(idData)); }

    RecordList<_stItemInfo>& entries;

private:
    uint32_t _slots;
    const ItemDataConfig& _rows;
};

}  // namespace tarnvale::sandbox
