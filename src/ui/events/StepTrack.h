#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// A bar with reward chests along it, as the template "step-track" makes it.
namespace tarnvale {

class Node;

struct TrackStep {
    uint32_t threshold = 0;
    /// The number under the chest.
    uint32_t label = 0;
    bool reached = false;
    bool claimed = false;

    bool IsWaiting() const { return reached && !claimed; }
};

/// The steps of a track that is walked once, with a bit of `claimedMask` for each.
std::vector<TrackStep> TrackSteps(std::span<const uint32_t> thresholds, uint32_t value, uint32_t claimedMask);
/// Each of the `cells` stands for an equal share of the bar, however far apart the thresholds are.
float StepTrackFill(std::span<const TrackStep> steps, uint32_t value, size_t cells);
/// Fills "Image(Bar)/Bar" and the cells in "Image (rewards)" below `track`; a cell without a step is hidden.
void DrawStepTrack(const Node* track, std::span<const TrackStep> steps, uint32_t value);
/// Reports a tap on a chest with its step, and whether the chest was open.
void BindStepTrack(const Node* track, const std::function<void(uint32_t step, bool open)>& onTap);

/// A track that starts over every `cycle` counts, and whose steps are claimed in order across the cycles.
struct RepeatingTrack {
    std::span<const uint32_t> thresholds;
    uint32_t cycle = 0;
    uint32_t count = 0;
    uint32_t claimed = 0;

    uint32_t CyclesDone() const { return cycle == 0 ? 0 : count / cycle; }
    uint32_t CyclesClaimed() const { return thresholds.empty() ? 0 : claimed / StepCount(); }
    uint32_t CountInCycle() const { return count - CyclesDone() * cycle; }
    uint32_t StepCount() const { return static_cast<uint32_t>(thresholds.size()); }
    uint32_t StepsReached() const;
    bool CanClaim() const { return claimed < StepsReached(); }
    /// The steps of the cycle being claimed, labelled with their counts in `labelCycle`.
    std::vector<TrackStep> Steps(uint32_t labelCycle) const;
};

}  // namespace tarnvale
