#pragma once

#include "core/screens/Screens.h"
#include "ui/events/Destinations.h"
#include "ui/events/MissionRules.h"
#include "ui/framework/ServerDay.h"
#include "ui/framework/Ui.h"

// What the mission windows share.
namespace tarnvale {

/// The local player's record, or null.
inline const _stPlayerData* LocalRecord() {
    return LocalPlayer() ? LocalPlayer()->GetPlayerData() : nullptr;
}

/// Enters a place of the world hub, also during the tutorial.
inline void OpenWorldFunction(guiWorld::Function function) {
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
