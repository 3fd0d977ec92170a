/*
 * Plays short stretches of battle and checks what appears on the field: pooled effects,
 * projectiles, status effects, health bars, the finishing blow, damage numbers and spawners. Most
 * tests set something off, let Play move the scene for a chosen time and then look at the nodes or
 * at lost HP. The times lie just before and just after the moment that matters, so changing a
 * speed, distance or delay means working them out again. Units act only if they are passed to
 * Play; without them the scene alone moves. A Handle turns false when its node is destroyed, which
 * tells a destroyed effect from a parked one.
 */
#include "battle/AnimCallback.h"
#include "battle/BattleCamera.h"
#include "battle/Duel.h"
#include "battle/FxManager.h"
#include "battle/FxObj.h"
#include "battle/GameBattle.h"
#include "battle/HealthBar.h"
#include "battle/KOEffect.h"
#include "battle/effects/EffectHelpers.h"
#include "battle/effects/FxAutoRotation.h"
#include "core/app/GameApplication.h"
#include "core/screens/Screens.h"
#include "engine/assets/Template.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Signs.h"

namespace tarnvale {
namespace {

class Visuals : public DuelTest {
protected:
    // Asks the pool for an instance without a parent, at the origin. The result is null if there
    // is no such template.
    Node* Take(const char* path) { return effects.InstantiateObj(nullptr, Vec3(0), Quat(), path); }
    static Node* Build(const char* xml) { return Instantiate(ParseTemplate(xml, "test")); }

    // Fetched after the Duel base has set up the scene, so it is the manager of this test's
    // battle.
    FxManager& effects = *Effects();
};

// Of six released sparks the sixth is destroyed, not parked, and so is the streak, because it
// carries a trail.
TEST_F(Visuals, ThePoolParksFiveAndNoTrails) {
    std::vector<Handle<Node>> sparks;
    for (int i = 0; i < 6; ++i) sparks.emplace_back(Take("FX/spark"));
    const Handle<Node> streak = Take("FX/streak");
    for (Node* spark : sparks) effects.ReleaseGameObject(spark);
    effects.ReleaseGameObject(streak);
    EXPECT_FALSE(streak);
    EXPECT_FALSE(sparks[5]);
    EXPECT_FALSE(sparks[4]->IsActiveSelf());

    // A parked instance may be destroyed behind the pool's back. The first Take afterwards must
    // still yield a node, and sparks[1] comes with the second, so instances return in the order of
    // their release.
    sparks[0]->Destroy();
    EXPECT_NE(Take("FX/spark"), nullptr);
    EXPECT_EQ(Take("FX/spark"), sparks[1].Get());
    EXPECT_EQ(Take("FX/absent"), nullptr);
}

TEST_F(Visuals, AnEffectIsParkedOnceHoweverOftenItIsReleased) {
    Node* brief = Take("FX/brief");
    Play(0.6f);
    EXPECT_FALSE(brief->IsActiveSelf());
    // The effect has already parked itself after 0.5 seconds. If this second release put it in the
    // pool again, both of the next Takes would hand out the same node.
    effects.ReleaseGameObject(brief);
    EXPECT_EQ(Take("FX/brief"), brief);
    EXPECT_NE(Take("FX/brief"), brief);
}

TEST_F(Visuals, TheManagerHoldsOnlyWhatIsHungUnderItAndLeavesSpinnersAlone) {
    const Handle<Node> loose = Take("FX/spark");
    const Handle<Node> held = Take("FX/spark");
    EXPECT_NE(loose->Parent(), effects.GetNode());
    effects.AddFx(held);
    // Moved away so that the last check of its position proves that Take puts a reused instance at
    // the place asked for.
    held->SetPosition({3, 0, 0});
    effects.ReleaseGameObject(held);
    EXPECT_EQ(Take("FX/spark"), held.Get());
    EXPECT_EQ(held->Parent(), effects.GetNode()) << "a taken instance stays where it was parked";
    EXPECT_EQ(held->Position(), Vec3(0));

    const auto* spinner = Build("<node><FxAutoRotation/></node>")->GetComponent<FxAutoRotation>();
    // Hung under the manager, where the freeze would reach it, yet a spinner has to stay enabled.
    effects.AddFx(spinner->GetNode());
    effects.KOStop(true);
    EXPECT_TRUE(spinner->IsEnabled());

    effects.Clear();
    EXPECT_FALSE(held);
    EXPECT_TRUE(loose);
}

// The arrow has 10 units to fly at speed 10, so it needs about a second. After 0.9 seconds it is
// still on its way, the frozen second does not count, and the last 0.2 seconds bring it home.
TEST_F(Visuals, AnArrowDealsItsDamageOnArrivalAndWaitsOutAFreeze) {
    TestUnit& archer = AddUnit(*ours, {-7.5f, 1.2f, 0}, "archer");
    Skill& shot = Teach(archer, eSkillTypeNormal);
    RowOf(shot)._fAttackDistance = 20;
    shot.DoSkillStepAction(0);
    Play(0.9f);
    effects.KOStop(true);
    Play(1);
    EXPECT_EQ(Lost(foe), 0u);
    effects.KOStop(false);
    Play(0.2f);
    EXPECT_EQ(Lost(foe), 500u);
    EXPECT_TRUE(effects._listFx.empty());
    EXPECT_NE(effects.GetNode()->Find("fx1_hit"), nullptr);
}

// The wave covers at most 2 x 10 = 20 units from x = -1. It passes the foe at 2.5 and the unit at
// 8, misses the one 5 units to the side, and ends before the bystander at 30. It overlaps a unit
// for several steps, so exactly 500 shows that each is struck once.
TEST_F(Visuals, AWaveStrikesEachEnemyInItsPathOnce) {
    TestUnit& mage = AddUnit(*ours, {-1, 0, 0}, "mage");
    TestUnit& behind = AddUnit(*theirs, {8, 0, 0});
    TestUnit& aside = AddUnit(*theirs, {8, 0, 5});
    Skill& wave = Teach(mage);
    StepOf(wave)._eEffectTriggerType = eSTTMagicBall;
    wave.DoSkillStepAction(0);
    EXPECT_EQ(Lost(foe), 0u);
    Play(4);
    EXPECT_THAT((std::vector{Lost(foe), Lost(behind), Lost(aside), Lost(bystander)}),
                testing::ElementsAre(500, 500, 0, 0));
}

TEST_F(Visuals, AWaveAimedAtNobodyHitsWhatItTouches) {
    const MagicBallSettings wave{._prefabFX = "FX/wave", ._fLifeMS = 1, ._bCollideDamage = true};
    const SkillAttackCfg attack{nullptr, eSkillTypeActive, Teach(hero)._id, 0};
    // Placed on the foe right after the launch, so that contact and not aim has to cause the
    // damage.
    effects.ShootMagicBall(&hero, nullptr, &wave, attack)->SetPosition(foe.GetPosition());
    Play(2);
    EXPECT_EQ(Lost(foe), 500u);
}

// No settings are given, so the plain projectile is used. Each shot lands and is parked within its
// half second, which lets the next one reuse the node. A reused node that did not start afresh
// would leave the loss below 3 x 500.
TEST_F(Visuals, AReusedPlainProjectileStillFlies) {
    const SkillAttackCfg attack{&foe, eSkillTypeActive, Teach(hero)._id, 0};
    std::set<Node*> instances;
    for (int shot = 0; shot < 3; ++shot) {
        instances.insert(effects.ShootMagicBall(&hero, &foe, nullptr, attack)->GetNode());
        Play(0.5f);
    }
    EXPECT_EQ(instances.size(), 1u);
    EXPECT_EQ(Lost(foe), 1500u);
}

TEST_F(Visuals, AShotWhoseArcherIsGoneEndsOnArrivalAndHarmsNobody) {
    TestUnit& archer = AddUnit(*ours, {-3, 0, 0});
    const SkillAttackCfg attack{&foe, eSkillTypeActive, Teach(archer)._id, 0};
    const Handle<Node> shot = effects.ShootMagicBall(&archer, &foe, nullptr, attack)->GetNode();
    // The team list holds the last reference, so this destroys the archer while the shot is in
    // flight. `archer` must not be used afterwards, and the shot has to find out for itself that
    // its owner is gone.
    std::erase_if(ours->GetTeamList(), [&archer](const auto& unit) { return unit.get() == &archer; });
    Play(1);
    EXPECT_TRUE(effects._listFx.empty()) << "it would otherwise cling to its target";
    EXPECT_FALSE(shot->IsActiveSelf());
    EXPECT_EQ(Lost(foe), 0u);
}

// The mage's template ties this effect to skillId 3. The call with 301 does not match it and the
// one with status 0 has no status to show, so only the third, with 30001, hangs an effect on the
// foe. The node's name ends in the status id, which is 1 for the first row claimed.
TEST_F(Visuals, AStatusEffectShowsForItsSkillAndEndsWithTheStatus) {
    AnimCallback& driver = *AddUnit(*ours, {}, "mage").GetAnimCallback();
    const uint32_t id = Give(foe, eStatusTypeXDamange)->_id;
    driver.FXUpdate(eSkillTypeKO, 0, &foe, id, 301);
    driver.FXUpdate(eSkillTypeKO, 0, &foe, 0, 30001);
    EXPECT_EQ(foe.GetTransform()->Find("fxstatusid0"), nullptr);
    EXPECT_EQ(foe.GetTransform()->Find("fxstatusid1"), nullptr);
    driver.FXUpdate(eSkillTypeKO, 0, &foe, id, 30001);
    const Node* effect = foe.GetTransform()->Require("fxstatusid1");
    foe.RemoveStatus(id);
    EXPECT_FALSE(effect->IsActiveSelf());
}

TEST_F(Visuals, AStatusShowsItsOwnEffectOnceAndForAsLongAsItLasts) {
    // Counts active nodes only, since an ended effect may still hang there parked.
    const auto shown = [this] {
        return std::ranges::count_if(foe.GetTransform()->Children(), [](const Node* node) {
            return node->IsActiveSelf() && node->Name().starts_with("fxstatusid");
        });
    };
    StatusData& row = NewStatus(eStatusTypeXDamange);
    row._templateFX = "FX/spark";
    row._uContinueMs = 6000;
    // Replaceable and in one group, the second copy takes over from the first instead of adding
    // another effect.
    row._bReplaceable = true;
    row._uGroundID = 1;
    Give(foe, row);
    Give(foe, row);
    // The foe is passed along because its status runs down only while the unit is processed. The
    // 6000 ms end between the two looks, at 5.9 and 6.1 seconds.
    Play(5.9f, {&foe});
    EXPECT_EQ(shown(), 1);
    Play(0.2f, {&foe});
    EXPECT_EQ(shown(), 0);
}

// Reviving after 0.3 seconds has to call off the dissolving, or the model would vanish during the
// next 3. The second death runs its course, and reviving then has to bring back the model, the bar
// and the very material the renderer had at first.
TEST_F(Visuals, TheDeadDissolveUnlessRevivedInTime) {
    const auto* renderer = foe.GetTransform()->GetComponent<MeshRenderer>();
    const auto own = renderer->GetMaterial();
    foe.LoseAllHp();
    Play(0.3f);
    foe.Relive(1);
    Play(3);
    EXPECT_TRUE(foe.GetTransform()->IsActiveSelf());

    foe.LoseAllHp();
    Play(1.5f);
    EXPECT_NEAR(renderer->GetMaterial()->dissolve, 0.5f, 0.03f);
    Play(1.1f);
    EXPECT_FALSE(foe.GetTransform()->IsActiveSelf());
    foe.Relive(1);
    EXPECT_TRUE(foe.GetHealthBar()->GetNode()->IsActiveInHierarchy());
    EXPECT_EQ(renderer->GetMaterial(), own);
}

// Play gets no units here, so the statuses do not age and the bar changes by scene steps alone.
// The front bar jumps to the new share while the old one lingers and fades. Seven statuses compete
// for six icons, and by 1.6 seconds two of those are hidden again.
TEST_F(Visuals, TheBarFollowsHpAndPopsUpToSixIcons) {
    const HealthBar& bar = *foe.GetHealthBar();
    const auto shownIcons = [&bar] {
        return std::ranges::count_if(bar._arrBuffs, [](const auto& icon) { return icon->GetNode()->IsActiveSelf(); });
    };
    foe.SetHpPercent(0.25f);
    for (int i = 0; i < 7; ++i) {
        StatusData& row = NewStatus(eStatusTypeXDamange);
        row._icon = "icon";
        Give(foe, row);
    }
    Play(0.1f);
    EXPECT_EQ(bar._hpBar->fillAmount, 0.25f);
    EXPECT_EQ(bar._hpOld->fillAmount, 1);
    EXPECT_EQ(shownIcons(), 6);
    Play(1.5f);
    EXPECT_EQ(shownIcons(), 4);
    EXPECT_EQ(bar._hpOld->color.a, 0);

    // A maximum of 0 must give an empty bar and not a division by zero.
    foe.Set(eRAHP, 0);
    Play(0.1f);
    EXPECT_EQ(bar._hpBar->fillAmount, 0);
}

TEST_F(Visuals, ABarWithoutACameraOnlyLooksForIt) {
    Node* camera = App()->GetBattleCamera()->GetNode();
    // Destroys the component but keeps its node, so that a camera can be put back later in the
    // same place.
    App()->GetBattleCamera()->Destroy();
    TestUnit& late = AddUnit(*theirs, {4, 0, 4});
    const HealthBar& bar = *late.GetHealthBar();
    late.SetHpPercent(0.5f);
    Play(0.1f);
    EXPECT_EQ(bar._hpBar->fillAmount, 1);

    camera->AddComponent<BattleCamera>();
    Play(0.02f);
    EXPECT_EQ(bar._hpBar->fillAmount, 1) << "the step that finds the camera does nothing else";
    Play(0.02f);
    EXPECT_EQ(bar._hpBar->fillAmount, 0.5f);
    EXPECT_EQ(bar.GetNode()->Rotation(), camera->Rotation());
}

// The blow lasts one second: at 0.9 the sun is still dimmed from 3 to 1, and at 1.1 the light, the
// freeze and the hero's layer are all back as they were.
TEST_F(Visuals, TheFinishingBlowDimsAndFreezesForASecond) {
    Node* lights = Build(R"xml(<node><node name="Directional Light"><Light intensity="3"/></node>
                                     <node name="Directional Light (ko)"><Light/></node></node>)xml");
    const Light& sun = *lights->Require<Light>("Directional Light");
    GameBattle& battle = *App()->GetGameBattle();
    lights->AddComponent<KOEffect>()->SetKOFocus(&hero);
    Play(0.9f);
    EXPECT_EQ(sun.intensity, 1);
    EXPECT_TRUE(battle._bKOStop);
    EXPECT_EQ(hero.GetTransform()->Layer(), LayerByName(kKOPlayerLayer));
    Play(0.2f);
    EXPECT_EQ(sun.intensity, 3);
    EXPECT_FALSE(battle._bKOStop);
    EXPECT_EQ(hero.GetTransform()->Layer(), LayerByName(kPlayerLayer));

    lights->GetComponent<KOEffect>()->SetKOFocus(&hero);
    lights->SetActive(false);
    // Clears the freeze by hand, so that the arena check below cannot be misled by one left over
    // from this blow.
    battle.KOStop(false);
    EXPECT_EQ(sun.intensity, 3) << "a scene left during the blow is lit again";

    // Has no lights below it, which must not keep the campaign blow from freezing the battle.
    KOEffect& unlit = *Node::Create("Lights")->AddComponent<KOEffect>();
    battle._currentActivityType = static_cast<_eActivityType>(1);
    unlit.SetKOFocus(&hero);
    EXPECT_FALSE(battle._bKOStop) << "the arena never freezes";
    battle._currentActivityType = eActivityTypeCampaign;
    unlit.SetKOFocus(&hero);
    EXPECT_TRUE(battle._bKOStop);
}

// Numbers shown in quick succession are delayed by 0.2 seconds more each time so that they do not
// overlap. The protected one comes without a delay, and neither the heal nor the change of 0 is
// shown.
TEST_F(Visuals, AnEnemysNumbersQueueUpAndItsHealsAreHidden) {
    struct Texts : ManagerScreen {
        Node* AddScreenTxt(bool, const std::string& text, const Color&, const Vec3&, uint32_t style,
                           const std::string&) override {
            shown.push_back(Format("{0} in {1}", text, style));
            return nullptr;
        }
        // Adds to the newest entry, so it relies on being called right after the text it belongs
        // to. The node it receives is the null returned above.
        void SetDelayVisible(Node*, float seconds) override { shown.back() += Format(" after {0:F1}", seconds); }
        std::vector<std::string> shown;
    } texts;
    foe.ShowDamageEffect(-5, eDamageEffectNormal);
    foe.ShowDamageEffect(-6, eDamageEffectSkill, true);
    foe.ShowDamageEffect(-7, eDamageEffectKOSkill, false, false, true);
    foe.ShowDamageEffect(-8, eDamageEffectProtected);
    foe.ShowDamageEffect(9, eDamageEffectAddHp);
    foe.ShowDamageEffect(0, eDamageEffectNormal);
    EXPECT_THAT(texts.shown,
                testing::ElementsAre("-5 in 1 after 0.0", "-6 in 3 after 0.2", "-7 in 4 after 0.4", "-8 in 1"));
}

// The comets start after 1 second in two waves of three: the first is complete by 2.5 seconds and
// the second by 3.2. They hang under the manager, whereas the other spawner keeps its sparks below
// itself, six on top of its two own nodes.
TEST_F(Visuals, SpawnersKeepTheirSchedules) {
    Build(R"(<node><node name="a"/><node name="b" position="0 -5 0"/>
        <KXSpawnCometsScript comet="FX/spark" start="a" end="b" delay="1" rateOfFire="0.2" quantity="3" waves="2"/>
      </node>)");
    const Node* spawner = Build(R"(<node><node/><node/><FXSpawn effect="FX/spark" times="3" interval="1"/></node>)");
    Play(2.5f);
    EXPECT_EQ(effects.GetNode()->ChildCount(), 3);
    Play(0.7f);
    EXPECT_EQ(effects.GetNode()->ChildCount(), 6);
    EXPECT_EQ(spawner->ChildCount(), 2 + 6);
}

// The shot flies along z at the height of the units' colliders and straight through the hero at
// the origin. At 0.8 seconds it is near z = 5, past him and still there. The next half second
// would carry it to 10, so the wall at 8 ends it.
TEST_F(Visuals, ADecorativeShotPassesUnitsAndEndsAtAWall) {
    Build(R"(<node position="0 1 8"><BoxCollider/></node>)");
    const Handle<Node> shot =
        Build(R"(<node position="0 1 -3"><Rigidbody/><KXProjectileMoveScript speed="10"/></node>)");
    Play(0.8f);
    EXPECT_TRUE(shot);
    Play(0.5f);
    EXPECT_FALSE(shot);
}

}  // namespace
}  // namespace tarnvale
