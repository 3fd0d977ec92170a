/*
 * Guards the cost of a frame by counting work instead of timing it, which keeps the results
 * independent of the machine. The counters are the scene's ticking components, the layouts made by
 * TextLayout and the renderer's draw calls. A test brings the scene to rest or takes a baseline,
 * makes one change and compares the difference. The layout count is a running total, so only
 * differences between two readings mean anything.
 */
#include <gtest/gtest.h>

#include "engine/base/Format.h"
#include "engine/controls/Canvas.h"
#include "engine/controls/Controls.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLayout.h"

namespace tarnvale {
namespace {

struct Counter : Component {
    void OnUpdate() override { ++updates; }
    int updates = 0;
};

Node* BuildCanvas(std::string_view children) {
    RegisterControls();
    return Instantiate(ParseTemplate(Format("<canvas>{0}</canvas>", children), "test.xml"));
}

TEST(FrameCost, AnInactiveSubtreeIsNotVisitedAtAll) {
    Scene scene;
    Node* parent = Node::Create("Parent");
    std::vector<Counter*> counters;
    for (int i = 0; i < 2000; ++i) counters.push_back(Node::Create("Leaf", parent)->AddComponent<Counter>());
    scene.Advance();
    // The scene may tick components of its own, so later counts are compared with this number and
    // not with 2000.
    const size_t busy = scene.TickingCount();
    EXPECT_GE(busy, counters.size());

    parent->SetActive(false);
    scene.Advance();
    scene.Advance();
    EXPECT_LE(scene.TickingCount(), busy - counters.size());
    const int before = counters.front()->updates;
    scene.Run(1);
    EXPECT_EQ(counters.front()->updates, before);

    parent->SetActive(true);
    scene.Advance();
    EXPECT_EQ(scene.TickingCount(), busy);
    // The front counter's value serves for the back one too, as both have lived through the same
    // frames. One active frame adds exactly one; the time spent inactive is not made up for.
    EXPECT_EQ(counters.back()->updates, before + 1);
}

TEST(FrameCost, ALabelIsLaidOutAgainOnlyWhenItChanges) {
    Scene scene;
    const Window window(Window::Kind::Offscreen, "test", 1280, 720);
    Renderer renderer;
    Node* root = BuildCanvas(R"(<repeat count="40"><text name="T{i}" size="200 30" text="Label {i}"/></repeat>)");
    const auto frame = [&] {
        scene.Advance();
        renderer.Draw();
        return TextLayout::MadeCount();
    };
    frame();
    // The first frame lays out the new labels; the reading after the second is the baseline for a
    // scene at rest.
    const uint64_t settled = frame();
    EXPECT_EQ(frame(), settled) << "nothing changed, yet labels were laid out";

    root->Require<Text>("T3")->SetText("Label 3");
    EXPECT_EQ(frame(), settled) << "the same words set again";
    root->Require<Text>("T3")->SetText("Another label");
    const uint64_t changed = frame();
    EXPECT_GE(changed, settled + 1);
    // One changed label may cost up to two layouts, far fewer than the 40 that laying out its
    // neighbours would take.
    EXPECT_LE(changed, settled + 2) << "one changed label laid out the others too";
    root->Require("T5")->SetSize({300, 30});
    // A new size changes where lines break, so it must cause a layout even though the words are
    // the same.
    EXPECT_GT(frame(), changed);
}

TEST(FrameCost, ALabelIsMeasuredAgainOnlyWhenItOrItsWidthChanges) {
    Scene scene;
    Node* root = BuildCanvas(R"(<text name="T" size="200 30" text="A few words that wrap at two hundred"/>)");
    Text* label = root->Require<Text>("T");
    const uint64_t before = TextLayout::MadeCount();
    const float twoLines = label->PreferredHeight();
    EXPECT_EQ(label->PreferredHeight(), twoLines);
    // The second call has to be answered from the result of the first.
    EXPECT_EQ(TextLayout::MadeCount(), before + 1) << "the same question was worked out twice";

    label->GetNode()->SetSize({2000, 30});
    const float oneLine = label->PreferredHeight();
    EXPECT_LT(oneLine, twoLines);
    EXPECT_EQ(TextLayout::MadeCount(), before + 2);

    label->SetText("A few words that wrap at two hundred\nand a line more");
    EXPECT_GT(label->PreferredHeight(), oneLine);
    const float width = label->PreferredWidth();
    label->SetFontSize(label->Style().size * 2);
    EXPECT_GT(label->PreferredWidth(), width);
    // Three more layouts since the last count: the height for the new text, its width, and the
    // width at the doubled font size. Height and width are separate questions, and a change of
    // style makes the stored answer stale.
    EXPECT_EQ(TextLayout::MadeCount(), before + 5);
}

TEST(FrameCost, AWindowOfManyPiecesIsAFewDrawCalls) {
    Scene scene;
    const Window window(Window::Kind::Offscreen, "test", 1280, 720);
    Renderer renderer;
    // A hundred tiles of two images and a text make 300 pieces. The escaped brackets turn into
    // bold tags once the markup is parsed, so the labels are rich text.
    BuildCanvas(R"(<grid columns="10" gap="4">
                     <repeat count="100">
                       <image name="Tile {i}" size="120 60" color="#6B4426">
                         <image anchor="fill" color="#F7ECD2" inset="4"/>
                         <text anchor="fill" text="&lt;b&gt;{i}&lt;/b&gt; gold" color="#4A3524"/>
                       </image>
                     </repeat>
                   </grid>)");
    scene.Advance();
    renderer.Draw();  // the first drawing fills the atlas
    scene.Advance();
    renderer.Draw();
    // Without this check, a frame that drew nothing would meet the upper limit as well.
    EXPECT_GT(renderer.DrawCalls(), 0);
    EXPECT_LE(renderer.DrawCalls(), 4) << "300 pieces should share the atlas and be drawn together";
}

}  // namespace
}  // namespace tarnvale
