#pragma once

#include "engine/controls/Widget.h"

namespace tarnvale {

class guiSelectTeam;

/// The pointer on the field while a team is chosen: a tap takes a hero off, a drag moves it to another position.
class uiTouchSelectTeam : public Component, public PressTarget {
public:
    explicit uiTouchSelectTeam(guiSelectTeam* window) : _window(window) {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnUpdate() override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override { PutBack(); }

private:
    /// Ends the drag, with the model where it was picked up; false when there was none.
    bool PutBack();

    guiSelectTeam* _window;
    Handle<Node> _tfSelectModel;
    Vec3 _vSelectModelPositionInit{0};
    Vec3 _vInitCollidePosition{0};
    uint32_t _idSelectHero = 0;
    /// The last release moved a hero, so the click that follows it is no tap.
    bool _bSwitchOk = false;
};

}  // namespace tarnvale
