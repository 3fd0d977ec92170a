/*
 * Turns text into pictures of glyphs: `For` picks a font that has the character, `Shape` has
 * HarfBuzz turn text into placed glyph indexes, and `Rasterise` has FreeType draw one index as an
 * RGBA picture. An index has meaning only in the font that shaped it, so the same `Font` must do
 * both steps. Shaped measures are in ems, while a picture's box is in pixels with y up.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"

namespace tarnvale {

namespace {

constexpr std::string_view kSystemFonts = "/usr/share/fonts";
// Shaped positions are whole numbers of 1/4096 em, so an advance of 2048 comes out as 0.5 em.
constexpr int kShapingScale = 4096;

/// A font in the asset folder's "fonts" wins over the system's.
std::filesystem::path Locate(std::string_view file) {
    if (const auto own = Assets::Locate(Format("fonts/{0}", file.substr(0, file.rfind('.'))))) return *own;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSystemFonts, ignored)) {
        if (entry.path().filename() == file) return entry.path();
    }
    throw AssetError(Format("the font {0} is not installed", file));
}

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

/// With a clear pixel all round, so that the edges filter smoothly.
GlyphPicture FromCoverage(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    if (source.width == 0 || source.rows == 0) return {};
    const int width = source.width + 2;
    const int height = source.rows + 2;
    GlyphPicture picture{{width, height, std::vector<uint8_t>(size_t{4} * width * height, 0)}};
    for (unsigned y = 0; y < source.rows; ++y) {
        for (unsigned x = 0; x < source.width; ++x) {
            // The added ones step over the clear border. The glyph is white, with its coverage as
            // alpha.
            uint8_t* pixel = &picture.bitmap.pixels[((y + 1) * width + x + 1) * 4];
            std::fill_n(pixel, 3, 255);
            pixel[3] = source.buffer[y * source.pitch + x];
        }
    }
    // A 10 by 12 glyph with left 1 and top 12 gives a 12 by 14 picture and the box (0, -1) to (12,
    // 13).
    picture.box = {Vec2(glyph.left - 1, glyph.top + 1 - height), Vec2(glyph.left - 1 + width, glyph.top + 1)};
    return picture;
}

/// Emoji come in one large size, as premultiplied BGRA; this averages them down.
GlyphPicture FromColorStrike(const FT_GlyphSlotRec& slot, float scale) {
    const FT_Bitmap& source = slot.bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    // At scale 0.25 each block of 4 by 4 becomes one pixel, so a source of 136 by 128 gives 34 by
    // 32. Columns and rows that do not fill a block are dropped.
    const int block = std::max(1, FloatToInt(1 / scale));
    const int width = source.width / block;
    const int height = source.rows / block;
    GlyphPicture picture{{width, height, {}}};
    for (int i = 0; i < width * height; ++i) {
        int sum[4] = {};
        for (int j = 0; j < block * block; ++j) {
            const uint8_t* pixel =
                source.buffer + (i / width * block + j / block) * source.pitch + (i % width * block + j % block) * 4;
            for (int channel = 0; channel < 4; ++channel) sum[channel] += pixel[channel];
        }
        // Dividing by the summed alpha undoes the premultiplying: a red sum of 255 over an alpha
        // sum of 510 gives 127. The channel order turns BGR into RGB.
        for (const int channel : {2, 1, 0})
            picture.bitmap.pixels.push_back(sum[3] ? std::min(255, sum[channel] * 255 / sum[3]) : 0);
        picture.bitmap.pixels.push_back(sum[3] / (block * block));
    }
    const Vec2 topLeft = Vec2(slot.bitmap_left, slot.bitmap_top) * scale;
    // The box uses the exact scale and not the whole-number block, so the glyph keeps its right
    // size even where the picture has slightly more or fewer pixels.
    picture.box = {topLeft - Vec2(0, source.rows * scale), topLeft + Vec2(source.width * scale, 0)};
    return picture;
}

}  // namespace

// Both members open the same face of one file, which is why an index from the shaper can be loaded
// from the outlines.
struct Font::Faces {
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
};

const Font& Font::For(Typeface typeface, char32_t character) {
    // Indexed by the value of `Typeface`, so the order must follow that enum.
    static const Font kTypefaces[] = {Font("Lato-Semibold.ttf"), Font("Lato-Heavy.ttf"), Font("Vollkorn-Bold.ttf")};
    const Font& wanted = kTypefaces[static_cast<int>(typeface)];
    if (wanted.Has(character)) return wanted;
    // All are opened at the first character the wanted font lacks. The earliest that has it wins;
    // if none does, the wanted font is returned all the same.
    static const Font kFallbacks[] = {Font("Lato-Bold.ttf"), Font("wqy-microhei.ttc"), Font("NotoColorEmoji.ttf")};
    const auto fallback = std::ranges::find_if(kFallbacks, [&](const Font& font) { return font.Has(character); });
    return fallback == std::end(kFallbacks) ? wanted : *fallback;
}

Font::Font(std::string_view file) : _faces(std::make_unique<Faces>()) {
    const std::filesystem::path path = Locate(file);
    if (FT_New_Face(Library(), path.c_str(), 0, &_faces->outlines) != 0)
        throw AssetError(Format("{0}: not a font", path.native()));
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    _faces->shaper = hb_font_create(face);
    hb_font_set_scale(_faces->shaper, kShapingScale, kShapingScale);
    // The shaper holds the face and the face holds the blob, so only the local references are
    // given up here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Font::~Font() {
    hb_font_destroy(_faces->shaper);
    FT_Done_Face(_faces->outlines);
}

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(_faces->outlines, character) != 0;
}

bool Font::IsColored() const {
    return FT_HAS_COLOR(_faces->outlines);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
    // Figures that sit on the line, and no ligatures for a caret to fall into.
    constexpr hb_feature_t kFeatures[] = {{HB_TAG('l', 'n', 'u', 'm'), 1, 0, ~0u},
                                          {HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u}};
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                        -1);
    // Set before the guess, which fills in only what is still unset, such as the script.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_faces->shaper, buffer.get(), kFeatures, std::size(kFeatures));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index, and `cluster` the position in `text`
        // that the glyph came from.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance / float{kShapingScale},
                          Vec2(places[i].x_offset, places[i].y_offset) / float{kShapingScale}});
    }
    return glyphs;
}

GlyphPicture Font::Rasterise(uint32_t index, int pixelSize, float outline) const {
    const FT_Face face = _faces->outlines;
    if (IsColored()) {
        // Colour glyphs come from the font's first fixed size and are scaled from there; `outline`
        // has no effect on them.
        if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0) return {};
        return FromColorStrike(*face->glyph, static_cast<float>(pixelSize) / face->size->metrics.y_ppem);
    }
    FT_Glyph glyph = nullptr;
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    // Embedded bitmaps are refused because the stroker needs an outline to work on.
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    if (FT_Stroker stroker; outline > 0 && FT_Stroker_New(Library(), &stroker) == 0) {
        // FreeType measures in 1/64 pixel, so an outline of 1.5 becomes 96.
        FT_Stroker_Set(stroker, FloatToInt(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Only the outside border is kept, so the glyph comes out filled and grown by `outline`
        // pixels. The last argument frees the glyph that this replaces.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    GlyphPicture picture;
    // On success the bitmap glyph takes the place of the outline one, which makes the cast valid;
    // `FT_Done_Glyph` then frees whichever is left.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        picture = FromCoverage(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return picture;
}

}  // namespace tarnvale
