/*
 * Chooses the task for the hub's banner by comparing the effort each candidate still needs.
 * NextGuideTask starts with the main-line mission, lets AddMissions and AddAchievements append the
 * daily, weekly and achievement tasks that are open to the player, and takes the smallest weight.
 * Effort supplies the common scale: what is missing times the table's guide score.
 */
#include "map/screens/GuideTask.h"

#include <algorithm>
#include <map>

#include "core/base/GobalFun.h"
#include "core/screens/FeatureLocks.h"
#include "data/DataManager.h"
#include "data/tables/AchievementDataConfig.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "model/Player.h"

namespace tarnvale {
namespace {

using Locks = std::map<uint32_t, _eSystemLockType>;

// Mission types absent from this map and the weekly one are offered without a lock check, whereas
// an absent achievement type is skipped.
const Locks kDailyLocks{{eDMTGuildBossChallenge, eSLockGuildBoss},
                        {eDMTTowerPass, eSLockTower},
                        {eDMTExpedition, eSLockExpedition},
                        {eDMTPVP, eSLockPVP},
                        {eDMTShopping, eSLockShop},
                        {eDMTInbornUpgrade, eSLockInborn},
                        {eDMTGodEquipmentUpgrade, eSLockGodWeapon}};
const Locks kWeeklyLocks{{eWMTExpeditionLoop, eSLockExpedition},
                         {eWMTShopping, eSLockShop},
                         {eWMTPVPTimes, eSLockPVP},
                         {eWMTTowerNormalPass, eSLockTower},
                         {eWMTTowerAnyRacePass, eSLockTowerBeast},
                         {eWMTLoseActivityTimes, eSLockActivity}};
/// Only these achievements are pointed at.
const Locks kAchievementLocks{{eATPvpTimes, eSLockPVP},
                              {eATExpedition, eSLockExpedition},
                              {eATTowerLevel, eSLockTower},
                              {eATTowerLevelHuman, eSLockTowerHuman},
                              {eATTowerLevelBeast, eSLockTowerHuman},
                              {eATTowerLevelShadow, eSLockTowerHuman},
                              {eATTowerLevelGod, eSLockTowerHuman},
                              {eATHeroMissionFinishTime, eSLockHeroMisson},
                              {eATForbiddenLandLevel, eSLockForbidden}};

// The comparison keeps the unsigned subtraction from wrapping once progress exceeds the target. At
// 3 of 5 with a score of 10 the effort is 20; a finished task costs 0 and so comes ahead of
// unfinished ones that cost something.
int32_t Effort(uint32_t progress, uint32_t target, uint32_t score) {
    return static_cast<int32_t>(progress < target ? (target - progress) * score : 0);
}

GuideTask Counted(GuideSource source, uint32_t kind, uint32_t progress, uint32_t target, uint32_t score,
                  const std::string& title) {
    return {source, int32_t(kind), Effort(progress, target, score), int32_t(progress), int32_t(target), title};
}

// Measures progress by mission type: items held, for having as well as consuming them, or the
// highest map level.
GuideTask MainLineTask(const Player& player, const MissionData& mission) {
    const auto at = [&](uint32_t progress) {
        return Counted(kGuideMainLine, 0, progress, mission._tagData, mission.uGuideScores, mission.getName());
    };
    const uint32_t level = player.GetMaxMapLev();
    if (mission._type == eMLMTItemHas || mission._type == eMLMTItemConsume)
        return at(player.GetBackPackage()->QueryItemAmount(mission._data));
    if (mission._type == eMLMTPassMapLevel) return at(level);

    GuideTask task = at(0);
    // For other types progress is not measured here. The weight of -1 lies below the 0 of a
    // finished task, which puts such a mission first.
    task.weight = -1;
    // The bound protects the index into the lock table; a mission outside it keeps -1.
    if (mission._type == eMLMTOpenFunc && mission._data < eSLockTypeMax) {
        const uint32_t opensAt =
            Tables()->GetGameConfig()->arrLock_Condition[mission._data][GameDataConfig::kLockMapLevel];
        // Progress is just 0 or 1, while the weight counts the missing levels: at level 12, with
        // the feature opening at 15 and a score of 10, progress is 0 and the weight 30.
        task.progress = level >= opensAt;
        task.weight = Effort(level, opensAt, mission.uGuideScores);
    }
    return task;
}

void AddMissions(std::vector<GuideTask>& tasks, const _stPlayerData& data, _eMissionMainType period) {
    // Any period other than eMMTNormal is handled as weekly, here and in the source given to the
    // task.
    const Locks& locks = period == eMMTNormal ? kDailyLocks : kWeeklyLocks;
    const MissionDataConfig& table = *Tables()->GetMissionConfig();
    const auto& counters = data.arrMissionData[period];
    for (uint32_t i = 0; i < table.GetMissionAmount(period); ++i) {
        const MissionData& mission = *table.GetMissionDataByIndex(period, i);
        const uint32_t type = mission._type;
        // The type is checked against the counters before it serves as an index and as a bit
        // number below. A guide score of 0 keeps a mission off the banner.
        if (mission.uGuideScores == 0 || type >= counters.size()) continue;
        // Drops missions already marked in the mask. One that is complete but not marked stays,
        // with weight 0.
        if (data.arrMissionScoreGotMask[period] & GobalFun::GetBitsMask(type)) continue;
        if (locks.contains(type) && !CheckSystemOpen(locks.at(type))) continue;
        tasks.push_back(Counted(period == eMMTNormal ? kGuideDaily : kGuideWeekly, type, counters[type],
                                mission._tagData, mission.uGuideScores, mission.getDesc()));
    }
}

void AddAchievements(std::vector<GuideTask>& tasks, const _stPlayerData& data) {
    for (const AchievementData& row : Tables()->GetAchievementConfig()->_listData) {
        const auto lock = kAchievementLocks.find(row._uType);
        // The order matters: the lock is read only once the search has found one, and only types
        // from the map go on to index the player's arrays.
        if (row._uGuideScore == 0 || lock == kAchievementLocks.end() || !CheckSystemOpen(lock->second)) continue;
        const uint32_t step = data.arrAchievementStep[row._uType];
        // The step selects the current target: with targets 10, 50 and 100, step 1 aims at 50, and
        // step 3 means that none is left.
        if (step >= row._arrData.size()) continue;
        tasks.push_back(Counted(kGuideAchievement, row._uType, data.arrAchievementData[row._uType], row._arrData[step],
                                row._uGuideScore, row.getDesc()));
    }
}

}  // namespace

std::optional<GuideTask> NextGuideTask(const Player& player) {
    const MissionData* mission =
        Tables()->GetMissionConfig()->GetLineMissionData(player.GetCurrentLineMissionId(eLMTMainLine));
    if (!mission) return std::nullopt;
    // The main-line task also ensures that the list is not empty, which std::ranges::min requires.
    std::vector<GuideTask> tasks{MainLineTask(player, *mission)};
    AddMissions(tasks, *player.GetPlayerData(), eMMTNormal);
    AddMissions(tasks, *player.GetPlayerData(), eMMTWeek);
    AddAchievements(tasks, *player.GetPlayerData());
    // Equal weights go to the lower source, so the main line beats daily, weekly and achievement
    // tasks in that order. Within one source the earlier table row wins.
    return std::ranges::min(tasks, {}, [](const GuideTask& task) { return std::pair(task.weight, task.source); });
}

}  // namespace tarnvale
