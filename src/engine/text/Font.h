#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"

namespace tarnvale {

enum class Typeface { Body, Bold, Heading };

struct GlyphPicture {
    Bitmap bitmap;
    /// In pixels from the pen, y up.
    Rect box;
};

/// Lengths are fractions of the font size.
struct ShapedGlyph {
    uint32_t index;
    /// The first character it stands for.
    uint32_t cluster;
    float advance;
    Vec2 offset;
};

/// One font file, opened on first use.
class Font {
public:
    /// The typeface's font if it has the character, else the first fallback (Chinese, emoji) that does.
    static const Font& For(Typeface typeface, char32_t character);

    explicit Font(std::string_view file);
    ~Font();

    bool Has(char32_t character) const;
    bool IsColored() const;
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    /// White, unless the font is coloured; grown by `outline` pixels all round.
    GlyphPicture Rasterise(uint32_t glyph, int pixelSize, float outline) const;

private:
    struct Faces;
    std::unique_ptr<Faces> _faces;
};

}  // namespace tarnvale
