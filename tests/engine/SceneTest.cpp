/*
 * Checks the engine's frame loop, timers, tweens, templates and asset loading through their
 * visible results. Node::Create is given no scene, so a test that makes nodes first puts a Scene
 * on the stack. Time passes there only when the test calls Advance or Run, which makes the order
 * of callbacks and the values in between predictable. Callbacks write to local variables, and the
 * expectations then read what they left.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/controls/Canvas.h"
#include "engine/controls/Controls.h"
#include "engine/world/Model.h"
#include "support/TempFolder.h"

namespace tarnvale {
namespace {

using testing::HasSubstr;

/// Writes a letter for each callback.
struct Recorder : Component {
    // The string is held by reference and must outlive the component, so the test declares it
    // before the scene.
    explicit Recorder(std::string* out) : log(*out) {}
    void OnCreate() override { log += 'C'; }
    void OnEnable() override { log += 'E'; }
    void OnStart() override { log += 'S'; }
    void OnFixedUpdate() override { log += 'f'; }
    void OnUpdate() override { log += 'u'; }
    void OnDisable() override { log += 'D'; }
    void OnDestroy() override { log += 'X'; }
    std::string& log;
};

TEST(Scene, LifecycleFollowsActivityAndTheTimeScale) {
    std::string log;
    Scene scene;
    Node* parent = Node::Create("parent");
    parent->SetActive(false);
    Node::Create("child", parent)->AddComponent<Recorder>(&log);
    // The comma runs the frame first; exchange then hands over that frame's letters and empties
    // the log for the next call.
    const auto after = [&](float seconds) { return scene.Advance(seconds), std::exchange(log, ""); };

    EXPECT_EQ(after(0.02f), "");
    parent->SetActive(true);
    // The first activation brings create, enable and start ahead of any step. Two fixed steps in
    // 0.05 seconds mean a step is longer than 0.0166.
    EXPECT_EQ(after(0.05f), "CESffu");
    Time::SetScale(0);
    EXPECT_EQ(after(0.1f), "u");
    Time::SetScale(1.5f);
    // Scaled time is 0.02 * 1.5 = 0.03, too short for two such steps alone, so the time left over
    // from earlier frames must have been carried on, also across the frame at scale 0.
    EXPECT_EQ(after(0.02f), "ffu");
    parent->Destroy();
    EXPECT_EQ(after(0.02f), "DX");
}

// Both callbacks would be due in the next frame, so reaching either FAIL means that Destroy left a
// timer or a tween behind. The handle turns false at once, while the plain pointer may be read
// only up to the Advance.
TEST(Scene, WhatIsDestroyedIsGoneAtOnceButReadableUntilTheFrameEnds) {
    Scene scene;
    Node* node = Node::Create("dialog");
    const Handle<Component> component = node->AddComponent<Component>();
    component->Invoke("late", 0, [] { FAIL(); });
    Tween::Scale(node, 2, 0).OnComplete([] { FAIL(); });
    node->Destroy();
    EXPECT_EQ(scene.Root()->Find("dialog"), nullptr);
    EXPECT_FALSE(component);
    EXPECT_EQ(node->Name(), "dialog");
    scene.Advance();
}

// The calls are added out of order, b before a, and must run by due time. Inside its own callback
// "a" no longer counts as pending, and a call it cancels must not run even if both fall due in one
// frame. The ticks come at 0.1, 0.2 and 0.3 seconds, hence three.
TEST(Scene, TimedCallsRunInOrderWhileInactiveAndMayCancelEachOther) {
    Scene scene;
    Component* timer = Node::Create("timer")->AddComponent<Component>();
    timer->GetNode()->SetActive(false);
    std::string log;
    timer->Invoke("b", 0.015f, [&] { log += 'b'; });
    timer->Invoke("cancelled", 0.02f, [&] { log += '!'; });
    timer->Invoke("a", 0.01f, [&] {
        log += timer->IsInvoking("a") ? '!' : 'a';
        timer->CancelInvoke("cancelled");
    });
    timer->InvokeRepeating("tick", 0.1f, 0.1f, [&] { log += 't'; });
    scene.Run(0.3f);
    EXPECT_EQ(log, "abttt");
}

TEST(Scene, AnExceptionEndsOnlyItsCallbackAndNamesItsThrowSite) {
    Scene scene;
    std::vector<LogEntry> entries;
    const auto listener = Log::Listen([&](const LogEntry& entry) { entries.push_back(entry); });
    Component* timer = Node::Create("timer")->AddComponent<Component>();
    timer->Invoke("one", 0, [] { throw std::runtime_error("one"); });
    timer->Invoke("two", 0, [] { throw std::runtime_error("two"); });
    scene.Advance();
    // Two entries show that the second call ran although the first threw. This must be an ASSERT,
    // because the lines below index both.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].type, LogType::Exception);
    EXPECT_NE(entries[0].trace, entries[1].trace);
}

// One round takes 0.4 seconds. The second move starts from 10, where the first one ended, so
// halfway at 0.3 seconds x is 20; a start read when the sequence was built would be 0 and give 15.
// The next round starts from 0 again, so x is 5 at 0.5 seconds.
TEST(Tween, ASequenceReadsEachStartInItsTurnAndLoops) {
    Scene scene;
    Node* node = Node::Create("node");
    int calls = 0;
    Tween::Sequence(node)
        .Append(Tween::LocalMoveX(node, 10, 0.2f).SetEase(Ease::Linear))
        .Call([&] { ++calls; })
        .Append(Tween::LocalMoveX(node, 30, 0.2f).SetEase(Ease::Linear))
        .SetLoops(2);
    for (const float expected : {5, 10, 20, 0, 5, 10, 20, 30, 30}) {
        scene.Run(0.1f);
        // Where one round ends and the next begins, either end is right.
        if (expected != 0) {
            EXPECT_NEAR(node->LocalPosition().x, expected, 0.01f);
        }
    }
    EXPECT_EQ(calls, 2);
}

TEST(Tween, KillingStopsOrCompletes) {
    Scene scene;
    Node* node = Node::Create("node");
    Tween::Scale(node, 3, 1);
    Tween::KillAll(node);
    scene.Run(0.5f);
    EXPECT_EQ(node->LocalScale().x, 1);
    int calls = 0;
    // The callback kills the node's tweens again while one is being completed. The count of 1
    // shows that this neither completes it twice nor recurses.
    Tween::Scale(node, 3, 1).OnComplete([&] { ++calls, Tween::KillAll(node, true); });
    Tween::KillAll(node, true);
    scene.Run(2);
    EXPECT_EQ(node->LocalScale().x, 3);
    EXPECT_EQ(calls, 1);
}

// With i = 2 the label is "n{i+1}", so "n3", and the font size "{i}0" is 20. No parameter is
// called 0, so "{0}" stays as text. The node inside the use element lands in the slot, while set
// changes a node of the template itself.
TEST(Template, ResolvesParametersRepeatsSlotsAndChanges) {
    RegisterControls();
    Scene scene;
    const Node* root = Instantiate(ParseTemplate(R"(<node size="200 100">
        <template name="tag" label="none"><node><text name="Label" text="{label} {0}"/><node name="Inside"><slot/></node></node></template>
        <repeat count="2" from="1">
          <use template="tag" name="Tag {i}" label="n{i+1}" anchor="fill-top" inset="10 0 30 0" size="0 20">
            <node name="Extra"/><set path="Label" font-size="{i}0"/>
          </use>
        </repeat></node>)",
                                                 "test.xml"));
    EXPECT_EQ(root->Require<Text>("Tag 2/Label")->GetText(), "n3 {0}");
    EXPECT_EQ(root->Require<Text>("Tag 2/Label")->Style().size, 20);
    EXPECT_TRUE(root->Find("Tag 1/Inside/Extra"));
    // The root spans -100 to 100 across and -50 to 50 up. Insets of 10 and 30 leave -90 to 70, and
    // a height of 20 from the top leaves 30 to 50.
    EXPECT_EQ(root->Require("Tag 1")->WorldRect(), (Rect{{-90, 30}, {70, 50}}));
}

TEST(Template, FaultsNameTheFileAndLine) {
    RegisterControls();
    Scene scene;
    for (const char* fault :
         {"<node>", "<imgae/>", R"(<node sise="1"/>)", R"(<node size="1 x"/>)", R"(<use template="no"/>)",
          R"(<image sprite="no/such"/>)", R"(<template name="t"><use template="t"/></template><use template="t"/>)"}) {
        EXPECT_THAT([&] { Instantiate(ParseTemplate(Format("<node>\n{0}</node>", fault), "bad.xml")); },
                    testing::ThrowsMessage<AssetError>(HasSubstr("bad.xml:2")))
            << fault;
    }
    // A fault found halfway must not leave a partly built tree in the scene.
    EXPECT_EQ(scene.Root()->ChildCount(), 0);
    const Node* node = Instantiate(ParseTemplate(R"(<node name="N"/>)", "good.xml"));
    EXPECT_THAT([&] { node->Require("A/B"); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr("good.xml"), HasSubstr("A/B"))));
}

TEST(Assets, PathsIgnoreCaseAndSlashesButCannotLeaveTheFolder) {
    const TempFolder folder;
    const std::filesystem::path assets = folder.Path() / "assets";
    std::filesystem::create_directories(assets / "Icon");
    std::ofstream(folder.Path() / "secret.txt") << "secret";
    std::filesystem::create_symlink(folder.Path() / "secret.txt", assets / "link.txt");
    std::ofstream(assets / "Icon/Good.svg") << R"(<svg width="8" height="4"/>)";
    std::ofstream(assets / "Icon/Bad.png") << "not a picture";
    Assets::Open(assets);
    Scene scene;
    std::string errors;
    const auto listener = Log::Listen([&](const LogEntry& entry) { errors += entry.text; });

    EXPECT_EQ(LoadSprite("icon\\GOOD")->Size(), Vec2(8, 4));
    // Each path leads to a file that exists outside the assets folder: by a parent step, as an
    // absolute path and through a symbolic link.
    EXPECT_FALSE(Assets::Read("../secret") || Assets::Read((folder.Path() / "secret").native()) ||
                 Assets::Read("link"));
    EXPECT_EQ(LoadSprite("icon/Bad"), nullptr);
    scene.Advance();
    EXPECT_THAT(errors, HasSubstr("icon/Bad"));
}

// The file is there for Open, gone for the first load and back for the second, so a remembered
// failure would show as a null sprite.
TEST(Assets, APictureThatFailedToLoadIsTriedAgain) {
    const TempFolder folder;
    const std::filesystem::path picture = folder.Write("icon/Late.svg", R"(<svg width="8" height="4"/>)");
    Assets::Open(folder.Path());
    std::filesystem::remove(picture);
    EXPECT_EQ(LoadSprite("icon/Late"), nullptr);
    folder.Write("icon/Late.svg", R"(<svg width="8" height="4"/>)");
    ASSERT_NE(LoadSprite("icon/Late"), nullptr);
    EXPECT_EQ(LoadSprite("icon/Late")->Size(), Vec2(8, 4));
}

TEST(Assets, TheModelCacheLetsGoOfWhatNothingElseHoldsWhenNextUsed) {
    const std::shared_ptr<const Model> held = LoadModel("cube");
    // Only a weak pointer is kept, so from here on the cache alone holds the sphere.
    const std::weak_ptr<const Model> dropped = LoadModel("sphere");
    Assets::ReleaseUnused();
    // ReleaseUnused only leaves a request; the next LoadModel carries it out.
    EXPECT_FALSE(dropped.expired());
    LoadModel("plane");
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(LoadModel("cube"), held);
}

// A level's nodes destroyed in the frame that asks still hold their models until that frame ends.
TEST(Assets, AReleaseWaitsForTheEndOfTheFrameThatAskedForIt) {
    Scene scene;
    scene.Advance(0.02f);
    auto heldByADyingNode = LoadModel("sphere");
    const std::weak_ptr<const Model> watched = heldByADyingNode;
    Assets::ReleaseUnused();
    // A release carried out here would find the sphere still held, keep it and be used up. The
    // last expectation passes only if the request is still open after the frame.
    LoadModel("plane");
    EXPECT_FALSE(watched.expired());
    heldByADyingNode.reset();
    scene.Advance(0.02f);
    LoadModel("plane");
    EXPECT_TRUE(watched.expired());
}

TEST(Scenes, LoadingOneKeepsOnlyTheNodesMarkedToOutliveIt) {
    Scene scene;
    Node* kept = Node::Create("Kept");
    scene.KeepAcrossLoads(kept);
    Node* dropped = Node::Create("Dropped");
    // A null template changes nothing: the nodes of the current scene stay.
    EXPECT_EQ(LoadScene(nullptr), nullptr);
    EXPECT_EQ(scene.FindActive("Dropped"), dropped);
    const Node* loaded = LoadScene(ParseTemplate(R"(<node name="Editor"/>)", "editor.xml"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(scene.FindActive("Dropped"), nullptr);
    EXPECT_EQ(scene.FindActive("Kept"), kept);
    EXPECT_EQ(scene.FindActive("Editor"), loaded);
}

}  // namespace
}  // namespace tarnvale
