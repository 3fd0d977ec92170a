#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tarnvale {

/// One value for a placeholder. It borrows text, so it must not outlive the call it is made for.
class FormatArg {
public:
    using Value = std::variant<int64_t, uint64_t, float, double, std::string_view>;

    template <class T>
    FormatArg(const T& value) : _value(Convert(value)) {}
    const Value& Get() const { return _value; }

private:
    template <class T>
    static Value Convert(const T& value) {
        if constexpr (std::same_as<T, bool>)
            return std::string_view(value ? "True" : "False");
        else if constexpr (std::is_enum_v<T> || std::signed_integral<T>)
            return static_cast<int64_t>(value);
        else if constexpr (std::unsigned_integral<T>)
            return static_cast<uint64_t>(value);
        else if constexpr (std::floating_point<T>)
            return value;
        else if constexpr (requires { value.GetVal(); })
            return Convert(value.GetVal());
        else
            return std::string_view(value);
    }

    Value _value;
};

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

/// Fills numbered placeholders, "{0}" or "{1:N0}", in one pass: an inserted value is never scanned again.
/// Number styles are D (zero-padded), F (decimals), N (decimals and thousands) and X or x (hexadecimal), each with a
/// digit count; without one a float takes its shortest form. Stray braces and placeholders without a value stay as
/// they are written, and surplus values are ignored.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatArgs(pattern, list);
}

template <class T>
std::string ToText(const T& value) {
    return Format("{0}", value);
}

/// Makes foreign text safe to insert into rich text: it is drawn as written, however often it is nested. Its "<" and
/// "{" become private-use characters that every label draws as the originals.
std::string Literal(std::string_view text);
/// Turns the stand-ins of `Literal` back into what they stand for.
std::string FromLiteral(std::string_view text);
char32_t FromLiteral(char32_t character);

}  // namespace tarnvale
