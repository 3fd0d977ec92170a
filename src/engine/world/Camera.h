#pragma once

#include "engine/base/Color.h"
#include "engine/world/Geometry.h"
#include "engine/world/Listed.h"
#include "engine/world/WorldElements.h"

namespace tarnvale {

/// A perspective view along its node's +z that fills the screen. Screen points are pixels from the bottom left.
///
///     <Camera fov="34" near="0.3" far="200" depth="0" main="true" clear="#111627" except="UI3DTOON"/>
class Camera : public Listed<Camera> {
public:
    /// The running main camera of the greatest depth, or null.
    static Camera* Main();

    void Configure(const Element& element);

    Mat4 ViewProjection() const;
    /// z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(const Vec3& point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 200;
    /// Cameras draw in rising depth.
    int depth = 0;
    bool isMain = true;
    uint32_t cullingMask = kAllLayers;
    /// Shows where no `Environment` gives a sky. A clear one lets the cameras beneath show through.
    Color background = Color::Black();
};

}  // namespace tarnvale
