#pragma once

#include <cstdint>

namespace tarnvale {

enum _eSystemLockType : int32_t;

// Whether the player has reached the level, map level and VIP level that a feature asks for; false without a player.
// With bTip a refusal opens a dialog that names the first unmet condition.
bool CheckSystemOpen(_eSystemLockType type, bool bTip = false);

// Whether the peak arena is unlocked and the server is old enough to hold it.
bool IsPeakPVPOpen();

}  // namespace tarnvale
