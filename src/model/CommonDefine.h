#pragma once

namespace tarnvale::CommonDefine {

/// The model that walks the dungeon and world maps for the player.
inline constexpr const char* kAvatarModel = "characters/player/Defender09";

}  // namespace tarnvale::CommonDefine
