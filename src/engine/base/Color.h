/*
 * Holds a colour as four floats and builds, tints and blends it. The integer builders divide by
 * 255, and nothing here clamps, so a product or blend may leave the range until Packed or ToHex
 * brings it back.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnvale {

/// Red, green, blue and straight alpha, each 0 to 1.
struct Color {
    // The default, opaque white, leaves another colour unchanged when multiplied with it.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Bits above the low 24 are ignored; 0xFF8000 gives 255, 128, 0.
    static constexpr Color FromRgb(uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA", in either case.
    static std::optional<Color> Parse(std::string_view text);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    /// Red in the lowest byte, as vertex colours want it.
    uint32_t Packed() const;
    /// "RRGGBB"
    std::string ToHex() const;
    // Exact on floats: 0.5 and 128 / 255 differ, though both pack to 128.
    bool operator==(const Color&) const = default;
};

// `t` is not clamped: a channel going from 0.2 to 0.6 is 0.4 at 0.5 and 1.0 at 2.
constexpr Color Lerp(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

}  // namespace tarnvale
