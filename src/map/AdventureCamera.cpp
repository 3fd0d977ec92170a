/*
 * Keeps a camera at a fixed offset from the avatar, with an optional vertical shake. Build sets up
 * the node, OnStart fits the field of view to the screen, and OnLateUpdate advances the shake
 * before it places the camera, so the new offset counts in the same frame.
 */
#include "map/AdventureCamera.h"

#include <cmath>

#include "core/app/GameApplication.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"

namespace tarnvale {
namespace {

constexpr float kTallestWidth = 1080;
constexpr float kTallestHeight = 1920;
constexpr float kFieldOfView = 30;
constexpr Vec3 kOffset{14, 22, 14};
/// The point above the avatar's feet that is in the middle of the screen.
constexpr Vec3 kFocus{0, 1, 0};

}  // namespace

AdventureCamera* AdventureCamera::Build(Node* parent) {
    Node* node = Node::Create("AdventureCamera", parent);
    Camera* camera = node->AddComponent<Camera>();
    camera->fieldOfView = kFieldOfView;
    camera->cullingMask = ~LayerMask("UI3DTOON");
    // The direction is set once and holds because the camera keeps the same offset from the
    // avatar.
    node->SetForward(kFocus - kOffset);
    AdventureCamera* view = node->AddComponent<AdventureCamera>();
    view->_vOffset = kOffset;
    return view;
}

float AdventureCamera::FitFieldOfView(float fieldOfView, float width, float height) {
    if (width <= 0 || height / width <= kTallestHeight / kTallestWidth) return fieldOfView;
    // A screen of 1080 by 2400 gives 2400 / 1920 = 1.25, so 30 degrees become 37.5.
    return fieldOfView * (std::nearbyint(kTallestWidth / width * height) / kTallestHeight);
}

void AdventureCamera::OnStart() {
    if (auto* camera = GetNode()->GetComponent<Camera>())
        camera->fieldOfView = FitFieldOfView(camera->fieldOfView, ScreenSize().x, ScreenSize().y);
}

void AdventureCamera::ShakeCameOnYAxis(float strength, float duration) {
    _shakeDuration = duration;
    _shakeStrength = strength;
    _shakeInteval = 0;
    _originalOffSetY = yTargetOffset;
}

void AdventureCamera::OnLateUpdate() {
    // A duration of 0 never gets in here, so the division below is always by a positive number.
    if (_shakeInteval < _shakeDuration) {
        _shakeInteval += Time::Delta();
        const float t = _shakeInteval / _shakeDuration;
        // The offset follows a parabola: at a strength of 4 it starts near 1, falls to 0 halfway,
        // climbs back towards 1 and then drops to the original height.
        yTargetOffset = _originalOffSetY + (t < 1 ? (t - 0.5f) * (t - 0.5f) * _shakeStrength : 0);
    }
    if (const Node* avatar = App()->GetAdventureControlNode())
        GetNode()->SetLocalPosition(avatar->Position() + _vOffset + kUp * yTargetOffset);
}

}  // namespace tarnvale
