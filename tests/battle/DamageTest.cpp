/*
 * Checks the damage formula and the HP bookkeeping of units against exact numbers. Two tables
 * drive the formula tests: each row bends a fresh duel away from the plain blow of 500, and the
 * test compares one strike with the row's figure. The rows in kHits go through a full hit with its
 * slot, step, critical and statuses, while those in kByAttribute work from an attribute set, a
 * team power and a factor. The other tests cover chance, a mode that overrides the formula, and
 * what AddHp returns, logs and triggers.
 */
#include "battle/Duel.h"
#include "battle/VirtualMolin.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/tables/GameDataConfig.h"

namespace tarnvale {
namespace {

/// A duel in which the hero has one skill to strike with.
struct Blow : Duel {
    // The foe is the one asked, with the hero as attacker and step 0 of the skill. `missed` is a
    // member so that a test can read it after the blow, while `recovery` is thrown away.
    int32_t Damage() {
        int32_t recovery = 0;
        return foe.CalculateDamage(&hero, slot, skill._id, 0, critical, missed, recovery);
    }
    // Writes the powers directly, so they need not agree with the units' attributes.
    void Powers(uint32_t attacker, uint32_t defender) {
        ours->_uCurrentTeamPower = attacker;
        theirs->_uCurrentTeamPower = defender;
    }

    // These initialisers run in order once the Duel base is built, so `hero` exists here and
    // `step` can be taken from the finished skill. `step` refers into the table row, so writing to
    // it changes what the next blow reads, and clearing the row's step list leaves it dangling.
    Skill& skill = Teach(hero);
    SkillStepData& step = StepOf(skill);
    // Handed over separately from the skill, which Teach put in the active slot. A row can thus
    // try normal, active or KO rules on the same skill.
    _eMolinSkillType slot = eSkillTypeNormal;
    bool critical = false;
    bool missed = false;
};

// One row of a table: `arrange` alters the duel and `damage` is the exact result. With nothing
// arranged, 1000 attack against 200 defence gives 1000 x 1000 / (1000 + 5 x 200) = 500. A factor
// of 3 inside that ratio gives 3000 x 3000 / (3000 + 1000) = 2250.
struct Case {
    const char* name;
    int32_t damage;
    void (*arrange)(Blow&);
};

// clang-format off
const Case kHits[] = {
    {"1000 against 5 x 200 defence", 500, [](Blow&) {}},
    {"the factor enters the defence ratio", 2250, [](Blow& b) { b.step._fDamagePercent = 3; }},
    {"rounds up", 334, [](Blow& b) { b.foe.Set(eRADefence, 400); }},
    {"a normal attack is critical as it was rolled", 1000, [](Blow& b) { b.hero._bPhysicAttackDunt = true; }},
    {"a normal attack does not roll again", 500, [](Blow& b) { b.hero.Set(eRADuntRate, 1); }},
    {"a skill rolls its own critical", 1250, [](Blow& b) {
        // A rate of 1 makes the roll certain. The addon joins the usual double: 500 x (2 + 0.5).
        b.slot = eSkillTypeActive; b.hero.Set(eRADuntRate, 1); b.hero.Set(eRADuntAddon, 0.5f); }},
    {"a resisted critical is a plain hit", 500, [](Blow& b) {
        // 2 less the resistance of 1.5 would be 0.5, but the critical does not fall below the
        // plain 500.
        b.hero._bPhysicAttackDunt = true; b.foe.Set(eRADuntAddonDP, 1.5f); }},
    {"critical multiplier status", 3000, [](Blow& b) {
        // The status multiplies on top of the usual double: 500 x 2 x 3.
        b.hero._bPhysicAttackDunt = true; b.Give(b.hero, eStatusTypeRateXDuntRate, {1, 3}); }},
    {"physical reduction", 250, [](Blow& b) { b.foe.Set(eRAPhysicDamageDP, 0.5f); b.foe.Set(eRAMagicDamageDP, 1); }},
    {"magic reduction", 125, [](Blow& b) { b.RowOf(b.skill)._type = eSkillMagic; b.foe.Set(eRAMagicDamageDP, 0.75f); }},
    {"each reduction lets a fifth through", 20, [](Blow& b) {
        // Both reductions are total or more, yet each is held at 80 %: 500 x 0.2 x 0.2.
        b.foe.Set(eRAPhysicDamageDP, 1); b.foe.Set(eRADamageDP, 2); }},
    {"damage increase", 750, [](Blow& b) { b.hero.Set(eRADamageAP, 0.5f); }},
    {"restrained race", 625, [](Blow& b) {
        const_cast<GameDataConfig*>(Tables()->GetGameConfig())->_fRestrainDamageAddon = 0.25f;
        // AddUnit makes the foe human, so restraining that race brings in the addon: 500 x 1.25.
        b.hero.Row().uRestrainRace = eRaceHuman; }},
    {"front row", 400, [](Blow& b) { b.foe.SetBattlePosition(1); }},
    {"front row mage", 500, [](Blow& b) { b.foe.SetBattlePosition(0); b.foe.Row().eProfession = eProfessionMage; }},
    {"small teams are not balanced", 500, [](Blow& b) { b.Powers(79999, 20000); }},
    {"the bonus stops at ten", 5000, [](Blow& b) { b.Powers(80000, 20000); }},
    {"half as strong again", 2500, [](Blow& b) { b.Powers(150000, 100000); }},
    {"weaker: 500 / (2.5 + 1.25 x 1.25)", 124, [](Blow& b) { b.Powers(500000, 1000000); }},
    {"flat status damage", 600, [](Blow& b) {
        b.Give(b.hero, eStatusTypeExtDamageBaseNormalAttackAndAttrType, {100, 22}); }},
    {"status damage from an attribute", 550, [](Blow& b) {
        // Here the second parameter names an attribute and the first is a share of it: 0.25 x 200
        // = 50.
        b.Give(b.hero, eStatusTypeExtDamageBaseNormalAttackAndAttrType, {0.25f, eRADefence}); }},
    {"status damage from no attribute", 500, [](Blow& b) {
        b.Give(b.hero, eStatusTypeExtDamageBaseNormalAttackAndAttrType, {100, -3}); }},
    {"skills gain no status damage", 500, [](Blow& b) {
        b.slot = eSkillTypeKO; b.Give(b.hero, eStatusTypeExtDamageBaseNormalAttackAndAttrType, {100, 23}); }},
    {"burned life", 700, [](Blow& b) {
        b.Give(b.hero, eStatusTypeCostHpChangeStatusDamageAddon, {0.5f});
        // Half of the 400 noted here is added: 500 + 0.5 x 400.
        b.hero.GetStatus()->SetCostHPChangeStatuValue(400); }},
    {"weaknesses add up by damage type", 875, [](Blow& b) {
        b.Give(b.foe, eStatusTypeXDamange, {0.5f}); b.Give(b.foe, eStatusTypePhysicAttackTypeXDamage, {0.25f});
        // Does not count, as the skill is physical. The other two are summed before they multiply:
        // 500 x (1 + 0.5 + 0.25).
        b.Give(b.foe, eStatusTypeMagicAttackTypeXDamage, {4}); }},
    {"weakness to magic", 1000, [](Blow& b) {
        b.RowOf(b.skill)._type = eSkillMagic; b.Give(b.foe, eStatusTypeMagicAttackTypeXDamage, {1}); }},
    {"a wound grows with the HP lost since", 750, [](Blow& b) {
        // The wound has to be given at full HP, before the cut to half, or there would be no loss
        // for it to grow with.
        b.Give(b.foe, eStatusTypeAnshang, {0.25f, 0.25f}); b.foe.SetHpPercent(0.5f); }},
    {"a period below one attack is skipped", 500, [](Blow& b) {
        b.Give(b.hero, eStatusTypeAttackAddonAndStatusAddonByNormalAttackTimeLoop, {1, 0.5f}); }},
    {"share of maximum HP", 1750, [](Blow& b) { b.step._fDamageHPHPPercent = 0.125f; b.foe.SetHpPercent(0.5f); }},
    {"share of current HP", 1750, [](Blow& b) { b.step._fDamageHPHPPercent = 2500; b.foe.SetHpPercent(0.5f); }},
    {"the share stops at the attacker's HP", 1100, [](Blow& b) {
        // Half of the foe's 10000 HP would add 5000, but the hero's 600 caps the share: 500 + 600.
        b.step._fDamageHPHPPercent = 0.5f; b.hero.Set(eRAHP, 600); }},
    {"per card in hand", 1750, [](Blow& b) {
        // Each of the two cards held by the foe's side adds 625: 500 + 2 x 625.
        b.step._eDamageType = eSDTDamageAddonCardPool; b.step._listEffectAddonParams5 = {625}; b.theirs->HoldCards(2); }},
    {"no attack against no defence keeps the flat bonus", 100, [](Blow& b) {
        // With both at zero the defence ratio is 0 / 0, which has to count as nothing for the flat
        // 100 to survive.
        b.hero.Set(eRAAttack, 0); b.foe.Set(eRADefence, 0);
        b.Give(b.hero, eStatusTypeExtDamageBaseNormalAttackAndAttrType, {100, 23}); }},
    // 500 x 10, + 100, x 1.5, + 1250 of the foe's 10000 HP, x 0.8: any other order gives another number.
    {"the steps keep their order", 7120, [](Blow& b) {
        b.Powers(80000, 20000); b.Give(b.hero, eStatusTypeExtDamageBaseNormalAttackAndAttrType, {100, 22});
        b.Give(b.foe, eStatusTypeXDamange, {0.5f}); b.step._fDamageHPHPPercent = 0.125f; b.foe.SetBattlePosition(1); }},
    {"saturates", INT32_MAX, [](Blow& b) { b.hero.Set(eRAAttack, 1e12f); }},
    {"a missing step", 0, [](Blow& b) { b.RowOf(b.skill)._listSkillStep.clear(); }},
    {"immunity", 0, [](Blow& b) { b.Give(b.foe, eStatusTypeImmunityAllDamage); }},
};

// Rows for CalculateDamageByAttr, called with a magic skill and a factor of 3. The factor
// multiplies the finished ratio, so the plain result is 3 x 500 = 1500. Rounding also differs from
// a hit: 3 x 333.17 = 999.5 gives 999.
const Case kByAttribute[] = {
    {"the factor stays out of the defence ratio", 1500, [](Blow&) {}},
    {"rounds down", 999, [](Blow& b) { b.foe.Set(eRADefence, 400.3f); }},
    {"reductions, increase and front row", 450, [](Blow& b) {
        // 1500 x 0.5 x 0.5 x 1.5, then x 0.8 for the front row, is 450.
        b.foe.Set(eRAMagicDamageDP, 0.5f); b.foe.Set(eRADamageDP, 0.5f); b.hero.Set(eRADamageAP, 0.5f);
        b.foe.SetBattlePosition(0); }},
    {"balanced", 7500, [](Blow& b) { b.Powers(150000, 100000); }},
    {"no dodge or immunity", 1500, [](Blow& b) { b.foe.Set(eRADodge, 1e6); b.Give(b.foe, eStatusTypeImmunityAllDamage); }},
    {"no attack against no defence", 0, [](Blow& b) { b.hero.Set(eRAAttack, 0); b.foe.Set(eRADefence, 0); }},
};
// clang-format on

TEST(Damage, OfAHit) {
    for (const Case& c : kHits) {
        // A new duel loads blank tables again, so skill and status rows changed by one case do not
        // reach the next.
        Blow blow;
        c.arrange(blow);
        EXPECT_EQ(blow.Damage(), c.damage) << c.name;
    }
}

TEST(Damage, FromKeptAttributes) {
    for (const Case& c : kByAttribute) {
        Blow blow;
        c.arrange(blow);
        // Read after `arrange`, which may have set it through Powers.
        const int32_t power = blow.ours->GetCurrentTeamPower();
        EXPECT_EQ(blow.foe.CalculateDamageByAttr(blow.hero.GetAttr(), power, eSkillMagic, 3), c.damage) << c.name;
    }
}

// About 34 % of the blows should miss, so 1020 of 3000. The tolerance of 80 is roughly three
// standard deviations, each sqrt(3000 x 0.34 x 0.66) = 26, and the seed set in MakeScene makes the
// count repeatable.
TEST(Damage, ADodgeLeadOf500MissesAThird) {
    Blow blow;
    blow.hero.Set(eRAHit, 100);
    blow.foe.Set(eRADodge, 600);
    int misses = 0;
    for (int i = 0; i < 3000; ++i) {
        const int32_t damage = blow.Damage();
        // The same flag serves every blow, so one left set by an earlier miss would fail here on
        // the next hit.
        ASSERT_EQ(damage, blow.missed ? 0 : 500);
        misses += blow.missed;
    }
    EXPECT_NEAR(misses, 1020, 80);
}

// The window is not passed to anyone. It only has to be alive during the blow for its answer to
// replace the usual 500.
TEST(Damage, OneHitModeDealsOne) {
    struct OneHit : BattleScreen {
        bool IsOneBloodMode() override { return true; }
    } window;
    EXPECT_EQ(Blow().Damage(), 1);
}

// The parameters are a bonus of 1, a period of 3 and the id of the mark. Damage does not advance
// the count, OnNormalAttack does, so the third blow is raised to 500 x 2 before the mark appears.
// The bystander is checked because the mark goes to the whole side and not just to the unit
// struck.
TEST(Damage, EveryThirdNormalAttackStrikesHarderAndMarksTheSide) {
    Blow blow;
    const uint32_t mark = blow.NewStatus(eStatusTypeHpLoseAttackAddon)._id;
    blow.Give(blow.hero, eStatusTypeAttackAddonAndStatusAddonByNormalAttackTimeLoop, {1, 3, float(mark)});
    for (const int32_t expected : {500, 500, 1000}) {
        EXPECT_FALSE(blow.bystander.GetStatus()->HasStatus(mark));
        EXPECT_EQ(blow.Damage(), expected);
        blow.hero.GetStatus()->OnNormalAttack();
    }
    EXPECT_TRUE(blow.bystander.GetStatus()->HasStatus(mark));
}

using HpChange = DuelTest;

// AddHp returns the change that took place, not the one asked for, and the logs add up those real
// changes. The last loss has no attacker: it counts for the foe and for the opposing side, 300 +
// 10000, but the hero's own log stays at 300.
TEST_F(HpChange, StaysWithinBoundsAndIsLogged) {
    EXPECT_EQ(foe.AddHp(50, &bystander), 0);
    EXPECT_EQ(foe.AddHp(-300, &hero), -300);
    EXPECT_EQ(foe.AddHp(INT32_MAX, &bystander), 300);
    EXPECT_EQ(foe.AddHp(INT32_MIN, nullptr), -10000);
    EXPECT_TRUE(foe.IsDead());
    EXPECT_EQ(hero.GetBattleLogValue(eBattleLogMakeDamage), 300u);
    EXPECT_EQ(bystander.GetBattleLogValue(eBattleLogRecovery), 300u);
    EXPECT_EQ(foe.GetBattleLogValue(eBattleLogBeDamage), 10300u);
    EXPECT_EQ(ours->GetLastBattleDamage(), 10300u);
    EXPECT_EQ(ours->GetEnemyDeadAmount(), 1u);
}

TEST_F(HpChange, AShareOfMaximumHpRoundsUpInSinglePrecision) {
    // 10,000 × 0.09f comes to a little above 900 in single precision, and so to 901.
    for (const auto& [share, hp] : {std::pair{0.09f, 901u}, {0.5f, 5000u}, {0.00001f, 1u}, {1.5f, 10000u}}) {
        foe.SetHpPercent(share);
        EXPECT_EQ(foe.GetHp(), hp) << share;
    }
    // Rounding up lifts a tiny share to 1 HP, but with a maximum of 0 even a full share leaves the
    // unit dead.
    foe.Set(eRAHP, 0);
    foe.SetHpPercent(1);
    EXPECT_TRUE(foe.IsDead());
}

TEST_F(HpChange, NeedsNeitherOpponentNorModel) {
    theirs->SetAttackTarget(nullptr);
    foe.Destory();
    foe.ShowDamageEffect(foe.AddHp(-20000, nullptr), eDamageEffectNormal);
    EXPECT_TRUE(foe.IsDead());
    EXPECT_EQ(foe.GetDistance(&hero), std::numeric_limits<float>::max());
}

TEST_F(HpChange, SparesATutorialSide) {
    theirs->SetLearnCannotDead(true);
    // The returned 100 is not a change of HP here: the foe keeps all of it.
    EXPECT_EQ(foe.AddHp(-100, &hero), 100);
    EXPECT_EQ(Lost(foe), 0u);
}

// Reaching exactly 5000 of 10000 HP already sends the signal, and the next loss, to 4999, does not
// repeat it. Healing back to full arms it again, so the fall to 4000 signals once more.
TEST_F(HpChange, SignalsHalfHpOnce) {
    Skill& reaction = Teach(foe, eSkillTypePassive, eSACTHPLowHalf);
    foe.AddHp(-5000, &hero);
    EXPECT_TRUE(reaction.isFinish());
    foe.AddHp(-1, &hero);
    EXPECT_FALSE(reaction.isFinish());
    reaction.Stop();
    foe.AddHp(5001, nullptr);
    foe.AddHp(-6000, &hero);
    EXPECT_TRUE(reaction.isFinish());
}

// The caster belongs to the side but is not one of its fighters, so a change to its HP must leave
// the side's flag alone. The hero's fall to 1500 HP then sets it.
TEST_F(HpChange, OfTheVirtualCasterDoesNotSpendTheLowHpTrigger) {
    ours->caster = std::make_shared<VirtualMolin>(ours.get());
    ours->caster->Create(MolinDataConfig::_idVirtualMolin);
    ours->caster->AddHp(0, ours->caster.get());
    EXPECT_FALSE(ours->_bFirstMolinLowHP);
    hero.AddHp(-8500, &foe);
    EXPECT_TRUE(ours->_bFirstMolinLowHP);
}

}  // namespace
}  // namespace tarnvale
