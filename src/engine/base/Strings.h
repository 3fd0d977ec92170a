#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale {

/// The whole text as a decimal number in range, whatever the locale; nothing otherwise.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Empty parts are kept, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
/// The runs of characters between white space.
std::vector<std::string> Words(std::string_view text);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Case is folded for ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

/// Each invalid byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
size_t Utf16Length(std::string_view text);
/// The longest run of whole characters at the start that fits the limit.
std::string FirstUtf16Units(std::string_view text, size_t units);
std::string FirstUtf8Bytes(std::string_view text, size_t bytes);

}  // namespace tarnvale
