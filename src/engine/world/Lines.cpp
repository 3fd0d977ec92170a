/*
 * Turns point lists, a node's recent path and rain into strips, added to the draw list anew on
 * every draw. The trail records its history while drawing, so it gains marks only when it is
 * drawn. Rain stores no drops and works out their places from the time.
 */
#include "engine/world/Lines.h"

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/world/DrawList.h"

namespace tarnvale {
namespace {

constexpr float kTrailGlow = 0.4f;

constexpr int kDropsInDownpour = 320;
constexpr Vec3 kRainBox{18, 14, 18};
constexpr float kRainDistance = 13;
constexpr Vec3 kRainVelocity{-3, -20, 0};
constexpr float kDropSeconds = 0.035f;
constexpr float kDropWidth = 0.022f;
constexpr Color kDropColor{0.8f, 0.88f, 1, 0.4f};

}  // namespace

void LineRenderer::Configure(const Element& element) {
    width = element.Float("width", width);
    color = element.Colour("color");
}

void LineRenderer::Draw(DrawList& list) {
    for (size_t i = 1; i < points.size(); ++i) list.AddStrip(points[i - 1], points[i], width, width, color);
}

void TrailRenderer::Configure(const Element& element) {
    _width = element.Float("width", _width);
    _seconds = element.Float("seconds", _seconds);
    _color = element.Colour("color");
}

void TrailRenderer::Draw(DrawList& list) {
    const float now = Time::Now();
    while (!_marks.empty() && now - _marks.front().time >= _seconds) _marks.pop_front();
    // A second draw at the same time adds no mark. Expired marks go first, so with zero seconds a
    // single mark remains and no strip divides by zero.
    if (_marks.empty() || _marks.back().time != now) _marks.push_back({GetNode()->Position(), now});
    const auto strength = [&](const Mark& mark) { return Clamp01(1 - (now - mark.time) / _seconds); };
    for (size_t i = 1; i < _marks.size(); ++i) {
        const Mark& from = _marks[i - 1];
        const Mark& to = _marks[i];
        // A strip takes one colour, so its newer end sets the alpha, while the width tapers
        // between both ends.
        const Color color = _color.WithAlpha(_color.a * strength(to));
        list.AddStrip(from.position, to.position, _width * strength(from), _width * strength(to), color).glow =
            kTrailGlow;
    }
}

void RainEffect::Configure(const Element& element) {
    intensity = element.Float("intensity");
}

void RainEffect::Draw(DrawList& list) {
    // The same drops fall for ever through a box that wraps around, kept in front of the camera.
    const Vec3 corner = list.eye + list.facing * kForward * kRainDistance - kRainBox * 0.5f;
    Random drops;
    // Half intensity gives the first 160 drops of the sequence, so a change of intensity moves
    // none of those that stay.
    for (int i = FloatToInt(Clamp01(intensity) * kDropsInDownpour); i > 0; --i) {
        const Vec3 start = Vec3{drops.Value(), drops.Value(), drops.Value()} * kRainBox;
        // Wrapping relative to the corner keeps drops fixed in the world as the camera moves. With
        // a corner at y -7, a drop now at -17 is 10 below it; modulo 14 that is 4, so it shows at
        // -3.
        const Vec3 place = corner + glm::mod(start + kRainVelocity * Time::Now() - corner, kRainBox);
        list.AddStrip(place, place + kRainVelocity * kDropSeconds, 0, kDropWidth, kDropColor);
    }
}

}  // namespace tarnvale
