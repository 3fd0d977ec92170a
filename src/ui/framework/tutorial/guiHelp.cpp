/*
 * Runs the tutorial as a current event and a step number. ActiveHelpEvent shows a step, either as
 * full talk or as a highlighted control, and starts a timer that taps by itself after 20 seconds.
 * OnClickFinishEvent, reached by a tap or that timer, moves the step on, hides the display and
 * hands the finished step to PerformStep. ShowNextStep and ShowAfter serve to bring up the coming
 * step. Taps are dropped while _fTimeLimit is above zero, and finished events go into the player's
 * learn mask.
 */
#include "ui/framework/tutorial/guiHelp.h"

#include "platform/ChannelInterface.h"
#include "ui/framework/Ui.h"
#include "ui/framework/guiScreenTip.h"
#include "ui/framework/tutorial/GuideHighlightmask.h"

namespace tarnvale {
namespace {

const WindowClass<guiHelp> kWindow("layouts/framework/Help");

constexpr const char* kNextStepTimer = "DelayActiveHelpEvent";
constexpr const char* kAutoTapTimer = "DelayAutoOnClickHelpEvent";
constexpr size_t kAvatars = 1;
constexpr float kWelcomeGuard = 3;
constexpr float kTalkGuard = 0.1f;
constexpr float kAutoTapDelay = 20;

bool Lists(const std::vector<uint32_t>& ids, uint32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void guiHelp::OnCreate() {
    _guildMask = Require<GuideHighlightmask>("MASK");
    _tfFullTalk = Require("FullTalk");
    const Node* talk = _tfFullTalk->Require("Talk");
    _txtFullTalkTimeCool = talk->Require<Text>("TextMeshPro Text (time)");
    _tfFullTalkClick = talk->Require("Image (effect)");
    _tfFullTalkHand = talk->Require("Image (hand)");
    _tfFullTalkRemainsChestTip = _tfFullTalk->Require("Image (chest)");
    _arrAvater = RequireAll(talk, "Image (avater) ({0})", kAvatars, 1);
    OnClick("MASK/FRAME", [this] { OnClickFinishEvent(); });
    OnClick("FullTalk/Talk", [this] { OnClickFinishEvent(); });

    for (Node* avatar : _arrAvater) SetShown(avatar, false);
    _guildMask->Hide();
    SetShown(_tfFullTalk, false);
}

/// Signing out or in again switches every window off; a lesson must not go on unseen.
void guiHelp::OnDisable() {
    CancelAllInvokes();
    // The learn mask is left alone, so an event cut short here does not count as learnt.
    _eCurrentMainEvent = eHelpMainEventUnknow;
    _uCurrentStep = 0;
    _fTimeLimit = 0;
    if (LocalPlayer()) ResetMoveOperatorType();
}

void guiHelp::OnUpdate() {
    _fTimeLimit = std::max(_fTimeLimit - Time::Delta(), 0.0f);
    if (_tfFullTalk->IsActiveSelf()) ShowClickGuard();
    UpdateForcedMove();
}

bool guiHelp::IsFinishHelpEvent(_eHelpMainEvent e) const {
    const Player* player = LocalPlayer();
    return player && (player->GetPlayerData()->uLearnMask & GobalFun::GetBitsMask(e));
}

void guiHelp::SetFinishHelpEvent(_eHelpMainEvent e) {
    if (!LocalPlayer() || IsFinishHelpEvent(e)) return;
    uint32_t& mask = LocalPlayer()->GetPlayerData()->uLearnMask;
    // The bit is set locally first, so IsFinishHelpEvent agrees at once; the request carries the
    // whole mask, not just the new bit.
    mask |= GobalFun::GetBitsMask(e);
    Net()->Request_Action(actionLearn, mask);
}

// --- Showing a step

void guiHelp::ActiveHelpEvent(_eHelpMainEvent e, uint32_t uStep) {
    if (!LocalPlayer()) return;
    if (!IsShowing()) uiGameWnd::Show(0, 0, 0);
    _eCurrentMainEvent = e;
    _uCurrentStep = uStep;
    Node* focus = _guildMask->GetFocusTransform(e, uStep);
    ShowFocusChildren(e, uStep, true);

    const uint32_t id = HelpTextId(e, uStep);
    for (Node* avatar : _arrAvater) SetShown(avatar, false);
    SetShown(_arrAvater.front(), Lists(_guildMask->_arrAvater1TxtId, id));
    // The clip needs a text, the CN channel and a voiced step; id 6000 plays help/new_6000.
    if (!GameTxt(id).empty() && Channel()->IsCN() && Lists(_guildMask->_arrTalkIds, id))
        Audio()->Play(AudioLearn, Format("help/new_{0}", id));
    SetShown(_tfFullTalkRemainsChestTip, IsAt(eHMEFirstAdventure, eHelpCampaignLv2RemainsChestTip));
    PrepareStep(e, uStep);

    if (focus) {
        ShowFocus(focus, id, TextBoxOf(e, uStep), 0);
        // Show lays out the hole round the focus that ShowFocus has just set, so it comes second.
        _guildMask->Show();
    } else {
        // The limit must be set before ShowFullTalk, which uses it to choose between the countdown
        // and the tap hint.
        _fTimeLimit = IsAt(eHMELevel1, eHelpLevel1Start) ? kWelcomeGuard : kTalkGuard;
        ShowFullTalk(id);
    }
    ScheduleAutoTap();
}

void guiHelp::ScheduleAutoTap() {
    CancelInvoke(kAutoTapTimer);
    Invoke(kAutoTapTimer, kAutoTapDelay, [this] { DelayAutoOnClickHelpEvent(); });
}

/// A new guest's password covers the first step, which must not pass unseen while it is being written down.
void guiHelp::DelayAutoOnClickHelpEvent() {
    if (Gui()->IsWndShow(eDialogAccountType)) return ScheduleAutoTap();
    OnClickFinishEvent();
}

void guiHelp::ShowNextStep() {
    // FinishHelpEvent has already moved the step on, so this is the coming one. Use it only while
    // the event has steps left, for at the end the current event is cleared.
    ActiveHelpEvent(_eCurrentMainEvent, _uCurrentStep);
}

void guiHelp::ShowAfter(_eHelpMainEvent e, uint32_t uStep, float seconds) {
    // The clock must run, and signing out must stop it, even before the first step has shown.
    if (!IsShowing()) uiGameWnd::Show(0, 0, 0);
    // The coming step waits in fields of its own, so the current event stays as it is until the
    // timer fires; a later call replaces a step still waiting.
    _eNextDelayEvent = e;
    _uNextDelayEventStep = uStep;
    CancelInvoke(kNextStepTimer);
    Invoke(kNextStepTimer, seconds, [this] { DelayActiveHelpEvent(); });
}

guiHelp::TextBox guiHelp::TextBoxOf(_eHelpMainEvent e, uint32_t uStep) {
    struct Placement {
        _eHelpMainEvent event;
        uint32_t step;
        TextBox box;
    };
    constexpr Placement kBesideTheFocus[] = {{eHMEUpgrade, eHelpUpgradeCollect, TextBox::Left},
                                             {eHMEUpgrade, eHelpUpgradeOnekeyEquip, TextBox::Left},
                                             {eHMEHelpFuncGuildOpen, eHelpFuncGuildOpenClick, TextBox::Left},
                                             {eHMELevel9, eHelpLevel9SpeedBow, TextBox::Right},
                                             {eHMELevel6, eHelpLevel6Select, TextBox::Right},
                                             {eHMELevel3, eHelpLevel3AdjustPosition, TextBox::Right}};
    for (const Placement& each : kBesideTheFocus) {
        if (each.event == e && each.step == uStep) return each.box;
    }
    return TextBox::Above;
}

void guiHelp::ShowFullTalk(uint32_t id) {
    _guildMask->Hide();
    SetShown(_tfFullTalk, true);
    SetText(_tfFullTalk->Require("Talk"), kLabel, GameTxt(id));
    ShowClickGuard();
}

void guiHelp::ShowClickGuard() {
    const bool guarded = _fTimeLimit > 0;
    SetShown(_txtFullTalkTimeCool, guarded);
    // Rounding up shows 3 for 2.3 seconds left, and never 0 while taps are still ignored.
    if (guarded) _txtFullTalkTimeCool->SetText(Format("{0}", static_cast<int32_t>(std::ceil(_fTimeLimit))));
    SetShown(_tfFullTalkClick, !guarded);
    SetShown(_tfFullTalkHand, !guarded);
}

void guiHelp::ShowFocus(Node* focus, uint32_t id, TextBox position, size_t effect) {
    SetShown(_tfFullTalk, false);
    _guildMask->SetFocus(focus);
    for (size_t i = 0; i < _guildMask->_arrClickEffect.size(); ++i)
        SetShown(_guildMask->_arrClickEffect[i], i == effect);

    const std::string text = GameTxt(id);
    // The order must match TextBox, whose value is the index: Left 0, Above 1, Right 2.
    const std::array boxes{_guildMask->_imgBottom, _guildMask->_imgTop, _guildMask->_imgRBottom};
    const Image* chosen = boxes[static_cast<size_t>(position)];
    for (const Image* box : boxes) SetShown(box, box == chosen && !text.empty());
    SetText(chosen->GetNode(), kLabel, text);
}

/// The focus of the lesson on positions is only a place on the field; its children act out the drag.
void guiHelp::ShowFocusChildren(_eHelpMainEvent e, uint32_t uStep, bool shown) {
    if (e != eHMELevel3 || uStep != eHelpLevel3AdjustPosition) return;
    if (const Node* focus = _guildMask->GetFocusTransform(e, uStep)) {
        for (Node* child : focus->Children()) SetShown(child, shown);
    }
}

// --- Finishing a step

void guiHelp::OnClickFinishEvent() {
    if (Gui()->GetScreenTip()->isNetworkLoading() || _fTimeLimit > 0 || !LocalPlayer()) return;
    CancelInvoke(kAutoTapTimer);
    // FinishHelpEvent changes both fields, so the finished step is kept here; for step 1 of
    // eHMELevel3 the field moves to 2 while PerformStep still gets 1.
    const _eHelpMainEvent e = _eCurrentMainEvent;
    const uint32_t step = _uCurrentStep;
    FinishHelpEvent(e);
    ShowFocusChildren(e, step, false);
    PerformStep(e, step);
}

void guiHelp::FinishHelpEvent(_eHelpMainEvent e) {
    // eHMELevel4 has two steps: finishing step 0 gives 1 and the event goes on, finishing step 1
    // gives 2 and it is recorded. eHelpMainEventUnknow has a count of 0 and would pass the first
    // test at once, hence the second.
    if (++_uCurrentStep >= _arrEventSteps[e] && e != eHelpMainEventUnknow) {
        SetFinishHelpEvent(e);
        _eCurrentMainEvent = eHelpMainEventUnknow;
    }
    _guildMask->Hide();
    SetShown(_tfFullTalk, false);
}

void guiHelp::PasueGame() {
    // Clearing the limit lets the next tap through without waiting for OnUpdate to count it down.
    _fTimeLimit = 0;
    App()->PauseGame();
}

void guiHelp::ResumeGame() {
    // A delayed pause still waiting under this name would stop the game again after it resumes.
    CancelInvoke("PasueGame");
    App()->ResumeGame();
}

}  // namespace tarnvale
