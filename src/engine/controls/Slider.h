#pragma once

#include "engine/base/Event.h"
#include "engine/controls/Widget.h"

namespace tarnvale {

/// A horizontal value from 0 to 1, shown by its image "Fill" and its node "Handle" (at any depth).
class Slider : public Component, public PressTarget, public DragTarget {
public:
    void Configure(const Element& element);

    /// Fires on every change, from code too.
    Event<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value, bool notify = true);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    float _value = 0;
};

/// A pad whose child "Knob" follows the pointer inside the node's circle.
class Joystick : public Component, public PressTarget, public DragTarget {
public:
    /// Of length 0 to 1, y up.
    Vec2 Direction() const { return _direction; }
    bool IsHeld() const { return _held; }
    /// Centres the knob; the pointer must be pressed again to move it.
    void Reset();

    void OnDisable() override { Reset(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Reset(); }
    void OnDrag(const PointerEvent& event) override;

private:
    void Steer(Vec2 direction);
    float Radius() const { return GetNode()->Size().x / 2; }

    Vec2 _direction{0};
    bool _held = false;
};

}  // namespace tarnvale
