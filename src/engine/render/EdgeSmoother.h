#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace tarnvale {

/// Softens the stair steps in what has been drawn so far, by blurring along high-contrast edges. It costs a software
/// rasteriser much less than multisampling does.
class EdgeSmoother {
public:
    void Apply(glm::ivec2 size);

private:
    uint32_t _program = 0;
    uint32_t _copy = 0;
    glm::ivec2 _size{0};
};

}  // namespace tarnvale
