#pragma once

namespace tarnvale {

/// Lets templates use the components of "battle/" and "battle/effects/", each under its class name. Their headers list
/// the attributes.
void RegisterBattleComponents();

}  // namespace tarnvale
