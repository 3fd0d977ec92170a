/*
 * Fills one cell of a list with a mission activity step: its reward, its progress and what the
 * player can do about it. ScrollCellIndex gets the step from the activity window by index and ends
 * on the finished mark, the claim button or the go button. A claim goes to ClaimStep, while the go
 * button hands control back to the activity window.
 */
#include "ui/events/uiMissionActivityCell.h"

#include "data/tables/MissionActivityConfig.h"
#include "ui/events/ActivityRules.h"
#include "ui/events/guiRirActivity.h"

namespace tarnvale {
namespace {

const LayoutComponent<uiMissionActivityCell> kCell("uiMissionActivityCell");

constexpr std::string_view kReachedColor = "125C00";
constexpr std::string_view kShortColor = "8C1B00";

}  // namespace

void uiMissionActivityCell::ScrollCellIndex(int idx) {
    const Node* cell = GetNode();
    NameCell(idx);
    // All three are hidden before the first early return, so a cell filled again for another index
    // keeps no state of the last one.
    for (const char* state : {"Button(Get)", "Finish", "Button(Go)"}) SetShown(cell, state, false);
    const MissionActivityData* step = Gui()->GetRirActivity()->Common_MissionActivity_GetData(idx);
    // The first row of the type holds the text that all its steps are described with; only the
    // numbers come from the step itself.
    const MissionActivityData* first = step ? Tables()->GetMissionActivityConfig()->GetData(step->uType, 0) : nullptr;
    if (!first || !LocalPlayer()) return;

    UpdateRewardSlot(step->idDroptableReward, activity::RewardSlotsOf(cell));
    SetShown(cell, "Image (bar)", false);
    const uint32_t progress = activity::ProgressOf(*step);
    // Meeting the goal exactly is enough: at 5 of 5 an unclaimed step offers the claim, at 4 of 5
    // the go button.
    const bool reached = progress >= step->uMAConditionData;
    const std::string count = guiManager::GetOverlayColorString(Format("{0}/{1}", progress, step->uMAConditionData),
                                                                reached, kReachedColor, kShortColor);
    SetText(cell, "TextMeshPro Text (desc)", Format(first->gtBar.GetText(), count));

    // Claimed is tested before reached, and returning here leaves both buttons hidden.
    if (activity::IsClaimed(*step)) return SetShown(cell, "Finish", true);
    SetShown(cell, reached ? "Button(Get)" : "Button(Go)", true);
    ResetButton(Require<Button>("Button(Get)"), [this, step] { OnClickGetReward(*step); });
    ResetButton(Require<Button>("Button(Go)"), [this] { OnClickGo(); });
}

void uiMissionActivityCell::OnClickGetReward(const MissionActivityData& step) {
    activity::ClaimStep(step);
}

void uiMissionActivityCell::OnClickGo() {
    Gui()->GetRirActivity()->Common_MissionActivity_Go();
}

}  // namespace tarnvale
