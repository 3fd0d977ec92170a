#pragma once

#include <cstdint>

namespace tarnvale {

/// The measures of the block grid that every dungeon level is built on.
class SceneBuilder {
public:
    static constexpr int32_t sMaxBlockRow = 50;
    static constexpr int32_t sMaxBlockCol = 50;
    /// The edge of a block, in world units.
    static constexpr float sBlockWidth = 2.0f;
    /// The avatar's base speed, in world units a second.
    static constexpr float sMoveSpeed = 5.5f;
};

}  // namespace tarnvale
