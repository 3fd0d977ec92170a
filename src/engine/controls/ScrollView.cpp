/*
 * Scrolls by moving the content node; the offset is not stored but read back from the two
 * rectangles, so code that moves the content directly stays in step. Dragging, the wheel and
 * gliding all go through SetOffset. OnDrag adds up the movement of a frame, OnUpdate turns it into
 * a velocity, and after release OnUpdate glides, slows down and springs back into range.
 */
#include "engine/controls/ScrollView.h"

#include <cmath>

#include "engine/assets/Template.h"
#include "engine/scene/Time.h"

namespace tarnvale {

namespace {

// Offsets count y downward and node space counts it upward; multiplying by this converts either
// way.
constexpr Vec2 kDownward(1, -1);
// Friction and spring are rates per second, applied as exp(-rate * delta) so that the motion
// depends little on the frame rate.
constexpr float kFriction = 4;
constexpr float kSpring = 14;
constexpr float kRestSpeed = 8;
constexpr float kWheelStep = 90;
constexpr float kOverdragResistance = 0.35f;
constexpr float kBarThickness = 4;
constexpr Color kBarColor{0.55f, 0.45f, 0.3f, 0.55f};

}  // namespace

void ScrollView::Configure(const Element& element) {
    ConfigureScrolling(element, GetNode()->Require(element.String("content", "Content")));
}

void ScrollView::ConfigureScrolling(const Element& element, Node* content) {
    const int direction = element.Choice("direction", {"vertical", "horizontal", "both"});
    // Vertical is 0, horizontal 1 and both 2, so each axis is ruled out by just one choice.
    _axes = {direction != 0, direction != 1};
    _showsBar = element.Bool("bar", true);
    _content = content;
}

Vec2 ScrollView::Offset() const {
    const Rect view = GetNode()->LocalRect();
    const Rect content = _content->BoundsIn(GetNode());
    return Vec2(view.min.x - content.min.x, content.max.y - view.max.y) * Vec2(_axes);
}

void ScrollView::SetOffset(Vec2 offset) {
    const Vec2 shift = (offset - Offset()) * Vec2(_axes);
    // The content moves against the offset: scrolling down by 30 raises it by 30.
    if (glm::length(shift) > 0.01f) _content->SetAnchoredPosition(_content->AnchoredPosition() - shift * kDownward);
}

Vec2 ScrollView::NormalizedPosition() const {
    // The divisor is at least 1, so content that fits gives (0, 1) instead of dividing by zero.
    const Vec2 share = Offset() / glm::max(MaxOffset(), 1.0f);
    return {share.x, 1 - share.y};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // The content's size must be up to date first, because MaxOffset depends on it.
    RebuildLayout(_content);
    StopMovement();
    SetOffset(Vec2(position.x, 1 - position.y) * MaxOffset());
}

void ScrollView::Reveal(const Node* node) {
    const Rect view = GetNode()->LocalRect();
    const Rect wanted = node->BoundsIn(GetNode());
    StopMovement();
    // A node reaching 30 below the view adds 30 to the offset, and one already inside adds
    // nothing.
    SetOffset(Clamped(Offset() +
                      (glm::max(wanted.max - view.max, 0.0f) + glm::min(wanted.min - view.min, 0.0f)) * kDownward));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    StopMovement();
    onBeginDrag.Fire(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Dividing by the world scale makes the content keep pace with the pointer on a scaled node.
    const Vec2 step = -event.delta * kDownward / glm::max(Vec2(GetNode()->WorldScale()), 0.01f);
    const Vec2 offset = Offset();
    const bool beyond = glm::distance(offset, Clamped(offset)) > 0.5f;
    SetOffset(offset + step * (beyond ? kOverdragResistance : 1));
    _draggedThisFrame += step;
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    _dragging = false;
    onEndDrag.Fire(event);
}

void ScrollView::OnDisable() {
    // Left set, this would keep OnUpdate from gliding or springing back once the view is enabled
    // again.
    _dragging = false;
    StopMovement();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // A view that scrolls only sideways also takes the vertical wheel, where turning down moves
    // right.
    const Vec2 notches = _axes.y ? event.delta * kDownward : Vec2(event.delta.x - event.delta.y, 0);
    StopMovement();
    SetOffset(Clamped(Offset() + notches * kWheelStep));
}

void ScrollView::OnUpdate() {
    const float delta = Time::UnscaledDelta();
    const Vec2 dragged = std::exchange(_draggedThisFrame, Vec2(0));
    if (delta <= 0) return;
    if (_dragging) {
        // Averaging with the last frame halves the speed for each frame the pointer rests, so a
        // drag that stops before release does not fling.
        _velocity = glm::mix(_velocity, dragged / delta, 0.5f);
        return;
    }
    const Vec2 offset = Offset() + _velocity * delta;
    const Vec2 excess = offset - Clamped(offset);
    _velocity *= std::exp(-(glm::length(excess) > 0.5f ? 3 * kSpring : kFriction) * delta);
    if (glm::length(_velocity) < kRestSpeed) StopMovement();
    // An excess above 0.5 shrinks gradually: with a delta of 0.05, 40 becomes about 20. A smaller
    // one is removed whole.
    SetOffset(offset - excess * (glm::length(excess) > 0.5f ? 1 - std::exp(-kSpring * delta) : 1));
}

void ScrollView::PaintOver(Painter& painter) {
    const Rect view = GetNode()->LocalRect();
    // A view of 200 over content of 800 gets a bar of 50; at offset 300 of 600 it starts at 75.
    // Clamping the offset keeps the bar inside the view during overdrag.
    const Vec2 length = glm::max(view.Size() * view.Size() / glm::max(_content->Size(), 1.0f), 24.0f);
    const Vec2 start = (view.Size() - length) * Clamped(Offset()) / glm::max(MaxOffset(), 1.0f);
    if (_showsBar && _axes.y && MaxOffset().y > 1) {
        painter.Fill(
            {{view.max.x - kBarThickness, view.max.y - start.y - length.y}, {view.max.x, view.max.y - start.y}},
            kBarColor);
    }
    if (_showsBar && _axes.x && MaxOffset().x > 1) {
        painter.Fill({view.min + Vec2(start.x, 0), view.min + Vec2(start.x + length.x, kBarThickness)}, kBarColor);
    }
}

}  // namespace tarnvale
