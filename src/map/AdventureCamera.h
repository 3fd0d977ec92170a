#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tarnvale {

/// The dungeon's camera: it follows the avatar from above, looking along the grid's diagonal.
class AdventureCamera : public Component {
public:
    /// A new camera under `parent`.
    static AdventureCamera* Build(Node* parent);
    /// Widens the view on screens taller than 1080 by 1920, so that as much fits across.
    static float FitFieldOfView(float fieldOfView, float width, float height);

    void ShakeCameOnYAxis(float strength, float duration);

    void OnStart() override;
    void OnLateUpdate() override;

    /// From the avatar.
    Vec3 _vOffset{0};
    float yTargetOffset = 0;

private:
    float _shakeInteval = 0;
    float _shakeDuration = 0;
    float _shakeStrength = 0;
    float _originalOffSetY = 0;
};

}  // namespace tarnvale
