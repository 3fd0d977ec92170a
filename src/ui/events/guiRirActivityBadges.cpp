// Which tabs have something waiting.
#include <algorithm>

#include "data/tables/MissionActivityConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "platform/ChannelInterface.h"
#include "ui/events/ActivityRules.h"
#include "ui/events/StepTrack.h"
#include "ui/events/guiRirActivity.h"

namespace tarnvale {
namespace {

using namespace activity;

constexpr uint32_t kItemsPerSubTab = 100;
constexpr uint32_t kTrialBadge = guiRirActivity::BadgeOf(guiRirActivity::kNewTab, guiRirActivity::kLordTrial);
constexpr uint32_t kFirstTrialDayBadge = kTrialBadge + 1;

/// Whether a badge index covers that sub-tab.
bool Asks(uint32_t index, int32_t tab, int32_t subTab) {
    return index == kAnyBadge || index == guiRirActivity::BadgeOf(tab) ||
           index - index % kItemsPerSubTab == guiRirActivity::BadgeOf(tab, subTab);
}

bool AnyWaiting(size_t count, TaskState (*stateOf)(uint32_t)) {
    for (size_t i = 0; i < count; ++i) {
        if (stateOf(static_cast<uint32_t>(i)) == TaskState::Claimable) return true;
    }
    return false;
}

bool IsTrialDayWaiting(uint32_t day) {
    return std::ranges::any_of(TrialMissionsOf(day), [](const MissionData* mission) {
        return Record().uLoginDays >= mission->_uLoginDaysLimit && StateOf(*mission) == TaskState::Claimable;
    });
}

bool IsTrialScoreWaiting() {
    auto steps = TrackSteps(Tables()->GetMissionConfig()->_listLordTrialScoreStep,
                            LocalPlayer()->GetMoney(eMoneyTrialScore), Record().uLordTrialStepChestRewardGotMask);
    return std::ranges::any_of(steps, &TrackStep::IsWaiting);
}

bool IsActivityWaiting(uint32_t type) {
    const auto steps = StepsOfActivity(type);
    return !steps.empty() && StateOf(*steps.front()) == TaskState::Claimable;
}

void DrawBadges(guiRirActivity& window, uiGameWnd::Buttons buttons, const std::function<uint32_t(int32_t)>& indexOf) {
    for (int32_t i = 0; i < std::ssize(buttons); ++i)
        SetShown(buttons[i]->GetNode(), "new", window.IsRedPointLogic(indexOf(i)));
}

}  // namespace

void guiRirActivity::UpdateHelpRedPoint() {
    DrawBadges(*this, _menu.buttons, [](int32_t tab) { return BadgeOf(tab); });
    if (_idxMenuTab >= 0 && _idxMenuTab < _UI_MENU_TAB_MAX_)
        DrawBadges(*this, _subMenus[_idxMenuTab].buttons, [this](int32_t sub) { return BadgeOf(_idxMenuTab, sub); });
    if (_idxMenuTab == kNewTab && _idxMenuNewTab == kLordTrial)
        DrawBadges(*this, _trialDays, [](int32_t day) { return kFirstTrialDayBadge + day; });
}

bool guiRirActivity::IsRedPointLogic(uint32_t index) {
    if (!LocalPlayer()) return false;
    return HasNewcomerBadge(index) || HasWeekBadge(index) || HasMonthBadge(index) || HasOtherBadge(index) ||
           (Asks(index, kHolidayTab, kStamps) && IsFreeHolidayChestWaiting());
}

bool guiRirActivity::HasNewcomerBadge(uint32_t index) {
    const MissionDataConfig& table = *Tables()->GetMissionConfig();
    // The badges count every entry of the tables, even those beyond the cells the tabs draw.
    if (Asks(index, kNewTab, kCastleMass) && IsCastleMassOpen() &&
        AnyWaiting(table.listCastleMassMissionConditionData.size(), CastleMassState))
        return true;
    if (!IsLordTrialOpen()) return false;
    if (Asks(index, kNewTab, kLuxuryLogin) &&
        AnyWaiting(table.listLoginDaysLuxuryRewardDroptable.size(), LuxuryLoginState))
        return true;

    const bool wholeTrial = index == kAnyBadge || index == BadgeOf(kNewTab) || index == kTrialBadge;
    for (uint32_t day = 0; day < _UI_TRAIL_MENU_TAB_MAX_; ++day) {
        if ((wholeTrial || index == kFirstTrialDayBadge + day) && IsTrialDayWaiting(day)) return true;
    }
    return wholeTrial && IsTrialScoreWaiting();
}

bool guiRirActivity::HasWeekBadge(uint32_t index) {
    if (Asks(index, kWeekTab, kSevenDaySign) && HasBit(Record().uWeekLoginRewardGotFlag, SignInToday())) return true;
    for (int32_t type = 1; type < _UI_MENU_WEEK_TAB_MAX_; ++type) {
        if (!Asks(index, kWeekTab, type)) continue;
        const MissionActivityData* row = Tables()->GetMissionActivityConfig()->GetData(type, 0);
        if (row && row->isOpen(Kernel()->GetOpenWeeks()) && IsActivityWaiting(type)) return true;
    }
    return false;
}

bool guiRirActivity::HasMonthBadge(uint32_t index) {
    if (Asks(index, kMonthTab, kMonthSign) &&
        (Record().uMonthLoginDayRewardStep < Record().uLoginDays || Month_Accumulate_CanGetStep()))
        return true;
    if (Asks(index, kMonthTab, kArenaEvent) && IsActivityWaiting(eMATPvpHonor)) return true;
    if (Asks(index, kMonthTab, kDispatchEvent) && IsActivityWaiting(eMATWeek)) return true;
    const std::vector<uint32_t>& laps = Tables()->GetMissionActivityConfig()->vecDiceLoopStep;
    return Asks(index, kMonthTab, kDice) && !laps.empty() && Record().ucDiceLoopTimes < laps.back() && DiceHeld() > 0;
}

bool guiRirActivity::HasOtherBadge(uint32_t index) const {
    if (Asks(index, kOtherTab, kInvitation)) {
        // A code that was never bound is not worth a badge on the home screen.
        const bool unseen = index != kAnyBadge && !_bForusRP;
        if (HasFlag(eRecommendGetReward) ? !HasFlag(eRecommendPerdayReward) : unseen) return true;
    }
    if (Asks(index, kOtherTab, kShare) &&
        ((Record().ucTodayShareTimes == 0 && !_bShareRP) || Month_Shared_CanGetStepReward()))
        return true;
    return Asks(index, kOtherTab, kLike) && !Channel()->IsChinaChannel() &&
           !HasFlag(Channel()->IsCN() ? eAccountLikeQQ : eAccountLikeFB);
}

}  // namespace tarnvale
