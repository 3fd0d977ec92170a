#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "map/PathFinder.h"

namespace tarnvale {

/// A level's grid of blocks. Block x runs along the world's x axis, block y along its z axis.
class IGameMap {
public:
    virtual ~IGameMap() = default;
    virtual void Destory() = 0;
    /// Runs the next step of loading.
    virtual void UpdateLoading() = 0;

    /// The centre of a block.
    static Vec3 GetBlockPosition(Vec2 block) {
        return {kWidth * (block.x - kCentre.x), 0, kWidth * (block.y - kCentre.y)};
    }
    /// The block that holds a point, even outside the grid.
    static Vec2 GetBlockIndex(Vec3 point) {
        return {std::ceil((point.x - kWidth / 2) / kWidth + kCentre.x),
                std::ceil((point.z - kWidth / 2) / kWidth + kCentre.y)};
    }
    static bool IsInsideGrid(int32_t x, int32_t y) {
        return x >= 0 && x < SceneBuilder::sMaxBlockRow && y >= 0 && y < SceneBuilder::sMaxBlockCol;
    }

    Vec3 GetPlayerSpawnPoint() const { return _vecSpawnPoint; }
    bool IsLoadingFinish() const { return _loadingFinish; }
    std::vector<Vec2> findPath(Vec2 from, Vec2 to) const { return FindPath(_arrBlockOpenFlag, from, to); }

    BlockGrid<MyPathNode> _arrBlockOpenFlag;
    Vec3 _vecSpawnPoint{3.2f, 0, 3.2f};
    bool _loadingFinish = true;
    int32_t _loadingStep = 0;

private:
    static constexpr float kWidth = SceneBuilder::sBlockWidth;
    static constexpr Vec2 kCentre{SceneBuilder::sMaxBlockRow * 0.5f, SceneBuilder::sMaxBlockCol * 0.5f};
};

}  // namespace tarnvale
