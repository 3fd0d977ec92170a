#pragma once

#include <vector>

#include "model/PlayerBookkeeping.h"
#include "ui/events/EventUi.h"
#include "ui/events/TaskState.h"

// What the tabs of the activity centre and their badges agree on. All of it needs a player.
namespace tarnvale {

struct MissionActivityData;
struct MissionData;

namespace activity {

using bookkeeping::HasBit;

inline constexpr uint32_t kLuxuryLoginDays = 7;
inline constexpr uint32_t kTrialScoreSteps = 5;
inline constexpr uint32_t _UI_TRIAL_MISSION_AMOUNT_ = 10;
inline constexpr uint32_t kCastleMilestones = 5;

enum HolidayChest : uint32_t { kFreeChest, kShareChest, kVideoChest, kPurchaseChest, kHolidayChests };

inline _stPlayerData& Record() {
    return *LocalPlayer()->GetPlayerData();
}
inline bool HasFlag(uint32_t bit) {
    return HasBit(Record().uMyFlag, bit);
}
inline void SetFlag(uint32_t bit) {
    Record().uMyFlag |= bookkeeping::Bit(bit);
}

/// Seconds until the role is that many days old.
uint32_t SecondsUntilAge(uint32_t days);
bool IsLordTrialOpen();
bool IsCastleMassOpen();

TaskState LuxuryLoginState(uint32_t day);
TaskState CastleMassState(uint32_t milestone);
TaskState StateOf(const MissionData& trialMission);
TaskState StateOf(const MissionActivityData& step);
/// These two leave out what the table lacks, and are ordered by state.
std::vector<const MissionData*> TrialMissionsOf(uint32_t day);
std::vector<const MissionActivityData*> StepsOfActivity(uint32_t type);
uint32_t ProgressOf(const MissionActivityData& step);
bool IsClaimed(const MissionActivityData& step);
/// Unlike `Claim`, this leaves the room in the backpack for the server to judge.
void ClaimStep(const MissionActivityData& step);

/// The day of the seven-day sign-in, from 0.
uint32_t SignInToday();
uint32_t DiceHeld();
bool IsFreeHolidayChestWaiting();

/// Sends a claim if the backpack has room for a reward; if not, the player is told.
void Claim(eActionFlag action, uint32_t uData1 = 0);
void OnTap(const Node* parent, std::string_view path, std::function<void()> action);
/// The five reward slots "Slot (n)" of a cell.
std::vector<Button*> RewardSlotsOf(const Node* cell);

}  // namespace activity
}  // namespace tarnvale
