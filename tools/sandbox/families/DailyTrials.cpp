// The daily fight activities, each of which is open on some days of the week only.
#include "data/tables/ActivityConfig.h"
#include "sandbox/kit/Kit.h"
#include "sandbox/kit/TableFights.h"

namespace tarnvale::sandbox {
namespace {

// A row's week is compared with the remainder by this number, so it can only match as 0 to 3, or
// as kEveryWeek.
constexpr uint32_t kWeeksPerCycle = 4;

void BeginTrial(Role& role, const Fight& fight) {
    Require(role.IsOpen(eSLockActivity), "the trials are locked");
    BeginTableFight(role, fight);
    const auto weekday = static_cast<uint32_t>(DateOf(role.world.Now()).DayOfWeek());
    // The weekday is part of the key, so a missing row means that the trial is closed on this day.
    const ActivityData* row = role.tables.GetActivityConfig()->GetData(fight.activity, fight.target, weekday);
    // In open week 6 the remainder is 2, so rows for week 2 and rows for every week are open.
    const uint32_t week = role.world.OpenWeeks() % kWeeksPerCycle;
    RequireOrTell(row && (row->uWeekLoop == ActivityData::kEveryWeek || row->uWeekLoop == week),
                  "This trial is closed today.");
}

}  // namespace

void RegisterDailyTrials(Rules& rules) {
    for (const _eActivityType trial : {eActivityTypeMijingI, eActivityTypeMijingII, eActivityTypeChonglinQiyuI,
                                       eActivityTypeChonglinQiyuII, eActivityTypeChonglinQiyuIII})
        rules.fights.Add(trial, {BeginTrial, FinishTableFight});
}

}  // namespace tarnvale::sandbox
