// The notice, and the three events of a role's first days: luxury login, lord trial and castle mass.
#include <algorithm>

#include "data/tables/DroptableDataConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "platform/ChannelInterface.h"
#include "platform/account/guiKXAccount.h"
#include "ui/events/ActivityRules.h"
#include "ui/events/StepTrack.h"
#include "ui/events/guiRirActivity.h"
#include "ui/framework/Tabs.h"
#include "ui/framework/guiCommon.h"
#include "ui/items/guiItemDesc.h"

namespace tarnvale {
namespace {

using namespace activity;

constexpr size_t kSummarySlots = 10;
constexpr int32_t kDismissTab = 1;
constexpr std::array kEliteHeroSources = {eUIHeroAwakenType, eUIShopType, eUISpinType};

enum class Goal { Heroes, Hub, Place, Share, Summon, Missions, Dismiss };

struct TrialRoute {
    std::vector<uint32_t> missions;
    Goal goal = Goal::Heroes;
    guiWorld::Function place = guiWorld::kFunctions;
    std::optional<_eSystemLockType> lock;
};

/// Missions are listed by number, which is how the names of `_eTrialMissionType` end.
TrialRoute RouteOf(uint32_t type) {
    static const std::vector<TrialRoute> routes = {
        {{0, 7, 11, 21, 31, 41}, Goal::Place, guiWorld::kCampaign},
        {{2, 12, 23, 33, 43}, Goal::Place, guiWorld::kShop, eSLockShop},
        {{3, 24}, Goal::Share},
        {{4, 10, 25, 39, 48, 9, 18, 28, 49}, Goal::Summon},
        {{5, 16, 22, 32}, Goal::Place, guiWorld::kKingTower, eSLockTower},
        {{8}, Goal::Hub},
        {{13, 20, 30, 40}, Goal::Missions},
        {{14}, Goal::Place, guiWorld::kGuild, eSLockGuildJoin},
        {{15, 35, 45}, Goal::Place, guiWorld::kArena, eSLockPVP},
        {{34, 44}, Goal::Place, guiWorld::kHeroMission, eSLockHeroMisson},
        {{42}, Goal::Place, guiWorld::kExpedition, eSLockExpedition},
        {{46}, Goal::Dismiss, guiWorld::kFunctions, eSLockFire},
    };
    for (const TrialRoute& route : routes) {
        if (std::ranges::count(route.missions, type) > 0) return route;
    }
    return {};
}

const MissionDataConfig& Missions() {
    return *Tables()->GetMissionConfig();
}

Node* LoginCell(const Node* page, uint32_t day) {
    // The last day's gift has a place of its own beside the list.
    return page->Require(day + 1 < kLuxuryLoginDays ? "List/Context" : "")
        ->Require(Format("uiLoginRewardCell ({0})", day));
}

void DrawWaitForDay(const Node* box, uint32_t day) {
    if (day > Record().uLoginDays) return FormatFill(box, kLabel, day + 1 - Record().uLoginDays);
    SetText(box, kLabel, GobalFun::FormatLeaveTime(SecondsLeftToday(), false));
}

void DrawProgress(const Node* cell, uint32_t value, uint32_t goal) {
    FillBar(cell, "Image (bar)/Image", value, goal);
    FormatFill(cell, "Image (bar)/TextMeshPro Text", value, goal);
}

void DrawCountDown(const Node* page, uint32_t dayLimit) {
    FormatFill(page, "TextMeshPro Text (time)", GobalFun::FormatLeaveTime(SecondsUntilAge(dayLimit), false));
}

/// What all missions of a day pay together, each item where it is first met.
std::vector<DropPreviewEntry> TotalRewardOf(uint32_t day) {
    std::vector<DropPreviewEntry> sums;
    for (uint32_t i = 0; i < _UI_TRIAL_MISSION_AMOUNT_; ++i) {
        const MissionData* mission = Missions().GetLordTrialMissionDataByType(day * _UI_TRIAL_MISSION_AMOUNT_ + i);
        const auto* drop = mission ? Tables()->GetDroptableConfig()->GetDroptableData(mission->_idDroptable) : nullptr;
        if (!drop) continue;
        for (const DropPreviewEntry& entry : drop->GetPreview()) {
            const auto sum = std::ranges::find(sums, entry.idItem, &DropPreviewEntry::idItem);
            if (sum == sums.end()) {
                sums.push_back(entry);
            } else {
                sum->amount += entry.amount;
            }
        }
    }
    return sums;
}

}  // namespace

void guiRirActivity::BindNotice() {
    OnTap(_menu.panels[kNoticeTab], "Button(Service)", [this] { OnClickNoticeService(); });
    OnTap(_menu.panels[kNoticeTab], "Button(detail)", [this] { Other_ForUs_OnClickForusGoBBS(); });
}

void guiRirActivity::UpdateNoticeUIInfo() {
    SetText(_menu.panels[kNoticeTab], "Scroll/Content/Text (info)", Gui()->GetAccountWnd()->GetNotice());
}

void guiRirActivity::OnClickNoticeService() {
    Channel()->OpenService();
}

void guiRirActivity::BindNewcomer() {
    for (uint32_t day = 0; day < kLuxuryLoginDays; ++day) {
        OnTap(LoginCell(Page(kNewTab, kLuxuryLogin), day), "Button(Get)",
              [this, day] { New_Login_OnClickLoginRewardGet(day); });
    }

    const Node* trial = Page(kNewTab, kLordTrial);
    _trialDays = RequireAll<Button>(trial, "Image (Menu)/Button ({0})", _UI_TRAIL_MENU_TAB_MAX_);
    for (uint32_t day = 0; day < _trialDays.size(); ++day)
        OnTap(_trialDays[day]->GetNode(), "", [this, day] { New_Trail_OnClickMenuTab(day); });
    BindStepTrack(trial->Require("Image (Info)"),
                  [this](uint32_t step, bool) { New_Trail_OnClickMissionStepReward(step); });
    OnTap(trial, "Image (s)", [this] { New_Trail_OnClickScoreTip(); });
    for (const char* closer : {"Image (locktotal)", "Image (locktotal)/Image(BG)/Button"})
        OnTap(trial, closer, [this] { New_Trail_OnClickCloseUnlockTotal(); });

    const Node* mass = Page(kNewTab, kCastleMass);
    for (uint32_t k = 0; k < kCastleMilestones; ++k)
        OnTap(mass, Format("Image (grid)/Cell ({0})/Button(Get)", k), [this, k] { New_Mass_OnClickGetReward(k); });
    for (int32_t way = 0; way < std::ssize(kEliteHeroSources); ++way)
        OnTap(mass, Format("Ways/Button ({0})", way), [this, way] { New_Mass_OnClickWay(way); });
}

// The luxury login.

void guiRirActivity::New_Login_UpdateUIInfo() {
    for (uint32_t day = 0; day < kLuxuryLoginDays; ++day) {
        Node* cell = LoginCell(Page(kNewTab, kLuxuryLogin), day);
        const uint32_t* reward = RowAt(Missions().listLoginDaysLuxuryRewardDroptable, day);
        SetShown(cell, reward != nullptr);
        if (!reward) continue;
        const TaskState state = LuxuryLoginState(day);
        FormatFill(cell, "TextMeshPro Text (desc)", day + 1);
        SetShown(cell, "Finish", state == TaskState::Claimed);
        SetShown(cell, "Button(Get)", state == TaskState::Claimable);
        SetShown(cell, "Button(Time)", state == TaskState::Unfinished);
        if (state == TaskState::Unfinished) DrawWaitForDay(cell->Require("Button(Time)"), day);
        UpdateRewardSlot(*reward, RewardSlotsOf(cell));
    }
}

void guiRirActivity::New_Login_OnClickLoginRewardGet(uint32_t day) {
    Claim(actionNewActivityGetLoginDayReward, day);
}

// The lord trial.

void guiRirActivity::New_Trail_UpdateUIInfo() {
    const Node* page = Page(kNewTab, kLordTrial);
    ShowSelectedTab(_trialDays, _idxNewTrailMenuTab);
    for (uint32_t day = 0; day < _trialDays.size(); ++day)
        SetShown(_trialDays[day]->GetNode(), "Image (lock)", day >= Record().uLoginDays);

    const uint32_t score = LocalPlayer()->GetMoney(eMoneyTrialScore);
    DrawStepTrack(page->Require("Image (Info)"),
                  TrackSteps(Missions()._listLordTrialScoreStep, score, Record().uLordTrialStepChestRewardGotMask),
                  score);
    SetText(page, "Image (Info)/Image (score)/TextMeshPro Text (score)", ToText(score));

    const std::vector<const MissionData*> missions = TrialMissionsOf(_idxNewTrailMenuTab);
    const std::vector<Node*> cells = RequireAll(page, "List/Content/uiLordTrialCell ({0})", _UI_TRIAL_MISSION_AMOUNT_);
    for (size_t i = 0; i < cells.size(); ++i) {
        SetShown(cells[i], i < missions.size());
        if (i < missions.size()) DrawTrialMission(cells[i], *missions[i]);
    }
    New_Trail_UpdateActivityTimeInfo();
}

void guiRirActivity::DrawTrialMission(const Node* cell, const MissionData& mission) {
    const uint32_t type = mission._type;
    const TaskState state = StateOf(mission);
    SetText(cell, "TextMeshPro Text (desc)", mission.getName());
    DrawProgress(cell, Record().arrLordTrialMissionData[type], mission._tagData);
    UpdateRewardSlot(mission._idDroptable, RewardSlotsOf(cell));
    SetShown(cell, "Finish", state == TaskState::Claimed);
    SetShown(cell, "Button(Go)", state == TaskState::Unfinished);
    SetShown(cell, "Button(Get)", state == TaskState::Claimable);
    ResetButton(cell->Require<Button>("Button(Go)"), [this, type] { New_Trail_OnClickMissionGo(type); });
    ResetButton(cell->Require<Button>("Button(Get)"), [this, type] { New_Trail_OnClickGetReward(type); });
}

void guiRirActivity::New_Trail_UpdateActivityTimeInfo() {
    DrawCountDown(Page(kNewTab, kLordTrial), Missions().uLordTrialMissionDayLimit);
}

void guiRirActivity::ScrollTrialToTop() {
    Page(kNewTab, kLordTrial)->Require<ScrollView>("List")->SetOffset(Vec2(0));
}

void guiRirActivity::New_Trail_OnClickScoreTip() {
    Gui()->ShowWnd(eUIItemDescType);
    Gui()->GetItemDescWnd()->ShowItemInfo(eMoneyTrialScore, 1);
}

void guiRirActivity::New_Trail_OnClickMissionStepReward(uint32_t step) {
    const uint32_t* goal = RowAt(Missions()._listLordTrialScoreStep, step);
    if (!goal || !LocalPlayer()) return;
    if (LocalPlayer()->GetMoney(eMoneyTrialScore) >= *goal && !HasBit(Record().uLordTrialStepChestRewardGotMask, step))
        return Claim(actionNewActivityGetLordTrialStepReward, step);
    if (const uint32_t* reward = RowAt(Missions()._listLordTrialScoreStepRewardDroptable, step))
        OpenGiftBoxInfo(*reward);
}

void guiRirActivity::New_Trail_OnClickMenuTab(uint32_t day) {
    if (_trialDays[day]->GetNode()->Require("Image (lock)")->IsActiveSelf()) return ShowLockedTrialDay(day);
    _idxNewTrailMenuTab = day;
    New_Trail_UpdateUIInfo();
}

void guiRirActivity::ShowLockedTrialDay(uint32_t day) {
    Node* layer = Page(kNewTab, kLordTrial)->Require("Image (locktotal)");
    SetShown(layer, true);
    FormatFill(layer, "TextMeshPro Text (desc)", day + 1);
    const std::vector<DropPreviewEntry> sums = TotalRewardOf(day);
    const std::vector<Button*> slots = RequireAll<Button>(layer, "Grid/Slot ({0})", kSummarySlots);
    for (size_t i = 0; i < slots.size(); ++i) {
        SetShown(slots[i], i < sums.size());
        if (i < sums.size()) ShowItemSlot(slots[i], Item::ForDisplay(sums[i].idItem, sums[i].amount));
    }
}

void guiRirActivity::New_Trail_OnClickCloseUnlockTotal() {
    SetShown(Page(kNewTab, kLordTrial), "Image (locktotal)", false);
}

void guiRirActivity::New_Trail_OnClickGetReward(uint32_t type) {
    Claim(actionNewActivityGetLordTrialReward, type);
}

void guiRirActivity::New_Trail_OnClickMissionGo(uint32_t type) {
    if (type >= eLTMTMax) return;
    const TrialRoute route = RouteOf(type);
    if (route.lock && !CheckSystemOpen(*route.lock, true)) return;
    OnClickClose();
    switch (route.goal) {
        case Goal::Heroes: return GoToHomePage(eUIHeroListType);
        case Goal::Hub: return GoToHomePage(kNavPageWorld);
        case Goal::Place: return GoToWorld(route.place);
        case Goal::Summon: return Gui()->ShowWnd(eUISpinType);
        case Goal::Missions: return Gui()->ShowWnd(eUIMissionAchievementType);
        case Goal::Dismiss: GoToHomePage(eUIHeroListType); return Gui()->ShowWnd(eUIHeroFireResetType, kDismissTab);
        case Goal::Share:
            Gui()->ShowWnd(eUIRirActivityType);
            OnClickMenuTab(kOtherTab);
            return OnClickMenuOtherTab(kShare);
    }
}

// The castle mass.

void guiRirActivity::New_Mass_UpdateUIInfo() {
    for (uint32_t k = 0; k < kCastleMilestones; ++k) {
        Node* cell = Page(kNewTab, kCastleMass)->Require(Format("Image (grid)/Cell ({0})", k));
        const uint32_t* goal = RowAt(Missions().listCastleMassMissionConditionData, k);
        const uint32_t* reward = RowAt(Missions().listCastleMassMissionRewardDroptbale, k);
        SetShown(cell, goal && reward);
        if (!goal || !reward) continue;
        const TaskState state = CastleMassState(k);
        DrawProgress(cell, Record().arrAchievementData[eATSummonEliteHeroAmount], *goal);
        UpdateRewardSlot(*reward, RequireAll<Button>(cell, "Image (reward)/uiSlot ({0})", kRewardSlots));
        SetShown(cell, "Image (Got)", state == TaskState::Claimed);
        SetShown(cell, "TextMeshPro Text (notfinish)", state == TaskState::Unfinished);
        SetShown(cell, "Button(Get)", state == TaskState::Claimable);
    }
    New_Mass_UpdateActivityTimeInfo();
}

void guiRirActivity::New_Mass_UpdateActivityTimeInfo() {
    DrawCountDown(Page(kNewTab, kCastleMass), Missions().uCastleMassMissionDayLimit);
}

void guiRirActivity::New_Mass_OnClickGetReward(uint32_t milestone) {
    Claim(actionNewActivityGetCastleMassReward, milestone);
}

void guiRirActivity::New_Mass_OnClickWay(int32_t idx) {
    OnClickClose();
    if (idx >= 0 && idx < std::ssize(kEliteHeroSources)) Gui()->ShowWnd(kEliteHeroSources[idx]);
}

}  // namespace tarnvale
