#pragma once

#include <cstdint>

namespace tarnvale {

/// The second word of a challenge, and the win flag of its result, when the fight is skipped.
inline constexpr uint32_t _WIN_FLAG_SWEEP_ = 4;

}  // namespace tarnvale
