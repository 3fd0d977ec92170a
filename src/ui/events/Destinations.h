#pragma once

#include "core/screens/Screens.h"
#include "core/screens/WindowTypes.h"
#include "data/GameText.h"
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

/// Enters a place of the world hub, also during the tutorial. During a dungeon run the hub is out of reach.
inline void OpenWorldFunction(guiWorld::Function function) {
    constexpr uint32_t kTextLeaveDungeonFirst = 9400;
    if (Gui()->IsWndShow(eUINolveType)) return Gui()->ShowTips(GameTxt(kTextLeaveDungeonFirst), Color::Green());
    Gui()->GetWorldWnd()->OnClickWorldrFunc(function);
}

/// Backs out of team selection, and answers whether it was showing.
inline bool LeaveTeamSelection() {
    if (!Gui()->IsWndShow(eUISelectTeamType)) return false;
    Screens().SelectTeam().OnClickBack(false);
    return true;
}

/// Leaves a full-screen page for the home frame; whom the unlock guide brought there goes on with the campaign.
inline void ReturnHome(bool fromGuide) {
    GoToHomePage(fromGuide ? kNavPageWorld : 0);
    if (fromGuide) OpenWorldFunction(guiWorld::kCampaign);
}

}  // namespace tarnvale
