// The end of a fight: judging it, reporting it and going back to the windows.

#include <algorithm>
#include <array>

#include "battle/FxManager.h"
#include "battle/GameBattle.h"
#include "battle/VirtualMolin.h"
#include "core/base/GobalFun.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/tables/ActivityConfig.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/RobotConfig.h"
#include "engine/scene/Node.h"
#include "map/GameMapBlock.h"
#include "map/RunModes.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "net/session/Network.h"
#include "net/wire/ActionFlag.h"

namespace tarnvale {
namespace {

using HpList = std::array<uint32_t, kTeamSlots>;

// The kinds of robot rule that decide a result.
constexpr uint32_t kGradedFightRule = 2;
// Under this rule the fight is lost as soon as the protected hero is dead, even if every enemy
// fell.
constexpr uint32_t kProtectMissionRule = 3;
// Each enemy left standing takes one off this grade, down to a floor of 1.
constexpr uint32_t kBestGrade = 5;

constexpr uint32_t kLossWord = 0;
// Sent instead of the plain loss word for the activities in RefundsLoss, whose attempt AfterReport
// also gives back on the local record.
constexpr uint32_t kRefundedLossWord = 9;
// The role word of an expedition's hp report says whose it is.
constexpr uint32_t kOwnHpReport = eTeamExpedition;
// Sent with the opponent's list, so the two reports of one expedition fight can be told apart.
constexpr uint32_t kEnemyHpReport = eTeamMax;

/// In the secret realms and encounters a lost fight gives the day's attempt back.
bool RefundsLoss(_eActivityType activity) {
    return activity >= eActivityTypeMijingI && activity <= eActivityTypeChonglinQiyuIII;
}

// Goes from the place in the activity's saved team to the id stored there, then to the hero. The
// callers check for null, as a place may hold no hero.
Molin* HeroAt(const Player& player, _eActivityType activity, size_t position) {
    return player.GetMolin(player._playerdata->GetTeamSettting(activity, static_cast<int32_t>(position)));
}

// A fraction of 1 gives the configured full value and 0.5 gives half of it.
uint32_t Millionths(float fraction) {
    return FloatToUInt(fraction * GameDataConfig::_fHPMillionPercent);
}

// The request takes the places as separate words, so the list must have at least five entries, and
// their order is the order of the places.
void SendHpList(const HpList& hp, uint32_t whose) {
    Net()->Request_Action(actionSetHPInfo, hp[0], hp[1], hp[2], hp[3], hp[4], whose);
}

/// What is left of an opponent's first five units, by their places before the fight.
HpList SurvivorHp(const IRole& opponent) {
    // Starts at zero, so a place that no listed unit fills is reported as having no health left.
    HpList hp{};
    const UnitList& team = opponent.GetTeamList();
    for (size_t i = 0; i < std::min(team.size(), hp.size()); ++i) {
        // The place before the fight is used rather than the list index, because the two need not
        // agree. A place outside the report is skipped.
        const uint32_t place = opponent.GetIndexInOrgTeam(team[i].get());
        if (place < hp.size()) hp[place] = Millionths(team[i]->GetHpPercent());
    }
    return hp;
}

// Empties the expedition places of heroes with no health left. It reads the health on the hero
// records, so ReportExpeditionHp has to write that first.
void DropFallenFromExpedition(Player& player) {
    _stPlayerData& record = *player._playerdata;
    auto& team = record.arrTeamSetting[eTeamExpedition];
    bool changed = false;
    for (uint32_t& id : team) {
        const Molin* hero = player.GetMolin(id);
        // A place without a hero is left as it is and does not count as a change.
        if (!hero || hero->_info->uExpiditionHPMillionPercent != 0) continue;
        id = 0;
        changed = true;
    }
    // The team is sent only when at least one hero dropped out.
    if (!changed) return;
    player.RequstTeamSet(eTeamExpedition, static_cast<_eGodEquipmentType>(record.ucGodEquipmentInstall), team[0],
                         team[1], team[2], team[3], team[4]);
}

// Stores both sides' health on the player's record and sends it. LeaveFighting calls this while
// both teams are still in the fight, since the health is read from the units themselves.
void ReportExpeditionHp(Player& player, const IRole& opponent, bool bWin) {
    HpList own{};
    for (size_t i = 0; i < own.size(); ++i) {
        Molin* hero = HeroAt(player, eActivityTypeExpedition, i);
        // One value goes to the hero record and to the report, so both agree. An empty place stays
        // at zero in the report.
        if (hero) hero->_info->uExpiditionHPMillionPercent = own[i] = Millionths(hero->GetHpPercent());
    }
    // A reference into the record: filling it below also keeps the opponent's health for later.
    HpList& enemy = player._playerdata->arrExpeditionLastHpMPrecent;
    if (bWin) {
        enemy.fill(Millionths(1));  // The next opponent starts unhurt.
    } else {
        enemy = SurvivorHp(opponent);
    }
    SendHpList(own, kOwnHpReport);
    SendHpList(enemy, kEnemyHpReport);
    DropFallenFromExpedition(player);
}

/// A dungeon fight is lost only while an enemy still stands. Answers whether it was won.
bool SettleDungeonFight(Player& player, const IRole& opponent, bool bWin) {
    // The caster's runes get the end-of-battle condition only on a win as first reported, not on
    // one that is granted below.
    if (VirtualMolin* caster = bWin ? player.GetVirtualMolin() : nullptr) {
        caster->RemainsRuneLikeActiveByCondition(eRRLECBattleFinish);
    }
    // A fight reported as lost with no enemy left alive counts as won from here on, and the caller
    // takes over that answer.
    const bool lost = !bWin && opponent.GetLiveTeamerNum() > 0;
    if (lost) player.MovetoLastSafePoint();
    // The team's health is saved after a win as well; the flag only tells how the fight ended.
    player.SaveAdventureTeamHP(lost);
    return !lost;
}

/// The server makes the first arena team the defence team; this repeats it on the record.
void AdoptFirstArenaTeam(Player& player) {
    _stPlayerData& record = *player._playerdata;
    const uint32_t flag = GobalFun::GetBitsMask(ePvpTeamAutoSet);
    // The flag makes this a one-time step: later arena fights leave the defence team alone.
    if (record.uMyFlag & flag) return;
    record.uMyFlag |= flag;
    for (size_t i = 0; i < record.arrPVPTeamInfo.size(); ++i) {
        // A place without a hero keeps what the defence team had there.
        if (const Molin* hero = HeroAt(player, eActivityTypePVP, i)) record.arrPVPTeamInfo[i] = hero->_info;
    }
}

// The record holds the last step passed, so with 7 passed this answers 8.
uint32_t NextStep(const Player& player, _eActivityType activity) {
    return player._playerdata->arrActivityPassStep[activity] + 1u;
}

const ActivityData* NextFloor(const Player& player, _eActivityType tower) {
    return Tables()->GetActivityConfig()->GetData(tower, NextStep(player, tower));
}

/// Goes straight on to the team selection of a tower's next floor; false when that has no team to fight.
bool ClimbOn(Player& player, _eActivityType tower) {
    const ActivityData* floor = NextFloor(player, tower);
    // A missing floor and a floor without a team both end up as null here, and the caller then
    // opens the tower's overview window.
    auto robot = floor ? Tables()->GetRobotConfig()->GetRobotData(floor->idTeamOrPowerPercent) : nullptr;
    if (!robot) return false;
    // The opponent is handed over before the window opens, so the selection starts with the new
    // floor's team.
    player.SetUITempTargetInfo(std::move(robot));
    Screens().Manager().ShowWnd(eUISelectTeamType, tower, static_cast<int32_t>(NextStep(player, tower)));
    return true;
}

// The range checks here and in RefundsLoss depend on the order of the activity enum. An activity
// that matches no branch opens no window.
void ShowNextWindow(Player& player, _eActivityType activity) {
    ManagerScreen& windows = Screens().Manager();
    if (activity == eActivityTypeCampaign) {
        windows.ShowWnd(eUISelectTeamType, activity, static_cast<int32_t>(player.GetMaxMapLev() + 1));
    } else if (activity == eActivityTypePVP) {
        windows.ShowWnd(eUIPvpType);
    } else if (RefundsLoss(activity) || activity == eActivityTypeGem) {
        windows.ShowWnd(eUIActivityInfoType, activity);
    } else if (activity == eActivityTypeExpedition) {
        windows.ShowWnd(eUIExpeditionType);
    } else if (activity >= eActivityTypeTower && activity <= eActivityTypeTowerGod) {
        if (!ClimbOn(player, activity)) windows.ShowWnd(eUIKingTowerType);
    } else if (activity == eActivityTypeGuildBoss) {
        App()->SetFixPlaySpeed(0);
        windows.ShowWnd(eUIGuildBossType);
    } else if (activity == eActivityTypeDoubleTowerA || activity == eActivityTypeDoubleTowerB) {
        // Tells the overview window which tower to show. It is 1 only for the second tower with a
        // floor still to come; the first tower, or a finished second one, gives 0.
        const bool secondTower = activity == eActivityTypeDoubleTowerB && NextFloor(player, activity);
        if (!ClimbOn(player, activity)) windows.ShowWnd(eUIDoubleTowerType, secondTower ? 1 : 0);
    } else if (GobalFun::isAdventureCopymap(activity)) {
        windows.ShowWnd(eUINolveType);
        // The result window goes on top of the dungeon window, and only when the whole team is
        // dead.
        if (!player.isAdventureTeamerAllDead()) return;
        player.PlayAnim(eMolinAnimDeath);
        windows.ShowWnd(eUIAdventureResultType, eResultAllDead);
    }
}

}  // namespace

// The grade stays 1 unless the graded rule sets it, so a lost guild boss fight, which reports the
// grade anyway, sends 1.
struct GameBattle::Outcome {
    bool won = false;
    uint32_t grade = 1;
};

// Judging comes first, while the units can still be counted and measured; then both sides leave
// the fight, and only then is the result sent or the next test fight begun.
_eActivityType GameBattle::LeaveFighting(bool bWin, bool bHandExit) {
    const _eActivityType activity = _currentActivityType;
    // A second call for the same fight stops here, so a result is reported once.
    if (!_bBattleStatus) return activity;
    _bBattleStatus = false;
    CancelTimedSteps();
    Player* player = LocalPlayer();
    // Without an opponent or a player the fight is over all the same, but nothing is reported.
    if (!_target || !player) return activity;

    // Read before the opponent leaves the fight and passed on to the report, which is sent
    // afterwards.
    const uint32_t opponentPower = _target->GetCurrentTeamPower();
    // Test fights keep the log, so that it gathers all runs of the loop for the window shown at
    // its end.
    if (!_bBattleTestMode) Screens().BattleResultAnalysis().ClearLogData();
    Screens().BattleResultAnalysis().AddLastBattleData(player, _target.get(), bWin, _fBattleTime);

    if (activity == eActivityTypeExpedition) ReportExpeditionHp(*player, *_target, bWin);
    // From here on the dungeon's own judgement replaces the caller's.
    if (GobalFun::isAdventureCopymap(activity)) bWin = SettleDungeonFight(*player, *_target, bWin);
    const Outcome outcome = ApplyRobotRule(bWin, bHandExit);
    player->LeaveFighting();
    _target->LeaveFighting();

    if (_bBattleTestMode) {
        ContinueTestLoop();
    } else {
        ReportResult(*player, outcome, opponentPower);
        AfterReport(*player, outcome.won);
    }
    return activity;
}

GameBattle::Outcome GameBattle::ApplyRobotRule(bool bWin, bool bHandExit) const {
    const _stRobotTeamFix* fix = _target->GetRobotFix();
    // A rule needs at least two level values to count; otherwise it is 0, which matches neither
    // kind below.
    const uint32_t rule = fix && fix->vecLevelData.size() >= 2 ? fix->vecLevelData[0] : 0;
    if (rule == kProtectMissionRule && _protectMission && _protectMission->IsDead()) return {.won = false};

    const uint32_t survivors = _target->GetLiveTeamerNum();
    // Reaching the end is a win here even if the caller said lost, unless the player left by hand.
    // With 0 survivors the grade is 5, with 2 it is 3, with 4 or 5 it is 1. The upper limit also
    // keeps the unsigned subtraction from wrapping.
    if (rule == kGradedFightRule && !bHandExit && survivors <= kBestGrade) {
        return {.won = true, .grade = std::max(kBestGrade - survivors, 1u)};
    }
    return {.won = bWin};
}

void GameBattle::ReportResult(Player& player, const Outcome& outcome, uint32_t opponentPower) const {
    const _eActivityType activity = _currentActivityType;
    uint32_t level = _uExtData2;
    // A win sends its grade, 1 to 5; a loss sends 9 where the attempt is refunded and 0 elsewhere.
    uint32_t result = outcome.won ? outcome.grade : RefundsLoss(activity) ? kRefundedLossWord : kLossWord;
    uint32_t detail = 0;
    if (GobalFun::isAdventureCopymap(activity)) {
        // Dungeons report the step being attempted instead of the level given at set-up, and a
        // plain 1 or 0 without a grade.
        level = NextStep(player, activity);
        result = outcome.won ? 1 : kLossWord;
    } else if (activity == eActivityTypePVP) {
        detail = Screens().Pvp().GetRevengeLogId();
    } else if (activity == eActivityTypeGuildBoss) {
        // Only the damage counts against a boss that the whole guild wears down.
        result = outcome.grade;
        detail = player.GetLastBattleDamage();
        opponentPower = 0;
    }
    Net()->Request_Action(actionChallengeFinish, level, result, detail, 0, opponentPower, activity);
}

// Only a dungeon fight leaves the battle scene here; for the other activities LeaveBattle has to
// be called separately.
void GameBattle::AfterReport(Player& player, bool bWin) {
    const _eActivityType activity = _currentActivityType;
    if (GobalFun::isAdventureCopymap(activity)) {
        // The block is told before it is forgotten on the next line. A loss forgets it too, but
        // leaves its monster in place.
        if (GameMapBlock* block = bWin ? player.GetBattleGameBlock() : nullptr) block->OnKillMonster();
        player.SetBattleGameBlock(nullptr);
        LeaveBattle();
    } else if (activity == eActivityTypePVP) {
        AdoptFirstArenaTeam(player);
    } else if (!bWin && RefundsLoss(activity)) {
        uint16_t& attempts = player._playerdata->arrActivityTodayTimes[activity];
        // The count is unsigned, so taking one from 0 would wrap to 65535.
        if (attempts > 0) --attempts;
    } else if (!bWin && activity == eActivityTypeCampaign) {
        Screens().SelectTeam().OnCampaignChallengeLose();
    }
}

void GameBattle::ContinueTestLoop() {
    // The count includes the fight just ended: a loop of 3 starts two more fights, and the third
    // ends it.
    if (--_nBattleTestLoop > 0) {
        // The old battle is torn down completely before the tower's team selection opens and
        // starts the next fight as if its button had been pressed.
        LeaveBattle();
        Screens().Manager().ShowWnd(eUISelectTeamType, eActivityTypeTower);
        Screens().SelectTeam().OnClickFight();
        return;
    }
    _nBattleTestLoop = 0;
    _bBattleTestMode = false;
    App()->SetCurrentSpeed(1);
    Screens().Manager().ShowWnd(eUIBattleResultAnalysisType);
}

void GameBattle::LeaveBattle() {
    Player* player = LocalPlayer();
    if (!player) return;
    FxManager* effects = App()->GetFxManager();
    // The stop is lifted from both sides and the effects only if it was set, and the flag is
    // cleared in the same step so that the next fight does not begin frozen.
    if (std::exchange(_bKOStop, false)) {
        player->KOStop(false);
        if (_target) _target->KOStop(false);
        effects->KOStop(false);
    }
    player->DestoryTeam();
    player->SetGameActivity(player->getCurrentGameMode(), 0);
    DismissOpponent();

    SceneRoot()->SetActive(false);
    Screens().Manager().ClearScreentTxt();
    Screens().Battle().OnLeaveBattleScene();
    Screens().Manager().HideWnd(eUIBattleType);
    RestoreGameScene();
    Screens().Manager().ShowMaskFadeOut();
    effects->Clear();
    // Comes last, after the game scene is back, and relies on the activity still being set from
    // the fight.
    ShowNextWindow(*player, _currentActivityType);
}

}  // namespace tarnvale
