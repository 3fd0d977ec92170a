/*
 * Implements the JSON value, with nlohmann's ordered_json doing the parsing and printing. Parse
 * builds a native tree and JsonCodec copies it into Json values; Dump goes the other way. Objects
 * are plain vectors of pairs, so a lookup is a linear search and order is kept. Readers fall back
 * to shared empty values, while Member and Append turn a value of another kind into the container
 * they need.
 */
#include "engine/base/Json.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace tarnvale {

using Native = nlohmann::ordered_json;

struct JsonCodec {
    static Json Read(const Native& native) {
        if (native.is_boolean()) return native.get<bool>();
        // Must precede the is_number test, which also accepts integers and would turn them into
        // doubles.
        if (native.is_number_integer()) return native.get<int64_t>();
        if (native.is_number()) return native.get<double>();
        if (native.is_string()) return native.get<std::string>();
        if (native.is_array()) {
            Json::Array items;
            for (const Native& item : native) items.push_back(Read(item));
            return items;
        }
        if (!native.is_object()) return {};
        Json::Object members;
        for (const auto& member : native.items()) members.emplace_back(member.key(), Read(member.value()));
        return members;
    }

    static Native Write(const Json& json) {
        return std::visit([](const auto& value) { return WriteValue(value); }, json._value);
    }
    static Native WriteValue(std::monostate) { return nullptr; }
    // Takes booleans, numbers and strings; the exact overloads win for null, arrays and objects.
    static Native WriteValue(const auto& scalar) { return scalar; }
    static Native WriteValue(const Json::Array& items) {
        Native native = Native::array();
        for (const Json& item : items) native.push_back(Write(item));
        return native;
    }
    static Native WriteValue(const Json::Object& members) {
        Native native = Native::object();
        // If a key is repeated, the last value is kept.
        for (const auto& [key, value] : members) native[key] = Write(value);
        return native;
    }
};

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Object members) : _value(std::move(members)) {}
void Json::SetBool(bool value) {
    _value = value;
}
void Json::SetInteger(int64_t value) {
    _value = value;
}
void Json::SetReal(double value) {
    _value = value;
}

std::optional<Json> Json::Parse(std::string_view text) {
    constexpr int kMaxDepth = 64;
    bool tooDeep = false;
    // Returning false merely drops a value while parsing goes on, so the sticky flag is what fails
    // the whole text. The limit also bounds the recursion in Read.
    const auto watchDepth = [&](int depth, Native::parse_event_t, Native&) { return !(tooDeep |= depth > kMaxDepth); };
    // With exceptions turned off, malformed text yields a discarded value.
    const Native native = Native::parse(text, watchDepth, false);
    if (tooDeep || native.is_discarded()) return std::nullopt;
    return JsonCodec::Read(native);
}

std::string Json::Dump() const {
    // The default error handler would throw on invalid UTF-8.
    return JsonCodec::Write(*this).dump(-1, ' ', false, Native::error_handler_t::replace);
}

std::string Json::Text() const {
    return IsString() ? std::get<std::string>(_value) : IsNull() ? "" : Dump();
}

std::optional<int64_t> Json::Integer() const {
    if (const auto* integer = std::get_if<int64_t>(&_value)) return *integer;
    if (const auto* text = std::get_if<std::string>(&_value)) return ParseNumber<int64_t>(*text);
    const auto* real = std::get_if<double>(&_value);
    // 3.0 gives 3 and 3.5 gives nothing. Whole values beyond the range saturate, so 1e300 gives
    // the largest int64_t; NaN fails the comparison.
    if (real && *real == std::trunc(*real)) return Truncate<int64_t>(*real);
    return std::nullopt;
}

std::optional<double> Json::Real() const {
    if (const auto* real = std::get_if<double>(&_value)) return *real;
    if (const auto* integer = std::get_if<int64_t>(&_value)) return static_cast<double>(*integer);
    return IsString() ? ParseNumber<double>(Text()) : std::nullopt;
}

bool Json::IsTrue() const {
    // Strict: the number 1 and the string "true" are not true.
    return std::holds_alternative<bool>(_value) && std::get<bool>(_value);
}

const Json::Array& Json::Items() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const Array kNone;
    return IsArray() ? std::get<Array>(_value) : kNone;
}

const Json::Object& Json::Members() const {
    static const Object kNone;
    return IsObject() ? std::get<Object>(_value) : kNone;
}

bool Json::Has(std::string_view key) const {
    return std::ranges::any_of(Members(), [&](const auto& member) { return member.first == key; });
}

const Json& Json::operator[](std::string_view key) const {
    // A missing key yields this null, which has no members either, so lookups such as
    // json["a"]["b"] can be chained without checks.
    static const Json kNull;
    for (const auto& [name, value] : Members()) {
        if (name == key) return value;
    }
    return kNull;
}

Json& Json::Member(std::string_view key) {
    // Whatever a non-object held is discarded here. The returned reference lasts only until the
    // member list next grows or shrinks.
    Object& members = IsObject() ? std::get<Object>(_value) : _value.emplace<Object>();
    for (auto& [name, value] : members) {
        if (name == key) return value;
    }
    return members.emplace_back(key, Json()).second;
}

Json& Json::Set(std::string_view key, Json value) {
    // `value` is already a separate object, so one of this object's own members can be passed even
    // if adding the key moves the list.
    Member(key) = std::move(value);
    return *this;
}

// Anything but an array is first replaced by an empty one, so appending to null gives a
// single-item array.
Json& Json::Append(Json item) {
    (IsArray() ? std::get<Array>(_value) : _value.emplace<Array>()).push_back(std::move(item));
    return *this;
}

void Json::Remove(std::string_view key) {
    if (IsObject()) std::erase_if(std::get<Object>(_value), [&](const auto& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const {
    // Compares kind and order too: integer 1 differs from real 1.0, and the same members in
    // another order are unequal.
    return _value == other._value;
}

}  // namespace tarnvale
