// The first run of the Abyss Land. Its level has one fixed road, and the lessons are tied to blocks of it.

#include "data/tables/MapLevelConfig.h"
#include "map/GameMap.h"
#include "map/KXPrefabFactory.h"
#include "map/screens/guiAbyssLand.h"
#include "map/screens/guiAdventureResult.h"
#include "map/screens/guiNolve.h"
#include "map/screens/uiTouch.h"
#include "ui/battle/guiSelectTeam.h"
#include "ui/framework/Ui.h"
#include "ui/framework/dialogs/uiCommonDialog_RemiansChest.h"
#include "ui/framework/guiCommon.h"
#include "ui/framework/tutorial/BlockCollideDestory.h"
#include "ui/framework/tutorial/guiHelp.h"

namespace tarnvale {
namespace {

// The road runs west along one row and then south along one column, and is three blocks wide.
constexpr int32_t kRoadRow = 25;
// The row and this column meet at block (20, 25), the corner where the arrows turn from west to
// south.
constexpr int32_t kRoadColumn = 20;
constexpr int32_t kFirstArrowX = 25;
constexpr int32_t kFirstStopX = 23;
// Each InSight row lies two or three blocks before its goal, 23 for 21, 20 for 18 and 9 for 6. The
// avatar is halted there, and a walk of known length covers the rest.
constexpr int32_t kTraderInSightY = 23;
constexpr int32_t kTraderY = 21;
constexpr int32_t kMonsterInSightY = 20;
constexpr int32_t kMonsterY = 18;
constexpr int32_t kExitInSightY = 9;
constexpr int32_t kExitY = 6;

constexpr float kYawWest = -90;
constexpr float kYawSouth = 180;
constexpr Vec3 kOnTheFloor{0, 0.01f, 0};
// Tips share blocks 23 and 20 of the road's row with arrows laid at 0.01, so this height keeps the
// two 0.04 apart.
constexpr Vec3 kAboveTheFloor{0, 0.05f, 0};

/// The lengths of the tutorial's own walks, in blocks.
constexpr float kUsualWalk = 3;
// From column 20, row 23 to column 21, row 21 is one block across and two down, about 2.24 blocks,
// so 2.5 leaves a little slack.
constexpr float kWalkToTrader = 2.5f;

constexpr int32_t kTapToMove = 0;
constexpr int32_t kPadToMove = 1;
// In seconds, counted from the moment control was first forced, not from the latest walk.
constexpr float kLongestForcedMove = 10;
constexpr float kWindowOpening = 0.25f;
constexpr int32_t kResultStageComplete = 2;
constexpr uint32_t kTaughtRemains = 0;

bool CanOpenChest(const Player& player) {
    return player.GetMoney(eMoneyHerbsCoin) >= Tables()->GetMapLevelConfig()->uRemainsChestCost;
}

/// Null when none is open.
uiCommonDialog_RemiansChest* OpenChest() {
    return Gui()->GetCommonWnd()->GetNode()->GetComponentInChildren<uiCommonDialog_RemiansChest>();
}

}  // namespace

void guiHelp::PrepareRunStep(uint32_t uStep) {
    const GameMap* map = App()->GetGameMap();
    if (!map) return;
    // The arrows and stops lie on fixed blocks, so a run that is begun again must start from the
    // spawn point.
    if (uStep == eHelpCampaignLv1Start) LocalPlayer()->TransportTo(map->GetPlayerSpawnPoint());
    if (uStep == eHelpCampaignLv1SomeThingTip) {
        // Goes on where the arrows of the first step end: those lie at 25, 24 and 23, these at 22,
        // 21 and 20.
        LayArrowsWest(kFirstStopX - 1, kRoadColumn);
        NewArrowTipFlag(kRoadColumn, kRoadRow, KXPrefabFactory::sTip001, 0, kAboveTheFloor, {});
    }
    // The chest opens on its best card, but the button to take one must be on the card that is pointed at.
    if (auto* chest = OpenChest(); chest && uStep == eHelpCampaignLv2RemainsSelect)
        chest->OnClickSelectRemains(kTaughtRemains);
}

// `_uCurrentStep` already names the step after `uStep` here. A walking step runs under forced tap
// control and lets the timer in `WalkTo` show its successor; a later step gives control back.
// After a step that lays arrows, the player walks alone and `OnEnterGameBlock` shows the next tip
// at the right row.
void guiHelp::PerformRunStep(uint32_t uStep) {
    switch (uStep) {
        case eHelpAbyssLandBegin:
            Gui()->GetSelectTeam()->OnClickAbyssLand();
            return ShowAfter(eHMEFirstAdventure, eHelpAbyssLandEnter, kWindowOpening);
        case eHelpAbyssLandEnter: return Gui()->GetAbyssLandWnd()->OnClickGo();
        case eHelpCampaignLv1Start:
            LayArrowsWest(kFirstArrowX, kFirstStopX);
            NewArrowTipFlag(kFirstStopX, kRoadRow, KXPrefabFactory::sTip001, 0, kAboveTheFloor,
                            {{kFirstStopX, kRoadRow - 1}, {kFirstStopX, kRoadRow + 1}});
            return Gui()->GetNolveWnd()->ShowMoveOperationSelectUI();
        case eHelpCampaignLv1ClickMove:
            SaveAndForceMoveOperatorType();
            return WalkTo({kFirstStopX, kRoadRow}, kUsualWalk);
        // Control is still forced, either by the tap before or by `OnEnterGameBlock`, so one
        // forcing spans both walks.
        case eHelpCampaignLv1SomeThingTip: return WalkTo({kRoadColumn, kRoadRow}, kUsualWalk);
        case eHelpCampaignLv1MoneyLearn: ResetMoveOperatorType(); return LayArrowsSouth(kRoadRow - 1, kTraderY);
        case eHelpCampaignLv2TraderTip:
            SaveAndForceMoveOperatorType();
            return WalkTo({kRoadColumn + 1, kTraderY}, kWalkToTrader);
        case eHelpCampaignLv2TraderTip2: ResetMoveOperatorType(); return LeadOnFromTrader();
        case eHelpCampaignLv2FoundMonster:
            SaveAndForceMoveOperatorType();
            return WalkTo({kRoadColumn, kMonsterY}, kUsualWalk);
        case eHelpCampaignLv2StartBattle:
            ResetMoveOperatorType();
            // Control is given back either way, but the fight is started only from an open team
            // window.
            if (Gui()->IsWndShow(eUISelectTeamType)) Gui()->GetSelectTeam()->OnClickFight();
            return;
        case eHelpCampaignLv2RemainsChestTip: Gui()->GetNolveWnd()->CheckRemainsChest(true); return ShowNextStep();
        case eHelpCampaignLv2RemainsSelect:
            if (auto* chest = OpenChest()) chest->OnClickSelectRemainsConfirm(kTaughtRemains);
            return;
        case eHelpCampaignLv1NextLevelTip:
            SaveAndForceMoveOperatorType();
            return WalkTo({kRoadColumn, kExitY}, kUsualWalk);
        case eHelpCampaignLv1NextLevelLearn:
            ResetMoveOperatorType();
            // Comes before the next step, because `eHelpCampaignLv1Go` presses a button of this
            // window.
            Gui()->ShowWnd(eUIAdventureResultType, kResultStageComplete, kRoadColumn, kExitY);
            return ShowNextStep();
        case eHelpCampaignLv1Go: return Gui()->GetAdventureResultWnd()->OnClickFinishAdventure();
    }
}

/// After a restart the monster may be dead already, and its chest open too.
void guiHelp::LeadOnFromTrader() {
    const GameMap* map = App()->GetGameMap();
    // An occupied block means the monster still stands, so arrows lead to it on rows 20, 19 and 18
    // and the monster tip waits for row 20.
    if (!map || !map->IsBlockClear(kRoadColumn, kMonsterY)) return LayArrowsSouth(kMonsterInSightY, kMonsterY);
    // With the monster gone, enough coins mean that the chest can still be opened; too few send
    // the player on to the exit.
    if (CanOpenChest(*LocalPlayer())) return ActiveHelpEvent(eHMEFirstAdventure, eHelpCampaignLv2RemainsChestTip);
    // Set without being shown: the tip appears once `OnEnterGameBlock` sees the player cross row
    // 9.
    _uCurrentStep = eHelpCampaignLv1NextLevelTip;
    LayArrowsToExit();
}

void guiHelp::OnCollectHCoinFinish() {
    const Player* player = LocalPlayer();
    // A report that leaves the player short of the chest's cost changes nothing, and the step
    // waits for the next one.
    if (player && IsAt(eHMEFirstAdventure, eHelpCampaignLv2RemainsChestTip) && CanOpenChest(*player)) ShowNextStep();
}

void guiHelp::OnEnterGameBlock(int32_t x, int32_t y) {
    Player* player = LocalPlayer();
    if (!player || _eCurrentMainEvent != eHMEFirstAdventure) return;
    // Accepts the road's full width, columns 19 to 21, but one exact row. While the trader tip is
    // due, block (21, 23) passes and (21, 22) does not.
    const auto crosses = [&](uint32_t step, int32_t row) {
        return _uCurrentStep == step && y == row && std::abs(x - kRoadColumn) <= 1;
    };
    // With the pad the player reaches the first stop unaided, so the tapped walk is skipped. Its
    // forcing of control must still be done here, because the next step walks on under it.
    if (_uCurrentStep == eHelpCampaignLv1ClickMove && x == kFirstStopX && std::abs(y - kRoadRow) <= 1 &&
        App()->GetMoveOperatorType() == kPadToMove) {
        player->ForceStopMove();
        SaveAndForceMoveOperatorType();
        ActiveHelpEvent(eHMEFirstAdventure, eHelpCampaignLv1SomeThingTip);
    } else if (crosses(eHelpCampaignLv2TraderTip, kTraderInSightY) ||
               crosses(eHelpCampaignLv2FoundMonster, kMonsterInSightY) ||
               crosses(eHelpCampaignLv1NextLevelTip, kExitInSightY)) {
        // Stopping comes first, since the length of the walk that follows is reckoned from this
        // row.
        player->ForceStopMove();
        ShowNextStep();
    }
}

// --- Walking the avatar

void guiHelp::WalkTo(Vec2 block, float blocks) {
    // The time follows from the length passed in, not from the real distance to `block`. If blocks
    // were 2 wide and the speed 4, a walk of 3 blocks would take 1.5 seconds.
    const float seconds = blocks * SceneBuilder::sBlockWidth / SceneBuilder::sMoveSpeed;
    if (App()->GetGameMap()) LocalPlayer()->SetMoveTarget(IGameMap::GetBlockPosition(block), true, seconds);
    // Runs even without a map, so the lesson goes on although nobody walked.
    ShowAfter(eHMEFirstAdventure, _uCurrentStep, seconds);
}

void guiHelp::SaveAndForceMoveOperatorType() {
    // A second call must not save again: the pad, 1, would be overwritten by the forced 0 and
    // never come back. The time limit is not restarted either.
    if (std::exchange(_bWaitingResetMoveOperator, true)) return;
    _fWaitingResetMoveOperator = 0;
    _nOldMoveOperatorType = App()->GetMoveOperatorType();
    App()->SetMoveOperatorType(kTapToMove, false);
}

void guiHelp::ResetMoveOperatorType() {
    // Nothing is left to do when the time limit has already given control back before the step was
    // tapped.
    if (!std::exchange(_bWaitingResetMoveOperator, false)) return;
    App()->SetMoveOperatorType(_nOldMoveOperatorType, false);
    Gui()->GetUITouch()->UpdateOperatorUI();
}

void guiHelp::UpdateForcedMove() {
    if (!_bWaitingResetMoveOperator) return;
    _fWaitingResetMoveOperator += Time::Delta();
    // Keeps a player who leaves a tip untapped from being stuck with the forced control.
    if (_fWaitingResetMoveOperator >= kLongestForcedMove) ResetMoveOperatorType();
}

// --- Markers

void guiHelp::LayArrowsWest(int32_t fromX, int32_t toX) {
    // Both ends are included, and nothing is laid when `fromX` is less than `toX`. The marker at x
    // = 25 is also given blocks (25, 24) and (25, 26), the rest of the road's width.
    for (int32_t x = fromX; x >= toX; --x) {
        NewArrowTipFlag(x, kRoadRow, KXPrefabFactory::sPathFlag, kYawWest, kOnTheFloor,
                        {{x, kRoadRow - 1}, {x, kRoadRow + 1}});
    }
}

void guiHelp::LayArrowsSouth(int32_t fromY, int32_t toY) {
    for (int32_t y = fromY; y >= toY; --y) {
        NewArrowTipFlag(kRoadColumn, y, KXPrefabFactory::sPathFlag, kYawSouth, kAboveTheFloor,
                        {{kRoadColumn - 1, y}, {kRoadColumn + 1, y}});
    }
}

void guiHelp::LayArrowsToExit() {
    const auto row = static_cast<int32_t>(IGameMap::GetBlockIndex(LocalPlayer()->GetPosition()).y);
    // Starts one row ahead of the player. From row 21 the arrows cover 20 to 9; on row 26 the
    // clamp to 25 makes them start at 24, and from row 9 or below none are laid.
    LayArrowsSouth(std::min(row, kRoadRow) - 1, kExitInSightY);
}

void guiHelp::NewArrowTipFlag(int32_t x, int32_t y, std::string_view path, float yaw, const Vec3& offset,
                              std::vector<Vec2> extraBlocks) {
    const Template* source = LoadTemplate(path);
    // The scene is searched only while a map exists, and the marker becomes a child of the level's
    // root.
    Node* level = App()->GetGameMap() ? IGameMap::SceneRoot()->Find(SceneBuilder::sRootName) : nullptr;
    if (!source || !level) return;
    Node* marker = Instantiate(source, IGameMap::GetBlockPosition(Vec2(x, y)) + offset, AngleAxis(yaw, kUp), level);
    marker->AddComponent<BlockCollideDestory>()->AdddExtraCollideBlock(std::move(extraBlocks));
}

}  // namespace tarnvale
