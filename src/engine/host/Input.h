#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace tarnvale {

/// Letters and digits are their own upper-case character: `Key{'W'}`. Escape is the back key.
enum class Key {
    None,
    Escape,
    Enter,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    Control,
    Paste
};
enum class MouseButton { Primary, Secondary, Middle };

struct InputEvent {
    enum class Type { PointerMove, PointerDown, PointerUp, Wheel, KeyDown, KeyUp, Text, TouchDown, TouchMove, TouchUp };

    Type type;
    /// Screen pixels with y up; for the wheel, notches.
    Vec2 position{0};
    MouseButton button = MouseButton::Primary;
    Key key = Key::None;
    std::string text;
    /// Which finger a touch event is about.
    int64_t finger = 0;
};

/// The pointer and the keyboard as they stand in this frame. A touch acts as the primary button too, so that the hit
/// test and the pointer see fingers and the mouse alike; what needs the finger itself reads `Touches`.
namespace Input {

struct Touch {
    int64_t finger = 0;
    Vec2 position{0};
    /// Screen pixels moved in this frame; none in the frame the finger lands.
    Vec2 delta{0};
    /// Lifted in this frame; gone from the next.
    bool ended = false;
};

/// Queues an event for the next frame.
void Post(InputEvent event);
/// Takes in the queued events; the scene calls it as a frame begins.
void BeginFrame();
void Reset();
const std::vector<InputEvent>& Events();

Vec2 PointerPosition();
Vec2 PointerDelta();
/// The pointer's movement in this frame as an axis value, a tenth per pixel.
inline Vec2 MouseAxis() {
    return PointerDelta() * 0.1f;
}
Vec2 WheelDelta();
/// The fingers on the screen, in the order they landed.
const std::vector<Touch>& Touches();
bool IsHeld(MouseButton button = MouseButton::Primary);
bool WentDown(MouseButton button = MouseButton::Primary);
bool WentUp(MouseButton button = MouseButton::Primary);
bool IsHeld(Key key);
bool WentDown(Key key);

/// "Escape", "Enter", "Left", "W", ..., in any case.
std::optional<Key> KeyByName(std::string_view name);

bool IsCursorVisible();
void SetCursorVisible(bool visible);
/// Set while an input field has the keyboard, so that the window can offer its input method.
bool IsTyping();
void SetTyping(bool typing);

}  // namespace Input

}  // namespace tarnvale
