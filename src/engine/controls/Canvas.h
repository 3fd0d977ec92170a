#pragma once

#include "engine/controls/Widget.h"

namespace tarnvale {

/// The root of the interface. It scales its node so that the design size fits the screen, and lets the spare width or
/// height go to the anchors; it arranges and paints the widgets below it and hands them the pointer.
class Canvas : public Component {
public:
    static constexpr Vec2 kDesignSize{1280, 720};

    /// Null when there is no interface.
    static Canvas* Current();

    /// Screen pixels per design unit.
    float PixelScale() const { return GetNode()->LocalScale().x; }
    /// The topmost node that catches a pointer at this screen point, or null.
    Node* HitTest(Vec2 point) const;
    /// The node a press at this point would go to, or null.
    Node* PressTargetAt(Vec2 point) const;
    /// What the widgets at and above a node hand down to it.
    Surroundings SurroundingsOf(const Node* node) const;
    void PaintAll(Painter& painter);

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void FitScreen();
    void PaintBranch(Node* node, Surroundings surroundings, Painter& painter);
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Hover(Node* node);

    PointerEvent _pointer;
    Handle<Node> _pressed;
    Handle<Node> _dragged;
    Handle<Node> _hovered;
    bool _dragging = false;
    bool _leftPressed = false;
};

/// Teaches templates the elements of the interface: <window>, <image>, <text>, <button> and the rest.
void RegisterControls();

}  // namespace tarnvale
