#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/base/ValueHolders.h"

namespace tarnvale {

/// Where a player stands on the repeating track of rewards for summoning.
class SummonTrack {
public:
    static constexpr size_t kMostSteps = 12;

    /// `steps` are (summons within a cycle, drop table); `claimed` is the summon count of the last claimed step.
    SummonTrack(std::span<const DataPairUint> steps, uint32_t summons, uint32_t claimed)
        : _steps(steps), _summons(summons), _claimed(claimed) {}

    /// 0 for a track with fewer than two steps or without a cycle length, which is not drawn.
    size_t StepCount() const;
    uint32_t Summons() const { return _summons; }
    uint32_t Reward(size_t step) const { return _steps[step].uKey2; }
    /// The summons in all that reach a step of the cycle being claimed.
    uint32_t Threshold(size_t step) const;
    bool IsClaimed(size_t step) const { return _claimed >= Threshold(step); }
    bool IsLocked(size_t step) const { return !IsClaimed(step) && _summons < Threshold(step); }
    std::optional<size_t> FirstClaimable() const;

    // These need a track that has steps.

    uint32_t NextReward() const;
    uint32_t NextGoal() const { return Threshold(NextStep()); }
    float NextGoalProgress() const;
    /// How much of the way from the step before to this one is done.
    float ProgressTo(size_t step) const;

private:
    uint32_t CycleLength() const { return _steps.back().uKey1; }
    size_t NextStep() const;

    std::span<const DataPairUint> _steps;
    uint32_t _summons;
    uint32_t _claimed;
};

}  // namespace tarnvale
