#pragma once

#include "core/screens/WindowTypes.h"

namespace tarnvale {

class IMolin;
class uiMolinSlotCellCallback;

/// What a hero cell asks of a window that has a hero grid.
struct HeroFeed {
    eUIGameWndType window;
    IMolin* (*entry)(int idx);
    void (*mark)(uiMolinSlotCellCallback& cell, IMolin& hero, int idx);
    void (*click)(IMolin& hero);
};

/// Null for a window without such a grid.
const HeroFeed* FindHeroFeed(eUIGameWndType window);

}  // namespace tarnvale
