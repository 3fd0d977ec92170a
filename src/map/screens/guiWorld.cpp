/*
 * Draws and drives the world page for the local player. Creation resolves the layout's nodes and
 * ties the buttons to handlers, and a refresh then sets locks, badges, idle piles and the guide
 * task. One table pairs each function index with the lock that guards it and the window it opens,
 * so drawing, badge tests and taps agree. Announcements wait in a queue of unlock tips and a
 * single idle tip, and a check shows at most one thing per call, in a fixed order of priority.
 * Most methods need creation to have run, because they use the nodes it found.
 */
#include "map/screens/guiWorld.h"

#include "core/screens/Screens.h"
#include "data/tables/GameDataConfig.h"
#include "map/screens/ChatLine.h"
#include "map/screens/GuideTask.h"
#include "ui/events/guiMissionAchievement.h"
#include "ui/framework/Ui.h"
#include "ui/framework/dialogs/uiCommonDialog_LevelUpTip.h"
#include "ui/framework/guiCommon.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/items/ItemRules.h"
#include "ui/shop/guiLimitPack.h"

namespace tarnvale {
namespace {

using Announcement = uiCommonDialog_LevelUpTip;

// OnCreate asks for this many pile images, and `IdlePileAfter` has one threshold for each, so the
// three change together.
constexpr size_t kIdlePiles = 6;
// The wait must exceed this, so the badge is still dark at exactly eight hours.
constexpr int64_t kIdleBadgeSeconds = 8 * Calendar::kSecondsPerHour;
/// The campaign level at which the opening lessons end.
constexpr uint32_t kFirstFreeLevel = 10;
constexpr uint32_t kCampaignTipLevel = 9;

// The lock is checked before the window is opened. Rows may share a lock, as the two with
// `eSLockSpin` do.
struct Destination {
    _eSystemLockType lock;
    eUIGameWndType window;
};

/// By `guiWorld::Function`.
constexpr std::array<Destination, guiWorld::kFunctions> kDestinations{{
    {eSLockShop, eUIShopType},
    {eSLockActivity, eUIActivityType},
    {eSLockExpedition, eUIExpeditionType},
    {eSLockTower, eUIKingTowerType},
    {eSLockHeroMisson, eUIHeroMissionType},
    {eSLockPVP, eUIPvpType},
    {eSLockForbidden, eUIForbiddenLandType},
    {eSLockGuildJoin, eUIGuildLobbyType},
    {eSLockSpin, eUISpinType},
    {eSLockSpin, eUISelectTeamType},
    {eSLockDoubleTower, eUIDoubleTowerType},
}};

const WindowClass<guiWorld> kWindow("layouts/map/World");

/// Summoning and the campaign are there from the start, so they are never new.
bool CanBeNew(uint32_t function) {
    // Tests the lock instead of the index, because `kSummon` and `kCampaign` share this one.
    // Another function given the same lock would lose its new mark as well.
    return kDestinations[function].lock != eSLockSpin;
}

// The server time is widened first, so that a reward time ahead of the clock gives a negative wait
// instead of wrapping in a narrower type. A negative wait shows no pile and lights no badge.
int64_t IdleSeconds(const Player& player) {
    return int64_t{Kernel()->GetServerTime()} - player.GetPlayerData()->uLastGotIdleRewardTime;
}

}  // namespace

void guiWorld::OnCreate() {
    const Node* world = Require("Image(Context)/Image (World)");
    // The position in this list serves as the `Function` value everywhere, so the nodes have to
    // come in the order of the enum and of `kDestinations`.
    _arrWorldFuncButton = RequireAll(world, "Compmap ({0})", kFunctions);
    for (int32_t i = 0; i < kFunctions; ++i)
        _arrWorldFuncButton[i]->Require<Button>()->onClick.Add([this, i] { OnClickWorldrFunc(i); });
    _tfIdle = world->Require("Button (Idle)");
    _arrIdlle = RequireAll(_tfIdle, "Image ({0})", kIdlePiles);
    // One pile at most is visible, so whichever it is must collect the reward when tapped.
    for (const Node* pile : _arrIdlle) pile->Require<Button>()->onClick.Add([this] { OnClickGetIdle(); });

    _btnRank = OnClick("Image(Context)/Button (Rank)", [this] { OnClickRank(); });
    _btnQuickIdle = OnClick("Image(Context)/Button (QuickIdle)", [this] { OnClickQIdle(); });
    _btnWeekOnline = OnClick("Image(Context)/Button (WeekOnline)", [this] { OnClickWeekOnline(); });
    _btnSpin100 = OnClick("Image(Context)/Button (Spin100)", [this] { OnClickSpin100(); });
    // Keeps the text inside the chat button, not the button itself. Until this line has run the
    // pointer is null and `AddChatMsg` drops its messages.
    _txtChat = OnClick("Image(Context)/Chat", [this] { OnClickShowChat(); })->GetNode()->Require<Text>("Text (0)");
    _tfMainLineMission = Require("Image(Context)/Button (MainLineMission)");
}

void guiWorld::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    // Read before the base call, so that nothing done there to the flag can affect the greeting
    // below.
    const bool first = _bFirstShow;
    uiGameWnd::Show(nData1, nData2, nData3);
    Audio()->Play(AudioBackground, "bg_002");
    App()->ShowGameScene(eGSTWorld);
    // Has to follow the base Show, because the refresh returns at once while the page is not
    // showing.
    UpdateUIInfo();
    // Only the first show writes the greeting, so a return to the page keeps the last chat line.
    if (first && LocalPlayer())
        _txtChat->SetText(GameTxt(eGTOnlineTip, Literal(LocalPlayer()->GetPlayerData()->szName)));
}

void guiWorld::Hide(int32_t nData1) {
    // Leaving the page discards a waiting idle tip, whereas the unlock tips in `_listOpenTip` stay
    // queued for the next visit.
    _uIdleRewardUpTip = 0;
    App()->ShowGameScene(eGSTEmpty);
    uiGameWnd::Hide(nData1);
}

void guiWorld::OnUpdate() {
    // The piles change with time alone and no event announces it, so they are polled, at a tenth
    // of the frame rate.
    if (EveryNthFrame(10)) UpdateCoinUI();
}

void guiWorld::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    // This check also covers `UpdateMainLineMission`, which uses the local player without testing
    // it.
    if (!IsShowing() || !player) return;
    UpdateCoinUI();
    // The hint appears from campaign level 9 and goes once the forbidden land opens. At level 8 it
    // is hidden even though the lock is still closed.
    SetShown(_arrWorldFuncButton[kCampaign], "Image (tip)",
             player->GetMaxMapLev() >= kCampaignTipLevel && !CheckSystemOpen(eSLockForbidden));
    // They stay tappable, so that a tap can say what opens them.
    uiButtonDisable::Of(_btnRank)->SetDisable(!CheckSystemOpen(eSLockRank), true);
    uiButtonDisable::Of(_btnQuickIdle)->SetDisable(!CheckSystemOpen(eSLockQuickIdle), true);
    for (int32_t i = 0; i < kFunctions; ++i) {
        const bool open = CheckSystemOpen(kDestinations[i].lock);
        SetShown(_arrWorldFuncButton[i], kLabel, open);
        SetShown(_arrWorldFuncButton[i], "TextMeshPro Text (lock)", !open);
        _arrWorldFuncButton[i]->Require<Image>("Sign")->SetGray(!open);
    }
    UpdateHelpRedPoint();
    UpdateMainLineMission();
}

// The result is an index from 0 to 5, or nothing for a wait under 61 seconds.
std::optional<size_t> guiWorld::IdlePileAfter(int64_t seconds, uint32_t mapLevel) {
    constexpr std::array<int64_t, kIdlePiles> kFrom{61, 180, 300, 600, 1800, 3601};
    if (seconds < kFrom.front()) return std::nullopt;
    // During the opening lessons any wait that earns a pile shows the last one, so 61 seconds at
    // level 9 gives index 5.
    if (mapLevel < kFirstFreeLevel) return kIdlePiles - 1;
    // Finds the first threshold above the wait and steps back to the highest one reached, so the
    // list must ascend. At 200 seconds that is 300 at index 2, giving 1; at exactly 180 it is also
    // 1; at 5000 the search ends at 6, giving 5. The check for the first threshold keeps the
    // result from going below 0.
    return std::ranges::upper_bound(kFrom, seconds) - kFrom.begin() - 1;
}

void guiWorld::UpdateCoinUI() {
    const Player* player = LocalPlayer();
    if (!player) return;
    const std::optional<size_t> pile = IdlePileAfter(IdleSeconds(*player), player->GetMaxMapLev());
    // An empty `pile` equals no index, so all the images are then hidden.
    for (size_t i = 0; i < kIdlePiles; ++i) SetShown(_arrIdlle[i], pile == i);
}

void guiWorld::UpdateMainLineMission() {
    const std::optional<GuideTask> task = NextGuideTask(*LocalPlayer());
    SetShown(_tfMainLineMission, task.has_value());
    if (!task) return;
    // Progress is capped at the target, so 7 of 5 reads as (5/5).
    const std::string count = Format(" <color=#{0}>({1}/{2})</color>", task->IsDone() ? "42AE0D" : "F39C26",
                                     std::min(task->progress, task->target), task->target);
    Text* title = _tfMainLineMission->Require<Text>("TextMeshPro Text (main)");
    if (task->source == kGuideMainLine)
        FormatFill(title, task->title, count);
    else
        title->SetText(task->title + count);
    SetShown(_tfMainLineMission, "Image (gotip)", !task->IsDone());
    // `OnClickMainLineMission` reads this node's active state to learn whether the task is done,
    // so the node must be set whenever the task changes.
    SetShown(_tfMainLineMission, "Image (oktip)", task->IsDone());
    // The handler copies source and kind because `task` is gone by the time of the tap. Binding at
    // each refresh keeps the tap in step with the task on display.
    ResetButton(_tfMainLineMission->Require<Button>(),
                [this, source = task->source, kind = task->kind] { OnClickMainLineMission(source, kind); });
}

void guiWorld::UpdateHelpRedPoint() {
    // A badge refresh may arrive before the window is built, when there are no nodes to set.
    if (!IsCreated()) return;
    for (uint32_t i = 0; i < kFunctions; ++i) {
        SetShown(_arrWorldFuncButton[i], "new", IsRedPointLogic(i));
        SetShown(_arrWorldFuncButton[i], "newfun", IsGreenPointLogic(i));
    }
    SetShown(_tfIdle, "new", IsRedPointLogic(kIdleBadge));
    SetShown(_btnQuickIdle->GetNode(), "new", IsRedPointLogic(kQuickIdleBadge));
    SetShown(_btnRank->GetNode(), "new", IsRedPointLogic(kRankBadge));
    SetShown(_btnWeekOnline->GetNode(), "new", IsRedPointLogic(kWeekOnlineBadge));
    // This badge has no index of its own, so it does not count when `IsRedPointLogic` is asked
    // about any badge.
    SetShown(_btnSpin100->GetNode(), "new", Gui()->HasRedPoint(eUISpin100Type));
}

// Answers for one function or badge, or with `kAnyBadge` for the page as a whole. The own badges
// start at 100, clear of the function indexes, so a single query matches one test at most.
bool guiWorld::IsRedPointLogic(uint32_t index) {
    const Player* player = LocalPlayer();
    if (!player) return false;
    const auto asked = [index](uint32_t badge) { return index == badge || index == kAnyBadge; };
    for (uint32_t i = 0; i < kFunctions; ++i) {
        if (asked(i) && Gui()->HasRedPoint(kDestinations[i].window)) return true;
    }
    // While either kind of idle reward is locked, the badges after it stay off the page button.
    if (asked(kIdleBadge)) {
        if (!CheckSystemOpen(eSLockCampaignIdle)) return false;
        // A wait that is too short falls through instead of returning false, so that a query for
        // any badge goes on to the later ones.
        if (IdleSeconds(*player) > kIdleBadgeSeconds) return true;
    }
    if (asked(kQuickIdleBadge)) {
        if (!CheckSystemOpen(eSLockQuickIdle)) return false;
        if (player->GetPlayerData()->usTodayQuickIdleTimes == 0) return true;
    }
    return (asked(kRankBadge) && Gui()->HasRedPoint(eUIRankType)) ||
           (asked(kWeekOnlineBadge) && Gui()->HasRedPoint(eUIWeekOnlineType));
}

bool guiWorld::IsGreenPointLogic(uint32_t index) {
    const Player* player = LocalPlayer();
    // Without a player the condition ends the loop at once and the answer is false.
    for (uint32_t i = 0; player && i < kFunctions; ++i) {
        if ((index != i && index != kAnyBadge) || !CanBeNew(i)) continue;
        if (player->IsNewFunction(kDestinations[i].lock)) return true;
        // The guild has a second source for its mark, the green point of its lobby, which counts
        // even when the function is no longer new.
        if (i == kGuild && Gui()->HasGreenPoint(eUIGuildLobbyType)) return true;
    }
    return false;
}

void guiWorld::OnClickWorldrFunc(int32_t idx, int32_t nData1, int32_t bHelpActiveNotJump) {
    if (idx < 0 || idx >= kFunctions) return;
    const Destination& destination = kDestinations[idx];
    // The lock is checked before anything is hidden, so a refused tap leaves the player on the
    // page.
    if (!CheckSystemOpen(destination.lock, true)) return;
    if (bHelpActiveNotJump && Screens().Help().IsMainEventRunning()) return;

    Player& player = *LocalPlayer();
    Gui()->HideWnd(eUINavFrame);
    Gui()->HideWnd(eUIWorldType);
    if (CanBeNew(idx)) player.SetNewFunctionOpenMask(destination.lock);
    // The campaign opens team selection for the level after the highest one reached, so 12 leads
    // to 13, and `nData1` is not passed on. A player without a guild gets the guild list instead
    // of the lobby.
    if (idx == kCampaign)
        Gui()->ShowWnd(destination.window, eActivityTypeCampaign, player.GetMaxMapLev() + 1);
    else if (idx == kGuild && player.GetPlayerData()->idGuild == 0)
        Gui()->ShowWnd(eUIGuildListType, nData1);
    else
        Gui()->ShowWnd(destination.window, nData1);
    UpdateUIInfo();
}

void guiWorld::AddChatMsg(int32_t channel, const _stTalkInfo& msg) {
    if (!_txtChat) return;
    // Remembered so that a tap on the chat line opens the channel of the message it shows.
    _lastChatChannel = channel;
    // The kernel disarms markup only in the text.
    _txtChat->SetText(ChatLine(msg));
}

void guiWorld::ShowUnlockTips(int32_t iLockType, const std::string& tip, uint32_t uFlag) {
    // An urgent tip skips the queue and every condition of the check below. Others are queued
    // first and then tried, and stay queued if the page cannot show them yet.
    if (uFlag > 1) return OpenDialog(eCDTLevelUpTip, iLockType, Announcement::kOpenedLock, tip);
    _listOpenTip.push_back({iLockType, tip});
    CheckShowLevelUpgradeTipOrFunUnlcokTip();
}

void guiWorld::CheckShowLevelUpgradeTipOrFunUnlcokTip() {
    const Player* player = LocalPlayer();
    if (!player || !IsShowing() || Gui()->IsWndShow(eUIIdleRewardType) || Screens().Help().IsMainEventRunning()) return;
    // Level 10 is still held back and 11 is the first to pass. After an announcement with a lesson
    // at level 14, the second test keeps all further ones back until the level changes.
    if (player->GetMaxMapLev() <= kFirstFreeLevel || player->GetMaxMapLev() == _uLastCheckMapLevel) return;

    // Unlock tips come first, then level rewards, the idle tip and new packs. Each return leaves
    // the rest for a later call, so dialogs do not pile up.
    if (!_listOpenTip.empty()) return ShowNextOpenTip();
    if (ShowNextLevelReward()) return;
    // The exchange clears the tip as it is handed over, so it is shown once.
    if (_uIdleRewardUpTip != 0)
        return OpenDialog(eCDTLevelUpTip, std::exchange(_uIdleRewardUpTip, 0), Announcement::kIdleMapLevel);
    Gui()->GetLimitPackWnd()->CheckShowNewActivePack();
}

void guiWorld::ShowNextOpenTip() {
    // The caller guarantees a non-empty queue. The entry is moved out and removed before the
    // dialog opens, so a check started from there cannot show it again.
    const OpenTip tip = std::move(_listOpenTip.front());
    _listOpenTip.pop_front();
    OpenDialog(eCDTLevelUpTip, tip.lock, Announcement::kOpenedLock, tip.text);
    // Without a lesson the level is not recorded, so the next check may show another tip at the
    // same level.
    if (!Announcement::HasLesson(tip.lock)) return;
    _uIdleRewardUpTip = 0;
    _uLastCheckMapLevel = LocalPlayer()->GetMaxMapLev();
}

// The step is a zero-based index into the rewards, and entry `step` belongs to player level `step`
// + 1. With level 5, step 2 and rewards of 0 at index 2 and 50 at index 3, it announces level 4
// and stores step 4. Entries of 0 are passed over, and the stored step moves only when something
// is shown.
bool guiWorld::ShowNextLevelReward() {
    _stPlayerData& data = *LocalPlayer()->GetPlayerData();
    const std::vector<uint32_t>& rewards = Tables()->GetGameConfig()->_listPlayerLevelReward;
    for (uint32_t step = data.usPlayerLevelRewardStep; step < data.uLevel && step < rewards.size(); ++step) {
        if (rewards[step] == 0) continue;
        data.usPlayerLevelRewardStep = step + 1;
        OpenDialog(eCDTLevelUpTip, step + 1, Announcement::kPlayerLevel);
        return true;
    }
    return false;
}

void guiWorld::OnClickGetIdle() {
    // A lack of free slots or a closed lock ends the tap here, before any request is sent.
    if (!RequireFreeSlots()) return;
    if (CheckSystemOpen(eSLockCampaignIdle, true)) Net()->Request_Action(actionIdleGet);
}

void guiWorld::OnClickQIdle() {
    if (!CheckSystemOpen(eSLockQuickIdle, true)) return;
    Gui()->ShowWnd(eUICommonType);
    Screens().Common().ShowQuickIdle();
}

void guiWorld::OnClickRank() {
    if (CheckSystemOpen(eSLockRank, true)) Gui()->ShowWnd(eUIRankType);
}

void guiWorld::OnClickShowChat() {
    Gui()->ShowWnd(eUIChatType, _lastChatChannel);
}

void guiWorld::OnClickWeekOnline() {
    Gui()->ShowWnd(eUIWeekOnlineType);
}

void guiWorld::OnClickSpin100() {
    // This hides the mark at once, but the next `UpdateHelpRedPoint` asks again and may bring it
    // back.
    SetShown(_btnSpin100->GetNode(), "new", false);
    Gui()->ShowWnd(eUISpin100Type);
}

void guiWorld::OnClickMainLineMission(int32_t nType, int32_t nSubType) {
    if (!LocalPlayer()) return;
    if (nType == kGuideMainLine) return Gui()->ShowWnd(eUIMainMissionType);
    // Turns the source into a list number counted from `kGuideDaily`, which becomes 0. The main
    // line has its own window and has already returned.
    const int32_t list = nType - kGuideDaily;
    // Judges by what is displayed, not by a fresh task. A finished task opens its list, and an
    // unfinished one leads on to where it can be done.
    if (_tfMainLineMission->Require("Image (oktip)")->IsActiveSelf())
        return Gui()->ShowWnd(eUIMissionAchievementType, list);
    if (nType == kGuideAchievement)
        Gui()->GetMissionAchievement()->OnClickAchievementGo(nSubType);
    else
        Gui()->GetMissionAchievement()->OnClickMissionGo(list, nSubType);
}

}  // namespace tarnvale
