/*
 * Checks when skills fire, what sets them off and whom they pick, and then how whole units walk
 * and strike. A test teaches a unit a skill, edits the row behind it, starts it through Cast or
 * through the timer or event it waits for, and moves the units on in ticks of 20 ms before it
 * reads HP lost, statuses or positions. Rows are edited before the cast, which works out the
 * waits. The tests of target choice and slots need no time to pass.
 */
#include "battle/Duel.h"
#include "battle/SkillAttackCfg.h"

namespace tarnvale {
namespace {

using Skills = DuelTest;

TEST_F(Skills, StepsFireOnceTheirHastenedTimeHasPassed) {
    hero.Set(eRAAttackSpeed, 0.25f);
    Skill& skill = Teach(hero);
    auto& steps = RowOf(skill)._listSkillStep;
    steps.push_back(steps.front());
    // At a speed of 0.25 the waits shrink to 300 / 1.25 = 240 and 500 / 1.25 = 400 ms, the second
    // counted after the first. A wait must be exceeded: at 240 ms nothing has landed, at 260 the
    // first 500 has, and the other follows at 660.
    steps[0]._uPrepareMS = 300;
    steps[1]._uPrepareMS = 500;
    skill.Cast();
    for (int ms = 20; ms <= 700; ms += 20) {
        Tick(hero);
        ASSERT_EQ(Lost(foe), 500u * ((ms > 240) + (ms > 640))) << ms;
        ASSERT_EQ(skill.isFinish(), ms > 640) << ms;
    }
}

TEST_F(Skills, AnySlownessStillLetsStepsFire) {
    // One plus the speed would be 0 or negative here, so it is held at 0.1: 100 ms become 1000.
    for (const float speed : {-1.0f, -3.0f}) {
        hero.Set(eRAAttackSpeed, speed);
        Skill& skill = Teach(hero);
        StepOf(skill)._uPrepareMS = 100;
        skill.Cast();
        EXPECT_EQ(skill._listPrepareTimeMS, std::vector{1000});
        EXPECT_FLOAT_EQ(hero.GetAnimationSpeed(), 10);
    }
}

TEST_F(Skills, AChargeLastsItsStepsButTheLastPlusThatOnesAnimation) {
    Skill& skill = Teach(hero);
    RowOf(skill)._skillAnim = "SKILL2CHARGE";
    auto& steps = RowOf(skill)._listSkillStep;
    steps.front()._uPrepareMS = 700;
    steps.resize(3, SkillStepData(steps.front()));
    steps.back()._skillAnim = "SKILL2";
    skill.Cast();
    // Three steps of 700 ms: the first two give 1.4 seconds, and the last counts by its animation
    // instead of its wait.
    EXPECT_FLOAT_EQ(skill._fCurrenAnimTotalTime, 1.4f + hero.GetAnimTime(eMolinAnimSkill2));
}

TEST_F(Skills, TimerSkillsCastThemselves) {
    for (const auto& [condition, firstAfter] : {std::pair{eSACTTimeLoopAuto, 1.0f}, {eSACTimeLoopAuto2, 0.1f}}) {
        hero.slots.clear();
        foe.SetHpPercent(1);
        // The value is read as milliseconds: the second strike comes within 52 more ticks of 20
        // ms, a little over a second.
        RowOf(Teach(hero, eSkillTypePassive, condition))._fCoolTimeSecond = 1000;
        hero.ReadyForFighting();
        Tick(hero, firstAfter * 50 - 1);
        EXPECT_EQ(Lost(foe), 0u);
        Tick(hero, 4);
        EXPECT_EQ(Lost(foe), 500u);
        Tick(hero, 52);
        EXPECT_EQ(Lost(foe), 1000u);
    }
}

TEST_F(Skills, AContinuousSkillRepeatsUnderItsStatusUntilItsTimeIsUp) {
    Skill& skill = Teach(hero);
    RowOf(skill)._fContinueSecond = 1;
    RowOf(skill)._fCoolTimeSecond = 2000;
    RowOf(skill)._idContinueFirstStatus = NewStatus(eStatusTypeAddonAttr)._id;
    StepOf(skill)._uPrepareMS = 290;
    skill.Cast();
    Tick(hero, 59);
    EXPECT_EQ(hero.GetStatus()->GetAmount(), 1);
    Tick(hero, 51);
    // A round ends at 300 ms, the first tick past 290. Rounds begin at 0, 300, 600 and 900, within
    // the one second, and have struck four times by 1200. The first 59 ticks reach only 1180, so
    // the status is still there.
    EXPECT_EQ(Lost(foe), 2000u);
    EXPECT_EQ(hero.GetStatus()->GetAmount(), 0);
    // 700 of 2000 ms are left, which fits a cool-down that restarted with the fourth round: 900 +
    // 2000 - 2200.
    EXPECT_FLOAT_EQ(skill.GetCoolTimePercent(), 0.35f);
}

TEST_F(Skills, ASecondStrikeFollowsOnceAndHeals) {
    hero.SetHpPercent(0.5f);
    // The 1 makes the second strike certain and 0.5 heals half of it: 5000 + 250. If a second
    // strike could bring another, the foe would lose more than 1000.
    Give(hero, eStatusTypeDoubleNormalAttackAndDoubleNormalAttackRecoveyHp, {1, 0.5f});
    Teach(hero, eSkillTypeNormal).Cast();
    Tick(hero, 200);
    EXPECT_EQ(Lost(foe), 1000u);
    EXPECT_EQ(hero.GetHp(), 5250u);
    EXPECT_EQ(hero.GetNormalAttackEffectTimes(), 2u);
}

TEST(SkillEvents, CastTheSkillsThatWaitForThem) {
    const auto critical = [](Duel& d, TestUnit& from, TestUnit& to) {
        from.Set(eRADuntRate, 1);
        d.Teach(from).OnDamage(&to, 0);
    };
    const std::pair<_eSkillActiveConditionType, std::function<void(Duel&)>> events[] = {
        {eSACTBeDunt, [&](Duel& d) { critical(d, d.foe, d.hero); }},
        {eSACTOnMakeDunt, [&](Duel& d) { critical(d, d.hero, d.foe); }},
        {eSACTTeamerDead, [](Duel& d) { d.ally.LoseAllHp(); }},
        {eSACTEnemyDead, [](Duel& d) { d.bystander.LoseAllHp(); }},
        {eSACTOnDamage, [](Duel& d) { d.hero.AddHp(-1, nullptr); }},
        {eSACTSelfDead, [](Duel& d) { d.hero.LoseAllHp(); }},
        {eSACTEnterBattle, [](Duel& d) { d.hero.ReadyForFighting(); }},
        {eSACTUseSkillByHand, [](Duel& d) { d.hero.GetSkill()->UseSkill(d.Teach(d.hero)._id, true); }},
        {eSACTTargetDead, [](Duel& d) { d.foe.LoseAllHp(), d.hero.Process(0.001f); }},
        {eSACTOneKill, [](Duel& d) { d.foe.SetHpPercent(0.01f), d.Teach(d.hero).OnDamage(&d.foe, 0); }},
        {eSACTEnemyUseSkillByHand,
         [](Duel& d) { d.foe.SetAttackTarget(&d.hero), d.foe.GetSkill()->UseSkill(d.Teach(d.foe)._id, true); }},
        {eSACTSuccessFInishHoldSkill,
         [](Duel& d) {
             Skill& held = d.Teach(d.hero);
             Duel::StepOf(held)._uPrepareMS = 1000;
             held.OnFinish();
         }},
    };
    for (const auto& [condition, raise] : events) {
        Duel duel;
        const Skill& taught = duel.Teach(duel.hero, eSkillTypePassive, condition);
        // The wait keeps a triggered skill unfinished, which is how the check tells that it was
        // cast.
        Duel::StepOf(taught)._uPrepareMS = 500;
        // Copied out because raising an event may teach the hero another skill, after which the
        // reference might no longer hold.
        const uint32_t id = taught._id;
        raise(duel);
        EXPECT_FALSE(duel.hero.GetSkill()->GetSkill(id)->isFinish()) << condition;
    }
}

TEST_F(Skills, OnlyDeathSkillsRunAfterDeath) {
    Teach(hero, eSkillTypePassive, eSACTSelfDead);
    // Cast but not yet ticked when the hero dies. Both skills deal 500, so a loss of 1000 would
    // mean that this one ran on after death.
    Teach(hero).Cast();
    hero.LoseAllHp();
    Play(1, {&hero});
    EXPECT_EQ(Lost(foe), 500u);
}

TEST_F(Skills, PlayingByHandInterruptsTheNormalAttackAndMayEarnCards) {
    Teach(hero, eSkillTypeNormal);
    const uint32_t active = Teach(hero)._id;
    Give(hero, eStatusTypeSkillcardDoubleTimesGet, {1, 0});
    Give(hero, eStatusTypeSkillcardDoubleTimesGet, {1, 1});
    MSkill& skills = *hero.GetSkill();
    EXPECT_EQ(skills.UseSkill(hero.GetNormalSkillId(), false), 0);
    EXPECT_EQ(skills.UseSkill(active, true), 3);
    EXPECT_TRUE(skills.GetSkill(hero.GetNormalSkillId())->isFinish());
}

TEST_F(Skills, ChooseTargetsByTheirQuery) {
    bystander.Set(eRAAttack, 5000);
    ally.SetHpPercent(0.5f);
    const uint32_t mark = Give(bystander, eStatusTypeXDamange)->_id;
    Skill& skill = Teach(hero);
    RowOf(skill)._fAttackDistance = 100;
    struct Case {
        _eSkillTargetType type;
        _eSkillTargetConditionType condition;
        uint32_t param;
        IMolin* target;
    };
    for (const Case& c : std::vector<Case>{{eSTTSelf, eSTCAuto, 0, &hero},
                                           {eSTTSelfAndPet, eSTCAuto, 0, &hero},
                                           {eSTTTeamer, eSTCAuto, 0, &hero},
                                           {eSTTTeamer, eSTCAttrLowest, eRAHP, &ally},
                                           {eSTTTeamer, eSTSelf, 0, &hero},
                                           {eSTTEnemy, eSTCAuto, 0, &foe},
                                           {eSTTEnemy, eSTTarget, 0, &foe},
                                           {eSTTEnemy, eSTCEnergyMax, 0, &bystander},
                                           {eSTTEnemy, eSTCAttrHighest, eRAAttack, &bystander},
                                           {eSTTEnemy, eSTCHasStatusID, mark, &bystander},
                                           {eSTTEnemy, eSTCHasStatusID, mark + 1, nullptr}}) {
        StepOf(skill)._eTargetType = c.type;
        StepOf(skill)._eTargetConditionType = c.condition;
        StepOf(skill)._uTargetConditionParam = c.param;
        // Starts empty each time; the target of an earlier case could otherwise pass for an
        // answer. A status that nobody has must leave it null.
        IMolin* base = nullptr;
        const Skill::Targets targets = skill.GetSkillTarget(base, 0);
        EXPECT_EQ(base, c.target) << c.type << " " << c.condition;
        EXPECT_EQ(targets.empty() ? nullptr : targets.front().get(), c.target);
    }
}

TEST_F(Skills, AStepOutOfReachIsSpentForNothing) {
    foe.SetPosition({4.1f, 0, 0});
    Skill& skill = Teach(hero);
    skill.Cast();
    Tick(hero);
    EXPECT_TRUE(skill.isFinish());
    EXPECT_EQ(Lost(foe), 0u);
}

TEST_F(Skills, AProjectileOfAnUnknownSkillDealsNothing) {
    const uint32_t id = Teach(hero)._id;
    hero.OnMagicBallAttack({&foe, eSkillTypeActive, id + 1, 100}, &foe);
    EXPECT_EQ(Lost(foe), 0u);
    hero.OnMagicBallAttack({&foe, eSkillTypeActive, id, 100}, &foe);
    EXPECT_EQ(Lost(foe), 500u);
}

TEST_F(Skills, SlotsFollowTheHeroRow) {
    hero.Row().arrSkillMainId = {11, 12, 13, 14};
    hero.Row().listExtActiveSkillId = {5001, 6001};
    hero.Row().listExtPassiveSkillId = {7001};
    std::vector<uint32_t> ids;
    for (const DataPairUint& slot : hero.IMolin::GetSkillListInfo()) ids.push_back(slot.uKey1);
    // An active skill fills three slots, one for each star, 10 apart: 12 gives 120111, 120121 and
    // 120131. A passive one fills a single slot. Star 3 of 6001 is therefore 6021.
    EXPECT_THAT(
        ids, testing::ElementsAre(0, 120111, 120121, 120131, 5001, 5011, 5021, 6001, 6011, 6021, 130111, 140111, 7001));
    SkillCardInfo card;
    card.idSkill = 6001;
    card.uStar = 3;
    EXPECT_EQ(hero.GetActiveSkillRealId(&card), 6021u);
    EXPECT_EQ(hero.GetActiveSkillId(3, 1), 0u);
}

using Behaviour = DuelTest;

TEST_F(Behaviour, AWarriorWalksUpStrikesAndMovesOnToTheNextEnemy) {
    Teach(hero, eSkillTypeNormal);
    foe.SetPosition({11.5f, 0, 0});
    foe.SetHpPercent(0.1f);
    hero.StartFighting();
    Play(1, {&hero});
    // After one second the hero has come to 4.5; at 2.2 seconds it stands at 9, which is 2.5 short
    // of the foe, and has not struck yet. The foe's 1000 HP last for two strikes.
    EXPECT_NEAR(hero.GetPosition().x, 4.5f, 0.1f);
    Play(1.2f, {&hero});
    EXPECT_NEAR(hero.GetPosition().x, 9, 0.06f);
    EXPECT_EQ(foe.GetHp(), 1000u);
    Play(2, {&hero});
    EXPECT_TRUE(foe.IsDead());
    EXPECT_EQ(hero.GetAttackTarget(), &bystander);
}

TEST_F(Behaviour, AMageStrikesFromWhereItStandsUnlessStunned) {
    ally.Row().eProfession = eProfessionMage;
    Teach(ally, eSkillTypeNormal);
    ally.StartFighting();
    Play(1.5f, {&ally});
    EXPECT_EQ(ally.GetPosition(), Vec3(-30, 0, 0));
    EXPECT_EQ(Lost(foe), 500u);
    // Given after the first strike; three more seconds must add nothing to the 500.
    Give(ally, eStatusTypeXuanyun);
    Play(3, {&ally});
    EXPECT_EQ(Lost(foe), 500u);
}

TEST_F(Behaviour, AStunDoesNotCarryOverToTheNextFight) {
    Give(hero, eStatusTypeXuanyun);
    hero.LeaveFighting();
    hero.EnterFighting();
    EXPECT_FALSE(hero.CannotFightingStatus());
}

TEST_F(Behaviour, TwoAttackersTakeDifferentPlaces) {
    // The order of the calls matters: the hero asks first and may stay where it stands.
    EXPECT_LT(glm::distance(foe.GetAroundPosition(&hero), hero.GetPosition()), 0.001f);
    const Vec3 second = foe.GetAroundPosition(&ally);
    EXPECT_NEAR(glm::distance(second, foe.GetPosition()), 2.5f, 0.001f);
    // The second place is turned by 45 degrees at the same distance: 2.5 x 0.707 is 1.768. It
    // stays on the attackers' side.
    EXPECT_NEAR(std::abs(second.z), 1.768f, 0.001f);
    EXPECT_LT(second.x, foe.GetPosition().x);
}

TEST_F(Behaviour, AnAssassinOpensBehindTheStrongestEnemy) {
    hero.Row().eProfession = eProfessionAssassin;
    // Makes this enemy the strongest, where an automatic choice would fall on foe.
    bystander.Set(eRAAttack, 5000);
    hero.PreStartFighting();
    EXPECT_EQ(hero.GetAttackTarget(), &bystander);
    EXPECT_NEAR(hero.GetPosition().x, 33.5f, 0.001f);
}

}  // namespace
}  // namespace tarnvale
