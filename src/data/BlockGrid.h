#pragma once

#include <array>
#include <cstdint>

namespace tarnvale {

/// The number of blocks along each side of a level.
inline constexpr int32_t kBlocksPerSide = 50;

/// One value for each block of a level, indexed [x][y].
template <class T>
using BlockGrid = std::array<std::array<T, kBlocksPerSide>, kBlocksPerSide>;

constexpr bool IsInsideBlockGrid(int32_t x, int32_t y) {
    return x >= 0 && x < kBlocksPerSide && y >= 0 && y < kBlocksPerSide;
}

}  // namespace tarnvale
