/*
 * Turns texts and markers towards the main camera, and animates the floating ones until they
 * destroy themselves. Without a main camera they keep their last orientation, and a floating
 * text's time stands still.
 */
#include "map/Billboards.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"

namespace tarnvale {
namespace {

constexpr float kRestScale = 0.3f;
/// A text swells for this long, and shrinks back for as long again.
constexpr float kPopSeconds = 0.2f;
constexpr float kFadeFrom = 1;
constexpr float kLifeSeconds = 2;

/// Looks at the camera without tilting.
void TurnTowards(Node& node, const Camera& camera) {
    // Taking the node's own height for the target keeps the look direction level.
    const Vec3 eye = camera.GetNode()->Position();
    node.LookAt({eye.x, node.Position().y, eye.z});
}

}  // namespace

void Billboard3DTxt::OnFixedUpdate() {
    if (const Camera* camera = Camera::Main()) GetNode()->SetRotation(camera->GetNode()->Rotation());
}

void TxtdBillboard::OnStart() {
    _localOrgScale = GetNode()->LocalScale();
}

void TxtdBillboard::OnUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Node& node = *GetNode();
    _fElapseTime += Time::Delta();
    // The swell rises from 0 to 0.2 at 0.2 seconds and is back at 0 by 0.4, so the scale goes from
    // 0.3 to 0.5 and back.
    const float swell = std::max(0.0f, kPopSeconds - std::abs(_fElapseTime - kPopSeconds));
    node.SetLocalScale(_localOrgScale * (kRestScale + swell));
    node.SetPosition(node.Position() + _vecForward * Time::Delta());
    TurnTowards(node, *camera);
    // LookAt points forward at the camera; the half turn makes it point away, as it does in
    // Billboard3DTxt.
    node.Rotate(kUp, 180);

    if (_fElapseTime <= kFadeFrom) return;
    // Opacity is the time left: 0.5 at 1.5 seconds.
    for (const MeshRenderer* mesh : node.GetComponentsInChildren<MeshRenderer>())
        mesh->GetMaterial()->color.a = std::max(kLifeSeconds - _fElapseTime, 0.0f);
    if (_fElapseTime > kLifeSeconds) node.Destroy();
}

void WDBillboard::OnUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    TurnTowards(*GetNode(), *camera);
    GetNode()->Rotate(kRight, 90);
}

}  // namespace tarnvale
