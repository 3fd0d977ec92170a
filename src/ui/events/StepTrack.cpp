/*
 * Computes the steps of a reward track and draws them as a row of chests with a bar. A plain track
 * reads its claims from a bit mask and a repeating one from running totals, but both give the same
 * kind of step, so either can be drawn. Steps and chests are matched by position, and a tap
 * reports that position.
 */
#include "ui/events/StepTrack.h"

#include <algorithm>

#include "core/base/GobalFun.h"
#include "ui/framework/Nodes.h"

namespace tarnvale {
namespace {

std::vector<Node*> CellsOf(const Node* track) {
    return track->Require("Image (rewards)")->Children();
}

void DrawChest(const Node* cell, const TrackStep& step) {
    SetText(cell, "TextMeshPro Text (score)", ToText(step.label));
    SetShown(cell, "Button (open)", step.claimed);
    SetShown(cell, "Button (notopen)", !step.claimed);
    SetShown(cell, "Button (notopen)/effect", step.IsWaiting());
    SetShown(cell, "Effect", step.IsWaiting());
}

}  // namespace

std::vector<TrackStep> TrackSteps(std::span<const uint32_t> thresholds, uint32_t value, uint32_t claimedMask) {
    std::vector<TrackStep> steps;
    for (const uint32_t threshold : thresholds) {
        // The size before the push is the step's own index, and so its bit.
        const bool claimed = (claimedMask & GobalFun::GetBitsMask(static_cast<uint32_t>(steps.size()))) != 0;
        steps.push_back({threshold, threshold, value >= threshold, claimed});
    }
    return steps;
}

float StepTrackFill(std::span<const TrackStep> steps, uint32_t value, size_t cells) {
    if (steps.empty() || cells == 0) return 0;
    const auto drawn = steps.first(std::min(cells, steps.size()));
    const auto next = std::ranges::find(drawn, false, &TrackStep::reached);
    const auto lower = static_cast<float>(next == drawn.begin() ? 0 : next[-1].threshold);
    const auto upper = static_cast<float>(next == drawn.end() ? steps.back().threshold : next->threshold);
    // Each cell is an equal share of the bar, however far apart the thresholds are. With 10, 20
    // and 40 in three cells, a value of 30 passes two and is halfway to the third, which gives 2.5
    // / 3. Once all are reached the bounds can be equal, and the test avoids dividing by 0.
    const float onTheWay = upper > lower ? (static_cast<float>(value) - lower) / (upper - lower) : 0;
    return (static_cast<float>(next - drawn.begin()) + onTheWay) / static_cast<float>(cells);
}

void DrawStepTrack(const Node* track, std::span<const TrackStep> steps, uint32_t value) {
    const std::vector<Node*> cells = CellsOf(track);
    for (size_t k = 0; k < cells.size(); ++k) {
        SetShown(cells[k], k < steps.size());
        if (k < steps.size()) DrawChest(cells[k], steps[k]);
    }
    track->Require<Image>("Image(Bar)/Bar")->SetFillAmount(StepTrackFill(steps, value, cells.size()));
}

void BindStepTrack(const Node* track, const std::function<void(uint32_t, bool)>& onTap) {
    uint32_t step = 0;
    for (const Node* cell : CellsOf(track)) {
        // The capture copies the callback and the current number, so each button keeps its own.
        cell->Require<Button>("Button (notopen)")->onClick.Add([=] { onTap(step, false); });
        cell->Require<Button>("Button (open)")->onClick.Add([=] { onTap(step, true); });
        ++step;
    }
}

uint32_t RepeatingTrack::StepsReached() const {
    const auto passed = std::ranges::count_if(thresholds, [this](uint32_t each) { return each <= CountInCycle(); });
    // With 5 steps to a cycle, 2 cycles done and 3 thresholds passed give 13.
    return CyclesDone() * StepCount() + static_cast<uint32_t>(passed);
}

std::vector<TrackStep> RepeatingTrack::Steps(uint32_t labelCycle) const {
    std::vector<TrackStep> steps;
    uint32_t number = CyclesClaimed() * StepCount();
    for (const uint32_t threshold : thresholds) {
        // Numbers run on across cycles: with 5 steps and 1 cycle claimed they start at 5, so 7
        // claimed and 9 reached mark the first two as claimed and the first four as reached. Only
        // the label adds whole cycles; the threshold stays as listed.
        steps.push_back({threshold, labelCycle * cycle + threshold, number < StepsReached(), number < claimed});
        ++number;
    }
    return steps;
}

}  // namespace tarnvale
