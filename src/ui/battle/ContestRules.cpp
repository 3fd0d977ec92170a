/*
 * Works out arena options, log lines and contest count-downs from plain values, without keeping
 * state. The count-downs start from weekLeft, the seconds to Monday 00:00, and take the time since
 * the last Monday as a week minus weekLeft, so weekLeft must not exceed a week.
 */
#include "ui/battle/ContestRules.h"

#include <algorithm>

#include "data/tables/ActivityConfig.h"
#include "data/tables/XGameplayDataConfig.h"
#include "engine/host/Calendar.h"
#include "net/wire/ArenaLog.h"
#include "net/wire/SocialRecords.h"

namespace tarnvale {
namespace {

using namespace Calendar;

constexpr float kStrongFactor = 1.5f;
// 64 bits wide, so that doubling a large 32-bit power cannot overflow.
constexpr uint64_t kQuickWinFactor = 2;
constexpr int32_t kSunday = 0;
constexpr int32_t kMonday = 1;

// Stops at 0 where unsigned subtraction would wrap: Less(5, 8) is 0.
uint32_t Less(uint32_t seconds, uint32_t taken) {
    return seconds > taken ? seconds - taken : 0;
}

}  // namespace

ArenaOption OptionAgainst(uint32_t ownPower, uint32_t defencePower, uint32_t teamPower) {
    // Only the defence counts here: with 100 of one's own, 151 is Strong and 150 is not.
    if (static_cast<float>(ownPower) * kStrongFactor < static_cast<float>(defencePower)) return ArenaOption::Strong;
    return kQuickWinFactor * std::max(defencePower, teamPower) < ownPower ? ArenaOption::QuickWin : ArenaOption::Normal;
}

bool MayQuickWin(uint32_t ownPower, uint32_t defencePower, uint32_t teamPower) {
    return kQuickWinFactor * std::max(defencePower, teamPower) <= ownPower;
}

// Members are initialised in the order the header declares them, and later ones read earlier ones,
// so that order must stay. A change of 0 is not a win.
LoggedFight::LoggedFight(const _stBattleLog& log, uint32_t idReader)
    : attacked(log.idChallenger == idReader),
      opponentChange(attacked ? log.nExt2 : log.nExt1),
      won(opponentChange < 0),
      mayRetry(!won && log.ucWinFlag != kLogAvenged),
      idOpponent(attacked ? log.idTarget : log.idChallenger) {}

bool HasWeekBegun(const XGameplayDataConfig& config, const DateTime& date) {
    return date.DayOfWeek() != kMonday || static_cast<uint32_t>(date.hour) >= config.uMondayHourBegin;
}

bool IsPeakSeason(const XGameplayDataConfig& config, const DateTime& date) {
    // With an end hour of 22, Sunday 21:59 is still in season and 22:00 is not.
    if (date.DayOfWeek() == kSunday) return static_cast<uint32_t>(date.hour) < config.uSundayHourEnd;
    return HasWeekBegun(config, date);
}

uint32_t SecondsUntilWeekBegins(const XGameplayDataConfig& config, uint32_t weekLeft) {
    const uint32_t opening = config.uMondayHourBegin * kSecondsPerHour;
    const uint32_t elapsed = kSecondsPerWeek - weekLeft;
    // With opening at 10:00, Monday 02:00 gives 8 hours; Monday 12:00 gives 156 + 10 = 166 hours,
    // to next week's opening.
    return elapsed < opening ? opening - elapsed : weekLeft + opening;
}

uint32_t SecondsUntilMondayOpening(const XGameplayDataConfig& config, uint32_t weekLeft) {
    const uint32_t opening = config.uMondayHourBegin * kSecondsPerHour;
    const uint32_t elapsed = kSecondsPerWeek - weekLeft;
    return elapsed < opening ? opening - elapsed : 0;
}

uint32_t SecondsOfSeasonLeft(const XGameplayDataConfig& config, uint32_t weekLeft) {
    // The inner Less is the time from Sunday's end hour to midnight. For hour 22 that is 2 hours,
    // so 5 hours of week leave 3.
    return Less(weekLeft, Less(kSecondsPerDay, config.uSundayHourEnd * kSecondsPerHour));
}

uint32_t SecondsOfBettingLeft(const XGameplayDataConfig& config, uint32_t weekLeft) {
    return Less(weekLeft, Less(kSecondsPerWeek, config.uGuessDaysBeginFromSeasonStart * kSecondsPerDay));
}

uint32_t SecondsUntilTowerWeek(const ActivityData& firstFloor, uint32_t openWeeks, uint32_t weekLeft) {
    constexpr uint32_t kCycle = ActivityData::kEveryWeek;
    if (firstFloor.uWeekLoop == ActivityData::kEveryWeek) return weekLeft;
    // Adding kCycle keeps the unsigned sum from wrapping. If the cycle were 4, loop 3 after 1 open
    // week gives 5 % 4 = 1 whole week, and after 2 gives 0.
    const uint32_t wholeWeeks = (firstFloor.uWeekLoop + kCycle - 1 - openWeeks % kCycle) % kCycle;
    return wholeWeeks * kSecondsPerWeek + weekLeft;
}

}  // namespace tarnvale
