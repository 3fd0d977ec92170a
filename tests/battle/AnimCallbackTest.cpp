/*
 * Checks how AnimCallback measures a model's clips, stretches animations to an attack interval and
 * decides which animation may interrupt another. The fixture registers a test element that
 * supplies a model with clips of known length, builds a node from a template and adds the driver
 * last, when model, model info and animator are in place. The tests then watch the animator's
 * state while the scene runs.
 */
#include "battle/AnimCallback.h"

#include <gtest/gtest.h>

#include "battle/BattleComponents.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldElements.h"

namespace tarnvale {
namespace {

class AnimationDriver : public testing::Test {
protected:
    AnimationDriver() {
        RegisterWorldElements();
        RegisterBattleComponents();
        auto model = std::make_shared<Model>();
        // The clips of length 9 are decoys: their names resemble numbered attacks or skills, and a
        // wrong match would show up as a 9. The second skill comes in two parts, 1.25 + 0.75 = 2.
        model->clips = {{"Attack01", 0.5f},  {"IdleAttack", 9},   {"Skill01", 1.5f},
                        {"Skill2-1", 1.25f}, {"Skill2-2", 0.75f}, {"Skill99", 9},
                        {"SkillX", 9},       {"Run", 1},          {"Die", 2}};
        RegisterComponentElement(
            "TestModel", [model](Node& node, const Element&) { node.AddComponent<MeshRenderer>()->SetModel(model); });
        Node* node = Instantiate(ParseTemplate(R"(<node><TestModel/><ModelInfo attackEvents="0 0.5"/>
            <Animator>
              <state trigger="ATTACK" clip="Attack01"/><state trigger="RUN" clip="Run" loop="true"/>
              <state trigger="DEATH" clip="Die"/>
            </Animator></node>)",
                                               "driven"));
        animator = node->GetComponent<Animator>();
        driver = node->AddComponent<AnimCallback>();
    }

    Scene scene;
    Animator* animator;
    AnimCallback* driver;
};

TEST_F(AnimationDriver, MeasuresNumberedClipsAndSkipsTheRest) {
    const std::map<int32_t, float> measured = {
        {eMolinAnimAttack, 0.5f}, {eMolinAnimSkill1, 1.5f}, {eMolinAnimSkill2, 2}, {eMolinAnimDeath, 2}};
    for (int32_t anim = 0; anim < eMolinAnimMax; ++anim) {
        // Animations that are not listed must read 1.
        EXPECT_EQ(driver->_animAnimLenth[anim], measured.contains(anim) ? measured.at(anim) : 1) << anim;
    }
}

TEST_F(AnimationDriver, TimesAnimationsToTheAttackInterval) {
    EXPECT_EQ(driver->PlayAnim(eMolinAnimAttack, 2), 2);
    EXPECT_EQ(driver->PlayAnim(eMolinAnimSkill1, 2), 3);
    // An interval of 0 means no stretching: the clip keeps its own 0.5 and the animator runs at
    // speed 1.
    EXPECT_EQ(driver->PlayAnim(eMolinAnimAttack, 0), 0.5f);
    EXPECT_EQ(animator->Speed(), 1);
}

TEST_F(AnimationDriver, AnAttackYieldsToDeathAtOnceAndToOthersAfterItsEvent) {
    driver->PlayAnim(eMolinAnimAttack, 2);
    // The attack is stretched to 2 and its event lies at 0.5 of that, so at 1. Running is refused
    // at 0.9 and accepted at 1.1.
    scene.Run(0.9f);
    driver->PlayAnim(eMolinAnimRun);
    EXPECT_EQ(animator->StateName(), "Attack01");
    scene.Run(0.2f);
    driver->PlayAnim(eMolinAnimRun);
    EXPECT_EQ(animator->StateName(), "Run");

    driver->PlayAnim(eMolinAnimAttack);
    driver->PlayAnim(eMolinAnimDeath);
    // Death is final: an attack asked for afterwards does not replace it.
    driver->PlayAnim(eMolinAnimAttack);
    EXPECT_EQ(animator->StateName(), "Die");
}

}  // namespace
}  // namespace tarnvale
