/*
 * Shows a weekly contest over two towers, with the ranking, the player's own rank, its reward and
 * a clock. _idxMenuTab drives it: a tab click sets the index, asks for that ranking and redraws,
 * and the ranking type, the tower and the preview page are all derived from it. The clock is also
 * refreshed on its own, and it alone enables or disables the challenge button.
 */
#include "ui/battle/guiDoubleTower.h"

#include "data/GameText.h"
#include "engine/host/Prefs.h"
#include "ui/battle/ContestUi.h"
#include "ui/battle/guiRewardPreview.h"

namespace tarnvale {
namespace {

using namespace contest;

constexpr size_t kRewardSlots = 3;

const WindowClass<guiDoubleTower> kWindow("layouts/battle/DoubleTower");

}  // namespace

void guiDoubleTower::OnCreate() {
    _context = Require("Image(Context)");
    OnClick("Image(Context)/Button(Back)", [this] { OnClickBack(); });
    OnClick("Image(Context)/Button(Back)/Button (Tip)", [this] { OnClickTips(); });
    OnClick("Image(Context)/Button (rewardshow)", [this] { OnClickRewardPreview(); });
    _challenge = OnClick("Image(Context)/Button(Chanllenge)", [this] { OnClickChallenge(); });
    // Filled in tab order, so that a position in _tabs is also the value of _idxMenuTab.
    for (int32_t tab = 0; tab < _UI_MENU_TAB_MAX_; ++tab)
        _tabs.push_back(
            OnClick(Format("Image(Context)/Image (Menu)/Button ({0})", tab), [this, tab] { OnClickMenuTab(tab); }));
    _rewardSlots = RequireAll<Button>(_context, "Grid (item)/Slot ({0})", kRewardSlots);
    _list = _context->Require<RecyclingList>("Image(List)/List");
    _time = _context->Require<Text>("TextMeshPro Text (time)");
    _waiting = _context->Require<Text>("TextMeshPro Text (waiting)");
}

void guiDoubleTower::OnFixedUpdate() {
    // The clock needs no redraw on every step, so it runs once in kClockFrames.
    if (EveryNthFrame(kClockFrames)) UpdateTimeUIInfo();
}

void guiDoubleTower::Show(int32_t tab, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(tab, nData2, nData3);
    // Goes through the click handler to get its range check, its request for the ranking and its
    // redraw.
    OnClickMenuTab(tab);
    ExplainOnce();
}

// Opens the tip once for each role on this device. The mark is saved before the dialog opens.
void guiDoubleTower::ExplainOnce() {
    if (!LocalPlayer()) return;
    const std::string key = Format("REZUVIVA_NOLVE_DOUBLETOWRTIP_{0}", LocalPlayer()->GetRoleId());
    if (Prefs::HasKey(key)) return;
    Prefs::SetInt(key, 1);
    Prefs::Save();
    OnClickTips();
}

void guiDoubleTower::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    UpdateTimeUIInfo();
    SelectTab(_tabs, _idxMenuTab);
    social::ShowOnly(RequireAll(_context, "Art ({0})", _UI_MENU_TAB_MAX_), _idxMenuTab);

    const _eXGameRankType type = GetCurrentRankType();
    // The list has to be updated first, since the empty picture on the next line depends on its
    // new count.
    UpdateList(_list, Kernel()->GetXGameRankListCnt(type));
    SetShown(_context, "Image(List)/Image (empty)", _list->Count() == 0);
    // Rank 0 means that the player is not ranked.
    const uint32_t rank = Kernel()->GetXGameMyRank(type);
    FormatFill(_context, "TextMeshPro Text (myrank)", rank != 0 ? ToText(rank) : GameTxt(eGTDNotInRank));
    DrawRankReward(rank);
    // The type must be checked as well, because CurrentTower answers with the second tower on the
    // total tab, which has no floors of its own to challenge.
    SetShown(_challenge, type != eXGRTDoubleTowerTotal && NextFloorOf(*LocalPlayer(), CurrentTower()));
}

// Shows one of two countdowns: the time left in the week once it has begun, or the time until the
// Monday opening before that. It only disables the button; whether the button is visible is
// decided in UpdateUIInfo.
void guiDoubleTower::UpdateTimeUIInfo() {
    const bool open = HasWeekBegun(Contests(), Kernel()->GetServerDateTime());
    const uint32_t weekLeft = Kernel()->GetWeekEndLeaveTime();
    SetShown(_time, open);
    SetShown(_waiting, !open);
    FormatFill(open ? _time : _waiting,
               GobalFun::FormatLeaveTime(open ? weekLeft : SecondsUntilMondayOpening(Contests(), weekLeft), false));
    uiButtonDisable::Of(_challenge)->SetDisable(!open);
}

/// A player outside every band sees what first place gets.
void guiDoubleTower::DrawRankReward(uint32_t rank) {
    // Bands include both ends. With bands 1 to 1, 2 to 10 and 11 to 50, rank 10 falls in the
    // second, at index 1.
    const auto& bands = Contests().arrXGameplayRankRange[GetCurrentRankType()];
    const auto band =
        std::ranges::find_if(bands, [&](const DataPairUint& each) { return each.uKey1 <= rank && rank <= each.uKey2; });
    const bool inBand = band != bands.end();
    SetShown(_context, "TextMeshPro Text (inrank)", inBand);
    SetShown(_context, "TextMeshPro Text (top1)", !inBand);

    const auto& rewards = Contests().arrXGameplayRankRewardDroptable[GetCurrentRankType()];
    // The band's position selects the reward at the same position, so the two tables must run in
    // parallel. Without bands the id is 0, which hides the reward grid.
    const uint32_t idDroptable = bands.empty() ? 0 : EntryOr(rewards, inBand ? band - bands.begin() : 0);
    SetShown(_context, "Grid (item)", idDroptable != 0);
    if (idDroptable != 0) UpdateRewardSlot(idDroptable, _rewardSlots);
}

bool guiDoubleTower::IsRedPointLogic(uint32_t) {
    if (!CheckSystemOpen(eSLockDoubleTower)) return false;
    const auto& passed = LocalPlayer()->_playerdata->arrActivityPassStep;
    // The red point goes out as soon as a floor of either tower has been passed.
    return passed[eActivityTypeDoubleTowerA] == 0 && passed[eActivityTypeDoubleTowerB] == 0;
}

_eActivityType guiDoubleTower::CurrentTower() const {
    return _idxMenuTab == 0 ? eActivityTypeDoubleTowerA : eActivityTypeDoubleTowerB;
}

void guiDoubleTower::OnClickMenuTab(int32_t tab) {
    // Anything outside 0 to 2 becomes 0, because GetCurrentRankType uses the index unchecked.
    _idxMenuTab = tab >= 0 && tab < _UI_MENU_TAB_MAX_ ? tab : 0;
    Kernel()->CheckRequestXGameRankList(GetCurrentRankType());
    UpdateUIInfo();
}

void guiDoubleTower::OnClickTips() {
    ShowTextDialog(eDoubleTowerTip);
}

void guiDoubleTower::OnClickBack() {
    GoHome(*this, false);
}

void guiDoubleTower::OnClickRewardPreview() {
    // The contest pages of the preview must follow one another in the order of the tabs.
    Gui()->ShowWnd(eUIRewardPreviewType, guiRewardPreview::kFirstContest + _idxMenuTab);
}

void guiDoubleTower::OnClickChallenge() {
    // The floor is null without a player and may be null otherwise, so its fields are read only
    // after GuardOf has returned a guard.
    const ActivityData* floor = LocalPlayer() ? NextFloorOf(*LocalPlayer(), CurrentTower()) : nullptr;
    if (const auto guard = GuardOf(floor)) BeginSelection(*this, guard, floor->eActivityType, floor->uLevel);
}

}  // namespace tarnvale
