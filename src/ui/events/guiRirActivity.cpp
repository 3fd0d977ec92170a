// The frame: tabs, sub-tabs and the central redraw.
#include "ui/events/guiRirActivity.h"

#include "data/tables/MissionActivityConfig.h"
#include "platform/ChannelInterface.h"
#include "ui/events/ActivityRules.h"
#include "ui/framework/Tabs.h"

namespace tarnvale {
namespace {

const WindowClass<guiRirActivity> kWindow("layouts/events/RirActivity");

/// Names a sub-tab after its mission activity, and hides it in the weeks in which that is closed.
void DrawActivityTab(const Button* button, uint32_t type) {
    const MissionActivityData* row = Tables()->GetMissionActivityConfig()->GetData(type, 0);
    // A type without a row leaves its button as it was, both in label and in visibility.
    if (!row) return;
    SetShown(button, row->isOpen(Kernel()->GetOpenWeeks()));
    SetText(button->GetNode(), kLabel, row->gtName.GetText());
    // The selected look has a label of its own, so the name is written twice; otherwise the text
    // would differ once the tab is picked.
    SetText(button->GetNode()->Require("Image (select)"), kLabel, row->gtName.GetText());
}

}  // namespace

// Exactly the panel at the selected index is shown. If that entry is null, every panel of this
// menu ends up hidden, which leaves room for the shared mission-activity panel.
void guiRirActivity::Menu::Select(int32_t selected) const {
    ShowSelectedTab(buttons, selected);
    for (int32_t i = 0; i < std::ssize(panels); ++i) {
        if (panels[i]) SetShown(panels[i], i == selected);
    }
}

// Buttons and panels are matched by index, so the names must be given in the order of the tab
// enumeration. The menu holds pointers to nodes of the layout and creates none.
guiRirActivity::Menu guiRirActivity::BindMenu(const Node* panelParent, const Node* bar,
                                              std::initializer_list<std::string_view> panels, size_t count,
                                              const std::function<void(int32_t)>& onClick) {
    Menu menu{RequireAll<Button>(bar, "Image (Menu)/Button ({0})", count), {}};
    // The handler is copied into each tap callback, since the reference passed in may be gone by
    // the time of the first tap.
    for (int32_t i = 0; i < std::ssize(menu.buttons); ++i)
        activity::OnTap(menu.buttons[i]->GetNode(), "", [onClick, i] { onClick(i); });
    // An empty name becomes a null panel that keeps its place, so the panels after it stay in step
    // with their buttons.
    for (const std::string_view name : panels)
        menu.panels.push_back(name.empty() ? nullptr : panelParent->Require(name));
    // Pads the list with nulls up to the button count. The week tab names 1 panel for 10 buttons,
    // so entries 1 to 9 are null and Page can still index them.
    menu.panels.resize(count);
    return menu;
}

void guiRirActivity::OnCreate() {
    const Node* context = Require("Image(Context)");
    // Has to come before the sub-menus, which look up their parent among these panels.
    _menu =
        BindMenu(context, context->Require("Image (Menu)"),
                 {"Image (notice)", "Image (new)", "Image (week)", "Image (month)", "Image (other)", "Image (holiday)"},
                 _UI_MENU_TAB_MAX_, [this](int32_t idx) { OnClickMenuTab(idx); });
    const auto bindSubMenu = [this](Tab tab, std::initializer_list<std::string_view> panels, size_t count,
                                    void (guiRirActivity::*onClick)(int32_t)) {
        // A sub-menu's buttons and panels both sit under the panel of its main tab, hence the same
        // node twice.
        _subMenus[tab] = BindMenu(_menu.panels[tab], _menu.panels[tab], panels, count, std::bind_front(onClick, this));
    };
    bindSubMenu(kNewTab, {"Image (newlogin)", "Image (newtrial)", "Image (newheromass)"}, _UI_MENU_NEW_TAB_MAX_,
                &guiRirActivity::OnClickMenuNewTab);
    bindSubMenu(kWeekTab, {"Image (sevendaysign)"}, _UI_MENU_WEEK_TAB_MAX_, &guiRirActivity::OnClickMenuWeekTab);
    // The two empty names stand for the arena and dispatch events, which have no panel of their
    // own; without them the dice panel would land at index 1 and not 3.
    bindSubMenu(kMonthTab, {"Image (accumulatesign)", "", "", "Image (dice)"}, _UI_MENU_MONTH_TAB_MAX_,
                &guiRirActivity::OnClickMenuMonthTab);
    bindSubMenu(kOtherTab, {"Image (forus)", "Image (newserver)", "Image (like)", "Image (share)"},
                _UI_MENU_OTHER_TAB_MAX_, &guiRirActivity::OnClickMenuOtherTab);
    bindSubMenu(kHolidayTab, {"Image (stamp)"}, _UI_MENU_HOLIDAY_TAB_MAX, &guiRirActivity::OnClickMenuHolidayTab);
    OnClick("Image(Context)/Button(Back)", [this] { OnClickBack(); });

    BindNotice();
    BindNewcomer();
    BindWeek();
    BindMonthSign();
    BindDice();
    BindInvitation();
    BindOther();
    BindHoliday();
}

void guiRirActivity::Show(int32_t tab, int32_t subTab, int32_t) {
    uiGameWnd::Show(tab, subTab, 0);
    _idxMenuTab = tab;
    // One argument fills all three, as just the chosen main tab reads its own. The newcomer and
    // holiday sub-tabs keep their last choice.
    _idxMenuWeekTab = _idxMenuMonthTab = _idxMenuOtherTab = subTab;
    if (!LocalPlayer()) return;
    ResetDiceBoard();
    // Must precede the redraw: it may move the newcomer sub-tab, and it shows panels regardless of
    // the selection, which Select then puts right.
    UpdateTabVisibility();
    UpdateUIInfo();
}

// Subscription and likes are left out on the China channel. The castle event decides over the
// whole newcomer tab, and the trial over two of its sub-tabs.
void guiRirActivity::UpdateTabVisibility() {
    for (const OtherTab subTab : {kNewServer, kLike}) {
        SetShown(_subMenus[kOtherTab].buttons[subTab], !Channel()->IsChinaChannel());
        SetShown(Page(kOtherTab, subTab), !Channel()->IsChinaChannel());
    }
    const bool newcomer = activity::IsCastleMassOpen();
    SetShown(_menu.buttons[kNewTab], newcomer);
    SetShown(_menu.panels[kNewTab], newcomer);
    if (!newcomer) return;
    const bool onTrial = activity::IsLordTrialOpen();
    for (const NewTab subTab : {kLuxuryLogin, kLordTrial}) SetShown(_subMenus[kNewTab].buttons[subTab], onTrial);
    // With the trial over, the login and trial buttons are hidden, so the selection moves to the
    // one sub-tab left.
    if (!onTrial) _idxMenuNewTab = kCastleMass;
}

void guiRirActivity::Hide(int32_t nData1) {
    uiGameWnd::Hide(nData1);
    CancelDiceWalk();
}

// Each tab click stores its index and ends here, so the screen is drawn from the indices alone.
void guiRirActivity::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    _menu.Select(_idxMenuTab);
    // The shared panel is in no menu, so Select can't hide it; without this it would stay up after
    // leaving a mission activity.
    SetShown(_tfCommonMissionActivity, false);
    switch (_idxMenuTab) {
        case kNoticeTab: UpdateNoticeUIInfo(); break;
        case kNewTab: UpdateNewTab(); break;
        case kWeekTab: UpdateWeekTab(); break;
        case kMonthTab: UpdateMonthTab(); break;
        case kOtherTab: UpdateOtherTab(); break;
        case kHolidayTab:
            _subMenus[kHolidayTab].Select(_idxMenuHolidayTab);
            Holiday_Stamp_UpdateUIInfo();
            break;
    }
    // Comes last because drawing the other tab sets the seen flags that silence its reminders.
    UpdateHelpRedPoint();
}

void guiRirActivity::UpdateNewTab() {
    _subMenus[kNewTab].Select(_idxMenuNewTab);
    switch (_idxMenuNewTab) {
        case kLuxuryLogin: return New_Login_UpdateUIInfo();
        case kLordTrial: return New_Trail_UpdateUIInfo();
        case kCastleMass: return New_Mass_UpdateUIInfo();
    }
}

void guiRirActivity::UpdateWeekTab() {
    const Menu& menu = _subMenus[kWeekTab];
    // Starts at 1 because 0 is the seven-day sign-in. From there on the sub-tab number is itself
    // the activity type, so button 4 is named after activity 4.
    for (uint32_t type = 1; type < menu.buttons.size(); ++type) DrawActivityTab(menu.buttons[type], type);
    menu.Select(_idxMenuWeekTab);
    if (_idxMenuWeekTab == kSevenDaySign) return Week_Seven_UpdateUIInfo();
    Common_MissionActivity_UpdateUIInfo(_idxMenuWeekTab);
}

void guiRirActivity::UpdateMonthTab() {
    const Menu& menu = _subMenus[kMonthTab];
    menu.Select(_idxMenuMonthTab);
    // Unlike in the week tab, sub-tab numbers are not activity types here, so both are paired by
    // hand, in the labels and again in the switch.
    DrawActivityTab(menu.buttons[kArenaEvent], eMATPvpHonor);
    DrawActivityTab(menu.buttons[kDispatchEvent], eMATWeek);
    switch (_idxMenuMonthTab) {
        case kMonthSign: return Month_Accumulate_Sign_UpdateUIInfo();
        case kArenaEvent: return Common_MissionActivity_UpdateUIInfo(eMATPvpHonor);
        case kDispatchEvent: return Common_MissionActivity_UpdateUIInfo(eMATWeek);
        case kDice: return Month_Dice_UpdateUIInfo(false);
    }
}

void guiRirActivity::UpdateOtherTab() {
    // Opening any sub-tab here counts as having seen the tab, while the share flag waits for the
    // share sub-tab itself.
    _bForusRP = true;
    _subMenus[kOtherTab].Select(_idxMenuOtherTab);
    switch (_idxMenuOtherTab) {
        case kInvitation: return Other_ForUs_UpdateUIInfo();
        case kNewServer: return Other_NewServer_UpdateUIInfo();
        case kLike: return Other_Like_UpdateUIInfo();
        case kShare: _bShareRP = true; return Month_Shared_UpdateUIInfo();
    }
}

void guiRirActivity::OnUpdate() {
    // Just the newcomer tab has count-downs to refresh between redraws, and the frame check thins
    // them out.
    if (_idxMenuTab != kNewTab || !EveryNthFrame(kFramesPerCountDown) || !LocalPlayer()) return;
    if (_idxMenuNewTab == kCastleMass) New_Mass_UpdateActivityTimeInfo();
    if (_idxMenuNewTab == kLordTrial) New_Trail_UpdateActivityTimeInfo();
}

void guiRirActivity::OnClickBack() {
    // The roll button is disabled from a roll until its result shows, so Back does nothing during
    // that time.
    if (_btnMonthDiceGo->IsInteractable()) OnClickClose();
}

void guiRirActivity::OnClickMenuTab(int32_t idx) {
    _idxMenuTab = idx;
    // A new main tab starts at its first sub-tab, whereas the newcomer and holiday choices are
    // kept.
    _idxMenuWeekTab = _idxMenuMonthTab = _idxMenuOtherTab = 0;
    ScrollTrialToTop();
    UpdateUIInfo();
}

void guiRirActivity::OnClickMenuNewTab(int32_t idx) {
    _idxMenuNewTab = idx;
    ScrollTrialToTop();
    UpdateUIInfo();
}

void guiRirActivity::OnClickMenuWeekTab(int32_t idx) {
    _idxMenuWeekTab = idx;
    UpdateUIInfo();
}

void guiRirActivity::OnClickMenuMonthTab(int32_t idx) {
    _idxMenuMonthTab = idx;
    UpdateUIInfo();
}

void guiRirActivity::OnClickMenuOtherTab(int32_t idx) {
    _idxMenuOtherTab = idx;
    UpdateUIInfo();
}

void guiRirActivity::OnClickMenuHolidayTab(int32_t idx) {
    _idxMenuHolidayTab = idx;
    UpdateUIInfo();
}

}  // namespace tarnvale
