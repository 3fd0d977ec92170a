#include "engine/base/Format.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/Strings.h"

namespace tarnvale {

namespace {

/// What begins a markup tag, a placeholder and an emoji.
constexpr std::string_view kOpeners = "<{[";
constexpr char32_t kPrivateUse = 0xE000;

std::string StandInFor(char opener) {
    const char32_t standIn = kPrivateUse + opener;
    return EncodeUtf8({&standIn, 1});
}

std::string GroupThousands(std::string digits) {
    const size_t first = digits.starts_with('-') ? 1 : 0;
    // Walks left from the decimal point, or from the end without one: "1234567.89" gets commas at
    // 4 and then 1. Counting from `first` keeps "-123" from becoming "-,123".
    for (size_t at = std::min(digits.find('.'), digits.size()); at > first + 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

std::string Styled(std::string_view text, std::string_view) {
    return std::string(text);
}

template <class Number>
std::string Styled(Number value, std::string_view style) {
    const char kind = style.empty() ? 0 : style[0];
    // A missing or unreadable count leaves this empty, and each style then uses its own default.
    const auto digits = style.size() > 1 ? ParseNumber<uint8_t>(style.substr(1)) : std::nullopt;
    if (kind == 'F' || kind == 'f' || kind == 'N' || kind == 'n') {
        // Halves round away from zero, as a player expects, not to the even digit.
        const int decimals = digits.value_or(2);
        const double scale = std::pow(10.0, decimals);
        // Rounding before fmt sees the value makes 2.5 with F0 print 3.
        const std::string text =
            fmt::format("{:.{}f}", std::round(static_cast<double>(value) * scale) / scale, decimals);
        return kind == 'N' || kind == 'n' ? GroupThousands(text) : text;
    }
    if constexpr (std::integral<Number>) {
        const int width = digits.value_or(1);
        // The width counts the sign, so a negative number gets one more place: -5 with D3 is
        // "-005".
        if (kind == 'D' || kind == 'd') return fmt::format("{:0{}}", value, width + std::cmp_less(value, 0));
        if (kind == 'X') return fmt::format("{:0{}X}", value, width);
        if (kind == 'x') return fmt::format("{:0{}x}", value, width);
    }
    // Also reached by a float with an integer style such as D or X.
    return fmt::format("{}", value);
}

}  // namespace

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    for (size_t open; (open = pattern.find('{')) != pattern.npos;) {
        out += pattern.substr(0, open);
        pattern.remove_prefix(open + 1);
        const size_t close = pattern.find('}');
        const std::string_view field = pattern.substr(0, close);
        const size_t colon = field.find(':');
        const auto index = ParseNumber<uint8_t>(field.substr(0, colon));
        if (close == pattern.npos || !index || *index >= args.size()) {
            // Only the brace is copied and the scan resumes right behind it, so in "{{0}" the
            // second brace still opens a placeholder.
            out += '{';
            continue;
        }
        const std::string_view style = colon == field.npos ? "" : field.substr(colon + 1);
        out += std::visit([&](auto value) { return Styled(value, style); }, args[*index].Get());
        pattern.remove_prefix(close + 1);
    }
    return out += pattern;
}

std::string Literal(std::string_view text) {
    std::string literal(text);
    for (const char opener : kOpeners) literal = ReplaceAll(literal, std::string(1, opener), StandInFor(opener));
    return literal;
}

std::string FromLiteral(std::string_view text) {
    std::string plain(text);
    for (const char opener : kOpeners) plain = ReplaceAll(plain, StandInFor(opener), std::string(1, opener));
    return plain;
}

char32_t FromLiteral(char32_t character) {
    for (const char opener : kOpeners) {
        if (character == kPrivateUse + opener) return opener;
    }
    return character;
}

}  // namespace tarnvale
