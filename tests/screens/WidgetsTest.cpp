/*
 * Builds small pieces of layout from XML and drives them through a bare scene, without the client,
 * to pin down the timing and look of single widgets. Input is posted first and takes effect when
 * the scene advances, so a test posts, advances and then reads the widget. The expected numbers
 * are mostly points in time just before and just after a change.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/controls/Canvas.h"
#include "ui/framework/ModelStage.h"
#include "ui/framework/Nodes.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/framework/widgets/ValueWidgets.h"

namespace tarnvale {
namespace {

class Widgets : public testing::Test {
protected:
    // Wraps the layout in a canvas and returns the first child, so `xml` should have a single
    // root. The controls are registered first because the template names them.
    Node* Build(std::string_view xml) {
        RegisterControls();
        return Instantiate(ParseTemplate(Format("<canvas>{0}</canvas>", xml), "test.xml"))->Child(0);
    }
    // Presses at the middle of the screen, so the widget under test has to lie there. The last
    // advance lets the release be handled before the checks.
    void Hold(float seconds) {
        Input::Post({InputEvent::Type::PointerDown, ScreenSize() / 2.0f});
        scene.Run(seconds);
        Input::Post({InputEvent::Type::PointerUp, ScreenSize() / 2.0f});
        scene.Advance();
    }

    Scene scene;
};

TEST_F(Widgets, ALongPressFiresOnceAndIsFollowedByTheClick) {
    auto* button =
        Build(R"(<image size="100"><uiLongClickButton milliseconds="500"/></image>)")->Require<uiLongClickButton>();
    std::string log;
    button->OnLongButtonClick.Add([&] { log += 'L'; });
    button->onClick.Add([&] { log += 'c'; });
    // 0.4 s is short of the 500 ms and gives a plain click, "c". The hold of 2 s gives one "L" on
    // the way and its "c" on release.
    Hold(0.4f);
    Hold(2);
    EXPECT_EQ(log, "cLc");
}

TEST_F(Widgets, AHeldButtonRepeatsEverFaster) {
    Button* button = Build(R"(<button size="100"><KeepClickBtn/></button>)")->Require<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Hold(0.2f);
    // Reads and clears the count together, so the next hold is counted from zero.
    EXPECT_EQ(std::exchange(clicks, 0), 1);
    Hold(2.1f);
    // 17 clicks in 2.1 s are about one each 0.12 s on average. The tolerance allows 15 to 19.
    EXPECT_NEAR(clicks, 17, 2);
}

TEST_F(Widgets, ANumberRollsThroughItsLabelsFormat) {
    Node* label = Build(R"x(<text text="{0} (+{1})"><uiValueTo/></text>)x");
    label->Require<uiValueTo>()->ValueToFromat2(10, 15, 1);
    // Halfway from 10 to 15 the value is 12.5, shown as 12; the second placeholder keeps the whole
    // gain, 15 - 10 = 5.
    scene.Run(0.5f);
    EXPECT_EQ(label->Require<Text>()->GetText(), "12 (+5)");
    // Runs past the end of the roll, where the number must stay at its target.
    scene.Run(1);
    EXPECT_EQ(label->Require<Text>()->GetText(), "15 (+5)");
}

TEST_F(Widgets, AFightValueFadesOutWhileItsLingerCountsDown) {
    // Its pulse ends at 0.2 s, its linger at 0.8 s; the fade spans the last 0.4 s of both counted together.
    const Handle<Node> text = Build(R"(<text><uiFightValueEffect duration="0.2" linger="0.6" fade="0.4"/></text>)");
    // Looks the group up through the handle, so it may be called only while the text still exists.
    const auto alpha = [&text] { return text->Require<CanvasGroup>()->Alpha(); };
    scene.Run(0.3f);
    EXPECT_EQ(alpha(), 1);
    scene.Run(0.1f);
    EXPECT_NEAR(alpha(), 0.5f, 0.1f);
    scene.Run(0.15f);
    EXPECT_EQ(alpha(), 0);
    scene.Run(0.2f);
    // Invisible since 0.55 s, the text still exists at 0.75 s and is gone at 0.85 s, just after
    // its linger. The handle turns false with the node.
    EXPECT_TRUE(text);
    scene.Run(0.1f);
    EXPECT_FALSE(text);
}

TEST_F(Widgets, CloudsSlideAsFarAsTheirTemplateSays) {
    const std::pair<std::string_view, std::array<float, 4>> kCases[] = {
        {"", {-2000, -2000, 2000, 2000}},
        {R"( move="-30 -10 10 30")", {-30, -10, 10, 30}},
    };
    // The first case gives no setting and so shows the built-in distances; the second overrides
    // all four, in the order of the images.
    for (const auto& [settings, distances] : kCases) {
        Node* node = Build(Format(R"~(<node><uiCloud{0}/><image name="Image (0)"/><image name="Image (1)"/>
            <image name="Image (2)"/><image name="Image (3)"/></node>)~",
                                  settings));
        node->Require<uiCloud>()->ShowIn();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(node->Require(Format("Image ({0})", i))->LocalPosition().x, distances[i]) << settings;
    }
    // Two numbers where four belong must fail while the template is built, not later when the
    // clouds move.
    EXPECT_THROW(Build(R"(<node><uiCloud move="1 2"/></node>)"), AssetError);
}

TEST_F(Widgets, AFingerTurnsAModelTwoThirdsAsFastAsTheMouseOverTheSamePath) {
    using Type = InputEvent::Type;
    const auto turn = [this](Type down, Type move, Type up) {
        // A new stage for each path keeps the spin of the mouse run out of the finger's sum.
        ModelStage stage;
        float degrees = 0;
        Vec2 at(100, 300);
        for (int frame = 0; frame < 20; ++frame, at.x += 12) {
            Input::Post({frame == 0 ? down : move, at});
            scene.Advance();
            degrees += stage.TurnByDrag();
        }
        // Lifted on the move: that last stretch is no drag, and the spin dies away from this frame on.
        Input::Post({move, at + Vec2(60, 0)});
        Input::Post({up, at + Vec2(60, 0)});
        scene.Advance();
        degrees += stage.TurnByDrag();
        return degrees;
    };
    const float mouse = turn(Type::PointerDown, Type::PointerMove, Type::PointerUp);
    // The finger goes last, because the checks on the lifted touch below need the state of that
    // very frame.
    const float finger = turn(Type::TouchDown, Type::TouchMove, Type::TouchUp);
    EXPECT_GT(mouse, 10);
    EXPECT_FLOAT_EQ(finger / mouse, 2.0f / 3);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_TRUE(Input::Touches().front().ended) << "the input layer keeps a lifted finger for its last frame";
    // One more frame, and the lifted finger is dropped from the list.
    scene.Advance();
    EXPECT_TRUE(Input::Touches().empty());

    ModelStage tapped;
    // The mouse path ended at x = 100 + 20 * 12 + 60 = 400. The jump to 900 and the press arrive
    // in one frame, and that distance must not turn the model.
    Input::Post({Type::PointerMove, {900, 500}});
    Input::Post({Type::PointerDown, {900, 500}});
    scene.Advance();
    EXPECT_EQ(tapped.TurnByDrag(), 0) << "a press that lands far from where the pointer was is no drag";
    // Input is shared beyond this test, so the button is released again.
    Input::Post({Type::PointerUp, {900, 500}});
    scene.Advance();
}

TEST_F(Widgets, AMeshDrawsEachPartWithTheMaterialOfItsSlot) {
    // Notes the number of points and the top colour for each batch of triangles. The other drawing
    // calls do nothing.
    struct Recorder : Painter {
        void Place(const Mat4&, float, const Surroundings&) override {}
        void DrawSprite(const Sprite*, const Rect&, const Rect&, const Brush&) override {}
        void DrawTriangles(const Sprite*, const Rect&, std::span<const Vec2> points, const Brush& brush) override {
            parts.emplace_back(points.size(), brush.top);
        }
        void DrawText(const TextLayout&, Vec2, const Brush&, float, const Color&) override {}
        std::vector<std::pair<size_t, Color>> parts;
    } painter;
    // Two numbers make a point, so the parts have 3, 6 and 3 points. With two materials the third
    // part has none in its slot and must not be drawn.
    Node* node = Build(R"(<node size="100"><UI3DMesh>
        <submesh triangles="0 0 1 0 0 1"/><submesh triangles="0 0 1 0 0 1 1 1 1 0 0 1"/><submesh triangles="0 0 1 1 0 1"/>
        <material color="#f00"/><material color="#00f"/></UI3DMesh></node>)");
    scene.Advance();
    node->Require<Widget>()->Paint(painter);
    EXPECT_EQ(painter.parts, (std::vector<std::pair<size_t, Color>>{{3, Color::Red()}, {6, Color::Blue()}}));
}

TEST_F(Widgets, ADisabledButtonFadesAndLosesItsLabelsOutline) {
    Node* node = Build(R"~(<button size="100" color="#FF0000"><uiButtonDisable/>
        <text name="TextMeshPro Text" color="#00FF00" outline="2" outline-color="#0000FF"/></button>)~");
    auto* look = node->Require<uiButtonDisable>();
    const Text* label = node->Require<Text>("TextMeshPro Text");
    // The second argument keeps the button clickable while it looks disabled. The red and green
    // are replaced by half-transparent white, not mixed with it.
    look->SetDisable(true, true);
    EXPECT_TRUE(node->Require<Button>()->IsInteractable());
    EXPECT_EQ(node->Require<Image>()->GetColor(), Color(1, 1, 1, 0.5f));
    EXPECT_EQ(label->GetColor(), Color(1, 1, 1, 0.5f));
    EXPECT_EQ(label->Outline().width, 0);
    // The label must get its own colour and outline back, so the widget has to remember them from
    // before the first call.
    look->SetDisable(false);
    EXPECT_EQ(label->GetColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(label->Outline().width, 2);
    EXPECT_EQ(label->Outline().color, Color(0, 0, 1, 1));
}

TEST_F(Widgets, ZeroPeriodsAndEmptyListsAreHarmless) {
    Node* node = Build(R"(<scroll size="100"><node name="Content"><uiPicAnim/></node><image name="I">
        <node/><uiPicAnim interval="0"/><uiAutoRotation seconds="0"/><uiColorSelecter colors="#f00"/></image>
        <text name="T"><uiFightValueEffect fade="0" linger="0.5"/></text><ScrollPage/></scroll>)");
    // An index outside the list must leave the image white.
    node->Require<uiColorSelecter>("I")->ChangeColor(-1);
    // Under an interval, a turn time and a fade of zero, a division by them would show up in the
    // angles or the alpha checked below.
    scene.Run(0.4f);
    // Ends a drag on a scroll view without pages; the index must stay at 0.
    node->Require<ScrollView>()->onEndDrag.Fire({});
    EXPECT_EQ(node->Require<ScrollPage>()->GetCurrentPageIdx(), 0);
    EXPECT_EQ(node->Require<Image>("I")->GetColor(), Color::White());
    EXPECT_EQ(node->Require("I")->Euler(), Vec3(0));
    EXPECT_EQ(node->Require<CanvasGroup>("T")->Alpha(), 1);
    scene.Run(0.5f);
    // After 0.4 + 0.5 = 0.9 s the text has removed itself, even with a fade of zero. Find answers
    // null for a missing node.
    EXPECT_EQ(node->Find("T"), nullptr);
}

}  // namespace
}  // namespace tarnvale
