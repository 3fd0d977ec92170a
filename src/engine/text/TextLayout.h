#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace tarnvale {

enum class TextBaseline { Top, Middle, Bottom };

struct TextStyle {
    Typeface typeface = Typeface::Body;
    float size = 20;
    TextAlign align = TextAlign::Center;
    TextBaseline vertical = TextBaseline::Middle;
    float lineSpacing = 1;
    bool rich = true;
    bool wrap = true;
    bool struck = false;
    /// Text too long for its box shrinks, and what is still too long ends in an ellipsis. Otherwise it overflows.
    bool confined = true;
};

/// A glyph of a font, an inline picture, or a blank that only takes room.
struct PlacedGlyph {
    const Font* font = nullptr;
    uint32_t index = 0;
    const Sprite* sprite = nullptr;
    /// On the baseline, from the box's top-left corner, y up.
    Vec2 pen{0};
    float size = 0;
    float advance = 0;
    uint32_t character = 0;
    std::optional<Color> color;
    bool italic = false;
    bool struck = false;
};

struct TextLayout {
    /// A side of the box that is 0 sets no limit.
    static TextLayout Make(std::string_view text, const TextStyle& style, Vec2 box);
    /// How many layouts were made so far: a frame in which no label changed makes none.
    static uint64_t MadeCount();

    std::vector<PlacedGlyph> glyphs;
    /// The room the lines take.
    Vec2 size{0};
    /// Where a character added at the end would stand.
    Vec2 endPen{0};
    bool truncated = false;
};

}  // namespace tarnvale
