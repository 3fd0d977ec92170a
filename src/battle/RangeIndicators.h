#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tarnvale {

/// Draws an outline with the line renderer of its node, and hides it three seconds later.
class RangeIndicator : public Component {
public:
    void HideIndicator();

protected:
    /// The points are in world space.
    void Show(std::vector<Vec3> points);
};

/// `<LineRenderer_Circle/>`: an ellipse around the node.
class LineRenderer_Circle : public RangeIndicator {
public:
    void ShowCircle(float radiusX, float radiusZ, int32_t segments);
};

/// `<LineRenderer_Fan/>`: a fan that opens ahead of the node.
class LineRenderer_Fan : public RangeIndicator {
public:
    void ShowFan(float angle, float radius, int32_t segments);
};

/// `<LineRenderer_Rect/>`: four corners, joined.
class LineRenderer_Rect : public RangeIndicator {
public:
    void ShowRect(const Vec3& leftTop, const Vec3& rightTop, const Vec3& rightBottom, const Vec3& leftBottom);
};

}  // namespace tarnvale
