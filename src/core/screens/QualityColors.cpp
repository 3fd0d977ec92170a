/*
 * Maps a quality number to a display colour through two five-colour palettes, one for text and one
 * for floor markers. Both go through Pick, which also supplies the fallback colour.
 */
#include "core/screens/QualityColors.h"

#include <array>

namespace tarnvale {
namespace {

constexpr uint32_t kMaxQuality = 9;

// Scales 0 to 255 channels to 0 to 1; float parameters keep the division from truncating.
Color FromBytes(float r, float g, float b, float a = 255) {
    return Color{r / 255, g / 255, b / 255, a / 255};
}

// Green, blue, purple, orange, red: quality 1 stands alone, the others share a colour in pairs.
using Palette = std::array<Color, 5>;

Color Pick(const Palette& palette, uint32_t uQuality, const Color& other) {
    // Halving gives the index: 1 becomes 0, 2 and 3 become 1, 8 and 9 become 4, the last entry. A
    // maximum of 10 would read past the palette.
    return uQuality >= 1 && uQuality <= kMaxQuality ? palette[uQuality / 2] : other;
}

}  // namespace

Color GetHeroQualityColor(uint32_t uQuality) {
    static const Palette palette = {FromBytes(105, 191, 100), FromBytes(42, 115, 244), FromBytes(224, 85, 228),
                                    FromBytes(255, 147, 28), FromBytes(255, 54, 35)};
    return Pick(palette, uQuality, FromBytes(218, 218, 218));
}

Color GetItemQualityColor(uint32_t uQuality) {
    return uQuality == 0 ? FromBytes(99, 99, 99) : GetHeroQualityColor(uQuality);
}

Color GetHeroQualityFloorEffectColor(uint32_t uQuality) {
    static const Palette palette = {FromBytes(18, 154, 9, 120), FromBytes(2, 55, 130, 192), FromBytes(98, 0, 255, 140),
                                    FromBytes(116, 61, 0, 180), FromBytes(115, 15, 0, 120)};
    return Pick(palette, uQuality, FromBytes(255, 238, 155, 150));
}

}  // namespace tarnvale
