#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace tarnvale {

/// Softens the stair steps in what has been drawn so far, by blurring along high-contrast edges.
class EdgeSmoother {
public:
    /// It would double a software rasteriser's frame time, and the lowest quality level does without it.
    static bool IsWanted();

    void Apply(glm::ivec2 size);

private:
    uint32_t _program = 0;
    uint32_t _copy = 0;
    glm::ivec2 _size{0};
};

}  // namespace tarnvale
