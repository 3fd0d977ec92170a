#pragma once

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "ui/framework/Nodes.h"

namespace tarnvale {

/// How many more cells of that pitch fit across this screen than across the one that layouts are drawn for.
inline int32_t ExtraColumns(const Node* window, float cellPitch) {
    constexpr float kDesignWidth = 1280;
    const float scale = window->WorldScale().x;
    return std::max(FloatToInt(std::floor((ScreenSize().x - kDesignWidth * scale) / (cellPitch * scale))), 0);
}

}  // namespace tarnvale
