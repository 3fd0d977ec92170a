/*
 * Calls Skill::OnDamage directly, without a cast or a running fight, and checks what a hit does to
 * HP, statuses, energy, cards and the team. Helpers edit the one step row of the hero's skill and
 * then land it: StrikeWith on the foe, CastOnSelf on the hero. The HP cases sit in a table and get
 * a new duel each. Within a test the row keeps its last settings, so the damage type switched off
 * by CastOnSelf stays off for later strikes.
 */
#include "battle/Duel.h"
#include "battle/PetMolin.h"

namespace tarnvale {
namespace {

/// A duel in which our side is at half HP and the hero has a skill that deals 500.
struct Hit : Duel {
    Hit() {
        hero.SetHpPercent(0.5f);
        ally.SetHpPercent(0.5f);
    }
    void Strike() { skill.OnDamage(&foe, 0); }
    // Replaces all four parameters, so values of an earlier effect do not linger; the damage type
    // stays as it was last set.
    void StrikeWith(_eSkillEffectAddonType effect, const std::array<uint32_t, 4>& params = {}) {
        step._eEffectAddonType = effect;
        step._arrEffectAddonParams = params;
        Strike();
    }
    /// The step deals nothing and lands on the hero itself.
    void CastOnSelf(_eSkillEffectAddonType effect, const std::array<uint32_t, 4>& params) {
        step._eDamageType = eSDTNone;
        step._eEffectAddonType = effect;
        step._arrEffectAddonParams = params;
        skill.OnDamage(&hero, 0);
    }

    // Declared before step, because members are initialised in this order and step is looked up
    // through skill.
    Skill& skill = Teach(hero);
    SkillStepData& step = StepOf(skill);
};

class SkillStep : public testing::Test, public Hit {};

struct Case {
    const char* name;
    uint32_t foeLost;
    int32_t heroChange;
    void (*act)(Hit&);
};

// A non-zero factor gives the amount, factor x 10000, and hpShare is ignored: 0.125 and 0.5 deal
// 1250. With factor 0, an hpShare of 0.25 takes a quarter of the maximum, while 5000 counts in
// ten-thousandths of current HP: 2500 of a foe at 5000. Lost then shows 7500, since it counts from
// full health.
void Fixed(Hit& h, double factor, double hpShare) {
    h.step._eDamageType = eSTDRealHp;
    h.step._fDamagePercent = factor;
    h.step._fDamageHPHPPercent = hpShare;
    h.Strike();
}

// clang-format off
const Case kCases[] = {
    {"plain", 500, 0, [](Hit& h) { h.Strike(); }},
    {"at least one", 1, 0, [](Hit& h) { h.hero.Set(eRAAttack, 0); h.Strike(); }},
    {"fixed amount", 1250, 0, [](Hit& h) { Fixed(h, 0.125f, 0.5f); }},
    {"fixed amount as written, though 3 / 10000 x 10000 is 2.9999999999999996", 3, 0, [](Hit& h) {
        // Simply cutting off the fraction would deal 2.
        Fixed(h, 3 / 10000.0, 0); }},
    {"fixed share of maximum HP", 2500, 0, [](Hit& h) { Fixed(h, 0, 0.25f); }},
    {"fixed share of current HP", 7500, 0, [](Hit& h) { h.foe.SetHpPercent(0.5f); Fixed(h, 0, 5000); }},
    {"fixed nothing", 0, 0, [](Hit& h) { Fixed(h, 0, 0); }},
    {"a miss has no effect", 0, 0, [](Hit& h) {
        h.Give(h.foe, eStatusTypeImmunityAllDamage); h.StrikeWith(eSEATDamageReocveryTeam, {100, 2}); }},
    {"extra damage", 750, 0, [](Hit& h) { h.Give(h.hero, eStatusTypeMakeDamageExtAddon, {0.5f}); h.Strike(); }},
    {"extra damage heals back", 750, 250, [](Hit& h) {
        h.Give(h.hero, eStatusTypeMakeDamageExtAddonAndRecoveryHpByExtAddon, {0.5f, 1}); h.Strike(); }},
    {"life steal adds up", 500, 375, [](Hit& h) {
        h.hero.Set(eRARecoveryHpByMakeDamage, 0.25f); h.Give(h.hero, eStatusTypeDamageRecoveryHp, {0.5f}); h.Strike(); }},
    {"life steal stops at the damage", 300, 300, [](Hit& h) {
        // The protection lets 300 through. Far more is asked for with a factor of 9, but the heal
        // stops at what was dealt.
        h.Give(h.foe, eStatusTypeProtectedHp, {1}); h.Give(h.hero, eStatusTypeDamageRecoveryHp, {9}); h.Strike(); }},
    {"a rebound counts earlier entries again", 750, -250 - 375, [](Hit& h) {
        // The hit makes two entries, 500 and 250. The first rebounds half of 500, the second half
        // of the running total of 750, so 625 in all.
        h.Give(h.hero, eStatusTypeMakeDamageExtAddon, {0.5f}); h.Give(h.foe, eStatusTypeDamageRebound, {0.5f}); h.Strike(); }},
    {"the immune take no rebound", 500, 0, [](Hit& h) {
        h.Give(h.hero, eStatusTypeImmunityAllDamage); h.Give(h.foe, eStatusTypeDamageRebound, {1}); h.Strike(); }},
    {"no execution outside a boss team", 500, 0, [](Hit& h) { h.Give(h.foe, eStatusTypeKONotBoss, {1}); h.Strike(); }},
    {"execution, then a heal for the kill", 10000, 2500, [](Hit& h) {
        // The hit leaves 9500 HP, a share of 0.95, which is under the limit of 0.96. The foe
        // therefore loses all 10000, and the kill heals 2500.
        h.theirs->SetBossTeam(true); h.Give(h.foe, eStatusTypeKONotBoss, {0.96f});
        h.Give(h.hero, eStatusTypeKillRecoveryHP, {0.25f}); h.Strike(); }},
    {"a caster killed by the rebound does not heal back", 750, -5000, [](Hit& h) {
        h.Give(h.hero, eStatusTypeMakeDamageExtAddonAndRecoveryHpByExtAddon, {0.5f});
        h.Give(h.foe, eStatusTypeDamageRebound, {10}); h.Strike(); }},
    {"a dead caster's late kill does not heal", 10000, -5000, [](Hit& h) {
        h.Give(h.hero, eStatusTypeKillRecoveryHP, {0.25f}); h.hero.LoseAllHp(); Fixed(h, 1, 0); }},
    {"heals the caster", 500, 250, [](Hit& h) { h.StrikeWith(eSEATDamageRecoverySelf, {50}); }},
    {"a strengthened effect", 500, 375, [](Hit& h) {
        // Half of 500 is 250, raised by 0.5 to 375. The status with 9 names another effect and
        // must not count.
        h.Give(h.hero, eStatusTypeFixSkillEffectAddon, {0.5f, eSEATDamageRecoverySelf});
        h.Give(h.hero, eStatusTypeFixSkillEffectAddon, {9, eSEATDamageReocveryTeam});
        h.StrikeWith(eSEATDamageRecoverySelf, {50}); }},
    {"heals the team in shares", 500, 125, [](Hit& h) { h.StrikeWith(eSEATDamageReocveryTeam, {50, 2}); }},
    {"heals a team of nobody", 500, 0, [](Hit& h) { h.StrikeWith(eSEATDamageReocveryTeam, {50, 0}); }},
    {"heals by attack", 0, 1500, [](Hit& h) { h.CastOnSelf(eSEATBaseAttackRecoveryHp, {150}); }},
    {"the price spares the last hit point", 0, -4999, [](Hit& h) { h.CastOnSelf(eSEATUseHPChangeStatusId, {0, 100}); }},
    {"the placeholder effect", 500, 0, [](Hit& h) { h.StrikeWith(eSEATTemp, {1, 1, 1, 1}); }},
    {"needs no models", 500, 250, [](Hit& h) {
        h.hero.Destory(); h.foe.Destory(); h.StrikeWith(eSEATDamageRecoverySelf, {50}); }},
};
// clang-format on

TEST(SkillSteps, ChangeHp) {
    for (const Case& c : kCases) {
        Hit hit;
        c.act(hit);
        EXPECT_EQ(Duel::Lost(hit.foe), c.foeLost) << c.name;
        // A negative change wraps in unsigned arithmetic and still comes out right: 5000 - 625
        // gives 4375.
        EXPECT_EQ(hit.hero.GetHp(), 5000u + c.heroChange) << c.name;
    }
}

TEST_F(SkillStep, GivesStatusesByChance) {
    StatusData& certain = NewStatus(eStatusTypeHpLoseAttackAddon);
    StatusData& rare = NewStatus(eStatusTypeHpLoseAttackAddon);
    StatusData& onHit = NewStatus(eStatusTypeHpLoseAttackAddon);
    certain._bOverlay = rare._bOverlay = onHit._bOverlay = true;
    Give(hero, eStatusTypeMakeDamageAddonStatusId, {float(onHit._id), 0.5f});
    // Without this the 200 strikes would deal 100000 and kill the foe early. On-hit statuses must
    // come even from a step without damage.
    step._eDamageType = eSDTNone;
    // Each id is followed by its chance in ten-thousandths, where 0 means always. 1000 gives about
    // 20 of 200; the margins of 12 and 22 are close to three standard deviations.
    for (int i = 0; i < 200; ++i) StrikeWith(eSEATBuff, {certain._id, 0, rare._id, 1000});
    EXPECT_EQ(foe.GetStatus()->GetStatusOverlayAmount(certain._id), 200);
    EXPECT_NEAR(foe.GetStatus()->GetStatusOverlayAmount(rare._id), 20, 12);
    EXPECT_NEAR(foe.GetStatus()->GetStatusOverlayAmount(onHit._id), 100, 22);

    for (int i = 0; i < 20; ++i) skill.OnDamage(&ally, 0);
    EXPECT_FALSE(ally.GetStatus()->HasStatus(onHit._id));
}

TEST_F(SkillStep, PurgesWhatIsNotPermanent) {
    StatusData& permanent = NewStatus(eStatusTypeXDamange);
    permanent._uRemoveConditionFlag = eSRCForver;
    Give(foe, permanent);
    Give(foe, eStatusTypeCanotSkill);
    Give(foe, eStatusTypeDamageRecoveryHp);
    StrikeWith(eSEATRemoveDeBuff);
    EXPECT_FALSE(foe.GetStatus()->HasStatusType(eStatusTypeCanotSkill));
    EXPECT_EQ(foe.GetStatus()->GetAmount(), 2);
    StrikeWith(eSEATRemoveBuff);
    EXPECT_EQ(foe.GetStatus()->GetAmount(), 1);
    EXPECT_TRUE(foe.GetStatus()->HasStatus(permanent._id));
}

TEST_F(SkillStep, JumpsToTheNextTarget) {
    const uint32_t id = NewStatus(eStatusTypeAddonAttr)._id;
    foe.LoseAllHp();
    CastOnSelf(eSEATBuffAndMove, {id});
    EXPECT_TRUE(hero.GetStatus()->HasStatus(id));
    EXPECT_EQ(hero.GetAttackTarget(), &bystander);
    EXPECT_NEAR(hero.GetPosition().x, 27.5f, 0.001f);
}

TEST_F(SkillStep, PaysHpForStatuses) {
    // The price is 10 percent of the 5000 HP at hand, not of the maximum. The two ids around it
    // are the statuses bought.
    CastOnSelf(eSEATUseHPChangeStatusId,
               {NewStatus(eStatusTypeAddonAttr)._id, 10, NewStatus(eStatusTypeAddonAttr)._id});
    EXPECT_EQ(hero.GetHp(), 4500u);
    EXPECT_EQ(hero.GetStatus()->GetCostHPChangeStatuValue(), 500u);
    EXPECT_EQ(hero.GetStatus()->GetAmount(), 2);
}

TEST_F(SkillStep, ReachesEnergyAndCards) {
    StrikeWith(eSEATAddEnergy, {5});
    StrikeWith(eSEATDecEnergy, {2});
    StrikeWith(eSEATCardPoolResetAdd2, {4});
    StrikeWith(eSEATCardPoolLockTime, {25000});
    // The first two values are ten-thousandths, 0.5 and 3, and the third is taken as it is. Energy
    // and the lock fall on the foe's side, the cards on the caster's.
    StrikeWith(eSEATCardSpeedAndNowGet, {5000, 30000, 2});
    EXPECT_EQ(theirs->energy, 3);
    EXPECT_EQ(ours->extraCards, 4u);
    EXPECT_EQ(theirs->GetCardPoolLockTimeLeave(), 2.5f);
    EXPECT_EQ(ours->dealing, Vec3(0.5f, 3, 2));
}

TEST(SkillSteps, SummonARowOrACopy) {
    struct Summon {
        uint32_t p0, p2, idHero;
        float attack;
    };
    constexpr uint32_t kRow = Duel::kFirstHeroId + 9;
    constexpr uint32_t kFoeRow = Duel::kFirstHeroId + 2;
    for (const Summon& c : {Summon{kRow, 0, kRow, 1000}, Summon{kRow, 1, kRow, 7000}, Summon{kRow, 2, kRow, 30},
                            Summon{kRow, 3, kRow, 1000}, Summon{0, 3, kFoeRow, 7000}}) {
        Hit hit;
        hit.foe.Set(eRAAttack, 7000);
        hit.ally.Set(eRAAttack, 30);
        hit.ally.SetHpPercent(1);
        // Leaves the foe as the one living enemy. An attack of 7000 can then come only from the
        // foe, and 30 only from the ally.
        hit.bystander.LoseAllHp();
        // A first parameter of 0 takes the row of the hero's target; the third chooses the source
        // of the attack.
        hit.CastOnSelf(eSEATSummon, {c.p0, 2, c.p2});
        const UnitList pets = hit.ours->GetSummonList(&hit.hero);
        ASSERT_EQ(pets.size(), 2u);
        EXPECT_EQ(pets[0]->GetData()->id, c.idHero);
        EXPECT_EQ(pets[0]->GetAttr()->GetAttackVal(), c.attack);
    }
}

TEST_F(SkillStep, SummonsNothingWithoutARow) {
    hero.SetAttackTarget(nullptr);
    CastOnSelf(eSEATSummon, {0, 1});
    CastOnSelf(eSEATSummon, {777, 1});
    EXPECT_EQ(ours->GetTeamMemberAmount(), 2u);
}

TEST_F(SkillStep, RevivesSoManyPerFightAndNeverASummon) {
    CastOnSelf(eSEATSummon, {kFirstHeroId, 1});
    IMolin& pet = *ours->GetTeamList().back();
    TestUnit& last = AddUnit(*ours, {-5, 0, 0});
    const uint32_t id = NewStatus(eStatusTypeAddonAttr)._id;
    for (IMolin* unit : std::vector<IMolin*>{&ally, &pet, &last}) unit->LoseAllHp();

    // Two revivals at 25 percent HP. The summon between the two heroes is skipped without using
    // one up, so ally and last both rise and the second cast finds none left.
    CastOnSelf(eSEATReliveTeamer, {2, 25, id});
    EXPECT_EQ(ally.GetHp(), 2500u);
    EXPECT_TRUE(pet.IsDead());
    EXPECT_TRUE(last.GetStatus()->HasStatus(id));
    ally.LoseAllHp();
    CastOnSelf(eSEATReliveTeamer, {2, 25, id});
    EXPECT_TRUE(ally.IsDead());
}

}  // namespace
}  // namespace tarnvale
