/*
 * Turns text into unsigned numbers for the holders and the key pair declared in the header. Both
 * paths go through one parser, which trims the text and throws on anything but a number within its
 * limit, so a bad element ends the reading at that point.
 */
#include "core/base/ValueHolders.h"

#include <stdexcept>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace tarnvale {
namespace {

uint32_t ParseUnsigned(std::string_view text, uint32_t largest = UINT32_MAX) {
    const std::optional<uint32_t> value = ParseNumber<uint32_t>(Trim(text));
    // The limit matters because callers may narrow the result: for a one-byte holder `largest` is
    // 255, so "256" throws here instead of becoming 0 in the cast.
    if (!value || *value > largest)
        throw std::invalid_argument(Format("\"{0}\" is not a number from 0 to {1}", text, largest));
    return *value;
}

}  // namespace

void StoreUnsignedList(const Json& json, size_t most, uint32_t largest,
                       const std::function<void(size_t, uint32_t)>& store) {
    const Json parsed = Json::Parse(json.Text()).value_or(Json());
    size_t index = 0;
    for (const Json& element : parsed.Items()) {
        if (index == most) break;
        store(index, ParseUnsigned(element.Text(), largest));
        ++index;
    }
}

void DataPairUint::Set(std::string_view context, char separator) {
    if (context.empty() || context == "0") return;
    const std::vector<std::string> parts = Split(context, separator);
    if (parts.size() != 2) return Log::Info("Error Pair:{0}", context);
    Set(ParseUnsigned(parts[0]), ParseUnsigned(parts[1]));
}

}  // namespace tarnvale
