#include "map/PathFinder.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "map/SpatialAStar.h"

namespace tarnvale {
namespace {

using Cell = glm::ivec2;

/// Costs are the lesser of the two distances, so a step is free and the search heads for the goal's row or column.
/// Players know the routes that gives: keep it.
class MySolver : public SpatialAStar<MyPathNode> {
public:
    using SpatialAStar::SpatialAStar;

protected:
    double Heuristic(const PathNode& a, const PathNode& b) const override {
        return std::min(std::abs(a.X - b.X), std::abs(a.Y - b.Y));
    }
    double NeighborDistance(const PathNode& a, const PathNode& b) const override { return Heuristic(a, b); }
};

/// Along the longer axis, then along the other. Neither end is tested.
std::optional<std::vector<Vec2>> RouteWithOneCorner(const BlockGrid<MyPathNode>& grid, Cell from, Cell to) {
    const int first = std::abs(to.x - from.x) > std::abs(to.y - from.y) ? 0 : 1;
    std::vector<Vec2> route;
    Cell at = from;
    for (const int axis : {first, 1 - first}) {
        while (at[axis] != to[axis]) {
            at[axis] += to[axis] < at[axis] ? -1 : 1;
            if (at == to) break;
            if (grid[at.x][at.y].IsWall) return std::nullopt;
            route.emplace_back(at);
        }
    }
    route.emplace_back(to);
    return route;
}

}  // namespace

std::vector<Vec2> FindPath(const BlockGrid<MyPathNode>& grid, Vec2 from, Vec2 to) {
    const Cell start(FloatToInt(from.x), FloatToInt(from.y));
    const Cell end(FloatToInt(to.x), FloatToInt(to.y));
    if (!IsInsideBlockGrid(start.x, start.y) || !IsInsideBlockGrid(end.x, end.y)) return {};
    if (auto route = RouteWithOneCorner(grid, start, end)) return *route;

    const std::vector<const MyPathNode*> cells = MySolver(grid).Search(start, end);
    std::vector<Vec2> route;
    for (size_t i = 1; i < cells.size(); ++i) route.emplace_back(cells[i]->X, cells[i]->Y);
    return route;
}

}  // namespace tarnvale
