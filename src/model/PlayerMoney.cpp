// The player's currencies and backpacks.
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/VipConfig.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "model/Item.h"
#include "model/Player.h"
#include "model/PlayerBookkeeping.h"

namespace tarnvale {

using namespace bookkeeping;

namespace {

constexpr Vec3 kItemTextOffset{0, -40, 0};

}  // namespace

uint32_t Player::GetMoney(uint32_t type) const {
    return ValueAt(_playerdata->arrMoney, type);
}

void Player::SetMoney(uint32_t type, uint32_t value) {
    StoreAt(_playerdata->arrMoney, type, value);
}

// A negative delta is paid as a positive amount, so Earn and Pay both receive an unsigned size.
void Player::AddMoney(uint32_t type, int32_t delta) {
    if (delta >= 0) {
        Earn(*this, type, static_cast<uint32_t>(delta));
    } else {
        // The cast comes before the negation because negating the lowest int32_t would overflow.
        // Here -5 becomes 5 and the lowest value becomes 2147483648.
        Pay(*this, type, 0u - static_cast<uint32_t>(delta));
    }
}

// The player keeps ownership. The choice follows isInCopymap at the moment of the call, so don't
// hold the pointer across entering or leaving a copymap.
ItemPackage* Player::GetBackPackage() const {
    return _arrBackpack[isInCopymap() ? eBackpackTypeAdventure : eBackpackTypeNormal].get();
}

// Without a VIP row the default size applies alone.
uint32_t Player::GetBackpackSize() const {
    const VipData* vip = GetVipData();
    return Tables()->GetGameConfig()->_uDefaultBackpackSize + (vip ? vip->_uBackpackSlotsAddon : 0);
}

void Player::ResetAdventureBackpackSize() {
    _arrBackpack[eBackpackTypeAdventure]->SetOpenSize(GetBackpackSize());
}

// The compose is done locally first, then the free slots are compared with the expected count. A
// mismatch is only logged; nothing is rolled back.
void Player::ItemCompose(uint32_t idDataOrAll, uint32_t amount, uint32_t uEmptySlotSize, uint32_t idLastSpawn) {
    GetBackPackage()->OnItemCompose(idDataOrAll, amount, idLastSpawn);
    if (GetBackPackage()->GetEmptySlotAmount() != uEmptySlotSize) Log::Error("ItemCompose");
}

void Player::ShowItemResult(uint32_t idItem, uint32_t uAmount, uint32_t idItem2, uint32_t uAmount2) {
    ItemList items{Item::ForDisplay(idItem, uAmount)};
    // An `idItem2` of 0 means there is no second item.
    if (idItem2 != 0) items.push_back(Item::ForDisplay(idItem2, uAmount2));
    // Null entries are removed, so ShowRewards receives existing items only, possibly none.
    std::erase(items, nullptr);
    ShowRewards(items);
}

// An id without a table row shows nothing, since the name and the quality colour both come from
// the row.
void Player::ShowGetItemPopTxt(uint32_t idData, uint32_t amount) {
    const ItemData* row = Tables()->GetItemConfig()->GetItemData(idData);
    if (!row) return;
    ManagerScreen& manager = Screens().Manager();
    Node* text = manager.AddScreenPopTxt(idData, Format("{0} +{1}", row->getName(), amount),
                                         Item::GetItemQualityLevColor(row->_uQualityLev));
    manager.SetMoveOffset(text, kItemTextOffset);
}

void Player::ShowGetItemPopTxt(const Item* item) {
    if (item && !item->IsEmpty()) ShowGetItemPopTxt(item->_info->idData, item->_info->usOverlay);
}

}  // namespace tarnvale
