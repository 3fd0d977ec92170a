/*
 * Drives the debugging aids frame by frame and compares what they show with numbers worked out by
 * hand. Apart from the trigger check, which needs no scene, each test builds its own scene, puts
 * the component on a node and advances by fixed steps. Input and the time scale live outside the
 * scene, so the tests that change them put them back at the end.
 */
#include <gtest/gtest.h>

#include "core/debug/Demo.h"
#include "core/debug/TestAnim.h"
#include "core/debug/TopDownCamera.h"
#include "core/debug/uiFPS.h"
#include "engine/controls/Text.h"
#include "engine/host/Device.h"
#include "engine/host/Input.h"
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
    // The target's place plus 10 up and 4 back.
    EXPECT_LT(glm::distance(node->Position(), Vec3(3, 10, -4)), 0.01f);
    // 1.21875 is the screen's 2340/1080 divided by 16/9.
    EXPECT_FLOAT_EQ(rig->targetZoom, 6.5f * 1.21875f);
}

TEST(DebugTools, TheRightButtonSpinIsSmoothedWhileHeldAndDiesAwayAfterwards) {
    using Type = InputEvent::Type;
    Scene scene;
    Node* node = Node::Create("Camera");
    node->AddComponent<Camera>();
    node->AddComponent<TopDownCamera>()->target = Node::Create("Target");
    // Places the pointer before the button goes down, so that the first measured move is exactly
    // 100 pixels.
    Input::Post({.type = Type::PointerMove, .position = {100, 100}});
    scene.Advance(0.1f);
    const Node* rig = node->Parent();
    Input::Post({.type = Type::PointerDown, .position = {100, 100}, .button = MouseButton::Secondary});
    scene.Advance(0.1f);
    // 100 pixels are an axis value of 10, of which a frame of 0.1 s takes half; each unit turns 5 degrees.
    std::vector<float> turns;
    // The second 200 is no movement, so that frame turns by half of what was left: 2.5 units, or
    // 12.5 degrees. The frame after the release halves it again, to 6.25.
    for (const float x : {200.0f, 200.0f}) {
        const float before = rig->Euler().y;
        Input::Post({.type = Type::PointerMove, .position = {x, 100}});
        scene.Advance(0.1f);
        turns.push_back(rig->Euler().y - before);
    }
    Input::Post({.type = Type::PointerUp, .position = {200, 100}, .button = MouseButton::Secondary});
    const float before = rig->Euler().y;
    scene.Advance(0.1f);
    turns.push_back(rig->Euler().y - before);
    // Stops here if a turn is missing, as the lines below index the vector.
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_NEAR(turns[0], 25, 0.01);
    EXPECT_NEAR(turns[1], 12.5, 0.01);
    EXPECT_NEAR(turns[2], 6.25, 0.01);
    Input::Reset();
}

TEST(DebugTools, TheFrameRateIsTheMeanOverHalfASecondTimesTheGameSpeed) {
    Scene scene;
    Node* node = Node::Create("FPS");
    Text* label = node->AddComponent<Text>();
    node->AddComponent<uiFPS>();
    scene.Advance(0);  // a frame of no time is passed over
    // 60 frames make 1.2 s, enough to fill the half second twice.
    for (int frame = 0; frame < 60; ++frame) scene.Advance(0.02f);
    EXPECT_EQ(label->GetText(), "50.00");
    Time::SetScale(2);
    // 20 frames a second at double speed read as 40.
    for (int frame = 0; frame < 30; ++frame) scene.Advance(0.05f);
    EXPECT_EQ(label->GetText(), "40.00");
    Time::SetScale(0);
    // The label still changes at scale 0, so its half second is not counted in scaled time.
    for (int frame = 0; frame < 60; ++frame) scene.Advance(0.02f);
    EXPECT_EQ(label->GetText(), "0.00");
    Time::SetScale(1);
}

TEST(DebugTools, TheEffectViewerWrapsAtBothEndsAndCopiesTheNameBelowItsFolder) {
    Scene scene;
    Demo* viewer = Node::Create("Viewer")->AddComponent<Demo>();
    // The caption is read only after a first frame has run.
    scene.Advance();
    EXPECT_EQ(viewer->Caption(), "Name: 0 【FX/status_burn】");
    // Going left from 0 lands on the last effect, 11, so adding an effect changes this caption.
    viewer->OnLeftBtClick();
    EXPECT_EQ(viewer->Caption(), "Name: 11 【FX/status_stone】");
    viewer->OnRightBtClick();
    EXPECT_EQ(viewer->Caption(), "Name: 0 【FX/status_burn】");
    viewer->CopyName();
    EXPECT_EQ(Device::GetClipboard(), "status_burn");
}

}  // namespace
}  // namespace tarnvale
