#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace tarnvale {

class Element;

/// A component that the canvas consults when it arranges, paints or hit-tests its node.
class Widget : public Component {
public:
    Widget* AsWidget() final { return this; }
    /// Changes what this node and those below it inherit.
    virtual void Affect(Surroundings& surroundings) const {}
    virtual void Paint(Painter& painter) {}
    /// Runs after the children are painted.
    virtual void PaintOver(Painter& painter) {}
    /// Whether a pointer at this point of the node's own space lands on it.
    virtual bool Catches(Vec2 point) const { return false; }
    /// Sizes the node or places its children; what the children need is settled by then.
    virtual void Arrange() {}
};

/// Arranges a branch now, for code that must read the result before the frame ends.
void RebuildLayout(Node* node);

/// A widget with a colour. Disabling the component hides it alone; its children still show.
class Graphic : public Widget {
public:
    void Configure(const Element& element);

    const Color& GetColor() const { return _color; }
    /// Also ends an authored gradient, unless only the alpha changes.
    void SetColor(const Color& color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// A second opacity that multiplies the colour's.
    float MaterialAlpha() const { return _materialAlpha; }
    void SetMaterialAlpha(float alpha) { _materialAlpha = alpha; }
    bool IsGray() const { return _gray; }
    void SetGray(bool gray) { _gray = gray; }
    /// Off unless a control or the layout's hit="true" turns it on.
    bool CatchesPointer() const { return _catchesPointer; }
    void SetCatchesPointer(bool catches) { _catchesPointer = catches; }

    bool Catches(Vec2 point) const override { return _catchesPointer && GetNode()->LocalRect().Contains(point); }

protected:
    Brush MakeBrush() const;

private:
    Color _color;
    std::optional<Color> _bottomColor;
    float _materialAlpha = 1;
    bool _gray = false;
    bool _additive = false;
    bool _catchesPointer = false;
};

/// Fades, greys or mutes a whole branch.
class CanvasGroup : public Widget {
public:
    void Configure(const Element& element);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    void SetGray(bool gray) { _gray = gray; }
    /// When off, the pointer passes through the branch.
    void SetCatchesPointer(bool catches) { _catchesPointer = catches; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void Affect(Surroundings& surroundings) const override;

private:
    float _alpha = 1;
    bool _gray = false;
    bool _catchesPointer = true;
    bool _interactable = true;
};

/// Clips drawing and hits below its node to the node's rectangle.
class Mask : public Widget {
public:
    void Affect(Surroundings& surroundings) const override;
};

struct PointerEvent {
    /// In screen pixels.
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Movement since the last event; for the wheel, notches.
    Vec2 delta{0};
};

/// Mixed into a component that takes presses. They go to the nearest node at or above the one hit that has any.
class PressTarget {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The pointer left the node while pressed.
    virtual void OnPointerExit(const PointerEvent&) {}
    /// Released over the node it was pressed on, without another node's drag between.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnHover(bool hovering) {}
    /// Whether a click would do anything now.
    virtual bool AcceptsClick() const { return true; }

protected:
    ~PressTarget() = default;
};

/// Mixed into a component that takes drags and the wheel, found in the same way.
class DragTarget {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}

protected:
    ~DragTarget() = default;
};

}  // namespace tarnvale
