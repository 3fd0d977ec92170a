/*
 * Decides whether a role may take a market row and carries out the purchase. IsOnSale tests the
 * purchase limit and the holiday before the rule for the row's type. Deliver first builds the
 * contents and then books the row, an order that matters because the first-time reward depends on
 * a bit in uMarketItemBuyMask that booking sets. The limits, masks and expiry times that booking
 * writes are what IsOnSale reads on the next request.
 */
#include "sandbox/families/market/Goods.h"

#include "data/tables/HolidayCardDataConfig.h"
#include "sandbox/kit/Kit.h"
#include "sandbox/kit/RoleLife.h"

namespace tarnvale::sandbox {
namespace {

constexpr uint32_t kVipPointsPerYuan = 10;
constexpr uint32_t kLeastWeekHeroBornStep = 4;
constexpr uint32_t kCampaignSupplyId = 30;
constexpr uint32_t kMaskBits = 32;
constexpr uint32_t kNever = 0xFFFFFFFF;
// The holiday flag has the card's type in its low half, and its chests from this bit on; the fourth is the pack.
constexpr uint32_t kFirstChestBit = 16;
constexpr uint32_t kHolidayPackBit = kFirstChestBit + 3;
constexpr std::string_view kLuxuryPassProduct = "iap_nolve_luxurypasscard";

std::optional<size_t> IndexIn(const std::vector<uint32_t>& list, uint32_t id) {
    const auto found = std::ranges::find(list, id);
    return found != list.end() ? std::optional<size_t>(found - list.begin()) : std::nullopt;
}

// Id and expiry time share a slot number in two parallel arrays. A pack is still active in the
// very second in which it expires.
bool IsPackActive(const Role& role, uint32_t id) {
    for (size_t slot = 0; slot < role.data.arrMarketActivePackId.size(); ++slot) {
        if (role.data.arrMarketActivePackId[slot] == id &&
            role.data.arrMarketActivePackExpireTime[slot] >= role.world.Now())
            return true;
    }
    return false;
}

bool IsWeekStepReached(const Role& role, uint32_t id) {
    const MarketDataConfig& market = MarketOf(role);
    // The pack list and the quality list run in parallel, so the third pack in the one needs the
    // third quality in the other. An id found in neither the hero list nor the race list is
    // refused.
    if (const auto step = IndexIn(market.vecWeekHeroIAPPack, id))
        return WeekOfferQuality(role, false) >= At(market.vecWeekHeroQualityCondition, *step);
    const auto step = IndexIn(market.vecWeekRaceIAPPack, id);
    return step && WeekOfferQuality(role, true) >= At(market.vecWeekRaceQualityCondition, *step);
}

void AddWeekHeroCards(Reward& reward, const Role& role, const MarketItemData& row) {
    const auto step = IndexIn(MarketOf(role).vecWeekHeroIAPPack, row._id);
    const _stMolinInfo* hero = role.FindHero(role.data.idWeekHero);
    // Rows outside the week hero list add nothing here, and neither does a week hero that the role
    // does not own.
    if (!step || !hero) return;
    const uint32_t cards = At(MarketOf(role).vecWeekHeroIAPSelfAmount, *step);
    const ItemData* card = role.tables.GetItemConfig()->GetHeroStoneByHeroId(hero->idMolin);
    if (card && cards != 0) reward.Add(card->_id, cards);
}

Reward ContentsOf(const Role& role, const MarketItemData& row) {
    Reward reward = role.Roll(row._idDropTable);
    // The mask has 32 bits, one for each id from 0 to 31. A row with a higher id has no bit and so
    // gets no first-time reward.
    if (row._id < kMaskBits && !HasBit(role.data.uMarketItemBuyMask, row._id))
        reward.Roll(row._idFirstTimeRewardDropTable);
    AddWeekHeroCards(reward, role, row);
    if (row._szProductId == kLuxuryPassProduct)
        reward.Add(eMoneyLuxuryPass, PassPointsFor(role, MarketOf(role)._uLuxurySuperAddPasscardLevel));
    reward.Add(eMoneyVipPoints, row._uRMBCost * kVipPointsPerYuan);

    // Runs after everything has been added, so that equipment from the first-time roll gets the
    // chosen race as well.
    for (_stItemInfo& item : reward.items) {
        const bool equipment = role.tables.GetItemConfig()->GetItemData(item.idData)->_uType == eItemTypeEquip;
        if (equipment && row._eType == eMarketItemTypeConditionPack)
            item.ucRace = role.data.ucMarketEquipmentCurrentRace;
    }
    return reward;
}

void BookCardOrFund(Role& role, const MarketItemData& row) {
    _stPlayerData& data = role.data;
    if (row._eType == eMarketItemTypeFund) SetBit(data.uFundIAPMask, row._uSubType);
    // With this value the card never counts as expired, so IsOnSale does not offer it again.
    if (row._eType == eMarketItemTypeMonthCard) data.uMonthcardExpireTime = kNever;
    if (row._eType != eMarketItemTypeSuperMonthcard) return;
    // Time that is left is kept: 30 days bought with 10 remaining make 40, while a lapsed card
    // starts from now. The sum stops at kNever, because wrapping past 32 bits would turn a long
    // card into an expired one.
    const uint32_t from = std::max(data.uSuperMonthcardExpireTime, role.world.Now());
    data.uSuperMonthcardExpireTime = from + std::min(row._uContinueDays * Calendar::kSecondsPerDay, kNever - from);
}

uint32_t CurrentHoliday(const Role& role) {
    // Keeps the low 16 bits. A flag of 0x00080005 gives type 5, and its bit 19 says that the pack
    // has been bought.
    return role.data.uHolidayCardFlag & ((1u << kFirstChestBit) - 1);
}

// A holiday's pack is sold during its holiday only, once each time that it comes round.
bool IsHolidayPackWithdrawn(const Role& role, uint32_t idMarket) {
    const auto& holidays = role.tables.GetHolidayConfig()->_listData;
    const auto holiday = std::ranges::find(holidays, idMarket, &HolidayCardData::idHolidayPack);
    // An id that is no holiday's pack is not held back here.
    return holiday != holidays.end() &&
           (holiday->uType != CurrentHoliday(role) || HasBit(role.data.uHolidayCardFlag, kHolidayPackBit));
}

// Any purchase during a holiday collects its card.
void BookHoliday(Role& role, uint32_t idMarket) {
    const uint32_t type = CurrentHoliday(role);
    const HolidayCardData* card = role.tables.GetHolidayConfig()->GetData(type);
    auto& collected = role.data.arrHolidayCardCollectMask;
    // Without a card row for the current type there is nothing to collect, and a type beyond the
    // mask array is skipped.
    if (!card || type / kMaskBits >= collected.size()) return;
    // Type 37 sets bit 5 of word 1. Buying again during the same holiday sets the same bit and
    // changes nothing.
    SetBit(collected[type / kMaskBits], type % kMaskBits);
    if (idMarket == card->idHolidayPack) SetBit(role.data.uHolidayCardFlag, kHolidayPackBit);
}

void Book(Role& role, const MarketItemData& row) {
    _stPlayerData& data = role.data;
    BookCardOrFund(role, row);
    // Clearing the slot uses up the activation, so a conditional pack has to be activated anew
    // before it can be bought again.
    for (size_t slot = 0; slot < data.arrMarketActivePackId.size(); ++slot) {
        if (data.arrMarketActivePackId[slot] == row._id)
            data.arrMarketActivePackExpireTime[slot] = data.arrMarketActivePackId[slot] = 0;
    }
    if (row._uLimitType != eMLTUnknow) ++At(data.arrMarketItemLimit, row._uLimitIndex);
    if (row._id < kMaskBits) SetBit(data.uMarketItemBuyMask, row._id);
    data.uTotalIAP += row._uRMBCost;
    if (row._id == kCampaignSupplyId) ++data.ucCampaignSupplyGotStep;
    BookHoliday(role, row._id);
}

}  // namespace

const MarketDataConfig& MarketOf(const Role& role) {
    return *role.tables.GetMarketConfig();
}

bool IsOnSale(const Role& role, const MarketItemData& row) {
    if (row._uLimitType != eMLTUnknow && At(role.data.arrMarketItemLimit, row._uLimitIndex) >= row._uLimitTimes)
        return false;
    if (IsHolidayPackWithdrawn(role, row._id)) return false;
    switch (row._eType) {
        case eMarketItemTypeConditionPack:
            return row._uConditionType == eMarketConditionNone || IsPackActive(role, row._id);
        // Unlike a pack, the card counts as expired in the second that its time names.
        case eMarketItemTypeMonthCard: return role.data.uMonthcardExpireTime <= role.world.Now();
        case eMarketItemTypeWeekHero: return IsWeekStepReached(role, row._id);
        case eMarketItemTypeFund: return !HasBit(role.data.uFundIAPMask, row._uSubType);
        default: return true;
    }
}

void Deliver(Role& role, const MarketItemData& row) {
    const Reward contents = ContentsOf(role, row);
    Book(role, row);
    // The client adds a card's days to its own clock.
    SendTime(role);
    role.SendReward(actionIAPGet, {.role = row._id, .d2 = role.data.uVirtualCoin}, contents);
    // The VIP points are part of the contents, so the level can be checked only once the reward
    // has been handed over.
    AnnounceVipLevel(role);
}

bool TakesPartInWeekOffers(const _stMolinInfo& hero) {
    return hero.ucBornStep >= kLeastWeekHeroBornStep;
}

uint32_t WeekOfferQuality(const Role& role, bool race) {
    uint32_t quality = 0;
    for (const auto& hero : role.data.listMolin) {
        // For the race offer every hero with a sufficient born step counts; otherwise only the
        // chosen one does, and it needs that step too.
        if (TakesPartInWeekOffers(*hero) && (race || hero->id == role.data.idWeekHero))
            quality = std::max<uint32_t>(quality, hero->ucStepLev);
    }
    return quality;
}

// Walks the goals, which must be in ascending order, skips those reached and remembers the
// distance to the last one taken. With 250 points, goals of 100, 200, 300, 400 and 500 and two
// levels, it passes 300 and stops after 400, giving 150. If the goals run out first, the distance
// to the top one is returned, or 0 when that is already reached.
uint32_t PassPointsFor(const Role& role, uint32_t levels) {
    const uint32_t points = role.Money(eMoneyLuxuryPass);
    uint32_t missing = 0;
    for (const uint32_t goal : MarketOf(role)._arrFundConditionStep[eMarketItemFundTypeLuxuryPass]) {
        if (goal <= points) continue;
        if (levels-- == 0) break;
        missing = goal - points;
    }
    return missing;
}

bool RaiseVipLevel(Role& role) {
    const uint8_t before = role.data.ucVipLevel;
    // One purchase can bring enough points for several levels, hence the loop. It ends at the
    // first level whose points are not met or that has no row, and it never lowers the level.
    while (const VipData* next = role.tables.GetVipConfig()->GetVipData(role.data.ucVipLevel + 1)) {
        if (role.Money(eMoneyVipPoints) < next->_uPointsNeed) break;
        ++role.data.ucVipLevel;
    }
    return role.data.ucVipLevel != before;
}

void AnnounceVipLevel(Role& role) {
    // A rise of several levels sends one message, with the final level.
    if (RaiseVipLevel(role))
        role.Send(actionLevelVipUpgrade,
                  {.role = role.Id(), .d2 = role.data.ucVipLevel, .d3 = role.Money(eMoneyVipPoints)});
}

}  // namespace tarnvale::sandbox
