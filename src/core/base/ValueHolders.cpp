#include "core/base/ValueHolders.h"

#include <stdexcept>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace tarnvale {
namespace {

uint32_t ParseUnsigned(std::string_view text, uint32_t largest = UINT32_MAX) {
    const std::optional<uint32_t> value = ParseNumber<uint32_t>(Trim(text));
    if (!value || *value > largest)
        throw std::invalid_argument(Format("\"{0}\" is not a number from 0 to {1}", text, largest));
    return *value;
}

}  // namespace

std::vector<uint32_t> UnsignedListOf(const Json& json, size_t most, uint32_t largest) {
    const Json parsed = Json::Parse(json.Text()).value_or(Json());
    std::vector<uint32_t> values;
    for (const Json& element : parsed.Items()) {
        if (values.size() == most) break;
        values.push_back(ParseUnsigned(element.Text(), largest));
    }
    return values;
}

void DataPairUint::Set(std::string_view context, char separator) {
    if (context.empty() || context == "0") return;
    const std::vector<std::string> parts = Split(context, separator);
    if (parts.size() != 2) return Log::Info("Error Pair:{0}", context);
    Set(ParseUnsigned(parts[0]), ParseUnsigned(parts[1]));
}

}  // namespace tarnvale
