/*
 * Collects money and items for a role without touching the role; Role::Grant applies them later.
 * Both Add with an id and Roll end in AddItems, which tells money from items and splits items into
 * records. Chance is settled here, so the race and attributes of a piece of equipment are fixed
 * before it is granted. Items have no id until then.
 */
#include "sandbox/kit/Reward.h"

#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

constexpr uint32_t kRacePercent = 25;
// Keeps a reply inside one frame.
constexpr size_t kMostRecords = 2000;

// The number of attributes is the one the drop entry asks for, or the quality level when it asks
// for 0, up to the size of the array. Each is drawn on its own, so one can come up twice. A first
// id of 0 means that the item has none.
void RollEquipment(World& world, const ItemData& row, uint32_t attributes, _stItemInfo& item) {
    if (row._uQualityLev >= eItemQualityPurple && world.Chance(kRacePercent, 100)) {
        item.ucRace = static_cast<uint8_t>(world.Between(eRaceHuman, eRaceGod));
    }
    const auto [first, last] = row._pairRandomAttr;
    if (first == 0) return;
    const size_t count = std::min<size_t>(attributes ? attributes : row._uQualityLev, item.arrRandomAttrId.size());
    for (size_t i = 0; i < count; ++i) item.arrRandomAttrId[i] = static_cast<uint16_t>(world.Between(first, last));
}

}  // namespace

Reward& Reward::Add(uint32_t idData, uint32_t amount) {
    AddItems(idData, amount, 0);
    return *this;
}

Reward& Reward::Add(const Reward& other) {
    // Added as doubles, because the sum of two int32_t can overflow. Slot 0 is no currency:
    // Role::Grant puts the role's uUUID there.
    for (uint32_t kind = 1; kind < kMoneyKinds; ++kind) money[kind] = FloatToInt(1.0 * money[kind] + other.money[kind]);
    // `other` must be another object, as a vector cannot insert a range of itself.
    items.insert(items.end(), other.items.begin(), other.items.end());
    return *this;
}

// A random table yields at most one entry per roll, picked by weight. Any other table tests each
// entry on its own against its rate, so one roll can give several or none.
Reward& Reward::Roll(uint32_t idDroptable, uint32_t times) {
    if (idDroptable == 0) return *this;
    const DroptableDataConfig* tables = _world->tables.GetDroptableConfig();
    const DroptableData* table = tables->GetDroptableData(idDroptable);
    if (!table) {
        Log::Error("sandbox: no drop table {0}", idDroptable);
        return *this;
    }
    const auto pick = [this](const DroptableData* from) {
        return from ? _world->PickWeighted(from->listDropItem, &_stDropItem::uRate) : nullptr;
    };
    // An id from _DROP_GROUP_ID_BEGIN_ on names another table. An amount of 3 then means three
    // separate picks, each with the member's own amount. Groups do not nest: a member's id goes
    // straight to AddItems as money or an item.
    const auto give = [&](const _stDropItem& entry) {
        if (entry.idMix < DroptableData::_DROP_GROUP_ID_BEGIN_)
            return AddItems(entry.idMix, entry.uAmount, entry.uRandomAttrAmount);
        for (uint32_t i = 0; i < entry.uAmount; ++i) {
            if (const _stDropItem* member = pick(tables->GetDroptableData(entry.idMix)))
                AddItems(member->idMix, member->uAmount, member->uRandomAttrAmount);
        }
    };
    for (uint32_t roll = 0; roll < times; ++roll) {
        if (table->IsRandomDrop()) {
            if (const _stDropItem* entry = pick(table)) give(*entry);
            continue;
        }
        for (const _stDropItem& entry : table->listDropItem) {
            if (_world->Chance(entry.uRate, _stDropItem::kCertain)) give(entry);
        }
    }
    return *this;
}

// With a limit of 100, 250 of an item become records of 100, 100 and 50. Equipment has a limit of
// 1, so each piece gets its own roll.
void Reward::AddItems(uint32_t idData, uint32_t amount, uint32_t randomAttributes) {
    if (idData < kMoneyKinds) {
        money[idData] = FloatToInt(1.0 * money[idData] + amount);
        return;
    }
    const ItemData* row = _world->tables.GetItemConfig()->GetItemData(idData);
    if (!row) return Log::Error("sandbox: no item {0}", idData);

    // No record is larger than a stack, because the client gives every stack of one record the same id.
    while (amount > 0) {
        // Tested before each new record, so a huge amount ends in a refusal of the whole request
        // instead of a shortened reward.
        Require(items.size() < kMostRecords, "too many items for one reply");
        _stItemInfo& item = items.emplace_back();
        item.idData = idData;
        item.usOverlay = std::min(amount, StackLimit(*row));
        if (row->isEquipment()) RollEquipment(*_world, *row, randomAttributes, item);
        // The expiry is an absolute time, so goods won at different seconds do not share a stack
        // in Backpack::Add.
        if (row->isLifeHours())
            item.uUnionETimeOrSExpOrRAttrIdOrActiveTimes = _world->Now() + row->_uLifeHours * Calendar::kSecondsPerHour;
        amount -= item.usOverlay;
    }
}

}  // namespace tarnvale::sandbox
