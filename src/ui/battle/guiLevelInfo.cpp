/*
 * Shows a level's description, rewards and opposing team in a pop-up. Show stores the activity and
 * level that together find the row, and UpdateUIInfo looks the row up again on each call. The
 * opponent comes from the local player's temporary target, not from the arguments, so it has to be
 * set there beforehand to be drawn.
 */
#include "ui/battle/guiLevelInfo.h"

#include "ui/battle/ContestUi.h"

namespace tarnvale {
namespace {

using contest::Activities;

constexpr size_t kItemSlots = 6;

const WindowClass<guiLevelInfo> kWindow("layouts/battle/LevelInfo");

/// A level without a description of its own has that of the first.
std::string DescriptionOf(const ActivityData& row) {
    const ActivityData* first = Activities().GetData(row.eActivityType, 1);
    // Level 7 with an empty text shows that of level 1; if there is no first row, the empty text
    // stands. Both branches are references, so no row is copied.
    return (row.gtLevelInfo.GetText().empty() && first ? *first : row).gtLevelInfo.GetText();
}

}  // namespace

void guiLevelInfo::OnCreate() {
    CloseOnClick("Background");
    CloseOnClick("Image(Context)/Image(BG)/Button");
    _arrHeroSlots = RequireAll<Button>(GetNode(), "Image(Context)/Team/uiMolinSlot ({0})", kTeamSlots);
    _tfReward = Require("Image(Context)/Image (reward)");
    _txtRandomRewardTitle = _tfReward->Require<Text>("TextMeshPro Text (random)");
    _txtFixRewardTitle = _tfReward->Require<Text>("TextMeshPro Text (fix)");
    _arrItemSlots = RequireAll<Button>(_tfReward, "Grid (item)/Slot ({0})", kItemSlots);
    _tfDesc = Require("Image(Context)/Image (desc)");
    _txtDesc = _tfDesc->Require<Text>("TextMeshPro Text (desc)");
}

void guiLevelInfo::Show(int32_t activity, int32_t level, int32_t extra) {
    uiGameWnd::Show(activity, level, extra);
    _nExtData1 = activity;
    _nExtData2 = level;
    _nExtData3 = extra;
    UpdateUIInfo();
}

void guiLevelInfo::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    SetShown(_txtRandomRewardTitle, false);
    SetShown(_txtFixRewardTitle, true);
    const ActivityData* row = Activities().GetData(_nExtData1, _nExtData2);
    if (row) _txtDesc->SetText(DescriptionOf(*row));
    // A missing row counts as drop table 0, which hides the reward panel and leaves its slots
    // alone.
    const uint32_t idDroptable = row ? row->idDroptable : 0;
    SetShown(_tfReward, idDroptable != 0);
    if (idDroptable != 0) UpdateRewardSlot(idDroptable, _arrItemSlots, true);
    if (const auto& opponent = LocalPlayer()->GetUITempTargetInfo()) UpdateTeamSlotInfo(opponent, _arrHeroSlots, true);
}

}  // namespace tarnvale
