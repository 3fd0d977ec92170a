#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"

namespace tarnvale {

class AdventureCamera;
class BattleCamera;
class Camera;
class FxManager;
class GameBattle;
class GameMap;
class Node;
class Player;
class RainEffect;
struct Material;
struct _stCopymapInfo;
struct _stPlayerData;

enum _eGameSceneType : int32_t {
    eGSTWorld = 0,
    eGSTAdventure = 1,
    eGSTBattle = 2,
    eGSTEmpty = 3,
    eGSTMax = 4,  // none shown yet
};

// The preferences that the settings window writes and the application applies.
namespace SettingKeys {
inline const std::string kGraphic = "KXGAME_WENLO_SETTING_GRAPHIC";
inline const std::string kMusic = "KXGAME_WENLO_SETTING_MUSIC";
inline const std::string kSound = "KXGAME_WENLO_SETTING_SOUND";
inline const std::string kMusicOn = "KXGAME_WENLO_SETTING_MUSIC_ON";
inline const std::string kSoundOn = "KXGAME_WENLO_SETTING_SOUND_ON";
inline const std::string kMoveOperator = "KXGAME_NOLVE_SETTING_MOVEOPERATOR";
}  // namespace SettingKeys

// The application object. It owns the local player, the dungeon map and the battle, and drives them from the frame
// loop.
class GameApplication : public SceneSingleton<GameApplication> {
public:
    Node* GetGameScene(_eGameSceneType type) const;
    _eGameSceneType GetCurrentGameSceneType() const { return _eCurrentGameSceneType; }
    void ShowGameScene(_eGameSceneType type);
    GameBattle* GetGameBattle() const;
    FxManager* GetFxManager() const;
    // The camera of fights and dungeons, which carries the two behaviours below.
    Camera* GetGameCamera() const;
    BattleCamera* GetBattleCamera() const;
    AdventureCamera* GetAdventureCamera() const;
    Node* GetAdventureControlNode() const;
    const std::shared_ptr<Material>& GetDeadEffectMaterial() const { return _deadMaterial; }
    void SetWeather(float fRain);

    // The local player; a new one replaces it on every entry into the game.
    Player* GetPlayer() const { return _player.get(); }
    void CreatePlayer(std::shared_ptr<_stPlayerData> pdata);
    void DestoryPlayer();

    // Loading: of the tables at start-up, and of a dungeon level
    bool IsLoadingFinish() const;
    float GetLoadingPercent() const;
    void OnLoadingGameDataFinish();

    // Dungeon runs
    GameMap* GetGameMap() const { return _adventureMap.get(); }
    bool IsInAdventure() const { return _bInAdventure; }
    void EnterCopymap(std::shared_ptr<_stCopymapInfo> copymapinfo);
    void LeaveNolve(bool bDead = false);
    void TipGameMapLevel();

    // Battle speed and pause
    void PlaySpeedUp(uint32_t uMax);
    void SetCurrentSpeed(uint32_t uS) { _uCurrentPlaySpeed = uS; }
    // A speed that the fight imposes; 0 is none.
    void SetFixPlaySpeed(uint32_t uS) { _uFixPlaySpeed = uS; }
    uint32_t GetFixPlaySpeed() const { return _uFixPlaySpeed; }
    // With bUI the player's own choice, whatever the fight imposes.
    uint32_t GetCurrentPlaySpeed(bool bUI = false) const;
    void PauseGame(float fDelay = 0);
    void ResumeGame();
    bool isPauseGame() const { return _bGamePause; }

    // Settings
    void SetMoveOperatorType(int32_t type, bool bSave);
    // 0 walks to a tapped block, anything else follows the stick.
    int32_t GetMoveOperatorType();
    uint32_t GetGraphicLevel() const { return _uGraphicLev; }
    void SettingGraphicQuality();
    void SetQualitySettings(const std::string& name, bool bNow = true);
    void EffectSoundMusicCfg();

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override {}

private:
    void BuildStage();
    void InitializeIAPMGR();
    void ApplyTimeScale();
    void StepMapLoading();
    void DestroyGameMap();

    std::array<Handle<Node>, eGSTMax> _arrGameScene;
    Handle<Camera> _gameCamera;
    Handle<Node> _adventurePlayerControl;
    std::shared_ptr<Material> _deadMaterial;
    Handle<RainEffect> _rainSystem;
    Handle<GameBattle> _gamebattle;
    Handle<FxManager> _fxManager;
    std::shared_ptr<Player> _player;
    std::shared_ptr<GameMap> _adventureMap;
    bool _bInAdventure = false;
    uint32_t _uCurrentPlaySpeed = 1;
    uint32_t _uFixPlaySpeed = 0;
    bool _bGamePause = false;
    std::optional<int32_t> _nMoveOperatorType;  // empty until it is read
    _eGameSceneType _eCurrentGameSceneType = eGSTMax;
    uint32_t _uGraphicLev = 0;
};

inline GameApplication* App() {
    return GameApplication::Instance();
}
// Null until the game is entered.
Player* LocalPlayer();

}  // namespace tarnvale
