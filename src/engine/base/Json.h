#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace tarnvale {

/// A JSON value whose objects keep their key order. Reading never throws: what is absent reads as null.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    Json(std::string text);
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(Array items);
    Json(Object members);
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> Json(T value) : Json() {
        if constexpr (std::same_as<T, bool>)
            SetBool(value);
        else if constexpr (std::floating_point<T>)
            SetReal(value);
        else
            SetInteger(static_cast<int64_t>(value));
    }

    /// Nothing when the text is not JSON or is nested unreasonably deep.
    static std::optional<Json> Parse(std::string_view text);
    /// Compact; control bytes are escaped and invalid UTF-8 is replaced.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsNumber() const { return std::holds_alternative<int64_t>(_value) || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    /// A string's own text, nothing for null, and the JSON text of anything else.
    std::string Text() const;
    /// A whole number, whether written as a number or as a string.
    std::optional<int64_t> Integer() const;
    std::optional<double> Real() const;
    bool IsTrue() const;

    /// Empty when this is not an array, or not an object.
    const Array& Items() const;
    const Object& Members() const;
    bool Has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    /// The member for writing, added if absent; makes this an object.
    Json& Member(std::string_view key);
    /// Both return this value, so that calls chain.
    Json& Set(std::string_view key, Json value);
    Json& Append(Json item);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    friend struct JsonCodec;
    void SetBool(bool value);
    void SetInteger(int64_t value);
    void SetReal(double value);

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> _value;
};

}  // namespace tarnvale
