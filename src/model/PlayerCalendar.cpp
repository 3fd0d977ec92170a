// The resets of a new day, week, month and season. The server says when; the client repeats them on its record.
#include <algorithm>
#include <utility>

#include "data/DataManager.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "data/tables/XGameplayDataConfig.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "model/PlayerBookkeeping.h"

namespace tarnvale {

using namespace bookkeeping;

namespace {

constexpr uint32_t kDaysPerWeek = 7;
/// A hero's marks of having fought in the double tower; they last a season, the other activities' a day.
constexpr uint32_t kDoubleTowerMarks = Bit(eActivityTypeDoubleTowerA) | Bit(eActivityTypeDoubleTowerB);
// Subtracting 1 from the top bit sets the bits of the activities below it. Should the top be bit
// 32 or higher, `Bit` gives 0 and the subtraction wraps to all ones, which still covers them.
constexpr uint32_t kDailyMarks = (Bit(eActivityTypeMax) - 1) & ~kDoubleTowerMarks;
/// A new season starts both towers at their summed floors divided by this.
constexpr float kSeasonFloorDivisor = 2.5f;

/// How often a timed activity starts again.
enum ActivityLoop : uint32_t { kLoopMonthly = 0, kLoopWeekly = 1 };

// Clears one period's claims, scores and progress together, so that no old claim blocks a reward
// of the new period and no old progress earns one.
void ResetMissions(_stPlayerData& record, _eMissionMainType period) {
    record.arrMissionGotMask[period] = 0;
    record.arrMissionScoreGotMask[period] = 0;
    record.arrMissionScores[period] = 0;
    record.arrMissionData[period] = {};
}

// The best rank goes to 0, which `SettleArena` reads as no rank reached yet, so the first win of
// the month sets it. The best score also restarts at 0, although the current score starts at the
// table's initial value.
void StartMonth(_stPlayerData& record) {
    record.uIAPThisMonth = 0;
    record.uPVPScoreMax = 0;
    record.uPvpStepRewardGotMask = 0;
    record.uPVPScore = Tables()->GetGameConfig()->_uInitPvpScore;
    record.usPVPRank = 0;
    record.usPVPRankMax = 0;
    record.idPeakTarget = 0;
    record.ucDiceLoopTimes = 0;
    record.ucDiceStep = 0;
    record.uDiceLoopRewardMask = 0;
}

void StartWeek(_stPlayerData& record) {
    record.ucCampaignSupplyGotStep = 0;
    // The other bits of this mask belong to other purchases and have to survive the week.
    record.uMarketItemBuyMask &= ~Bit(_IAP_CAMPAIGN_SUPPLY_MARKETID_);
    record.uWeekHeroFreeGotMask = 0;
    record.uWeekRaceFreeGotMask = 0;
    ResetMissions(record, eMMTWeek);
}

// Must run before the new day's login is counted: the mission reset at its end would otherwise
// wipe the login mission just credited by `CountLoginDay`.
void ClearDailyCounters(_stPlayerData& record) {
    record.usRedPackToday = 0;
    record.ucTodayPeakTicketBuyTimes = 0;
    record.usTodayQuickIdleTimes = 0;
    record.usSpeedBowTodayBuyTimes = 0;
    record.arrImmolateTodayTimes = {};
    record.arrShopTodayReflashTime = {};
    record.arrShopItemBuyMask = {};
    record.usTodayMolinMissionReflashTimes = 0;
    record.ucTodayPvpTicketBuyTimes = 0;
    record.usTodayMarketItemIAPTimes = 0;
    record.ucTodayShareTimes = 0;
    record.ucTodayAdRewardTimes = 0;
    record.ucExpeditionTodayResetTimes = 0;
    record.uGuildTodayGiveResources = 0;
    record.uGuildTodayScore = 0;
    record.arrActivityTodayTimes = {};
    // The flag words also hold lasting marks, so single bits are removed instead of zeroing the
    // word.
    record.uMyFlag &= ~(Bit(eRecommendPerdayReward) | Bit(eCrashLoseTickets) | Bit(ePerdaySuperBow));
    record.uWelfareFlag &= ~(Bit(eTodayVipPointsReward) | Bit(eIAPFirstGot));
    ResetMissions(record, eMMTNormal);
}

// Raises to a minimum and does not add. With 5 free tickets a day, a player who holds 2 gets 5,
// and one who holds 8 keeps 8.
void TopUpAllowances(_stPlayerData& record) {
    const uint32_t freeTickets = Tables()->GetXGameplayDataConfig()->uPerdayFreeTickets;
    record.ucPeakPvpTickets = static_cast<uint8_t>(std::max<uint32_t>(record.ucPeakPvpTickets, freeTickets));
    record.usSpeedBowLeaveTimes =
        std::max<uint32_t>(record.usSpeedBowLeaveTimes, Tables()->GetGameConfig()->_uSpeedBowBuyOneTimes);
}

void CountLoginDay(Player& player) {
    _stPlayerData& record = *player._playerdata;
    // The weekday bit is taken from the count before today's increment: after 8 earlier logins, 8
    // % 7 sets bit 1, and then the count becomes 9.
    record.uWeekLoginRewardGotFlag |= Bit(record.uLoginDays % kDaysPerWeek);
    player.SetAchievementData(eATNolveFans, ++record.uLoginDays);
    CountDaily(player, eDMTLogin);
    // Login days before the funds open do not count towards them. From then on each fund in the
    // range, both ends included, gains one day per login day.
    if (!AreAdvancedFundsOpen(player)) return;
    for (uint32_t fund = eMarketItemFund7DaysBegin; fund <= eMarketItemFund7DaysEnd; ++fund) {
        ++record.arrFundLoginPassDays[fund];
    }
}

void AdvanceDailyEvents(_stPlayerData& record) {
    record.ucTournamentChestRewardStep = 0;
    // Moves today's tournament score to the last season's field and leaves 0 in one step.
    record.uTournamentScoreLastSeason = std::exchange(record.uTournamentScore, 0);
    // The featured race moves on by one each day and returns to the first after `eRaceShadow`.
    if (++record.ucSpinCurrentRace > eRaceShadow) record.ucSpinCurrentRace = eRaceHuman;

    constexpr uint32_t kThousandSpinsClaimed = Bit(eSpin1000Free) | Bit(eSpin1000IAP);
    // The counter rises by one even if both the free and the paid reward were claimed. It has to
    // be read before the two bits are cleared below.
    if (record.uWelfareFlag & kThousandSpinsClaimed) ++record.usFreeSpin1000Times;
    record.uWelfareFlag &= ~kThousandSpinsClaimed;
}

// Heals for the expedition only; the dungeon health in `uHPMillionPercent` is left as it is. The
// marks removed here are those that `Settle` puts on a team after a fight, so the heroes are free
// of them for the new day.
void RestHeroes(Player& player) {
    const uint32_t fullHp = FloatToUInt(GameDataConfig::_fHPMillionPercent);
    for (const auto& hero : player._listMolin) {
        hero->_info->uExpiditionHPMillionPercent = fullHp;
        hero->_info->uMask &= ~kDailyMarks;
    }
    player._playerdata->arrExpeditionLastHpMPrecent.fill(fullHp);
}

// An activity restarts only when its own period turns over. Types without a row, or with another
// loop type, keep their progress and claims.
void RestartMissionActivities(Player& player, bool newWeek, bool newMonth) {
    _stPlayerData& record = *player._playerdata;
    for (uint32_t type = 0; type < record.arrMissionActivityData.size(); ++type) {
        const MissionActivityData* row = Tables()->GetMissionActivityConfig()->GetData(type, 0);
        if (!row || !((row->uLoopType == kLoopMonthly && newMonth) || (row->uLoopType == kLoopWeekly && newWeek)))
            continue;
        record.arrMissionActivityRewardGotMask[type] = 0;
        record.arrMissionActivityData[type] = 0;
        // For this condition the items held are the progress, so zeroing the counter is not
        // enough: leftovers would count in the new round. The whole amount is taken from each
        // backpack.
        if (row->uMAConditionType != MissionActivityData::kConditionHoldItems || row->uMAConditionId == 0) continue;
        for (const auto& backpack : player._arrBackpack) {
            backpack->TakeItem(row->uMAConditionId, backpack->QueryItemAmount(row->uMAConditionId));
        }
    }
}

// Daily limits are lifted on each call, weekly and monthly ones only with their flag. The walk
// ends at the first index without a row.
void LiftPurchaseLimits(_stPlayerData& record, bool newWeek, bool newMonth) {
    const MarketDataConfig& market = *Tables()->GetMarketConfig();
    for (uint32_t index = 0; const MarketItemData* row = market.GetDataByIndex(index); ++index) {
        if (row->_uLimitType == eMLTDay || (row->_uLimitType == eMLTWeek && newWeek) ||
            (row->_uLimitType == eMLTMonth && newMonth)) {
            StoreAt(record.arrMarketItemLimit, row->_uLimitIndex, 0);
        }
    }
}

}  // namespace

// Stands for exactly one new day. A second call for the same day would count another login, move
// the race on again and overwrite last season's tournament score with 0. Month and week come
// first, and the counters are cleared before `CountLoginDay` adds to them.
void Player::OnNextDayEvent(bool bNewWeek, bool bNewMonth) {
    if (bNewMonth) StartMonth(*_playerdata);
    if (bNewWeek) StartWeek(*_playerdata);
    ClearDailyCounters(*_playerdata);
    TopUpAllowances(*_playerdata);
    CountLoginDay(*this);
    AdvanceDailyEvents(*_playerdata);
    RestHeroes(*this);
    RestartMissionActivities(*this, bNewWeek, bNewMonth);
    LiftPurchaseLimits(*_playerdata, bNewWeek, bNewMonth);
}

void Player::OnXGameNewSeason(_eXGameRankType type) {
    if (type != eXGRTDoubleTowerTotal) return;
    auto& floorA = _playerdata->arrActivityPassStep[eActivityTypeDoubleTowerA];
    auto& floorB = _playerdata->arrActivityPassStep[eActivityTypeDoubleTowerB];
    // Both floors are read before either is written. Floors 30 and 20 sum to 50, and 50 / 2.5
    // starts both towers at 20.
    floorA = floorB = static_cast<uint16_t>(FloatToUInt(static_cast<float>(floorA + floorB) / kSeasonFloorDivisor));
    for (const auto& hero : _listMolin) hero->_info->uMask &= ~kDoubleTowerMarks;
}

}  // namespace tarnvale
