/*
 * Checks the battle camera's field of view and shake, and the outline and lifetime of a fan-shaped
 * range indicator. The scene is advanced by hand, so positions can be read at chosen moments of a
 * movement.
 */
#include <gtest/gtest.h>

#include "battle/BattleCamera.h"
#include "battle/RangeIndicators.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/world/Lines.h"

namespace tarnvale {
namespace {

TEST(BattleCameraTest, WidensOnlyOnScreensNarrowerThanTheDesign) {
    // A 4:3 screen is narrower than 16:9, so the angle grows: 30 × (16/9) / (4/3) = 40.
    EXPECT_FLOAT_EQ(BattleCamera::FitFieldOfView(30, 1024, 768), 40);
    EXPECT_EQ(BattleCamera::FitFieldOfView(30, 2340, 1080), 30);
}

TEST(BattleCameraTest, AShakeWaitsForTheMoveAndEndsWhereItBegan) {
    Scene scene;
    Node* node = Node::Create("camera");
    auto* camera = node->AddComponent<BattleCamera>();
    camera->_vBattle = {0, 10, 5};
    scene.Advance();
    camera->SwitchToBattle();
    camera->ShakeCameOnYAxis(2, 1);
    // Asked for while the first shake is pending, this much larger one must be dropped; the offset
    // of about 0.45 below belongs to the first.
    camera->ShakeCameOnYAxis(50, 9);
    while (camera->_bAnimaition) scene.Advance();

    scene.Advance();
    EXPECT_NEAR(node->LocalPosition().y, 10.45f, 0.04f);
    scene.Run(0.47f);
    EXPECT_NEAR(node->LocalPosition().y, 10, 0.01f);
    scene.Run(0.6f);
    // Compared exactly, so a shake may not leave the camera even slightly displaced.
    EXPECT_EQ(node->LocalPosition(), camera->_vBattle);
}

TEST(RangeIndicatorTest, AFanOpensAheadOfItsNodeForThreeSeconds) {
    Scene scene;
    Node* node = Node::Create("fan");
    node->SetPosition({1, 0, 1});
    node->SetEuler({0, 90, 0});
    node->AddComponent<LineRenderer_Fan>()->ShowFan(180, 2, 2);

    // The node faces along x. Two slices of 90 degrees give three points on the arc at radius 2,
    // and the outline starts and ends at the node.
    const std::vector<Vec3> expected{{1, 0, 1}, {1, 0, 3}, {3, 0, 1}, {1, 0, -1}, {1, 0, 1}};
    const std::vector<Vec3>& points = node->GetComponent<LineRenderer>()->points;
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i) EXPECT_LT(glm::distance(points[i], expected[i]), 1e-4f) << i;
    scene.Run(2.9f);
    EXPECT_TRUE(node->IsActiveSelf());
    scene.Run(0.2f);
    EXPECT_FALSE(node->IsActiveSelf());
}

}  // namespace
}  // namespace tarnvale
