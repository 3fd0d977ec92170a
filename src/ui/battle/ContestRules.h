#pragma once

#include <cstdint>

// The arithmetic behind the arena and tower windows, apart from any node.
namespace tarnvale {

class XGameplayDataConfig;
struct ActivityData;
struct DateTime;
struct _stBattleLog;

/// The one button that an arena opponent's row offers.
enum class ArenaOption : uint32_t { Strong, Normal, QuickWin };
ArenaOption OptionAgainst(uint32_t ownPower, uint32_t defencePower, uint32_t teamPower);
/// Unlike the button, this also accepts exactly twice the power.
bool MayQuickWin(uint32_t ownPower, uint32_t defencePower, uint32_t teamPower);

/// A line of the arena log as one of its two sides reads it.
struct LoggedFight {
    LoggedFight(const _stBattleLog& log, uint32_t idReader);

    bool attacked;
    int32_t opponentChange;
    bool won;
    bool mayRetry;
    uint32_t idOpponent;
};

/// The weekly contests begin on Monday at an hour of the table. Dates are the server's.
bool HasWeekBegun(const XGameplayDataConfig& config, const DateTime& date);
bool IsPeakSeason(const XGameplayDataConfig& config, const DateTime& date);
/// `weekLeft` is the seconds until Monday 00:00.
uint32_t SecondsUntilWeekBegins(const XGameplayDataConfig& config, uint32_t weekLeft);
/// The same within this week only: 0 once Monday's opening hour has passed.
uint32_t SecondsUntilMondayOpening(const XGameplayDataConfig& config, uint32_t weekLeft);
uint32_t SecondsOfSeasonLeft(const XGameplayDataConfig& config, uint32_t weekLeft);
uint32_t SecondsOfBettingLeft(const XGameplayDataConfig& config, uint32_t weekLeft);

/// To the start of a tower's next open week; its first floor holds the calendar.
uint32_t SecondsUntilTowerWeek(const ActivityData& firstFloor, uint32_t openWeeks, uint32_t weekLeft);

}  // namespace tarnvale
