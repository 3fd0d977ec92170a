/*
 * Draws circles, fans and rectangles as line outlines that hide themselves after three seconds.
 * Each shape works out its points and hands them to Show, which fills the node's line renderer and
 * restarts the timer.
 */
#include "battle/RangeIndicators.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/world/Lines.h"

namespace tarnvale {
namespace {

constexpr const char* kHideStep = "HideIndicator";
constexpr float kShowSeconds = 3;

/// `segments` + 1 points of an ellipse on the ground, with angles in degrees from straight ahead.
std::vector<Vec3> Arc(float from, float sweep, float radiusX, float radiusZ, int32_t segments) {
    // At least one segment, since the loop divides by this number.
    segments = std::max(segments, 1);
    std::vector<Vec3> points;
    for (int32_t i = 0; i <= segments; ++i) {
        // Sine goes to X and cosine to Z, so 0 degrees points along +Z and 90 along +X.
        const float angle = glm::radians(from + sweep * static_cast<float>(i) / static_cast<float>(segments));
        points.emplace_back(std::sin(angle) * radiusX, 0, std::cos(angle) * radiusZ);
    }
    return points;
}

}  // namespace

void RangeIndicator::HideIndicator() {
    GetNode()->SetActive(false);
}

void RangeIndicator::Show(std::vector<Vec3> points) {
    GetNode()->GetOrAddComponent<LineRenderer>()->points = std::move(points);
    GetNode()->SetActive(true);
    // Without this, the timer of an earlier call could hide the new shape too soon.
    CancelInvoke(kHideStep);
    Invoke(kHideStep, kShowSeconds, [this] { HideIndicator(); });
}

void LineRenderer_Circle::ShowCircle(float radiusX, float radiusZ, int32_t segments) {
    std::vector<Vec3> points = Arc(0, 360, radiusX, radiusZ, segments);
    // Circle points are only shifted, so the node's rotation has no effect on them.
    for (Vec3& point : points) point += GetNode()->Position();
    Show(std::move(points));
}

void LineRenderer_Fan::ShowFan(float angle, float radius, int32_t segments) {
    const Node& node = *GetNode();
    std::vector<Vec3> points{node.Position()};
    // Centred on straight ahead: 90 degrees run from -45 to 45. TransformPoint turns the arc with
    // the node.
    for (const Vec3& point : Arc(-angle / 2, angle, radius, radius, segments))
        points.push_back(node.TransformPoint(point));
    points.push_back(node.Position());
    Show(std::move(points));
}

void LineRenderer_Rect::ShowRect(const Vec3& leftTop, const Vec3& rightTop, const Vec3& rightBottom,
                                 const Vec3& leftBottom) {
    // Repeating the first corner closes the outline.
    Show({leftTop, rightTop, rightBottom, leftBottom, leftTop});
}

}  // namespace tarnvale
