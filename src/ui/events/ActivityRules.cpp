/*
 * Works out what the player can claim in the activity centre by comparing the local player's
 * record with the config tables. Single entries become a task state from two facts, already
 * claimed and goal reached, and the list functions order their rows by that state. The claim
 * functions send a request and leave the record as it is, so a state changes only once the record
 * does.
 */
#include "ui/events/ActivityRules.h"

#include <algorithm>

#include "data/tables/MissionActivityConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "ui/items/ItemRules.h"

namespace tarnvale::activity {
namespace {

template <class Row>
std::vector<const Row*> ByState(std::vector<const Row*> rows) {
    return InListOrder(std::move(rows), [](const Row& row) { return StateOf(row); });
}

}  // namespace

uint32_t SecondsUntilAge(uint32_t days) {
    // With a limit of 7 days, or 604800 seconds, an age of 600000 leaves 4800. Capping the age at
    // the limit keeps the unsigned difference from wrapping, so an older role gets 0.
    const uint32_t age = Kernel()->GetServerTime() - Record().uRoleCreateTime;
    const uint32_t limit = days * Calendar::kSecondsPerDay;
    return limit - std::min(age, limit);
}

bool IsLordTrialOpen() {
    return SecondsUntilAge(Tables()->GetMissionConfig()->uLordTrialMissionDayLimit) > 0;
}

bool IsCastleMassOpen() {
    return SecondsUntilAge(Tables()->GetMissionConfig()->uCastleMassMissionDayLimit) > 0;
}

TaskState LuxuryLoginState(uint32_t day) {
    const bool exists = day < Tables()->GetMissionConfig()->listLoginDaysLuxuryRewardDroptable.size();
    // Days count from 0 here: after 3 login days, days 0 to 2 are reached. A day past the end of
    // the reward list never is.
    return TaskStateOf(HasBit(Record().uLoginDayLuxuryRewardGotMask, day), exists && day < Record().uLoginDays);
}

TaskState CastleMassState(uint32_t milestone) {
    const uint32_t* goal = RowAt(Tables()->GetMissionConfig()->listCastleMassMissionConditionData, milestone);
    return TaskStateOf(HasBit(Record().uCastleMassRewardGotMask, milestone),
                       goal && Record().arrAchievementData[eATSummonEliteHeroAmount] >= *goal);
}

TaskState StateOf(const MissionData& trialMission) {
    return TaskStateOf(LocalPlayer()->NewActivityIsLordTrialMissionFinish(trialMission._type),
                       Record().arrLordTrialMissionData.at(trialMission._type) >= trialMission._tagData);
}

TaskState StateOf(const MissionActivityData& step) {
    return TaskStateOf(IsClaimed(step), LocalPlayer()->MissionActivityCanFinish(step.uType, step.uStep));
}

std::vector<const MissionData*> TrialMissionsOf(uint32_t day) {
    std::vector<const MissionData*> missions;
    // Each day owns ten types in a row, so day 2 asks for 20 to 29.
    for (uint32_t i = 0; i < _UI_TRIAL_MISSION_AMOUNT_; ++i)
        missions.push_back(
            Tables()->GetMissionConfig()->GetLordTrialMissionDataByType(day * _UI_TRIAL_MISSION_AMOUNT_ + i));
    return ByState(std::move(missions));
}

std::vector<const MissionActivityData*> StepsOfActivity(uint32_t type) {
    const MissionActivityConfig& table = *Tables()->GetMissionActivityConfig();
    std::vector<const MissionActivityData*> steps;
    for (uint32_t step = 0; step < table.GetDataAmount(type); ++step) steps.push_back(table.GetData(type, step));
    return ByState(std::move(steps));
}

uint32_t ProgressOf(const MissionActivityData& step) {
    // Items are counted in the backpack as it is now, so this progress can fall again; other
    // conditions share one counter for all steps of the activity.
    if (step.uMAConditionType == MissionActivityData::kConditionHoldItems)
        return LocalPlayer()->GetBackPackage()->QueryItemAmount(step.uMAConditionId);
    return Record().arrMissionActivityData.at(step.uType);
}

bool IsClaimed(const MissionActivityData& step) {
    return HasBit(Record().arrMissionActivityRewardGotMask.at(step.uType), step.uStep);
}

void ClaimStep(const MissionActivityData& step) {
    Net()->Request_Action(actionMissionActivityGetReward, step.uType, step.uStep);
}

uint32_t SignInToday() {
    // The first login gives 0, the seventh 6 and the eighth 0 again. The count has to be at least
    // 1.
    return (Record().uLoginDays - 1) % kDaysPerWeek;
}

uint32_t DiceHeld() {
    return LocalPlayer()->GetBackPackage()->QueryItemAmount(Tables()->GetMissionActivityConfig()->idDiceItem);
}

bool IsFreeHolidayChestWaiting() {
    const uint32_t active = LocalPlayer()->HolidayStampGetCurrentActiveType();
    return active != 0 && !LocalPlayer()->HolidayStampCurrentChestGot(active, kFreeChest);
}

void Claim(eActionFlag action, uint32_t uData1) {
    if (RequireFreeSlots()) Net()->Request_Action(action, uData1);
}

void OnTap(const Node* parent, std::string_view path, std::function<void()> action) {
    // The player is checked at the time of the tap, so the action can use the record without a
    // check of its own.
    parent->Require<Button>(path)->onClick.Add([action = std::move(action)] {
        if (LocalPlayer()) action();
    });
}

std::vector<Button*> RewardSlotsOf(const Node* cell) {
    return RequireAll<Button>(cell, "Rewards/Slot ({0})", kRewardSlots);
}

}  // namespace tarnvale::activity
