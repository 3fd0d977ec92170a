// The seven-day sign-in, and the panel that all mission activities share.
#include "data/GameTextIds.h"
#include "data/tables/DroptableDataConfig.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "ui/events/ActivityRules.h"
#include "ui/events/guiRirActivity.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

using namespace activity;

// The two uLoopType values for which a countdown is drawn.
constexpr uint32_t kLoopsMonthly = 0;
constexpr uint32_t kLoopsWeekly = 1;
// Upper bound for the decoration numbers tried on the shared panel; a type from 20 on would show
// none.
constexpr uint32_t kActivityDecorations = 20;
/// The drop tables whose week ends under a figure of its own.
constexpr uint32_t kFirstWeekFinale = 707;
constexpr uint32_t kThirdWeekFinale = 721;

Node* SignCell(const Node* page, uint32_t day) {
    return page->Require(Format("Days/Cell ({0})", day));
}

// Wraps the first item of a drop table for shared ownership, or returns null when the table
// doesn't exist.
std::shared_ptr<Item> FirstItemOf(uint32_t idDroptable) {
    const DroptableData* drop = Tables()->GetDroptableConfig()->GetDroptableData(idDroptable);
    return drop ? Share(drop->GetDropItemView(0)) : nullptr;
}

// Shows exactly one of three figures. The last days of consecutive weeks are seven tables apart,
// so 721 closes the second week after the one that 707 closes; other weeks share the third figure.
void DrawFinaleFigure(const Node* cell, uint32_t idDroptable) {
    SetShown(cell, "Avater (0)", idDroptable == kFirstWeekFinale);
    SetShown(cell, "Avater (1)", idDroptable == kThirdWeekFinale);
    SetShown(cell, "Avater (2)", idDroptable != kFirstWeekFinale && idDroptable != kThirdWeekFinale);
}

// A set bit in uWeekLoginRewardGotFlag means the day is still unsigned, despite the field's name.
// If today is 3, day 3 with its bit set offers signing now, day 1 with its bit set offers late
// signing, day 1 with a clear bit shows as signed, and day 4 shows as waiting whatever its bit
// says.
void DrawSignState(const Node* cell, uint32_t day) {
    const bool ahead = day > SignInToday();
    const bool unsignedYet = !ahead && HasBit(Record().uWeekLoginRewardGotFlag, day);
    const bool due = unsignedYet && day == SignInToday();
    SetShown(cell, "Button(signnow)", due);
    SetShown(cell, "Image (light)", due);
    SetShown(cell, "Button(signlater)", unsignedYet && !due);
    SetShown(cell, "Image (sign)", !ahead && !unsignedYet);
    SetShown(cell, "Image(signstatus)", !unsignedYet);
    Text* status = cell->Require("Image(signstatus)")->Require<Text>(kLabel);
    // The same label serves waiting and signed days, so the original text has to be put back once
    // a day is no longer ahead.
    status->SetText(ahead ? GameTxt(eGTDLoginRewardWaitingSign) : languageSwitch::Of(status)->GetORGTxt());
}

void DrawActivityCountDown(const Node* panel, uint32_t loopType) {
    // Other loop types have no end to count down to, and the label is left untouched.
    if (loopType != kLoopsWeekly && loopType != kLoopsMonthly) return;
    const uint32_t left = loopType == kLoopsWeekly ? Kernel()->GetWeekEndLeaveTime() : Kernel()->GetMonthEndLeaveTime();
    FormatFill(panel, "TextMeshPro Text (time)", GobalFun::FormatLeaveTime(left, false));
}

}  // namespace

void guiRirActivity::BindWeek() {
    for (uint32_t day = 0; day < _UI_SEVEN_DAY_SIGN_MAX_; ++day) {
        const Node* cell = SignCell(Page(kWeekTab, kSevenDaySign), day);
        OnTap(cell, "Slot", [this, day] { Week_Seven_OnClickLoginRewardSlot(day); });
        OnTap(cell, "Button(signnow)", [this, day] { Week_Seven_OnClickLoginRewardSignNow(day); });
        OnTap(cell, "Button(signlater)", [this, day] { Week_Seven_OnClickLoginRewardSignLater(day); });
    }
    // Kept for Common_MissionActivity_UpdateUIInfo, which uses it unchecked, so binding must come
    // before the first refresh.
    _tfCommonMissionActivity = Require("Image(Context)/Image (common_ma)");
    OnTap(_tfCommonMissionActivity, "Button (Go)", [this] { Common_MissionActivity_Go(); });
}

void guiRirActivity::Week_Seven_UpdateUIInfo() {
    const GameDataConfig& game = *Tables()->GetGameConfig();
    // Full weeks completed before the current one, so uLoginDays must be at least 1. With seven
    // days a week, login day 16 gives 15 / 7 = 2; a maximum of 2 loops then wraps it to 0, the
    // first week's rewards. A maximum of 0 means no wrapping and also avoids a division by zero.
    uint32_t loop = (Record().uLoginDays - 1) / _UI_SEVEN_DAY_SIGN_MAX_;
    if (game.uLoginRewardMaxLoop != 0) loop %= game.uLoginRewardMaxLoop;

    for (uint32_t day = 0; day < _UI_SEVEN_DAY_SIGN_MAX_; ++day) {
        const Node* cell = SignCell(Page(kWeekTab, kSevenDaySign), day);
        // The drop tables lie back to back, one per day, week after week.
        const uint32_t idDroptable = game.idLoginRewardBegin + loop * _UI_SEVEN_DAY_SIGN_MAX_ + day;
        FormatFill(cell, kLabel, day + 1);
        // Kept after drawing because Week_Seven_OnClickLoginRewardSlot hands this item on when the
        // slot is tapped. It is null on a day without an item.
        _arrSevenDayItem[day] = FirstItemOf(idDroptable);
        if (_arrSevenDayItem[day]) SetShown(cell, "Slot", true);
        UpdateItemSlot(cell->Require<Button>("Slot"), _arrSevenDayItem[day].get());
        DrawSignState(cell, day);
        // Only the last day of the week gets past this point.
        if (day + 1 < _UI_SEVEN_DAY_SIGN_MAX_) continue;
        DrawFinaleFigure(cell, idDroptable);
        // With nothing to sign today, the light rests on the week's big prize.
        if (!HasBit(Record().uWeekLoginRewardGotFlag, SignInToday())) SetShown(cell, "Image (light)", true);
    }
}

void guiRirActivity::Week_Seven_OnClickLoginRewardSlot(uint32_t day) {
    OnClickItem(_arrSevenDayItem[day].get());
}

void guiRirActivity::Week_Seven_OnClickLoginRewardSignNow(uint32_t day) {
    Claim(actionLoginRewardSign, day);
}

// Signing late isn't claimed directly: the day is handed to a dialog first.
void guiRirActivity::Week_Seven_OnClickLoginRewardSignLater(uint32_t day) {
    Gui()->ShowWnd(eUICommonType, eCDTSignRewardLater, static_cast<int32_t>(day));
}

void guiRirActivity::Common_MissionActivity_UpdateUIInfo(uint32_t type) {
    Node* panel = _tfCommonMissionActivity;
    SetShown(panel, true);
    // Stored before the early return below, since the Go button chooses its destination by this
    // type even when the table has no row for it.
    _eCurrentMissionActivityType = type;
    for (uint32_t each = 0; each < kActivityDecorations; ++each) {
        // Find rather than Require, as not every number needs a decoration in the layout.
        if (Node* decoration = panel->Find(Format("activityinfo ({0})", each))) SetShown(decoration, each == type);
    }
    // Step 0 supplies the title, description, loop type and progress for the whole activity; the
    // list below shows the separate steps.
    const MissionActivityData* first = Tables()->GetMissionActivityConfig()->GetData(type, 0);
    if (!first) return;
    DrawActivityCountDown(panel, first->uLoopType);
    SetText(panel, "TextMeshPro Text(title)", first->gtTitle.GetText());
    SetText(panel, "TextMeshPro Text (desc)", first->gtDesc.GetText());
    SetText(panel, "TextMeshPro Text(amount)", ToText(ProgressOf(*first)));
    // Replaced before the list is refreshed, so that the size passed on and the rows returned by
    // Common_MissionActivity_GetData agree.
    _listCommonMissionActivityDataFilter = StepsOfActivity(type);
    RefreshList(panel->Require<RecyclingList>("Image(List)/List"), _listCommonMissionActivityDataFilter.size());
}

const MissionActivityData* guiRirActivity::Common_MissionActivity_GetData(int32_t idx) const {
    const auto& steps = _listCommonMissionActivityDataFilter;
    // std::ssize keeps the comparison signed. An index of -1 or one past the end gives null.
    return idx >= 0 && idx < std::ssize(steps) ? steps[idx] : nullptr;
}

// Opens the screen where the current activity is played. A locked system opens nothing, but this
// window closes in either case, as it does for types without a case.
void guiRirActivity::Common_MissionActivity_Go() {
    switch (_eCurrentMissionActivityType) {
        case eMATAbyssSolunMission:
            if (CheckSystemOpen(eSLockActivity, true)) Gui()->ShowWnd(eUIActivityType);
            break;
        case eMATHonorRaceHuman:
        case eMATHonorRaceBeast:
        case eMATHonorRaceShadow:
        case eMATHonorRaceGod:
        case eMATPvpHonor:
            if (!CheckSystemOpen(eSLockPVP, true)) break;
            // Switches the home page to the world before the PvP window opens, and only after the
            // lock check, so a locked player stays on the current page.
            GoToHomePage(kNavPageWorld);
            Gui()->ShowWnd(eUIPvpType);
            break;
        case eMATWeek:
            if (CheckSystemOpen(eSLockHeroMisson, true)) Gui()->ShowWnd(eUIHeroMissionType);
            break;
    }
    OnClickClose();
}

}  // namespace tarnvale
