#pragma once

#include "core/screens/WindowTypes.h"
#include "map/screens/guiWorld.h"
#include "ui/framework/guiManager.h"

// Where the go buttons of missions and events lead.
namespace tarnvale {

inline void GoToHomePage(int32_t page) {
    Gui()->ShowWnd(eUINavFrame, page);
}

/// Shows the world hub and, unless the tutorial is running, enters one of its places.
inline void GoToWorld(guiWorld::Function function) {
    GoToHomePage(kNavPageWorld);
    Gui()->GetWorldWnd()->OnClickWorldrFunc(function, 0, true);
}

}  // namespace tarnvale
