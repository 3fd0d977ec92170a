#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/MissionEnums.h"
#include "ui/events/TaskState.h"

// The rules behind the mission windows, apart from any node.
namespace tarnvale {

class CampaignLevelConfig;
class Molin;
struct AchievementData;
struct ActivityData;
struct MissionData;
struct MolinMissionData;
struct _stPlayerData;

uint32_t CounterOf(const _stPlayerData& data, const MissionData& mission);
TaskState StateOf(const _stPlayerData& data, const MissionData& mission);
TaskState StateOf(const _stPlayerData& data, const AchievementData& achievement);
std::vector<const MissionData*> ListMissions(const _stPlayerData& data, _eMissionMainType period);
std::vector<const AchievementData*> ListAchievements(const _stPlayerData& data);

/// Which of the campaign's milestones are shown.
struct MilestoneView {
    MilestoneView(const CampaignLevelConfig& table, uint32_t campaignLevel, size_t claimed);

    /// None once all are claimed.
    std::optional<size_t> first;
    /// The next big one that is not reached.
    std::optional<size_t> showcase;
    bool claimable = false;
};

enum class DispatchState { Free, Running, Done, Claimed };

DispatchState DispatchStateOf(uint32_t finishTime, uint32_t now);
uint32_t QuickFinishPrice(float diamondsPerSecond, uint32_t secondsLeft);
bool FitsDispatchSlot(const MolinMissionData& mission, size_t slot, const Molin& hero);
/// For each slot in turn, the least awakened hero that fits; empty when a slot finds none.
std::vector<uint32_t> ChooseDispatchTeam(const MolinMissionData& mission, std::vector<Molin*> heroes);

/// The first level of a fight activity, which speaks for all of it.
const ActivityData* BaseRowOf(uint32_t activity);
uint32_t TriesLeft(const _stPlayerData& data, const ActivityData& row);

}  // namespace tarnvale
