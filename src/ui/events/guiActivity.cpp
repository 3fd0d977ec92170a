/*
 * Draws five activity cells, keeps one of them selected and passes the selection on to the window
 * that lists its levels. A full refresh goes from UpdateUIInfo through UpdateCell for each
 * activity with a table row, and on to UpdateSelection for the selected one. The per-frame path
 * rewrites just the count-down texts. A cell index means the same activity in the cell list, in
 * arrActivityType and in the badge check, so the three must stay in the same order.
 */
#include "ui/events/guiActivity.h"

#include "data/ActivityCalendar.h"
#include "model/PlayerBookkeeping.h"
#include "ui/events/EventUi.h"
#include "ui/events/MissionRules.h"
#include "ui/framework/guiCommon.h"
#include "ui/framework/widgets/ButtonWidgets.h"

namespace tarnvale {
namespace {

const WindowClass<guiActivity> kWindow("layouts/events/Activity");

// Tests one weekday bit, wrapping past the end of the week: with today as day 5 and an offset of
// 3, day 8 % 7 = 1 is tested. The count of open weeks plays no part here, unlike in IsOpenToday.
bool HasWeekday(const ActivityData& row, uint32_t daysFromToday = 0) {
    return bookkeeping::HasBit(row.uWeekOpenBits, (Kernel()->GetWeekDay() + daysFromToday) % kDaysPerWeek);
}

bool IsOpenToday(const ActivityData& row) {
    return IsOpenOn(row, Kernel()->GetOpenWeeks(), Kernel()->GetWeekDay());
}

/// The highest level passed, as far as the table has it.
const ActivityData& CurrentRow(const ActivityData& base, const _stPlayerData& data) {
    const ActivityConfig& table = *Tables()->GetActivityConfig();
    const uint32_t passed = data.arrActivityPassStep[base.eActivityType];
    const ActivityData* row = table.GetData(base.eActivityType, passed);
    // Steps back by one level when the table has no row for the passed count; if that fails too,
    // the base row stands in, so callers get a valid reference either way.
    if (!row && passed != 0) row = table.GetData(base.eActivityType, passed - 1);
    return row ? *row : base;
}

std::string TimeLeftToday() {
    return GobalFun::FormatLeaveTime(SecondsLeftToday(), false);
}

std::string OpeningText(const ActivityData& row) {
    return GameTxt(eGTDActivityOpenNeedTime, row.gtOpenTimeDesc.GetText(),
                   GobalFun::FormatLeaveTime(guiActivity::GetOffsetTime(row), false));
}

}  // namespace

void guiActivity::OnCreate() {
    for (uint32_t i = 0; i < _UI_ACTIVITY_SHOW_MAX_; ++i) {
        const std::string cell = Format("Image(Context)/Image (type)/Grid/Cell ({0})", i);
        // The lambda holds its own copy of i, and the push order makes the cell's position equal
        // to its activity index.
        _arrCell.push_back(OnClick(cell, [this, i] { OnClickSelectActivity(i); })->GetNode());
    }
    _btnEnter = OnClick("Image(Context)/Button (Challenge)", [this] { OnClickActivityEnter(); });
    OnClick("Image(Context)/Button(Back)", [this] { OnClickBack(); });
    OnClick("Image(Context)/Button(Back)/Button (Tip)", [this] { OnClickTips(); });
}

void guiActivity::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    Audio()->Play(AudioBackground, "bg_001");
    for (uint32_t i = 0; i < _UI_ACTIVITY_SHOW_MAX_; ++i) {
        // The first activity with a badge gets selected, and selecting it already refreshes the
        // window. Without a badge the earlier selection stays and the refresh below is needed.
        if (IsRedPointLogic(i)) return OnClickSelectActivity(i);
    }
    UpdateUIInfo();
}

void guiActivity::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    // Runs before the cells because UpdateCell overwrites the same wait-time label for activities
    // that are closed.
    UpdateTimeUIInfo();
    for (uint32_t i = 0; i < _UI_ACTIVITY_SHOW_MAX_; ++i) {
        if (const ActivityData* base = BaseRowOf(arrActivityType[i])) UpdateCell(i, *base, *LocalRecord());
    }
}

void guiActivity::UpdateCell(uint32_t idx, const ActivityData& base, const _stPlayerData& data) {
    const Node* cell = _arrCell[idx];
    const ActivityData& current = CurrentRow(base, data);
    const bool selected = idx == _idxCurrentSelect;
    SetShown(cell, "Image (lock)", !CheckSystemOpen(eSLockActivity));
    SetText(cell, "TextMeshPro Text (name)", base.gtTitle.GetText());
    SetShown(cell, "TextMeshPro Text (name)/Image (active)", selected);
    // OnClickActivityEnter reads this node's state back, so the veil decides whether the button
    // works and must stay tied to the selection.
    SetShown(cell, "Image (cloud)", !selected);
    SetShown(cell, "TextMeshPro Text (waittime)", !IsOpenToday(current));
    // The next frame's count-down takes its place.
    if (!IsOpenToday(current)) SetText(cell, "TextMeshPro Text (waittime)", base.gtOpenTimeDesc.GetText());
    SetShown(cell, "new", IsOpenToday(current) && TriesLeft(data, current) > 0);
    if (selected) UpdateSelection(base, current, TriesLeft(data, current));
}

// Title texts come from the base row, while opening days and rewards come from the row of the
// player's progress, so the slots change as levels are passed.
void guiActivity::UpdateSelection(const ActivityData& base, const ActivityData& current, uint32_t triesLeft) {
    const Node* context = Require("Image(Context)");
    const bool open = IsOpenToday(current);
    uiButtonDisable::Of(_btnEnter)->SetDisable(!open, open, true);
    SetText(context, "TextMeshPro Text (desc)", base.gtLevelInfo.GetText());
    SetShown(context, "TextMeshPro Text(notopen)", !open);
    SetShown(context, "TextMeshPro Text(times)", open);
    SetShown(context, "TextMeshPro Text (leavetime)", open);
    FormatFill(context, "TextMeshPro Text(times)", guiManager::GetOverlayColorString(ToText(triesLeft), triesLeft > 0));
    FormatFill(context, "TextMeshPro Text (leavetime)", TimeLeftToday());
    UpdateRewardSlot(current.idDroptable, RequireAll<Button>(context, "Grid (item)/Slot ({0})", kRewardSlots));
}

// Writes the label of each cell whether or not it is visible; showing and hiding it is left to
// UpdateCell.
void guiActivity::UpdateTimeUIInfo() {
    for (uint32_t i = 0; LocalPlayer() && i < _arrCell.size(); ++i) {
        const ActivityData* base = BaseRowOf(arrActivityType[i]);
        if (!base) continue;
        SetText(_arrCell[i], "TextMeshPro Text (waittime)",
                HasWeekday(*base) ? GameTxt(eGTDActivityLeaveTimes, TimeLeftToday()) : OpeningText(*base));
    }
}

uint32_t guiActivity::GetOffsetTime(const ActivityData& ad) {
    // Starts at 1 because today does not count. The rest of today is added to the full days
    // between: open in 3 days with 3600 seconds left today gives 3600 + 2 * 86400 = 176400.
    for (uint32_t days = 1; days < kDaysPerWeek; ++days) {
        if (HasWeekday(ad, days)) return SecondsLeftToday() + (days - 1) * Calendar::kSecondsPerDay;
    }
    return 0;
}

bool guiActivity::IsRedPointLogic(uint32_t index) {
    if (!LocalPlayer() || !CheckSystemOpen(eSLockActivity)) return false;
    for (uint32_t i = 0; i < _UI_ACTIVITY_SHOW_MAX_; ++i) {
        // kAnyBadge asks about all the activities at once, any other index about that cell alone.
        // An index that matches no cell leaves base null throughout and ends in false.
        const ActivityData* base = index == i || index == kAnyBadge ? BaseRowOf(arrActivityType[i]) : nullptr;
        if (base && HasWeekday(*base) && TriesLeft(*LocalRecord(), *base) > 0) return true;
    }
    return false;
}

void guiActivity::OnClickSelectActivity(uint32_t idx) {
    _idxCurrentSelect = idx;
    UpdateUIInfo();
}

void guiActivity::OnClickBack() {
    OnClickClose();
    // The exchange clears the flag as it reads it, so that a later visit without the help link
    // does not inherit it.
    ReturnHome(std::exchange(_bHelpGotoFlag, false));
}

void guiActivity::OnClickTips() {
    OpenDialog(eCDTTextDesc, 0, 0, GameTxt(eActivitySystemTip));
}

void guiActivity::OnClickActivityEnter() {
    if (!CheckSystemOpen(eSLockActivity, true)) return;
    // Only an activity that the table lacks stays veiled while it is selected.
    if (_arrCell[_idxCurrentSelect]->Require("Image (cloud)")->IsActiveSelf())
        return Gui()->ShowTips(GameTxt(eGTDActivityOpenNeedTime), Color::Red(), true);
    // The activity type travels as the first extra value, which guiActivityInfo::Show stores and
    // later reads back as its current activity.
    Gui()->ShowWnd(eUIActivityInfoType, arrActivityType[_idxCurrentSelect]);
    OnClickClose();
}

}  // namespace tarnvale
