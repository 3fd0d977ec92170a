/*
 * Shows the campaign milestones as a strip of cells with one large showcase above, and lets the
 * player claim the next one. Everything rests on two numbers from the player's record: the
 * campaign level and the count of milestones claimed. ViewOf turns them into one view that the
 * window, the badge and the claim button share, so they agree on what is claimable. UpdateUIInfo
 * passes that view on to the showcase and the cells.
 */
#include "ui/events/guiChapterReward.h"

#include "data/tables/CampaignLevelConfig.h"
#include "ui/events/EventUi.h"
#include "ui/events/MissionRules.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

const WindowClass<guiChapterReward> kWindow("layouts/events/ChapterReward");

/// Its level and its drop table, or null.
const DataPairUint* Milestone(size_t index) {
    return RowAt(Tables()->GetCampaignLevelConfig()->_listCampaignLevelRewaard, index);
}

// Built anew on each call from the record, so nothing has to be invalidated when the level or the
// claimed step changes.
MilestoneView ViewOf(const _stPlayerData& data) {
    return {*Tables()->GetCampaignLevelConfig(), data.uCampaignLevel, data.ucCampaignLevelRewardStep};
}

}  // namespace

void guiChapterReward::OnCreate() {
    _tfInfo = Require("Image(Context)/Image (Info)");
    _arrCell = RequireAll(_tfInfo, "Image(List)/Cell ({0})", _UI_CHAPTER_REWARD_SHOW_MAX_);
    CloseOnClick("");
    CloseOnClick("Image(Context)/Image (close)");
    OnClick("Image(Context)/Image (Info)/Button(Get)", [this] { OnClickGetReward(); });
    OnClick("Image(Context)/Image (Info)/Button(Go)", [this] { OnClickGo(); });
}

void guiChapterReward::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    UpdateUIInfo();
}

void guiChapterReward::UpdateUIInfo() {
    const _stPlayerData* data = LocalRecord();
    if (!IsShowing() || !data) return;
    const MilestoneView view = ViewOf(*data);
    SetShown(_tfInfo, "Button(Get)", view.claimable);
    SetShown(_tfInfo, "Button(Go)", !view.claimable);
    UpdateShowcase(view.showcase);
    for (size_t k = 0; k < _arrCell.size(); ++k) {
        // Cell k stands for milestone first + k: with first = 4, cell 0 shows milestone 4 and cell
        // 9 shows milestone 13. Cells past the end of the table are emptied, since they may still
        // show an earlier milestone.
        if (view.first && Milestone(*view.first + k)) {
            UpdateCell(_arrCell[k], *view.first + k, *data);
        } else {
            ClearCell(_arrCell[k]);
        }
    }
    UpdateFooter(*data);
}

void guiChapterReward::UpdateShowcase(std::optional<size_t> milestone) {
    const DataPairUint* big = milestone ? Milestone(*milestone) : nullptr;
    const auto slots = RequireAll<Button>(_tfInfo, "Grid (Items)/uiSlot ({0})/uiSlot", _UI_CHAPTER_REWARD_SLOTS_MAX_);
    SetShown(_tfInfo, "TextMeshPro Text (maplev)", big != nullptr);
    if (big) {
        FormatFill(_tfInfo, "TextMeshPro Text (maplev)", guiManager::GetLevelFormat(big->uKey1));
        UpdateRewardSlot(big->uKey2, slots);
    }
    // Has to follow UpdateRewardSlot, because a slot's frame is shown just when the slot itself is
    // in use. Without a milestone all the frames are hidden, whatever the slots last held.
    for (const Button* slot : slots) SetShown(slot->GetNode()->Parent(), big && IsShown(slot));
}

void guiChapterReward::UpdateCell(const Node* cell, size_t milestone, const _stPlayerData& data) {
    // Dereferenced without a check, so the caller must have made sure that the milestone exists.
    const DataPairUint& row = *Milestone(milestone);
    // The claimed count is also the index of the next milestone: with 3 claimed, 0 to 2 are marked
    // as got and 3 is highlighted.
    const bool next = milestone == data.ucCampaignLevelRewardStep;
    SetShown(cell, "Image", next);
    SetShown(cell, "Image (1)", !next);
    SetShown(cell, "Image (notopen)", data.uCampaignLevel < row.uKey1);
    // Brings back the label that ClearCell hides, for a cell that was empty before.
    SetShown(cell, kLabel, true);
    FormatFill(cell, kLabel, guiManager::GetLevelFormat(row.uKey1));
    cell->Require<uiColorSelecter>(kLabel)->ChangeColor(next ? 1 : 0);

    const auto slots = RequireAll<Button>(cell, "Grid (Items)/uiSlot ({0})", _UI_CHAPTER_REWARD_SLOTS_MAX_);
    UpdateRewardSlot(row.uKey2, slots);
    for (const Button* slot : slots)
        SetShown(slot->GetNode(), "Image (got)", milestone < data.ucCampaignLevelRewardStep);
}

void guiChapterReward::ClearCell(const Node* cell) {
    for (const char* mark : {"Image", "Image (1)", "Image (notopen)"}) SetShown(cell, mark, false);
    // The level label goes too, so that no stale or unfilled level stands in the strip.
    SetShown(cell, kLabel, false);
    for (Node* slot : RequireAll(cell, "Grid (Items)/uiSlot ({0})", _UI_CHAPTER_REWARD_SLOTS_MAX_))
        SetShown(slot, false);
}

void guiChapterReward::UpdateFooter(const _stPlayerData& data) {
    // A campaign level without a table row leaves both footer lines as they were.
    if (!Tables()->GetCampaignLevelConfig()->GetLevelData(data.uCampaignLevel)) return;
    const DataPairUint* next = Milestone(data.ucCampaignLevelRewardStep);
    // Past the last milestone next is null, which makes this false and keeps the lines below from
    // reading it.
    const bool ahead = next && data.uCampaignLevel < next->uKey1;
    SetShown(_tfInfo, "TextMeshPro Text (maplevoff)", ahead);
    SetShown(_tfInfo, "TextMeshPro Text (getnow)", !ahead);
    // The difference is taken just when the player is behind, so the unsigned result cannot wrap:
    // level 37 with a milestone at 40 gives 3.
    if (ahead) FormatFill(_tfInfo, "TextMeshPro Text (maplevoff)", next->uKey1 - data.uCampaignLevel);
}

bool guiChapterReward::IsRedPointLogic(uint32_t) {
    return LocalRecord() && ViewOf(*LocalRecord()).claimable;
}

void guiChapterReward::OnClickGetReward() {
    // The request carries no milestone number, in keeping with claims that go strictly in order.
    if (RequireFreeSlots() && ViewOf(*LocalRecord()).claimable) Net()->Request_Action(actionGetCampaignLevelReward);
}

void guiChapterReward::OnClickGo() {
    OnClickClose();
    // Team selection is left before the campaign opens.
    LeaveTeamSelection();
    OpenWorldFunction(guiWorld::kCampaign);
}

}  // namespace tarnvale
