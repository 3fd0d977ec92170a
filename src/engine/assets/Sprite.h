#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace tarnvale {

/// Pixels as red, green, blue and straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

/// A picture: a PNG or SVG file, or "glyph/NAME" from the icon library. Sprites are cached and compare by address;
/// they are decoded only when drawn.
///
/// An SVG file's root may carry data-slice="N" or "left top right bottom": the border that does not stretch.
class Sprite {
public:
    Sprite(std::string path, std::string bytes);

    const std::string& Path() const { return _path; }
    /// The authored size.
    Vec2 Size() const { return _size; }
    const Insets& Border() const { return _border; }
    bool IsSliced() const { return _border.left + _border.top + _border.right + _border.bottom > 0; }
    bool IsVector() const { return _vector; }

    /// A vector picture is drawn at `scale` times its size; any other keeps its own. Throws `AssetError`.
    Bitmap Decode(float scale = 1) const;
    /// The opacity at a point given in fractions, y up.
    float AlphaAt(Vec2 point) const;

private:
    std::string _path;
    std::string _bytes;
    bool _vector = false;
    Vec2 _size{0};
    Insets _border;
    mutable Bitmap _hitMask;
};

/// Null when there is no such picture; a malformed one is logged and also gives null. Either is tried again on the next
/// request.
const Sprite* LoadSprite(std::string_view path);

}  // namespace tarnvale
