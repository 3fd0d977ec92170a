#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

class Element;

/// Makes its image's fill rise smoothly and drop at once. Attribute: `speed`, in fill a second.
class uiEnergyBar : public Component {
public:
    void Configure(const Element& element);
    void FillTo(float fTo);
    void OnFixedUpdate() override;

private:
    float _fTo = 0;
    float _fFillSpeed = 1.75f;
};

}  // namespace tarnvale
