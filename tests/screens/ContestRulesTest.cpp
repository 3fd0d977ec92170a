/*
 * Checks the contest rules as plain functions, with no client running: how two powers compare, how
 * a battle log reads for one of its two sides, when the weekly season and its betting begin and
 * end, and when a tower opens. The tests build their own logs, configs and activity rows, so no
 * table is loaded.
 */
#include "ui/battle/ContestRules.h"

#include <gtest/gtest.h>

#include "data/ActivityCalendar.h"
#include "data/tables/XGameplayDataConfig.h"
#include "engine/host/Calendar.h"
#include "net/wire/ArenaLog.h"
#include "net/wire/SocialRecords.h"

namespace tarnvale {
namespace {

constexpr uint32_t kHour = Calendar::kSecondsPerHour;
constexpr uint32_t kDay = Calendar::kSecondsPerDay;
constexpr uint32_t kWeek = Calendar::kSecondsPerWeek;

TEST(ContestRules, TheButtonsAreStrictWhereTheQuickWinIsNot) {
    EXPECT_EQ(OptionAgainst(1000, 1501, 0), ArenaOption::Strong);
    EXPECT_EQ(OptionAgainst(1000, 1500, 9000), ArenaOption::Normal);
    EXPECT_EQ(OptionAgainst(1000, 499, 500), ArenaOption::Normal);
    EXPECT_EQ(OptionAgainst(1000, 499, 499), ArenaOption::QuickWin);
    EXPECT_TRUE(MayQuickWin(1000, 500, 500));
    EXPECT_FALSE(MayQuickWin(1000, 501, 0));
    // Twice 0x80000000 wraps to 0 in 32 bits, so a plain 32-bit doubling would let this rival
    // through.
    EXPECT_FALSE(MayQuickWin(1000, 0x80000000, 0));
}

TEST(ContestRules, ALogLineReadsFromEitherSide) {
    _stBattleLog log;
    log.idChallenger = 1;
    log.idTarget = 2;
    log.nExt1 = 12;
    log.nExt2 = -12;
    EXPECT_TRUE(LoggedFight(log, 1).won);
    EXPECT_FALSE(LoggedFight(log, 1).mayRetry);
    EXPECT_TRUE(LoggedFight(log, 2).mayRetry);
    EXPECT_EQ(LoggedFight(log, 2).idOpponent, 1u);
    log.ucWinFlag = kLogAvenged;
    EXPECT_FALSE(LoggedFight(log, 2).mayRetry);
    log.nExt2 = 0;
    EXPECT_FALSE(LoggedFight(log, 1).won);
}

TEST(ContestRules, TheWeekRunsFromMondaysHourToSundays) {
    XGameplayDataConfig config;
    config.uMondayHourBegin = 5;
    config.uSundayHourEnd = 22;
    config.uGuessDaysBeginFromSeasonStart = 2;
    // The 4th of January 2026 is a Sunday.
    const auto season = [&](int32_t day, int32_t hour) { return IsPeakSeason(config, {2026, 1, day, hour}); };
    EXPECT_TRUE(season(4, 21));
    EXPECT_FALSE(season(4, 22));
    EXPECT_FALSE(season(5, 4));
    EXPECT_TRUE(season(5, 5));
    EXPECT_TRUE(season(6, 0));

    // The second argument is the time left in the week: one hour left is Sunday 23:00, and Monday
    // 05:00 is 1 + 5 = 6 hours away.
    EXPECT_EQ(SecondsUntilWeekBegins(config, kHour), 6 * kHour);
    EXPECT_EQ(SecondsUntilWeekBegins(config, kWeek - 4 * kHour), kHour);
    EXPECT_EQ(SecondsUntilMondayOpening(config, kWeek - 4 * kHour), kHour);
    EXPECT_EQ(SecondsUntilMondayOpening(config, kHour), 0u) << "the towers count no further than this week";
    EXPECT_EQ(SecondsOfSeasonLeft(config, 3 * kHour), kHour);
    EXPECT_EQ(SecondsOfSeasonLeft(config, kHour), 0u);
    // Tuesday 10:00 leaves 14 hours, because two betting days from Monday end at the close of
    // Tuesday.
    EXPECT_EQ(SecondsOfBettingLeft(config, kWeek - kDay - 10 * kHour), 14 * kHour);
    EXPECT_EQ(SecondsOfBettingLeft(config, kWeek - 3 * kDay), 0u);
}

TEST(ContestRules, AClosedTowerCountsToItsNextWeek) {
    struct Case {
        uint32_t loop, openWeeks, wholeWeeks;
        bool openOnMonday;
    };
    // For loop 2 the cases fit a cycle of four weeks that is open in week 6. Seen from week 3,
    // that is the rest of this week and two whole ones, 2 * kWeek + 100.
    for (const Case& c : {Case{2, 3, 2, false}, {2, 4, 1, false}, {2, 6, 3, true}, {0, 3, 0, false}, {4, 1, 0, true}}) {
        ActivityData floor;
        floor.uWeekLoop = c.loop;
        // Only bit 1 is set, so day 1 can open and day 2 stays closed in every case.
        floor.uWeekOpenBits = 0b10;
        EXPECT_EQ(SecondsUntilTowerWeek(floor, c.openWeeks, 100), c.wholeWeeks * kWeek + 100);
        EXPECT_EQ(IsOpenOn(floor, c.openWeeks, 1), c.openOnMonday);
        EXPECT_FALSE(IsOpenOn(floor, c.openWeeks, 2));
    }
}

}  // namespace
}  // namespace tarnvale
