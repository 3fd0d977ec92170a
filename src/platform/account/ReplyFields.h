#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Strings.h"

// Strict readers for the account service's replies. No message quotes a value, which might be a password.
namespace tarnvale {

struct MalformedReply : std::runtime_error {
    using runtime_error::runtime_error;
};

inline const Json& RequiredField(const Json& reply, std::string_view key) {
    if (!reply.Has(key)) throw MalformedReply("it lacks \"" + std::string(key) + "\"");
    return reply[key];
}

inline uint32_t UnsignedValue(const Json& value) {
    if (const std::optional<uint32_t> number = ParseNumber<uint32_t>(Trim(value.Text()))) return *number;
    throw MalformedReply("a value is not an unsigned number");
}

inline uint32_t UnsignedField(const Json& reply, std::string_view key) {
    return UnsignedValue(RequiredField(reply, key));
}

}  // namespace tarnvale
