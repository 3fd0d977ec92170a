/*
 * Drives the controls as a player would: a canvas is built from markup, input events are posted,
 * and a frame is advanced after each so that the event takes effect. Build must come first,
 * because the other helpers look up nodes under root and aim at where layout has put them. Results
 * are read from callbacks, world rectangles and the controls' own state.
 */
#include <gtest/gtest.h>

#include "engine/controls/Canvas.h"
#include "engine/controls/Controls.h"

namespace tarnvale {
namespace {

using Type = InputEvent::Type;

class Controls : public testing::Test {
protected:
    void Build(std::string_view children) {
        RegisterControls();
        root = Instantiate(ParseTemplate(Format("<canvas>{0}</canvas>", children), "test.xml"));
        // One frame lets the layout settle, so that Centre can return real positions.
        scene.Advance();
    }
    void Send(InputEvent event) {
        Input::Post(std::move(event));
        scene.Advance();
    }
    Vec2 Centre(std::string_view path) const { return root->Require(path)->WorldRect().Center(); }
    void Drag(Vec2 from, Vec2 to) {
        Send({Type::PointerDown, from});
        Send({Type::PointerMove, to});
        // The pointer rests for 0.3 seconds before its release. Tap comes through here too, so a
        // press held that long still has to count as a click.
        scene.Run(0.3f);
        Send({Type::PointerUp, to});
    }
    void Tap(std::string_view path) { Drag(Centre(path), Centre(path)); }

    Scene scene;
    Node* root = nullptr;
};

TEST_F(Controls, AClickNeedsAPressAndReleaseOnAnUncoveredUsableButton) {
    Build(
        R"(<button name="B" size="100"><text anchor="fill"/></button><image name="Cover" anchor="fill" hit="true" active="false"/>)");
    Button* button = root->Require<Button>("B");
    int clicks = 0;
    // The handler replaces itself while it runs, and the running call must still finish its own
    // increment. The next click adds 10, hence 11 at the end.
    button->onClick.Add([&] { button->onClick.Set([&] { clicks += 10; }), ++clicks; });

    Tap("B");
    EXPECT_EQ(clicks, 1);
    // Releasing away from the button is no click.
    Drag(Centre("B"), {5, 5});
    root->Require("Cover")->SetActive(true);
    Tap("B");
    root->Require("Cover")->SetActive(false);
    button->SetInteractable(false);
    Tap("B");
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    Tap("B");
    EXPECT_EQ(clicks, 11);
}

TEST_F(Controls, TheCanvasKeepsTheDesignSizeInViewAndRowsCloseUp) {
    scene.SetScreenSize({2340, 1080});
    Build(
        R"(<row name="R" anchor="top-right" gap="10"><repeat count="3"><node name="{i}" size="100"/></repeat></row>)");
    EXPECT_EQ(root->Size(), Vec2(1560, 720));
    // The scale is 1080 / 720 = 1.5. Three cells and two gaps are 320 wide, so the first centre
    // lies 270 from the right edge. Without the middle cell the row is 210 wide and that distance
    // becomes 160.
    EXPECT_EQ(Centre("R/0"), Vec2(2340 - 270 * 1.5f, 1080 - 75));
    root->Require("R/1")->SetActive(false);
    scene.Advance();
    EXPECT_EQ(Centre("R/0"), Vec2(2340 - 160 * 1.5f, 1080 - 75));
}

struct Entry : Component, ListCell {
    Entry(int* clicked, bool tall) : clicked(clicked), tall(tall) {}
    void ScrollCellIndex(int idx) override {
        // Cells are reused for other entries, so Set replaces the old handler; Add would keep
        // reporting earlier indexes as well.
        GetNode()->Require<Button>()->onClick.Set([this, idx] { *clicked = idx; });
        if (tall) GetNode()->SetSize({100, idx % 2 ? 150 : 50});
    }
    int* clicked;
    bool tall;
};

TEST_F(Controls, AListRecyclesItsCellsAndADragIsNoClick) {
    Build(R"(<list name="L" size="200 300" columns="2"><cell><button size="100"/></cell></list>)");
    RecyclingList* list = root->Require<RecyclingList>("L");
    int clicked = -1;
    list->SetCellClass<Entry>(&clicked, false);
    list->SetCount(500);
    list->RefillCells(100);
    Drag(Centre("L"), Centre("L") + Vec2(0, 100));
    EXPECT_EQ(clicked, -1);
    // Two columns put entry 100 in row 50, at 5000; dragging up by 100 makes 5100. Rows 51 to 53
    // are then in view, with entry 105 in the middle one.
    EXPECT_NEAR(list->Offset().y, 5100, 1);
    Tap("L/Content/Cell (105)");
    EXPECT_EQ(clicked, 105);

    Send({Type::Wheel, {0, -1000}});
    EXPECT_TRUE(list->CellAt(499));
    // Of 500 entries only the few near the view have nodes.
    EXPECT_LE(list->Content()->ChildCount(), 10);
    list->SetCount(3);
    list->RefreshCells();
    EXPECT_EQ(list->Content()->Child(0), list->CellAt(0));
    // Three entries fill two rows, 200 of the 300 in view, so the offset must fall back from the
    // far end to 0.
    EXPECT_EQ(list->Offset().y, 0);
}

TEST_F(Controls, AListOfUnequalCellsReachesItsLastEntry) {
    Build(R"(<list name="L" size="100 300" variable="true"><cell><button size="100 60"/></cell></list>)");
    RecyclingList* list = root->Require<RecyclingList>("L");
    int clicked = -1;
    list->SetCellClass<Entry>(&clicked, true);
    list->SetCount(40);
    list->RefillCells(39);
    ASSERT_TRUE(list->CellAt(39));
    // The last entry can't be scrolled to the top, so it rests on the bottom edge. With y pointing
    // up, that is min.y.
    EXPECT_NEAR(list->CellAt(39)->WorldRect().min.y, list->GetNode()->WorldRect().min.y, 0.1f);
    EXPECT_NEAR(list->CellAt(39)->WorldRect().max.y, list->CellAt(38)->WorldRect().min.y, 0.1f);
}

TEST_F(Controls, AnInputFieldEditsByCharacterAndMasksPasswords) {
    Build(R"(<input name="I" size="300 40" password="true" limit="4"><text name="Text" anchor="fill"/></input>)");
    InputField* field = root->Require<InputField>("I");
    Send({.type = Type::Text, .text = "ignored"});
    Tap("I");
    // The line break is dropped and the limit of four keeps "a天bc". Two steps left put the caret
    // behind 天, which one backspace removes although it is three bytes long.
    Send({.type = Type::Text, .text = "a天b\ncd"});
    for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Enter}) Send({.type = Type::KeyDown, .key = key});
    EXPECT_EQ(field->GetText(), "abc");
    EXPECT_EQ(root->Require<Text>("I/Text")->GetText(), "•••");
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(Controls, ASliderFollowsThePointerAndReportsOnlyChanges) {
    Build(R"(<slider name="S" size="200 40"/>)");
    std::vector<float> values;
    Slider* slider = root->Require<Slider>("S");
    slider->onValueChanged.Add([&](float value) { values.push_back(value); });
    Drag(Centre("S") - Vec2(50, 0), Centre("S") + Vec2(500, 0));
    slider->SetValue(1);
    // Pressing 50 left of the centre is 50 / 200 = 0.25. The far drag stops at 1, and setting 1
    // again reports nothing.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1}));
}

}  // namespace
}  // namespace tarnvale
