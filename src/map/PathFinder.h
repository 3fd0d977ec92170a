#pragma once

#include <cstdint>
#include <vector>

#include "data/BlockGrid.h"
#include "engine/base/Math.h"

namespace tarnvale {

/// A cell of the walk grid.
struct MyPathNode {
    bool IsWalkable() const { return !IsWall; }

    int32_t X = 0;
    int32_t Y = 0;
    bool IsWall = true;
};

/// The blocks leading from `from` (left out) to `to`; empty when there is no way, or when either is off the grid.
/// A route with one corner is preferred, and may end on a wall. Any other is a valid route but not always the shortest.
std::vector<Vec2> FindPath(const BlockGrid<MyPathNode>& grid, Vec2 from, Vec2 to);

}  // namespace tarnvale
