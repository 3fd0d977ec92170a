/*
 * Turns pointer positions into a slider's value or a joystick's direction. Presses and drags share
 * OnDrag, which ends in SetValue or Steer, and these also move the child nodes to match.
 */
#include "engine/controls/Slider.h"

#include "engine/assets/Template.h"
#include "engine/controls/Image.h"

namespace tarnvale {

void Slider::Configure(const Element& element) {
    SetValue(element.Float("value"), false);
}

void Slider::SetValue(float value, bool notify) {
    value = Clamp01(value);
    const bool changed = std::exchange(_value, value) != value;
    // The nodes are updated even if the value is unchanged, so configuring a slider at its initial
    // 0 still places them.
    if (Node* fill = GetNode()->FindDescendant("Fill")) fill->Require<Image>()->SetFillAmount(value);
    if (Node* handle = GetNode()->FindDescendant("Handle")) handle->SetAnchors({value, 0.5f}, {value, 0.5f});
    if (changed && notify) onValueChanged.Fire(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = GetNode()->WorldRect();
    SetValue((event.position.x - track.min.x) / track.Width());
}

void Joystick::Reset() {
    _held = false;
    Steer(Vec2(0));
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    _held = true;
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    // After Reset, drags are ignored until the next press.
    if (!_held || Radius() <= 0) return;
    const Vec2 point = GetNode()->InverseTransformPoint({event.position, 0});
    const Vec2 offset = (point - GetNode()->LocalRect().Center()) / Radius();
    // Only offsets longer than 1 are scaled down: a length of 2 becomes 1, while 0.5 stays.
    Steer(offset / std::max(1.0f, glm::length(offset)));
}

void Joystick::Steer(Vec2 direction) {
    constexpr float kKnobTravel = 0.7f;
    _direction = direction;
    if (Node* knob = GetNode()->Find("Knob")) knob->SetAnchoredPosition(direction * Radius() * kKnobTravel);
}

}  // namespace tarnvale
