#pragma once

#include <cstdint>
#include <memory>

#include "map/IGameMap.h"

namespace tarnvale {

class GameMapBlock;
struct _stCopymapInfo;
struct MapLevelData;

/// One level of a dungeon run, built step by step from the server's run record.
class GameMap : public IGameMap {
public:
    void StartLoading(std::shared_ptr<_stCopymapInfo> copymapinfo);
    void UpdateLoading() override;
    float GetLoadingPercent() const;
    void Process(float deltaTime);
    void Destory() override;

    _stCopymapInfo* GetCopymapInfo() const { return _stCMInfo.get(); }
    const MapLevelData* GetLevelConfig() const { return _levelConfig; }

    GameMapBlock* GetGameMapBlock(int32_t x, int32_t y) const;
    bool IsBlockOpen(int32_t x, int32_t y) const { return IsInsideGrid(x, y) && !_arrBlockOpenFlag[x][y].IsWall; }
    void SetBlockOpenFlag(int32_t x, int32_t y, bool open) {
        if (IsInsideGrid(x, y)) _arrBlockOpenFlag[x][y].IsWall = !open;
    }
    /// The block is closed, or so are all four beside it.
    bool IsBlockDeadLock(int32_t x, int32_t y) const;
    /// The block that leads to the next level; (50, 50) when there is none.
    Vec2 GetEnterBlockIDX() const;
    /// Lifts the fog around a block that the avatar has reached.
    void OnReachBlock(int32_t x, int32_t y);

    void AddPathEffect(Vec3 point, Vec3 target);
    void AddPathTargetEffect(Vec3 point);
    void ClearAllPathEffect();

    /// Shared with the player's record.
    std::shared_ptr<_stCopymapInfo> _stCMInfo;
    const MapLevelData* _levelConfig = nullptr;
};

}  // namespace tarnvale
