// The adventure shop, stocked once a run, and the trader, stocked on every level.
#include <cmath>

#include "data/tables/ShopDataConfig.h"
#include "sandbox/families/dungeon/Run.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox::dungeon {
namespace {

// Of each good in the adventure shop. A slot's word is its row in the high half and this stock in the low.
constexpr uint32_t kStock = 3;
constexpr uint32_t kStockBits = 0xFFFF;

// The client shows the price in single precision; keep the order.
uint32_t PriceOf(Role& role, const ShopData& row) {
    if (row._eType != eShopTypeAdventure || row._uPriceType == eMoneyDiamond) return row._uPrice;
    const float discount = static_cast<float>(CarriedBonus(role, eRRLEFAdventureShopNotDiamondDiscountP)) * 100 / 10000;
    return std::max(1u, FloatToUInt(std::ceil((1 - discount) * static_cast<float>(row._uPrice))));
}

void TakeFromStock(Role& role, const ShopData& row) {
    auto& slots = role.data.arrShopInfo[row._eType];
    const auto slot = std::ranges::find_if(slots, [&](uint32_t word) { return word >> 16 == row._idShop; });
    Require(slot != slots.end(), "not on offer");
    uint32_t& bought = role.data.arrShopItemBuyMask[row._eType];
    const auto index = static_cast<uint32_t>(slot - slots.begin());
    if (row._eType == eShopTypeAdventureTrader) return ClaimBit(bought, index);

    RequireOrTell((*slot & kStockBits) > 0, "That is sold out.");
    --*slot;
    SetBit(bought, index);
}

// A consumable takes effect as it is bought. The client heals and revives by itself, and reports the result.
void Consume(Role& role, const ItemData& item) {
    role.Pay(item._id, 1);
    ++At(Run(role).arrConsumeItemTimes, item._subType);
    role.Send(actionCopymapUseItem, {.role = item._id});
    if (item._subType == eItemConsumeLocalPort) GoToNextLevel(role);
}

}  // namespace

void Restock(Role& role, _eShopType shop) {
    auto& slots = role.data.arrShopInfo[shop];
    for (size_t i = 0; i < slots.size(); ++i) {
        const ShopData* row = role.tables.GetShopConfig()->GetShopDataByIndex(shop, i);
        slots[i] = row ? row->_idShop << 16 | (shop == eShopTypeAdventure ? kStock : 0) : 0;
    }
    role.data.arrShopItemBuyMask[shop] = 0;
    role.data.arrShopTodayReflashTime[shop] = 0;
    MSG_INFO_ACTION reply =
        Action(actionShopReflash, {.role = static_cast<uint32_t>(shop), .d2 = role.Money(eMoneyDiamond)});
    reply.listUInt.assign(slots.begin(), slots.end());
    role.Send(reply);
}

bool IsDungeonGood(const ShopData& row) {
    return row._eType == eShopTypeAdventure || row._eType == eShopTypeAdventureTrader;
}

void Buy(Role& role, const ShopData& row) {
    Require(role.data.idCopymap != 0, "not in a dungeon");
    const ItemData& item = Found(role.tables.GetItemConfig()->GetItemData(row._idItem), "no such item");
    TakeFromStock(role, row);
    role.Pay(row._uPriceType, PriceOf(role, row));
    role.SendReward(
        actionShopBuy,
        {.role = row._idShop, .d2 = row._idItem, .d3 = 1, .d4 = row._uPriceType, .d5 = role.Money(row._uPriceType)},
        Reward(role.world).Add(row._idItem, row._uItemCnt));
    if (row._eType == eShopTypeAdventure) role.GrowRemains(eRRSCTAdventureShoppTimes, 1);
    if (item.isConsumeItem()) Consume(role, item);
}

}  // namespace tarnvale::sandbox::dungeon
