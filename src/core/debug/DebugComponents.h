#pragma once

namespace tarnvale {

/// Lets templates place the developer's tools of this folder, each by its class name.
void RegisterDebugComponents();

}  // namespace tarnvale
