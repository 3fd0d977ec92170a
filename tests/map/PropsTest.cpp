/*
 * Checks moving scenery against time: the camera, a sinking block, a portal and a floating text.
 * The scene runs for a set time, and positions are compared in mid-motion and again once the
 * motion is over.
 */
#include "LevelFixture.h"
#include "engine/world/Camera.h"
#include "map/AdventureCamera.h"
#include "map/Billboards.h"
#include "map/MapProps.h"

namespace tarnvale {
namespace {

using Props = LevelFixture;

TEST_F(Props, TheCameraFollowsTheAvatarShakesAndGivesWayToAFight) {
    EnterLevel({"6&1,2,2"});
    WalkTo(0, 2);
    AdventureCamera& view = *App()->GetAdventureCamera();
    ASSERT_EQ(Camera::Main()->GetNode(), view.GetNode());
    EXPECT_NEAR(Camera::Main()->WorldToScreenPoint(LocalPlayer()->GetPosition()).x, ScreenSize().x / 2, 0.5f);

    view.ShakeCameOnYAxis(4, 1);
    scene->Advance();
    EXPECT_NEAR(view.GetNode()->Position().y - view._vOffset.y, 0.92f, 0.01f);
    // Outlasts the shake of one second. The exact comparison afterwards shows that the camera
    // returns to its offset without drifting.
    scene->Run(1.1f);
    EXPECT_EQ(view.GetNode()->Position().y, view._vOffset.y);
    EXPECT_FLOAT_EQ(AdventureCamera::FitFieldOfView(32, 1080, 2340), 39);

    App()->ShowGameScene(eGSTBattle);
    EXPECT_NE(Camera::Main()->GetNode(), view.GetNode());
}

TEST_F(Props, ABlockSinksUnderAStepAndComesBack) {
    EnterLevel({"6&1,2"});
    Block(0, 1).EnterFallEffect();
    // Caught near its lowest point, a tenth of a unit down; 0.4 seconds later it must be back at
    // exactly 0.
    scene->Run(0.32f);
    EXPECT_NEAR(Block(0, 1).GetNode()->Position().y, -0.1f, 0.01f);
    scene->Run(0.4f);
    EXPECT_EQ(Block(0, 1).GetNode()->Position().y, 0);
}

TEST_F(Props, APortalPutsTheAvatarBesideTheExit) {
    // The gap at y 1 rules out walking, so only the portal can bring the avatar to y 2, next to
    // the exit at y 3.
    EnterLevel({"6&1,,2,7&1"});
    const Handle<Portal> portal = Node::Create("portal")->AddComponent<Portal>();
    scene->Advance();
    EXPECT_EQ(Where(), Vec2(0, 2));
    EXPECT_EQ(portal.Get(), nullptr);
}

TEST_F(Props, AFloatingTextPopsRisesAndGoes) {
    const Handle<Node> text = Node::Create("text");
    text->AddComponent<TxtdBillboard>();
    scene->Run(0.2f);
    EXPECT_NEAR(text->LocalScale().x, 0.5f, 0.021f);
    scene->Run(1.7f);
    EXPECT_NEAR(text->Position().y, 5.7f, 0.1f);
    scene->Run(0.2f);
    // The handle turns null once the node is destroyed, which happens about two seconds after it
    // appeared.
    EXPECT_EQ(text.Get(), nullptr);
}

}  // namespace
}  // namespace tarnvale
