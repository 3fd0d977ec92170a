/*
 * Takes a signed-in player through dungeon runs: entering, moving, clearing blocks, healing and
 * leaving. Server replies are built by hand and passed to the player's methods, and what the
 * player sends back is read from sent and dungeonActions. StartRun signs in and enters the level,
 * so supplies must be in the record before it. The movement tests call UpdateMove and FixedUpdate
 * themselves, which lets them work out positions step by step.
 */
#include "core/app/GameApplication.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "map/BlockTypes.h"
#include "map/GameMap.h"
#include "model/PlayerFixture.h"
#include "net/wire/Messages.h"

namespace tarnvale::player_test {
namespace {

class PlayerDungeonTest : public PlayerFixture {
protected:
    void SetUp() override {
        // The base loads the tables and fills in the record first. The heroes and their team must
        // then be in place before a test signs in.
        PlayerFixture::SetUp();
        Own(1).setAdventureTeamer(true);
        Own(2, kGod).setAdventureTeamer(true);
        Own(3, kBeast).setAdventureTeamer(true);
        record->arrTeamSetting[eTeamAdvanture] = {1, 2, 3};
        record->arrMoney[eMoneyForbiddenLandTicket] = 5;
    }

    static MSG_INFO_ACTION Entry(_eActivityType activity, uint32_t level) {
        MSG_INFO_ACTION reply;
        reply.stCopymapInfo = std::make_shared<_stCopymapInfo>();
        reply.stCopymapInfo->ucActivity = static_cast<uint8_t>(activity);
        reply.stCopymapInfo->uLevel = level;
        return reply;
    }

    void StartRun(_eActivityType activity = eActivityTypeForbiddenLand) {
        SignIn();
        player->AdventureForReady(Entry(activity, 1), true, false, false);
    }

    /// Starts a run with the avatar in the middle of block (25, 25), which is the world's origin.
    void StandAmong(std::initializer_list<glm::ivec2> openBlocks, int32_t control) {
        StartRun();
        App()->SetMoveOperatorType(control, false);
        Node* model = Node::Create("player", Node::Create("avatar"));
        player->_objModel = model;
        // Blocks are 2 units wide, so block (25, 25) spans -1 to 1 on both axes. Blocks not listed
        // stay closed and act as walls.
        for (glm::ivec2 block : openBlocks) App()->GetGameMap()->SetBlockOpenFlag(block.x, block.y, true);
    }

    void ExpectAt(float x, float z) {
        EXPECT_NEAR(player->GetPosition().x, x, 1e-4);
        EXPECT_NEAR(player->GetPosition().z, z, 1e-4);
    }

    _stCopymapInfo& Run() { return record->stAdventureCopymapInfo; }
};

TEST_F(PlayerDungeonTest, ARunTakesItsSuppliesInAndBringsTheLootHome) {
    record->listBackpack = {ItemRecord(1, kOre, 4), ItemRecord(1, kShoes, 2), ItemRecord(3, kLantern)};
    StartRun();
    EXPECT_EQ(player->GetMoney(eMoneyForbiddenLandTicket), 3);
    // The entries with a run flag in the item table, shoes and lantern, move into the bag of the
    // run, while the ore waits at home.
    EXPECT_EQ(Contents(), (Stacks{{kShoes, 2}, {kLantern, 1}}));
    EXPECT_EQ(Bag().GetEmptySlotAmount(), 30 + 5 - 2);
    EXPECT_EQ(App()->GetGameMap()->GetCopymapInfo(), &Run());

    Bag().AddItemEx(ItemRecord(4, kSword));
    player->SetMoney(eMoneyTraderCoin, 7);
    player->AdventureForFinish(0, eActivityTypeForbiddenLand, 0, 3);
    // The sword comes home and the unused shoes are gone. The lantern stays in the adventure bag,
    // which has to be read directly because Contents() shows the ordinary bag again. Each of the 7
    // trader coins became 10 coins.
    EXPECT_EQ(Contents(), (Stacks{{kOre, 4}, {kSword, 1}}));
    EXPECT_EQ(StacksOf(player->_arrBackpack[eBackpackTypeAdventure]->_listItem), (Stacks{{kLantern, 1}}));
    EXPECT_EQ(player->GetCoin(), 70);
    EXPECT_EQ(record->arrActivityPassStep[eActivityTypeForbiddenLand], 3);
    EXPECT_EQ(record->arrAchievementData[eATForbiddenLandLevel], 1);
    EXPECT_EQ(App()->GetGameMap(), nullptr);
}

TEST_F(PlayerDungeonTest, EnteringALevelLetsTheAssetsThatNothingUsesGo) {
    // The count is taken before the run so that the test compares its growth and not its absolute
    // value.
    const int releases = Assets::Releases();
    StartRun();
    scene.Advance(Time::kFixedStep);
    EXPECT_EQ(Assets::Releases(), releases + 1);
}

TEST_F(PlayerDungeonTest, TheAbyssHasItsOwnTicketsAndNoAchievement) {
    StartRun(eActivityTypeAbyssLand);
    player->AdventureForFinish(0, eActivityTypeAbyssLand, 0, 3);
    EXPECT_EQ(player->GetMoney(eMoneyForbiddenLandTicket), 5);
    EXPECT_EQ(record->arrAchievementData[eATForbiddenLandLevel], 0);
    EXPECT_TRUE(windows.IsWndShow(eUIAbyssLandType));
}

TEST_F(PlayerDungeonTest, ASweepPaysOnceAndEntersItsLastLevel) {
    SignIn();
    // Level 99 has no row in the level table, so this sweep is refused and costs nothing. The two
    // tickets that are missing below were paid by the second sweep.
    player->AdventureSweep(Entry(eActivityTypeForbiddenLand, 99));
    EXPECT_FALSE(player->isInCopymap());
    player->AdventureSweep(Entry(eActivityTypeForbiddenLand, 3));
    EXPECT_EQ(player->GetMoney(eMoneyForbiddenLandTicket), 3);
    EXPECT_EQ(Run().uLevel, 3);

    Run().uMask = 1 << eCMTSweepChestFlag;
    // With 5 as the second argument the event window opens and nothing is sent. With 0 the request
    // goes out.
    player->AdventureSweepRuneSelectContinue(0, 5, 0);
    EXPECT_TRUE(windows.IsWndShow(eUIMapBlockEventType));
    EXPECT_THAT(sent, IsEmpty());
    player->AdventureSweepRuneSelectContinue(0, 0, 0);
    EXPECT_THAT(sent, ElementsAre(Request{163}));
}

TEST_F(PlayerDungeonTest, ClearedBlocksFeedTheLogAndTheRelics) {
    StartRun();
    Bag().AddItemEx(ItemRecord(1, kChestRemains));
    Bag().AddItemEx(ItemRecord(2, kRaceRemains));
    player->AdventureClearBlock(eBFTMonsterNormal, 99, 0x500102);
    player->AdventureClearBlock(eBFTMonsterNormalCheck, 100, 7);
    player->AdventureClearBlock(eBFTMonsterBoss, UINT32_MAX, 7);
    for (uint32_t chest = 0; chest < 7; ++chest) player->AdventureClearBlock(eBFTChestLarge, chest, 0);
    // Clearing keeps the block's value and sets bit 24: 0x500102 becomes 0x1500102. The kills at
    // 100 and UINT32_MAX leave the extend data at zero but still count, which makes three kills in
    // all.
    EXPECT_EQ(Run().arrCopymapBlockData[99], 0x1500102);
    EXPECT_THAT(Run().arrCopymapExtendData[0], ElementsAre(0, 0));
    EXPECT_THAT(Run().arrCopymapLogData, ElementsAre(0, 7, 0, 1, 2, 0, 0, 0, 0));
    EXPECT_EQ(Run().uMask, 1 << eCMTKillLevelBoss);
    EXPECT_EQ(record->arrMissionActivityData[eMATAbyssAdventureKill], 3);
    EXPECT_EQ(player->GetRemainsRuneStrengthenTimes(Bag().GetItem(1)), 5);
    EXPECT_EQ(player->GetRemainsRuneStrengthenTimes(Bag().GetItem(2)), 2) << "a god counts as a human";
}

TEST_F(PlayerDungeonTest, HealingAddsOnceAndLeavesTheDeadToARevival) {
    StartRun();
    const auto millionths = [&](uint32_t id) -> uint32_t { return player->GetMolin(id)->_info->uHPMillionPercent; };
    player->GetMolin(1)->SetHpPercent(0.25f);
    player->GetMolin(3)->SetHpPercent(0);
    // Saving writes the hit points into the records as millionths. Healing then lifts hero 1 from
    // 250000 to 500000, holds hero 2 at the full 1000000 and skips hero 3, who is at 0.
    player->SaveAdventureTeamHP(false);
    player->AdventureTeamAddHP(0.25f);
    EXPECT_THAT((std::array{millionths(1), millionths(2), millionths(3)}), ElementsAre(500000, 1000000, 0));
    EXPECT_THAT(dungeonActions, ElementsAre(eCAMove));
    // As in a revival, the share becomes whole hit points by truncation.
    Molin& hurt = *player->GetMolin(1);
    const uint32_t before = hurt.GetHp();
    // The share is worth 2.5 hit points, of which 2 are added.
    player->AdventureTeamAddHP(2.5f / static_cast<float>(hurt.GetMaxHp()));
    EXPECT_EQ(hurt.GetHp(), before + 2);

    record->arrTeamSetting[eTeamAdvanture] = {1, 0, 2};
    player->SetGameActivity(eActivityTypeForbiddenLand);
    // The revived hero takes the empty second place, and the others keep theirs.
    player->AdventureReliveMolin(3);
    EXPECT_THAT(record->arrTeamSetting[eTeamAdvanture], ElementsAre(1, 3, 2, 0, 0));
    EXPECT_EQ(player->GetTeamMemberAmount(), 3);

    player->SetHpPercent(0);
    player->SaveAdventureTeamHP(false);
    EXPECT_TRUE(player->isAdventureTeamerAllDead());
    player->ReliveAdventureTeam(0, 1);
    EXPECT_EQ(millionths(1), 1000000);
}

TEST_F(PlayerDungeonTest, ThePadMovesAtTheCappedStepAndShoesSpeedItUp) {
    record->listBackpack = {ItemRecord(1, kShoes, 2)};
    StandAmong({{25, 25}}, 1);
    windows.pad = {-1, -1};  // towards +x
    // Free movement covers 0.11 in 0.02 seconds, or 5.5 a second. The step of 0.2 is capped at
    // 0.05 seconds, which gives 0.275.
    player->UpdateMove(0.2f);
    ExpectAt(0.275f, 0);
    EXPECT_EQ(player->GetPreSafeBlockX(), 25);

    player->UseItem(kShoes);
    player->UseItem(kShoes);
    // The two pairs add up to 2 x 15 percent, so the step is 0.11 x 1.3 = 0.143.
    player->UpdateMove(0.02f);
    ExpectAt(0.275f + 0.11f * 1.3f, 0);

    // The stop of 0.03 still holds after one fixed step and has run out after the second, so just
    // the last UpdateMove moves the player.
    player->ForceStopMove2(0.03f, false);
    player->FixedUpdate();
    player->UpdateMove(0.02f);
    ExpectAt(0.418f, 0);
    player->FixedUpdate();
    player->UpdateMove(0.02f);
    ExpectAt(0.561f, 0);
}

TEST_F(PlayerDungeonTest, ThePadSlidesAlongWallsAndCannotCutCorners) {
    StandAmong({{25, 25}, {26, 26}}, 1);
    player->SetPosition({0.95f, 0, 0});
    windows.pad = {-1, -1};
    // A step of 0.11 from 0.95 would cross the edge at 1 into the closed block (26, 25), so the
    // player stays.
    player->UpdateMove(0.02f);
    ExpectAt(0.95f, 0);

    windows.pad = {0, -1};  // towards +x and +z
    player->UpdateMove(0.02f);
    ExpectAt(0.95f, 0.04f);

    player->SetPosition({0.99f, 0, 0.99f});
    // The diagonal block is open, but both blocks beside the corner are closed, so neither axis
    // moves.
    player->UpdateMove(0.02f);
    ExpectAt(0.99f, 0.99f);
}

TEST_F(PlayerDungeonTest, APathIsWalkedToTheCentreOfItsLastBlock) {
    StandAmong({}, 0);
    player->_arrNextPathsList = {{26, 25}, {26, 26}};
    player->OnNextPathActive();
    int steps = 0;
    // 18 steps make 1.98, just short of the 2 units between centres, so a block takes 19. The
    // limit of 100 ends the loop if the walk never stops.
    for (; player->IsMoving() && steps < 100; ++steps) player->UpdateMove(0.02f);
    EXPECT_EQ(steps, 38) << "19 steps of 0.11 for each block";
    ExpectAt(2, 2);
    EXPECT_EQ(record->yCopymapBlockPosition, 26);
}

TEST_F(PlayerDungeonTest, DelayedEventsAreSentWhenDue) {
    SignIn();
    player->AddMapBlockDelayPostEvent(eCABlockClear, 1, 2, 0.05f);
    // Queued second but due first: events go out by their time and not in the order they were
    // added.
    player->AddMapBlockDelayPostEvent(eCAMove, 1, 2, 0.02f);
    player->FixedUpdate();
    player->FixedUpdate();
    EXPECT_THAT(dungeonActions, ElementsAre(eCAMove));
    player->FixedUpdate();
    player->FixedUpdate();
    EXPECT_THAT(dungeonActions, ElementsAre(eCAMove, eCABlockClear));
}

}  // namespace
}  // namespace tarnvale::player_test
