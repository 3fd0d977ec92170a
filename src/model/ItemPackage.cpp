/*
 * Keeps a player's backpack in step with the server by repeating its stacking, taking and
 * composing locally. Gains of plain goods end in GiveAmount, which fills existing stacks before it
 * opens new slots, while pieces with their own data go in as whole records. New ids come from a
 * counter kept in the owner's player data, so the order in which entries are created decides which
 * id each one gets. Entries must hold a record, because the searches read it without a check.
 */
#include "model/ItemPackage.h"

#include <algorithm>

#include "core/screens/FeatureLocks.h"
#include "data/DataManager.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "engine/base/Log.h"
#include "model/Item.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "model/PlayerBookkeeping.h"
#include "net/session/Network.h"
#include "net/wire/ActionFlag.h"

namespace tarnvale {
namespace {

constexpr uint32_t _GEM_COMPOSE_AMOUNT_ = 3;
/// Composing everything lifts a stack by at most this many levels in one pass.
constexpr uint32_t kMaxComposeLevels = 9;
/// The sub-type of a pack that holds a face frame.
constexpr uint32_t kFaceFramePack = 3;
// The steps rank grade before race and race before fight value, as long as fight values stay below
// 100000. An item of quality 3 and the hero's race with fight value 2500 scores 3102500 and loses
// to any of quality 4.
constexpr uint32_t kScorePerGrade = 1000000;
constexpr uint32_t kScoreForSameRace = 100000;

const ItemData* Row(uint32_t idData) {
    return Tables()->GetItemConfig()->GetItemData(idData);
}

bool IsOfType(const Item& item, uint32_t type) {
    return item._itemData && item._itemData->_uType == type;
}

// The record field has several uses; it is an expiry time only for rows with isLifeHours.
uint32_t Expiry(const Item& item) {
    return item._info->uUnionETimeOrSExpOrRAttrIdOrActiveTimes;
}

/// The item type that `idDataOrAll` stands for; none for a single data id.
_eItemType ComposedType(uint32_t idDataOrAll) {
    if (idDataOrAll == ItemPackage::kAllGems) return eItemTypeGem;
    return idDataOrAll == ItemPackage::kAllPetStones ? eItemTypePetStone : eItemTypeUnknow;
}

/// Hands the server what should not have stayed in the backpack between two logins.
void SettleLeftover(const Item& item) {
    const _stItemInfo& info = *item._info;
    if (IsOfType(item, eItemTypeHeroStone)) Net()->Request_Action(actionMolinSummon, info.idData);
    // Only timed items whose time is over get past this line. An expired pack is opened, and
    // anything else is just logged.
    if (!item._itemData || !item._itemData->isLifeHours() || Expiry(item) >= bookkeeping::ServerNow()) return;
    if (IsOfType(item, eItemTypePack)) {
        Net()->Request_Action(actionItemUnpack, info.idData, info.usOverlay, info.idItem);
    } else {
        Log::Error("isLifeHours");
    }
}

/// The first candidate with the highest score, when that beats `current`.
template <class IsCandidate, class Score>
Item* FindBetter(const ItemList& items, const Item* current, IsCandidate isCandidate, Score score) {
    Item* best = nullptr;
    // Without a current item the bar is 0, so a candidate must score at least 1. The strict
    // comparison below means that a piece equal to the current one is not offered.
    uint32_t bestScore = current ? score(*current) : 0;
    for (const auto& item : items) {
        if (!isCandidate(*item)) continue;
        if (const uint32_t itemScore = score(*item); itemScore > bestScore) {
            best = item.get();
            bestScore = itemScore;
        }
    }
    return best;
}

}  // namespace

// Keeps the order of the records as they come. Only the normal backpack settles leftovers, each
// right after it was appended, which is why back() is the entry meant.
ItemPackage::ItemPackage(Player* p, _eBackpackType type) : _owner(p), _type(type) {
    const bool normal = type == eBackpackTypeNormal;
    for (const auto& info : normal ? p->_playerdata->listBackpack : p->_playerdata->listAdventureBackpack) {
        UnpackAdd(Item::FromRecord(info));
        if (normal) SettleLeftover(*_listItem.back());
    }
}

void ItemPackage::UnpackAdd(std::shared_ptr<Item> item) {
    _listItem.push_back(std::move(item));
}

// Goes in before the first entry with a higher data id, and so behind those with the same id.
// TakeItem relies on this to use up the newest stacks first.
void ItemPackage::AddItem(Item* item) {
    if (!item || item->IsEmpty()) return;
    const auto later =
        std::ranges::find_if(_listItem, [&](const auto& entry) { return entry->_info->idData > item->_info->idData; });
    // The item must already belong to a shared_ptr, otherwise shared_from_this throws.
    _listItem.insert(later, item->shared_from_this());
    _bChange = true;
}

// A record whose data id has no row is dropped. The requests to the server do not replace the
// adding: the item still enters the backpack below.
void ItemPackage::AddItem(const std::shared_ptr<_stItemInfo>& info, bool bNewGet) {
    const ItemData* row = Row(info->idData);
    if (!row) return;
    if (bNewGet && row->_uType == eItemTypePack && row->_subType == kFaceFramePack) {
        Net()->Request_Action(actionItemUnpack, info->idData, info->usOverlay);
    }
    if (bNewGet && row->_uType == eItemTypeHeroStone) Net()->Request_Action(actionMolinSummon, info->idData);

    // These pieces keep their whole record, with race and random attributes. Everything else is
    // reduced to id, amount and time, so that it can merge into stacks.
    if (row->isEquipment() || row->isRelicEquipment() || row->isAdventureSpecailItem()) {
        // The temporary pointer lives until the end of the statement, long enough for the list to
        // take its own share.
        AddItem(Item::FromRecord(info).get());
    } else {
        // Passes the record's id as the fixed one, so each slot opened for this gain carries that
        // same id.
        AddItem(info->idData, static_cast<int32_t>(info->usOverlay), false, info->idItem,
                info->uUnionETimeOrSExpOrRAttrIdOrActiveTimes);
    }
}

void ItemPackage::AddItemEx(const std::shared_ptr<_stItemInfo>& info) {
    // The returned id is ignored, because the record brings its own; only the step of the counter
    // matters.
    SpawnUUID();
    AddItem(info, true);
}

void ItemPackage::AddItem(uint32_t idData, int32_t nAmount, bool bAutoSpawnItemID, uint32_t idFix, uint32_t uStime) {
    _bChange = true;
    if (nAmount < 0) {
        // Negates in unsigned arithmetic, so -5 becomes 5 and even the lowest int32_t does not
        // overflow.
        TakeItem(idData, 0u - static_cast<uint32_t>(nAmount));
    } else if (const ItemData* row = Row(idData)) {
        // A fixed id wins over automatic numbering.
        GiveAmount(*row, static_cast<uint32_t>(nAmount), bAutoSpawnItemID && idFix == 0, idFix, uStime);
    }
}

// With a limit of 99, one stack of 90 and an amount of 120, the stack takes 9, and the other 111
// open a slot of 99 and a slot of 12. A limit of 0 in the table counts as 1, which means one piece
// a slot.
void ItemPackage::GiveAmount(const ItemData& row, uint32_t amount, bool spawnIds, uint32_t idFix, uint32_t expiry) {
    const uint32_t limit = std::max<uint32_t>(row._uOverlayCnt, 1);
    const bool stacks = limit > 1;
    for (const auto& entry : _listItem) {
        uint32_t& count = entry->_info->usOverlay;
        if (!stacks || entry->_info->idData != row._id || count >= limit) continue;
        // Timed pieces join only a stack that ends at the same time, since a stack has a single
        // expiry.
        if (row.isLifeHours() && Expiry(*entry) != expiry) continue;
        const uint32_t added = std::min(limit - count, amount);
        count += added;
        amount -= added;
    }
    while (amount > 0 && GetEmptySlotAmount() > 0) {
        auto info = std::make_shared<_stItemInfo>();
        // The counter moves once for each slot really opened, so filling up stacks uses no ids.
        info->idItem = spawnIds ? SpawnUUID() : idFix;
        info->idData = row._id;
        info->usOverlay = std::min(amount, limit);
        if (stacks && row.isLifeHours()) info->uUnionETimeOrSExpOrRAttrIdOrActiveTimes = expiry;
        amount -= info->usOverlay;
        AddItem(Item::FromRecord(info).get());
    }
}

// Takes from the back. With stacks of 99, 99 and 12, taking 20 removes the 12 and leaves 91 in the
// middle one. If too few pieces are held, all of them go and no error is reported.
void ItemPackage::TakeItem(uint32_t idData, uint32_t amount) {
    _bChange = true;
    const ItemData* row = Row(idData);
    if (!row) return;
    // Walking backwards also keeps the remaining indexes valid when an entry is erased.
    for (size_t i = _listItem.size(); i-- > 0 && amount > 0;) {
        _stItemInfo& info = *_listItem[i]->_info;
        if (info.idData != idData) continue;
        // An entry that does not stack counts as one piece, whatever its record says.
        const uint32_t count = row->_uOverlayCnt > 1 ? info.usOverlay : 1;
        if (count > amount) {
            info.usOverlay -= amount;
            return;
        }
        amount -= count;
        _listItem.erase(_listItem.begin() + static_cast<ptrdiff_t>(i));
    }
}

void ItemPackage::DeleteItem(uint32_t idItem) {
    _bChange = true;
    const auto last =
        std::find_if(_listItem.rbegin(), _listItem.rend(), [&](const auto& entry) { return entry->GetID() == idItem; });
    // A reverse iterator's base() points one element further on, so it is advanced first to erase
    // the entry that was found.
    if (last != _listItem.rend()) _listItem.erase(std::next(last).base());
}

// The item may be destroyed here unless someone else shares it, so the caller must not use the
// pointer afterwards.
void ItemPackage::RemoveEntry(const Item* item) {
    _bChange = true;
    std::erase_if(_listItem, [&](const auto& entry) { return entry.get() == item; });
}

uint32_t ItemPackage::SpawnUUID() {
    return ++_owner->_playerdata->uUUID;
}

uint32_t ItemPackage::GetEmptySlotAmount() const {
    // Entries can outnumber the open slots, since inserting an item does not check for room. The
    // min then gives 0 where a plain subtraction would wrap.
    return _sizeOpen - std::min(_sizeOpen, GetItemAmount());
}

Item* ItemPackage::GetItemByIdx(uint32_t idx) const {
    return idx < _listItem.size() ? _listItem[idx].get() : nullptr;
}

// Counts entries, not pieces: a stack of 50 adds 1.
uint32_t ItemPackage::GetItemAmountByItemType(uint32_t type) const {
    return static_cast<uint32_t>(
        std::ranges::count_if(_listItem, [&](const auto& entry) { return IsOfType(*entry, type); }));
}

Item* ItemPackage::GetItemByTypeIdx(uint32_t type, uint32_t idx) const {
    for (const auto& entry : _listItem) {
        // The index is lowered only on entries of the right type, so 2 gives the third of them.
        if (IsOfType(*entry, type) && idx-- == 0) return entry.get();
    }
    return nullptr;
}

Item* ItemPackage::GetItem(uint32_t idItem) const {
    for (const auto& entry : _listItem) {
        if (entry->GetID() == idItem) return entry.get();
    }
    return nullptr;
}

Item* ItemPackage::GetItemByDataID(uint32_t idData) const {
    for (const auto& entry : _listItem) {
        if (entry->_info->idData == idData) return entry.get();
    }
    return nullptr;
}

uint32_t ItemPackage::QueryItemAmount(uint32_t idData) const {
    uint32_t total = 0;
    for (const auto& entry : _listItem) {
        if (entry->_info->idData == idData) total += entry->_info->usOverlay;
    }
    return total;
}

uint32_t ItemPackage::QueryBestGemItem(uint32_t uBaseLev) const {
    uint32_t idBest = 0;
    uint32_t bestLevel = uBaseLev;
    for (const auto& entry : _listItem) {
        if (!IsOfType(*entry, eItemTypeGem) || entry->_itemData->GetGemLev() <= bestLevel) continue;
        bestLevel = entry->_itemData->GetGemLev();
        idBest = entry->_info->idData;
    }
    return idBest;
}

Item* ItemPackage::GetBestEquipment(Molin* m, _eItemEquipType type, const Item* current) const {
    const MolinData* hero = m ? m->GetData() : nullptr;
    if (!hero) return nullptr;
    const auto fits = [&](const Item& item) {
        return IsOfType(item, eItemTypeEquip) && item._itemData->_subType == static_cast<uint32_t>(type) &&
               item._itemData->_uEquipmentProfessionType == static_cast<uint32_t>(hero->ucEquipmentProfessionType);
    };
    // The fight value here leaves out the race bonus; race counts through its fixed step alone.
    const auto score = [&](const Item& item) {
        return item.GetItemQualityLev() * kScorePerGrade + (item._info->ucRace == hero->uRace ? kScoreForSameRace : 0) +
               IRole::CalaculateFightValue(item._itemAttr);
    };
    return FindBetter(_listItem, current, fits, score);
}

Item* ItemPackage::GetBestRelicEquipment(Molin*, _eRelicEquipType, const Item* current, const ItemList& listUse) const {
    if (!CheckSystemOpen(eSLockRelicEquipment)) return nullptr;
    const auto isFree = [&](const Item& item) {
        return IsOfType(item, eItemTypeRelicEquipment) &&
               std::ranges::none_of(listUse, [&](const auto& used) { return item.IsSame(used.get()); });
    };
    // The added 1 gives even a relic at level 0 with no fight value a score above 0, so it can
    // fill an empty place.
    const auto score = [](const Item& item) {
        return (item.GetStrengthenLevel() + 1) * kScorePerGrade + IRole::CalaculateFightValue(item._itemAttr);
    };
    return FindBetter(_listItem, current, isFree, score);
}

bool ItemPackage::IsItemCanCompose(uint32_t idDataOrAll) const {
    const _eItemType type = ComposedType(idDataOrAll);
    if (type == eItemTypeUnknow) return QueryItemAmount(idDataOrAll) >= _GEM_COMPOSE_AMOUNT_;
    return std::ranges::any_of(_listItem, [&](const auto& entry) {
        const uint32_t idData = entry->_info->idData;
        return IsOfType(*entry, type) && QueryItemAmount(idData) >= _GEM_COMPOSE_AMOUNT_ && Row(idData + 1);
    });
}

void ItemPackage::OnItemCompose(uint32_t idDataOrAll, uint32_t amount, uint32_t idLastUUID) {
    _bChange = true;
    // Must come before anything is created, because the new entries count on from this number.
    _owner->_playerdata->uUUID = idLastUUID;
    // Each pass turns at least three pieces into one, so the loop runs out of stacks to compose.
    if (const _eItemType type = ComposedType(idDataOrAll); type != eItemTypeUnknow) {
        while (ComposeFirstStack(type)) continue;
        return;
    }
    const ItemData* next = Row(idDataOrAll + 1);
    // Dividing the amount held avoids an overflow of amount times three. Seven pieces allow two
    // compositions, so a request for three changes no entries.
    if (!next || QueryItemAmount(idDataOrAll) / _GEM_COMPOSE_AMOUNT_ < amount) return;
    // Taking comes first, so that a slot it empties can hold the result.
    TakeItem(idDataOrAll, amount * _GEM_COMPOSE_AMOUNT_);
    GiveAmount(*next, amount, true, 0, 0);
}

// Handles one stack in a single pass and may lift its pieces several levels. Returns false when no
// stack of the type has three pieces and a next level.
bool ItemPackage::ComposeFirstStack(uint32_t itemType) {
    const auto stack = std::ranges::find_if(_listItem, [&](const auto& entry) {
        return IsOfType(*entry, itemType) && entry->_info->usOverlay >= _GEM_COMPOSE_AMOUNT_ &&
               Row(entry->_info->idData + 1);
    });
    if (stack == _listItem.end()) return false;
    // Both values are copied because the erase may destroy the record and makes the iterator
    // invalid.
    const uint32_t idData = (*stack)->_info->idData;
    uint32_t rest = (*stack)->_info->usOverlay;
    _listItem.erase(stack);

    uint32_t levels = 0;
    // The number of base pieces that one piece of the level reached costs: 3, 9, 27 and so on, up
    // to 19683 at nine levels.
    uint32_t cost = 1;
    while (levels < kMaxComposeLevels && Row(idData + levels + 1)) {
        ++levels;
        cost *= _GEM_COMPOSE_AMOUNT_;
    }
    std::vector<uint32_t> made;
    // Goes down from the highest level and makes at most one piece of each. A stack of 14 gives
    // one piece two levels up for 9 and one a level up for 3, and leaves 2. A stack of 8 gives one
    // piece and leaves 5, which a later pass takes up.
    for (; levels > 0; --levels, cost /= _GEM_COMPOSE_AMOUNT_) {
        if (rest < cost) continue;
        rest -= cost;
        made.push_back(idData + levels);
    }
    // The server numbers the new entries in this order: the rest, then the highest level first.
    GiveAmount(*Row(idData), rest, true, 0, 0);
    // A made piece may still join an existing stack, and then it uses no id.
    for (uint32_t idMade : made) GiveAmount(*Row(idMade), 1, true, 0, 0);
    return true;
}

}  // namespace tarnvale
