/*
 * Works on one item list of a role, which the caller owns; the object holds just a reference, so
 * each change is at once a change to the role. Insert keeps the list in ascending order of idData,
 * and the other methods build on that order: Add tops up from the front, while Take and Remove
 * work from the back. Which stack grows or shrinks must match the client, so the direction of each
 * loop matters.
 */
#include "sandbox/kit/Backpack.h"

#include "data/tables/ItemDataConfig.h"
#include "sandbox/kit/Refusal.h"

namespace tarnvale::sandbox {
namespace {

bool KeepsItsRecord(const ItemData& row) {
    return row.isEquipment() || row.isRelicEquipment() || row.isAdventureSpecailItem();
}

}  // namespace

// The lower bound of 1 covers a table row with 0: a limit of 0 would make Add fill the free slots
// with empty stacks.
uint32_t StackLimit(const ItemData& row) {
    return KeepsItsRecord(row) ? 1 : std::clamp<uint32_t>(row._uOverlayCnt, 1, UINT16_MAX);
}

// Insert ignores the limit, so there can be more entries than slots. With 503 entries in 500 slots
// the result is 0 instead of a wrapped number.
uint32_t Backpack::FreeSlots() const {
    return _slots - std::min(_slots, static_cast<uint32_t>(entries.size()));
}

uint32_t Backpack::Count(uint32_t idData) const {
    uint32_t count = 0;
    for (const auto& entry : entries) count += entry->idData == idData ? entry->usOverlay : 0;
    return count;
}

// Stacks opened by one Add share an id; this returns the first of them, whereas Remove takes the
// last.
_stItemInfo* Backpack::Find(uint32_t idItem) const {
    const auto found = std::ranges::find(entries, idItem, &_stItemInfo::idItem);
    return found == entries.end() ? nullptr : found->get();
}

// With a limit of 100 and a stack of 80, adding 250 puts 20 on that stack and opens new ones of
// 100, 100 and 30.
void Backpack::Add(const _stItemInfo& item) {
    const ItemData* row = _rows.GetItemData(item.idData);
    if (!row) return;
    if (KeepsItsRecord(*row)) return Insert(item);

    constexpr auto kExpiry = &_stItemInfo::uUnionETimeOrSExpOrRAttrIdOrActiveTimes;
    const uint32_t limit = StackLimit(*row);
    _stItemInfo stack = item;
    // Cleared where the expiry plays no part, so that the comparison below does not keep equal
    // goods apart. Goods that do expire merge only when they end at the same second.
    if (!row->isLifeHours() || limit == 1) stack.*kExpiry = 0;
    uint32_t left = item.usOverlay;
    for (const auto& entry : entries) {
        if (entry->idData != item.idData || entry->usOverlay >= limit || (*entry).*kExpiry != stack.*kExpiry) continue;
        const uint32_t moved = std::min(left, limit - entry->usOverlay);
        entry->usOverlay += moved;
        left -= moved;
    }
    for (; left > 0 && FreeSlots() > 0; left -= stack.usOverlay) {
        stack.usOverlay = std::min(left, limit);
        Insert(stack);
    }
}

void Backpack::Insert(const _stItemInfo& item) {
    // Goes behind the entries of the same kind, so the newest stack of a kind is its last.
    entries.insert(std::ranges::find_if(entries, [&](const auto& entry) { return entry->idData > item.idData; }),
                   item.Clone());
}

// Checks the total first, so a refusal leaves the list untouched. Taking 50 from stacks of 100 and
// 30 erases the 30 and leaves 80.
void Backpack::Take(uint32_t idData, uint32_t amount) {
    Require(Count(idData) >= amount, "not enough items");
    // Going backwards, an erase does not shift the entries still to be visited.
    for (size_t i = entries.size(); amount > 0 && i-- > 0;) {
        _stItemInfo& entry = *entries[i];
        if (entry.idData != idData) continue;
        const uint32_t taken = std::min(amount, entry.usOverlay);
        entry.usOverlay -= taken;
        amount -= taken;
        if (entry.usOverlay == 0) entries.erase(entries.begin() + i);
    }
}

_stItemInfo Backpack::Remove(uint32_t idItem) {
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), idItem, &_stItemInfo::idItem);
    Require(found != entries.rend(), "no such item");
    // Copied before the erase, which may free the record.
    const _stItemInfo item = **found;
    // A reverse iterator's base() is one element further on, so next() is needed to hit the entry
    // that was found.
    entries.erase(std::next(found).base());
    return item;
}

}  // namespace tarnvale::sandbox
