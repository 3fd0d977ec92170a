#pragma once

#include <array>
#include <span>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace tarnvale {

class Sprite;
struct TextLayout;

/// What a node inherits from those above it when it is painted or hit.
struct Surroundings {
    /// In screen pixels.
    Rect clip;
    Color tint = Color::White();
    bool gray = false;
    bool catchesPointer = true;
    bool interactable = true;
};

/// How a shape is coloured. The colour runs from `top` to `bottom` over the shape's rectangle.
struct Brush {
    Color top = Color::White();
    Color bottom = top;
    bool gray = false;
    bool additive = false;
};

/// Draws flat shapes in the space of the node being painted.
class Painter {
public:
    virtual ~Painter() = default;

    /// `pixelScale` is the screen pixels per unit at which vector art and glyphs are rasterised.
    virtual void Place(const Mat4& toScreen, float pixelScale, const Surroundings& surroundings) = 0;
    /// Lays the sprite (null for plain colour) over `frame`, sliced if it has a border, and draws the part inside
    /// `window`.
    virtual void DrawSprite(const Sprite* sprite, const Rect& frame, const Rect& window, const Brush& brush) = 0;
    /// Draws triangles, three points each, cut out of the sprite laid over `frame`.
    virtual void DrawTriangles(const Sprite* sprite, const Rect& frame, std::span<const Vec2> points,
                               const Brush& brush) = 0;
    /// `topLeft` is the corner of the box the text was laid out for.
    virtual void DrawText(const TextLayout& text, Vec2 topLeft, const Brush& brush, float outline,
                          const Color& outlineColor) = 0;

    void Fill(const Rect& rect, const Color& color) { DrawSprite(nullptr, rect, rect, {color}); }
};

}  // namespace tarnvale
