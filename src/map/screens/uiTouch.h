#pragma once

#include "core/screens/MapScreens.h"
#include "engine/controls/Widget.h"

namespace tarnvale {

class Joystick;

/// The layer beneath the exploration window: it turns a tap into a walk, and holds the control pad.
class uiTouch : public Component, public PressTarget, public TouchScreen {
public:
    void Show();
    void Hide();
    /// Shows the pad unless the player walks by tapping.
    void UpdateOperatorUI();

    Vec2 GetLastJoyStickDirection() override { return _lastJoyStickDirection; }
    void ResetControlPad() override;

    void OnUpdate() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Joystick* Pad() const;

    Vec2 _lastJoyStickDirection{0};
};

/// Takes the taps that fall on the world map between its buttons. They lead nowhere: the hub handles its buildings.
class uiWorldMapTouch : public Component, public PressTarget {};

}  // namespace tarnvale
