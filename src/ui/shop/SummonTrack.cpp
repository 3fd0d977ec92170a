/*
 * Works out goals, claims and progress on a track that repeats. The last step's key is the cycle
 * length, and the cycles already claimed in full are added to a step's own key.
 */
#include "ui/shop/SummonTrack.h"

#include <algorithm>

#include "engine/base/Math.h"

namespace tarnvale {
namespace {

float Fraction(uint32_t value, uint32_t from, uint32_t to) {
    if (value <= from) return 0;
    return Clamp01(static_cast<float>(value - from) / static_cast<float>(to - from));
}

}  // namespace

size_t SummonTrack::StepCount() const {
    return _steps.size() < 2 || CycleLength() == 0 ? 0 : std::min(_steps.size(), kMostSteps);
}

uint32_t SummonTrack::Threshold(size_t step) const {
    // The integer division drops the unfinished cycle: with a cycle of 100 and 250 claimed, a step
    // at 30 lies at 30 + 200 = 230.
    return _steps[step].uKey1 + _claimed / CycleLength() * CycleLength();
}

std::optional<size_t> SummonTrack::FirstClaimable() const {
    for (size_t step = 0; step < StepCount(); ++step) {
        if (!IsClaimed(step) && !IsLocked(step)) return step;
    }
    return std::nullopt;
}

size_t SummonTrack::NextStep() const {
    size_t step = 0;
    while (step + 1 < _steps.size() && IsClaimed(step)) ++step;
    return step;
}

uint32_t SummonTrack::NextReward() const {
    const size_t step = NextStep();
    return Reward(step < kMostSteps ? step : _steps.size() - 1);
}

float SummonTrack::NextGoalProgress() const {
    // The summons are a cycle ahead of the claims, so the goal is reached; the remainder below
    // would show just the new cycle's share.
    if (_claimed / CycleLength() < _summons / CycleLength()) return 1;
    const size_t step = NextStep();
    return Fraction(_summons % CycleLength(), step == 0 ? 0 : uint32_t{_steps[step - 1].uKey1}, _steps[step].uKey1);
}

float SummonTrack::ProgressTo(size_t step) const {
    return IsLocked(step) ? Fraction(_summons, Threshold(step - 1), Threshold(step)) : 1;
}

}  // namespace tarnvale
