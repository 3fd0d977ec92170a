#pragma once

#include "data/GameTextIds.h"
#include "data/tables/ActivityConfig.h"
#include "data/tables/RobotConfig.h"
#include "data/tables/XGameplayDataConfig.h"
#include "ui/battle/ContestRules.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/social/SocialUi.h"

// What the arena, tower and expedition windows have in common.
namespace tarnvale::contest {

using social::DrawHead;
using social::ShowTextDialog;
using social::UpdateList;

/// Count-downs are redrawn once in this many frames.
inline constexpr uint32_t kClockFrames = 10;

inline const ActivityConfig& Activities() {
    return *Tables()->GetActivityConfig();
}
inline const XGameplayDataConfig& Contests() {
    return *Tables()->GetXGameplayDataConfig();
}

/// The entry of a table's list, or a blank one.
template <class T>
T EntryOr(const std::vector<T>& list, size_t index) {
    return index < list.size() ? list[index] : T{};
}
std::string PvpStepName(size_t step);

/// The row after the last that the player has passed; null at the top of the ladder.
const ActivityData* NextFloorOf(const Player& player, uint32_t activity);
std::shared_ptr<_stRoleInfo> GuardOf(const ActivityData* floor);
/// Opens team selection against that record, and closes the window that offered the fight.
void BeginSelection(uiGameWnd& from, std::shared_ptr<_stRoleInfo> opponent, uint32_t activity, uint32_t target);
/// Closes a window for the home frame or, when an unlock tip led the player there, for the campaign again.
void GoHome(uiGameWnd& from, bool resumeCampaign);

}  // namespace tarnvale::contest
