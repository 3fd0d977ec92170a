#pragma once

#include <cstdint>

namespace tarnvale {

// The win flag of an arena log line whose defeat has been made good.
inline constexpr uint8_t kLogAvenged = 101;

}  // namespace tarnvale
