// The script of the tutorial: which lesson is due, what each tap does on the player's behalf, and what it waits for.

#include "battle/GameBattle.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "map/screens/guiWorld.h"
#include "model/Molin.h"
#include "ui/battle/FightRules.h"
#include "ui/battle/guiBattle.h"
#include "ui/battle/guiBattleResult.h"
#include "ui/battle/guiSelectTeam.h"
#include "ui/framework/Ui.h"
#include "ui/framework/tutorial/guiHelp.h"
#include "ui/heroes/guiHeroInfo.h"
#include "ui/heroes/guiHeroList.h"
#include "ui/shop/Summoning.h"
#include "ui/shop/guiSpin.h"

namespace tarnvale {
namespace {

// The key that lets `ResumeFighting` cancel a pause scheduled by `PasueFightingAfter`.
constexpr const char* kPauseTimer = "PasueFighting";

// In seconds: how long a step waits for what must play out before it.
constexpr float kPageTurn = 0.25f;
constexpr float kLevelBanner = 2.3f;
constexpr float kOneReveal = 2;
// Ten heroes are revealed in one go, so the tutorial waits 9 seconds here against 2 for a single
// one.
constexpr float kTenReveals = 9;
constexpr float kOpeningDeal = 2;
constexpr float kLastCardLanding = 0.5f;
constexpr float kOneCast = 1.25f;
constexpr float kKOCardDeal = 2;

constexpr int32_t kHeroesPage = 2;
constexpr int32_t kAdviceRaiseHeroes = 1;
constexpr uint32_t kBackRowPosition = 3;
constexpr uint32_t kFifthHeroStep = 2;
// Stays fixed after the fights with a borrowed hero until the last step of level 9 sets the speed
// to 0.
constexpr uint32_t kBorrowedFightSpeed = 3;

/// The buildings of the one-step events, from `eHMEHelpFuncTower` on.
constexpr guiWorld::Function kFirstVisits[] = {guiWorld::kKingTower,   guiWorld::kShop,  guiWorld::kActivity,
                                               guiWorld::kHeroMission, guiWorld::kArena, guiWorld::kGuild,
                                               guiWorld::kExpedition};

guiSelectTeam& TeamWindow() {
    return *Gui()->GetSelectTeam();
}

void Visit(guiWorld::Function function) {
    Gui()->GetWorldWnd()->OnClickWorldrFunc(function, 0, false);
}

void ShowWorldPage() {
    Gui()->ShowWnd(eUINavFrame, kNavPageWorld);
}

void SetUpCampaign() {
    // The page is shown first, since the visit goes through the world window.
    ShowWorldPage();
    Visit(guiWorld::kCampaign);
}

void CloseSummonWindows() {
    Gui()->HideWnd(eUISpinType);
    Gui()->HideWnd(eDialogSpinResultType);
}

/// A lesson that is repeated after a restart may find its scrolls spent.
bool CanSummon(uint32_t times) {
    return SummonOffer(*LocalPlayer(), eMarketSpinTypeNormal, times).HasTickets();
}

uint32_t InitialKind(size_t idx) {
    // `idx` must lie within the configured starting heroes; the lessons use 0 and 1.
    return Tables()->GetGameConfig()->stInitHero[idx].uKey1;
}

/// 0 when the player does not own it.
uint32_t InitialHeroId(size_t idx) {
    const Molin* hero = LocalPlayer()->GetMolinByMolinDataId(InitialKind(idx));
    return hero ? hero->GetId() : 0;
}

bool IsBenched(const Molin& hero) {
    // Reads the default team in the player's data, not the team window. `FieldFifthHero` relies on
    // this to see whether a selection was accepted.
    const auto& team = LocalPlayer()->GetPlayerData()->arrTeamSetting[eTeamDefault];
    return std::ranges::find(team, hero.GetId()) == team.end();
}

void FieldInitialHero(size_t idx) {
    // A repeated lesson may find the hero placed already, and one the player does not own has id
    // 0; both are passed over.
    if (const uint32_t id = InitialHeroId(idx); id != 0 && !TeamWindow().isInTeam(id)) TeamWindow().SelectMolin(id);
}

void FieldBenchedHeroes() {
    for (const auto& hero : LocalPlayer()->_listMolin) {
        if (IsBenched(*hero)) TeamWindow().SelectMolin(hero->GetId());
    }
}

void FieldFifthHero() {
    for (const auto& hero : LocalPlayer()->_listMolin) {
        // Only benched heroes of step 2 are candidates; the rest of the list is skipped.
        if (hero->GetStepLev() != kFifthHeroStep || !IsBenched(*hero)) continue;
        TeamWindow().SelectMolin(hero->GetId());
        // A second hero of a kind is refused.
        if (!IsBenched(*hero) || TeamWindow().GetCurrentTeamerAmount() == kTeamSlots) return;
    }
}

void MoveSummonedHeroBack() {
    for (const auto& hero : LocalPlayer()->_listMolin) {
        // Compares kinds, not hero ids: the first hero of neither starting kind is taken to be the
        // summoned one. Only that hero is moved, and a player without one sees no change.
        if (hero->GetData()->id == InitialKind(0) || hero->GetData()->id == InitialKind(1)) continue;
        TeamWindow().SwitchPosition(hero->GetId(), kBackRowPosition);
        return;
    }
}

void FightWithBorrowedHero() {
    // The helper list has to be opened before a helper is picked, and the pick must be made before
    // the fight starts.
    TeamWindow().HelpClickHelper();
    TeamWindow().HelpSelectHelper();
    App()->SetFixPlaySpeed(kBorrowedFightSpeed);
    TeamWindow().OnClickFight();
}

void PlayCard(uint32_t idx) {
    // An index for which the hand gives no card plays nothing, and the lesson goes on.
    if (SkillCardInfo* card = LocalPlayer()->GetSkillCardInfoByIdx(idx))
        Gui()->GetBattleWnd()->OnClickUseSkillCard(card, true);
}

void SetFightPaused(bool paused) {
    if (!LocalPlayer()) return;
    LocalPlayer()->SetPasueFighting(paused);
    // Both sides must be halted together, or one would go on fighting while the tip is read; there
    // may be no opponent at the moment.
    if (IRole* opponent = App()->GetGameBattle()->GetTarget()) opponent->SetPasueFighting(paused);
}

}  // namespace

// --- Choosing a lesson

void guiHelp::CheckLearn(bool bNolve) {
    const Player* player = LocalPlayer();
    if (!player) return;
    // Outside the dungeon the lesson follows from the player's progress and begins at step 0.
    // Inside it the run's lesson begins at `eHelpCampaignLv1Start`, because the steps before that
    // press buttons on the way in.
    if (!bNolve) {
        if (const _eHelpMainEvent e = LessonAtSignIn(*player); e != eHelpMainEventUnknow) ActiveHelpEvent(e, 0);
    } else if (player->GetPlayerData()->arrActivityPassStep[eActivityTypeAbyssLand] == 0 &&
               !IsFinishHelpEvent(eHMEFirstAdventure)) {
        ActiveHelpEvent(eHMEFirstAdventure, eHelpCampaignLv1Start);
    }
}

/// A level's lesson starts again until the level is won.
_eHelpMainEvent guiHelp::LessonAtSignIn(const Player& player) const {
    // The count of summons tells whether a summoning lesson has already served its purpose, even
    // if its event was never marked as finished.
    const uint32_t summons = player.GetPlayerData()->uSpinTotalTimes;
    switch (player.GetMaxMapLev()) {
        case 0: return eHMELevel1;
        // One level won and no summon made gives the first summon; a summon already made leads
        // straight to level 2.
        case 1: return IsFinishHelpEvent(eHMEFirstSpin) || summons != 0 ? eHMELevel2 : eHMEFirstSpin;
        case 2: return eHMELevel3;
        case 3: return IsFinishHelpEvent(eHMEUpgrade) ? eHMELevel4 : eHMEUpgrade;
        // The second summon is taught only to a player with exactly one. With four levels won, a
        // count of 1 gives `eHMESecondSpin` and a count of 2 gives `eHMELevel5`.
        case 4: return IsFinishHelpEvent(eHMESecondSpin) || summons != 1 ? eHMELevel5 : eHMESecondSpin;
        case 5: return eHMELevel6;
        case 6: return eHMELevel7;
        case 7: return eHMELevel8;
        case 8: return eHMELevel9;
        // The last lesson tied to a level; from here on, nothing is due at sign-in.
        case 9: return IsFinishHelpEvent(eHMETenSpin) ? eHelpMainEventUnknow : eHMETenSpin;
        default: return eHelpMainEventUnknow;
    }
}

void guiHelp::OnBattleResultFinish(bool bWin) {
    const Player* player = LocalPlayer();
    if (!player) return;
    // For lessons that begin on the world page: the team window is left before the event starts at
    // step 0.
    const auto startAtHome = [this](_eHelpMainEvent e) {
        TeamWindow().OnClickBack(false);
        ActiveHelpEvent(e, 0);
    };
    switch (player->GetMaxMapLev()) {
        case 1: return startAtHome(eHMEFirstSpin);
        // The team window stays open between these levels, so the lesson starts past the step that
        // opens the campaign, once the level banner is gone.
        case 2: return ShowAfter(eHMELevel3, eHelpLevel3AdjustPosition, kLevelBanner);
        case 3: return startAtHome(eHMEUpgrade);
        case 4: return startAtHome(eHMESecondSpin);
        case 5:
            // A lost first try at level 6 also arrives with 5 levels won. Its lesson is then under
            // way and must not be started over.
            if (bWin) ShowAfter(eHMELevel6, eHelpLevel6FirstChallenge, kLevelBanner);
            return;
        case 6: return ShowAfter(eHMELevel7, eHelpLevel7Challenge, kLevelBanner);
        case 7: return ShowAfter(eHMELevel8, eHelpLevel8Challenge, kLevelBanner);
        case 8: return ShowAfter(eHMELevel9, eHelpLevel9SpeedBow, kLevelBanner);
        case 9: return startAtHome(eHMETenSpin);
        default:
            // Once learnt, the lesson would not go on inside the dungeon.
            if (bWin && !player->isInCopymap() && !IsFinishHelpEvent(eHMEFirstAdventure) && IsFirstRunDue(*player))
                ActiveHelpEvent(eHMEFirstAdventure, eHelpAbyssLandBegin);
    }
}

// --- What the lessons wait for

void guiHelp::OnChallengeCallback() {
    // The second test cannot pass after this one, since the event is still level 2.
    if (IsAt(eHMELevel2, eHelpLevel2SkillTip1)) ShowNextStep();
    // This tip waits out the opening deal before it is shown, which is why `PrepareStep` gives it
    // a pause after 0.5 seconds while the level 2 tip gets the full 2.
    if (IsAt(eHMELevel1, eHelpLevel1CardPoolTip)) ShowAfter(eHMELevel1, eHelpLevel1CardPoolTip, kOpeningDeal);
}

void guiHelp::OnIdleRewardGet() {
    // Completes the step `eHelpUpgradeStart`, which asks for the idle reward and then waits for
    // this report.
    if (IsAt(eHMEUpgrade, eHelpUpgradeCollect)) ShowNextStep();
}

void guiHelp::OnSpinHero() {
    // The step named here is the one still to be shown; it is held back until the reveal has
    // played.
    if (IsAt(eHMETenSpin, eHelpTenSpinClickBack)) ShowAfter(eHMETenSpin, _uCurrentStep, kTenReveals);
    if (IsAt(eHMEFirstSpin, eHelpFirstSpinTip) || IsAt(eHMESecondSpin, eHelpSecondSpinTip))
        ShowAfter(_eCurrentMainEvent, _uCurrentStep, kOneReveal);
}

// --- Holding a fight still

void guiHelp::PasueFighting() {
    SetFightPaused(true);
}

void guiHelp::ResumeFighting() {
    // A pause that is still pending would halt the fight again after a quick tap, so it is
    // cancelled before the fight resumes.
    CancelInvoke(kPauseTimer);
    SetFightPaused(false);
}

void guiHelp::PasueFightingAfter(float seconds) {
    Invoke(kPauseTimer, seconds, [this] { PasueFighting(); });
}

void guiHelp::FightOnFor(float seconds) {
    // Must come before the new pause is scheduled, because resuming cancels the pause timer. The
    // fight then runs for `seconds`, and the halt and the next tip fall due together.
    ResumeFighting();
    PasueFightingAfter(seconds);
    ShowAfter(_eCurrentMainEvent, _uCurrentStep, seconds);
}

// --- The steps

void guiHelp::PrepareStep(_eHelpMainEvent e, uint32_t uStep) {
    if (e == eHMEFirstAdventure) PrepareRunStep(uStep);
    if (e == eHMELevel2 && uStep == eHelpLevel2SkillTip1) PasueFightingAfter(kOpeningDeal);
    if (e == eHMELevel1 && uStep == eHelpLevel1CardPoolTip) PasueFightingAfter(kLastCardLanding);
}

/// In all that follows, a step that returns shows no successor: it is the last, or it waits for a report or a timer.
void guiHelp::PerformStep(_eHelpMainEvent e, uint32_t uStep) {
    // Hands the tap to the routine of its lesson. `_uCurrentStep` has already moved on to the
    // successor, so `ShowNextStep` and the timers show that one rather than `uStep` again.
    switch (e) {
        case eHelpMainEventUnknow: return;
        case eHMELevel1: return PerformFirstFight(uStep);
        case eHMEFirstSpin:
        case eHMESecondSpin: return PerformSummon(e, uStep);
        case eHMELevel2: return PerformCardLesson(uStep);
        case eHMEUpgrade: return PerformUpgrade(uStep);
        case eHMELevel3:
        case eHMELevel4:
        case eHMELevel5:
        case eHMELevel7:
        case eHMELevel8:
        case eHMELevel9: return PerformPlainLevel(e, uStep);
        case eHMELevel6: return PerformBorrowing(uStep);
        case eHMETenSpin: return PerformTenSummons(uStep);
        case eHMEDeadLearn:
            if (uStep != eHelpDeadLearnClickUpgrade) return;
            Gui()->GetBattleResult()->onClickLostTip(kAdviceRaiseHeroes);
            return ShowAfter(eHMEDeadLearn, eHelpDeadLearnLearnTip, kPageTurn);
        case eHMEFirstAdventure: return PerformRunStep(uStep);
        // The remaining events are one visit each. The difference is the index into
        // `kFirstVisits`, so that table must keep the order of the enum: the event after
        // `eHMEHelpFuncTower` gives 1, the shop.
        default: return Visit(kFirstVisits[e - eHMEHelpFuncTower]);
    }
}

void guiHelp::PerformFirstFight(uint32_t uStep) {
    switch (uStep) {
        case eHelpLevel1ClickCampaign: SetUpCampaign(); break;
        case eHelpLevel1SetTeamer1: FieldInitialHero(0); break;
        case eHelpLevel1SetTeamer2: FieldInitialHero(1); break;
        // The event is marked as finished when the fight starts, yet `LessonAtSignIn` repeats it
        // until the level is won, as it does not ask for the mark there.
        case eHelpLevel1Challenge: TeamWindow().OnClickFight(); return SetFinishHelpEvent(eHMELevel1);
        // The card is played while the fight is still halted, and then the fight is released for
        // good.
        case eHelpLevel1UseSkillCard: PlayCard(2); return ResumeFighting();
    }
    ShowNextStep();
}

/// The two single summons have the same steps.
void guiHelp::PerformSummon(_eHelpMainEvent e, uint32_t uStep) {
    switch (uStep) {
        case eHelpFirstSpinClickPort: Visit(guiWorld::kSummon); break;
        case eHelpFirstSpinNow:
            // The next step is shown by `OnSpinHero` after the reveal.
            if (CanSummon(1)) return Gui()->GetSpinWnd()->OnClickSpin(1);
            // Without scrolls no report would ever come, so the lesson jumps to the step that
            // closes the windows.
            return ActiveHelpEvent(e, eHelpFirstSpinClickBack);
        case eHelpFirstSpinClickBack:
            CloseSummonWindows();
            // Each summon leads into the level where the new hero is fielded: the first into level
            // 2, the second into level 5.
            return ActiveHelpEvent(e == eHMEFirstSpin ? eHMELevel2 : eHMELevel5, 0);
    }
    ShowNextStep();
}

void guiHelp::PerformCardLesson(uint32_t uStep) {
    switch (uStep) {
        case eHelpLevel2Start: SetUpCampaign(); break;
        case eHelpLevel2SetTeamer3: FieldBenchedHeroes(); break;
        case eHelpLevel2Challenge: return TeamWindow().OnClickFight();
        case eHelpLevel2SkillEnergyTip1: return FightOnFor(kOneCast);
        case eHelpLevel2SkillCastTip1: PlayCard(2); return FightOnFor(kOneCast);
        case eHelpLevel2SkillCastTip2: PlayCard(4); return FightOnFor(kOneCast);
        // Runs for 2 seconds instead of 1.25, so that the KO card is dealt before the fight is
        // halted again.
        case eHelpLevel2SkillCastTip3: PlayCard(0); return FightOnFor(kKOCardDeal);
        case eHelpLevel2SkillKOSkillTip:
            // The newest card is taken to be the last in the hand. An empty hand is skipped,
            // because 0 - 1 would wrap around to a huge index.
            if (const uint32_t cards = LocalPlayer()->GetSkillCardAmount()) PlayCard(cards - 1);
            return ResumeFighting();
    }
    ShowNextStep();
}

void guiHelp::PerformUpgrade(uint32_t uStep) {
    switch (uStep) {
        // Waits for `OnIdleRewardGet`, as the reward window closed by the next step has yet to
        // come.
        case eHelpUpgradeStart: return Gui()->GetWorldWnd()->OnClickGetIdle();
        case eHelpUpgradeCollect: Gui()->HideWnd(eUIIdleRewardType); break;
        case eHelpUpgradeClickHeroList:
            Gui()->ShowWnd(eUINavFrame, kHeroesPage);
            return ShowAfter(eHMEUpgrade, eHelpUpgradeClickHero, kPageTurn);
        case eHelpUpgradeClickHero: Gui()->GetHeroListWnd()->HelpSelectMolin(InitialHeroId(0)); break;
        case eHelpUpgradeOnekeyEquip: Gui()->GetHeroInfoWnd()->OnClickOnekeyEquip(); break;
        case eHelpUpgradeStrengthenFullTip:
            ShowWorldPage();
            Gui()->HideWnd(eUIHeroInfoType);
            // Goes on to level 4, the same lesson that `LessonAtSignIn` picks after three wins
            // once this event is finished.
            return ActiveHelpEvent(eHMELevel4, eHelpLevel4Start);
        // The steps without a case of their own are presses of the upgrade button, one for each
        // tap.
        default: Gui()->GetHeroInfoWnd()->OnClickUpgrade();
    }
    ShowNextStep();
}

/// These open the level, teach one thing at most, and start the fight.
void guiHelp::PerformPlainLevel(_eHelpMainEvent e, uint32_t uStep) {
    // True on the last step, whatever the event's length: with 3 steps, step 0 opens the campaign,
    // step 1 teaches and step 2 fights.
    if (uStep + 1 == _arrEventSteps[e]) {
        if (e == eHMELevel7 || e == eHMELevel8) return FightWithBorrowedHero();
        // Releases the speed that the fights with a borrowed hero had fixed at 3.
        if (e == eHMELevel9) App()->SetFixPlaySpeed(0);
        return TeamWindow().OnClickFight();
    }
    if (uStep == 0) {
        SetUpCampaign();
    } else if (e == eHMELevel3) {
        MoveSummonedHeroBack();
    } else if (e == eHMELevel5) {
        FieldBenchedHeroes();
    } else if (e == eHMELevel9) {
        Net()->Request_Action(actionSpeedBowBuy, LocalPlayer()->GetPlayerData()->usSpeedBowTodayBuyTimes);
    }
    ShowNextStep();
}

void guiHelp::PerformBorrowing(uint32_t uStep) {
    switch (uStep) {
        case eHelpLevel6Start: SetUpCampaign(); break;
        case eHelpLevel6FirstChallenge:
            TeamWindow().OnClickFight();
            // Auto play is pressed after the fight has begun, and only if the player has unlocked
            // it.
            if (CheckSystemOpen(eSLockAuto)) Gui()->GetBattleWnd()->OnClickAuto(true);
            return;
        case eHelpLevel6Help: Gui()->GetBattleResult()->OnClickBack(true); break;
        case eHelpLevel6HelpClick: TeamWindow().HelpClickHelper(); break;
        case eHelpLevel6Select: TeamWindow().HelpSelectHelper(); break;
        // The taps before have already picked the helper, so only the speed and the start are left
        // of what `FightWithBorrowedHero` does at once.
        case eHelpLevel6Challenge: App()->SetFixPlaySpeed(kBorrowedFightSpeed); return TeamWindow().OnClickFight();
    }
    ShowNextStep();
}

void guiHelp::PerformTenSummons(uint32_t uStep) {
    switch (uStep) {
        case eHelpTenSpinStart:
            ShowWorldPage();
            Visit(guiWorld::kSummon);
            break;
        case eHelpTenSpinClick:
            if (CanSummon(kTenSummons)) return Gui()->GetSpinWnd()->OnHelpClick();
            // Without enough scrolls the windows are closed right here, so the separate step for
            // it is passed over. `ShowNextStep` then shows the campaign step, just as it does
            // after the normal path.
            _uCurrentStep = eHelpTenSpinClickCampaign;
            [[fallthrough]];
        case eHelpTenSpinClickBack:
            CloseSummonWindows();
            ShowWorldPage();
            break;
        case eHelpTenSpinClickCampaign: Visit(guiWorld::kCampaign); break;
        case eHelpTenSpinSetTeamer5: FieldFifthHero(); break;
        case eHelpTenSpinChallenge: return TeamWindow().OnClickFight();
    }
    ShowNextStep();
}

}  // namespace tarnvale
