/*
 * Converts colours to and from hexadecimal text and packs them into 32 bits, rounding and clamping
 * each channel on the way out.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/Math.h"

namespace tarnvale {

namespace {
uint32_t ToByte(float channel) {
    // Clamping comes first, so 1.5 gives 255 and NaN gives 0; 0.5 becomes 127.5 and rounds to 128.
    return static_cast<uint32_t>(std::lround(Clamp01(channel) * 255));
}
}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    uint32_t v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v, 16);
    // A stop before the end means a stray character, as in "#12G".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        // Multiplying by 17 repeats a hex digit: "#F80" gives 255, 136, 0.
        case 3: return FromBytes((v >> 8) * 17, (v >> 4 & 15) * 17, (v & 15) * 17);
        case 6: return FromRgb(v);
        case 8: return FromRgb(v >> 8).WithAlpha((v & 255) / 255.0f);
        default: return std::nullopt;
    }
}

uint32_t Color::Packed() const {
    return ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16 | ToByte(a) << 24;
}

std::string Color::ToHex() const {
    return Format("{0:X2}{1:X2}{2:X2}", ToByte(r), ToByte(g), ToByte(b));
}

}  // namespace tarnvale
