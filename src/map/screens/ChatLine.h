#pragma once

#include <string>

#include "engine/base/Format.h"
#include "net/wire/SocialRecords.h"

namespace tarnvale {

/// A message as the one-line chat bars show it. The kernel has taken the markup out of the text, but not of the name.
inline std::string ChatLine(const _stTalkInfo& msg) {
    return Format("<color=#2798ed>{0}:</color>{1}", Literal(msg.szTalker), msg.szContext);
}

}  // namespace tarnvale
