#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

class Element;

/// Moves an element at the screen's left edge clear of a phone's notch. Attribute: `small`.
class PhoneHeadAdjust : public Component {
public:
    static constexpr const char* kPreference = "KXGAME_WENLO_SETTING_PHONEHEAD";

    void Configure(const Element& element);
    void OnCreate() override;
    void SwitchToPhoneHead(bool bPhone);

private:
    bool bMinJust = false;
    float _fOrgX = 0;
};

}  // namespace tarnvale
