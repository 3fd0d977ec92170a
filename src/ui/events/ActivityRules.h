#pragma once

#include <vector>

#include "ui/framework/Ui.h"

// What the tabs of the activity centre and their badges agree on. All of it needs a player.
namespace tarnvale {

struct MissionActivityData;
struct MissionData;

namespace activity {

inline constexpr uint32_t kLuxuryLoginDays = 7;
inline constexpr uint32_t kTrialScoreSteps = 5;
inline constexpr uint32_t kTrialMissionsPerDay = 10;
inline constexpr uint32_t kCastleMilestones = 5;
inline constexpr size_t kRewardSlots = 5;

enum HolidayChest : uint32_t { kFreeChest, kShareChest, kVideoChest, kPurchaseChest, kHolidayChests };

/// Where a reward stands, in the order that lists show them.
enum class Standing { Waiting, UnderWay, Claimed };

inline _stPlayerData& Record() {
    return *LocalPlayer()->GetPlayerData();
}
inline bool HasBit(uint32_t mask, uint32_t bit) {
    return (mask & GobalFun::GetBitsMask(bit)) != 0;
}
inline bool HasFlag(uint32_t bit) {
    return HasBit(Record().uMyFlag, bit);
}
inline void SetFlag(uint32_t bit) {
    Record().uMyFlag |= GobalFun::GetBitsMask(bit);
}

/// Seconds until the role is that many days old.
uint32_t SecondsUntilAge(uint32_t days);
bool IsLordTrialOpen();
bool IsCastleMassOpen();

Standing LuxuryLoginStanding(uint32_t day);
Standing CastleMassStanding(uint32_t milestone);
Standing StandingOf(const MissionData& trialMission);
Standing StandingOf(const MissionActivityData& step);
/// These two leave out what the table lacks, and are ordered by standing.
std::vector<const MissionData*> TrialMissionsOf(uint32_t day);
std::vector<const MissionActivityData*> StepsOfActivity(uint32_t type);
uint32_t ProgressOf(const MissionActivityData& step);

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
