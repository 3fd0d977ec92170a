/*
 * Runs a debug panel through real frames, with input posted, the scene advanced and the renderer
 * drawing in an offscreen window. It checks both the click counts and the captured pixels.
 */
#include <gtest/gtest.h>

#include "engine/host/Input.h"
#include "engine/host/Window.h"
#include "engine/render/DebugPanel.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace tarnvale {
namespace {

struct TwinButtons : DebugPanel {
    void OnGUI(DebugGui& gui) override {
        // Both buttons have the same label, so the text alone can't identify the one clicked.
        for (int& count : clicks) count += gui.Button("Remove");
    }
    std::array<int, 2> clicks{};
};

TEST(DebugPanels, AreDrawnAndTellEqualButtonsApart) {
    Scene scene;
    const Window window(Window::Kind::Offscreen, "test", 1280, 720);
    Renderer renderer;
    const auto* panel = Node::Create("Panel")->AddComponent<TwinButtons>();
    // World y points up, so this is 40 below the top edge.
    const Vec2 secondButton(20, ScreenSize().y - 40);
    using enum InputEvent::Type;
    for (const auto type : {PointerMove, PointerMove, PointerMove, PointerDown, PointerUp}) {
        Input::Post({type, secondButton});
        scene.Advance();
        renderer.Draw();
    }
    EXPECT_EQ(panel->clicks, (std::array{0, 1}));
    const Bitmap picture = renderer.Capture();
    // A pixel has four bytes; at a width of 1280 this reads byte (10 * 1280 + 10) * 4 + 2 = 51242.
    EXPECT_GT(picture.pixels[(10 * picture.width + 10) * 4 + 2], 50);  // the first button's blue
}

}  // namespace
}  // namespace tarnvale
