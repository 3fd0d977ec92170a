// What surrounds the purchases: VIP points and gifts, the cards' daily mail, weekly gifts, condition packs, and the
// rewards for videos and shares.
#include "sandbox/families/market/Goods.h"
#include "sandbox/families/social/Mailbox.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

constexpr uint32_t kDiamondsForSharing = 20;

void ClaimDailyVipPoints(Role& role, Request& request) {
    // The claim comes first, so that points are added only after the day's bit has been taken.
    ClaimBit(role.data.uWelfareFlag, eTodayVipPointsReward);
    const uint32_t points = AtOrLast(role.tables.GetVipConfig()->_listContinueRewardPoint, role.data.uLoginDays);
    role.AddMoney(eMoneyVipPoints, points);
    // Has to run before the reply is built, which reports the level together with the new points.
    RaiseVipLevel(role);
    role.Send(request.code, {.role = role.data.ucVipLevel, .d1 = role.Money(eMoneyVipPoints), .d2 = points});
}

// Each level has its own bit, so gifts of lower levels can still be claimed later and in any
// order.
void ClaimVipGift(Role& role, Request& request) {
    const VipData& level = Found(role.tables.GetVipConfig()->GetVipData(request.d1), "no such VIP level");
    Require(request.d1 <= role.data.ucVipLevel, "the VIP level is not reached");
    ClaimBit(role.data.uVipLevelRewardMask, request.d1);
    role.SendReward(request.code, {.role = request.d1}, role.Roll(level._idRewardPackage));
}

void PayCards(Role& role, const DayChange&) {
    for (const MarketItemData& row : MarketOf(role)._listData) {
        const bool super = row._eType == eMarketItemTypeSuperMonthcard;
        if (!super && row._eType != eMarketItemTypeMonthCard) continue;
        const uint32_t expiry = super ? role.data.uSuperMonthcardExpireTime : role.data.uMonthcardExpireTime;
        // A card that has run out, or whose expiry is still 0, gets no mail.
        if (expiry <= role.world.Now()) continue;
        // Only the super card's mail tells the time left, in whole days rounded down: two and a
        // half days are sent as 2.
        SendMail(role, {.kind = super ? eMailTypeSupercard : eMailTypeMonthcard,
                        .number = super ? (expiry - role.world.Now()) / Calendar::kSecondsPerDay : 0,
                        .idDroptable = row._idDropTableContinue});
    }
}

void ChooseWeekHero(Role& role, Request& request) {
    Require(TakesPartInWeekOffers(role.Hero(request.d1)), "the hero was born too low");
    role.data.idWeekHero = request.d1;
    role.Send(request.code, {.role = request.d1});
}

// Serves both weekly offers, and the action code decides which. Condition, mask and drop table
// must all be switched by the same flag, and the step is both the index into the tables and the
// bit in the mask.
void ClaimWeekGift(Role& role, Request& request) {
    const MarketDataConfig& market = MarketOf(role);
    const bool race = request.code == actionGetWeekRaceFreeReward;
    const uint32_t step = request.d1;
    Require(WeekOfferQuality(role, race) >=
                At(race ? market.vecWeekRaceQualityCondition : market.vecWeekHeroQualityCondition, step),
            "the step is not reached");
    ClaimBit(race ? role.data.uWeekRaceFreeGotMask : role.data.uWeekHeroFreeGotMask, step);
    role.SendReward(request.code, {.role = step},
                    role.Roll(At(race ? market.vecWeekRaceFreeDroptable : market.vecWeekHeroFreeDroptable, step)));
}

// Only the conditions that the record can answer are ever met.
bool IsConditionMet(const Role& role, const MarketItemData& row) {
    const _stPlayerData& data = role.data;
    switch (row._uConditionType) {
        case eMarketConditionCreateRole: return true;
        case eMarketConditionLevel: return data.uLevel >= row.uConditionData;
        case eMarketConditionVipLevel: return data.ucVipLevel >= row.uConditionData;
        case eMarketConditionMapLevel: return data.uCampaignLevel >= row.uConditionData;
        case eMarketConditionLoginDays: return data.uLoginDays >= row.uConditionData;
        case eMarketConditionTotalSpin: return data.uSpinTotalTimesForWish >= row.uConditionData;
        // Elite heroes are counted by the same test that ChooseWeekHero applies, so both agree on
        // which heroes qualify.
        case eMarketConditionEliteHero:
            return std::ranges::count_if(data.listMolin, [](const auto& hero) {
                       return TakesPartInWeekOffers(*hero);
                   }) >= row.uConditionData;
        // A row with any other condition is never earned here, though OfferEveryPack can still
        // offer it unless its type is eMarketConditionNone.
        default: return false;
    }
}

// Each pack is offered once in a role's life. With every slot in use it waits for one.
void OfferPack(Role& role, const MarketItemData& row) {
    const std::string key = std::to_string(row._id);
    if (std::as_const(role).State("packs.offered").Has(key)) return;
    auto& expiries = role.data.arrMarketActivePackExpireTime;
    // A slot is free once its expiry lies in the past, which includes a slot that still holds 0.
    // One that expires this very second is still in use.
    const auto free = std::ranges::find_if(expiries, [&](uint32_t expiry) { return expiry < role.world.Now(); });
    if (free == expiries.end()) return;
    const auto slot = static_cast<uint32_t>(free - expiries.begin());

    // Recorded only after a slot was found. Any earlier, a pack that met full slots would count as
    // offered and never be tried again.
    role.State("packs.offered").Set(key, true);
    *free = role.world.Now() + row._uConditionPackLifeSeconds;
    role.data.arrMarketActivePackId[slot] = static_cast<uint16_t>(row._id);
    // This bit stands for the gift that comes with a new pack, which ClaimNewPackGift pays and
    // then clears.
    SetBit(role.data.uMarketActivePackNewMask, slot);
    role.Send(actionActiveConditionIAPPack,
              {.role = slot, .d1 = row._id, .d2 = *free, .d3 = role.data.uMarketActivePackNewMask});
}

// Goes through all rows each time, and OfferPack turns away those that were already offered. A
// pack needs both the required spending and its own condition.
void OfferEarnedPacks(Role& role) {
    for (const MarketItemData& row : MarketOf(role)._listData) {
        if (role.data.uTotalIAP >= row.uConditionPreIAPValue && IsConditionMet(role, row)) OfferPack(role, row);
    }
}

// Veterans skip the conditions, but OfferPack still limits them to the free slots.
void OfferEveryPack(Role& role) {
    for (const MarketItemData& row : MarketOf(role)._listData) {
        if (row._uConditionType != eMarketConditionNone) OfferPack(role, row);
    }
}

void ClaimNewPackGift(Role& role, Request& request) {
    Require(HasBit(role.data.uMarketActivePackNewMask, request.d1), "no gift waits in that slot");
    // Cleared before the reply is built, so that the mask sent back no longer shows the gift.
    SetBit(role.data.uMarketActivePackNewMask, request.d1, false);
    role.SendReward(request.code, {.d2 = role.data.uMarketActivePackNewMask},
                    role.Roll(MarketOf(role)._idNewCondPackReward));
}

void ChoosePackRace(Role& role, Request& request) {
    Require(request.d1 <= eRaceGod, "no such race");
    role.data.ucMarketEquipmentCurrentRace = static_cast<uint8_t>(request.d1);
    role.Send(request.code, {.role = request.d1});
}

void RewardVideo(Role& role, Request& request) {
    const GameDataConfig& game = *role.tables.GetGameConfig();
    // The test sees the count from before the increment: with a limit of 5, the values 0 to 4
    // pass, which makes five rewards.
    RequireOrTell(role.data.ucTodayAdRewardTimes++ < game._uAdRewardMaxTimesPerday, "No video rewards are left today.");
    role.SendReward(request.code, {}, role.Roll(game._idAdRewardDroptable));
}

void RewardShare(Role& role, Request& request) {
    Require(role.data.ucTodayShareTimes < role.tables.GetGameConfig()->_uPerdayShareRewardTimesMax,
            "no share rewards are left today");
    // Only the first share of a day raises the total and the achievement. The daily task, the
    // trials and the diamonds below follow on every share within the limit.
    if (role.data.ucTodayShareTimes++ == 0) {
        ++role.data.uSharedTimes;
        role.CountAchievement(eATShereDaytimes);
    }
    role.CountDaily(eDMTShare);
    role.CountTrials({eLTMTShare3, eLTMTShare24});
    role.SendReward(request.code, {}, Reward(role.world).Add(eMoneyDiamond, kDiamondsForSharing));
}

}  // namespace

void RegisterMarket(Rules& rules) {
    rules.actions.Add(actionLoginVipPointReward, ClaimDailyVipPoints);
    rules.actions.Add(actionGetVipLevelReward, ClaimVipGift);
    rules.actions.Add(actionSetWeekHeroId, ChooseWeekHero);
    rules.actions.Add(actionGetWeekHeroFreeReward, ClaimWeekGift);
    rules.actions.Add(actionGetWeekRaceFreeReward, ClaimWeekGift);
    rules.actions.Add(actionGetActiveCondPackReward, ClaimNewPackGift);
    rules.actions.Add(actionChangeIAPPackRace, ChoosePackRace);
    rules.actions.Add(actionADReward, RewardVideo);
    rules.actions.Add(actionShareReward, RewardShare);
    rules.newDay.Add(PayCards);
    rules.veteran.Add(OfferEveryPack);
    rules.afterRequest.Add(AnnounceVipLevel);
    // Checked after requests, so that progress made by any handler can earn a pack without that
    // handler knowing about packs.
    rules.afterRequest.Add(OfferEarnedPacks);
}

}  // namespace tarnvale::sandbox
