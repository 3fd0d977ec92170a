/*
 * Moves a role into a new day. IsDayOver compares the day of the time stored under "today" with
 * the current one, and BeginDay then does all that is due: daily counters each time, weekly and
 * monthly ones when DayChange says so. After the resets the login is counted, the client is told,
 * and the newDay rules of other families run last, on a role that is already reset. An absence of
 * ten days is still one BeginDay and one login day.
 */
#include "data/tables/MarketDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "data/tables/XGameplayDataConfig.h"
#include "sandbox/kit/Kit.h"
#include "sandbox/kit/RoleLife.h"

namespace tarnvale::sandbox {
namespace {

constexpr uint32_t kCampaignSupplyMarketId = 30;
constexpr uint32_t kLoopsMonthly = 0;
constexpr uint32_t kLoopsWeekly = 1;

// Clears score, claimed rewards and progress together, since a claim mark left over would block
// the reward of the new period.
void ResetMissions(_stPlayerData& data, _eMissionMainType period) {
    data.arrMissionGotMask[period] = data.arrMissionScoreGotMask[period] = data.arrMissionScores[period] = 0;
    data.arrMissionData[period] = {};
}

void ResetDailyCounts(_stPlayerData& data) {
    data.usRedPackToday = data.usTodayQuickIdleTimes = data.usTodayMarketItemIAPTimes = 0;
    data.usSpeedBowTodayBuyTimes = data.usTodayMolinMissionReflashTimes = 0;
    data.uGuildTodayGiveResources = data.uGuildTodayScore = 0;
    data.ucTodayPeakTicketBuyTimes = data.ucTodayPvpTicketBuyTimes = data.ucExpeditionTodayResetTimes = 0;
    data.ucTodayShareTimes = data.ucTodayAdRewardTimes = data.ucTournamentChestRewardStep = 0;
    // Must move the score before it is cleared; exchange does both. A tournament season thus lasts
    // from one BeginDay to the next.
    data.uTournamentScoreLastSeason = std::exchange(data.uTournamentScore, 0);
    data.arrImmolateTodayTimes = {};
    data.arrShopTodayReflashTime = {};
    data.arrShopItemBuyMask = {};
    data.arrActivityTodayTimes = {};
    ResetMissions(data, eMMTNormal);
    for (const eMyRoleMask flag : {eRecommendPerdayReward, eCrashLoseTickets, ePerdaySuperBow})
        SetBit(data.uMyFlag, flag, false);
    // Has to read the two flags before the loop below clears them. One or both of them set add a
    // single spin.
    if (HasBit(data.uWelfareFlag, eSpin1000Free) || HasBit(data.uWelfareFlag, eSpin1000IAP)) ++data.usFreeSpin1000Times;
    for (const _eWelfareFlag flag : {eTodayVipPointsReward, eIAPFirstGot, eSpin1000Free, eSpin1000IAP})
        SetBit(data.uWelfareFlag, flag, false);
}

void ResetWeek(_stPlayerData& data) {
    data.ucCampaignSupplyGotStep = 0;
    // Clears this one bit and leaves the marks of other purchases alone. The id serves as the bit
    // number, so it must stay below 32, or SetBit refuses.
    SetBit(data.uMarketItemBuyMask, kCampaignSupplyMarketId, false);
    data.uWeekHeroFreeGotMask = data.uWeekRaceFreeGotMask = 0;
    ResetMissions(data, eMMTWeek);
}

void ResetMonth(Role& role) {
    _stPlayerData& data = role.data;
    data.uIAPThisMonth = data.uPVPScoreMax = data.uPvpStepRewardGotMask = data.idPeakTarget = data.uDiceLoopRewardMask =
        0;
    data.uPVPScore = role.tables.GetGameConfig()->_uInitPvpScore;
    data.usPVPRank = data.usPVPRankMax = 0;
    data.ucDiceLoopTimes = data.ucDiceStep = 0;
}

void CountLoginDay(Role& role) {
    _stPlayerData& data = role.data;
    // The bit comes from the count before the increment, the achievement from the count after it:
    // with 8 days so far, bit 1 is set and 9 is reported.
    SetBit(data.uWeekLoginRewardGotFlag, data.uLoginDays++ % 7);
    role.RaiseAchievement(eATNolveFans, data.uLoginDays);
    role.CountDaily(eDMTLogin);
    // Fills up to the daily amount without taking any away: with 5 free tickets, 3 left become 5
    // and 8 left stay 8. The speed bows below follow the same rule.
    data.ucPeakPvpTickets = static_cast<uint8_t>(
        std::max<uint32_t>(data.ucPeakPvpTickets, role.tables.GetXGameplayDataConfig()->uPerdayFreeTickets));
    data.usSpeedBowLeaveTimes = std::max(data.usSpeedBowLeaveTimes, role.tables.GetGameConfig()->_uSpeedBowBuyOneTimes);
    // Goes round from 1 to eRaceShadow and back to 1.
    data.ucSpinCurrentRace = data.ucSpinCurrentRace % eRaceShadow + 1;

    // Full periods of 24 hours since creation, not calendar days, so a role made 30 hours ago has
    // age 1.
    const uint32_t age = (role.world.Now() - data.uRoleCreateTime) / Calendar::kSecondsPerDay;
    // Leaves the whole function, so anything that must happen for young roles too belongs above
    // this line.
    if (age < role.tables.GetMarketConfig()->_uFundAdvanceOpenDaysFromCreate) return;
    for (int fund = eMarketItemFund7DaysBegin; fund <= eMarketItemFund7DaysEnd; ++fund)
        ++data.arrFundLoginPassDays[fund];
}

// Looks at the first row of each type. Loop types other than the two constants are never restarted
// here.
void RestartActivities(Role& role, const DayChange& change) {
    for (uint32_t type = 0; type < role.data.arrMissionActivityData.size(); ++type) {
        const MissionActivityData* row = role.tables.GetMissionActivityConfig()->GetData(type, 0);
        if (!row || !((row->uLoopType == kLoopsMonthly && change.newMonth) ||
                      (row->uLoopType == kLoopsWeekly && change.newWeek)))
            continue;
        role.data.arrMissionActivityRewardGotMask[type] = role.data.arrMissionActivityData[type] = 0;
        // Where progress means holding an item, the item itself has to go from both bags, or the
        // new round would start with the old stock.
        if (row->uMAConditionType != MissionActivityData::kConditionHoldItems) continue;
        role.HomeBag().TakeAll(row->uMAConditionId);
        role.DungeonBag().TakeAll(row->uMAConditionId);
    }
}

// Clears the mark of each activity but the two towers. The mask is computed as a constant, so
// eActivityTypeMax must stay below 32 for it to compile.
void RestHeroes(_stPlayerData& data) {
    // The double towers keep their marks for a whole season.
    constexpr uint32_t kDailyMarks =
        ((1u << eActivityTypeMax) - 1) & ~(1u << eActivityTypeDoubleTowerA | 1u << eActivityTypeDoubleTowerB);
    for (const auto& hero : data.listMolin) {
        hero->uExpiditionHPMillionPercent = kFullHealth;
        hero->SetMask(kDailyMarks, false);
    }
    data.arrExpeditionLastHpMPrecent.fill(kFullHealth);
}

void ResetPurchaseLimits(Role& role, const DayChange& change) {
    for (const MarketItemData& row : role.tables.GetMarketConfig()->_listData) {
        const bool due = row._uLimitType == eMLTDay || (row._uLimitType == eMLTWeek && change.newWeek) ||
                         (row._uLimitType == eMLTMonth && change.newMonth);
        // Rows whose index is out of range have no counter, so the test also guards the array.
        if (due && row._uLimitIndex < eMarketItemLimitMax) role.data.arrMarketItemLimit[row._uLimitIndex] = 0;
    }
}

}  // namespace

// A clock that went back to an earlier day does not count as a new one.
bool IsDayOver(const Role& role) {
    return DayOf(role.world.Now()) > DayOf(NumberOf(role.State("today")));
}

void BeginDay(Role& role) {
    // Must be built before the next line overwrites the time it starts from.
    const DayChange change(NumberOf(role.State("today")), role.world.Now());
    role.State("today") = role.world.Now();
    ResetDailyCounts(role.data);
    if (change.newWeek) ResetWeek(role.data);
    if (change.newMonth) ResetMonth(role);
    // Comes after the daily, weekly and monthly resets, so that they cannot wipe what it counts
    // for the new day.
    CountLoginDay(role);
    RestartActivities(role, change);
    RestHeroes(role.data);
    ResetPurchaseLimits(role, change);

    SendTime(role);
    role.Send(actionDifferentDay, {.role = role.Id(), .d1 = change.newWeek, .d2 = change.newMonth});
    role.world.rules.newDay.Run(role, change);
}

}  // namespace tarnvale::sandbox
