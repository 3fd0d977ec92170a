// Attributes and power of heroes, monsters and summons, against numbers worked out by hand.

#include "battle/MStatus.h"
#include "battle/PetMolin.h"
#include "core/screens/Screens.h"
#include "data/tables/RobotConfig.h"
#include "model/AttrFormula.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "support/FightFixture.h"

namespace tarnvale {
namespace {

using namespace fight_tables;

// Side builds a player straight from a record, without signing anyone in, and Attack reads what
// the last recalculation left in a unit.
class Attributes : public FightFixture {
protected:
    static std::shared_ptr<IPlayer> Side(std::shared_ptr<_stRoleInfo> record) {
        auto side = std::make_shared<IPlayer>();
        side->Create(std::move(record));
        return side;
    }
    static float Attack(const IMolin& m) { return m.GetAttr()->GetVal(eRAAttack); }
};

// Growth follows (level - 1) / 8, so level 17 gives 2 and level 60 gives 7.375 before the star
// factors apply.
TEST_F(Attributes, LevelAndStarsMultiplyTheBornValues) {
    const struct {
        HeroSpec hero;
        uint32_t hp;
    } cases[] = {
        {{kHuman, 1, 1}, 1000},    {{kHuman, 9, 1}, 2000},  // (1 x 1 + 1) x 1
        {{kHuman, 17, 2}, 5000},                            // (2 x 1.5 + 1) x 1.25
        {{kHuman, 0, 0}, 1000},                             // the nearest entries: level 1, one star
        {{kHuman, 500, 9}, 23625},                          // level 60, three stars: (7.375 x 2 + 1) x 1.5
    };
    for (const auto& [hero, hp] : cases) {
        const auto side = Side(RoleRecord({hero}));
        EXPECT_EQ(Unit(*side, 0).GetMaxHp(), hp) << "level " << hero.level;
        EXPECT_EQ(side->GetCurrentTeamPower(), hp);  // The born row has as much power as hp.
    }
}

TEST_F(Attributes, EachSourceAddsItsShareAndCanBeLeftOut) {
    const auto record = RoleRecord({{kHuman, 9}});
    record->listMolin[0]->arrEquip[0].idItem = 77;
    record->listMolin[0]->arrEquip[0].idData = kSword;
    record->arrInbornLevel = {1, 1};
    record->arrGodEquipmentLevel[1] = 1;
    record->arrGodEquipmentGem[1] = {kGem};
    record->arrGodEquipmentBlessing[1] = {1, 0, 1};  // blessed twice
    const auto side = Side(record);
    Molin& hero = *side->GetMolin(1);

    // 200 grown, sword 40, talent 40, talent's status 40, 2 x (weapon 40 + gem 40); each point is 4 power.
    const struct {
        // Power is 4 per attack point plus the rest: 480 x 4 + 1207 = 3127. Without equipment 40 x
        // 4 goes, and 7 more that come with the sword, so 2960 is left. Without statuses just the
        // 160 goes, which leaves 2967.
        uint32_t ignored;
        float attack;
        uint32_t power;
    } cases[] = {{0, 480, 3127},
                 {eAttrIgnoreEquipment, 440, 2960},
                 {eAttrIgnoreGodEquipment, 320, 2487},
                 {eAttrIgnoreStatuses, 440, 2967}};
    for (const auto& [ignored, attack, power] : cases) {
        // The call returns the power and also stores the new values in the hero, so the attack has
        // to be read after it.
        EXPECT_EQ(hero.RecalaculateAttr(false, ignored), power) << ignored;
        EXPECT_EQ(Attack(hero), attack) << ignored;
    }
    EXPECT_EQ(hero.GetGodEquipmentPassiveSkill(1), kGodWeaponSkill);
    EXPECT_EQ(hero.GetGodEquipmentPassiveSkill(9), 0u);
}

TEST_F(Attributes, BasePercentRaisesOnlyTheGrownPart) {
    const auto side = Side(RoleRecord({{kHuman, 9}}));
    // The row is copied into the side before hp is set, so the table keeps its values. Create has
    // already run, so the hero must be recalculated to see the change.
    side->_attrInborn = *Tables()->GetAttr(kPercentAttr);
    side->_attrInborn.SetVal(eRAHP, 100);
    IMolin& hero = Unit(*side, 0);
    hero.RecalaculateAttr();
    EXPECT_EQ(hero.GetMaxHp(), 3900u);  // (100 + 2000 x 1.25) x 1.5
    EXPECT_EQ(hero.GetAttr()->GetVal(eRADodge), 150);
    EXPECT_EQ(hero.GetAttr()->GetVal(eRAHPBasePercent), 0);
}

// Near 1627 neighbouring floats lie about 0.00012 apart, so the two orders of multiplying differ
// by a single step. The exact comparison sees it where a tolerance would hide it.
TEST_F(Attributes, FinalValuesKeepTheServersOrderInSinglePrecision) {
    RoleAttr flat, born, total;
    flat.SetVal(eRAHP, 123.456);
    born.SetVal(eRAHP, 1000.1);
    born.SetVal(eRAAttack, 10.3);
    total.SetVal(eRAHPBasePercent, 0.137);
    total.SetVal(eRAHPAllPer, 0.291);
    const RoleAttr final = CombineAttr(flat, born, total);
    // (123.456 + 1000.1 x 1.137) x 1.291 in floats; spreading the last factor over the sum gives 1627.39539.
    EXPECT_EQ(final.GetVal(eRAHP), 1627.39551f);
    EXPECT_EQ(final.GetVal(eRAAttack), 10.3f);
    // 1627.39551 x 0.5 + 10.3 x 4 = 854.897766, cut to 854.
    EXPECT_EQ(IRole::CalaculateFightValue(&final), 854u);
}

// Each weight is a double, and so is its product, while the running sum stays single.
TEST_F(Attributes, PowerWeighsInDoublePrecisionAndSumsInSingle) {
    auto& weights = Tables()->_arrAttributeScore;
    const auto kept = weights;
    const struct {
        double hpWeight;
        float hp, attack;
        uint32_t power;
    } cases[] = {
        {0.13, 900, 0, 117},         // a single-precision weight gives 116.99999
        {1, 16777216, 1, 16777216},  // the last point is lost in the single-precision sum
    };
    for (const auto& c : cases) {
        // With the other weights cleared, hp and attack are the sole terms. Power is cut to a
        // whole number, so 116.99999 would lose a full point and give 116. Above 2^24 floats are 2
        // apart, so adding 1 changes nothing.
        weights = {};
        weights[eRAHP] = c.hpWeight;
        weights[eRAAttack] = 1;
        RoleAttr attr;
        attr.SetVal(eRAHP, c.hp);
        attr.SetVal(eRAAttack, c.attack);
        EXPECT_EQ(IRole::CalaculateFightValue(&attr), c.power) << c.hp;
    }
    // The loop changed the shared table in place. EXPECT_EQ does not leave the test on failure, so
    // this restore is reached either way; an ASSERT in the loop would skip it.
    weights = kept;
}

TEST_F(Attributes, ResonanceRaisesLevelAndSkillsUpToTheStarCap) {
    const auto record = RoleRecord({{kHuman, 15, 2}});
    const auto side = Side(record);
    const Molin& hero = *side->GetMolin(1);
    record->usSoulResonanceLevel = 80;
    EXPECT_EQ(hero.GetActiveSkillId(0, 1), SkillId(kHuman, kActive, 1));
    record->arrSoulResonanceId[4] = 1;
    // Resonance had no effect until a slot named hero 1. Now the level of 80 is cut to the 40 that
    // two stars allow, and it is read from the record without a recalculation.
    EXPECT_EQ(hero.GetLevel(), 40u);
    EXPECT_EQ(hero.GetActiveSkillId(0, 1), SkillId(kHuman, kActive, 2));
    record->usSoulResonanceLevel = 10;
    EXPECT_EQ(hero.GetLevel(), 15u);
}

// The expected tiers fit counting kGodMage with the largest race: three beasts and one make four
// for tier 3, two beasts and one make three for tier 1. Three and a pair give tier 2, and two
// pairs give none.
TEST_F(Attributes, RaceBondTiers) {
    const struct {
        Team team;
        uint32_t tier;
    } cases[] = {
        {{kHuman, kHuman, kHuman, kGodMage, kGodMage}, 4}, {{kBeast, kBeast, kBeast, kShadow, kGodMage}, 3},
        {{kBeast, kBeast, kBeast, kShadow, kShadow}, 2},   {{kBeast, kBeast, kGodMage, kShadow, kHuman}, 1},
        {{kBeast, kBeast, kShadow, kShadow, kHuman}, 0},
    };
    for (const auto& [team, tier] : cases) {
        const auto side = Side(RoleRecord(team));
        // 99 is no tier, so a call that leaves found untouched fails even where 0 is expected.
        uint32_t found = 99;
        const auto statuses = side->GetFettersInfo_in(side->GetTeamList(), found);
        EXPECT_EQ(found, tier);
        EXPECT_EQ(statuses, tier ? std::vector{kBondStatus + tier} : std::vector<uint32_t>{});
        // The bond shows in the power asked for with it, and never in the power that is kept.
        EXPECT_EQ(side->CalaculateTeamAttr(true), tier ? 5800u : 5000u);
        EXPECT_EQ(side->GetCurrentTeamPower(), 5000u);
    }
}

TEST_F(Attributes, InAFightStatusesCountButPowerStays) {
    Player& player = SignIn({kHuman});
    SetUpFight(MonsterRecord({kBeast}, kWallAttr));
    IMolin& hero = Unit(player, 0);
    hero.AddStatus(kAttackStatus, &hero, hero.GetAttr());
    // At 4 power a point the status's 40 attack would make 1160. In a fight it stays out of the
    // power, though the attack does rise from 100 to 140.
    EXPECT_EQ(hero.RecalaculateAttr(), 1000u);
    EXPECT_EQ(Attack(hero), 140);
}

TEST_F(Attributes, ALevelUpShowsTheChangeOfPower) {
    struct Overlay : ScreenTipScreen {
        void ShowFightValueChange(IMolin*, uint32_t before, uint32_t after) override {
            shown.emplace_back(before, after);
        }
        std::vector<std::pair<uint32_t, uint32_t>> shown;
    } overlay;
    const auto side = Side(RoleRecord({kHuman}));
    side->GetMolin(1)->SetLevel(9);
    // Setting the same level again changes no power, so no second pair is recorded.
    side->GetMolin(1)->SetLevel(9);
    EXPECT_EQ(overlay.shown, (decltype(overlay.shown){{1000, 2000}}));
}

TEST_F(Attributes, ARobotIsStrengthenedExceptInTheTestLoop) {
    const auto robot = Side(Tables()->GetRobotConfig()->GetRobotData(kToughRobot));
    EXPECT_EQ(Unit(*robot, 0).GetMaxHp(), 2000u);
    Battle().SetBattleTestLoop(1);
    // The switch takes effect during a calculation, so the team has to be calculated again after
    // it is set.
    EXPECT_EQ(robot->CalaculateTeamAttr(), 1000u);
}

TEST_F(Attributes, WornItemsLiveInTheHeroRecordUntilTakenOff) {
    const auto side = Side(RoleRecord({kHuman}));
    Molin& hero = *side->GetMolin(1);
    const auto sword = std::make_shared<Item>();
    sword->Create(77, kSword);
    hero.SetEquipment(0, sword.get());
    // While worn, the item works on the slot in the hero's record, so a write through the item
    // shows up in arrEquip.
    sword->GetInfo()->uUnionETimeOrSExpOrRAttrIdOrActiveTimes = 5;
    EXPECT_EQ(hero.GetInfo()->arrEquip[0].uUnionETimeOrSExpOrRAttrIdOrActiveTimes, 5u);
    EXPECT_FALSE(hero.isCanForMaterial());

    // Taking off clears the slot, so the item needs its own data back: it still answers with id
    // 77.
    hero.SetEquipment(0, nullptr);
    EXPECT_EQ(hero.GetInfo()->arrEquip[0].idItem, 0u);
    EXPECT_EQ(sword->GetID(), 77u);
    EXPECT_TRUE(hero.isCanForMaterial());
}

TEST_F(Attributes, MonstersCountTheirRowTwiceAndUnknownKindsAreLeftOut) {
    const auto side = std::make_shared<Monster>(MonsterRecord({kBeast, 999, kHuman}, kBornAttr));
    ASSERT_EQ(side->GetTeamMemberAmount(), 2u);
    // The id is the place in the record, counted from 1. The skipped 999 leaves a gap, so the
    // second member has id 3.
    EXPECT_EQ(Unit(*side, 1).GetId(), 3u);
    EXPECT_EQ(Unit(*side, 1).GetHp(), 2000u);
    EXPECT_EQ(side->GetCurrentTeamPower(), 4000u);
}

TEST_F(Attributes, APetCopiesItsSourceAndAddsItsRow) {
    const auto side = Side(RoleRecord({kHuman, {kBeast, 25}}));
    const auto pet = [&](IMolin* summoner, IMolin* copyFrom, uint32_t idAttr) {
        auto made = std::make_shared<PetMolin>(side.get(), summoner, copyFrom);
        made->Create(kShadow, idAttr, 0);
        return made;
    };
    const auto plain = pet(&Unit(*side, 0), nullptr, kPercentAttr);
    EXPECT_EQ(plain->GetHp(), 1875u);  // 1000 x 1.25 x 1.5
    EXPECT_EQ(plain->GetNormalSkillId(), SkillId(kShadow, kNormal));

    // The beast at level 25 has 100 x (3 + 1) = 400 attack and the row adds 40. The normal skill
    // comes from the source too, not from kShadow.
    const auto copy = pet(&Unit(*side, 0), &Unit(*side, 1), kAttackAttr);
    EXPECT_EQ(Attack(*copy), 440);
    EXPECT_EQ(copy->GetNormalSkillId(), SkillId(kBeast, kNormal, 2));

    EXPECT_EQ(pet(nullptr, nullptr, 0)->GetHp(), 1u);
}

TEST_F(Attributes, ARecordAndTheSideItCachesAreFreedTogether) {
    auto record = RoleRecord({kHuman});
    // If the record and its side held each other by strong pointers, the side would survive the
    // reset below and expired() would be false.
    const std::weak_ptr<IRole> side = record->GetPlayer()->weak_from_this();
    const std::shared_ptr<IMolin> hero = record->GetPlayer()->GetTeamList().at(0);
    record.reset();
    EXPECT_TRUE(side.expired());
    EXPECT_EQ(hero->GetOwner(), nullptr);
    EXPECT_EQ(hero->RecalaculateAttr(), 1000u);
}

}  // namespace
}  // namespace tarnvale
