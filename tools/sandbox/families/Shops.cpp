// The shops that sell for the game's own currencies, and buying what is missing for diamonds.
#include "data/tables/MarketDataConfig.h"
#include "data/tables/ShopDataConfig.h"
#include "sandbox/families/dungeon/Run.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// The kinds after these belong to a dungeon run, which stocks them.
constexpr uint32_t kHomeShops = eShopTypeAdventure;
// The amount of one exchange is held to this before a price is multiplied by it.
constexpr uint32_t kMostExchanged = 100'000'000;

const ShopDataConfig& Shops(const Role& role) {
    return *role.tables.GetShopConfig();
}

// Both ranges include their ends: a row for player levels 10 to 20 suits a player of level 10 and
// one of level 20. The campaign level has to fit as well.
bool Suits(const Role& role, const ShopData& row) {
    const _stPlayerData& data = role.data;
    return data.uCampaignLevel >= row._uMapLevelMin && data.uCampaignLevel <= row._uMapLevelMax &&
           data.uLevel >= row._uPlayerLevelMin && data.uLevel <= row._uPlayerLevelMax;
}

// The good's row above the race of equipment; 0 for an empty slot.
uint32_t RollSlot(Role& role, uint32_t shop, uint32_t slot) {
    // The weight is 1 for a row that fits the slot and the player and 0 for the others, so the
    // pick is even among those that fit. With no such row the slot stays empty.
    const ShopData* const* row = role.world.PickWeighted(Shops(role)._listDataFilter[shop], [&](const ShopData* each) {
        return uint32_t{each->_idxSlot == slot && Suits(role, *each)};
    });
    if (!row) return 0;
    const ItemData* item = role.tables.GetItemConfig()->GetItemData((*row)->_idItem);
    // Row 70 with race 3 becomes 70 * 65536 + 3 = 4587523. Buy takes the word apart again, the row
    // from the upper half and the race from the low byte, so row ids have to fit in 16 bits.
    return (*row)->_idShop << 16 | (item && item->isEquipment() ? role.world.Between(eRaceHuman, eRaceGod) : 0);
}

// The mask of bought goods goes by slot position, so it has to be cleared together with the new
// stock, or fresh goods would count as bought.
void Restock(Role& role, uint32_t shop) {
    auto& slots = role.data.arrShopInfo[shop];
    for (uint32_t slot = 0; slot < slots.size(); ++slot) slots[slot] = RollSlot(role, shop, slot);
    role.data.arrShopItemBuyMask[shop] = 0;

    MSG_INFO_ACTION reply =
        Action(actionShopReflash,
               {.role = shop, .d2 = role.Money(eMoneyDiamond), .d3 = role.data.arrShopTodayReflashTime[shop]});
    reply.listUInt.assign(slots.begin(), slots.end());
    role.Send(reply);
}

void RestockAll(Role& role) {
    for (uint32_t shop = 0; shop < kHomeShops; ++shop) Restock(role, shop);
}

// Restocks the normal shop for diamonds. The count goes up before Restock, whose reply carries it
// to the client.
void Refresh(Role& role, Request& request) {
    const uint32_t shop = request.d1;
    Require(shop == eShopTypeNormal, "this shop is restocked only by the day");
    uint8_t& bought = role.data.arrShopTodayReflashTime[shop];
    const uint32_t limit = role.Vip()._uShopReflashPerdayLimitTimes;
    // A limit of 0 means none is set for this VIP level. The counter is one byte, so 255 still
    // holds as a ceiling and keeps it from wrapping round to 0, where the prices would start
    // again.
    Require(bought < (limit != 0 ? std::min<uint32_t>(limit, UINT8_MAX) : UINT8_MAX), "no refreshes left today");
    // The price is looked up with the count before this refresh: the first of the day costs entry
    // 0, the second entry 1.
    role.Pay(eMoneyDiamond, AtOrLast(Shops(role)._listReflashCostDiamond, bought++));
    Restock(role, shop);
}

void CountPurchase(Role& role) {
    role.CountDaily(eDMTShopping);
    role.CountWeekly(eWMTShopping);
    role.CountAchievement(eATShoppingTimes);
    role.CountTrials(
        {eLTMTShopBuyTimes2, eLTMTShopBuyTimes12, eLTMTShopBuyTimes23, eLTMTShopBuyTimes33, eLTMTShopBuyTimes43});
}

void Buy(Role& role, Request& request) {
    const ShopData& row = Found(Shops(role).GetShopData(request.d1), "no such good");
    // Goods of a dungeon run are not in the role's home slots, so they leave before the checks
    // below.
    if (dungeon::IsDungeonGood(row)) return dungeon::Buy(role, row);
    // The type indexes the home stock and the masks from here on.
    Require(row._eType < kHomeShops, "no such shop");
    Require(request.d2 == 1, "one purchase at a time");
    const auto& slots = role.data.arrShopInfo[row._eType];
    // Only the upper half is compared, because the lower half holds a race that the request does
    // not name.
    const auto slot = std::ranges::find(slots, row._idShop, [](uint32_t word) { return word >> 16; });
    Require(slot != slots.end(), "that good is not in stock");
    // The bit belongs to the slot in which the good was found and stays set until the next
    // Restock.
    ClaimBit(role.data.arrShopItemBuyMask[row._eType], static_cast<uint32_t>(slot - slots.begin()));
    role.Pay(row._uPriceType, row._uPrice);
    CountPurchase(role);

    Reward goods(role.world);
    goods.Add(row._idItem, row._uItemCnt);
    // Equipment gets the race that was rolled when the slot was stocked, so the player receives
    // what the shop showed. A race of 0 means the good was no equipment.
    if (const uint8_t race = *slot & 0xFF; race != 0) {
        for (_stItemInfo& item : goods.items) item.ucRace = race;
    }
    role.SendReward(
        actionShopBuy,
        {.role = row._idShop, .d2 = row._idItem, .d3 = 1, .d4 = row._uPriceType, .d5 = role.Money(row._uPriceType)},
        goods);
}

// A hero of the player's choice costs soul stones; anything else, diamonds.
void Exchange(Role& role, Request& request) {
    const ItemDataConfig& items = *role.tables.GetItemConfig();
    const ItemData& wanted = Found(items.GetItemData(request.d1), "no such item");
    const uint32_t amount = request.d2;
    Require(amount > 0 && amount <= kMostExchanged, "no such amount");
    if (wanted._uType == eItemTypeHeroStone) {
        Require(amount == 1 && std::ranges::count(items.vecDIYHeroItemLib, wanted._id) > 0, "not a hero to choose");
        // The soul stone's own row holds the price: _effectData0 is the number of stones to pay.
        const ItemData& soul = Found(items.GetItemData(role.tables.GetMarketConfig()->idDIYSoulStone), "no soul stone");
        role.Pay(soul._id, soul._effectData0);
    } else {
        // An item without a positive diamond price is not for sale, and diamonds cannot buy
        // diamonds.
        Require(wanted._fOnekeyDiamond > 0 && wanted._id != eMoneyDiamond, "that is not sold for diamonds");
        // The client prices a purchase in double precision, as the price is held.
        role.Pay(eMoneyDiamond, std::max(FloatToUInt(wanted._fOnekeyDiamond * amount), 1u));
    }
    role.SendReward(actionOnekeyExchange, {.role = role.Money(eMoneyDiamond), .d2 = wanted._id},
                    Reward(role.world).Add(wanted._id, amount));
}

}  // namespace

void RegisterShops(Rules& rules) {
    rules.actions.Add(actionShopBuy, Buy);
    rules.actions.Add(actionShopReflash, Refresh);
    rules.actions.Add(actionOnekeyExchange, Exchange);
    // A new role needs stock at once, since the daily restock comes only with the next day.
    rules.newRole.Add(RestockAll);
    rules.newDay.Add([](Role& role, const DayChange&) { RestockAll(role); });
}

}  // namespace tarnvale::sandbox
