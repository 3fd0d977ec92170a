/*
 * Exercises what a map block does when the avatar walks onto it, taps it or pushes against it. A
 * test writes a level as rows, where the row number is x and the cell number is y, both from 0.
 * Words for the record go in through Track before EnterLevel, because entering sends a copy of
 * `run` to the client. The avatar then moves by WalkTo, or a block's OnEnter is called directly to
 * leave the walk out. Results are read from the block, from the windows in `screens`, and from
 * Reported(), which empties the outgoing queue, so each call covers only what came since the last.
 */
#include "LevelFixture.h"
#include "data/DataManager.h"
#include "data/GameText.h"
#include "data/tables/RobotConfig.h"
#include "engine/animation/Animator.h"
#include "engine/world/MeshRenderer.h"
#include "map/SceneSkin.h"
#include "model/Molin.h"

namespace tarnvale {
namespace {

class Blocks : public LevelFixture {
protected:
    static float Health() { return LocalPlayer()->GetMolin(1)->GetHpPercent(); }
    static Color TintOf(int32_t x, int32_t y) {
        return Block(x, y).GetNode()->Require<MeshRenderer>("block")->GetMaterial()->color;
    }
    // Counts the arrow markers of the current path, and needs an entered level, since the node is
    // looked up in its scene.
    static int Markers() { return IGameMap::SceneRoot()->Find("help_path")->ChildCount(); }
};

TEST_F(Blocks, AWalkEatsItsArrowsAndPicksUpCoins) {
    EnterLevel({"6&1,1,2", "2,31&1,2"});
    // Zero seconds of walking leave the whole path marked. The wall at (0,1) forces the way round
    // through (1,0), (1,1), (1,2) and (0,2), which makes the four markers expected next.
    WalkTo(0, 2, 0);
    EXPECT_EQ(Markers(), 4);
    scene->Run(2);
    EXPECT_EQ(Where(), Vec2(0, 2));
    EXPECT_EQ(Markers(), 0);
    EXPECT_EQ(Reported(), Lines{"1,1"});
    // Once the coins are taken the block must hold no object, or they would still be seen lying
    // there.
    EXPECT_EQ(Block(1, 1).GetFuncObject(), nullptr);
}

TEST_F(Blocks, AChestIsOpenedFromBesideItOnceAndStaysOpenAfterAFight) {
    EnterLevel({"6&1,2,32&0"});
    WalkTo(0, 2);
    // Two taps must give one report. The chest's cell is not open to walking, so the avatar stays
    // beside it at (0,1) both times.
    WalkTo(0, 2);
    EXPECT_EQ(Where(), Vec2(0, 1));
    EXPECT_EQ(Reported(), Lines{"0,2"});
    EXPECT_FALSE(Map().IsBlockOpen(0, 2));

    // The trip to the fight and back hides and shows the adventure scene. The chest must come back
    // in its final state, not closed and not replaying its opening.
    App()->ShowGameScene(eGSTBattle);
    App()->ShowGameScene(eGSTAdventure);
    scene->Advance();
    EXPECT_EQ(Block(0, 2).GetFuncObject()->GetComponentInChildren<Animator>()->StateName(), "opened");
}

TEST_F(Blocks, ATrapHurtsOnceAndNotThroughIronSoles) {
    Track(eBFTTrap, 0, 1, 1);
    Track(eBFTTrap, 0, 3, 1);
    EnterLevel({"6&1,36&1,2,36&1"});
    // Two entries with no step between them: the second must find the trap already used, even
    // though nothing has had time to play out. One hit takes 8 percent, so a second would leave
    // about 0.84.
    Block(0, 1).OnEnter(LocalPlayer(), true);
    Block(0, 1).OnEnter(LocalPlayer(), true);
    EXPECT_NEAR(Health(), 0.92f, 0.002f);

    // One pair of shoes in the record is enough to cancel the damage of the second trap.
    Data().stAdventureCopymapInfo.arrConsumeItemTimes[eItemConsumeProtectedShoes] = 1;
    WalkTo(0, 3, 3);
    EXPECT_NEAR(Health(), 0.92f, 0.002f);
    // The trap that did no harm is used up all the same: it is reported, and its block turns into
    // plain floor.
    EXPECT_EQ(Reported(), (Lines{"0,1", "0,3"}));
    EXPECT_EQ(Block(0, 3)._funcType, eBFTNone);
}

TEST_F(Blocks, ATrapWithNothingToShowIsSpentAtOnce) {
    Track(eBFTTrap, 0, 1, 1);
    EnterLevel({"6&1,36&1"});
    // With its object gone the trap has no animation to wait for, so the block must become plain
    // floor inside the OnEnter call itself. No step of the scene runs in this test after loading.
    Block(0, 1).GetFuncObject()->Destroy();
    Block(0, 1).OnEnter(LocalPlayer(), true);
    EXPECT_EQ(Block(0, 1)._funcType, eBFTNone);
    EXPECT_TRUE(Map().IsBlockOpen(0, 1));
    Block(0, 1).OnEnter(LocalPlayer(), true);
    EXPECT_NEAR(Health(), 0.92f, 0.002f);
    EXPECT_EQ(Reported(), Lines{"0,1"});
}

TEST_F(Blocks, LeavingOneLeaveEventTurnsAChainOfThemIntoTraps) {
    // Eleven floor cells between two events put them 12 apart, at y 2, 14 and 26. The extra floor
    // cell before the last one puts it at 39, which is 13 from its neighbour and breaks the chain.
    const std::string eleven = ",2,2,2,2,2,2,2,2,2,2,2,";
    EnterLevel({"2,6&1,79&1" + eleven + "79&1" + eleven + "79&1" + eleven + "2,79&1"});
    WalkTo(0, 2);
    // Standing on the event changes nothing yet; the step off it to y 3 sets off the change.
    EXPECT_EQ(Block(0, 2)._funcType, eBFLeaveBlockEvent);
    WalkTo(0, 3);
    // The changed blocks need an object as well as the new type, since a trap is shown by one.
    for (const int32_t y : {2, 14, 26})
        EXPECT_TRUE(Block(0, y)._funcType == eBFTTrap && Block(0, y).GetFuncObject()) << y;
    EXPECT_EQ(Block(0, 39)._funcType, eBFLeaveBlockEvent);
}

TEST_F(Blocks, AMonsterBarsItsAreaUntilItIsBeaten) {
    Track(eBFTMonsterElite, 1, 2, kPack);
    // The monster stands at (1,2). Its area takes in (0,2) and the wall fills (2,2), so column 2
    // is shut from top to bottom and nothing at y 3 can be reached.
    EnterLevel({"2,2,2,2", "6&1,2,82&0,2", "2,2,1,2"});
    EXPECT_FALSE(LocalPlayer()->TryMoveTarget(IGameMap::GetBlockPosition({0, 3})));
    EXPECT_EQ(TintOf(0, 2), Map().getSceneConfig()->colorDangerBlock);
    // A wall inside the monster's reach is not made part of its area, so it has no main block.
    EXPECT_EQ(Block(2, 2).GetFuncMainBlock(), nullptr);
    EXPECT_FLOAT_EQ(Block(1, 2).GetFuncObject()->LocalScale().x, 1.3f);
    EXPECT_NE(Block(1, 2).GetNode()->Find("tip"), nullptr);

    WalkTo(1, 2);
    ASSERT_EQ(LocalPlayer()->GetBattleGameBlock(), &Block(1, 2));
    EXPECT_TRUE(screens.IsWndShow(eUISelectTeamType) && !screens.IsWndShow(eUINolveType));
    // The remembered safe row is the spawn's y 0, not the 1 of the cell right beside the monster.
    EXPECT_EQ(LocalPlayer()->GetPreSafeBlockY(), 0u);

    // Stands in for a won fight. It must report the block, take the danger tint off the area and
    // open the way that was refused at the start of the test.
    Block(1, 2).OnKillMonster();
    EXPECT_EQ(Reported(), Lines{"1,2"});
    EXPECT_EQ(TintOf(0, 2), Color::White());
    EXPECT_TRUE(LocalPlayer()->TryMoveTarget(IGameMap::GetBlockPosition({0, 3})));
}

// The monsters stand side by side, so each can claim the other's block for its area. Code that
// follows a block to its owner until it finds the last one would then go round for ever, so it
// counts as a result that WalkTo returns at all.
TEST_F(Blocks, MonstersThatOwnEachOtherDoNotHangTheGame) {
    Track(eBFTMonsterNormal, 0, 2, kPack);
    Track(eBFTMonsterNormal, 0, 3, kPack);
    EnterLevel({"6&1,2,80&1,80&1"});
    WalkTo(0, 2);
    EXPECT_NE(LocalPlayer()->GetBattleGameBlock(), nullptr);
}

TEST_F(Blocks, TeamNoneLeavesPlainFloorEvenWhereTheTableHasATeamOfThatIdAndAnUnknownTeamLeavesNoMonster) {
    // Puts a team under id 0 in the table, so that looking up 0 would succeed. The block at (0,2)
    // has no word in the record, hence team 0, and must become floor without that lookup deciding
    // it.
    Tables()->GetRobotConfig()->AddCloneData(0, kPack, 1);
    Track(eBFTMonsterNormal, 0, 3, 999);
    EnterLevel({"6&1,2,80&1,80&1"});

    EXPECT_EQ(Block(0, 2)._funcType, eBFTNone);
    EXPECT_TRUE(Block(0, 2).IsClear() && Block(0, 2).IsWalkEanble() && Map().IsBlockOpen(0, 2));
    EXPECT_EQ(Block(0, 2).GetMonster(), nullptr);
    // An id that is set but unknown is treated differently from none: the block keeps its monster
    // type, has no monster, and logs two errors. Walking to it must then start no fight.
    EXPECT_EQ(Block(0, 3)._funcType, eBFTMonsterNormal);
    EXPECT_EQ(Block(0, 3).GetMonster(), nullptr);
    EXPECT_EQ(errors, (Lines{"LOST MONSTER DATA999", "Unknow  map block monster id999"}));
    WalkTo(0, 3);
    EXPECT_EQ(LocalPlayer()->GetBattleGameBlock(), nullptr);
    // The next test loads the tables afresh, without the team 0.
    DataManager::ReleaseInstance();
}

TEST_F(Blocks, AFunctionOutsideTheTableIsLoggedByItsName) {
    EnterLevel({"6&1,1&1,50&1"});
    Block(0, 1).OnEnter(LocalPlayer(), true);
    Block(0, 2).OnEnter(LocalPlayer(), true);
    scene->Advance();
    // Code 1 has a name in the enum and is logged by it; 50 has none, so its number is printed.
    EXPECT_EQ(errors, (Lines{"OnFunctionActive unknow game map block func type eBFTHighWall",
                             "OnFunctionActive unknow game map block func type 50"}));
}

TEST_F(Blocks, ADoorWantsTheKeyMonsterBeaten) {
    Track(eBFTMonsterKey, 2, 0, kPack);
    // The empty middle row cuts the monster off from the avatar, so it can only be beaten through
    // the record.
    EnterLevel({"6&1,8&0,2", "", "85&0"});
    WalkTo(0, 1);
    EXPECT_EQ(screens.Take(), Lines{"tip " + GameTxt(8261)});
    // The monster's word was the first one tracked and so lies in slot 0. Clearing it there counts
    // as beating it, without a fight or a report of its own, which leaves the door as the only
    // block reported.
    Map().GetCopymapInfo()->clearBlock(0);
    WalkTo(0, 1);
    WalkTo(0, 2);
    EXPECT_EQ(Where(), Vec2(0, 2));
    EXPECT_EQ(Reported(), Lines{"0,1"});
}

TEST_F(Blocks, AnOpenerRevealsWhatTouchesTheHiddenAreaEvenAtACorner) {
    // The opener at (0,1) touches the hidden cells at (0,2) and (0,3). The chest at (1,4) meets
    // (0,3) only at a corner and is revealed too, while (0,6) lies beyond two empty cells and
    // stays hidden.
    EnterLevel({"6&1,10&1,9&1*,2*,,,2*", ",,,,32&0*"});
    WalkTo(0, 1);
    EXPECT_TRUE(Map().IsBlockOpen(0, 2) && Map().IsBlockOpen(0, 3));
    // Revealed does not mean walkable: the chest has its object now but still bars its cell.
    EXPECT_TRUE(Block(1, 4).GetFuncObject() && !Map().IsBlockOpen(1, 4));
    EXPECT_TRUE(Block(0, 6).IsHide());
}

TEST_F(Blocks, GatheringLeavesFloorOfAHerbAndRockOfAnOre) {
    Track(eBFTGatherHerbs, 0, 0, 1);
    Track(eBFTGatherMine, 0, 2, 2);
    EnterLevel({"38&0,6&1,39&0"});
    for (const int32_t y : {0, 2}) {
        WalkTo(0, y, 1.25f);
        // The test ends the gathering itself instead of waiting for it, so the walk only has to
        // bring the avatar to the block.
        Block(0, y).OnSingCallback();
    }
    scene->Run(1);
    EXPECT_EQ(Reported(), (Lines{"0,0", "0,2"}));
    // Both blocks count as used, but only the herb's cell can be walked on; the ore leaves
    // something solid behind.
    EXPECT_TRUE(Map().IsBlockOpen(0, 0) && !Map().IsBlockOpen(0, 2) && Block(0, 2).IsClear());
}

TEST_F(Blocks, ATraderRestsAfterHisWindowCloses) {
    Track(eBFTTrader, 0, 1, 1);
    EnterLevel({"6&1,37&0"});
    Map().SetTraderCoolTime(3);
    // The rest of 3 seconds is still running when the avatar gets there, so no window opens. The
    // 3.1 seconds outlast it, and the second tap finds the trader ready.
    WalkTo(0, 1, 3.1f);
    EXPECT_FALSE(screens.IsWndShow(eUIMapBlockEventType));
    WalkTo(0, 1);
    EXPECT_TRUE(screens.IsWndShow(eUIMapBlockEventType));
}

TEST_F(Blocks, TheExitLeadsOnWithinAStageAndEndsTheRunOnItsLastLevel) {
    for (const auto& [level, window] : {std::pair{2u, eUIMapBlockEventType}, {3u, eUIAdventureResultType}}) {
        run.uLevel = level;
        // Cell 2 is empty, so the exit at y 4 is reached only by the transport at y 1, whose
        // function 11 leads to function 21 at y 3.
        EnterLevel({"6&1,11&1,,21&1,7&1"});
        // Clears away what loading opened, so that the set compared below holds just the window
        // the exit brings up.
        screens.HideAllWnd();
        WalkTo(0, 1);
        WalkTo(0, 4);
        EXPECT_EQ(screens.showing, std::set{window});
    }
}

TEST_F(Blocks, ThePadWalksAndBreaksWhatItIsPushedAgainst) {
    EnterLevel({"6&1,2,2,35&0"});
    App()->SetMoveOperatorType(1, false);
    // The stick is held for the whole run, with no target set. The avatar goes along the row until
    // the object at (0,3) stops him, and the pushing alone breaks it.
    pad = {1, -1};
    scene->Run(3);
    EXPECT_EQ(Where(), Vec2(0, 2));
    EXPECT_EQ(Reported(), Lines{"0,3"});
}

TEST_F(Blocks, AFullBackpackRefusesEvenPlainFloor) {
    EnterLevel({"6&1,2"});
    // Filling until no slot is empty keeps the test independent of the backpack's size. The floor
    // entered afterwards has nothing to pick up, so the refusal must come before the block's
    // function is looked at.
    ItemPackage& backpack = *LocalPlayer()->GetBackPackage();
    while (backpack.GetEmptySlotAmount() > 0) backpack.AddItem(4501, 1);
    Block(0, 1).OnEnter(LocalPlayer(), true);
    EXPECT_EQ(screens.Take(), Lines{"dialog 11 " + GameTxt(8213)});
}

}  // namespace
}  // namespace tarnvale
