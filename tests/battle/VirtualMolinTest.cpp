// The invisible caster: relics and the shooter helper.

#include <gmock/gmock.h>

#include <functional>

#include "battle/MStatus.h"
#include "battle/SkillAttackCfg.h"
#include "battle/VirtualMolin.h"
#include "core/screens/BattleScreens.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "model/SkillCardInfo.h"
#include "support/FightFixture.h"

namespace tarnvale {
namespace {

using namespace fight_tables;

// Sets up fights in which relics act through the player's virtual caster. The relics are read from
// the adventure backpack of the signed-in record, so a test has to fill the backpack and edit the
// item row before the fight begins.
class VirtualCaster : public FightFixture {
protected:
    /// Begins a dungeon fight of two heroes against a wall, with one relic that acts on the unit of its event.
    Player& FightWithRelic(_eRemainsRuneLikeEffectFunction effect, uint32_t value,
                           _eRemainsRuneLikeEffectCondition condition) {
        // The item row is rewritten in the loaded tables, so whatever reads kSpeedRelic from here
        // on gets this effect, value, condition and target.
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
        // A formation lists the hero standing at each place, counted from 1, with 0 for an empty
        // place: {1, 2, 0, 0, 0} puts two heroes in the first two places.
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
    // The first two places are the front row. In {1, 0, 2, 3, 0} the second one is empty, so hero
    // 1 stands alone in front and heroes 2 and 3 stand behind, which is why only the first unit
    // reaches 180.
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
    // The lone enemy stands in front, so the enemy back row is empty. A target kind that means the
    // unit of the event finds nobody when no unit is passed.
    EXPECT_TRUE(caster.GetRemainsRuneTargets(eRRLETTEnemyBackStand, nullptr).empty());
    EXPECT_TRUE(caster.GetRemainsRuneTargets(eRRLETTConditionSelf, nullptr).empty());
}

TEST_F(VirtualCaster, ASkillRelicCastsAtItsEvent) {
    Player& player = FightWithRelic(eRRLEFSkill, kGodWeaponSkill, eRRLECTeamerDead);
    Run(1);
    // One second of ordinary fighting leaves the wall above 99 percent, so the fall to 90 percent
    // after the death can be put down to the relic's skill.
    EXPECT_GT(Unit(Opponent(), 0).GetHpPercent(), 0.99f);
    Kill(Unit(player, 1));
    Run(0.4f);
    EXPECT_NEAR(Unit(Opponent(), 0).GetHpPercent(), 0.9f, 0.001f);
}

TEST_F(VirtualCaster, AHealingRelicAnswersOnlyTheFirstHeroInDangerAndIsSavedWithTheRun) {
    Player& player = FightWithRelic(eRRLEFHPRecoveryPercent, 50, eRRLECTeamerFirstWillDead);
    // Both heroes drop from 1000 to 100 hit points. The first gets 50 percent of the maximum back
    // and stands at 600, stored in the record as 600000 millionths; the second finds the relic
    // spent and stays at 100.
    for (const uint32_t index : {0, 1}) Unit(player, index).AddHp(-900, nullptr);
    EXPECT_EQ(Unit(player, 0).GetHp(), 600u);
    EXPECT_NEAR(player.GetMolin(1)->_info->uHPMillionPercent, 600000, 1);
    EXPECT_EQ(Unit(player, 1).GetHp(), 100u);
}

TEST_F(VirtualCaster, ACursedRelicEmptiesTheHandAndDelaysTheNextCard) {
    Player& player = FightWithRelic(eRPLEFClearCardPoolLockTime, 7, eRRLECTeamerDead);
    // The hand must hold a card beforehand, or the zero after the death would prove nothing.
    ASSERT_GT(player.GetSkillCardAmount(), 0u);
    Kill(Unit(player, 1));
    EXPECT_EQ(player.GetSkillCardAmount(), 0u);
    // No time runs after the death, so the delay still has the exact value given to the relic.
    EXPECT_EQ(player.GetNextSkillCardLeaveTime(), 7);
}

TEST_F(VirtualCaster, AShotTakesAShareThatShrinksAgainstStrongerTeams) {
    Player& player = SignIn({kHuman});
    SetUpFight(MonsterRecord({kBeast}, kBruteAttr));  // 100000 hp
    BeginFight();
    // With 100000 hit points a shot takes 2 percent, or 2000, and 0.5 percent, or 500, once the
    // flag is set. Enemy power 1500 divides the 2000 by 5 and gives 400. A share that falls below
    // 100 is replaced by a token shot of 90 to 99. The lower bounds leave a point for rounding.
    const struct {
        float hp;
        bool superBowSpent;
        uint32_t enemyPower;
        uint32_t least, most;
    } cases[] = {
        {100000, false, 1000, 1999, 2000},
        {100000, true, 1000, 499, 500},
        {100000, false, 1500, 399, 400},
        {100000, true, 2000, 90, 99},
        // 110 over the least weakening of 1.1 falls just short of 100 in double precision, so the shot is a token
        // one; in single precision it was exactly 100.
        {22000, true, 1001, 90, 99},
    };
    for (const auto& c : cases) {
        player._playerdata->uMyFlag = c.superBowSpent ? 1u << ePerdaySuperBow : 0;
        Opponent()._uCurrentTeamPower = c.enemyPower;
        IMolin& target = Unit(Opponent(), 0);
        // The maximum is changed first and the unit refilled afterwards, so that the shot is
        // measured from full health at the new size.
        target.GetAttr()->SetVal(eRAHP, c.hp);
        target.SetHpPercent(1);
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
    // The enemies are paused and the hero has no model, so the losses measured below come from the
    // shooter helper.
    Opponent().SetPasueFighting(true);
    Kill(Unit(Opponent(), 1));
    player._listCurrentTeam[0]->DestoryAvater();  // Without a model the hero keeps out of it.
    Run(4);
    EXPECT_LT(Unit(Opponent(), 0).GetHpPercent(), 0.995f);
    // Turns alternate between the two living targets, so one may be a shot ahead when the time is
    // up; the tolerance allows for that.
    EXPECT_NEAR(Unit(Opponent(), 0).GetHpPercent(), Unit(Opponent(), 2).GetHpPercent(), 0.0041f);

    Opponent().ClearBattleSetting();
    Run(1);  // Nobody to shoot at.
}

/// Plays a card of the hero at `index` by hand: star 0 is its knock-out skill.
_eTryUseSkillResult PlayCard(IRole& side, uint32_t index, uint32_t star) {
    SkillCardInfo card;
    card.idMolin = side.GetTeamList().at(index)->GetId();
    card.uStar = star;
    return side.TryUseSkill(&card);
}

// Each round gives one relic a different condition, plays the event that should raise it and
// counts the effects shown. The relic's status goes to the whole team, so looking at the first
// unit is enough whichever hero caused the event.
TEST_F(VirtualCaster, EveryEventRaisesTheRelicsThatWaitForItAndNoOthers) {
    // Counts the relic effects reported to the screen. An instance has to exist before BeginFight,
    // because two of the conditions are raised by the start itself.
    struct Shown : BattleScreen {
        void OnRemainsEffect(uint32_t) override { ++times; }
        int times = 0;
    };
    using Raise = std::function<void(VirtualCaster&, Player&)>;
    const Raise nothing = [](VirtualCaster&, Player&) {};
    const struct {
        _eRemainsRuneLikeEffectCondition condition;
        bool atStart;  ///< Raised by the start of the fight itself.
        Raise raise;
        bool bStays = true;  ///< Whether the fight goes on with the status, after the event.
    } cases[] = {
        {eRRLECEnterFighting, true, nothing},
        {eRRLECBaseInitCardLevel2AmountOverlay, true, nothing},
        {eRRLECHumanRaceKOKill, false, [](auto&, Player& p) { EXPECT_EQ(PlayCard(p, 0, 0), eTrySkillDone); }},
        {eRRLECBeastRaceKOSkill, false, [](auto&, Player& p) { EXPECT_EQ(PlayCard(p, 1, 0), eTrySkillDone); }},
        {eRRLECShadowRaceKOSkill, false, [](auto&, Player& p) { EXPECT_EQ(PlayCard(p, 2, 0), eTrySkillDone); }},
        {eRRLECUseKOSkill, false, [](auto&, Player& p) { EXPECT_EQ(PlayCard(p, 2, 0), eTrySkillDone); }},
        {eRRLECSelfCastSkill, false, [](auto&, Player& p) { EXPECT_EQ(PlayCard(p, 0, 1), eTrySkillDone); }},
        {eRRLECUseSkillLevel2, false, [](auto&, Player& p) { EXPECT_EQ(PlayCard(p, 0, 2), eTrySkillDone); }},
        {eRRLECEnemyTeamerDead, false, [](auto&, Player&) { Kill(Unit(Opponent(), 0)); }},
        {eRRLECTeamerDead, false, [](auto&, Player& p) { Kill(Unit(p, 1)); }},
        {eRRLECSelfWillDead, false, [](auto&, Player& p) { Unit(p, 1).AddHp(-100000, nullptr); }},
        {eRRLECOnGet, false, [](auto&, Player& p) { p.OnGetRune({}, 0); }, false},
        {eRRLECBattleFinish, false, [](auto&, Player&) { Battle().LeaveFighting(true); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "condition " << c.condition);
        ItemData& row = Edit(Tables()->GetItemConfig()->GetItemData(kSpeedRelic));
        row._effectType = eRRLEFStatus;
        row._effectData0 = kAttackStatus;
        row._effectCondition = c.condition;
        row._effectTarget = eRRLETTSelfTeamerAll;
        Shown shown;
        Player& player = SignIn(Explorer({kHuman, kBeast, kShadow}, {1, 2, 3, 0, 0}, {kSpeedRelic}));
        // Two enemies are needed: the case that kills one of them expects the fight to go on.
        SetUpFight(MonsterRecord({kBeast, kBeast}, kWallAttr), eActivityTypeAbyssLand);
        BeginFight();
        Run(0.1f);
        EXPECT_EQ(shown.times, c.atStart ? 1 : 0);
        EXPECT_EQ(Unit(player, 0).GetStatus()->HasStatus(kAttackStatus), c.atStart);
        // A plain normal attack raises none of them.
        Unit(player, 0).AddHp(-1, nullptr);
        c.raise(*this, player);
        // The total must be 1 in both kinds of case: a condition raised at the start must not be
        // raised again, and one that waits for its event must answer it once.
        EXPECT_EQ(shown.times, 1);
        EXPECT_TRUE(!c.bStays || Unit(player, 0).GetStatus()->HasStatus(kAttackStatus));
        // The case for the end of the battle has already left the fight, so it is left here only
        // if it still runs. Leaving the battle too lets the next round set up its own.
        if (Battle().IsBattle()) Battle().LeaveFighting(false);
        Battle().LeaveBattle();
    }
}

TEST_F(VirtualCaster, RelicsFindTheUnitsOfTheirTargetKind) {
    // Each hero gets a different profession, so each of the three profession targets below has
    // exactly one right answer.
    Edit(Tables()->GetMolinConfig()->GetData(kBeast)).ucEquipmentProfessionType = eEquipmentProfessionAgility;
    Edit(Tables()->GetMolinConfig()->GetData(kShadow)).ucEquipmentProfessionType = eEquipmentProfessionIntelligence;
    Edit(Tables()->GetMolinConfig()->GetData(kHuman)).ucEquipmentProfessionType = eEquipmentProfessionPower;
    Player& player = SignIn(Explorer({kHuman, kBeast, kShadow}, {1, 2, 3, 0, 0}, {}));
    SetUpFight(MonsterRecord({kBeast, kBeast, kBeast}, kWallAttr), eActivityTypeAbyssLand);
    BeginFight();
    // One unit on each side gets an attack of 9000 so that the strongest is beyond doubt. It is
    // never the first in the list, which a search that stopped too early would return.
    Unit(player, 2).GetAttr()->SetVal(eRAAttack, 9000);
    Unit(Opponent(), 1).GetAttr()->SetVal(eRAAttack, 9000);
    Kill(Unit(Opponent(), 0));
    const auto mine = [&](uint32_t i) { return player.GetTeamList()[i]; };
    const auto theirs = [](uint32_t i) { return Opponent().GetTeamList()[i]; };
    const VirtualMolin& caster = *player.GetVirtualMolin();
    using testing::ElementsAre;
    using testing::IsEmpty;
    EXPECT_THAT(caster.GetRemainsRuneTargets(eRRLETTSelfTeamerAll, nullptr), ElementsAre(mine(0), mine(1), mine(2)));
    EXPECT_THAT(caster.GetRemainsRuneTargets(eRRLETTSelfEPInt, nullptr), ElementsAre(mine(2)));
    EXPECT_THAT(caster.GetRemainsRuneTargets(eRRLETTSeflEPAgi, nullptr), ElementsAre(mine(1)));
    EXPECT_THAT(caster.GetRemainsRuneTargets(eRRLETTSelfEPPower, nullptr), ElementsAre(mine(0)));
    EXPECT_THAT(caster.GetRemainsRuneTargets(eRRLETTSelfFrontStand, nullptr), ElementsAre(mine(0), mine(1)));
    EXPECT_THAT(caster.GetRemainsRuneTargets(eRRLETTSelfMaxAttackVal, nullptr), ElementsAre(mine(2)));
    EXPECT_THAT(caster.GetRemainsRuneTargets(eRRLETTEnemyMaxAttackVal, nullptr), ElementsAre(theirs(1)));
    // The fallen are left out.
    EXPECT_THAT(caster.GetRemainsRuneTargets(eRRLETTEnemyTeamerAll, nullptr), ElementsAre(theirs(1), theirs(2)));
    // The first enemy has fallen, which leaves the second alone in the front row and the third in
    // the back row.
    EXPECT_THAT(caster.GetRemainsRuneTargets(eRRLETTEnemyFrontStand, nullptr), ElementsAre(theirs(1)));
    EXPECT_THAT(caster.GetRemainsRuneTargets(eRRLETTEnemyBackStand, nullptr), ElementsAre(theirs(2)));
    EXPECT_THAT(caster.GetRemainsRuneTargets(eRRLETTConditionSelf, mine(1).get()), ElementsAre(mine(1)));
    // This kind yields no units even when the event supplies one, unlike eRRLETTConditionSelf just
    // above.
    EXPECT_THAT(caster.GetRemainsRuneTargets(eRRLETTFunc, mine(1).get()), IsEmpty());
}

}  // namespace
}  // namespace tarnvale
