// Whole runs of the real client against the sandbox. The test stands in for the windows and for the fights.
#include "core/app/GameApplication.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/tables/ShopDataConfig.h"
#include "map/GameMap.h"
#include "map/GameMapBlock.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "net/session/Network.h"
#include "net/transport/SocketManager.h"
#include "net/wire/Messages.h"
#include "support/ClientFixture.h"

namespace tarnvale {
namespace {

// Plays through the signed-in client, with each helper sending what a window or a fight would have
// sent and then giving the sandbox time to answer. Act sends dungeon requests, Beat plays out a
// fight, and Plunder applies both to the blocks in the record. Mirror runs the script's command of
// that name and, inside a dungeon, waits for the level again.
class DungeonRun : public ClientFixture {
protected:
    DungeonRun() { SignIn(); }

    static GameMap& Map() { return *App()->GetGameMap(); }
    static _stCopymapInfo& Record() { return LocalPlayer()->GetPlayerData()->stAdventureCopymapInfo; }
    static uint32_t Money(_eMoneyType kind) { return LocalPlayer()->GetMoney(kind); }

    void AwaitLevel() {
        // Gives the answer time to replace the current map. Without it, a finished old level would
        // satisfy the wait at once.
        pilot->Run(0.2f);
        ASSERT_TRUE(pilot->RunUntil([] { return App()->GetGameMap() && Map().IsLoadingFinish(); }, 10));
        App()->SetMoveOperatorType(0, false);
    }

    void Act(eCopymapAction action, uint32_t d1 = 0, uint32_t d2 = 0, Vec2 block = Vec2(0)) {
        Net()->Request_CopymapAction(LocalPlayer(), true, action, d1, d2, 0, 0, 0, FloatToUInt(block.x),
                                     FloatToUInt(block.y));
        pilot->Run(0.2f);
    }

    void Enter(_eActivityType activity, eCopymapAction how = eCAEnter) {
        // Marks the heroes as explorers before the request goes out, since a request reports only
        // those who are.
        for (const auto& hero : LocalPlayer()->GetAdventureList(1, 15, true)) hero->GetInfo()->setAdventureTeamer(true);
        Act(how, activity);
        AwaitLevel();
    }

    void WalkTo(int32_t x, int32_t y) {
        LocalPlayer()->SetMoveTarget(IGameMap::GetBlockPosition(Vec2(x, y)));
        pilot->RunUntil([] { return !LocalPlayer()->IsMoving(); });
        // Leaves time after the last step for the block to act and for its report to be answered.
        pilot->Run(0.7f);
    }

    void Beat(GameMapBlock& monster) {
        if (Screens().Manager().IsWndShow(eUISelectTeamType)) Screens().SelectTeam().OnClickBack(true);
        // The challenge and its finish must come before OnKillMonster, whose report is refused for
        // a monster that was not fought.
        Net()->Request_Action(actionChallenge, 0, 0, 0, 0, 0, Record().ucActivity);
        Net()->Request_Action(actionChallengeFinish, 0, 1, 0, 0, 0, Record().ucActivity);
        monster.OnKillMonster();
        LocalPlayer()->SetBattleGameBlock(nullptr);
        pilot->Run(0.2f);
    }

    /// Uses every tracked block but the exit, without walking there. Monsters come first, for the key.
    void Plunder() {
        for (const bool monsters : {true, false}) {
            for (const uint32_t word : Record().arrCopymapBlockData) {
                // The words are the record's own packed form, so function and place are unpacked
                // from them. A zero word is an unused slot.
                const auto func = static_cast<int32_t>(_stCopymapInfo::getBlockFunc(word));
                if (word == 0 || IsMonsterFunc(func) != monsters || func == eBFTNextLevel || func == eBFTTrader)
                    continue;
                const glm::ivec2 at(_stCopymapInfo::getBlockX(word), _stCopymapInfo::getBlockY(word));
                monsters ? Beat(*Map().GetGameMapBlock(at.x, at.y)) : Act(eCABlockClear, 0, 0, at);
            }
        }
    }

    void Buy(_eShopType shop, size_t slot) {
        // The slot is a position in the shop's list, while the request wants the id of the goods
        // found there.
        Net()->Request_Action(actionShopBuy, Tables()->GetShopConfig()->GetShopDataByIndex(shop, slot)->_idShop, 1);
        pilot->Run(0.2f);
    }

    void Mirror() {
        Do("mirror");
        if (LocalPlayer()->isInCopymap()) AwaitLevel();
    }
};

TEST_F(DungeonRun, ARequestReportsTheExplorersInListOrder) {
    const auto& heroes = LocalPlayer()->_listMolin;
    ASSERT_GE(heroes.size(), 3u);
    // Leaves out hero 1 on purpose: the request must close the gap and put hero 2 into its second
    // slot.
    for (size_t i = 0; i < heroes.size(); ++i) heroes[i]->GetInfo()->setAdventureTeamer(i == 0 || i == 2);
    heroes[0]->SetHpPercent(1);
    heroes[2]->SetHpPercent(0.5f);
    // The stored figure differs from the live one, to show which is sent. Half health goes out as
    // about 500000, and the stored 700000 stays as it is.
    heroes[2]->GetInfo()->uHPMillionPercent = 700000;
    MSG_INFO_COPYMAP_ACTION sent;
    // Catches the request on its way out and decodes it, so it never reaches the sandbox. The
    // empty function set afterwards lets requests through again.
    SocketManager::Instance()->divertSends = [&](auto, const Bytes& body) { sent.DebuffFromClient(body); };
    Net()->Request_CopymapAction(LocalPlayer(), true, eCAMove);
    SocketManager::Instance()->divertSends = {};
    using Slots = decltype(sent.arrHeroId);
    EXPECT_EQ(sent.arrHeroId, (Slots{heroes[0]->GetId(), heroes[2]->GetId()}));
    EXPECT_EQ(sent.arrHeroHPMillionPercent[0], 1000000u);
    EXPECT_NEAR(sent.arrHeroHPMillionPercent[1], 500000, 1000);
    EXPECT_EQ(heroes[2]->GetInfo()->uHPMillionPercent, 700000u) << "the run keeps its own figure";
}

TEST_F(DungeonRun, TheFirstLevelIsWalkedResumedAndFinished) {
    const uint32_t tickets = Money(eMoneyAbyssLandTicket);
    Enter(eActivityTypeAbyssLand);
    // Entering a second time during the same run must not cost another ticket, so the count drops
    // by one only.
    Act(eCAEnter, eActivityTypeAbyssLand);
    EXPECT_EQ(Money(eMoneyAbyssLandTicket), tickets - 1);

    WalkTo(20, 25);
    EXPECT_TRUE(Map().IsBlockClear(20, 25));
    // Asks to clear a monster's block straight away. It has to stay uncleared until Beat has sent
    // the challenge and its result.
    Act(eCABlockClear, 0, 0, {20, 18});
    EXPECT_FALSE(Map().IsBlockClear(20, 18)) << "not without a fight";
    WalkTo(20, 18);
    ASSERT_NE(LocalPlayer()->GetBattleGameBlock(), nullptr);
    const uint32_t herbs = Money(eMoneyHerbsCoin);
    Beat(*LocalPlayer()->GetBattleGameBlock());
    Act(eCARemainsChest, 1, Record().arrCurrentCopymapRemainsSelect[1]);
    EXPECT_EQ(LocalPlayer()->GetRemainsAmount(), 1u);
    EXPECT_EQ(Money(eMoneyHerbsCoin), herbs);
    Mirror();

    // The client starts over in the middle of the run, and signing in must bring it back to the
    // same level without a new entry.
    Do("restart\nsignin");
    AwaitLevel();
    EXPECT_EQ(IGameMap::GetBlockIndex(LocalPlayer()->GetPosition()), Vec2(20, 20));
    WalkTo(20, 6);
    EXPECT_EQ(IGameMap::GetBlockIndex(LocalPlayer()->GetPosition()), Vec2(20, 6));
    // With 2 as its first value, clearing the exit ends this run, so the map is gone afterwards.
    Act(eCABlockClear, 2, 0, {20, 6});
    EXPECT_EQ(App()->GetGameMap(), nullptr);
    Do("check arrActivityPassStep.17 == 1\nmirror");

    Enter(eActivityTypeAbyssLand, eCASweep);
    EXPECT_EQ(Record().uLevel, 1u);
    Act(eCAExit, 1);
    Do("check idCopymap == 0\ncheck arrActivityPassStep.17 == 1\nmirror");
}

TEST_F(DungeonRun, AStageOfTheForbiddenLandKeepsBothBooksAlike) {
    Enter(eActivityTypeForbiddenLand);
    // Pairs slot 0 with the rune offered in slot 1. The mismatch must be refused, and the matching
    // pair after it accepted.
    Act(eCASelectRune, 0, Record().arrCurrentCopymapRuneSelect[1]);
    EXPECT_EQ(LocalPlayer()->GetAdventureRuneAmount(), 0u) << "not what that slot offers";
    Act(eCASelectRune, 1, Record().arrCurrentCopymapRuneSelect[1]);
    EXPECT_EQ(LocalPlayer()->GetAdventureRuneAmount(), 1u);
    Plunder();
    // Asks for more than there is: four from the shop and two from the trader, of which three and
    // one are granted.
    for (int i = 0; i < 4; ++i) Buy(eShopTypeAdventure, 2);
    for (int i = 0; i < 2; ++i) Buy(eShopTypeAdventureTrader, 1);
    Buy(eShopTypeAdventureTrader, 3);
    EXPECT_EQ(Record().arrConsumeItemTimes[eItemConsumeAddAttackPercent], 3 + 1) << "as many as were in stock";
    // The same request that ended the run in the Abyss Land leaves this one going, since the exit
    // can still be used below to get to level 2.
    Act(eCABlockClear, 2, 0, Map().GetEnterBlockIDX());
    Mirror();

    Act(eCABlockClear, 0, 0, Map().GetEnterBlockIDX());
    AwaitLevel();
    EXPECT_EQ(Record().uLevel, 2u);
    // What was bought on the first level still counts on the next; only the level changes.
    EXPECT_EQ(Record().arrConsumeItemTimes[eItemConsumeAddAttackPercent], 4);
    EXPECT_NE(Map().GetGameMapBlock(eBFTMonsterBoss), nullptr);
    Plunder();
    Act(eCABlockClear, 2, 0, Map().GetEnterBlockIDX());
    Do("check arrActivityPassStep.14 == 2\ncheck arrMoney.19 == 0\nmirror");
}

TEST_F(DungeonRun, ARecallScrollSkipsALevelButNotTheEndOfAStage) {
    constexpr size_t kRecallScroll = 3;
    Enter(eActivityTypeForbiddenLand);
    // Bought on level 1, the scroll takes effect at once and leads to level 2 without the exit
    // being used.
    Buy(eShopTypeAdventure, kRecallScroll);
    AwaitLevel();
    EXPECT_EQ(Record().uLevel, 2u);
    // Remembers the money before the second scroll. On this level the purchase must be refused,
    // and a refusal may not cost anything.
    Do("mark");
    Buy(eShopTypeAdventure, kRecallScroll);
    Do("check arrMoney.1 == was\nmirror");
}

TEST_F(DungeonRun, OnlyAFallenTeamIsRevivedAndOnlyOnceForFree) {
    Enter(eActivityTypeAbyssLand);
    const auto wipeOut = [] {
        // Both figures have to be zero: the live percentage, which requests report, and the one
        // the run keeps for itself.
        for (const auto& hero : LocalPlayer()->GetAdventureList(1, 15, false)) {
            hero->SetHpPercent(0);
            hero->GetInfo()->uHPMillionPercent = 0;
        }
    };
    const uint32_t diamonds = Money(eMoneyDiamond);
    // Asked while the team is alive, so it must change nothing. The diamonds compared after the
    // free revival would show a charge made here as well.
    Act(eCAReliveTeam, diamonds, 0);
    wipeOut();
    Act(eCAReliveTeam, diamonds, 1);
    EXPECT_FALSE(LocalPlayer()->isAdventureTeamerAllDead());
    EXPECT_EQ(Money(eMoneyDiamond), diamonds);

    wipeOut();
    // The free revival was spent above, so the same request now leaves the team dead.
    Act(eCAReliveTeam, diamonds, 1);
    EXPECT_TRUE(LocalPlayer()->isAdventureTeamerAllDead());
    // The paid request names twice the diamonds held and still succeeds, so that figure cannot be
    // the price; the balance only has to drop.
    Act(eCAReliveTeam, diamonds * 2, 0);
    EXPECT_FALSE(LocalPlayer()->isAdventureTeamerAllDead());
    EXPECT_LT(Money(eMoneyDiamond), diamonds);
    Mirror();
}

}  // namespace
}  // namespace tarnvale
