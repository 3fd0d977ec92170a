#pragma once

#include "engine/base/Event.h"
#include "engine/controls/Widget.h"

namespace tarnvale {

/// Makes its node clickable. With a transition, the node and its children darken when pressed or not interactable.
class Button : public Widget, public PressTarget {
public:
    void Configure(const Element& element);

    Event<> onClick;
    /// These fire whether or not the button is interactable.
    Event<const PointerEvent&> onPointerDown;
    Event<const PointerEvent&> onPointerUp;
    Event<const PointerEvent&> onPointerExit;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool HasTransition() const { return _transition; }
    void SetTransition(bool transition) { _transition = transition; }
    bool IsPressed() const { return _pressed; }

    void Affect(Surroundings& surroundings) const override;
    void OnDisable() override { _pressed = _hovered = false; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnHover(bool hovering) override { _hovered = hovering; }
    bool AcceptsClick() const override { return _interactable; }

private:
    bool _interactable = true;
    bool _transition = true;
    bool _pressed = false;
    bool _hovered = false;
};

/// A button that flips a state, shown by its child "Checkmark" (at any depth).
class Toggle : public Button {
public:
    void Configure(const Element& element);

    /// Fires on every change, from code too.
    Event<bool> onValueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on, bool notify = true);

    void OnPointerClick(const PointerEvent& event) override;

private:
    bool _on = false;
};

/// Reports raw presses, clicks and drags on its node.
class PointerArea : public Component, public PressTarget, public DragTarget {
public:
    Event<const PointerEvent&> onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag, onEndDrag;

    void OnPointerDown(const PointerEvent& event) override { onPointerDown.Fire(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUp.Fire(event); }
    void OnPointerClick(const PointerEvent& event) override { onPointerClick.Fire(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Fire(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Fire(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Fire(event); }
};

}  // namespace tarnvale
