#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app/GameApplication.h"
#include "core/base/GameEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tarnvale {

class IMolin;
class IRole;
class KOEffect;
class Molin;
class Node;
class Player;
struct _stRoleInfo;

/// The battle controller: sets a fight up on the activity's scene, starts it, runs the opponent and the clock, reports
/// the result and returns to the activity's window. The own side is always the local player.
class GameBattle : public Component {
public:
    static constexpr const char* _sRootName = "map";
    /// The footprint of a unit without a box collider.
    static constexpr float _sBlockWidth = 2.0f;

    GameBattle();
    ~GameBattle() override;

    // --- Set-up.
    /// False, with everything as it was before, when the opponent or the scene is unusable.
    bool StartBattleSetting(_eActivityType type, std::shared_ptr<_stRoleInfo> tagdata, uint32_t uExtData2 = 0,
                            uint32_t uExtData3 = 0);
    void OnBattleTeamSettingChange(IMolin* m, uint32_t idxPosition, bool bTargetDirect, uint32_t idM);
    void OnBattleTeamSettingRemove(uint32_t idxPosition);
    void LeaveBattleSetting();
    /// A player side for a record with a level, else a monster side; at full health.
    static std::shared_ptr<IRole> CreateTarget(std::shared_ptr<_stRoleInfo> tagdata);
    void SetProtectedMission(Molin* m);

    // --- The fight.
    void StartBattleNow();
    void BattleReady();
    void BattleNow();
    void BattleWin();
    void BattleLose();
    void Process(float delta);
    void OnTeamAllDead(IRole* t);
    /// Places a reserve unit that joins during the fight.
    void SetBattlePosition(IRole* role, IMolin* m);
    void KOStop(bool bStop) { _bKOStop = bStop; }

    // --- The end (GameBattleResult.cpp).
    /// Ends the fight and reports its result; answers the activity.
    _eActivityType LeaveFighting(bool bWin, bool bHandExit = false);
    /// Tears the battle down and opens the activity's window.
    void LeaveBattle();
    void Destory();

    bool IsPvp() const;
    bool IsBattle() const { return _bBattleStatus; }
    IRole* GetTarget() const { return _target.get(); }
    _eActivityType getCurrentActivityType() const { return _currentActivityType; }
    Molin* GetProtectedMission() const { return _protectMission.get(); }
    KOEffect* GetKOEffect() const;
    /// Seconds left of the time limit.
    float GetLeaveBattleTime() const;
    Node* SceneRoot() const;

    // --- The test loop fights the tower again and again without reporting.
    bool IsBattleTestMode() const { return _bBattleTestMode; }
    void SetBattleTestLoop(int32_t nLoop);

    Handle<Node> _tfBattleScene;
    std::string _sLastBattleScene;
    Handle<Node> _tfCenterPosition;
    std::vector<Handle<Node>> _listPosition;   ///< The own side's standing points.
    std::vector<Handle<Node>> _listMPosition;  ///< The opponent's.
    std::shared_ptr<IRole> _target;            ///< The opponent of the current or last fight.
    _eActivityType _currentActivityType = eActivityTypeCampaign;
    uint32_t _uExtData2 = 0;
    uint32_t _uExtData3 = 0;
    std::shared_ptr<Molin> _protectMission;  ///< The hero that must survive.
    bool _bBattleStatus = false;
    float _fBattleTime = 0;
    _eGameSceneType _eLastGameSceneType = eGSTMax;
    bool _bKOStop = false;
    Handle<KOEffect> _koEffect;
    uint32_t _idxReversePosition = 0;
    uint32_t _idxReverseTagPositon = 0;
    bool _bBattleTestMode = false;
    int32_t _nBattleTestLoop = 0;

private:
    // GameBattle.cpp
    void EnterFighting(Player& player, _eActivityType type);
    void ApplyActivityStart(Player& player);
    void CancelTimedSteps();
    void DismissOpponent();
    void RestoreGameScene();

    // GameBattleScene.cpp
    bool LoadPveAndPvpScene(_eActivityType type);
    bool LoadBattleScene(const std::string& path);
    bool BindScene(Node& scene);
    void UnloadBattleScene();
    void ShowMarkers(uint32_t idxPosition, bool bEmptySlot, bool bFloor);
    void MarkOccupied(uint32_t idxPosition, const IMolin& m);
    static void SetPickable(const IMolin& m, bool bPickable);
    bool PlaceUnit(IMolin& m, uint32_t id, bool bOpponent, uint32_t idxPosition);
    void PlaceInFormation(IMolin& m, uint32_t id, bool bOpponent, uint32_t idxPosition);
    void ResetPosition(IRole& role, bool bTagDirect);
    void GiveSummonSpots(IRole& role, bool bOpponent) const;

    // GameBattleResult.cpp
    struct Outcome;
    Outcome ApplyRobotRule(bool bWin, bool bHandExit) const;
    void ReportResult(Player& player, const Outcome& outcome, uint32_t opponentPower) const;
    void AfterReport(Player& player, bool bWin);
    void ContinueTestLoop();
};

}  // namespace tarnvale
