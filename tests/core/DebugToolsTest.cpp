#include <gtest/gtest.h>

#include "core/debug/TestAnim.h"
#include "core/debug/TopDownCamera.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"

namespace tarnvale {
namespace {

TEST(DebugTools, TheTriggerTesterFiresTheFirstThatFallsDue) {
    EXPECT_EQ(TestAnim::TriggerBetween(0, 5), "");
    EXPECT_EQ(TestAnim::TriggerBetween(4, 11), "WALK");
    EXPECT_EQ(TestAnim::TriggerBetween(65, 66), "DEATH");
    EXPECT_EQ(TestAnim::TriggerBetween(66, 200), "");
}

TEST(DebugTools, TheFreeCameraFollowsItsTargetAndWidensOnTallScreens) {
    Scene scene;
    scene.SetScreenSize({1080, 2340});
    Node* node = Node::Create("Camera");
    node->AddComponent<Camera>();
    auto* rig = node->AddComponent<TopDownCamera>();
    rig->target = Node::Create("Target");
    rig->height = 10;
    rig->depth = 4;
    scene.Run(0.1f);
    rig->target->SetPosition({3, 0, 0});
    scene.Run(1);
    EXPECT_LT(glm::distance(node->Position(), Vec3(3, 10, -4)), 0.01f);
    EXPECT_FLOAT_EQ(rig->targetZoom, 6.5f * 1.21875f);
}

}  // namespace
}  // namespace tarnvale
