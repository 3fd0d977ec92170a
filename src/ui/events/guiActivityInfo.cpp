/*
 * Lists the levels of one activity and starts a fight against the chosen one. Show stores the
 * activity, and UpdateUIInfo sizes the recycling list by the number of table rows. Each cell then
 * asks the window for that activity and works out its own level. A tap runs the checks again,
 * stores the opponent on the player and moves on to team selection.
 */
#include "ui/events/guiActivityInfo.h"

#include "data/tables/ActivityConfig.h"
#include "data/tables/RobotConfig.h"
#include "ui/events/EventUi.h"
#include "ui/events/MissionRules.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

constexpr size_t kStars = 3;

const WindowClass<guiActivityInfo> kWindow("layouts/events/ActivityInfo");
const LayoutComponent<uiActivityLevel> kCell("uiActivityLevel");

// The first level not yet passed. With 4 levels passed it is 5, so level 5 is playable, level 6 is
// locked, and levels 1 to 4 stay open for another try.
uint32_t NextLevel(const Player& player, const ActivityData& row) {
    return player.GetPlayerData()->arrActivityPassStep.at(row.eActivityType) + 1u;
}

// Leaves out the daily tries, so a level with none left still looks open; Refusal reports that
// case on tap.
bool IsLocked(const Player& player, const ActivityData& row) {
    return player.GetLevel() < row.uOpenPlayerLevelCondition ||
           player.GetMaxMapLev() < row.uOpenCampgainLevelCondition || NextLevel(player, row) < row.uLevel;
}

/// Why a level cannot be played now, if so.
std::optional<std::string> Refusal(const Player& player, const ActivityData& row) {
    if (player.GetLevel() < row.uOpenPlayerLevelCondition)
        return GameTxt(eGTDUnlockPlayerLevelLimit, row.uOpenPlayerLevelCondition);
    if (player.GetMaxMapLev() < row.uOpenCampgainLevelCondition)
        return GameTxt(eGTDUnlockMapLevelLimit, guiManager::GetLevelFormat(row.uOpenCampgainLevelCondition));
    // A daily limit of 0 means the tries are not checked at all.
    if (row.uPerdayLimitTimes != 0 && TriesLeft(*player.GetPlayerData(), row) == 0) return GameTxt(eGTDTodayTimeEmtpy);
    if (NextLevel(player, row) < row.uLevel) return GameTxt(eGTDActivityUnlockPreLevel);
    return std::nullopt;
}

}  // namespace

void guiActivityInfo::OnCreate() {
    _lvsLevels = Require<RecyclingList>("Image(Context)/Image(List)/List");
    _txtActivityLeaveTime = Require<Text>("Image(Context)/TextMeshPro Text(reflashtime)");
    OnClick("Image(Context)/Button(Back)", [this] { OnClickBack(); });
    InitRichInfo();
}

void guiActivityInfo::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    // Must be set before the refresh, since the title, the tries and the list length all depend on
    // GetCurrentActivity.
    _nExtData1 = nData1;
    UpdateUIInfo();
}

void guiActivityInfo::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    UpdateRichInfo();
    const ActivityData* base = BaseRowOf(GetCurrentActivity());
    if (!base) return;
    SetText(GetNode(), "Image(Context)/Title", base->gtTitle.GetText());
    FormatFill(_txtActivityLeaveTime, TriesLeft(*LocalRecord(), *base));
    RefreshList(_lvsLevels, Tables()->GetActivityConfig()->GetDataAmount(GetCurrentActivity()));
}

void guiActivityInfo::OnClickBack() {
    OnClickClose();
    // Two activities do not lead back to the activity window: the gem one returns to its own home
    // page, and the dragon one just closes.
    if (GetCurrentActivity() == eActivityTypeGem) return GoToHomePage(eUIGodWeaponType);
    if (GetCurrentActivity() != eActivityTypeFoundDragon) Gui()->ShowWnd(eUIActivityType);
}

void uiActivityLevel::ScrollCellIndex(int idx) {
    const _eActivityType activity = Gui()->GetActivityInfoWnd()->GetCurrentActivity();
    // List positions count from 0 and levels from 1, so position 0 shows level 1.
    const auto level = static_cast<uint32_t>(idx + 1);
    const ActivityData* row = Tables()->GetActivityConfig()->GetData(activity, level);
    const Player* player = LocalPlayer();
    if (!row || !player) return;

    const Node* cell = GetNode();
    const bool locked = IsLocked(*player, *row);
    SetSprite(cell, "", row->GetIcon());
    SetText(cell, "TextMeshPro Text (name)", row->gtHardLevelTip.GetText());
    SetSprite(cell, "Image (lock)", row->GetBG());
    SetShown(cell, "Image (lock)", locked);
    SetShown(cell, "Image (lock)/TextMeshPro Text", locked && row->uOpenCampgainLevelCondition != 0);
    FormatFill(cell, "Image (lock)/TextMeshPro Text", guiManager::GetLevelFormat(row->uOpenCampgainLevelCondition));
    // All three stars share one state: coloured for a level already passed, grey for the next one
    // and for locked ones.
    for (Image* star : RequireAll<Image>(cell, "Grid/Image ({0})", kStars))
        star->SetGray(locked || level == NextLevel(*player, *row));
    // A recycled cell comes back for other levels, so the old handler must be replaced. The new
    // one holds the activity and level by value.
    ResetButton(Require<Button>(""), [=] { OnClickLevel(activity, level); });
    NameCell(idx);
}

void uiActivityLevel::OnClickLevel(_eActivityType type, uint32_t nLevel) {
    Player* player = LocalPlayer();
    const ActivityData* row = Tables()->GetActivityConfig()->GetData(type, nLevel);
    if (!player || !row) return;
    if (const auto refusal = Refusal(*player, *row)) return Gui()->ShowTips(*refusal, Color::Red(), true);
    auto opponent = Tables()->GetRobotConfig()->GetRobotData(row->idTeamOrPowerPercent);
    if (!opponent) return;
    // The opponent is stored before team selection opens, so that it is already in place when that
    // window comes up.
    player->SetUITempTargetInfo(std::move(opponent));
    Gui()->ShowWnd(eUISelectTeamType, type, static_cast<int32_t>(nLevel));
    Gui()->HideWnd(eUIActivityInfoType);
}

}  // namespace tarnvale
