#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "map/BlockTypes.h"
#include "map/IGameMap.h"

namespace tarnvale {

class GameMapBlock;
struct _stCopymapInfo;
struct MapLevelData;

/// One level of a dungeon run, built step by step from the server's run record.
class GameMap : public IGameMap {
public:
    GameMap();

    void Initialize() override;
    MapBlockInfo* NewMapBlock(Node* node) override;
    void Destory() override;
    void UpdateLoading() override;
    void GenerateGameMapBlock(Node* node) override;
    void PreloadResouces() override;

    void StartLoading(std::shared_ptr<_stCopymapInfo> copymapinfo);
    float GetLoadingPercent() const;
    /// The level's row, skin or layout is missing or unusable. Loading has stopped and will not finish.
    bool HasLoadingFailed() const { return _loadingFailed; }
    void Process(float deltaTime) { _fTime += deltaTime; }

    // The run record.
    _stCopymapInfo* GetCopymapInfo() const { return _stCMInfo.get(); }
    const MapLevelData* GetLevelConfig() const { return _levelConfig; }
    uint32_t GetMapLevel() const;
    /// The layout of this level; 0 when it is not known.
    uint32_t GetSceneId() const;
    static uint32_t GetBitsMask(uint32_t idx) { return idx < 32 ? 1u << idx : 0; }
    bool IsBlockClear(int32_t x, int32_t y) const;
    bool IsFuncClear(_eBFuncType func) const;
    /// A monster's team, a herb's or an ore's kind, or whether an event is there; 0 for an untracked block.
    uint32_t GetBlockExtData(int32_t x, int32_t y) const;
    /// Stores the HP, in percent, that each monster of a block's team has lost.
    void SetBlockExtData(int32_t x, int32_t y, uint32_t uData1, uint32_t uData2, uint32_t uData3, uint32_t uData4,
                         uint32_t uData5);
    /// Monsters begin every fight unhurt.
    float GetBlockExtDataMonsterHPPercent(int32_t, int32_t, uint32_t) const { return 1; }

    // The grid.
    GameMapBlock* GetGameMapBlock(int32_t x, int32_t y) const;
    /// The first one in row order.
    GameMapBlock* GetGameMapBlock(_eBFuncType func) const;
    bool IsBlockOpen(int32_t x, int32_t y) const { return IsInsideGrid(x, y) && !_arrBlockOpenFlag[x][y].IsWall; }
    void SetBlockOpenFlag(int32_t x, int32_t y, bool open) {
        if (IsInsideGrid(x, y)) _arrBlockOpenFlag[x][y].IsWall = !open;
    }
    /// Closed by the level's walls or its edge, rather than by something that stands there.
    bool IsBlockRealWall(int32_t x, int32_t y) const;
    /// Still under the fog.
    bool IsBlockMask(int32_t x, int32_t y) const { return !IsInsideGrid(x, y) || _arrBlockMaskFlag[x][y]; }
    /// A cell of the grid that shows nothing.
    bool IsEmptyBlock(int32_t x, int32_t y) const;
    /// The block is closed, or so are all four beside it.
    bool IsBlockDeadLock(int32_t x, int32_t y) const;
    /// The block that leads to the next level; (50, 50) when there is none.
    Vec2 GetEnterBlockIDX() const;
    /// The first open block beside this one, or else this one.
    Vec2 GetNearOpenBlock(int32_t x, int32_t y) const;
    void SetAllDangerArea(bool bSet);

    /// Lifts the fog around a block that the avatar has reached.
    void OnReachBlock(int32_t x, int32_t y);
    /// Puts the avatar on, or beside, the first block of that function.
    void TransportTo(_eBFuncType func, bool bNear);
    void SetTraderCoolTime(float fSeconds);
    bool IsTraderCoolTime() const;

    // Markers.
    /// Marks the block at a point as within or out of the avatar's reach.
    void SetSelectBlock(Vec3 point);
    void HideSelectBlock();
    void AddPathEffect(Vec3 point, Vec3 target);
    void AddPathTargetEffect(Vec3 point);
    void ClearAllPathEffect();

    /// Shared with the player's record.
    std::shared_ptr<_stCopymapInfo> _stCMInfo;
    const MapLevelData* _levelConfig = nullptr;
    BlockGrid<bool> _arrBlockMaskFlag{};
    /// Seconds spent on this level.
    float _fTime = 0;

private:
    /// False when the level cannot be loaded.
    bool RunLoadingStep();
    bool FindLevelConfig();
    void LoadArtAddon();
    void RegisterBlocks();
    /// The index of the block's word in the record.
    std::optional<size_t> FindBlockWord(int32_t x, int32_t y) const;
    Node* AddPathMarker(std::string_view path, Vec3 position);

    bool _loadingFailed = false;
    float _fLoadingStartTime = 0;
    float _fCoolFinishTime = 0;
    Handle<Node> _goArtAddon;
    Handle<Node> _helpPathEnable;
    Handle<Node> _helpPathUnable;
    Handle<Node> _helpPathNode;
    Handle<Node> _underfloorEffectEye;
    std::vector<Handle<Node>> _arrPathEffect;
    std::vector<Vec3> listBetterSpawn;
    /// Openers used earlier in the run, whose hidden areas open again after loading.
    std::vector<Vec2> listNeedOpenHidden;
};

}  // namespace tarnvale
