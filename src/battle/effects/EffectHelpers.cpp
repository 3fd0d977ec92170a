/*
 * Small components that do not depend on one another, each acting on its own node or on nodes
 * below it: a delayed show, a camera-aligned rotation, a spin, a colour pulse and a hide on an
 * animation event. Those with settings read them in Configure, and the moving ones update every
 * frame.
 */
#include "battle/effects/EffectHelpers.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"

namespace tarnvale {

void FxDelay::Configure(const Element& element) {
    _timeDestory = element.Float("time", _timeDestory);
    if (element.Has("node")) _fx = GetNode()->Require(element.String("node"));
}

void FxDelay::OnStart() {
    if (_fx) _fx->SetActive(false);
    Invoke("PlayFX", _timeDestory, [this] { PlayFX(); });
}

void FxDelay::PlayFX() {
    if (_fx) _fx->SetActive(true);
}

void BillBoard::OnUpdate() {
    // Copies the rotation instead of aiming at the camera's position, so billboards stay parallel
    // to one another. With no main camera the last rotation stays.
    if (const Camera* camera = Camera::Main()) GetNode()->SetRotation(camera->GetNode()->Rotation());
}

void fx_rotate::Configure(const Element& element) {
    _degreesPerSecond = element.Vector3("speed");
}

void fx_rotate::OnUpdate() {
    // Multiplying on the right turns about the node's own axes, and normalizing keeps rounding
    // errors from building up over many frames.
    GetNode()->SetLocalRotation(
        glm::normalize(GetNode()->LocalRotation() * FromEuler(_degreesPerSecond * Time::Delta())));
}

void FadeOutInmat::Configure(const Element& element) {
    _colorname = element.String("color");
    _fDurTime = element.Float("duration", _fDurTime);
    _fTargetVal = element.Float("target", _fTargetVal);
}

// A triangle wave over whole milliseconds. With duration 1 and target 0.5, 0.25 s is in an even
// period and gives 0.875, while 1.25 s is in an odd one, runs backwards and gives 0.625.
float FadeOutInmat::ValueAt(float seconds) const {
    const auto now = Truncate<int64_t>(seconds * 1000.0);
    const auto period = Truncate<int64_t>(_fDurTime * 1000);
    // A duration below one millisecond truncates to 0, which would divide by zero below.
    if (period <= 0) return 1;
    const float progress = static_cast<float>(now % period) / static_cast<float>(period);
    const bool falling = now / period % 2 == 0;
    return glm::mix(1.0f, _fTargetVal, falling ? progress : 1 - progress);
}

void FadeOutInmat::OnUpdate() {
    const float v = ValueAt(Time::Now());
    const Color color = _colorname == "_EmissionColor" ? Color{v, v, v, v} : Color::White().WithAlpha(v);
    for (auto* renderer : GetNode()->GetComponentsInChildren<MeshRenderer>()) {
        renderer->GetMaterial()->SetColor(_colorname.empty() ? "_Color" : _colorname, color);
    }
}

void AnimationCommonEvent::OnCreate() {
    auto* animator = GetNode()->GetComponent<Animator>();
    if (!animator) return;
    animator->onEvent.Add([self = Handle(this)](const std::string& name) {
        if (self && name == "HideOnKeyEvent") self->HideOnKeyEvent();
    });
}

void AnimationCommonEvent::HideOnKeyEvent() {
    GetNode()->SetActive(false);
}

}  // namespace tarnvale
