/*
 * Finds a player's next floor and its guard in the tables, and moves the player from a contest
 * window to team selection or home.
 */
#include "ui/battle/ContestUi.h"

#include "core/screens/Screens.h"

namespace tarnvale::contest {

std::string PvpStepName(size_t step) {
    const auto& names = Activities()._listPvpStepName;
    return step < names.size() ? names[step].GetText() : std::string();
}

const ActivityData* NextFloorOf(const Player& player, uint32_t activity) {
    // Rows follow the passed step: after step 4 this asks for row 5.
    return Activities().GetData(activity, player._playerdata->arrActivityPassStep[activity] + 1u);
}

std::shared_ptr<_stRoleInfo> GuardOf(const ActivityData* floor) {
    // A null floor gives a null guard, so NextFloorOf's result can be passed straight in.
    return floor ? Tables()->GetRobotConfig()->GetRobotData(floor->idTeamOrPowerPercent) : nullptr;
}

void BeginSelection(uiGameWnd& from, std::shared_ptr<_stRoleInfo> opponent, uint32_t activity, uint32_t target) {
    LocalPlayer()->SetUITempTargetInfo(std::move(opponent));
    // Closed first, because a selection that cannot be set up opens this window again.
    from.OnClickClose();
    Gui()->ShowWnd(eUISelectTeamType, static_cast<int32_t>(activity), static_cast<int32_t>(target));
}

void GoHome(uiGameWnd& from, bool resumeCampaign) {
    constexpr int32_t kWorldCampaign = 9;
    from.OnClickClose();
    Gui()->ShowWnd(eUINavFrame, resumeCampaign ? kNavPageWorld : 0);
    // Runs after the home frame is shown on its world page.
    if (resumeCampaign) Screens().World().OnClickWorldrFunc(kWorldCampaign);
}

}  // namespace tarnvale::contest
