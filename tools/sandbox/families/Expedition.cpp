// The expedition: fifteen opponents, the wounds that carry over, and a chest after every win.
#include "data/tables/ActivityConfig.h"
#include "sandbox/families/arena/Ladder.h"
#include "sandbox/kit/Kit.h"
#include "sandbox/kit/TableFights.h"

namespace tarnvale::sandbox {
namespace {

void Restart(_stPlayerData& data) {
    RequireOrTell(data.ucExpeditionTodayResetTimes == 0, "The expedition has been reset today.");
    ++data.ucExpeditionTodayResetTimes;
    // Both counters return to 0 together, because BeginLevel refuses to start while they differ.
    data.arrActivityPassStep[eActivityTypeExpedition] = data.ucTodayExpeditionRewardGotStep = 0;
    data.arrExpeditionLastHpMPrecent.fill(kFullHealth);
    for (const auto& hero : data.listMolin) hero->uExpiditionHPMillionPercent = kFullHealth;
}

// The same request asks for the first opponents and for a reset.
void DrawOpponents(Role& role, Request&) {
    Require(role.IsOpen(eSLockExpedition), "the expedition is locked");
    const ActivityConfig& config = *role.tables.GetActivityConfig();
    auto& targets = role.data.arrExpeditionTarget;
    // A first target that isn't 0 means opponents were already drawn, so only then does the
    // request use up the day's reset.
    const bool reset = targets.front() != 0;
    if (reset) Restart(role.data);
    // Emptied first, so that PickRival is handed only the opponents picked in this round.
    targets = {};
    for (uint32_t i = 0; i < targets.size(); ++i) {
        const ActivityData& row = Found(config.GetData(eActivityTypeExpedition, i + 1), "no such level");
        // A row value of 80 with a configured 150 percent gives 120.
        targets[i] = PickRival(role, row.idTeamOrPowerPercent * config.uExpeditionPercent / 100, targets);
    }
    MSG_INFO_ACTION reply = Action(actionReflashExpeditionTarget, {.role = reset});
    reply.listUInt.assign(targets.begin(), targets.end());
    role.Send(reply);
}

void BeginLevel(Role& role, Fight fight) {
    const uint32_t cleared = role.data.arrActivityPassStep[eActivityTypeExpedition];
    Require(role.data.arrExpeditionTarget.front() != 0, "the expedition has not set out");
    // Levels go in order, and the chest of each win must be opened before the next fight. After
    // three wins, level 4 can start only once the third chest has been taken.
    Require(fight.target == cleared + 1 && role.data.ucTodayExpeditionRewardGotStep == cleared, "not the next level");
    fight.sweep = false;
    BeginTableFight(role, fight);
}

// The health of the own team by position or, under any other team's number, that of the opponent's.
void KeepWounds(Role& role, Request& request) {
    auto health = request.Data();
    // A reported value can't exceed full health.
    for (uint32_t& each : health) each = std::min(each, kFullHealth);
    if (request.role != eTeamExpedition) {
        role.data.arrExpeditionLastHpMPrecent = health;
        return;
    }
    for (size_t slot = 0; slot < health.size(); ++slot) {
        // Health is matched by position in the saved expedition team; an empty position is
        // skipped.
        if (_stMolinInfo* hero = role.FindHero(role.data.arrTeamSetting[eTeamExpedition][slot]))
            hero->uExpiditionHPMillionPercent = health[slot];
    }
}

void OpenChest(Role& role, Request& request) {
    const uint32_t level = ++role.data.ucTodayExpeditionRewardGotStep;
    // Chests open one by one: with three wins and two chests opened, only a request for chest 3 is
    // accepted.
    Require(request.d1 == level && level <= role.data.arrActivityPassStep[eActivityTypeExpedition], "no chest waits");
    role.SendReward(actionExpeditionGetChestReward, {.role = level},
                    role.Roll(role.tables.GetActivityConfig()->idExpeditionChestDroptableBeginId + level - 1));
}

}  // namespace

void RegisterExpedition(Rules& rules) {
    rules.actions.Add(actionReflashExpeditionTarget, DrawOpponents);
    rules.actions.Add(actionSetHPInfo, KeepWounds);
    rules.actions.Add(actionExpeditionGetChestReward, OpenChest);
    // Only the start has a rule of its own; the end is left to the activity table.
    rules.fights.Add(eActivityTypeExpedition, {.begin = BeginLevel, .finish = FinishTableFight});
}

}  // namespace tarnvale::sandbox
