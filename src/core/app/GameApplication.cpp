/*
 * Builds the stage with its scenes, cameras and managers, then drives the game from two loops. The
 * fixed step runs the network, kernel, player, map, time scale, battle and audio fade in that
 * order, while the frame update handles the quit key and advances a loading level. EnterCopymap
 * starts a level, StepMapLoading completes it or backs out, and LeaveNolve returns to the world.
 * The player and the map come and go, so either pointer can be null. Pause and speed are only
 * stored when set; ApplyTimeScale puts them into effect.
 */
#include "core/app/GameApplication.h"

#include "battle/BattleCamera.h"
#include "battle/FxManager.h"
#include "battle/GameBattle.h"
#include "core/base/AudioManager.h"
#include "core/base/GobalFun.h"
#include "core/base/OutLog.h"
#include "core/kernel/GameKernel.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/GameText.h"
#include "data/tables/MapLevelConfig.h"
#include "engine/assets/Assets.h"
#include "engine/host/Device.h"
#include "engine/host/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/Lines.h"
#include "engine/world/Material.h"
#include "map/AdventureCamera.h"
#include "map/GameMap.h"
#include "model/Player.h"
#include "net/session/Network.h"

namespace tarnvale {
namespace {

// Indexed by _eGameSceneType, so the order must follow that enum.
constexpr const char* kSceneNames[eGSTMax] = {"World", "Adventure", "Battle", "Empty"};
constexpr const char* kDelayPauseGame = "DelayPauseGame";
constexpr float kStorePollSeconds = 1;
constexpr uint32_t kFramesPerTimeEvent = 30;
constexpr float kScalePerSpeed = 0.25f;
constexpr int32_t kRainChancePercent = 30;

Camera* BuildGameCamera(Node* parent) {
    Node* node = Node::Create("GameCamera", parent);
    // Stays inactive until the camera and its view have their settings, so that neither goes live
    // with defaults.
    node->SetActive(false);
    Camera* camera = node->AddComponent<Camera>();
    camera->fieldOfView = 34;
    camera->cullingMask = ~LayerMask("UI3DTOON");
    BattleCamera* battleView = node->AddComponent<BattleCamera>();
    battleView->_vSetting = {0, 13.6f, -24};
    battleView->_vBattle = {0, 12.6f, -22};
    node->SetLocalPosition(battleView->_vSetting);
    node->SetLocalEuler({29, 0, 0});
    node->SetActive(true);
    return camera;
}

// It always rains on two of the tutorial's levels.
float RollRain(uint32_t uMaxMapLevel) {
    const bool rains = GobalFun::GetRandom(0, 100) < kRainChancePercent || uMaxMapLevel == 2 || uMaxMapLevel == 5;
    // Rain is never fainter than 0.5: a draw of 25 gives 0.75. Dry weather is 0.
    return rains ? static_cast<float>(GobalFun::GetRandom(0, 50)) / 100 + 0.5f : 0;
}

}  // namespace

Player* LocalPlayer() {
    // Existing may return null, which lets callers ask for the player when there is no
    // application.
    const GameApplication* app = GameApplication::Existing();
    return app ? app->GetPlayer() : nullptr;
}

void GameApplication::OnCreate() {
    SceneSingleton::OnCreate();
    BuildStage();
    Tables()->onLoadingFinish = [] {
        // Comes first so that the sound settings are in force before the login window opens.
        App()->EffectSoundMusicCfg();
        App()->OnLoadingGameDataFinish();
    };
    // No window is bound before the package is open, so the desktop has to say it.
    Tables()->onPackageFailure = [](const std::string& message) {
        Device::ShowErrorBox("Tarnvale", message);
        Device::RequestQuit();
    };
    GetNode()->AddComponent<OutLog>()->upload = [] { Net()->RequestSendLog(); };
    Invoke("InitializeIAPMGR", kStorePollSeconds, [this] { InitializeIAPMGR(); });
}

// The scene, camera and battle handles made here are used elsewhere without null checks, so this
// must run before the first fixed step or scene change.
void GameApplication::BuildStage() {
    Node* stage = Node::Create("GameScene");
    for (size_t type = 0; type < _arrGameScene.size(); ++type)
        _arrGameScene[type] = Node::Create(kSceneNames[type], stage);
    _gameCamera = BuildGameCamera(stage);
    AdventureCamera::Build(GetGameScene(eGSTAdventure));
    GetGameScene(eGSTAdventure)->SetActive(false);
    _adventurePlayerControl = Node::Create("PlayerControl", GetGameScene(eGSTAdventure));
    _rainSystem = Node::Create("Rain", stage)->AddComponent<RainEffect>();
    _deadMaterial = std::make_shared<Material>();
    _gamebattle = GetGameScene(eGSTBattle)->AddComponent<GameBattle>();
    _fxManager = Node::Create("FXM", stage)->AddComponent<FxManager>();
}

void GameApplication::InitializeIAPMGR() {
    // Polls once a second until the store is ready; this return then ends the chain by not
    // scheduling another call.
    if (Screens().StoreServices().IsStoreInitialized()) return Screens().StoreServices().AddPurchaseManager();
    Invoke("InitializeIAPMGR", kStorePollSeconds, [this] { InitializeIAPMGR(); });
}

void GameApplication::OnStart() {
    SettingGraphicQuality();
    Device::KeepScreenAwake(true);
}

void GameApplication::OnDestroy() {
    // The model's destructors may still ask for the application.
    _adventureMap.reset();
    _player.reset();
    SceneSingleton::OnDestroy();
}

void GameApplication::OnFixedUpdate() {
    const float dt = Time::Delta();
    Net()->Process();
    Kernel()->Process();
    // Held for the step, since what they call may end the level or the session.
    const std::shared_ptr<Player> player = _player;
    const std::shared_ptr<GameMap> map = _adventureMap;
    if (player) {
        player->FixedUpdate();
        // True on frames 1, 31, 61 and so on.
        if (Time::FrameCount() % kFramesPerTimeEvent == 1) player->UpdateTimeEvent();
    }
    if (map && map->_loadingFinish) map->Process(dt);
    if (player) player->Process(dt);
    // The battle below still receives the dt read at the top, even when the scale changes here.
    ApplyTimeScale();
    _gamebattle->Process(dt);
    Audio()->UpdateBackgroundFade();
}

// A scale of 0 stops the fixed steps, and with them the network and the clock, until ResumeGame.
void GameApplication::ApplyTimeScale() {
    // Outside a battle the scale is forced to 1, so a pause flag has no effect there.
    if (!_gamebattle->IsBattle()) return Time::SetScale(1);
    // Speeds 1, 2 and 3 give scales 1, 1.25 and 1.5. The cast comes before the subtraction, so a
    // speed of 0 gives 0.75 instead of wrapping round as unsigned.
    Time::SetScale(_bGamePause ? 0 : (static_cast<float>(GetCurrentPlaySpeed()) - 1) * kScalePerSpeed + 1);
}

void GameApplication::OnUpdate() {
    if (Input::WentDown(Key::Escape) && !Input::IsTyping()) Screens().Channel().ShowQuitDialog();
    if (_adventureMap && !_adventureMap->_loadingFinish) StepMapLoading();
}

void GameApplication::StepMapLoading() {
    _adventureMap->UpdateLoading();
    if (_adventureMap->HasLoadingFailed()) {
        Screens().Manager().HideWnd(eUILoadingType);
        // This drops the map, so nothing after it on this path may use _adventureMap.
        LeaveNolve();
        return Screens().Manager().ShowTips("This level could not be loaded.", Color::Red(), true);
    }
    // Still loading: the next frame's update takes the next step. The lines below run once per
    // level, because OnUpdate stops calling here when loading has finished.
    if (!_adventureMap->_loadingFinish) return;
    if (_player) _player->EnterGamemap();
    Screens().Manager().ShowMaskFadeOut();
    Screens().Manager().HideWnd(eUILoadingType);
    Screens().Manager().ShowWnd(eUINolveType);
    TipGameMapLevel();
    Screens().Help().CheckLearn(true);
}

Node* GameApplication::GetGameScene(_eGameSceneType type) const {
    // The cast turns a negative type into a huge number, so one comparison rejects it as well as
    // eGSTMax.
    return static_cast<size_t>(type) < _arrGameScene.size() ? _arrGameScene[type].Get() : nullptr;
}

void GameApplication::ShowGameScene(_eGameSceneType type) {
    _eCurrentGameSceneType = type;
    for (int32_t index = 0; index < eGSTMax; ++index) _arrGameScene[index]->SetActive(index == type);
    // The dungeon has a camera of its own.
    _gameCamera->SetEnabled(type != eGSTAdventure);
}

GameBattle* GameApplication::GetGameBattle() const {
    return _gamebattle;
}

FxManager* GameApplication::GetFxManager() const {
    return _fxManager;
}

Camera* GameApplication::GetGameCamera() const {
    // The result depends on the scene shown, so a pointer kept across ShowGameScene may be to the
    // camera that is no longer in use.
    return _eCurrentGameSceneType == eGSTAdventure ? GetAdventureCamera()->GetNode()->GetComponent<Camera>()
                                                   : _gameCamera.Get();
}

BattleCamera* GameApplication::GetBattleCamera() const {
    return _gameCamera->GetNode()->GetComponent<BattleCamera>();
}

AdventureCamera* GameApplication::GetAdventureCamera() const {
    return GetGameScene(eGSTAdventure)->GetComponentInChildren<AdventureCamera>();
}

Node* GameApplication::GetAdventureControlNode() const {
    return _adventurePlayerControl;
}

void GameApplication::SetWeather(float fRain) {
    if (_rainSystem) _rainSystem->intensity = fRain;
}

void GameApplication::CreatePlayer(std::shared_ptr<_stPlayerData> pdata) {
    _player = std::make_shared<Player>();
    _player->Create(std::move(pdata));
}

void GameApplication::DestoryPlayer() {
    _player.reset();
}

bool GameApplication::IsLoadingFinish() const {
    // Having no map counts as loaded, so at start-up the tables alone decide.
    return Tables()->IsLoadingFinish() && (!_adventureMap || _adventureMap->_loadingFinish);
}

float GameApplication::GetLoadingPercent() const {
    return _adventureMap ? _adventureMap->GetLoadingPercent() : Tables()->GetLoadingPercent();
}

void GameApplication::OnLoadingGameDataFinish() {
    Screens().Manager().HideWnd(eUILoadingType);
    Screens().Manager().ShowWnd(eUILoginType);
}

void GameApplication::DestroyGameMap() {
    if (!_adventureMap) return;
    // The map is taken down and released before the player is told, so GetGameMap already returns
    // null during LeaveGamemap. A second call finds no map and does not tell the player again.
    _adventureMap->Destory();
    _adventureMap.reset();
    if (_player) _player->LeaveGamemap();
}

void GameApplication::EnterCopymap(std::shared_ptr<_stCopymapInfo> copymapinfo) {
    if (!_player) return;
    DestroyGameMap();
    // Has to follow DestroyGameMap, or the old level's assets would still be in use and stay in
    // memory beside the new one's.
    Assets::ReleaseUnused();
    ShowGameScene(eGSTAdventure);
    _adventureMap = std::make_shared<GameMap>();
    // Only begins the loading; OnUpdate carries it on frame by frame behind the loading window.
    _adventureMap->StartLoading(std::move(copymapinfo));
    _bInAdventure = true;
    SetWeather(RollRain(_player->GetMaxMapLev()));
    Screens().ScreenTip().ShowNetworkLoading(false);
    Screens().Manager().ShowWnd(eUILoadingType);
}

// Serves both as the normal way out of a level and as the retreat from one that failed to load.
void GameApplication::LeaveNolve(bool bDead) {
    DestroyGameMap();
    SetWeather(0);
    Audio()->Stop(AudioRun);
    _bInAdventure = false;
    if (_player) _player->CalaculateTeamAttr(false);
    ShowGameScene(eGSTWorld);
    Screens().Manager().HideWnd(eUINolveType);
    Screens().Manager().ShowWnd(eUINavFrame, kNavPageWorld);
}

void GameApplication::TipGameMapLevel() {
    const MapLevelData* level = _adventureMap ? _adventureMap->GetLevelConfig() : nullptr;
    if (!level) return;
    // The level within the stage is stored from 0 and shown from 1.
    Screens().Nolve().ShowLevelTips(
        Format("{0}-{1}", GameTxt(eGTDMapLevel2, level->uStageLevel), level->uCopymapLevel + 1));
}

void GameApplication::PlaySpeedUp(uint32_t uMax) {
    // With a maximum of 3 the speed goes 1, 2, 3 and back to 1. A maximum of 0 or 1 keeps it at 1,
    // and a speed already above the maximum returns to 1.
    _uCurrentPlaySpeed = _uCurrentPlaySpeed + 1 > uMax ? 1 : _uCurrentPlaySpeed + 1;
}

uint32_t GameApplication::GetCurrentPlaySpeed(bool bUI) const {
    // The imposed speed never overwrites the player's choice, which applies again once the imposed
    // one is set back to 0.
    return _uFixPlaySpeed != 0 && !bUI ? _uFixPlaySpeed : _uCurrentPlaySpeed;
}

void GameApplication::PauseGame(float fDelay) {
    if (fDelay == 0) {
        // Sets just the flag; the clock stops when the next fixed step reaches ApplyTimeScale.
        _bGamePause = true;
    } else {
        Invoke(kDelayPauseGame, fDelay, [this] { _bGamePause = true; });
    }
}

void GameApplication::ResumeGame() {
    // A delayed pause that is still pending would otherwise fire after the game had resumed.
    CancelInvoke(kDelayPauseGame);
    _bGamePause = false;
    // Must be set here, because at scale 0 no fixed step runs and ApplyTimeScale could not lift
    // the pause itself. In a battle the next step brings back the chosen speed.
    Time::SetScale(1);
}

}  // namespace tarnvale
