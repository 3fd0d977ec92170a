#pragma once

// The choices that the rules of a run and its windows share.

#include <cstdint>

namespace tarnvale {

/// How the avatar is steered. The value is stored in the preferences.
enum MoveControl : int32_t { kTapControl = 0, kPadControl = 1 };

/// What the run result window is opened for.
enum _eAdventureResultMode : int32_t { eResultLeave = 0, eResultAllDead = 1, eResultStageFinished = 2 };

/// How long the screen pulses red after the dungeon itself has hurt the team.
inline constexpr float kHpWarningSeconds = 3;

}  // namespace tarnvale
