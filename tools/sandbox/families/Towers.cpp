// The five towers with their calendar, and the twin towers with their weekly rankings.
#include "data/ActivityCalendar.h"
#include "data/tables/XGameplayDataConfig.h"
#include "sandbox/families/arena/Ladder.h"
#include "sandbox/families/social/Ranking.h"
#include "sandbox/kit/Kit.h"
#include "sandbox/kit/TableFights.h"

namespace tarnvale::sandbox {
namespace {

constexpr uint32_t kContestRanking = 2;
// A new week starts both twin towers at their summed floors divided by this.
constexpr float kSeasonFloorDivisor = 2.5f;

// Each floor pays once, and a sweep too is of the next floor.
void BeginFloor(Role& role, Fight fight) {
    // The stored value is the last floor passed, so after floor 7 only floor 8 can be begun.
    Require(fight.target == role.data.arrActivityPassStep[fight.activity] + 1u, "not the next floor");
    // The flag is cleared on this function's own copy, so the fight starts as an ordinary one.
    fight.sweep = false;
    BeginTableFight(role, fight);
}

void BeginTowerFloor(Role& role, const Fight& fight) {
    // The row of floor 1 holds the opening days for the whole tower.
    const ActivityData& first = Found(role.tables.GetActivityConfig()->GetData(fight.activity, 1), "no such tower");
    // The lock is found by the tower's distance from the first one, so the lock types must follow
    // the same order as the activity types.
    Require(role.IsOpen(static_cast<_eSystemLockType>(eSLockTower + (fight.activity - eActivityTypeTower))),
            "the tower is locked");
    RequireOrTell(IsOpenOn(first, role.world.OpenWeeks(), DateOf(role.world.Now()).DayOfWeek()),
                  "This tower is closed today.");
    BeginFloor(role, fight);
}

void BeginTwinFloor(Role& role, const Fight& fight) {
    Require(role.IsOpen(eSLockDoubleTower), "the twin towers are locked");
    // Between the week's restart and Monday's opening hour nobody can climb.
    RequireOrTell(HasWeekBegun(role.world), "This week's climb has not begun yet.");
    BeginFloor(role, fight);
}

// 0 for a role that is not listed.
uint32_t RankIn(const Ranking& ranking, uint32_t id) {
    const auto own = std::ranges::find(ranking, id, &_stRankPlayerBase::idRole);
    // The list starts at index 0 and ranks at 1, which leaves 0 free for a role that is not found.
    return own != ranking.end() ? static_cast<uint32_t>(own - ranking.begin()) + 1 : 0;
}

void SendRanking(Role& role, Request& request) {
    Require(request.d1 < eXGRTMax, "no such ranking");
    MSG_INFO_RANK_LIST reply;
    reply.ucRankType = static_cast<uint8_t>(request.d1);
    reply.listRankInfo = ContestRankingOf(role.world, request.d1);
    // The rank is looked up in the very list that is sent, so the two agree.
    reply.uData2 = RankIn(reply.listRankInfo, role.Id());
    reply.uData3 = kContestRanking;
    role.Send(reply);
}

// Lowers both towers to a common floor and clears their bits in the mask of every hero.
void RestartClimb(Role& role) {
    uint16_t& floorA = role.data.arrActivityPassStep[eActivityTypeDoubleTowerA];
    uint16_t& floorB = role.data.arrActivityPassStep[eActivityTypeDoubleTowerB];
    // Floors 20 and 30 give 50 / 2.5 = 20 for both. The sum is taken before either floor is
    // written.
    floorA = floorB = static_cast<uint16_t>(FloatToUInt(static_cast<float>(floorA + floorB) / kSeasonFloorDivisor));
    for (const auto& hero : role.data.listMolin)
        hero->SetMask(1u << eActivityTypeDoubleTowerA | 1u << eActivityTypeDoubleTowerB, false);
    role.Send(actionXGameSeasonBC, {.role = eXGRTDoubleTowerTotal});
}

// Runs at each change of day but acts only when a week begins. It mails the rewards of the three
// rankings and then restarts the climb.
void EndWeek(World& world, const DayChange& change) {
    if (!change.newWeek) return;
    const XGameplayDataConfig& config = *world.tables.GetXGameplayDataConfig();
    for (const _eXGameRankType type : {eXGRTDoubleTowerA, eXGRTDoubleTowerB, eXGRTDoubleTowerTotal}) {
        // One copy of the ranking serves all roles, so they are rewarded by the same order.
        const Ranking ranking = ContestRankingOf(world, type);
        for (const Role* role : world.Roles()) {
            MailRankReward(*world.EditRole(role->Id()),
                           static_cast<eMailType>(eMailTypeDoubleTowerAReward + int32_t{type}),
                           RankIn(ranking, role->Id()), config.arrXGameplayRankRange[type],
                           config.arrXGameplayRankRewardDroptable[type]);
        }
    }
    // RestartClimb overwrites the floors of the past week, so it waits until all three rankings
    // have been read and mailed.
    for (const Role* role : world.Roles()) RestartClimb(*world.EditRole(role->Id()));
}

}  // namespace

void RegisterTowers(Rules& rules) {
    // Relies on the tower types being consecutive numbers.
    for (int32_t tower = eActivityTypeTower; tower <= eActivityTypeTowerGod; ++tower)
        rules.fights.Add(static_cast<_eActivityType>(tower), {.begin = BeginTowerFloor, .finish = FinishTableFight});
    for (const auto tower : {eActivityTypeDoubleTowerA, eActivityTypeDoubleTowerB})
        rules.fights.Add(tower, {.begin = BeginTwinFloor, .finish = FinishTableFight});
    rules.actions.Add(actionWXGameRankList, SendRanking);
    rules.worldNewDay.Add(EndWeek);
}

}  // namespace tarnvale::sandbox
