// The invisible caster: relics and the shooter helper.

#include <gmock/gmock.h>

#include "battle/MStatus.h"
#include "battle/SkillAttackCfg.h"
#include "battle/VirtualMolin.h"
#include "support/FightFixture.h"

namespace tarnvale {
namespace {

using namespace fight_tables;

class VirtualCaster : public FightFixture {};

TEST_F(VirtualCaster, RelicsActOnTheUnitsTheyName) {
    const auto record = PlayerRecord({kHuman, kBeast, kShadow});
    record->idCopymap = 1;
    record->arrTeamSetting[eTeamAdvanture] = {1, 0, 2, 3, 0};
    for (const uint32_t relic : {kKeptRelic, kOpeningRelic, kSpeedRelic}) {
        auto& item = *record->listAdventureBackpack.emplace_back(std::make_shared<_stItemInfo>());
        item.idItem = item.idData = relic;
        item.usOverlay = 1;
    }
    Player& player = SignIn(record);
    SetUpFight(MonsterRecord({kBeast}, kWallAttr), eActivityTypeAbyssLand);
    BeginFight();
    Run(1.1f);

    EXPECT_EQ(Unit(player, 0).GetAttr()->GetVal(eRAAttack), 180);  // The front row has both statuses.
    EXPECT_EQ(Unit(player, 1).GetAttr()->GetVal(eRAAttack), 140);
    EXPECT_NEAR(player.GetNextSkillCardLeaveTime(), 0.9f, 0.05f);

    // Empty places and the fallen are no targets.
    Kill(Unit(player, 1));
    const VirtualMolin& caster = *player.GetVirtualMolin();
    EXPECT_THAT(caster.GetRemainsRuneTargets(eRRLETTSelfBackStand, nullptr),
                testing::ElementsAre(player.GetTeamList()[2]));
    EXPECT_TRUE(caster.GetRemainsRuneTargets(eRRLETTEnemyBackStand, nullptr).empty());
    EXPECT_TRUE(caster.GetRemainsRuneTargets(eRRLETTConditionSelf, nullptr).empty());
}

TEST_F(VirtualCaster, AShotTakesAShareThatShrinksAgainstStrongerTeams) {
    Player& player = SignIn({kHuman});
    SetUpFight(MonsterRecord({kBeast}, kBruteAttr));  // 100000 hp
    BeginFight();
    const struct {
        bool superBowSpent;
        uint32_t enemyPower;
        uint32_t least, most;
    } cases[] = {{false, 1000, 1999, 2000}, {true, 1000, 499, 500}, {false, 1500, 399, 400}, {true, 2000, 90, 99}};
    for (const auto& c : cases) {
        player._playerdata->uMyFlag = c.superBowSpent ? 1u << ePerdaySuperBow : 0;
        Opponent()._uCurrentTeamPower = c.enemyPower;
        IMolin& target = Unit(Opponent(), 0);
        const uint32_t before = target.GetHp();
        player.GetVirtualMolin()->OnMagicBallAttack({}, &target);
        EXPECT_THAT(before - target.GetHp(), testing::AllOf(testing::Ge(c.least), testing::Le(c.most)));
    }
}

TEST_F(VirtualCaster, TheShooterTakesTheLivingInTurn) {
    Player& player = SignIn({kHuman});
    SetUpFight(MonsterRecord({kBeast, kBeast, kBeast}, kWallAttr));
    VirtualMolin& caster = *player.GetVirtualMolin();
    caster.EnableShooterHelper(true);
    BeginFight();
    Opponent().SetPasueFighting(true);
    Kill(Unit(Opponent(), 1));
    player._listCurrentTeam[0]->DestoryAvater();  // Without a model the hero keeps out of it.
    Run(4);
    EXPECT_LT(Unit(Opponent(), 0).GetHpPercent(), 0.995f);
    EXPECT_NEAR(Unit(Opponent(), 0).GetHpPercent(), Unit(Opponent(), 2).GetHpPercent(), 0.0041f);

    Opponent().ClearBattleSetting();
    Run(1);  // Nobody to shoot at.
}

}  // namespace
}  // namespace tarnvale
