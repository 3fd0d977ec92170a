#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/screens/Screen.h"

namespace tarnvale {

class Item;
struct MSG_INFO_ACTION;

// The activity centre.
class RirActivityScreen : public Screen<RirActivityScreen> {
public:
    virtual void RequestOnLogin() {}
    virtual void OnDiceResult(uint32_t uStepAdd, const std::vector<std::shared_ptr<Item>>& listRes) {}
    virtual void Holiday_stamp_OnSharedCallback() {}
};

// The rewards gathered while away.
class IdleRewardScreen : public Screen<IdleRewardScreen> {
public:
    virtual void ShowInfo(const MSG_INFO_ACTION& reply) {}
};

// The main-line missions.
class MainMissionScreen : public Screen<MainMissionScreen> {
public:
    virtual void OnMissionFinish() {}
};

// The daily and weekly missions and the achievements.
class MissionAchievementScreen : public Screen<MissionAchievementScreen> {
public:
    virtual void ShowDayMissionScoreEffect(uint32_t uS, uint32_t uToS) {}
};

}  // namespace tarnvale
