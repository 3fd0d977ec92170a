/*
 * Keeps one snapshot of pointer, buttons, keys and touches for each frame. Post only queues an
 * event; BeginFrame makes the queue the current event list and folds it into positions, deltas and
 * held sets, which the query functions then read. An event is therefore invisible until the next
 * BeginFrame. Everything shares one state without a lock, so posting and reading belong on one
 * thread.
 */
#include "engine/host/Input.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/base/Strings.h"

namespace tarnvale {

namespace {

using Type = InputEvent::Type;

struct State {
    std::vector<InputEvent> queued;
    std::vector<InputEvent> current;
    std::set<MouseButton> buttons;
    std::set<Key> keys;
    std::vector<Input::Touch> touches;
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 wheel{0};
    bool cursorVisible = true;
    bool typing = false;
} state;

// Searches the frame's events instead of the held sets, so a press and release within one frame
// are both reported although IsHeld is already false.
bool Happened(Type type, MouseButton button, Key key = Key::None) {
    return std::ranges::any_of(state.current, [&](const InputEvent& event) {
        return event.type == type && event.button == button && event.key == key;
    });
}

Input::Touch* FindTouch(int64_t finger) {
    const auto touch = std::ranges::find(state.touches, finger, &Input::Touch::finger);
    return touch == state.touches.end() ? nullptr : &*touch;
}

void Track(const InputEvent& event) {
    Input::Touch* touch = FindTouch(event.finger);
    if (event.type == Type::TouchDown) {
        // A finger id already in the list is reset in place, which keeps one entry per finger.
        if (!touch) touch = &state.touches.emplace_back(Input::Touch{.finger = event.finger});
        *touch = {.finger = event.finger, .position = event.position};
        return;
    }
    if (!touch) return;
    // Several moves in a frame add up: from x 10 to 14 and then 20 gives a delta of 10.
    touch->delta += event.position - std::exchange(touch->position, event.position);
    touch->ended = event.type == Type::TouchUp;
}

}  // namespace

void Input::Post(InputEvent event) {
    state.queued.push_back(std::move(event));
}

void Input::BeginFrame() {
    state.current = std::exchange(state.queued, {});
    state.delta = state.wheel = Vec2(0);
    // Lifted touches go before the new events are applied, so each stays readable for the one
    // frame in which it ended.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : state.touches) touch.delta = Vec2(0);
    for (const InputEvent& event : state.current) {
        switch (event.type) {
            case Type::PointerMove:
                state.delta += event.position - std::exchange(state.position, event.position);
                break;
            case Type::PointerDown:
                // A press moves the position without adding to the delta, so pressing somewhere
                // new does not count as movement.
                state.position = event.position;
                state.buttons.insert(event.button);
                break;
            case Type::PointerUp: state.buttons.erase(event.button); break;
            case Type::Wheel: state.wheel += event.position; break;
            case Type::KeyDown: state.keys.insert(event.key); break;
            case Type::KeyUp: state.keys.erase(event.key); break;
            case Type::Text: break;
            case Type::TouchDown:
            case Type::TouchMove:
            case Type::TouchUp: Track(event); break;
        }
    }
}

void Input::Reset() {
    state = {};
}
const std::vector<InputEvent>& Input::Events() {
    return state.current;
}
Vec2 Input::PointerPosition() {
    return state.position;
}
Vec2 Input::PointerDelta() {
    return state.delta;
}
Vec2 Input::WheelDelta() {
    return state.wheel;
}
const std::vector<Input::Touch>& Input::Touches() {
    return state.touches;
}
bool Input::IsHeld(MouseButton button) {
    return state.buttons.contains(button);
}
bool Input::WentDown(MouseButton button) {
    return Happened(Type::PointerDown, button);
}
bool Input::WentUp(MouseButton button) {
    return Happened(Type::PointerUp, button);
}
bool Input::IsHeld(Key key) {
    return state.keys.contains(key);
}
bool Input::WentDown(Key key) {
    // Key events keep the default button, and Happened compares both fields, so Primary has to be
    // passed here.
    return Happened(Type::KeyDown, MouseButton::Primary, key);
}
bool Input::IsCursorVisible() {
    return state.cursorVisible;
}
void Input::SetCursorVisible(bool visible) {
    state.cursorVisible = visible;
}
bool Input::IsTyping() {
    return state.typing;
}
void Input::SetTyping(bool typing) {
    state.typing = typing;
}

std::optional<Key> Input::KeyByName(std::string_view name) {
    // The position of a name is its enumerator's value, so this list must follow the order of Key:
    // "left" is found at index 7, which is Key::Left.
    static const auto kNames =
        Words("NONE ESCAPE ENTER BACKSPACE DELETE TAB SPACE LEFT RIGHT UP DOWN HOME END SHIFT CONTROL PASTE");
    const std::string upper = ToUpper(name);
    if (upper.size() == 1 && std::isalnum(static_cast<unsigned char>(upper[0]))) return Key{upper[0]};
    const auto match = std::ranges::find(kNames, upper);
    if (match == kNames.end()) return std::nullopt;
    return static_cast<Key>(match - kNames.begin());
}

}  // namespace tarnvale
