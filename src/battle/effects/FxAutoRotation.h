#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

class Element;

/// Spins about the vertical axis whatever its parent does, one turn in `period` seconds.
///
///     <FxAutoRotation period="2"/>
class FxAutoRotation : public Component {
public:
    void Configure(const Element& element);
    void OnUpdate() override;

    float f360NeedSec = 2;
};

}  // namespace tarnvale
