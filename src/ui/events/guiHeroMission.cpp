/*
 * Shows the dispatch missions in the player's record and offers the action that fits each one's
 * state. No state is stored here: StateOf derives it from the finish time and the server clock
 * whenever it is needed. A periodic refresh therefore moves a mission from running to done by
 * itself. Taps either send a request or open a dialog that is given the price.
 */
#include "ui/events/guiHeroMission.h"

#include "data/tables/MolinMissionConfig.h"
#include "ui/events/EventUi.h"
#include "ui/events/MissionRules.h"
#include "ui/framework/guiCommon.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

// Follows the size of the array in the player's record; if that grows, the layout needs as many
// cells, since OnCreate requires each one.
constexpr uint32_t kMissions = std::tuple_size_v<decltype(_stPlayerData::arrMolinMission)>;
constexpr uint32_t kMostStars = 6;

const WindowClass<guiHeroMission> kWindow("layouts/events/HeroMission");

DispatchState StateOf(const _stMolinMission& mission) {
    return DispatchStateOf(mission.uMissionFinishTime, Kernel()->GetServerTime());
}

uint32_t SecondsLeft(const _stMolinMission& mission) {
    // Subtracts just while the mission runs; in the other states the unsigned difference could
    // wrap, so they give 0.
    return StateOf(mission) == DispatchState::Running ? mission.uMissionFinishTime - Kernel()->GetServerTime() : 0;
}

uint32_t RefreshPrice(const _stPlayerData& data) {
    const std::vector<uint32_t>& prices = Tables()->GetMolinMissionConfig()->listReflashCost;
    // The price climbs with each refresh today and then stays at the last entry: with prices 10,
    // 20, 50 and 5 refreshes, min(5, 2) = 2 gives 50. The check for an empty list comes first
    // because size() - 1 would wrap.
    return prices.empty() ? 0 : prices[std::min<size_t>(data.usTodayMolinMissionReflashTimes, prices.size() - 1)];
}

}  // namespace

void guiHeroMission::OnCreate() {
    const std::string panel = "Image(Context)/Image (Info)/Image (Mission)";
    _tfMission = Require(panel);
    for (uint32_t i = 0; i < kMissions; ++i) {
        const std::string cell = Format("{0}/Image(List)/List/Context/uiHeroMissionCell ({1})", panel, i);
        _arrCell.push_back(Require(cell));
        OnClick(cell + "/Button(Get)", [this, i] { OnClickGetMissionReward(i); });
        OnClick(cell + "/Button(Assign)", [this, i] { OnClickMissionAssign(i); });
        OnClick(cell + "/Button(Quick)", [this, i] { OnClickMissionQuick(i); });
    }
    OnClick(panel + "/Button(Reset)", [this] { OnClickReflash(); });
    OnClick("Image(Context)/Button(Back)", [this] { OnClickBack(); });
    BindAssign();
    InitRichInfo();
}

void guiHeroMission::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    Audio()->Play(AudioBackground, "bg_003");
    // Each visit starts with the assign panel closed and the list at its top, not as the last
    // visit left them.
    OnClickCloseAssign();
    _tfMission->Require<ScrollView>("Image(List)/List")->SetOffset(Vec2(0));
    UpdateUIInfo();
    Audio()->Play(AudioTalk, "ui_mission_talk");
}

void guiHeroMission::OnUpdate() {
    // Redraws the whole window and not just the times, because buttons and bars change too when a
    // mission ends.
    if (EveryNthFrame(kFramesPerCountDown)) UpdateUIInfo();
}

void guiHeroMission::UpdateUIInfo() {
    const _stPlayerData* data = LocalRecord();
    if (!IsShowing() || !data) return;
    UpdateRichInfo();
    // The hint is looked up with Find and may be absent, unlike the nodes fetched with Require.
    if (Node* hint = _arrCell[0]->Find("Button(Assign)/Image (tip)")) SetShown(hint, _bHelpGotoFlag);
    FormatFill(_tfMission, "Button(Reset)/TextMeshPro Text (cost)", RefreshPrice(*data));
    FormatFill(_tfMission, "TextMeshPro Text (leavetime)", GobalFun::FormatLeaveTime(SecondsLeftToday(), false));

    bool anyFree = false;
    for (uint32_t i = 0; i < kMissions; ++i) {
        const _stMolinMission& mission = data->arrMolinMission[i];
        const MolinMissionData* row = Tables()->GetMolinMissionConfig()->GetData(mission.idMission);
        // A mission without a table row keeps its cell as it was and does not count as free for
        // the reset button.
        if (!row) continue;
        UpdateCell(_arrCell[i], mission, *row);
        anyFree |= StateOf(mission) == DispatchState::Free;
    }
    // Refreshing is offered as long as at least one listed mission has not been sent out.
    uiButtonDisable::Of(_tfMission->Require<Button>("Button(Reset)"))->SetDisable(!anyFree, anyFree);
}

void guiHeroMission::UpdateCell(const Node* cell, const _stMolinMission& mission, const MolinMissionData& row) {
    UpdateRewardSlot(row.idRewardDroptable, std::array{cell->Require<Button>("Slot (0)")});
    SetShown(cell, "Slot (0)/Light", row.uStar >= kMostStars);
    SetText(cell, "TextMeshPro Text (desc)", row.gtDesc.GetText());
    // Lights the first uStar of six stars: a mission with 4 stars lights 0 to 3.
    for (uint32_t i = 0; i < kMostStars; ++i)
        SetShown(cell, Format("Image (stars)/Image ({0})/Image", i), i < row.uStar);

    const DispatchState state = StateOf(mission);
    SetShown(cell, "Button(Assign)", state == DispatchState::Free);
    SetShown(cell, "Button(Quick)", state == DispatchState::Running);
    SetShown(cell, "Button(Get)", state == DispatchState::Done);
    SetShown(cell, "Finish", state == DispatchState::Claimed);
    SetShown(cell, "Time", state == DispatchState::Free);
    SetShown(cell, "Image (Bar)", state != DispatchState::Free);
    // The space at the end belongs to the path; trimming it would look for another node.
    FormatFill(cell, "Time/TextMeshPro Text (time) ", GobalFun::FormatLeaveTime(row.uMissionTime, false));

    const uint32_t left = SecondsLeft(mission);
    Text* label = cell->Require<Text>("Image (Bar)/TextMeshPro Text (value)");
    // With no time left the label returns to the original text kept by its languageSwitch,
    // replacing the last count-down.
    label->SetText(left > 0 ? GobalFun::FormatLeaveTime(left, false) : languageSwitch::Of(label)->GetORGTxt());
    // The share of time already spent: 900 of 3600 seconds left fills 1 - 0.25 = 0.75. Done and
    // claimed missions have 0 left and show a full bar, and the minimum of 1 prevents a division
    // by zero.
    cell->Require<Image>("Image (Bar)/Bar")
        ->SetFillAmount(1 - static_cast<float>(left) / static_cast<float>(std::max(row.uMissionTime, 1u)));
}

bool guiHeroMission::IsRedPointLogic(uint32_t) {
    if (!LocalPlayer() || !CheckSystemOpen(eSLockHeroMisson)) return false;
    return std::ranges::any_of(LocalRecord()->arrMolinMission, [](const _stMolinMission& mission) {
        // Both states wait for the player, either to send heroes or to collect; running and
        // claimed missions do not.
        return StateOf(mission) == DispatchState::Free || StateOf(mission) == DispatchState::Done;
    });
}

void guiHeroMission::OnClickBack() {
    OnClickClose();
    ReturnHome(std::exchange(_bHelpGotoFlag, false));
}

void guiHeroMission::OnClickGetMissionReward(uint32_t idx) {
    if (RequireFreeSlots()) Net()->Request_Action(actionMolinMissionFinish, idx);
}

void guiHeroMission::OnClickMissionQuick(uint32_t idx) {
    const uint32_t left = LocalPlayer() ? SecondsLeft(LocalRecord()->arrMolinMission.at(idx)) : 0;
    // A mission may have ended since the button was drawn, and then there is nothing left to pay
    // for.
    if (left == 0) return;
    const uint32_t price = QuickFinishPrice(Tables()->GetMolinMissionConfig()->fQuickDiamondCostPerSecond, left);
    // Nothing is spent here; the dialog receives the mission's index and the price worked out at
    // the moment of the tap.
    OpenDialog(eCDTHeroMissionQuick, static_cast<int32_t>(idx), static_cast<int32_t>(price));
}

void guiHeroMission::OnClickReflash() {
    if (!LocalPlayer()) return;
    const uint32_t price = RefreshPrice(*LocalRecord());
    // Having exactly the price is enough. A shortage ends in a tip, and the dialog does not open.
    if (LocalPlayer()->GetDiamond() < price) return Gui()->ShowTips(GameTxt(eCDTDiamondLess), Color::Green(), true);
    OpenDialog(eCDTReflashHeroMission, static_cast<int32_t>(price));
}

}  // namespace tarnvale
