// Commands that act as a player's hand: real input events, through the real hit test.
#include "engine/controls/Canvas.h"
#include "engine/controls/Controls.h"
#include "pilot/Commands.h"

namespace tarnvale {

namespace {

using Type = InputEvent::Type;

constexpr int kDragFrames = 12;

// The move goes ahead of a press or release in the same frame, so that the button changes with the
// pointer already there.
void Point(Pilot& pilot, Type type, Vec2 point) {
    Input::Post({Type::PointerMove, point});
    if (type != Type::PointerMove) Input::Post({type, point});
    pilot.Step();
}

/// The frame after the release lets the reply to what the press asked for arrive.
void Press(Pilot& pilot, Vec2 point, float seconds = 0) {
    Point(pilot, Type::PointerDown, point);
    pilot.Run(seconds);
    Point(pilot, Type::PointerUp, point);
    pilot.Step();
}

// Goes on past the first scroll view, since views may be nested and each has to reveal the node. A
// view that holds the node outside its content is left alone.
void ScrollIntoView(const Node* node) {
    for (const Node* outer = node->Parent(); outer; outer = outer->Parent()) {
        ScrollView* view = outer->GetComponent<ScrollView>();
        if (view && node->IsInside(view->Content())) view->Reveal(node);
    }
}

/// Waits until the node shows, stands still and is not covered.
Vec2 Aim(Pilot& pilot, const std::string& path) {
    pilot.Showing(path);
    std::optional<Vec2> point;
    float width = 0;
    // Each pass compares with the one before, so it takes two passes in a row with a point to
    // succeed. A node that vanishes clears both values and the comparison starts over.
    const auto locate = [&] {
        const Node* node = pilot.FindShowing(path);
        // Scrolls only when no point can be reached, and then looks again in the same pass.
        if (node && !ReachablePoint(node)) ScrollIntoView(node);
        const auto previous = std::exchange(point, node ? ReachablePoint(node) : std::nullopt);
        // A window that starts to pop in is so small that nothing in it moves far, but it changes size fast.
        const float oldWidth = std::exchange(width, node ? node->WorldRect().Width() : 0);
        // At a width of 80, a change of up to 10 passes.
        return point && previous && std::abs(width - oldWidth) <= width / 8 && glm::distance(*point, *previous) < 2;
    };
    // A node that never comes to rest is still pressed, at the point found last. Only a last pass
    // without a point leads to the errors below.
    if (pilot.RunUntil(locate, Pilot::kShortWait) || point) return *point;
    const Node* cover = Canvas::Current()->HitTest(pilot.Showing(path)->WorldRect().Center());
    if (!cover) throw CommandFailure("\"{0}\" takes no taps or is out of view", path);
    throw CommandFailure("\"{0}\" is covered by \"{1}\"", path, cover->Path(pilot.Interface()));
}

/// A node's path, or "X,Y" in pixels from the top-left corner, as in a screenshot.
Vec2 Target(Pilot& pilot, const std::string& word, bool mustReach) {
    // On a screen 720 high, "120,40" becomes 120, 680, as y points up here. A path may contain a
    // comma as long as it does not begin with a digit.
    const size_t comma = word.find(',');
    if (comma != word.npos && std::isdigit(static_cast<unsigned char>(word[0]))) {
        return {NumberArgument(word.substr(0, comma)), ScreenSize().y - NumberArgument(word.substr(comma + 1))};
    }
    return mustReach ? Aim(pilot, word) : pilot.Showing(word)->WorldRect().Center();
}

Json TapCommand(Pilot& pilot, const Arguments& arguments) {
    Tap(pilot, arguments[0]);
    return {};
}

Json Hold(Pilot& pilot, const Arguments& arguments) {
    Press(pilot, Target(pilot, arguments[0], true), NumberArgument(arguments[1]));
    return {};
}

Json Drag(Pilot& pilot, const Arguments& arguments) {
    const Vec2 from = Target(pilot, arguments[0], true);
    // Found before the press, because looking for a node by path may take frames. The end need not
    // take presses itself, so its centre will do.
    const Vec2 to = Target(pilot, arguments[1], false);
    Point(pilot, Type::PointerDown, from);
    // Steps of a twelfth of the way, the last of them exactly on `to`.
    for (int frame = 1; frame <= kDragFrames; ++frame)
        Point(pilot, Type::PointerMove, glm::mix(from, to, frame / float{kDragFrames}));
    // The optional third argument keeps the button down at the end for that many seconds before
    // the release.
    if (arguments.size() > 2) pilot.Run(NumberArgument(arguments[2]));
    Point(pilot, Type::PointerUp, to);
    pilot.Step();
    return {};
}

Json Wheel(Pilot& pilot, const Arguments& arguments) {
    Point(pilot, Type::PointerMove, Target(pilot, arguments[0], false));
    Input::Post({Type::Wheel, {0, -NumberArgument(arguments[1])}});
    pilot.Step();
    return {};
}

Json TypeText(Pilot& pilot, const Arguments& arguments) {
    // The event names no field, so one must have been given the keyboard beforehand, for instance
    // by a tap.
    if (!Input::IsTyping()) throw CommandFailure("no input field has the keyboard");
    Input::Post({.type = Type::Text, .text = arguments[0]});
    pilot.Step();
    return {};
}

Json PressKey(Pilot& pilot, const Arguments& arguments) {
    const std::optional<Key> key = Input::KeyByName(arguments[0]);
    if (!key) throw CommandFailure("there is no key \"{0}\"", arguments[0]);
    // Down and up get a frame each, so 3 presses take six frames. A count of zero or less presses
    // nothing and still succeeds.
    for (int times = arguments.size() > 1 ? FloatToInt(NumberArgument(arguments[1])) : 1; times > 0; --times) {
        for (const Type type : {Type::KeyDown, Type::KeyUp}) {
            Input::Post({.type = type, .key = *key});
            pilot.Step();
        }
    }
    return {};
}

constexpr Command kCommands[] = {{"tap", 1, 1, TapCommand}, {"hold", 2, 2, Hold},     {"drag", 2, 3, Drag},
                                 {"wheel", 2, 2, Wheel},    {"type", 1, 1, TypeText}, {"key", 1, 2, PressKey}};

}  // namespace

std::span<const Command> InputCommands() {
    return kCommands;
}

std::optional<Vec2> ReachablePoint(const Node* node) {
    const Canvas* canvas = Canvas::Current();
    // Only the part left by the clip is searched, so a node scrolled halfway out is pressed on its
    // visible half.
    const Rect area = node->WorldRect().Intersection(canvas->SurroundingsOf(node).clip);
    if (area.IsEmpty()) return std::nullopt;
    const bool isControl = node->GetComponent<PressTarget>();
    // The centre comes first, then points nearer the edges, sixteen at most. Across a width of 200
    // they lie at 100, 30, 170 and 4.
    for (const float y : {0.5f, 0.15f, 0.85f, 0.02f}) {
        for (const float x : {0.5f, 0.15f, 0.85f, 0.02f}) {
            const Vec2 point = glm::mix(area.min, area.max, Vec2(x, y));
            const Node* target = canvas->PressTargetAt(point);
            const Node* hit = canvas->HitTest(point);
            const bool labelsControl = target && node->IsInside(target);
            // A control must be the press target itself, as another control may lie on top of it.
            // Any other node also counts when it is part of the control that takes the press, like
            // the label of a button.
            if (isControl ? target == node : labelsControl || (hit && hit->IsInside(node))) return point;
        }
    }
    return std::nullopt;
}

bool IsTappable(const Node* node) {
    // The components are asked first, which spares other nodes the hit tests.
    return std::ranges::any_of(node->GetComponents<PressTarget>(), &PressTarget::AcceptsClick) && ReachablePoint(node);
}

void TapPoint(Pilot& pilot, Vec2 point) {
    Press(pilot, point);
}

// Goes through `Target`, so "X,Y" works here as well as a path.
void Tap(Pilot& pilot, const std::string& path) {
    Press(pilot, Target(pilot, path, true));
}

}  // namespace tarnvale
