/*
 * Applies the rules of fights whose level is a row of the activity table. BeginTableFight refuses
 * a fight that the player may not start, and FinishTableFight rolls the drops of a won one.
 */
#include "sandbox/kit/TableFights.h"

#include "data/tables/ActivityConfig.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {

static const ActivityData& RowOf(const Role& role, const Fight& fight) {
    return Found(role.tables.GetActivityConfig()->GetData(fight.activity, fight.target), "no such level");
}

void BeginTableFight(Role& role, const Fight& fight) {
    const ActivityData& row = RowOf(role, fight);
    const _stPlayerData& data = role.data;
    Require(data.uLevel >= row.uOpenPlayerLevelCondition && data.uCampaignLevel >= row.uOpenCampgainLevelCondition,
            "the level is locked");
    // A tower's next floor may be swept unseen; a daily trial must have been won once.
    const bool repeats = fight.sweep && fight.activity <= eActivityTypeChonglinQiyuIII;
    // With a pass step of 5, level 6 may be fought, but a sweep of an activity up to
    // eActivityTypeChonglinQiyuIII stops at 5.
    Require(fight.target <= data.arrActivityPassStep[fight.activity] + (repeats ? 0u : 1u), "the level is not reached");
    RequireOrTell(row.uPerdayLimitTimes == 0 || data.arrActivityTodayTimes[fight.activity] < row.uPerdayLimitTimes,
                  "No attempts are left today.");
}

void FinishTableFight(Role& role, Fight& fight) {
    const ActivityData& row = RowOf(role, fight);
    // A lost fight rolls nothing, and a sweep uses the normal drop table when its own is 0.
    if (fight.winFlag) fight.reward.Roll(fight.sweep && row.idSweepDroptable ? row.idSweepDroptable : row.idDroptable);
}

}  // namespace tarnvale::sandbox
