/*
 * Gives statuses to the units of a small duel and checks what follows: gains and losses, shields,
 * skill locks, areas, and the ways a status ends or pushes out another. A test builds a row,
 * adjusts its fields, gives it to a unit and reads hit points, attributes or the status list.
 * Giving already runs the first effect of most periodic rows, so many checks need no Tick; later
 * firings and timed ends do. Tests with a Case table make a new Duel per case, so nothing carries
 * over.
 */
#include "battle/Duel.h"

namespace tarnvale {
namespace {

using Statuses = DuelTest;

// At 5000 of 10000 hit points, a loss of 0.25 takes 1250, a quarter of what is left; with p2 at
// 0.125 or 1 it takes 2500, a quarter of the maximum. A gain of 0.25 is 2500 even with p2 at 0. A
// value of 70 means plain points.
TEST(PeriodicStatus, ChangesHpOrEnergyByItsType) {
    struct Case {
        _eStatusType type;
        float p0, p2;
        int32_t hpChange, energy, makerHeal;
    };
    // The owner is at half HP, its side holds two cards, and the maker's plain damage is 500.
    const Case cases[] = {
        {eStatusTypeDecHp, 70, 0, -70},
        {eStatusTypeDecHp, 0.25f, 0, -1250},
        {eStatusTypeDecHp, 0.25f, 0.125f, -2500},
        {eStatusTypeDecHp, 0.25f, 1, -2500},
        {eStatusTypeAddHp, 0.25f, 0, 2500},
        {eStatusTypeAddHp, 70, 0, 70},
        {eStatusTypeDecMp, 2.9f, 0, 0, -2},
        {eStatusTypeAddMp, 3, 0, 0, 3},
        {eStatusTypeBaseSkillDamage, 0.5f, 0, -250},
        {eStatusTypeBaseAttrType, 0.0001f, 0, -1},
        {eStatusTypeRecoveryHpByMakerAttackVal, 0.5f, 0, 500},
        {eStatusTypeBaseAttackDamageAndRecoveryMaker, 1, 0.5f, -500, 0, 250},
        {eStatusTypeHpLoseAttackAddon, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("type {0} with {1}, {2}", int(c.type), c.p0, c.p2));
        Duel duel;
        duel.hero.SetHpPercent(0.5f);
        duel.foe.SetHpPercent(0.5f);
        duel.theirs->HoldCards(2);
        duel.Give(duel.foe, duel.NewPeriodic(c.type, {c.p0, 1000, c.p2}));
        // The change is converted to unsigned, so a loss relies on wrap-around: 5000u + -70 gives
        // 4930.
        EXPECT_EQ(duel.foe.GetHp(), 5000u + c.hpChange);
        EXPECT_EQ(duel.theirs->energy, c.energy);
        EXPECT_EQ(duel.hero.GetHp(), 5000u + c.makerHeal);
    }
}

// Each firing takes 1 hit point, so the loss counts firings. A period of 1000 ms in a life of 3500
// fires at 0, 1000, 2000 and 3000, or three times when the first is skipped. A life of 0 sets no
// end, and a limit of 2 removes the status after two firings.
TEST(PeriodicStatus, FiresByItsTrigger) {
    struct Case {
        _eStatusTriggerType trigger;
        float periodMs;
        uint32_t lifeMs, effectLimit, firings;
        bool remains;
    };
    for (const Case& c :
         {Case{eStatusTriggerTimeContinue, 1000, 3500, 0, 4, false},
          Case{eStatusTriggerTimeContinueButNotfirttime, 1000, 3500, 0, 3, false},
          Case{eStatusTriggerTimeContinueButNotfirttime, 0, 0, 0, 0, true},
          Case{eStatusTriggerTimeContinue, 1000, 0, 2, 2, false}, Case{eStatusTriggerTypeBorn, 1000, 0, 0, 0, true}}) {
        Duel duel;
        StatusData& row = duel.NewStatus(eStatusTypeDecHp, {1, c.periodMs});
        row._eTriggerType = c.trigger;
        row._uContinueMs = c.lifeMs;
        row._uEfffectTimesRemove = c.effectLimit;
        duel.Give(duel.foe, row);
        duel.Tick(duel.foe, 300);
        EXPECT_EQ(Duel::Lost(duel.foe), c.firings);
        EXPECT_EQ(duel.foe.GetStatus()->HasStatus(row._id), c.remains);
    }
}

// OnDecHp takes a loss as a negative number and returns the part that gets through. The first
// shield holds 100 points: it swallows 60, then 40 of the next 60, so 20 pass. The second holds
// 125, which leaves 5 for the third hit. A reduction of 3 exceeds the whole hit but gives 0, not a
// gain.
TEST(Shields, AbsorbByTheirType) {
    struct Case {
        _eStatusType type;
        std::array<double, 3> params;
        std::vector<int32_t> passed;  ///< Of three hits of 60.
    };
    for (const Case& c :
         {Case{eStatusTypeProtectedHp, {0.5f}, {0, -20, -60}},
          Case{eStatusTypeProtectedHpByMakerAttackVal, {0.125f}, {0, 0, -55}},
          Case{eStatusTypeProtectedFixTimeDamage, {2}, {0, 0, -60}},
          Case{eStatusTypeDamageDec, {0.25f, 1}, {-45, -45, -45}}, Case{eStatusTypeDamageDec, {3, 1}, {0, 0, 0}},
          Case{eStatusTypeDamageDec, {0.25f, 0}, {-60, -60, -60}}}) {
        Duel duel;
        duel.Give(duel.foe, c.type, c.params);
        for (const int32_t passed : c.passed) EXPECT_EQ(duel.foe.GetStatus()->OnDecHp(-60), passed) << c.type;
    }
}

TEST_F(Statuses, TheNewestShieldTakesDamageFirst) {
    const Status* older = Give(foe, eStatusTypeProtectedHp, {0.5f});
    Give(foe, eStatusTypeProtectedHp, {0.5f});
    // The newer shield spends its 100 points and the older one covers the other 30, which leaves
    // it 70.
    EXPECT_EQ(foe.GetStatus()->OnDecHp(-130), 0);
    EXPECT_EQ(older->_nMagicProtectedVal, 70);
    Tick(foe);
    EXPECT_EQ(foe.GetStatus()->GetAmount(), 1);
}

TEST_F(Statuses, GiveAttributes) {
    RoleAttr armour;
    armour.SetVal(eRADefence, 50);
    StatusData& hitShield = NewStatus(eStatusTypeProtectedFixTimeDamage, {3});
    hitShield._idAttr = 1;
    hitShield._attr = &armour;
    Give(foe, hitShield);
    EXPECT_EQ(foe.GetAttr()->GetVal(eRADefence), 350);

    Give(foe, eStatusTypeAddonAttr, {eRAAttack, 0.25f, eRAHit});
    Give(foe, eStatusTypeDecAttr, {eRADefence, -0.5f, eRAHit});
    EXPECT_EQ(foe.GetAttr()->GetVal(eRAHit), 150);
    // An index of 22 in the first slot, or -1 in the last, leaves the status without attributes,
    // yet Give still returns it, or following the pointer here would fail.
    EXPECT_EQ(Give(foe, eStatusTypeAddonAttr, {22, 1, 0})->GetRoleAttr(), nullptr);
    EXPECT_EQ(Give(foe, eStatusTypeAddonAttr, {1, 1, -1})->GetRoleAttr(), nullptr);
}

TEST_F(Statuses, ActOnlyWithinTheirHpBand) {
    StatusData& row = NewStatus(eStatusTypeXuanyun);
    // The band is in percent and includes its upper end: at full health the stun is held without
    // effect, at exactly 50 it locks, with no Tick in between.
    row._effectHpCondition = {0, 50};
    Give(foe, row);
    EXPECT_EQ(foe.GetStatus()->GetCannotUseSkillStatus(), eSkillLockNone);
    foe.SetHpPercent(0.5f);
    EXPECT_EQ(foe.GetStatus()->GetCannotUseSkillStatus(), eSkillLockAll);
}

// Lock 1 stops the active skill alone, lock 2 the normal attack as well. In the last case the
// second status raises lock 1 to 2: the normal attack already under way goes on, but a new one is
// refused.
TEST(SkillLocks, StopSkillsOnlyWhenTheyBegin) {
    struct Case {
        std::vector<_eStatusType> types;
        int32_t lock;
        bool stopsNormalAttack;
    };
    for (const Case& c : {Case{{eStatusTypeCanotSkill}, 1, false}, Case{{eStatusTypeGoat}, 2, true},
                          Case{{eStatusTypeXuanyun}, 2, true}, Case{{eStatusTypeStoneLike}, 2, true},
                          Case{{eStatusTypeCanotSkill, eStatusTypeXuanyun}, 2, false}}) {
        Duel duel;
        duel.Teach(duel.hero, eSkillTypeNormal);
        Skill& active = duel.Teach(duel.hero);
        Skill& normal = *duel.hero.GetSkill()->GetSkill(duel.hero.GetNormalSkillId());
        normal.Cast();
        active.Cast();
        for (const _eStatusType type : c.types) duel.Give(duel.hero, type);
        EXPECT_EQ(duel.hero.GetStatus()->GetCannotUseSkillStatus(), c.lock);
        EXPECT_TRUE(active.isFinish());
        EXPECT_EQ(normal.isFinish(), c.stopsNormalAttack);
        EXPECT_FALSE(active.CanCast(false, true, false));
        EXPECT_EQ(normal.CanCast(false, true, false), c.lock == 1);
    }
}

TEST_F(Statuses, ImmunityClearsAndRefusesDebuffs) {
    const StatusData& stun = NewStatus(eStatusTypeXuanyun);
    Give(foe, stun);
    // Immunity removes the stun already held and refuses a new one, which Give reports as null.
    Give(foe, eStatusTypeImmunityDebuffer);
    EXPECT_FALSE(foe.GetStatus()->HasStatus(stun._id));
    EXPECT_EQ(Give(foe, stun), nullptr);
    EXPECT_NE(Give(foe, eStatusTypeDamageRebound), nullptr);
}

// Weight 5 displaces weight 1 though neither is replaceable, weight 3 is refused though it is, and
// a replaceable row of equal weight takes the older one's place.
TEST_F(Statuses, AGroupKeepsItsHeaviest) {
    const auto member = [this](uint32_t weight, bool replaces) {
        StatusData& row = NewStatus(eStatusTypeXDamange);
        row._uGroundID = 7;
        row._uGroundWidget = weight;
        row._bReplaceable = replaces;
        Give(foe, row);
        return row._id;
    };
    member(1, false);
    const uint32_t heavy = member(5, false);
    member(3, true);
    ASSERT_EQ(foe.GetStatus()->GetAmount(), 1);
    EXPECT_TRUE(foe.GetStatus()->HasStatus(heavy));
    EXPECT_TRUE(foe.GetStatus()->HasStatus(member(5, true)));
    EXPECT_FALSE(foe.GetStatus()->HasStatus(heavy));
}

TEST_F(Statuses, StackOrReplaceThemselves) {
    StatusData& single = NewStatus(eStatusTypeXDamange);
    StatusData& stacks = NewStatus(eStatusTypeDecHp, {100, 3});
    stacks._bOverlay = true;
    stacks._eTriggerType = eStatusTriggerByOverlay;
    for (const StatusData* row : {&single, &single, &stacks, &stacks}) Give(foe, *row);
    EXPECT_EQ(foe.GetStatus()->GetAmount(), 3);
    EXPECT_EQ(Lost(foe), 0u);

    // The third copy reaches the count in the second parameter. It takes 100 hit points once,
    // clears its stack and removes the other status through _idRemoveBuff; no copy is left, so
    // Give returns null.
    stacks._idRemoveBuff = single._id;
    EXPECT_EQ(Give(foe, stacks), nullptr);
    EXPECT_EQ(Lost(foe), 100u);
    EXPECT_EQ(foe.GetStatus()->GetAmount(), 0);
}

// The five statuses differ only in their condition bit. Each event must remove exactly one, so an
// event that misses its bit or sets off another's breaks the countdown from 4 to 0.
TEST(StatusEnd, FollowsItsConditionBit) {
    const std::pair<_eStatusRemoveCondition, void (*)(TestUnit&)> events[] = {
        {eSRCBeAttack, [](TestUnit& unit) { unit.OnDamage(); }},
        {eSRCRecoveryHP, [](TestUnit& unit) { unit.AddHp(1, nullptr); }},
        {eSRCUseActiveOrKOSkill, [](TestUnit& unit) { unit.GetSkill()->UseSkill(1, true); }},
        {eSRCDead, [](TestUnit& unit) { unit.LoseAllHp(); }},
        {eSRCTimeUpSecond, [](TestUnit& unit) { unit.StopFighting(); }},
    };
    Duel duel;
    duel.Teach(duel.hero);
    for (const auto& [bit, raise] : events) {
        StatusData& row = duel.NewStatus(eStatusTypeXDamange);
        row._uRemoveConditionFlag = bit;
        duel.Give(duel.hero, row);
    }
    int32_t left = std::size(events);
    for (const auto& [bit, raise] : events) {
        raise(duel.hero);
        EXPECT_EQ(duel.hero.GetStatus()->GetAmount(), --left) << bit;
    }
}

TEST_F(Statuses, ACountOfTwoNormalAttacksLastsThree) {
    Skill& attack = Teach(hero, eSkillTypeNormal);
    StatusData& row = NewStatus(eStatusTypeXDamange);
    // The status ends when the count passes the limit, not when it reaches it: two finishes leave
    // it in effect, the third ends it.
    row._uNormalAttackUseCountRemove = 2;
    const Status* status = Give(hero, row);
    for (const bool lasts : {true, true, false}) {
        attack.OnFinish();
        EXPECT_EQ(status->isEffect(), lasts);
    }
}

TEST_F(Statuses, TauntsDrawEnemiesInReach) {
    bystander.SetAttackTarget(&ally);
    Give(hero, eStatusTypeCaofeng, {0});
    EXPECT_EQ(foe.GetAttackTarget(), &hero);
    EXPECT_EQ(bystander.GetAttackTarget(), &ally);
    Give(hero, eStatusTypeCaofengHpByAttack, {31});
    EXPECT_EQ(bystander.GetAttackTarget(), &hero);
}

TEST_F(Statuses, ExtraMaximumHpIsHealedAtOnceAndLeavesWithTheStatus) {
    // The factor 2 adds 2000 to the maximum and to the current hit points. Removal restores the
    // maximum and cuts the current value down to it.
    const uint32_t id = Give(hero, eStatusTypeCaofengHpByAttack, {2})->_id;
    EXPECT_EQ(hero.GetMaxHp(), 12000u);
    EXPECT_EQ(hero.GetHp(), 12000u);
    hero.RemoveStatus(id);
    EXPECT_EQ(hero.GetHp(), 10000u);
}

TEST_F(Statuses, PoolsAndDamageBreedOtherStatuses) {
    for (const auto type :
         {eStatusTypeGoodStatusBornPool, eStatusTypeBadStatusBornPool, eStatusTypeBeDamageAddStatus}) {
        const uint32_t child = NewStatus(eStatusTypeXDamange)._id;
        // The child's id travels as a float, which is exact for whole numbers up to 16777216. The
        // two pools add the child at once, the third type only after damage.
        Give(foe, NewPeriodic(type, {float(child), 10000}));
        EXPECT_EQ(foe.GetStatus()->HasStatus(child), type != eStatusTypeBeDamageAddStatus);
        foe.OnDamage();
        EXPECT_TRUE(foe.GetStatus()->HasStatus(child));
    }
}

TEST_F(Statuses, AreasFollowWhoIsInside) {
    const uint32_t blessing = NewStatus(eStatusTypeAddonAttr)._id;
    const uint32_t curse = NewStatus(eStatusTypeXDamange)._id;
    bystander.SetPosition({3, 0, 0});
    Give(bystander, eStatusTypeImmunityAllDamage);
    // The parameters are radius, period and the status for those inside. The bystander at 3 is
    // within 5, but the immunity given beforehand keeps the curse off.
    Give(hero, NewPeriodic(eStatusTypeSelfMagicArea, {5, 100, float(blessing)}));
    Give(hero, NewPeriodic(eStatusTypeTargetMagicArea, {5, 100, float(curse)}));
    EXPECT_TRUE(hero.GetStatus()->HasStatus(blessing));
    EXPECT_FALSE(ally.GetStatus()->HasStatus(blessing));
    EXPECT_TRUE(foe.GetStatus()->HasStatus(curse));
    EXPECT_FALSE(bystander.GetStatus()->HasStatus(curse));

    foe.SetPosition({6, 0, 0});
    ally.SetPosition({-4, 0, 0});
    // Eight steps pass the 100 ms period, so both areas look again: the ally at -4 is now inside,
    // the foe at 6 outside.
    Tick(hero, 8);
    EXPECT_TRUE(ally.GetStatus()->HasStatus(blessing));
    EXPECT_FALSE(foe.GetStatus()->HasStatus(curse));
}

TEST_F(Statuses, AStatusPutBackOrMovedUpRunsInTheSameStep) {
    StatusData& brief = NewStatus(eStatusTypeXDamange);
    brief._uContinueMs = 10;
    StatusData& renewer = NewPeriodic(eStatusTypeDecHp, {1, 10});
    // The renewer goes in first, so the walk reaches it before the brief status. Its list is set
    // after both are given and first counts at the firing inside Tick.
    Give(foe, renewer);
    Give(foe, brief);
    // The renewal replaces the next status by a new copy, which ends within the step.
    renewer._listAssociatedEffectStatus = {brief._id};
    Tick(foe);
    EXPECT_FALSE(foe.GetStatus()->HasStatus(brief._id));
    EXPECT_EQ(foe.GetStatus()->GetAmount(), 1);

    // Neighbours that end together both leave in that step: the walk stays at the index of the one removed.
    StatusData& other = NewStatus(eStatusTypeAddonAttr);
    other._uContinueMs = 10;
    Give(hero, brief);
    Give(hero, other);
    Tick(hero);
    EXPECT_EQ(hero.GetStatus()->GetAmount(), 0);
}

TEST_F(Statuses, TheLastHitPointLastsUntilTheStatusEnds) {
    StatusData& row = NewStatus(eStatusTypeKeepLastHP);
    row._uContinueMs = 500;
    foe.LoseAllHp();
    Give(foe, row);
    Teach(hero).OnDamage(&foe, 0);
    // After 20 steps the status still holds the foe at 1 point; ten more pass its 500 ms, and the
    // delayed death follows.
    Tick(foe, 20);
    EXPECT_EQ(foe.GetHp(), 1u);
    Tick(foe, 10);
    EXPECT_TRUE(foe.IsDead());
}

TEST_F(Statuses, ABreakingStoneShellMayKillInTheMiddleOfTheWalk) {
    for (StatusData* row : {&NewStatus(eStatusTypeProtectedHp, {1}), &NewStatus(eStatusTypeXDamange),
                            &NewStatus(eStatusTypeStoneLike, {0.01f, 1})}) {
        row->_uRemoveConditionFlag = eSRCDead;
        Give(foe, *row);
    }
    EXPECT_EQ(foe.GetStatus()->OnDecHp(-60), 0);
    EXPECT_FALSE(foe.IsDead());
    // The second 60 breaks the stone shell, which kills the foe. Death removes all three statuses
    // during the walk, so the shield given first absorbs nothing and the whole hit is returned.
    EXPECT_EQ(foe.GetStatus()->OnDecHp(-60), -60);
    EXPECT_TRUE(foe.IsDead());
    EXPECT_EQ(foe.GetStatus()->GetAmount(), 0);
}

TEST_F(Statuses, RowsThatNameEachOtherAreAddedOnce) {
    StatusData& first = NewPeriodic(eStatusTypeDecHp, {1, 1000});
    StatusData& second = NewStatus(eStatusTypeXDamange);
    // The rows name themselves and each other, so adding them without a check would never end. One
    // lost hit point shows that the first row fired once.
    first._listAssociatedEffectStatus = {first._id};
    first._listAssociatedInitStatus = {second._id};
    second._listAssociatedInitStatus = {first._id, second._id};
    Give(foe, first);
    EXPECT_EQ(foe.GetStatus()->GetAmount(), 2);
    EXPECT_EQ(Lost(foe), 1u);
}

TEST_F(Statuses, OneThatBreedsItselfOnDamageDoesSoOncePerHit) {
    StatusData& row = NewStatus(eStatusTypeBeDamageAddStatus);
    // The row adds itself. A copy born from a hit must not answer that same hit, or one hit would
    // add copies without end.
    row._arrTriggerParams[0] = row._id;
    row._bOverlay = true;
    Give(foe, row);
    foe.OnDamage();
    EXPECT_EQ(foe.GetStatus()->GetAmount(), 2);
}

TEST_F(Statuses, ADrainOutlivesItsMaker) {
    Give(foe, NewPeriodic(eStatusTypeBaseAttackDamageAndRecoveryMaker, {1, 100, 1}));
    // With the maker's team emptied, the damage still comes at full value: 500 on giving and 500
    // at 100 ms, which six steps reach.
    ours->GetTeamList().clear();
    Tick(foe, 6);
    EXPECT_EQ(Lost(foe), 1000u);
}

}  // namespace
}  // namespace tarnvale
