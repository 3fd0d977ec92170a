/*
 * Draws the week's online-time rewards and lets the player claim those that are due. A redraw
 * reads the step rows from the mission activity table and the seconds from the player's record,
 * then passes each row it finds to UpdateCell with its reached and claimed state. The cell gets a
 * claim handler only while its reward waits, and a press then runs through OnClickGetReward to
 * ClaimStep. The red point check makes the same reached-but-unclaimed test from the data alone, so
 * it does not need the window's nodes.
 */
#include "ui/events/guiWeekonline.h"

#include "data/tables/MissionActivityConfig.h"
#include "ui/events/ActivityRules.h"

namespace tarnvale {
namespace {

using namespace activity;

const WindowClass<guiWeekonline> kWindow("layouts/events/Weekonline");

const MissionActivityData* StepRow(uint32_t step) {
    return Tables()->GetMissionActivityConfig()->GetData(eMATWeekRirAcitityOpen, step);
}

uint32_t SecondsOnline() {
    return Record().arrMissionActivityData[eMATWeekRirAcitityOpen];
}

bool IsReached(const MissionActivityData& row) {
    return SecondsOnline() >= row.uMAConditionData;
}

}  // namespace

void guiWeekonline::OnCreate() {
    _tfInfo = Require("Image(Context)/Image (Info)");
    _arrCell = RequireAll<Button>(_tfInfo, "Image (steps)/Cell ({0})", _WEEK_ONLINE_STEP_);
    CloseOnClick("");
    CloseOnClick("Image(Context)/Image(BG)/Button");
}

void guiWeekonline::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    UpdateUIInfo();
}

void guiWeekonline::UpdateUIInfo() {
    // Without row 0 there are no steps to draw, and the window keeps what it showed before.
    if (!IsShowing() || !LocalPlayer() || !StepRow(0)) return;
    FormatFill(_tfInfo, "TextMeshPro Text (tip)", SecondsOnline() / Calendar::kSecondsPerMinute);
    float passed = 0;
    bool anyAhead = false;
    for (uint32_t step = 0; step < _WEEK_ONLINE_STEP_; ++step) {
        const MissionActivityData* row = StepRow(step);
        if (!row) continue;
        // A claimed step counts as reached even when the seconds fall short of its goal, so its
        // cell does not turn grey and the bar does not drop.
        const bool reached = IsClaimed(*row) || IsReached(*row);
        UpdateCell(_arrCell[step], *row, reached, IsClaimed(*row));
        passed += reached ? 1 : 0;
        anyAhead |= !reached;
    }
    // With 3 steps reached and others ahead the bar fills to 3.5 / 11, about 0.32. With all 11
    // reached the half step falls away and it fills to 1.
    _tfInfo->Require<Image>("Image (bar)/Image")->SetFillAmount((passed + (anyAhead ? 0.5f : 0)) / _WEEK_ONLINE_STEP_);
}

void guiWeekonline::UpdateCell(Button* cell, const MissionActivityData& row, bool reached, bool claimed) {
    const Node* node = cell->GetNode();
    Button* slot = node->Require<Button>("ItemSlot118");
    const bool waiting = reached && !claimed;
    UpdateRewardSlot(row.idDroptableReward, std::array{slot});
    FormatFill(node, "TextMeshPro Text (min)", row.uMAConditionData / Calendar::kSecondsPerMinute);
    node->Require<Image>("Image (flag)")->SetGray(!reached);
    SetShown(node, "Image (flag)/effect", waiting);
    SetShown(node, "ItemSlot118/Image (got)", claimed);
    SetShown(node, "new", waiting);
    // The handlers of the last draw go first, so pressing the cell itself does nothing once its
    // reward is claimed.
    cell->onClick.RemoveAll();
    if (!waiting) return;
    // The handler holds the table row by reference, so the row must stay in place for as long as
    // the button can be pressed.
    for (Button* button : {cell, slot}) ResetButton(button, [this, &row] { OnClickGetReward(row); });
}

bool guiWeekonline::IsRedPointLogic(uint32_t) {
    // The player is tested before any record is read; with none, the answer is false.
    for (uint32_t step = 0; LocalPlayer() && step < _WEEK_ONLINE_STEP_; ++step) {
        if (const MissionActivityData* row = StepRow(step); row && IsReached(*row) && !IsClaimed(*row)) return true;
    }
    return false;
}

void guiWeekonline::OnClickGetReward(const MissionActivityData& data) {
    ClaimStep(data);
}

}  // namespace tarnvale
