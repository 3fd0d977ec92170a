/*
 * Opens team selection for an activity, sends the fight or sweep request, and leads the player
 * back to the window the activity belongs to. Show stores the activity and its extra values, and
 * GetTargetInfo and the request methods read them later. It then cleans the saved team, loads it
 * for editing, and has the battle set up against the opponent found. A press on the fight button
 * only sends a request; the battle starts in OnChallengeCallback when the reply comes. Any other
 * way out has to leave the battle setting as well as close the window.
 */
#include "ui/battle/guiSelectTeam.h"

#include "battle/VirtualMolin.h"
#include "data/GameText.h"
#include "data/tables/ActivityConfig.h"
#include "data/tables/CampaignLevelConfig.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "engine/base/Random.h"
#include "map/GameMap.h"
#include "map/GameMapBlock.h"
#include "net/wire/WinFlag.h"
#include "ui/battle/FightUi.h"
#include "ui/battle/uiTouchSelectTeam.h"
#include "ui/framework/tutorial/guiHelp.h"
#include "ui/heroes/uiRaceMenu.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

const WindowClass<guiSelectTeam> kWindow("layouts/battle/SelectTeam");

// Names the repeating call, so that StartCountDown and both CancelInvoke calls mean the same
// timer.
constexpr const char* kCountDown = "FightCountDown";
constexpr int32_t kCountDownSeconds = 45;
constexpr float kReplyWait = 3;
constexpr uint32_t kFreeRunSlotsNeeded = 5;
constexpr uint32_t kGuildBossSpeed = 3;
// The player's own positions run from 0 to 4, so 5 is the place after them.
constexpr uint32_t kEscortPosition = 5;
constexpr uint32_t kTalkativeTeamSize = 4;

/// These must be fought at once: there is no back button, and the window gives up after a while.
bool HasCountDown(_eActivityType activity) {
    return activity == eActivityTypePVP || activity == eActivityTypeGuildBoss || IsPeakArena(activity);
}

/// The better a player's peak rank, the more of the opponent's teams stay hidden.
constexpr uint32_t kFirstTeamHiddenUpToRank = 29;
constexpr uint32_t kSecondTeamHiddenUpToRank = 99;

bool IsOpponentHidden(_eActivityType activity, uint32_t peakRank) {
    // Rank 0 hides nothing in the first two rounds. At rank 50 the first round's team is visible,
    // while those of the second and third are hidden.
    if (activity == eActivityTypePeakPVPI) return peakRank >= 1 && peakRank <= kFirstTeamHiddenUpToRank;
    if (activity == eActivityTypePeakPVPII) return peakRank >= 1 && peakRank <= kSecondTeamHiddenUpToRank;
    return activity == eActivityTypePeakPVPIII;
}

// The peak arena rotates the defence teams with the time key, so a round does not always meet the
// same team. With three teams and a key of 4, the second round has index 1 and takes team (1 + 4)
// % 3 = 2. The subtraction needs the three peak activities to be numbered in sequence.
const HeroSlots& DefendersOf(const _stRoleInfo& role, _eActivityType activity) {
    if (!IsPeakArena(activity)) return role.arrPVPTeamInfo;
    const uint32_t round = activity - eActivityTypePeakPVPI;
    return role.arrPeakArenaTeamInfo[(round + Kernel()->GetPeakPVPTimeKey()) % role.arrPeakArenaTeamInfo.size()];
}

std::shared_ptr<_stRoleInfo> CampaignOpponent(uint32_t level, uint32_t passed) {
    const CampaignLevelConfig& levels = *Tables()->GetCampaignLevelConfig();
    const CampaignLevelData* row = levels.GetLevelData(level);
    // A level without a row, such as one past the end of the table, borrows the opponent of the
    // level before the highest one passed: with 300 passed, that is level 299. The result is null
    // if that row is missing too.
    if (!row) row = levels.GetLevelData(passed - 1);
    return row ? row->GetTargetInfo() : nullptr;
}

/// Tells the player when the rewards might not fit.
bool CheckBagRoom(const Player& player, _eActivityType activity) {
    if (!GobalFun::isAdventureCopymap(activity)) return RequireFreeSlots();
    if (player.GetBackPackage()->GetEmptySlotAmount() >= kFreeRunSlotsNeeded) return true;
    Gui()->ShowDialogTip(GameTxt(eCDTExploreBackpackSlotLimit));
    return false;
}

// Fills the opponent's reserve with copies of its first member, at the same level and step. Ids
// count down from kTemporaryUnitId to keep the copies apart, so an amount of 3 uses that id and
// the two below it. An opponent with no first member gets no waves.
void AddWaves(IRole& opponent, uint32_t amount) {
    const IMolin* first = opponent.GetTeamMemberByIdx(0);
    for (uint32_t i = 0; first && i < amount; ++i) {
        const auto copy = MakeTemporaryHero(&opponent, IRole::kTemporaryUnitId - i, first->GetData()->id,
                                            first->GetLevel(), first->GetStepLev());
        if (!copy) return;
        copy->AddHpPercent(1, nullptr, true);
        opponent.AddReverseHero(copy.get());
    }
}

// Applies only the rules that act on the opponent as the battle begins. The escort is already in
// place by then, because ShowRobotRule brings it in when the window opens.
void StartRobotRule(IRole* opponent) {
    const auto rule = RobotRule::Of(opponent);
    if (!rule) return;
    if (rule->kind >= RobotRule::kFirstStatus && rule->kind <= RobotRule::kLastStatus) {
        opponent->AddStatus(rule->value, nullptr, nullptr);
    } else if (rule->kind == RobotRule::kWaves) {
        AddWaves(*opponent, rule->value);
    }
}

}  // namespace

void guiSelectTeam::OnCreate() {
    Require("Image(Context)")->AddComponent<uiTouchSelectTeam>(this);
    _tfInfo = Require("Image(Context)/Image (Info)");
    // The fight button's label doubles as the countdown display, so Show puts the original text
    // back at each opening.
    _txtFight = _tfInfo->Require("Button(Go)")->Require<Text>(kLabel);
    OnClick("Image(Context)/Button(Back)", [this] { OnClickBack(true); });
    OnClick("Image(Context)/Image (Info)/Button(Go)", [this] { OnClickFight(); });
    OnClick("Image(Context)/Image (Info)/Button(Sweep)", [this] { OnClickSweep(); });
    BindDisplay();
    BindCampaign();
    BindHelpHeroes();
}

void guiSelectTeam::OnDisable() {
    // Without this the timer would go on after the window is gone and finally call OnClickBack,
    // which leaves the battle setting and opens another window.
    CancelInvoke(kCountDown);
}

// --- Opening

void guiSelectTeam::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    Player* player = LocalPlayer();
    if (!player) return;
    uiGameWnd::Show(nData1, nData2, nData3);
    _fShowTime = Time::RealTime();
    Audio()->Play(AudioBackground, "bg_006");
    // These fields must be set before GetTargetInfo, ActivityRow and HasCountDown are used below,
    // since the lookup of the opponent and of the level limit depends on them.
    _nExtData1 = nData1;
    _nExtData2 = nData2;
    _nExtData3 = nData3;
    _currentActivity = static_cast<_eActivityType>(nData1);

    SetShown(GetNode(), "Image(Context)/Button(Back)", !HasCountDown(_currentActivity));
    // The window can be shown again while it is still open. Stopping the old timer and restoring
    // the label first keeps the last opening's countdown out of this one.
    CancelInvoke(kCountDown);
    _txtFight->SetText(languageSwitch::Of(_txtFight)->GetORGTxt());
    if (HasCountDown(_currentActivity)) StartCountDown();
    Gui()->HideWnd(eUINavFrame);

    // Cleaning comes before loading, because LoadTeams copies the record into the edit arrays and
    // would otherwise bring back heroes who may not fight.
    CleanSavedTeam(*player);
    _targetInfo = GetTargetInfo();
    if (_targetInfo) LoadTeams(*player);
    // Without an opponent, or when the battle refuses the setup, the window closes again and the
    // activity's own window returns. The battle setting is left only if the battle scene is the
    // current one.
    if (!_targetInfo || !Battle()->StartBattleSetting(_currentActivity, _targetInfo, nData2, nData3)) {
        OnClickClose();
        if (App()->GetCurrentGameSceneType() == eGSTBattle) Battle()->LeaveBattleSetting();
        return ShowActivityWindow(false);
    }
    // Needs the opponent that StartBattleSetting has just put into the battle.
    CarryOverEnemyHp(*player);
    if (GetCurrentTeamerAmount() >= kTalkativeTeamSize)
        SayJoinLine(player->GetMolin(_arrTeamerEditId[Random::Cosmetic().Range(0, int32_t{kTeamSlots})]));

    ShowTitles(*player);
    _raceMenu->OnClickRaceMenu(eRaceUnknow);
    // A special rule takes precedence over the versus banner, so the banner appears only in player
    // fights whose opponent has no rule.
    if (!ShowRobotRule(*player) && Battle()->IsPvp()) ShowPVPVSTip();
}

// May be null. CleanSavedTeam then applies no level limit.
const ActivityData* guiSelectTeam::ActivityRow() const {
    return Tables()->GetActivityConfig()->GetData(_currentActivity, _nExtData2);
}

/// The server learns of the cleared positions only with the next save.
void guiSelectTeam::CleanSavedTeam(Player& player) {
    _stPlayerData& record = *player._playerdata;
    const ActivityData* row = ActivityRow();
    // Gives null for an empty position, for a hero the player no longer has, and for one below the
    // activity's level limit. Each of these cases empties the position.
    const auto eligible = [&](int32_t position, int32_t reserve) -> const Molin* {
        const Molin* hero = player.GetMolin(record.GetTeamSettting(_currentActivity, position, reserve));
        return hero && (!row || hero->GetInfo()->usLevel >= row->uJoinHeroLevelLimit) ? hero : nullptr;
    };
    for (int32_t position = 0; position < int32_t{kTeamSlots}; ++position) {
        const Molin* hero = eligible(position, 0);
        if (!hero || HasFallenIn(_currentActivity, *hero) || IsBarredFrom(_currentActivity, *hero, record))
            record.SetTeamSetting(_currentActivity, position, 0);
        if (GobalFun::isActivityHasReverseTeam(_currentActivity) && !eligible(position, kReserveRow))
            record.SetTeamSetting(_currentActivity, position, 0, kReserveRow);
    }
}

// Fills the old and the edited arrays with the same ids, so that a later difference between them
// marks an edit. _targetInfo must not be null here, which Show checks before the call.
void guiSelectTeam::LoadTeams(const Player& player) {
    const _stPlayerData& record = *player._playerdata;
    for (int32_t i = 0; i < int32_t{kTeamSlots}; ++i) {
        _arrOldTeamerId[i] = _arrTeamerEditId[i] = record.GetTeamSettting(_currentActivity, i);
        _arrOldTargetTeamerId[i] = _arrTargetTeamerEditId[i] = DefendersOf(*_targetInfo, _currentActivity)[i]->id;
        if (GobalFun::isActivityHasReverseTeam(_currentActivity))
            _arrOldReverseId[i] = _arrReverseEditId[i] = record.GetTeamSettting(_currentActivity, i, kReserveRow);
    }
}

/// In the expedition and in dungeons the opponent starts as the last attempt left it.
void guiSelectTeam::CarryOverEnemyHp(const Player& player) {
    const bool inRun = GobalFun::isAdventureCopymap(_currentActivity);
    IRole* opponent = Battle()->GetTarget();
    if (!opponent || (!inRun && _currentActivity != eActivityTypeExpedition)) return;
    opponent->SetOrgTeamCopy();
    // Only a run on the adventure map has a block. In the expedition the hit points come from the
    // player's record instead.
    const GameMapBlock* block = inRun ? player.GetBattleGameBlock() : nullptr;
    if (block) opponent->SetBossTeam(block->IsBossTeam());

    const GameMap* map = App()->GetGameMap();
    const UnitList members = opponent->GetTeamList();
    // Hit points are stored by position, so the index has to follow the order of the opponent's
    // team. Members past the fifth keep the hit points they were set up with.
    for (uint32_t i = 0; i < std::min<size_t>(members.size(), kTeamSlots); ++i) {
        if (!inRun) {
            const uint32_t left = player._playerdata->arrExpeditionLastHpMPrecent[i];
            members[i]->SetHpPercent(static_cast<float>(left / GameDataConfig::_fHPMillionPercent));
        } else if (map && block) {
            members[i]->SetHpPercent(map->GetBlockExtDataMonsterHPPercent(block->_xBlock, block->_yBlock, i));
        }
    }
    for (const auto& member : members) {
        // Members whose stored hit points left them dead are taken out here, after the loop above
        // has restored every position it covers.
        if (member->IsDead()) opponent->RemoveCurrentTeamerForBattleSetting(member.get());
    }
}

void guiSelectTeam::ShowTitles(const Player& player) {
    const Node* context = Require("Image(Context)");
    const bool campaign = _currentActivity == eActivityTypeCampaign;
    SetShown(context, "Image (Cloud)", IsOpponentHidden(_currentActivity, player._playerdata->usPeakPvpRank));
    SetShown(_tfCampaign, campaign);
    SetShown(context, "Image (VSTitle)", IsDuel(_currentActivity));
    // The headings exclude one another: the campaign has its strip, a duel the versus title, and
    // the rest a plain level title.
    SetShown(_tfInfo, "Image (Level)", !campaign && !IsDuel(_currentActivity));
    // Clears the tip of the previous opening. ShowRobotRule runs later and shows it again if the
    // new opponent has a rule, so the two calls must keep this order.
    SetShown(context, "Image (CampaignTip)", false);
    Node* round = context->Require("Image (VSTitle)/Image/Image (Team)");
    SetShown(round, IsPeakArena(_currentActivity));
    FormatFill(round, kLabel, PeakRound(_currentActivity));
}

/// Explains the opponent's special rule and brings in the hero to escort; false when there is no rule.
bool guiSelectTeam::ShowRobotRule(Player& player) {
    const IRole* opponent = Battle()->GetTarget();
    const auto rule = RobotRule::Of(opponent);
    if (!rule) return false;
    if (const IMolin* first = opponent->GetTeamMemberByIdx(0); first && rule->kind == RobotRule::kEscort) {
        // The rule's value is the id of the hero to escort. It gets the level and step of the
        // opponent's first member, which fits its strength to the fight rather than to the
        // player's heroes.
        const auto ward =
            MakeTemporaryHero(&player, IRole::kTemporaryUnitId, rule->value, first->GetLevel(), first->GetStepLev());
        if (ward) {
            ward->SetProtectMissionMolin(true);
            PlaceHero(ward.get(), kEscortPosition);
            Battle()->SetProtectedMission(ward.get());
        }
    }
    // This kind has no text to show, yet it still counts as a rule and so keeps the versus banner
    // away.
    if (rule->kind == RobotRule::kNone) return true;

    const auto& races = Tables()->GetMolinConfig()->_arrMolinRaceName;
    // The value is an index into the race names only for this kind of rule. Anything else, or an
    // index past the table, leaves the name empty.
    const bool namesRace = rule->kind == RobotRule::kFavouredRace && rule->value < races.size();
    const std::string race = namesRace ? races[rule->value].GetText() : "";
    Node* tip = Require("Image(Context)/Image (CampaignTip)");
    // The text id is the base id plus the kind, so the tips must be numbered in the same order as
    // the kinds.
    SetText(tip->Require("Talk"), kLabel, GameTxt(eGTDCampaignLevelTip + rule->kind, race, race));
    SetShown(tip, true);
    return true;
}

// Looks the opponent up afresh at each call, so OnClickFight and OnSweepCallback can find none
// even though Show found one. The second value is a level in the campaign and a key into the pool
// of players in the arena. Other activities outside the map use the target stored on the player
// beforehand.
std::shared_ptr<_stRoleInfo> guiSelectTeam::GetTargetInfo() {
    const Player* player = LocalPlayer();
    if (!player) return nullptr;
    if (_nExtData1 == eActivityTypeCampaign) return CampaignOpponent(_nExtData2, player->GetMaxMapLev());
    if (_nExtData1 == eActivityTypePVP) return Kernel()->GetPlayerInfoFromPool(_nExtData2);
    if (!GobalFun::isAdventureCopymap(_currentActivity) || !App()->GetGameMap()) return player->GetUITempTargetInfo();

    const GameMapBlock* block = player->GetBattleGameBlock();
    // Remembers the monster last seen, so the opponent can still be named when the block or its
    // monster can no longer be found.
    if (const IPlayer* monster = block ? block->GetMonster() : nullptr) _lastMonsterBlockData = monster->_stPlayerBase;
    return _lastMonsterBlockData;
}

void guiSelectTeam::StartCountDown() {
    _nCountDownTime = kCountDownSeconds;
    InvokeRepeating(kCountDown, 1, 1, [this] { FightCountDown(); });
}

// The first tick comes after one second and shows 44, the last number shown is 1, and the 45th
// tick leaves as if time had run out. Passing false lets it leave even where the player's own
// press is refused.
void guiSelectTeam::FightCountDown() {
    if (--_nCountDownTime == 0) return OnClickBack(false);
    _txtFight->SetText(Format("({0})", _nCountDownTime) + languageSwitch::Of(_txtFight)->GetORGTxt());
}

// --- Requests

/// At most one request leaves in a second of the server's clock.
bool guiSelectTeam::TakeRequestTurn() {
    const uint32_t now = Kernel()->GetServerTime();
    // The new time is stored even when the turn is refused. Fight and sweep share this field, so
    // one press of either blocks both until the server's second changes.
    return std::exchange(_uLastRequestTime, now) != now;
}

void guiSelectTeam::OnClickFight() {
    const Player* player = LocalPlayer();
    // The turn is taken first, so a press that fails on bag room or an empty team uses it up too.
    if (!TakeRequestTurn() || !player || !CheckBagRoom(*player, _currentActivity)) return;
    if (GetCurrentTeamerAmount() == 0) return Gui()->ShowDialogTip(GameTxt(eGTDNeedSetYourTeam));
    const auto opponent = GetTargetInfo();
    if (!opponent) return OnClickBack(false);

    // An edited team has to go out before the challenge, so that the server receives the lineup
    // ahead of the fight that uses it.
    CheckTeamChange(false);
    // The arena challenges a role by its id; other activities send the level or target that Show
    // received.
    const uint32_t target = _currentActivity == eActivityTypePVP ? opponent->idRole : _nExtData2;
    Net()->Request_Action(actionChallenge, target, 0, 0, 0, 0, _currentActivity);
    // Stays in force after this window closes into the battle; OnClickBack sets it back to 0.
    if (_currentActivity == eActivityTypeGuildBoss) App()->SetFixPlaySpeed(kGuildBossSpeed);
    Screens().ScreenTip().ShowNetworkLoading(true, kReplyWait);
}

void guiSelectTeam::OnChallengeCallback() {
    Player* player = LocalPlayer();
    // The reply may come after the player has left, or answer a second press of a fight that has begun.
    if (!IsShowing() || !player) return Screens().ScreenTip().ShowNetworkLoading(false);

    // The rule must be applied before StartBattleNow, so that its status or waves are there from
    // the first moment.
    StartRobotRule(Battle()->GetTarget());
    // Reading the choice also clears it, so a borrowed hero counts for one fight and must be
    // chosen again for the next.
    const bool helped = std::exchange(_idxHelpHeroSelect, kNoHelpHero) != kNoHelpHero;
    player->SetHelpHeroFlag(helped ? IRole::kTemporaryUnitId : 0);
    Battle()->StartBattleNow();
    if (VirtualMolin* caster = player->GetVirtualMolin()) {
        caster->EnableShooterHelper(CheckSystemOpen(eSLockSpeedBow) && _currentActivity == eActivityTypeCampaign &&
                                    player->_playerdata->usSpeedBowLeaveTimes != 0);
    }
    Gui()->GetHelpWnd()->OnChallengeCallback();
    Screens().ScreenTip().ShowNetworkLoading(false);
    // OnClickBack would be wrong here, because it leaves the battle setting that has just become a
    // running battle.
    OnClickClose();
}

// A sweep takes two requests and no battle: this one opens it, and OnSweepCallback reports the
// finish with the opponent's power once the reply is in.
void guiSelectTeam::OnClickSweep() {
    if (!TakeRequestTurn()) return;
    Net()->Request_Action(actionChallenge, _nExtData2, _WIN_FLAG_SWEEP_, 0, 0, 0, _currentActivity);
    Screens().ScreenTip().ShowNetworkLoading(true, kReplyWait);
}

void guiSelectTeam::OnSweepCallback() {
    if (const auto opponent = GetTargetInfo()) {
        Net()->Request_Action(actionChallengeFinish, _nExtData2, _WIN_FLAG_SWEEP_, 0, 0, opponent->uTeamPower,
                              _currentActivity);
    }
    Screens().ScreenTip().ShowNetworkLoading(false);
}

// --- Leaving

void guiSelectTeam::OnClickBack(bool bHandClick) {
    const Player* player = LocalPlayer();
    // During the guided levels the player's own press is ignored. The countdown and the other
    // callers that pass false still get out.
    if (bHandClick && player && player->GetMaxMapLev() <= kLastGuidedLevel) return;
    if (_currentActivity == eActivityTypeGuildBoss) App()->SetFixPlaySpeed(0);
    if (IsCreated()) HideNewTowerTip();
    OnClickClose();
    Battle()->LeaveBattleSetting();
    if (player) ShowActivityWindow(bHandClick);
}

// Needs a local player, which both callers have checked. bHandClick is true only after the
// player's own press, and then the world page may also bring up its upgrade and unlock tips.
void guiSelectTeam::ShowActivityWindow(bool bHandClick) {
    const _eActivityType activity = _currentActivity;
    if (GobalFun::isAdventureCopymap(activity)) {
        if (!App()->GetGameMap()) return;
        LocalPlayer()->MovetoLastSafePoint();
        Gui()->ShowMaskFadeOut();
        Gui()->ShowWnd(eUINolveType);
    } else if (activity == eActivityTypeCampaign) {
        Gui()->ShowWnd(eUINavFrame, kNavPageWorld);
        if (bHandClick) Screens().World().CheckShowLevelUpgradeTipOrFunUnlcokTip();
    } else if (activity == eActivityTypePVP || IsPeakArena(activity)) {
        Gui()->ShowWnd(eUIPvpType, IsPeakArena(activity) ? kPeakArenaPage : 0);
    } else if (IsDailyTrial(activity) || activity == eActivityTypeGem) {
        Gui()->ShowWnd(eUIActivityInfoType, activity);
    } else if (activity == eActivityTypeExpedition) {
        Gui()->ShowWnd(eUIExpeditionType);
    } else if (IsKingTower(activity)) {
        Gui()->ShowWnd(eUIKingTowerType);
    } else if (activity == eActivityTypeGuildBoss) {
        Gui()->ShowWnd(eUIGuildBossType);
    } else if (IsDoubleTower(activity)) {
        // Turns the tower's activity into a page number, with tower A as 0.
        Gui()->ShowWnd(eUIDoubleTowerType, activity - eActivityTypeDoubleTowerA);
    }
}

// Unlike OnClickBack, opens no window for the activity afterwards.
void guiSelectTeam::OnCopymapEnter() {
    OnClickClose();
    Battle()->LeaveBattleSetting();
}

}  // namespace tarnvale
