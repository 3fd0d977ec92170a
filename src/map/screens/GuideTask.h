#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarnvale {

class Player;

enum GuideSource : int32_t { kGuideMainLine, kGuideDaily, kGuideWeekly, kGuideAchievement };

/// A task that the hub's banner can point at.
struct GuideTask {
    GuideSource source = kGuideMainLine;
    /// The mission's or achievement's type.
    int32_t kind = 0;
    /// The effort still needed; the least is shown.
    int32_t weight = 0;
    int32_t progress = 0;
    int32_t target = 0;
    std::string title;

    bool IsDone() const { return progress >= target; }
};

/// The cheapest of the current main-line mission and the open tasks; nothing once the main line has ended.
std::optional<GuideTask> NextGuideTask(const Player& player);

}  // namespace tarnvale
