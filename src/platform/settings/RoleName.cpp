/*
 * Tests a typed name in a fixed order and returns the text for the first fault: empty, only
 * spaces, too long, forbidden characters, then the word list.
 */
#include "platform/settings/RoleName.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/GameText.h"
#include "engine/base/Strings.h"

namespace tarnvale {
namespace {

constexpr size_t kMostIdeographs = 7;
/// An ideograph counts double.
constexpr size_t kMostWidth = 16;
constexpr size_t kMostBytes = 21;

bool IsTooLong(const std::string& name) {
    const size_t ideographs =
        std::ranges::count_if(DecodeUtf8(name), [](char32_t c) { return c >= 0x4E00 && c <= 0x9FBB; });
    // UTF-16 length counts an ideograph once, so adding their number doubles them. Seven
    // ideographs give width 14 and 21 bytes, which just fits.
    return ideographs > kMostIdeographs || Utf16Length(name) + ideographs > kMostWidth || name.size() > kMostBytes;
}

}  // namespace

uint32_t FindNameFault(const std::string& name, uint32_t idBadWordText) {
    if (name.empty()) return eGTDEnterYourNickName;
    if (name.find_first_not_of(' ') == name.npos) return eGTDNameHasCannotUseCharacters;
    if (IsTooLong(name)) return eGTDNameTooLong;
    const std::string automatic = GameTxt(eGTNewPlayerDefaultName);
    // An empty default name must be skipped, since every string contains the empty one and no name
    // would pass.
    if (Contains(name, "\"") || (!automatic.empty() && Contains(name, automatic)))
        return eGTDNameHasCannotUseCharacters;
    return Tables()->CheckBadName(name) ? idBadWordText : 0;
}

}  // namespace tarnvale
