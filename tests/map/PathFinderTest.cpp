/*
 * Pins down the exact routes of the path finder, not just their lengths, by writing each as a
 * string of cells. A straight walk is tried first, and a search takes over when a wall bars it.
 */
#include <gtest/gtest.h>

#include "engine/base/Format.h"
#include "map/IGameMap.h"
#include "map/PathFinder.h"

namespace tarnvale {
namespace {

// An empty string means no way. The start is left out of the route unless it is also the goal.
std::string Route(const std::vector<glm::ivec2>& walls, Vec2 from, Vec2 to) {
    BlockGrid<MyPathNode> grid;
    for (int32_t x = 0; x < kBlocksPerSide; ++x) {
        for (int32_t y = 0; y < kBlocksPerSide; ++y) grid[x][y] = {x, y, false};
    }
    for (const glm::ivec2& wall : walls) grid[wall.x][wall.y].IsWall = true;
    std::string text;
    for (const Vec2& cell : FindPath(grid, from, to))
        text += Format("({0},{1})", FloatToInt(cell.x), FloatToInt(cell.y));
    return text;
}

TEST(PathFinder, GoesAlongTheLongerAxisFirstAndTestsNeitherEnd) {
    EXPECT_EQ(Route({{4, 4}}, {4, 4}, {4, 4}), "(4,4)");
    EXPECT_EQ(Route({{4, 5}}, {4, 4}, {4, 5}), "(4,5)");
    // Three steps in x against one in y, so x goes first. In the next line both are 2, and y goes
    // first.
    EXPECT_EQ(Route({}, {5, 5}, {2, 6}), "(4,5)(3,5)(2,5)(2,6)");
    EXPECT_EQ(Route({}, {0, 2}, {2, 0}), "(0,1)(0,0)(1,0)(2,0)");
    EXPECT_EQ(Route({{2, 0}}, {0, 0}, {2, 3}), "(0,1)(0,2)(0,3)(1,3)(2,3)");
}

TEST(PathFinder, SearchesAroundAWallInTheQueuesOrder) {
    EXPECT_EQ(Route({{3, 0}}, {0, 0}, {5, 2}), "(0,1)(0,2)(1,2)(2,2)(3,2)(4,2)(5,2)");
    // The wall at (10,10) lies on the straight line, so the route steps aside to x 9 and returns
    // at y 11.
    EXPECT_EQ(Route({{10, 10}}, {10, 7}, {10, 12}), "(10,8)(10,9)(9,9)(9,10)(9,11)(10,11)(10,12)");
}

TEST(PathFinder, FindsNothingWhenThereIsNoWay) {
    EXPECT_EQ(Route({{0, 1}, {1, 0}}, {0, 0}, {1, 1}), "") << "never diagonally";
    // Here (0,1) bars the straight walk and forces a search, which refuses the walled goal that a
    // straight walk accepts.
    EXPECT_EQ(Route({{0, 1}, {0, 3}}, {0, 0}, {0, 3}), "") << "a search does not end on a wall";
    EXPECT_EQ(Route({}, {0, 0}, {50, 0}), "");
}

TEST(BlockIndex, ABlockOwnsItsUpperEdge) {
    // Block 25 ends at 1 and includes it, so 1.01 belongs to 26.
    EXPECT_EQ(IGameMap::GetBlockIndex({1, 0, 1.01f}), Vec2(25, 26));
    EXPECT_EQ(IGameMap::GetBlockIndex({-1, 0, -50}), Vec2(24, 0));
}

}  // namespace
}  // namespace tarnvale
