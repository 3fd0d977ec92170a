/*
 * Draws a sprite or a plain rectangle, fitted, cropped and partly filled. PictureFrame decides
 * where the whole picture lies; painting and the opacity test both start from it, so the pointer
 * meets the picture where it is drawn.
 */
#include "engine/controls/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Template.h"

namespace tarnvale {

namespace {

/// The triangles of a clockwise sweep from the top, out to the rectangle's edge.
std::vector<Vec2> Sector(const Rect& rect, float amount) {
    const auto edge = [&](float turns) {
        const Vec2 ray(std::sin(glm::radians(turns * 360)), std::cos(glm::radians(turns * 360)));
        // Dividing by the larger part moves the ray's end onto a square's edge: an eighth turn
        // gives (1, 1), the corner, which is then scaled to the rectangle.
        return rect.Center() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * rect.Size() / 2.0f;
    };
    std::vector<Vec2> points;
    // Corners fall on odd eighths, so no triangle cuts across one. An amount of 0.3 makes three
    // triangles, the last from 0.25 to 0.3.
    for (int eighth = 0; eighth < amount * 8; ++eighth) {
        points.insert(points.end(), {rect.Center(), edge(eighth / 8.0f), edge(std::min(amount, (eighth + 1) / 8.0f))});
    }
    return points;
}

}  // namespace

void Image::Configure(const Element& element) {
    Graphic::Configure(element);
    _sprite = element.Picture("sprite");
    _solid = !element.Has("sprite") && element.Has("color");
    // The words must keep the order of the enum, as the index is cast; the same holds for the line
    // below.
    _fit = static_cast<Fit>(element.Choice("fit", {"contain", "cover", "stretch"}));
    _fillFrom = static_cast<FillFrom>(element.Choice("fill-from", {"left", "right", "bottom", "top", "radial"}));
    _alphaHitThreshold = element.Float("hit-alpha");
    SetFillAmount(element.Float("fill", 1));
    // Needs the sprite set above. A node with differing anchors is stretched by its parent and
    // keeps that size.
    if (!element.Has("size") && GetNode()->AnchorMin() == GetNode()->AnchorMax()) SetNativeSize();
}

void Image::SetNativeSize() {
    if (_sprite) GetNode()->SetSize(_sprite->Size());
}

Rect Image::PictureFrame() const {
    const Rect rect = GetNode()->LocalRect();
    if (!_sprite || _sprite->IsSliced() || _fit == Fit::Stretch) return rect;
    const Vec2 scales = rect.Size() / _sprite->Size();
    const Vec2 half =
        _sprite->Size() / 2.0f * (_fit == Fit::Cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y));
    return {rect.Center() - half, rect.Center() + half};
}

void Image::Paint(Painter& painter) {
    if (!_sprite && !_solid) return;
    const Rect frame = PictureFrame();
    // Crops what a covering picture has beyond the node. Only `shown` shrinks with the fill, so
    // the picture is cut off, not squeezed.
    Rect shown = frame.Intersection(GetNode()->LocalRect());
    const Vec2 empty = shown.Size() * (1 - _fillAmount);
    switch (_fillFrom) {
        case FillFrom::Left: shown.max.x -= empty.x; break;
        case FillFrom::Right: shown.min.x += empty.x; break;
        case FillFrom::Bottom: shown.max.y -= empty.y; break;
        case FillFrom::Top: shown.min.y += empty.y; break;
        case FillFrom::Radial: return painter.DrawTriangles(_sprite, frame, Sector(shown, _fillAmount), MakeBrush());
    }
    painter.DrawSprite(_sprite, frame, shown, MakeBrush());
}

bool Image::Catches(Vec2 point) const {
    if (!Graphic::Catches(point)) return false;
    if (!_sprite || _alphaHitThreshold <= 0) return true;
    const Rect frame = PictureFrame();
    // The frame test comes first, as a contained picture can leave parts of the node bare.
    return frame.Contains(point) && _sprite->AlphaAt((point - frame.min) / frame.Size()) >= _alphaHitThreshold;
}

}  // namespace tarnvale
