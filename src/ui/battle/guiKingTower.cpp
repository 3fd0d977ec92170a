/*
 * Draws five tower cells and starts a fight with the guard of the next floor in the one clicked.
 * The cell index is the key throughout: added to the tower bases it gives the activity type and
 * the system lock, so both enumerations must follow the order of the cells. UpdateUIInfo redraws
 * from the local player's record, while IsRedPointLogic works apart from the drawing and remembers
 * its findings in the _arrRP fields between calls.
 */
#include "ui/battle/guiKingTower.h"

#include "data/ActivityCalendar.h"
#include "data/GameText.h"
#include "ui/battle/ContestUi.h"

namespace tarnvale {
namespace {

using namespace contest;

constexpr size_t kRewardSlots = 2;
/// Below this floor of the king tower the badge is always on.
constexpr uint32_t kEarlyFloors = 100;

const WindowClass<guiKingTower> kWindow("layouts/battle/KingTower");

const ActivityData* FirstFloor(uint32_t idx) {
    return Activities().GetData(eActivityTypeTower + idx, 1);
}

bool IsUnlocked(uint32_t idx, bool bTip = false) {
    return CheckSystemOpen(static_cast<_eSystemLockType>(eSLockTower + idx), bTip);
}

bool IsOpenNow(const ActivityData& firstFloor) {
    return IsOpenOn(firstFloor, Kernel()->GetOpenWeeks(), Kernel()->GetWeekDay());
}

// The lock is tested before the schedule, so a locked tower says so even while its week is open.
// The record counts floors passed, hence the added one: 12 passed shows 13. A closed tower shows
// the time left until its turn.
std::string StatusOf(const Player& player, uint32_t idx, const ActivityData& first) {
    if (!IsUnlocked(idx)) return GameTxt(eGTLockNow);
    if (IsOpenNow(first))
        return GameTxt(eGTDLevelTitle, player._playerdata->arrActivityPassStep[eActivityTypeTower + idx] + 1);
    const uint32_t wait = SecondsUntilTowerWeek(first, Kernel()->GetOpenWeeks(), Kernel()->GetWeekEndLeaveTime());
    return GameTxt(eGTTimeAfter, GobalFun::FormatLeaveTime(wait, false));
}

}  // namespace

void guiKingTower::OnCreate() {
    InitRichInfo();
    OnClick("Image(Context)/Button(Back)", [this] { OnClickBack(); });
    OnClick("Image(Context)/Button (Tip)", [this] { OnClickTips(); });
    OnClick("Image(Context)/Button(Rank)", [this] { OnClickRank(); });
    for (uint32_t idx = 0; idx < _UI_TWOER_CELL_MAX_; ++idx) {
        const std::string path = Format("Image(Context)/Image (Info)/Image (tower)/Image ({0})", idx);
        // The handler takes idx by value because it outlives the loop.
        const Node* cell = OnClick(path, [this, idx] { OnClickTower(idx); })->GetNode();
        _arrCellTowerTip[idx] = cell->Require<Text>("TextMeshPro Text (tip)");
        _arrCellTowerRewardSlots[idx] = RequireAll<Button>(cell, "Rewards/Slot ({0})", kRewardSlots);
        _arrCellTowerNoActive[idx] = cell->Require("Image (noactive)");
        if (idx == 0) _tfNewTip = cell->Require("Image (tip)");
        if (const ActivityData* first = FirstFloor(idx)) SetText(cell, "Days", first->gtOpenTimeDesc.GetText());
    }
}

void guiKingTower::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    Audio()->Play(AudioBackground, "bg_001");
    UpdateUIInfo();
}

void guiKingTower::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    UpdateRichInfo();
    SetShown(_tfNewTip, _bHelpGotoFlag);
    for (uint32_t idx = 0; idx < _UI_TWOER_CELL_MAX_; ++idx) DrawTower(*LocalPlayer(), idx);
}

void guiKingTower::DrawTower(const Player& player, uint32_t idx) {
    const ActivityData* first = FirstFloor(idx);
    if (!first) return;
    const ActivityData* next = NextFloorOf(player, eActivityTypeTower + idx);
    SetShown(_arrCellTowerNoActive[idx], !IsOpenNow(*first));
    _arrCellTowerTip[idx]->SetText(StatusOf(player, idx, *first));
    // With no next floor, the slots fall back to the rewards of the first.
    UpdateRewardSlot((next ? next : first)->idDroptable, _arrCellTowerRewardSlots[idx]);
}

bool guiKingTower::IsRedPointLogic(uint32_t) {
    const Player* player = LocalPlayer();
    if (!player || !IsUnlocked(0)) return false;
    const _stPlayerData& record = *player->_playerdata;
    // Returns ahead of the loop, so the remembered flags stay untouched until 100 floors are
    // passed.
    if (record.arrActivityPassStep[eActivityTypeTower] < kEarlyFloors) return true;
    for (uint32_t idx = 0; idx < _UI_TWOER_CELL_MAX_; ++idx) {
        const ActivityData* first = FirstFloor(idx);
        if (!first || !IsUnlocked(idx)) continue;
        // CanBeatNextFloor stands on the left so that it can still record a new power and level
        // when the flag is already set. The old flag then keeps the badge lit until the tower
        // closes.
        _arrRP[idx] = IsOpenNow(*first) && (CanBeatNextFloor(*player, idx) || _arrRP[idx]);
        // Stops at the first lit tower; the flags of later ones keep their last values.
        if (_arrRP[idx]) return true;
    }
    return record.arrActivityTodayTimes[eActivityTypeTower] == 0;
}

// Answers from memory when the badge is lit and neither team power nor next level has changed
// since the last success. Power 5000 against a guard of 4800 stores 5000 and the level, so a
// repeat call skips the guard. The power is shared by the towers, the level is kept per tower.
bool guiKingTower::CanBeatNextFloor(const Player& player, uint32_t idx) {
    const ActivityData* next = NextFloorOf(player, eActivityTypeTower + idx);
    if (next && _arrRP[idx] && _uLastRPTeamPower == player._uMaxTeamPower && _arrRPLevel[idx] == next->uLevel)
        return true;
    const auto guard = GuardOf(next);
    if (!guard || player._uMaxTeamPower < guard->uTeamPower) return false;
    _uLastRPTeamPower = player._uMaxTeamPower;
    _arrRPLevel[idx] = next->uLevel;
    return true;
}

void guiKingTower::OnClickTower(uint32_t idx) {
    if (!LocalPlayer()) return;
    const ActivityData* first = FirstFloor(idx);
    const ActivityData* next = NextFloorOf(*LocalPlayer(), eActivityTypeTower + idx);
    // The unlock test asks for a tip and comes after the row checks; a tower outside its opening
    // time is ignored without one.
    if (!first || !next || !IsUnlocked(idx, true) || !IsOpenNow(*first)) return;
    const auto guard = GuardOf(next);
    if (!guard) return;
    _bHelpGotoFlag = false;
    BeginSelection(*this, guard, eActivityTypeTower + idx, next->uLevel);
}

void guiKingTower::OnClickBack() {
    GoHome(*this, std::exchange(_bHelpGotoFlag, false));
}

void guiKingTower::OnClickTips() {
    ShowTextDialog(eKingTowerSystemTip);
}

void guiKingTower::OnClickRank() {
    if (CheckSystemOpen(eSLockRank, true)) Gui()->ShowWnd(eUIRankType, eRTTowerNormalRank);
}

}  // namespace tarnvale
