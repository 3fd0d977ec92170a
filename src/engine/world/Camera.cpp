/*
 * Converts between the world and the screen for a perspective camera, using the node's position
 * and rotation but not its scale. Both directions share the viewport and field of view, so a
 * change to one has to be matched in the other.
 */
#include "engine/world/Camera.h"

#include "engine/assets/Template.h"
#include "engine/scene/Scene.h"

namespace tarnvale {
namespace {

// At least one pixel each way, since callers divide by the height.
Vec2 Viewport() {
    return glm::max(ScreenSize(), Vec2(1));
}

/// Half the width and height of the view at a distance of 1.
Vec2 HalfView(float fieldOfView) {
    // At 1920 by 1080 and 90 degrees this is about (1.78, 1).
    return Viewport() / Viewport().y * std::tan(glm::radians(fieldOfView) / 2);
}

}  // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Running()) {
        // Among equal depths the first one listed stays.
        if (camera->isMain && (!main || camera->depth > main->depth)) main = camera;
    }
    return main;
}

void Camera::Configure(const Element& element) {
    fieldOfView = element.Float("fov", fieldOfView);
    nearClip = element.Float("near", nearClip);
    farClip = element.Float("far", farClip);
    depth = element.Int("depth");
    isMain = element.Bool("main", true);
    cullingMask = ReadLayerMask(element);
    background = element.Colour("clear", background);
}

Mat4 Camera::ViewProjection() const {
    const Mat4 view = glm::translate(glm::mat4_cast(glm::inverse(GetNode()->Rotation())), -GetNode()->Position());
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Viewport().x / Viewport().y, nearClip, farClip) * view;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    // Such a point lies in the camera's own plane, where the division has no result.
    if (clip.w == 0) return Vec3(0);
    return {(Vec2(clip) / clip.w + 1.0f) * 0.5f * Viewport(), clip.w};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // The middle of the screen gives (0, 0, 1), straight ahead.
    const Vec3 local((point / Viewport() * 2.0f - 1.0f) * HalfView(fieldOfView), 1);
    return {GetNode()->Position(), glm::normalize(GetNode()->Rotation() * local)};
}

}  // namespace tarnvale
