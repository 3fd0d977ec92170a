#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "map/SceneBuilder.h"

namespace tarnvale {

/// One value for each block of a level, indexed [x][y].
template <class T>
using BlockGrid = std::array<std::array<T, SceneBuilder::sMaxBlockCol>, SceneBuilder::sMaxBlockRow>;

/// A cell of the walk grid.
struct MyPathNode {
    bool IsWalkable() const { return !IsWall; }

    int32_t X = 0;
    int32_t Y = 0;
    bool IsWall = true;
};

/// The blocks leading from `from` (left out) to `to`; empty when there is no way.
std::vector<Vec2> FindPath(const BlockGrid<MyPathNode>& grid, Vec2 from, Vec2 to);

}  // namespace tarnvale
