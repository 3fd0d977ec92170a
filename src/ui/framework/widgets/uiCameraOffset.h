#pragma once

#include "engine/scene/Node.h"

namespace tarnvale {

/// Where a model stands, and how it is turned, in the 3D layer behind the windows. Attributes: `offset`, `turn`.
class uiCameraOffset : public Component {
public:
    void Configure(const Element& element);

    Vec3 _vecOffset{0};
    Vec3 _vecRoation{0};
};

}  // namespace tarnvale
