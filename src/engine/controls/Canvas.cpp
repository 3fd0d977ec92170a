/*
 * Runs the interface tree below one node: it fits the node to the screen, routes pointer events,
 * and paints. Hit testing and painting walk the tree the same way, passing Surroundings down by
 * value so that what a node's widgets change reaches its children but not its siblings. A press
 * stores the node to click and the node to drag as separate targets; moves and the release then
 * work on those stored targets. Layout is rebuilt at the end of the frame.
 */
#include "engine/controls/Canvas.h"

#include <algorithm>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/host/Input.h"
#include "engine/scene/Scene.h"

namespace tarnvale {

namespace {

// In design units; Move multiplies it by the pixel scale, so at a scale of 1.5 a drag starts
// beyond 15 pixels.
constexpr float kDragThreshold = 10;
// Text and outlines may reach this far beyond their rectangle and must not be culled with it.
constexpr float kPaintMargin = 400;

Handle<Canvas> currentCanvas;

template <class T>
T* As(Component* component) {
    if constexpr (std::is_same_v<T, Widget>) {
        return component->AsWidget();
    } else {
        // PressTarget and DragTarget stand beside Component as separate bases, so only a dynamic
        // cast gets from one to the other.
        return dynamic_cast<T*>(component);
    }
}

template <class T, class Visit>
void ForEachRunning(const Node* node, Visit visit) {
    // A null node visits nothing, which lets Send and Hover be called without a target. The count
    // is read anew on each turn, as a visit may change it.
    for (int i = 0; node && i < node->ComponentCount(); ++i) {
        Component* component = node->ComponentAt(i);
        if (T* match = component->IsRunning() ? As<T>(component) : nullptr) visit(*match);
    }
}

template <class Target>
Node* NearestWith(Node* node) {
    // Starts at the node itself and climbs, so a press on a button's label finds the button.
    for (; node; node = node->Parent()) {
        bool found = false;
        ForEachRunning<Target>(node, [&](Target&) { found = true; });
        if (found) return node;
    }
    return nullptr;
}

template <class Target>
void Send(const Node* node, void (Target::*handler)(const PointerEvent&), const PointerEvent& event) {
    ForEachRunning<Target>(node, [&](Target& target) { Log::Guarded([&] { (target.*handler)(event); }); });
}

void Inherit(const Node* node, Surroundings& surroundings) {
    ForEachRunning<Widget>(node, [&](const Widget& widget) { widget.Affect(surroundings); });
}

Node* HitBranch(Node* node, Surroundings surroundings, Vec2 point) {
    if (!node->IsActiveSelf()) return nullptr;
    Inherit(node, surroundings);
    if (!surroundings.catchesPointer || !surroundings.clip.Contains(point)) return nullptr;
    // Later children are painted over earlier ones, and children over their parent, so the search
    // runs last to first and tries the node itself at the end.
    for (int i = node->ChildCount() - 1; i >= 0; --i) {
        if (Node* hit = HitBranch(node->Child(i), surroundings, point)) return hit;
    }
    bool caught = false;
    // Only the node's own catch depends on its rectangle; children that reach outside it have been
    // tried already.
    if (node->WorldRect().Contains(point)) {
        const Vec2 local = node->InverseTransformPoint({point, node->Position().z});
        ForEachRunning<Widget>(node, [&](const Widget& widget) { caught |= widget.Catches(local); });
    }
    return caught ? node : nullptr;
}

Surroundings WholeScreen() {
    return {.clip = {Vec2(0), ScreenSize()}};
}

}  // namespace

Canvas* Canvas::Current() {
    return currentCanvas;
}

void Canvas::OnCreate() {
    currentCanvas = this;
    FitScreen();
}

void Canvas::FitScreen() {
    const Vec2 scales = ScreenSize() / kDesignSize;
    // The smaller scale keeps the whole design visible. On 1920 x 1200 the scales are 1.5 and
    // 1.67, so the node becomes 1280 x 800 units at 1.5.
    const float scale = std::min(scales.x, scales.y);
    GetNode()->SetLocalScale(scale);
    GetNode()->SetSizeDelta(ScreenSize() / scale);
    GetNode()->SetAnchoredPosition(ScreenSize() / 2.0f);
}

Node* Canvas::HitTest(Vec2 point) const {
    return HitBranch(GetNode(), WholeScreen(), point);
}

Node* Canvas::PressTargetAt(Vec2 point) const {
    Node* target = NearestWith<PressTarget>(HitTest(point));
    // The search stops at the nearest target even if its surroundings are not interactable, so the
    // press does not pass on to a control further up. A button's own interactable flag is not
    // asked here, which is why its press events still fire.
    return target && SurroundingsOf(target).interactable ? target : nullptr;
}

Surroundings Canvas::SurroundingsOf(const Node* node) const {
    // The recursion reaches the root first, so widgets apply from the top down, as they do in
    // painting.
    Surroundings surroundings = node->Parent() ? SurroundingsOf(node->Parent()) : WholeScreen();
    Inherit(node, surroundings);
    return surroundings;
}

void Canvas::OnUpdate() {
    // Comes before the events, so that they are tested against the current screen size.
    FitScreen();
    for (const InputEvent& event : Input::Events()) {
        if (event.button != MouseButton::Primary) continue;
        switch (event.type) {
            case InputEvent::Type::PointerDown: Press(event.position); break;
            case InputEvent::Type::PointerMove: Move(event.position); break;
            case InputEvent::Type::PointerUp: Release(event.position); break;
            case InputEvent::Type::Wheel:
                // A wheel event brings its scroll amount in `position`, so the place of the
                // pointer is taken from the last press or move.
                Send(NearestWith<DragTarget>(HitTest(_pointer.position)), &DragTarget::OnWheel,
                     {_pointer.position, _pointer.position, event.position});
                break;
            default: break;
        }
    }
    // Worked out once, after all events, from the last position; a drag clears the hover.
    if (Input::PointerDelta() != Vec2(0)) Hover(_dragging ? nullptr : PressTargetAt(_pointer.position));
}

// After every late update, so that it sees all of this frame's changes.
void Canvas::OnLateUpdate() {
    AtEndOfFrame([this] { RebuildLayout(GetNode()); });
}

void Canvas::Hover(Node* node) {
    if (node == _hovered) return;
    ForEachRunning<PressTarget>(_hovered, [](PressTarget& target) { target.OnHover(false); });
    ForEachRunning<PressTarget>(_hovered = node, [](PressTarget& target) { target.OnHover(true); });
}

void Canvas::Press(Vec2 point) {
    _pointer = {point, point};
    // The two targets are looked up apart: they can be one node, or a cell and the list around it.
    _pressed = PressTargetAt(point);
    _dragged = NearestWith<DragTarget>(HitTest(point));
    _dragging = _leftPressed = false;
    Send(_pressed, &PressTarget::OnPointerDown, _pointer);
}

void Canvas::Move(Vec2 point) {
    // The exchange stores the new position and returns the old one, so the delta covers just this
    // move.
    _pointer.delta = point - std::exchange(_pointer.position, point);
    if (_dragged && !_dragging && glm::distance(point, _pointer.pressPosition) > kDragThreshold * PixelScale()) {
        _dragging = true;
        // Scrolling a list must not also click the cell under the pointer.
        if (_pressed != _dragged) Send(std::exchange(_pressed, nullptr), &PressTarget::OnPointerUp, _pointer);
        Send(_dragged, &DragTarget::OnBeginDrag, _pointer);
    }
    // The move that starts a drag also sends the first OnDrag, right after OnBeginDrag.
    if (_dragging) Send(_dragged, &DragTarget::OnDrag, _pointer);
    // Sent at most once per press. Coming back does not press again, but a release over the target
    // still clicks.
    if (_pressed && !_leftPressed && PressTargetAt(point) != _pressed) {
        _leftPressed = true;
        Send(_pressed, &PressTarget::OnPointerExit, _pointer);
    }
}

void Canvas::Release(Vec2 point) {
    _pointer.position = point;
    // The members are cleared before any handler runs, and the click is decided before
    // OnPointerUp, whose handlers may change the tree.
    const Handle<Node> pressed = std::exchange(_pressed, nullptr);
    const Handle<Node> dragged = std::exchange(_dragged, nullptr);
    const bool clicks = pressed && PressTargetAt(point) == pressed;
    Send(pressed, &PressTarget::OnPointerUp, _pointer);
    if (clicks) Send(pressed, &PressTarget::OnPointerClick, _pointer);
    if (std::exchange(_dragging, false)) Send(dragged, &DragTarget::OnEndDrag, _pointer);
}

void Canvas::PaintAll(Painter& painter) {
    PaintBranch(GetNode(), WholeScreen(), painter);
}

void Canvas::PaintBranch(Node* node, Surroundings surroundings, Painter& painter) {
    if (!node->IsActiveSelf()) return;
    constexpr size_t kMostWidgets = 8;
    std::array<Widget*, kMostWidgets> found;
    size_t count = 0;
    // Kept from before the node's own widgets can narrow it, for the view test below.
    const Rect outerClip = surroundings.clip;
    // All widgets act on the surroundings before the first one paints, so a Button also darkens
    // the Image added before it. Widgets past the eighth still act but are not painted.
    ForEachRunning<Widget>(node, [&](Widget& widget) {
        widget.Affect(surroundings);
        if (count < kMostWidgets) found[count++] = &widget;
    });
    if (surroundings.tint.a <= 0 || surroundings.clip.IsEmpty()) return;

    const Rect bounds = node->WorldRect();
    // Covers only this node's own painting; children are visited anyway, as they may lie
    // elsewhere.
    const bool inView = !Rect{bounds.min - kPaintMargin, bounds.max + kPaintMargin}.Intersection(outerClip).IsEmpty();
    const auto paint = [&](void (Widget::*pass)(Painter&)) {
        if (!inView || count == 0) return;
        // Set again for each pass, because the children place the painter for themselves in
        // between.
        painter.Place(node->WorldMatrix(), PixelScale(), surroundings);
        for (size_t i = 0; i < count; ++i) Log::Guarded([&] { (found[i]->*pass)(painter); });
    };
    paint(&Widget::Paint);
    for (int i = 0; i < node->ChildCount(); ++i) PaintBranch(node->Child(i), surroundings, painter);
    paint(&Widget::PaintOver);
}

}  // namespace tarnvale
