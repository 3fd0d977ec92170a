/*
 * Runs a battle from placing the teams to its result. `StartBattleSetting` loads the scene, builds
 * the opponent and puts both sides in place; `StartBattleNow` starts the clock and schedules
 * `BattleReady` and `BattleNow` as named, delayed steps. `OnTeamAllDead` stops both sides and
 * schedules the win or the loss, which end in `LeaveFighting`, as does `Process` when the time
 * runs out. The steps share `_target` and `_currentActivityType`, so the set-up must come first,
 * and the starting steps check again that both sides still exist.
 */
#include "battle/GameBattle.h"

#include <algorithm>
#include <utility>

#include "battle/BattleCamera.h"
#include "battle/KOEffect.h"
#include "core/base/AudioManager.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/tables/GameDataConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "model/Molin.h"
#include "model/Monster.h"
#include "model/Player.h"

namespace tarnvale {
namespace {

constexpr const char* kReadyStep = "BattleReady";
constexpr const char* kStartStep = "BattleNow";
constexpr const char* kWinStep = "BattleWin";
constexpr const char* kLoseStep = "BattleLose";
constexpr float kReadyDelay = 0.5f;
constexpr float kStartDelay = 1.5f;
constexpr float kEndingDelay = 2;

constexpr uint32_t kLastLevelWithoutTimeLimit = 10;
/// Selects the first reserve row of the saved teams.
constexpr int32_t kFirstReserveRow = 1;

bool IsPvpActivity(_eActivityType type) {
    // The range test relies on the peak activities having consecutive enum values.
    return type == eActivityTypePVP || (type >= eActivityTypePeakPVPI && type <= eActivityTypePeakPVPIII);
}

/// The early levels fill the gauge faster, so that a new player soon sees a knock-out card.
bool HasFastEnergy(const Player& player) {
    // Both ends of the range belong to it.
    const DataPairUint& levels = Tables()->GetGameConfig()->stTwoInitEnergyStage;
    return player.GetMaxMapLev() >= levels.uKey1 && player.GetMaxMapLev() <= levels.uKey2;
}

}  // namespace

GameBattle::GameBattle() = default;
GameBattle::~GameBattle() = default;

// --- Set-up

std::shared_ptr<IRole> GameBattle::CreateTarget(std::shared_ptr<_stRoleInfo> tagdata) {
    std::shared_ptr<IRole> side;
    // Level 0 marks an opponent made of monsters; any other level builds a player's team from the
    // same data.
    if (tagdata->uLevel == 0) {
        side = std::make_shared<Monster>(std::move(tagdata));
    } else {
        const auto role = std::make_shared<IPlayer>();
        role->Create(std::move(tagdata));
        side = role;
    }
    side->AddHpPercent(1, nullptr, true);
    return side;
}

bool GameBattle::StartBattleSetting(_eActivityType type, std::shared_ptr<_stRoleInfo> tagdata, uint32_t uExtData2,
                                    uint32_t uExtData3) {
    Player* player = LocalPlayer();
    // For a guild boss `uExtData3` is the full health, by which `ApplyActivityStart` divides.
    const bool bossWithoutHp = type == eActivityTypeGuildBoss && uExtData3 == 0;
    if (!player || !tagdata || bossWithoutHp) {
        Log::Error("StartBattleSetting: activity {0} has no usable opponent", static_cast<int32_t>(type));
        return false;
    }
    _fBattleTime = 0;
    _uExtData2 = uExtData2;
    _uExtData3 = uExtData3;
    _protectMission = nullptr;
    // The former opponent is replaced further down, so it is still in place when loading fails.
    if (!LoadPveAndPvpScene(type)) return false;

    // A set-up that replaces another still returns to the scene from before the first.
    if (App()->GetCurrentGameSceneType() != eGSTBattle) _eLastGameSceneType = App()->GetCurrentGameSceneType();
    App()->ShowGameScene(eGSTBattle);
    for (uint32_t position = 0; position < kTeamSlots; ++position) ShowMarkers(position, true, false);
    player->SetGameActivity(type, 0);

    if (_target) _target->Destory();
    _target = CreateTarget(std::move(tagdata));
    // The cast gives null for a `Monster`, so only a defending player is told the activity.
    auto* defender = IsPvpActivity(type) ? dynamic_cast<IPlayer*>(_target.get()) : nullptr;
    if (defender) defender->SetGameActivity(type, _uExtData2);
    EnterFighting(*player, type);
    // `IsPvp` reads the activity that `EnterFighting` has just stored, so this check cannot move
    // above it.
    if (IsPvp()) _target->SetHpPercent(1);
    return true;
}

void GameBattle::EnterFighting(Player& player, _eActivityType type) {
    // A step left over from an earlier fight would otherwise fire in the middle of this one.
    CancelTimedSteps();
    _currentActivityType = type;
    _bKOStop = false;  // Signing out during a finishing blow leaves it set.
    if (BattleCamera* camera = App()->GetBattleCamera()) camera->ForBattleSetting();
    _target->EnterFighting();
    player.EnterFighting();
    ResetPosition(player, false);
    GiveSummonSpots(player, false);
    ResetPosition(*_target, true);
    GiveSummonSpots(*_target, true);
    SceneRoot()->SetActive(true);
    Screens().Manager().ShowMaskFadeOut();
}

void GameBattle::LeaveBattleSetting() {
    // The player can be missing here; the opponent and the scene are cleared regardless.
    Player* player = LocalPlayer();
    if (player) player->LeaveFighting();
    DismissOpponent();
    _target = nullptr;
    SceneRoot()->SetActive(false);
    if (player) {
        player->DestoryTeam();
        player->SetBattleGameBlock(nullptr);
        player->SetGameActivity(eActivityTypeCampaign, 0);
    }
    RestoreGameScene();
}

void GameBattle::DismissOpponent() {
    if (!_target) return;
    _target->LeaveFighting();
    _target->Destory();
}

void GameBattle::RestoreGameScene() {
    // Without a scene to go back to, the set-up never left the one that shows.
    if (_eLastGameSceneType != eGSTMax || App()->GetCurrentGameSceneType() == eGSTBattle) {
        App()->ShowGameScene(_eLastGameSceneType);
    }
}

void GameBattle::SetProtectedMission(Molin* m) {
    // The mission unit is held by shared ownership and so outlives its removal from a team.
    // `shared_from_this` requires that a shared pointer already owns it.
    _protectMission = m ? std::static_pointer_cast<Molin>(m->shared_from_this()) : nullptr;
}

// --- The fight

void GameBattle::StartBattleNow() {
    Player* player = LocalPlayer();
    if (!player || !_target) return;
    if (_bBattleTestMode) {
        // In test mode the attributes of both teams are worked out again before each start.
        for (const auto& m : player->GetTeamList()) m->RecalaculateAttr(true, 0, false);
        for (const auto& m : _target->GetTeamList()) m->RecalaculateAttr(true, 0, false);
    }
    _fBattleTime = 0;
    for (const auto& m : player->GetTeamList()) SetPickable(*m, false);
    if (BattleCamera* camera = App()->GetBattleCamera()) camera->SwitchToBattle();
    Screens().Manager().ShowWnd(eUIBattleType);
    // `Process` counts time from here on, so the 1.5 seconds before `BattleNow` are part of the
    // battle time.
    _bBattleStatus = true;
    // The camera's move also takes half a second, so the sides get ready at about the moment it
    // arrives.
    Invoke(kReadyStep, kReadyDelay, [this] { BattleReady(); });
    Invoke(kStartStep, kStartDelay, [this] { BattleNow(); });

    player->ResetCardEnergy(HasFastEnergy(*player));
    _target->ResetCardEnergy(_target->IsRobot());
    for (uint32_t position = 0; position < kTeamSlots; ++position) ShowMarkers(position, false, false);
    _idxReversePosition = 0;
    _idxReverseTagPositon = 0;
    // This comes after the general reset, so that the activity's reserves and health values are
    // applied on top of it.
    ApplyActivityStart(*player);
}

void GameBattle::ApplyActivityStart(Player& player) {
    if (_currentActivityType == eActivityTypeAbyssBestialTide) {
        // Each position of the reserve row names one hero, who joins as a reserve rather than on
        // the field.
        for (int32_t position = 0; position < static_cast<int32_t>(kTeamSlots); ++position) {
            const uint32_t id = player._playerdata->GetTeamSettting(_currentActivityType, position, kFirstReserveRow);
            player.AddReverseHero(player.GetMolin(id));
        }
    } else if (_currentActivityType == eActivityTypeGuildBoss) {
        const UnitList& bosses = _target->GetTeamList();
        for (size_t i = 0; i < std::min<size_t>(bosses.size(), kTeamSlots); ++i) {
            // The maximum is fixed first, then the share that is left: `_uExtData2` of 300 and
            // `_uExtData3` of 1200 start the boss at 0.25.
            bosses[i]->SetFixMaxHP(_uExtData3);
            bosses[i]->SetHpPercent(static_cast<float>(_uExtData2) / static_cast<float>(_uExtData3));
        }
    } else if (_currentActivityType == eActivityTypeExpedition) {
        const double full = GameDataConfig::_fHPMillionPercent;
        for (const auto& m : player.GetTeamList()) {
            auto* hero = dynamic_cast<Molin*>(m.get());
            // Heroes enter with the health stored in their data, as a share of `full`: a stored
            // value of half that number gives 0.5. Team members that are not a `Molin` are passed
            // over.
            if (hero) hero->SetHpPercent(static_cast<float>(hero->_info->uExpiditionHPMillionPercent / full));
        }
    }
}

void GameBattle::BattleReady() {
    Player* player = LocalPlayer();
    if (!player || !_target) return;
    _target->SetAttackTarget(player);
    _target->ReadyForFighting();
    player->SetAttackTarget(_target.get());
    player->ReadyForFighting();
    Screens().Manager().ShowBattleTip(!IsPvp() && _currentActivityType != eActivityTypeExpedition);
}

void GameBattle::BattleNow() {
    Player* player = LocalPlayer();
    if (!player || !_target) return;
    // Both sides finish their preparation before either starts, so neither acts against an
    // unprepared opponent.
    _target->PreStartFighting();
    player->PreStartFighting();
    _target->StartFighting();
    player->StartFighting();
    // An empty team has no last member whose death could end the fight, so the win is started
    // here.
    if (_target->GetTeamList().empty()) OnTeamAllDead(_target.get());
}

void GameBattle::Process(float delta) {
    // A finishing blow halts the opponent and the battle clock together.
    if (_bKOStop) return;
    // The local copy keeps the opponent alive if its own processing leads to `_target` being
    // cleared.
    if (const std::shared_ptr<IRole> opponent = _target) opponent->Process(delta);
    if (!_bBattleStatus) return;
    _fBattleTime += delta;
    const Player* player = LocalPlayer();
    // Time runs out as a defeat, by the same call as in `BattleLose`. Players whose highest level
    // is 10 or less have no limit.
    if (GetLeaveBattleTime() == 0 && player && player->GetMaxMapLev() > kLastLevelWithoutTimeLimit)
        LeaveFighting(false);
}

void GameBattle::OnTeamAllDead(IRole* t) {
    Player* player = LocalPlayer();
    // The first team to fall decides. If the other falls during the two seconds before the result,
    // the pending step makes this return.
    if (IsInvoking(kWinStep) || IsInvoking(kLoseStep) || !_target || !player) return;
    t->StopFighting();
    if (t == _target.get()) {
        // The winners stop as well, so nothing goes on fighting while the ending is shown.
        player->StopFighting();
        Invoke(kWinStep, kEndingDelay, [this] { BattleWin(); });
    } else {
        _target->StopFighting();
        Invoke(kLoseStep, kEndingDelay, [this] { BattleLose(); });
    }
}

void GameBattle::BattleWin() {
    LeaveFighting(true);
    Audio()->Play(AudioUI, "ui_victory");
}

void GameBattle::BattleLose() {
    LeaveFighting(false);
}

void GameBattle::CancelTimedSteps() {
    // Steps are found by name, so a new delayed step has to be listed here to be cancelled with
    // the rest.
    for (const char* step : {kReadyStep, kStartStep, kWinStep, kLoseStep}) CancelInvoke(step);
}

void GameBattle::Destory() {
    UnloadBattleScene();
    if (_target) _target->Destory();
    _bBattleStatus = false;
}

void GameBattle::SetBattleTestLoop(int32_t nLoop) {
    _nBattleTestLoop = nLoop;
    _bBattleTestMode = true;
    // The log is emptied so that the figures of the test loop are not mixed with earlier fights.
    Screens().BattleResultAnalysis().ClearLogData();
}

bool GameBattle::IsPvp() const {
    return IsPvpActivity(_currentActivityType);
}

KOEffect* GameBattle::GetKOEffect() const {
    return _koEffect;
}

float GameBattle::GetLeaveBattleTime() const {
    // Cutting off at 0 lets `Process` test for exactly 0 although a frame usually oversteps the
    // limit.
    return std::max(GameDataConfig::_fBattleMaxTime - _fBattleTime, 0.0f);
}

}  // namespace tarnvale
