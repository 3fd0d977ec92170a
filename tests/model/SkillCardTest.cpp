// Energy, the card pool, dealing, playing and the card AI.

#include <gmock/gmock.h>

#include "battle/MSkill.h"
#include "battle/Skill.h"
#include "battle/VirtualMolin.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/RobotConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "engine/base/Random.h"
#include "support/FightFixture.h"

namespace tarnvale {
namespace {

using namespace fight_tables;
using testing::ElementsAre;
using Ids = std::vector<uint32_t>;

// Takes the cards in order; an amount beyond the end is cut to the size, so the default covers
// them all.
Ids Casters(const SkillCardList& cards, size_t most = SIZE_MAX) {
    Ids ids;
    for (size_t i = 0; i < std::min(most, cards.size()); ++i) ids.push_back(cards[i]->idMolin);
    return ids;
}

class SkillCards : public FightFixture {
protected:
    /// A fight against an enemy that neither falls nor hurts, in which only the test plays cards.
    Player& Spar(const Team& team, uint32_t mapLevel = 30) {
        Edit(Tables()->GetGameConfig())._uEnemyCloseAutoUseSkill = 1;
        Player& player = SignIn(team, mapLevel);
        SetUpFight(MonsterRecord({kBeast}, kWallAttr));
        BeginFight();
        return player;
    }
    // Stops before BeginFight, so no card has been dealt yet and the pool is seen just as it was
    // filled. The lent hero has to be set before the fill, which depends on it.
    Player& FillPool(const Team& team, uint32_t mapLevel, uint32_t lentHero = 0) {
        Player& player = SignIn(team, mapLevel);
        SetUpFight(MonsterRecord({kBeast}, kWallAttr));
        player.SetHelpHeroFlag(lentHero);
        player.FillCardInfoPool(true);
        return player;
    }
    static void SetHand(IRole& side, const Ids& heroes) {
        side._listSkillCardInfo.clear();
        for (const uint32_t id : heroes) side.OnGetRewardCard(id, side.GetTeamMember(id)->GetActiveSkillId(0, 1));
    }
    /// The steps until the hand grows.
    int StepsToNextCard(const IRole& side) {
        // Any change in the amount ends the count, and 1000 steps is the limit, so a side that
        // gets no card yields 1000 instead of hanging the test.
        const uint32_t before = side.GetSkillCardAmount();
        int steps = 0;
        for (; side.GetSkillCardAmount() == before && steps < 1000; ++steps) _scene->Advance();
        return steps;
    }
    // The race comes first because AddEnergy fills the gauge of the current race. It stays current
    // afterwards, so the last call decides where a played card's energy goes.
    static void Charge(IRole& side, _eRaceType race, int32_t energy) {
        side._eCurrentEnergyRace = race;
        side.AddEnergy(energy);
    }
};

// The fill adds whole passes over the team until it holds at least five cards per member. With
// kWithExtraActive and kBeast the goal is 10 and a pass adds 2 + 1, so it goes 3, 6, 9, 12 and
// leaves 8 and 4. A member without an active skill cuts its pass short: kHuman supplies all 15 and
// kBeast, behind the gap, none. When the first member has none, the fill must still end.
TEST_F(SkillCards, ThePoolHoldsFiveCardsForEachMember) {
    const struct {
        Team team;
        Ids cardsOfEach;
    } cases[] = {
        {{kHuman, kBeast, kShadow, kHuman, kBeast}, {5, 5, 5, 5, 5}},
        {{kHuman, kWithoutActive, kBeast}, {15, 0, 0}},  // It ends every pass.
        {{kWithExtraActive, kBeast}, {8, 4}},            // The last pass runs over.
        {{kWithoutActive}, {0}},
    };
    for (const auto& [team, cardsOfEach] : cases) {
        const Ids pool = Casters(FillPool(team, 30)._listSkillCardPool);
        for (uint32_t i = 0; i < team.size(); ++i) EXPECT_EQ(std::ranges::count(pool, i + 1), cardsOfEach[i]);
    }
}

TEST_F(SkillCards, EarlyLevelsOpenWithScriptedCards) {
    const Team team{kHuman, {kBeast, 1, 4}, kShadow, kShowcase};
    const struct {
        uint32_t mapLevel;
        Ids opening;
    } cases[] = {
        {1, {3, 1, 2, 3, 4, 1, 2, 3, 4}}, {2, {3, 3, 3}}, {6, {2, 2, 2}}, {9, {4, 4, 4, 4, 4, 4}}, {19, {2, 2, 2}}};
    for (const auto& [mapLevel, opening] : cases) {
        EXPECT_EQ(Casters(FillPool(team, mapLevel)._listSkillCardPool, opening.size()), opening) << mapLevel;
    }
}

TEST_F(SkillCards, ALentHeroFillsThePoolAndItsSeventhCardKnocksOut) {
    const SkillCardList& pool = FillPool({kHuman, kBeast}, 9, 2)._listSkillCardPool;
    // With parentheses this is ten times the id 2, five cards for each of two members; braces
    // would hold the two ids 10 and 2.
    EXPECT_EQ(Casters(pool), Ids(10, 2));
    for (size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(pool[i]->idSkill, SkillId(kBeast, i == 6 ? kKO : kActive));
}

TEST_F(SkillCards, TheShuffleNeverDrawsTheLastPlace) {
    Player& player = FillPool({kHuman, kBeast}, 30);
    // The first fill has already used rolls and card ids. Clearing the pool restarts the ids at 0,
    // and seeding right before the refill makes the shuffle begin with the seed's first roll.
    player.DestoryCardInfo();
    Random::Rules().Seed(5);
    player.FillCardInfoPool(true);

    Random rolls(5);
    // Repeats the shuffle by hand: one roll for each card in turn, over Range(0, 9) for ten cards.
    // An extra roll or another order of swaps in the pool would fail here.
    Ids expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (uint32_t& id : expected) std::swap(id, expected[rolls.Range(0, 9)]);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(player._listSkillCardPool.at(i)->id, expected[i]);
}

TEST_F(SkillCards, CardsComeAtThePaceOfTheTableUntilTheHandIsFull) {
    Player& player = Spar({kHuman, kBeast});
    EXPECT_EQ(player.GetSkillCardAmount(), 3u);
    EXPECT_NEAR(StepsToNextCard(player), 50, 1);
    player.SetCardPoolLockTime(1);
    EXPECT_NEAR(StepsToNextCard(player), 150, 2);
    player.SetCardPoolSpeedAddon(1, 0.5f, 0);  // A second's worth in half a second.
    EXPECT_NEAR(StepsToNextCard(player), 75, 2);
    Run(10);
    EXPECT_EQ(player.GetSkillCardAmount(), 6u);
    // The wait for the next card runs out while the hand is full, so the freed place is filled
    // within two steps and not after a whole interval.
    player.UseSkillCard(0, true, false);
    EXPECT_LE(StepsToNextCard(player), 2);
}

TEST_F(SkillCards, APausedSideStandsStill) {
    Player& player = Spar({kHuman});
    player.SetPasueFighting(true);
    const Vec3 place = Unit(player, 0).GetPosition();
    Run(5);
    EXPECT_EQ(player.GetSkillCardAmount(), 3u);
    EXPECT_EQ(Unit(player, 0).GetPosition(), place);
}

// The gauge runs from 0 to 10: 5 - 7 gives 0 and 9 + 7 gives 10. The sum 9 + INT32_MAX does not
// fit a signed 32-bit integer, so it has to be bounded without wrapping to a negative value.
TEST_F(SkillCards, EnergyStaysWithinItsGauge) {
    Player& player = Spar({kHuman});
    player.AddEnergy(5);
    EXPECT_EQ(player.GetEnergy(), 0u);  // No race is active yet.
    const int32_t cases[][3] = {{5, -7, 0}, {9, -7, 2}, {9, 7, 10}, {9, INT32_MAX, 10}, {9, INT32_MIN, 0}};
    for (const auto& [before, change, after] : cases) {
        player.ResetRaceEnergy(true);
        Charge(player, eRaceHuman, before);
        player.AddEnergy(change);
        EXPECT_EQ(player.GetEnergy(), static_cast<uint32_t>(after));
    }
}

// Shadow and beast both stand at 6, above god's 5, so the earlier charge decides which is next;
// the short run puts time between them. Human is charged last because the played card adds its 2
// to the current race, taking 8 to 10.
TEST_F(SkillCards, AFullGaugeDealsTheKnockOutCardAndHandsOverToTheFullestEarliestRace) {
    Player& player = Spar({kHuman, kBeast});
    Charge(player, eRaceGod, 5);
    Charge(player, eRaceShadow, 6);
    Run(0.1f);
    Charge(player, eRaceBeast, 6);
    Charge(player, eRaceHuman, 8);
    SetHand(player, {1, 2});
    ASSERT_TRUE(player.UseSkillCard(0, true, false));  // Two living heroes: two energy.
    EXPECT_EQ(player.GetEnergy(), 10u);

    EXPECT_NEAR(StepsToNextCard(player), 10, 1);
    EXPECT_EQ(player.GetSkillCardInfoByIdx(1)->idSkill, SkillId(kHuman, kKO));
    EXPECT_EQ(player._arrRaceEnergy[eRaceHuman], 0u);
    EXPECT_EQ(player.GetLastRaceCard(), eRaceShadow);
    EXPECT_TRUE(Opponent()._bEnemyGotKOSkillCard);
}

// Both uses return true, yet only the first casts at once, for 1 energy with one living hero. The
// second gives its energy when it leaves the queue, so the gauge reaches 2 only after the run.
TEST_F(SkillCards, ACardWaitsInTheQueueWhileItsHeroIsBusy) {
    Player& player = Spar({kWithExtraActive});
    SetHand(player, {1});
    player.OnGetRewardCard(1, SkillId(kBeast, kActive));
    EXPECT_TRUE(player.UseSkillCard(0, true, false));
    EXPECT_TRUE(player.UseSkillCard(0, true, false));
    EXPECT_EQ(player._listSkillUseCache.size(), 1u);
    EXPECT_EQ(player.GetEnergy(), 1u);
    Run(3);
    EXPECT_TRUE(player._listSkillUseCache.empty());
    EXPECT_EQ(player.GetEnergy(), 2u);
}

// False means the card stays in the hand, true that it has left it, even without a cast. The cool
// time still runs at the second use, so a missing skill takes precedence over it.
TEST_F(SkillCards, ACardIsKeptWhileCoolingDownAndDiscardedWithoutItsSkill) {
    Player& player = Spar({kHuman, kBeast});
    SetHand(player, {1, 2});
    player.SetCommonCoolTime(1000);
    EXPECT_FALSE(player.UseSkillCard(0, true, false));
    Unit(player, 0).GetSkill()->_listSkill.clear();
    EXPECT_TRUE(player.UseSkillCard(0, true, false));
    EXPECT_THAT(Casters(player._listSkillCardInfo), ElementsAre(2));
    EXPECT_EQ(player.GetEnergy(), 0u);
}

TEST_F(SkillCards, AFallenHeroTakesItsCardsAlong) {
    Player& player = Spar({kHuman, kBeast});
    SetHand(player, {1, 2, 1, 1});
    Kill(Unit(player, 0));
    EXPECT_THAT(Casters(player._listSkillCardInfo), ElementsAre(2));
    EXPECT_THAT(Casters(player._listSkillCardPool), testing::AllOf(testing::Each(2), testing::SizeIs(testing::Gt(3))));
}

TEST_F(SkillCards, RedealingIsLimitedByTheHand) {
    Player& player = Spar({kHuman, kBeast});
    const uint32_t old = player.GetSkillCardInfoByIdx(0)->id;
    player.ResetCardPoolAndGetMore(2);
    EXPECT_EQ(player.GetSkillCardAmount(), 5u);
    EXPECT_EQ(player.GetSkillCardInfo(old), nullptr);
    // 5 + UINT32_MAX wraps to 4 in 32 bits, so the amount has to be cut to the one place left in a
    // hand of six before anything is added.
    player.ResetCardPoolAndGetMore(UINT32_MAX);
    EXPECT_EQ(player.GetSkillCardAmount(), 6u);
}

// SetFixLastCard toggles. While it is on, a draw makes a new card with its own id and the last
// skill; once off, the next draw is the very card at the pool's front.
TEST_F(SkillCards, SameCardModeRepeatsTheLastDrawAndSparesThePool) {
    Player& player = Spar({kHuman, kBeast});
    const auto last = player.NewCardFromPool(false);
    const SkillCardList pool = player._listSkillCardPool;
    player.SetFixLastCard();
    const auto repeated = player.NewCardFromPool(false);
    EXPECT_EQ(repeated->idSkill, last->idSkill);
    EXPECT_NE(repeated->id, last->id);
    EXPECT_EQ(player._listSkillCardPool, pool);
    player.SetFixLastCard();
    EXPECT_EQ(player.NewCardFromPool(false), pool.front());
}

class CardAI : public SkillCards {
protected:
    void SetUp() override {
        SkillCards::SetUp();
        SignIn({kStrengthener, kHuman});
        SetUpFight(MonsterRecord({kBeast, kHuman, kHuman}, kWallAttr));
        BeginFight();
    }
    static RobotConfig& Weights() { return *Tables()->GetRobotConfig(); }
    /// The weights of one decision over a hand of these heroes' cards.
    static std::vector<float> Decide(const Ids& heroes) {
        SetHand(Opponent(), heroes);
        // Thinking plays a card and takes it out of the hand, so the weights are read through a
        // copy of the list that still holds it.
        const SkillCardList hand = Opponent()._listSkillCardInfo;
        Opponent().Thinking();
        for (const auto& m : Opponent().GetTeamList()) m->GetSkill()->Reset();
        std::vector<float> weights;
        for (const auto& card : hand) weights.push_back(card->fWidget);
        return weights;
    }
};

// The cards start at 10. In the first decision each gains 3 for every card of its race in the
// hand: 10 + 3 for the beast, 10 + 2 * 3 for the two humans. Playing hero 2 charges the human
// gauge, so the second decision gives 50 to the human card, though beasts are now more numerous.
TEST_F(CardAI, FavoursTheCommonestRaceAndThenTheOneItIsCharging) {
    Weights()._nSameCardOrGodBeginWidget = 3;
    Weights()._nSameCardOrGodWidget = 50;
    EXPECT_THAT(Decide({1, 2, 3}), ElementsAre(13, 16, 16));
    EXPECT_THAT(Casters(Opponent()._listSkillCardInfo), ElementsAre(1, 3));  // The earlier of equals was played.
    EXPECT_THAT(Decide({1, 1, 3}), ElementsAre(10, 10, 60));
}

// The first rule adds 100 to hero 3's card once the player has used its strengthening skill, the
// second 1000 to the beast's card once a player's unit is low on hp. Both add to the basic 10 and
// hold side by side, which gives 1010, 10 and 110.
TEST_F(CardAI, WeightFixesApplyToTheCardsTheyName) {
    Weights()._listAICardWidgetConditonFix = {
        {eAICWFCTEnemyUseStrengthenFuncSkillWhenCommonTime, 0, 1002, 100},
        {eAICWFCTEnemyUnitHpLow, 0.5f, kBeast * 10 + kActive, 1000},
    };
    EXPECT_THAT(Decide({1, 2, 3}), ElementsAre(10, 10, 10));
    SetHand(*LocalPlayer(), {1});
    LocalPlayer()->UseSkillCard(0, true, false);
    EXPECT_THAT(Decide({1, 2, 3}), ElementsAre(10, 10, 110));
    Kill(Unit(*LocalPlayer(), 1));  // The dead count as low, and the strengthening is remembered.
    EXPECT_THAT(Decide({1, 2, 3}), ElementsAre(1010, 10, 110));
}

TEST_F(CardAI, ASkillOfAnUnknownKindWeighsNothing) {
    Edit(Tables()->GetSkillConfig()->GetSkillData(SkillId(kBeast, kActive)))._funtype = eSkillFuncMax;
    EXPECT_THAT(Decide({1}), ElementsAre(0));
    EXPECT_EQ(Opponent().GetSkillCardAmount(), 1u);
    LocalPlayer()->OnEnemyUseSkill(Unit(Opponent(), 0).GetSkill()->GetSkill(SkillId(kBeast, kActive)));
    EXPECT_THAT(LocalPlayer()->_arrEnemySkillFuncTypeUseRecord, testing::Each(0));
}

TEST_F(SkillCards, AnOpposingPlayerFiresItsGodWeapon) {
    SignIn({kHuman});
    const auto rival = RoleRecord({kBeast});
    rival->arrGodEquipmentLevel[1] = rival->ucGodEquqiupmentPvpInstall = 1;
    SetUpFight(rival, eActivityTypePVP);
    BeginFight();
    const Skill* weapon = Opponent().GetVirtualMolin()->GetSkill()->GetSkill(kGodWeaponSkill);
    ASSERT_NE(weapon, nullptr);
    // A cool time already running would satisfy the last check by itself; once cleared, it has to
    // come from a shot during the run.
    Opponent().GetVirtualMolin()->GetSkill()->ClearCoolTime();
    Run(0.5f);
    EXPECT_TRUE(weapon->IsInCoolTime());
}

}  // namespace
}  // namespace tarnvale
