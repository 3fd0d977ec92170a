/*
 * Runs the screen that follows a fight. Show stores the activity and the win flag and picks the
 * win or lose picture, ShowRewardResult fills the reward slots but keeps them covered, and two
 * timers uncover them one after another. The back, continue and advice buttons leave through
 * OnClickClose, and Hide then leaves the battle and opens the window that fits the activity.
 * Follow-up steps that touch those windows therefore have to run after the close, as
 * onClickLostTip does.
 */
#include "ui/battle/guiBattleResult.h"

#include "engine/host/Prefs.h"
#include "net/wire/WinFlag.h"
#include "ui/battle/FightUi.h"
#include "ui/battle/guiKingTower.h"
#include "ui/battle/guiSelectTeam.h"
#include "ui/framework/tutorial/guiHelp.h"
#include "ui/framework/widgets/ValueWidgets.h"

namespace tarnvale {
namespace {

const WindowClass<guiBattleResult> kWindow("layouts/battle/BattleResult");

constexpr const char* kGainOnDark = "8CE65A";
constexpr const char* kLossOnDark = "FF8A70";
constexpr const char* kFirstPurchaseTipKey = "VOST_NOLVE_FIRSTIAP_TIP_{0}";
constexpr const char* kStartRevealTimer = "DelayShowItems";
constexpr const char* kRevealTimer = "ShowOneByOne";
constexpr const char* kAdvicePath = "Image (lose)/Image (notreward)/Button ({0})";

// The values are both the numbers of the advice buttons in the layout and the idx that
// onClickLostTip receives, so the order must match the layout.
enum Advice : int32_t { kTryAgain, kRaiseHeroes, kEquipHeroes, kBorrowHero, kAdviceCount };

// Rewards past the tenth get no slot here, though the whole list is still handed to the collect
// tip.
constexpr uint32_t kRewardSlots = 10;
// Items of quality 6 and above get the light behind their slot.
constexpr uint32_t kLastPlainQuality = 5;
/// A tap meant for the fight must not close its result.
constexpr float kGuardTime = 0.5f;
// The first slot appears after 0.5 s and the others at steps of 0.1 s, so the tenth is started at
// about 0.5 + 9 * 0.1 = 1.4 s.
constexpr float kRevealDelay = 0.5f;
constexpr float kRevealInterval = 0.1f;
// Used on both sides of the same limit: Hide opens the summoning window at exactly 10, and
// OfferFirstPurchase starts only above 10.
constexpr uint32_t kFreeSummonsLevel = 10;
constexpr int32_t kHeroesPage = 2;

}  // namespace

void guiBattleResult::OnCreate() {
    _tfFinalResult = Require("Image(Context)/Image (FinalResult)");
    _arrRewardPlaces = RequireAll(_tfFinalResult, "Image (item)/Grid (Items)/uiSlot ({0})", kRewardSlots);
    OnClick("", [this] { OnClickNextLevelContinue(); });
    OnClick("Button(Back)", [this] { OnClickBack(false); });
    OnClick("Button(log)", [this] { OnClickBattleResultAnalysis(); });
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    for (int32_t i = 0; i < kAdviceCount; ++i)
        _tfFinalResult->Require<Button>(Format(kAdvicePath, i))->onClick.Add([this, i] { onClickLostTip(i); });
}

// Answers false until the lesson about defeats is finished, the same lesson that TeachAfterDefeat
// may start.
bool guiBattleResult::IsPopAnimationEffect() {
    return Gui()->GetHelpWnd()->IsFinishHelpEvent(eHMEDeadLearn);
}

void guiBattleResult::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    _activity = static_cast<_eActivityType>(nData1);
    _uWinFlag = static_cast<uint32_t>(nData3);
    // Starts the guard time that IsJustShown measures.
    _fShowTime = Time::RealTime();
    Require<Button>("")->SetInteractable(true);
    SetShown(_tfFinalResult, true);
    SetShown(_tfFinalResult, "Image (win)", _uWinFlag != 0);
    Replay(_tfFinalResult->Require("Image (win)/Image (light)"));
    SetShown(_tfFinalResult, "Image (lose)", _uWinFlag == 0);
    // The tutorial may point at the advice before the rewards are known.
    SetShown(_tfFinalResult, "Image (lose)/Image (notreward)", true);
    // Stays hidden unless ShowRewardResult later reports a score change other than 0.
    SetShown(_tfFinalResult, "Text(pvpscore)", false);

    // Taken and cleared before the early return, so that a win also uses the flag up and it cannot
    // leak into a later defeat.
    const bool handExit = std::exchange(_bHandExit, false);
    if (_uWinFlag != 0) return;
    const bool canBorrow = _activity == eActivityTypeCampaign && Gui()->GetSelectTeam()->IsCampaignHasHelper();
    // Exactly one of these two buttons is shown: borrowing a hero takes the place of trying again
    // when a campaign helper is available.
    SetShown(_tfFinalResult, Format(kAdvicePath, int32_t{kTryAgain}), !canBorrow);
    SetShown(_tfFinalResult, Format(kAdvicePath, int32_t{kBorrowHero}), canBorrow);
    if (_activity == eActivityTypeCampaign) TeachAfterDefeat(canBorrow, handExit);
}

// Starts one lesson at most. The borrowing lesson comes first and ignores bHandExit; the general
// lesson about defeats is skipped when that flag was set.
void guiBattleResult::TeachAfterDefeat(bool bCanBorrow, bool bHandExit) {
    guiHelp& tutorial = *Gui()->GetHelpWnd();
    if (bCanBorrow && tutorial.GetCurrentHelpEvent() == eHMELevel6) {
        tutorial.ActiveHelpEvent(eHMELevel6, eHelpLevel6Help);
    } else if (!tutorial.IsFinishHelpEvent(eHMEDeadLearn) && !bHandExit) {
        tutorial.ActiveHelpEvent(eHMEDeadLearn, eHelpDeadLearnClickUpgrade);
    }
}

// --- Rewards

void guiBattleResult::ShowRewardResult(const ItemList& listItem, bool, int32_t nScoreChange, int32_t) {
    const Player* player = LocalPlayer();
    if (!player || !_tfFinalResult) return;
    // Only queued here; Hide shows the queue once the result is closed.
    if (!listItem.empty()) Screens().ScreenTip().AddDelayCollect(listItem);

    // A negative number brings its own sign, so only gains need one added: 12 gives "+12", -8
    // gives "-8" and 0 stays "0".
    const std::string change = Format(nScoreChange > 0 ? "+{0}" : "{0}", nScoreChange);
    SetShown(_tfFinalResult, "Text(pvpscore)", nScoreChange != 0);
    FormatFill(_tfFinalResult, "Text(pvpscore)", player->_playerdata->usPVPRank,
               guiManager::GetOverlayColorString(change, nScoreChange >= 0, kGainOnDark, kLossOnDark));
    SetShown(_tfFinalResult, "Image (lose)/Image (notreward)", listItem.empty());
    SetShown(_tfFinalResult, "Image (lose)/Text(losetip)", !listItem.empty());

    // With 3 items, places 0 to 2 are filled and 3 to 9 hidden; with 12 items, all ten places are
    // filled.
    for (size_t i = 0; i < kRewardSlots; ++i) {
        Node* place = _arrRewardPlaces[i];
        SetShown(place, i < listItem.size());
        if (i >= listItem.size()) continue;
        ShowItemSlot(place->Require<Button>("uiSlot"), listItem[i]);
        SetShown(place, "uiSlot/Light", listItem[i]->GetItemQualityLev() > kLastPlainQuality);
        // The place itself is visible but its slot and effect are covered again, since
        // ShowOneByOne has to reveal them in turn.
        SetShown(place, "uiSlot", false);
        SetShown(place, "Effect", false);
    }
    // Holds the full number of items, which may exceed the slots; ShowOneByOne limits it.
    _nShowMax = static_cast<int32_t>(listItem.size());
    // Rewound for each result, or the reveal would go on from where the last one stopped.
    _uCurrentOneByOne = 0;
    if (listItem.empty()) return;
    Invoke(kStartRevealTimer, kRevealDelay, [this] {
        Audio()->Play(AudioUI, "ui_collect_001");
        ShowOneByOne();
    });
}

// Uncovers one slot per call and sets the timer for the next. With 3 items it runs three times and
// sets the timer twice, because the last call finds nothing left.
void guiBattleResult::ShowOneByOne() {
    const uint32_t count = std::min(static_cast<uint32_t>(_nShowMax), kRewardSlots);
    if (_uCurrentOneByOne >= count) return;
    const Node* place = _arrRewardPlaces[_uCurrentOneByOne++];
    Node* slot = place->Require("uiSlot");
    SetShown(slot, true);
    // Shrunk to a hundredth first, so that the tween makes the slot pop up to full size.
    slot->SetLocalScale(0.01f);
    Tween::Scale(slot, 1, 0.1f).SetDelay(0.05f);
    place->Require<uiPicAnim>("Effect")->PlaAnim(0);
    if (_uCurrentOneByOne < count) Invoke(kRevealTimer, kRevealInterval, [this] { ShowOneByOne(); });
}

// --- Leaving

bool guiBattleResult::IsJustShown() const {
    return Time::RealTime() - _fShowTime < kGuardTime;
}

// bForce skips the guard time but not the check that the window is showing.
void guiBattleResult::OnClickBack(bool bForce) {
    // Closing leaves the battle, which must not happen again for a result that is gone.
    if (IsShowing() && (bForce || !IsJustShown())) OnClickClose();
}

// Only the campaign and a won king tower fight have something to say first; other results simply
// close. A sweep counts as a win here, because its flag is not 0.
void guiBattleResult::OnClickNextLevelContinue() {
    if (IsJustShown()) return;
    if (_activity == eActivityTypeCampaign && _uWinFlag != 0) {
        Gui()->GetSelectTeam()->ShowNewLevelTip();
    } else if (_activity == eActivityTypeCampaign) {
        OfferFirstPurchase();
    } else if (IsKingTower(_activity) && _uWinFlag != 0) {
        Gui()->GetSelectTeam()->ShowNewTowerLevelTip(_activity);
    }
    OnClickClose();
}

/// At most once on each day that the player signs in.
void guiBattleResult::OfferFirstPurchase() {
    const Player* player = LocalPlayer();
    // The offer is held back up to level 10 and while a help dialog is open, and nothing is stored
    // then, so a later defeat on the same day can still bring it.
    if (!player || player->GetMaxMapLev() <= kFreeSummonsLevel || Gui()->IsWndShow(eDialogHelpType)) return;
    // The key carries the role id, so that roles sharing a device are counted apart.
    const std::string key = Format(kFirstPurchaseTipKey, player->GetRoleId());
    const auto today = static_cast<int32_t>(player->_playerdata->uLoginDays);
    // Compares the count of login days, not a date: with 12 stored, the offer stays away while the
    // count is 12 and may return at 13. Any purchase ends it for good.
    if (Prefs::GetInt(key) == today || player->_playerdata->uTotalIAP != 0) return;
    Prefs::SetInt(key, today);
    Prefs::Save();
    Gui()->ShowWnd(eUICommonType, eCDTFirstIAP);
}

// Does the real leaving. The battle is left before a window is opened, while the tip, the tutorial
// and the timers are dealt with even if the battle is not left here.
void guiBattleResult::Hide(int32_t nData1) {
    uiGameWnd::Hide(nData1);
    const bool swept = _uWinFlag == _WIN_FLAG_SWEEP_;
    // The arena's quick win never left the arena's window.
    const bool quickWin = swept && _activity == eActivityTypePVP;
    // A dungeon fight restarted from the pause panel is already being set up again.
    const bool restarting = GobalFun::isAdventureCopymap(_activity) && Gui()->IsWndShow(eUISelectTeamType);
    if (const Player* player = LocalPlayer(); player && !quickWin && !restarting) {
        Battle()->LeaveBattle();
        if (swept && IsDailyTrial(_activity)) {
            Gui()->GetSelectTeam()->OnClickBack(false);
        } else if (IsPeakArena(_activity)) {
            Gui()->ShowWnd(eUIPvpType, kPeakArenaPage);
        } else if (_activity == eActivityTypeCampaign && player->GetMaxMapLev() == kFreeSummonsLevel) {
            // Reached at exactly level 10, after a defeat as well as after a win.
            Gui()->ShowWnd(eUISpin100Type);
        }
    }
    Screens().ScreenTip().ShowDelayCollect();
    Gui()->GetHelpWnd()->OnBattleResultFinish(_uWinFlag != 0);
    // The result may be closed in the middle of the reveal, and a timer left running would go on
    // uncovering slots and playing sounds.
    CancelInvoke(kRevealTimer);
    CancelInvoke(kStartRevealTimer);
}

void guiBattleResult::OnClickBattleResultAnalysis() {
    Gui()->ShowWnd(eUIBattleResultAnalysisType);
}

void guiBattleResult::onClickLostTip(int32_t idx) {
    if (GobalFun::isAdventureCopymap(_activity)) return;
    // Must come first: Hide leaves the battle, and the steps below work on the windows that this
    // brings back.
    OnClickClose();
    if (idx == kBorrowHero) {
        Gui()->GetSelectTeam()->OnClickShowHelpHero(false);
    } else if (idx != kTryAgain) {
        // Raising and equipping heroes both lead to the same page.
        LeaveActivityWindows();
        Gui()->ShowWnd(eUINavFrame, kHeroesPage);
    }
}

/// Closes what leaving the battle has just opened.
void guiBattleResult::LeaveActivityWindows() {
    // Does nothing for a window that GetWnd does not find.
    const auto close = [](eUIGameWndType type) {
        if (uiGameWnd* window = Gui()->GetWnd(type)) window->OnClickClose();
    };
    if (_activity == eActivityTypeCampaign) {
        Gui()->GetSelectTeam()->OnClickBack(false);
    } else if (_activity == eActivityTypePVP || IsPeakArena(_activity)) {
        close(eUIPvpType);
    } else if (IsDailyTrial(_activity)) {
        Gui()->HideWnd(eUIActivityInfoType);
    } else if (_activity == eActivityTypeExpedition) {
        close(eUIExpeditionType);
    } else if (IsKingTower(_activity)) {
        // Two windows lie on top of each other here, so the team selection is left before the
        // tower.
        Gui()->GetSelectTeam()->OnClickBack(false);
        Gui()->GetKingTower()->OnClickBack();
    } else if (_activity == eActivityTypeGuildBoss) {
        close(eUIGuildBossType);
    }
}

}  // namespace tarnvale
