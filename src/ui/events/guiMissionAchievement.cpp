/*
 * Runs the window for daily missions, weekly missions and achievements. UpdateUIInfo rebuilds the
 * list of the selected tab from the player's record, and the cells then fetch their rows from the
 * window by index. The two mission tabs share one panel with a score track, while achievements
 * have their own. Claims are only sent as requests from here, and the score animation is started
 * separately through ShowDayMissionScoreEffect. The badges are worked out from the record itself,
 * so they do not depend on which tab is open.
 */
#include "ui/events/guiMissionAchievement.h"

#include "data/tables/AchievementDataConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Scene.h"
#include "model/PlayerBookkeeping.h"
#include "ui/events/EventUi.h"
#include "ui/events/MissionRules.h"
#include "ui/events/StepTrack.h"
#include "ui/framework/Tabs.h"
#include "ui/framework/guiCommon.h"
#include "ui/framework/guiScreenTip.h"
#include "ui/framework/uiGameCell.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {

using bookkeeping::ValueAt;

namespace {

constexpr uint32_t kFlyingStars = 10;
constexpr float kFlightSeconds = 1;
constexpr float kRollSeconds = 0.5f;

std::vector<TrackStep> ScoreSteps(const _stPlayerData& data, _eMissionMainType period) {
    std::vector<TrackStep> steps = TrackSteps(Tables()->GetMissionConfig()->_arrListScoreStep[period],
                                              data.arrMissionScores[period], data.arrMissionGotMask[period]);
    // Cuts the table's steps down to what the track has room for; a shorter list is left as it is.
    steps.resize(std::min(steps.size(), guiMissionAchievement::_UI_MISSION_STEP_MAX_));
    return steps;
}

template <class Row>
bool StartsClaimable(const _stPlayerData& data, const std::vector<const Row*>& listed) {
    // Looks only at the first row, so it speaks for the whole list only as long as the lists put
    // claimable rows first. An empty list has nothing to claim.
    return !listed.empty() && StateOf(data, *listed.front()) == TaskState::Claimable;
}

bool HasScoreReward(const _stPlayerData& data, _eMissionMainType period) {
    // A period earns its badge either through a finished mission or through a step on the score
    // track that is waiting to be collected.
    return StartsClaimable(data, ListMissions(data, period)) ||
           std::ranges::any_of(ScoreSteps(data, period), &TrackStep::IsWaiting);
}

/// What the rows of both lists have in common.
class uiTaskCell : public uiGameCell {
protected:
    static guiMissionAchievement& Window() { return *Gui()->GetMissionAchievement(); }

    void DrawProgress(uint32_t value, uint32_t target) {
        FillBar(GetNode(), "Image (Bar)/Bar", value, target);
        FormatFill(GetNode(), "TextMeshPro Text (value)", GobalFun::FormatKFlag(value), GobalFun::FormatKFlag(target));
    }

    void DrawButtons(TaskState state, std::function<bool()> go, std::function<void()> claim) {
        // At most one of the two buttons is shown; a claimed entry shows neither.
        SetShown(GetNode(), "Button(Go)", state == TaskState::Unfinished);
        SetShown(GetNode(), "Button(Get)", state == TaskState::Claimable);
        ResetButton(Require<Button>("Button(Get)"), std::move(claim));
        // The callback is moved into the handler because the click comes long after this method
        // has returned.
        ResetButton(Require<Button>("Button(Go)"), [go = std::move(go)] {
            // The window closes only if `go` reports success, so a refused jump leaves the player
            // here.
            if (go()) Gui()->HideWnd(eUIMissionAchievementType);
        });
    }
};

class uiMissionCellCallback : public uiTaskCell {
public:
    void ScrollCellIndex(int idx) override {
        const _stPlayerData* data = LocalRecord();
        const MissionData* row = Window().GetMissionDataByIndex(idx);
        // A cell past the end of the list gets no row and is left untouched.
        if (!data || !row) return;
        SetSprite(GetNode(), "Slot (0)/Icon", guiMissionAchievement::GetMissionIcon(row->_eMainType));
        SetText(GetNode(), "Slot (0)/Overlay", ToText(row->_uScore));
        SetText(GetNode(), "TextMeshPro Text (desc)", row->getName());
        // The counter is capped at the target: 7 of 5 is drawn as 5 of 5.
        DrawProgress(std::min(CounterOf(*data, *row), row->_tagData), row->_tagData);

        const TaskState state = StateOf(*data, *row);
        SetShown(GetNode(), "Finish", state == TaskState::Claimed);
        DrawButtons(
            state, [row] { return Window().OnClickMissionGo(row->_eMainType, row->_type); },
            [row] { Net()->Request_Action(actionMissionGetScores, row->_eMainType, row->_type); });
        NameCell(idx);
    }
};

class uiAchievementCellCallback : public uiTaskCell {
public:
    void ScrollCellIndex(int idx) override {
        // The slots are fetched before the row is checked, because they have to be unbound even
        // when there is no entry.
        const auto slots = RequireAll<Button>(GetNode(), "Grid(rewards)/Slot ({0})", kRewardSlots);
        // A cell left without an entry must not claim or go for the one it showed before.
        for (Button* button : slots) button->onClick.RemoveAll();
        for (const char* button : {"Button(Get)", "Button(Go)"}) Require<Button>(button)->onClick.RemoveAll();
        const _stPlayerData* data = LocalRecord();
        const AchievementData* row = Window().GetAchieventmentDataByIndex(idx);
        if (!data || !row) return;
        const TaskState state = StateOf(*data, *row);
        const bool finished = state == TaskState::Claimed;
        // The step can stand one past the last stage when everything has been claimed. The limit
        // keeps the index inside `_arrData` and `_arrReward`, and the last stage stays on view.
        const auto stage =
            std::min<uint32_t>(ValueAt(data->arrAchievementStep, row->_uType), AchievementData::kSteps - 1);
        const uint32_t target = row->_arrData[stage];

        SetText(GetNode(), "TextMeshPro Text (desc)", row->getDesc());
        SetShown(GetNode(), "TextMeshPro Text (value)", !finished);
        // A finished achievement draws a full bar whatever its counter says.
        DrawProgress(finished ? target : ValueAt(data->arrAchievementData, row->_uType), target);
        DrawButtons(
            state, [row] { return Window().OnClickAchievementGo(row->_uType); },
            [row, stage] {
                // The rewards are items, so room for them is checked before the request goes out.
                if (RequireFreeSlots()) Net()->Request_Action(actionGetAchievementReward, row->_uType, stage);
            });

        UpdateRewardSlot(row->_arrReward[stage], slots);
        for (const Button* slot : slots) SetShown(slot->GetNode(), "Got", finished);
        NameCell(idx);
    }
};

const WindowClass<guiMissionAchievement> kWindow("layouts/events/MissionAchievement");
const LayoutComponent<uiMissionCellCallback> kMissionCell("uiMissionCellCallback");
const LayoutComponent<uiAchievementCellCallback> kAchievementCell("uiAchievementCellCallback");

}  // namespace

void guiMissionAchievement::OnCreate() {
    _tfMission = Require("Image(Context)/Image (Info)/Image (Mission)");
    _tfAchievement = Require("Image(Context)/Image (Info)/Image (Achievement)");
    _txtScore = _tfMission->Require<uiValueTo>("Image (score)/TextMeshPro Text (score)");
    for (int32_t i = 0; i < _UI_MENU_TAB_MAX_; ++i) {
        _arrMenuTab.push_back(OnClick(Format("Image(Context)/Image (BG)/Image (Menu)/Button ({0})", i),
                                      [this, i] { OnClickMenuTab(i); }));
    }
    BindStepTrack(_tfMission, [this](uint32_t step, bool open) { OnClickMissionStepReward(step, open); });
    CloseOnClick("Image(Context)/Button(Back)");
    InitRichInfo();
}

void guiMissionAchievement::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    // Marks every tab as newly chosen, so each list is filled afresh the first time it is seen
    // after opening.
    _arrShowFlag.fill(true);
    OnClickMenuTab(nData1);
}

void guiMissionAchievement::OnClickMenuTab(int32_t idx) {
    const _stPlayerData* data = LocalRecord();
    if (!data) return;
    // Callers may pass any number; one outside the range ends on the nearest tab.
    _idxMenuTab = std::clamp<int32_t>(idx, kDaily, kAchievements);
    _arrShowFlag[_idxMenuTab] = true;
    // A score still on its way belongs to the tab that is being left.
    CancelInvoke("DelayScoreEffect");
    // Sets the number directly, without rolling, since it now belongs to another period.
    _txtScore->SetValue(static_cast<int32_t>(data->arrMissionScores[GetCurrentMissionMainType()]));
    UpdateUIInfo();
}

void guiMissionAchievement::OnUpdate() {
    // The time left is redrawn only on some frames, which is enough for a countdown.
    if (!EveryNthFrame(kFramesPerCountDown) || !LocalPlayer()) return;
    UpdateRichInfo();
    if (_idxMenuTab != kAchievements) UpdateLeaveTime();
}

void guiMissionAchievement::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    UpdateRichInfo();
    ShowSelectedTab(_arrMenuTab, _idxMenuTab);
    SetShown(_tfMission, _idxMenuTab != kAchievements);
    SetShown(_tfAchievement, _idxMenuTab == kAchievements);
    if (_idxMenuTab == kAchievements) {
        // The list is stored before the cells are filled, because they ask for their rows by index
        // while being drawn.
        _listAchievementData = ListAchievements(*LocalRecord());
        FillTabList(_tfAchievement->Require<RecyclingList>("Image(List)/List"), _listAchievementData.size());
    } else {
        UpdateMissions();
    }
    UpdateHelpRedPoint();
}

void guiMissionAchievement::UpdateMissions() {
    // Dereferences the record unchecked; the only caller, UpdateUIInfo, has looked for the player
    // first.
    const _stPlayerData& data = *LocalRecord();
    const _eMissionMainType period = GetCurrentMissionMainType();
    SetSprite(_tfMission, "Image (score)", GetMissionIcon(period));
    UpdateLeaveTime();
    DrawStepTrack(_tfMission, ScoreSteps(data, period), data.arrMissionScores[period]);
    _listMissionData = ListMissions(data, period);
    FillTabList(_tfMission->Require<RecyclingList>("Image(List)/List"), _listMissionData.size());
}

void guiMissionAchievement::UpdateLeaveTime() {
    // The daily tab counts down to the end of the day, the weekly one to the end of the week.
    const uint32_t left = _idxMenuTab == kDaily ? SecondsLeftToday() : Kernel()->GetWeekEndLeaveTime();
    FormatFill(_tfMission, "Image (time)/TextMeshPro Text", GobalFun::FormatLeaveTime(left, false));
}

void guiMissionAchievement::FillTabList(RecyclingList* list, size_t count) {
    // Reads the flag and clears it, so only the first fill after choosing a tab counts as new.
    const bool chosen = std::exchange(_arrShowFlag[_idxMenuTab], false);
    // The last argument is true for a newly chosen tab or a changed number of rows. A refresh with
    // 8 rows before and after passes false.
    FillList(list, count, chosen || static_cast<int>(count) != list->Count());
}

bool guiMissionAchievement::IsRedPointLogic(uint32_t index) {
    const _stPlayerData* data = LocalRecord();
    if (!data) return false;
    // The badge numbers are the tab numbers, which is why UpdateHelpRedPoint can pass its loop
    // index. The combined badge asks for all three tabs.
    const auto asked = [index](uint32_t tab) { return index == tab || index == kAnyBadge; };
    return (asked(kDaily) && HasScoreReward(*data, eMMTNormal)) ||
           (asked(kWeekly) && HasScoreReward(*data, eMMTWeek)) ||
           (asked(kAchievements) && StartsClaimable(*data, ListAchievements(*data)));
}

void guiMissionAchievement::UpdateHelpRedPoint() {
    if (!IsShowing()) return;
    for (uint32_t i = 0; i < _arrMenuTab.size(); ++i) SetShown(_arrMenuTab[i]->GetNode(), "new", IsRedPointLogic(i));
}

void guiMissionAchievement::OnClickMissionStepReward(uint32_t idx, bool) {
    const _stPlayerData* data = LocalRecord();
    if (!data) return;
    const _eMissionMainType period = GetCurrentMissionMainType();
    // The state is worked out again from the record and the handler's second argument is ignored.
    // A step that is not waiting only shows what its box contains.
    if (!ValueAt(ScoreSteps(*data, period), idx).IsWaiting())
        return OpenGiftBoxInfo(ValueAt(Tables()->GetMissionConfig()->_arrListScoreStepRewardDroptable[period], idx));
    if (RequireFreeSlots()) Net()->Request_Action(actionGetMissionScoreRewardStep, period, idx);
}

void guiMissionAchievement::ShowDayMissionScoreEffect(uint32_t uS, uint32_t uToS) {
    if (!_txtScore) return;
    // Kept in members because the roll starts only when the stars arrive, a second later. Changing
    // tabs in between cancels it.
    _nS = static_cast<int32_t>(uS);
    _nToS = static_cast<int32_t>(uToS);
    Invoke("DelayScoreEffect", kFlightSeconds, [this] { DelayScoreEffect(); });
    Gui()->GetScreenTip()->PlayCollectEffect("Collect", Vec3(ScreenSize() / 2.0f, 0),
                                             _txtScore->GetNode()->Parent()->Position(), kFlyingStars,
                                             GetMissionIcon(eMMTNormal));
    Audio()->Play(AudioUI, "ui_collect_002");
}

void guiMissionAchievement::DelayScoreEffect() {
    _txtScore->ValueTo("", _nS, _nToS, kRollSeconds);
    Node* star = _txtScore->GetNode()->Parent();
    // Stops a pulse that is still running, so that two of them do not pull at the same scale.
    Tween::KillAll(star);
    // One pulse takes 0.01 + 0.09 = 0.1 seconds, so five of them last 0.5 seconds, as long as the
    // number rolls.
    Tween::Sequence(star).Append(Tween::Scale(star, 0.9f, 0.01f)).Append(Tween::Scale(star, 1.0f, 0.09f)).SetLoops(5);
}

const MissionData* guiMissionAchievement::GetMissionDataByIndex(size_t i) const {
    // The cells pass a signed index, which becomes a very large number here if it is negative;
    // they check the result for null.
    return ValueAt(_listMissionData, i);
}

const AchievementData* guiMissionAchievement::GetAchieventmentDataByIndex(size_t i) const {
    return ValueAt(_listAchievementData, i);
}

const Sprite* guiMissionAchievement::GetMissionIcon(uint32_t) {
    // The argument is ignored, so every kind of mission has the same icon.
    return guiManager::LoadIcon("icon/Img_1_171");
}

}  // namespace tarnvale
