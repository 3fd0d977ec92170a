#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "map/PriorityQueue.h"

namespace tarnvale {

/// A* between the side neighbours of a grid of cells that offer `IsWalkable()`. The cells are read during each search.
template <class Cell>
class SpatialAStar {
public:
    struct PathNode {
        enum class State { Unseen, Open, Closed };

        bool operator<(const PathNode& other) const { return F < other.F; }

        const Cell* UserContext = nullptr;
        int32_t X = 0;
        int32_t Y = 0;
        /// The cost from the start, and that plus the estimate of the rest.
        double G = 0;
        double F = 0;
        int32_t Index = -1;
        State state = State::Unseen;
        const PathNode* cameFrom = nullptr;
    };

    /// `grid[x][y]` must outlive the solver.
    template <class Grid>
    explicit SpatialAStar(const Grid& grid)
        : Width(static_cast<int32_t>(grid.size())), Height(static_cast<int32_t>(grid[0].size())) {
        _nodes.reserve(grid.size() * grid[0].size());
        for (int32_t x = 0; x < Width; ++x) {
            for (int32_t y = 0; y < Height; ++y) _nodes.push_back({&grid[x][y], x, y});
        }
    }
    virtual ~SpatialAStar() = default;

    /// The cells from `start` to `end`, both included; empty when there is no way. The start need not be walkable.
    std::vector<const Cell*> Search(glm::ivec2 start, glm::ivec2 end) {
        for (PathNode& node : _nodes) node = {node.UserContext, node.X, node.Y};
        _open.Clear();
        PathNode* first = At(start.x, start.y);
        const PathNode* goal = At(end.x, end.y);
        if (!first || !goal) return {};

        Reach(*first, nullptr, 0, *goal);
        while (_open.Count() > 0) {
            PathNode* node = _open.Pop();
            if (node == goal) return RouteTo(node);
            node->state = PathNode::State::Closed;
            const int32_t x = node->X;
            const int32_t y = node->Y;
            for (PathNode* next : {At(x - 1, y), At(x + 1, y), At(x, y - 1), At(x, y + 1)}) {
                if (next && next->state != PathNode::State::Closed && next->UserContext->IsWalkable())
                    Reach(*next, node, node->G + NeighborDistance(*node, *next), *goal);
            }
        }
        return {};
    }

    const int32_t Width;
    const int32_t Height;

protected:
    virtual double Heuristic(const PathNode& a, const PathNode& b) const { return std::hypot(a.X - b.X, a.Y - b.Y); }
    virtual double NeighborDistance(const PathNode& a, const PathNode& b) const { return &a == &b ? 0 : 1; }

private:
    PathNode* At(int32_t x, int32_t y) {
        return x >= 0 && x < Width && y >= 0 && y < Height ? &_nodes[x * Height + y] : nullptr;
    }

    /// Notes a way to a node, unless one as cheap is known.
    void Reach(PathNode& node, const PathNode* from, double cost, const PathNode& goal) {
        const bool waiting = node.state == PathNode::State::Open;
        if (waiting && cost >= node.G) return;
        node.state = PathNode::State::Open;
        node.cameFrom = from;
        node.G = cost;
        node.F = cost + Heuristic(node, goal);
        if (waiting) {
            _open.Update(&node);
        } else {
            _open.Push(&node);
        }
    }

    static std::vector<const Cell*> RouteTo(const PathNode* node) {
        std::vector<const Cell*> route;
        for (; node; node = node->cameFrom) route.push_back(node->UserContext);
        std::ranges::reverse(route);
        return route;
    }

    std::vector<PathNode> _nodes;
    PriorityQueue<PathNode> _open;
};

}  // namespace tarnvale
