#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Handle.h"
#include "map/MapBlockInfo.h"

namespace tarnvale {

class DissolveEffect;
class GameMap;
class IPlayer;
class Player;

/// A block of a dungeon level, which reacts to the avatar.
class GameMapBlock : public MapBlockInfo {
public:
    GameMap* GetGameMap() const;
    IPlayer* GetMonster() const { return _monster.get(); }
    bool IsEmptyBlock() const { return IsHide(); }
    /// With `bIncludeOwner` the block's last owner answers for it.
    bool IsOpen(bool bIncludeOwner = false) const;

    // GameMapBlock.cpp: using the block
    /// `bRealEnter` is false when the avatar acts on the block from beside it.
    void OnEnter(Player* player, bool bRealEnter);
    void OnLeave(Player* player) { OnFunctionActiveLeave(player, eBFTNone); }
    /// Runs the block's function.
    void OnFunctionClear(Player* player);
    /// Turns a leave event, and those around it, into that function; none means a trap.
    void OnFunctionActiveLeave(Player* player, _eBFuncType type);
    /// The gathering bar has filled.
    void OnSingCallback();
    /// The block's event is over. Its window reports that to the server.
    void ClearFuncBlock();
    /// The fight against this block's monster was won.
    void OnKillMonster();
    /// Leaves plain floor; the function object goes after `fDelay` seconds.
    void ClearBlock(float fDelay = 0);
    void ClearMonster();
    /// Plays one of the function object's opening animations.
    void PlayAnim(std::string_view name);

    // GameMapBlockView.cpp: preparing and showing it
    /// Chooses the function object's template. `bClear` says that the record has the block as used.
    bool PreloadResouces(bool bClear);
    void PreloadResoucesFinish(bool bClear);
    void Show(bool bShow) override;
    void Destory() override;
    /// Reveals the hidden area beside this block.
    void OpenHiddenArea();
    /// Greys the label of a function that has been used.
    void UpdateNpcTxtStatus();

    GameMapBlock* GetFuncMainBlock() const { return _blockOwner.Get(); }
    void SetFuncMainBlock(GameMapBlock* block);
    /// Gives every block of this monster's danger area to `owner`, or frees them.
    void ResetDangerAreaList(GameMapBlock* owner);
    void SetDangerColor(bool bDanger);

    uint32_t _idMonster = 0;
    /// The monster or area block whose area this block lies in.
    Handle<GameMapBlock> _blockOwner;

private:
    GameMapBlock* BlockAt(Vec2 cell) const;
    void SetOpenInGrid(bool open) const;
    void ReportCleared(Player* player) const;
    void ShowWhatIsNear() const;
    void StopPadAtObstacle(Player* player) const;
    void RunFunction(Player* player);
    void OpenEventWindow(Player* player) const;
    void ReachExit(Player* player);
    void TryDoor(Player* player);
    void SpringTrap(Player* player);
    void StopTrapAnimation();
    void BeginGathering();
    void ChallengeMonster(Player* player);
    /// Uses up a function that leaves nothing behind.
    void DoFunctionClearTypeI(_eBFuncType type);
    /// Uses up one whose object stays, opened or broken.
    void DoFunctionClearTypeII(Player* player);
    void PlayBreakThingAnim();

    const Element* ChooseFuncTemplate();
    void PrepareMonster();
    void OnSpawnFailed();
    void ReleaseMonster();
    void DressMonster();
    void CreateTopTip(std::string_view path, const Vec3& point);
    void DestoryTopTip(float fDelay = 0);
    void CreateMonsterClearDecal();
    void UpdateSpecIdlePerSecond();

    std::shared_ptr<IPlayer> _monster;
    Handle<Node> _objShadow;
    Handle<Node> _objTip;
    Handle<Node> _clearBlockDecal;
    Handle<DissolveEffect> _deadEffect;
};

}  // namespace tarnvale
