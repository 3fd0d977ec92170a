// The invisible caster: relics and the shooter helper.

#include <gmock/gmock.h>

#include "battle/MStatus.h"
#include "battle/SkillAttackCfg.h"
#include "battle/VirtualMolin.h"
#include "data/tables/ItemDataConfig.h"
#include "support/FightFixture.h"

namespace tarnvale {
namespace {

using namespace fight_tables;

class VirtualCaster : public FightFixture {
protected:
    /// Begins a dungeon fight of two heroes against a wall, with one relic that acts on the unit of its event.
    Player& FightWithRelic(_eRemainsRuneLikeEffectFunction effect, uint32_t value,
                           _eRemainsRuneLikeEffectCondition condition) {
        ItemData& row = Edit(Tables()->GetItemConfig()->GetItemData(kSpeedRelic));
        row._effectType = effect;
        row._effectData0 = value;
        row._effectCondition = condition;
        row._effectTarget = eRRLETTConditionSelf;
        Player& player = SignIn(Explorer({kHuman, kBeast}, {1, 2, 0, 0, 0}, {kSpeedRelic}));
        SetUpFight(MonsterRecord({kBeast}, kWallAttr), eActivityTypeAbyssLand);
        BeginFight();
        return player;
    }

    static std::shared_ptr<_stPlayerData> Explorer(const Team& team, const std::array<uint32_t, kTeamSlots>& formation,
                                                   const std::vector<uint32_t>& relics) {
        const auto record = PlayerRecord(team);
        record->idCopymap = 1;
        record->arrTeamSetting[eTeamAdvanture] = formation;
        for (const uint32_t relic : relics) {
            auto& item = *record->listAdventureBackpack.emplace_back(std::make_shared<_stItemInfo>());
            item.idItem = item.idData = relic;
            item.usOverlay = 1;
        }
        return record;
    }
};

TEST_F(VirtualCaster, RelicsActOnTheUnitsTheyName) {
    Player& player =
        SignIn(Explorer({kHuman, kBeast, kShadow}, {1, 0, 2, 3, 0}, {kKeptRelic, kOpeningRelic, kSpeedRelic}));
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

TEST_F(VirtualCaster, ASkillRelicCastsAtItsEvent) {
    Player& player = FightWithRelic(eRRLEFSkill, kGodWeaponSkill, eRRLECTeamerDead);
    Run(1);
    EXPECT_GT(Unit(Opponent(), 0).GetHpPercent(), 0.99f);
    Kill(Unit(player, 1));
    Run(0.4f);
    EXPECT_NEAR(Unit(Opponent(), 0).GetHpPercent(), 0.9f, 0.001f);
}

TEST_F(VirtualCaster, AHealingRelicAnswersOnlyTheFirstHeroInDangerAndIsSavedWithTheRun) {
    Player& player = FightWithRelic(eRRLEFHPRecoveryPercent, 50, eRRLECTeamerFirstWillDead);
    for (const uint32_t index : {0, 1}) Unit(player, index).AddHp(-900, nullptr);
    EXPECT_EQ(Unit(player, 0).GetHp(), 600u);
    EXPECT_NEAR(player.GetMolin(1)->_info->uHPMillionPercent, 600000, 1);
    EXPECT_EQ(Unit(player, 1).GetHp(), 100u);
}

TEST_F(VirtualCaster, ACursedRelicEmptiesTheHandAndDelaysTheNextCard) {
    Player& player = FightWithRelic(eRPLEFClearCardPoolLockTime, 7, eRRLECTeamerDead);
    ASSERT_GT(player.GetSkillCardAmount(), 0u);
    Kill(Unit(player, 1));
    EXPECT_EQ(player.GetSkillCardAmount(), 0u);
    EXPECT_EQ(player.GetNextSkillCardLeaveTime(), 7);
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
