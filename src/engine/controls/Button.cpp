/*
 * Turns pointer calls into button state and events. The flags set here are read by Affect when the
 * node is painted, and Toggle puts its own state on top of the same click path.
 */
#include "engine/controls/Button.h"

#include "engine/assets/Template.h"

namespace tarnvale {

void Button::Configure(const Element& element) {
    _interactable = element.Bool("interactable", true);
    _transition = element.Bool("transition", true);
}

void Button::Affect(Surroundings& surroundings) const {
    if (!_transition) return;
    // The first state that applies wins, so a button that is not interactable ignores pressing and
    // hovering.
    const float light = !_interactable ? 0.86f : _pressed ? 0.72f : _hovered ? 0.93f : 1;
    surroundings.tint = surroundings.tint * Color{light, light, light, 1};
}

void Button::OnPointerDown(const PointerEvent& event) {
    _pressed = true;
    onPointerDown.Fire(event);
}

void Button::OnPointerUp(const PointerEvent& event) {
    _pressed = false;
    onPointerUp.Fire(event);
}

void Button::OnPointerExit(const PointerEvent& event) {
    _pressed = false;
    onPointerExit.Fire(event);
}

void Button::OnPointerClick(const PointerEvent&) {
    // Checked again here, since an onPointerUp handler may just have switched the button off.
    if (_interactable) onClick.Fire();
}

void Toggle::Configure(const Element& element) {
    Button::Configure(element);
    // Silent, so that loading a template does not count as a change.
    SetOn(element.Bool("on"), false);
}

void Toggle::SetOn(bool on, bool notify) {
    const bool changed = std::exchange(_on, on) != on;
    if (Node* mark = GetNode()->FindDescendant("Checkmark")) mark->SetActive(on);
    if (changed && notify) onValueChanged.Fire(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // Flips first, so onClick handlers already see the new state.
    if (IsInteractable()) SetOn(!_on);
    Button::OnPointerClick(event);
}

}  // namespace tarnvale
