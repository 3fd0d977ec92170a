// Target queries, summons and reserves of a side.

#include <gmock/gmock.h>

#include "data/tables/SkillDataConfig.h"
#include "engine/scene/Node.h"
#include "support/FightFixture.h"

namespace tarnvale {
namespace {

using namespace fight_tables;
using testing::ElementsAre;
using Ids = std::vector<uint32_t>;

Ids IdsOf(const UnitList& units) {
    Ids ids;
    for (const auto& m : units) ids.push_back(m->GetId());
    return ids;
}

class FightingTeam : public FightFixture {
protected:
    // Sets the fight up without beginning it, so positions and hp stay as a test puts them; tests
    // that need time to pass call BeginFight themselves.
    Player& Field(const Team& team) {
        Player& player = SignIn(team);
        SetUpFight(MonsterRecord({kBeast, kGodMage}, kWallAttr));
        return player;
    }
};

TEST_F(FightingTeam, AttributeQueriesKeepTheirTieOrderAndSkipOneAssassin) {
    const Player& side = Field({{kHuman, 5}, {kHuman, 5}, {kAssassin, 9}, {kAssassin, 7}, kBeast});
    // A stable sort would give 1, 2 for the two equals.
    EXPECT_THAT(IdsOf(side.GetTargetAttrLowestEx(nullptr, eRAAttack, true)), ElementsAre(5, 2, 1, 4, 3));
    EXPECT_THAT(IdsOf(side.GetTargetEneryMax(&Unit(side, 2), false)), ElementsAre(4, 2, 1, 5));
    // Hero 3 has the highest attack. With the third argument false it is passed over and 4 is
    // taken, although that is an assassin too: just one is skipped.
    EXPECT_EQ(side.GetTargetAttrHighest(nullptr, eRAAttack, false, true)->GetId(), 4u);
    EXPECT_EQ(side.GetTargetAttrHighest(nullptr, eRAAttack, true, true)->GetId(), 3u);

    Unit(side, 2).SetHpPercent(0.9f);  // Still the most hp, but the smallest share.
    // Zero hp counts as fallen, so hero 5 is missing from the lists below; hero 1 drops out of the
    // first one because it is the unit asking. A request for 9 returns the four living.
    Unit(side, 4).SetHpPercent(0);
    EXPECT_THAT(IdsOf(side.GetTargetAttrLowestEx(&Unit(side, 0), eRAHP, false)), ElementsAre(3, 2, 4));
    EXPECT_THAT(IdsOf(side.GetRecoveryRandomTeamMember(9)), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(side.GetRecoveryRandomTeamMember(2).size(), 2u);
}

// Heroes 2 to 5 stand 5, 2, about 3.16 and 50 away from the base, which comes first in each
// result, even for an amount of 0, and counts towards the amount. A circle of 3 drops hero 4, but
// with the base as caster it reaches 3.5 and takes it in. The mage's single shape ignores
// distance. The fan holds hero 4, about 71.6 degrees off +z, so its 80 counts to each side.
TEST_F(FightingTeam, AnAreaTakesItsBaseAndThenTheNearestInside) {
    Player& side = Field({kHuman, kHuman, kHuman, kHuman, kHuman});
    const Vec3 places[] = {{0, 0, 0}, {0, 0, 5}, {0, 0, -2}, {3, 0, 1}, {0, 0, 50}};
    for (uint32_t i = 0; i < 5; ++i) Unit(side, i).SetPosition(places[i]);
    // Without rotation the directed shapes open towards +z, which leaves hero 3, at z -2, outside
    // them.
    IMolin& base = Unit(side, 0);
    base.SetRotation(Vec3(0));
    IMolin& warrior = Unit(Opponent(), 0);
    IMolin& mage = Unit(Opponent(), 1);

    const struct {
        IMolin& caster;
        _eSkillRangeType shape;
        float first, second;
        uint32_t most;
        Ids hit;
    } cases[] = {
        {warrior, eSRTSingle, 4, 0, 5, {1, 3, 4}}, {mage, eSRTSingle, 4, 0, 5, {1, 3, 4, 2, 5}},
        {mage, eSRTSingle, 0, 0, 2, {1, 3}},       {warrior, eSRTCircular, 3, 0, 5, {1, 3}},
        {base, eSRTCircular, 3, 0, 5, {1, 3, 4}},  // Its own bulk adds half a metre.
        {warrior, eSRTRect, 1, 10, 5, {1, 2}},     {warrior, eSRTRectFront, 2, 8, 5, {1, 4}},
        {warrior, eSRTFan, 10, 80, 5, {1, 4, 2}},  {warrior, eSRTCircular, 99, 0, 0, {1}},
    };
    for (const auto& c : cases) {
        SkillStepData step;
        step._eRangeType = c.shape;
        step._arrRangeParam = {c.first, c.second};
        step._uTargetAmount = c.most;
        EXPECT_EQ(IdsOf(side.GetRangeTargetListByBaseTarget(&c.caster, {base.shared_from_this()}, &step, 0)), c.hit)
            << "shape " << c.shape << ", size " << c.first;
    }
    // A reach of 1.3 is the double the table wrote: a unit at the float nearest to it, just below, is inside.
    Unit(side, 2).SetPosition({0, 0, -1.3f});
    SkillStepData reach;
    // 1.3f is about 1.29999995, so a limit narrowed to float would equal the unit's distance and
    // no longer exceed it.
    reach._arrRangeParam = {1.3};
    reach._uTargetAmount = 5;
    EXPECT_EQ(IdsOf(side.GetRangeTargetListByBaseTarget(&warrior, {base.shared_from_this()}, &reach, 0)), (Ids{1, 3}));
    Unit(side, 2).SetPosition(places[2]);

    SkillStepData single;
    single._uTargetAmount = 1;
    // After this call the amount of 1 no longer limits the query: all five come back, even hero 5
    // at a distance of 50.
    side.SetWillbeKillBySkillId(1);
    EXPECT_EQ(side.GetRangeTargetListByBaseTarget(&warrior, {base.shared_from_this()}, &single, 0).size(), 5u);
    EXPECT_EQ(side.GetNearestTarget(&base, false)->GetId(), 3u);
    EXPECT_EQ(side.GetNearestTarget(&base, true), &base);
}

// Pet ids count down from 2147483646, far from the small ids of the heroes, and pets join the team
// behind them. Their spots lie a quarter turn apart, 1.2 from the summoner. Summoning an unknown
// hero adds nothing.
TEST_F(FightingTeam, SummonsTakeEveryOtherSpotOfTheCircle) {
    Player& side = Field({kHuman});
    IMolin& summoner = Unit(side, 0);
    side.SummonFrom(&summoner, 999, 2, 0, 0, nullptr, {});  // No such hero.
    side.SummonFrom(&summoner, kBeast, 3, 0, 0, nullptr, {kAttackStatus});
    EXPECT_THAT(IdsOf(side.GetSummonList(&summoner)), ElementsAre(2147483646, 2147483645, 2147483644));
    const Vec3 offsets[] = {{1.2f, 0, 0}, {0, 0, 1.2f}, {-1.2f, 0, 0}};
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_LT(glm::distance(Unit(side, i + 1).GetPosition(), summoner.GetPosition() + offsets[i]), 1e-4f) << i;
    }
    EXPECT_EQ(side.GetTargetHasBuffId(&summoner, kAttackStatus, true)->IsPetMolin(), true);
}

TEST_F(FightingTeam, SummonSpotsAreThoseOfTheCurrentFight) {
    Player& side = Field({kHuman});
    side.AddBattleFieldCenterPosition({99, 0, 99});
    Battle().LeaveBattleSetting();
    SetUpFight(MonsterRecord({kBeast}, kWallAttr));
    // With twenty pets, the spot at (99, 0, 99) from the first fight would be likely to show even
    // if each pet's spot were drawn at random.
    side.SummonFrom(&Unit(side, 0), kBeast, 20, 0, 0, nullptr, {1});
    for (const auto& pet : side.GetSummonList(&Unit(side, 0))) {
        EXPECT_EQ(pet->GetPosition(), Battle()._tfCenterPosition->Position());
    }
}

TEST_F(FightingTeam, AnArenaFightIsAlwaysPlayedByTheCardAI) {
    Player& side = Field({kHuman});
    side.SetAutoSkill(false);
    EXPECT_FALSE(side.IsAutoSkill()) << "a campaign fight";
    Battle().LeaveBattleSetting();
    SetUpFight(RoleRecord({kBeast}), eActivityTypePVP);
    EXPECT_TRUE(Battle().IsPvp());
    EXPECT_TRUE(side.IsAutoSkill());
}

TEST_F(FightingTeam, APetDiesWhenItsTimeIsUpAndFadesThreeSecondsLater) {
    Player& side = Field({kHuman});
    BeginFight();
    side.SummonFrom(&Unit(side, 0), kBeast, 1, kWallAttr, 5000, nullptr, {});
    // The reference stays usable after the pet has faded because a dead pet keeps its place in the
    // team: the amount is still 2 at the end.
    const IMolin& pet = Unit(side, 1);
    Run(4.9f);
    EXPECT_FALSE(pet.IsDead());
    Run(0.2f);
    EXPECT_TRUE(pet.IsDead());
    EXPECT_NE(pet.GetTransform(), nullptr);
    Run(3);
    EXPECT_EQ(pet.GetTransform(), nullptr);
    EXPECT_EQ(side.GetTeamMemberAmount(), 2u);
}

// The reserve is used in order, 6 for the first fallen and 7 for the second. The zeros and 99, a
// hero the record lacks, are skipped, so the third fallen gets no replacement and 4, 5, 6 and 7
// remain.
TEST_F(FightingTeam, EachFallenHeroIsReplacedFromTheReserve) {
    const auto record = PlayerRecord({kHuman, kHuman, kHuman, kHuman, kHuman, kBeast, kShadow});
    record->arrTeamSetting[eTeamReverseI] = {6, 0, 7, 99, 0};
    Player& side = SignIn(record);
    SetUpFight(MonsterRecord({kBeast}, kWallAttr), eActivityTypeAbyssBestialTide);
    BeginFight();
    for (uint32_t i = 0; i < 3; ++i) Kill(Unit(side, i));

    EXPECT_THAT(IdsOf(side.GetLiveTeamMemberList()), ElementsAre(4, 5, 6, 7));
    EXPECT_EQ(Unit(side, 6).GetHpPercent(), 1);
    EXPECT_EQ(Unit(side, 6).GetPosition(), Battle()._listPosition[6]->Position());
    EXPECT_EQ(Opponent().GetEnemyDeadAmount(), 3u);
    Run(10);
    EXPECT_GT(Unit(side, 6).GetBattleLogValue(eBattleLogMakeDamage), 0u);
}

}  // namespace
}  // namespace tarnvale
