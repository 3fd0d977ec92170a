/*
 * Builds a camera rig from a pivot and a camera hanging under it. TopDownCamera creates the pivot,
 * sets the camera's offset from it and handles zoom and vertical shake; CameraParent moves and
 * turns the pivot. Panning adds a helper node that the pivot chases until the secondary button is
 * pressed. ScreenShake jolts the pivot, and ExampleScript writes slider values into the camera's
 * public fields, which the rig reads every frame.
 */
#include "core/debug/TopDownCamera.h"

#include <cmath>

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/controls/Slider.h"
#include "engine/host/Input.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"

namespace tarnvale {
namespace {

constexpr Vec2 kReferenceScreen{1080, 1920};
constexpr float kZoomSteps = 10;
constexpr float kTrackSmoothTime = 0.3f;
constexpr float kReturnSmoothTime = 30;
constexpr float kArrivedDistance = 0.01f;
constexpr float kSpinRate = 5;
constexpr float kPanRate = 8;

/// Moves a value towards another by `rate` times the frame time of the way.
template <class T>
T Approach(const T& from, const T& to, float rate) {
    // At rate 5 and a frame of 0.02 s the value covers a tenth of the remaining way. The clamp
    // keeps a long frame from overshooting the goal.
    return glm::mix(from, to, Clamp01(rate * Time::Delta()));
}

// Draws points from the enclosing cube until one lies inside the sphere, which spreads them evenly
// over its volume. About half the draws succeed, so the loop is short.
Vec3 PointInUnitSphere() {
    for (;;) {
        Vec3 point;
        for (int axis = 0; axis < 3; ++axis) point[axis] = Random::Cosmetic().RangeF(-1, 1);
        if (glm::dot(point, point) <= 1) return point;
    }
}

void HideCursorWhileHeld(MouseButton button) {
    if (Input::WentDown(button)) Input::SetCursorVisible(false);
    if (Input::WentUp(button)) Input::SetCursorVisible(true);
}

Slider* FindSlider(const std::string& name) {
    const Node* node = name.empty() ? nullptr : Scene::Current().FindActive(name);
    return node ? node->GetComponent<Slider>() : nullptr;
}

}  // namespace

float TopDownCamera::ZoomScaleFor(Vec2 screen) {
    if (screen.y / screen.x <= kReferenceScreen.y / kReferenceScreen.x) return 1;
    // A 1080 by 2400 screen gives 2400 / 1920 = 1.25. Screens at or below the reference ratio have
    // already returned 1.
    return std::nearbyint(kReferenceScreen.x / screen.x * screen.y) / kReferenceScreen.y;
}

void TopDownCamera::Configure(const Element& element) {
    _targetName = element.String("target");
    height = element.Float("height");
    depth = element.Float("depth");
    yTargetOffset = element.Float("lift");
    fFOV = element.Float("fov");
    yRotOffset = element.Float("turn");
}

void TopDownCamera::OnStart() {
    if (!_targetName.empty()) target = Scene::Current().FindActive(_targetName);
    _fScaleForDiffDev = ZoomScaleFor(ScreenSize());
    targetZoom = (zoomMin + zoomMax) / 2 * _fScaleForDiffDev;
    // The pivot takes the camera's place under its old parent before the camera moves below it.
    // SetRotation comes last because it does nothing until `controller` is set.
    Node* pivot = Node::Create("CameraParent", GetNode()->Parent());
    controller = pivot->AddComponent<CameraParent>(this);
    GetNode()->SetParent(pivot);
    SetRotation(yRotOffset);
}

void TopDownCamera::OnLateUpdate() {
    if (Input::WentDown(Key{'P'})) ShakeScreen(intensity);
    AdvanceVerticalShake();
    // The offset is relative to the pivot, so turning the pivot swings the camera around it, and
    // looking at the pivot keeps it in the centre of the view.
    GetNode()->SetLocalPosition({0, height, -depth});
    GetNode()->LookAt(GetNode()->Parent()->Position());
    Zoom();
}

void TopDownCamera::AdvanceVerticalShake() {
    if (_shakeDuration <= 0) return;
    _shakeInteval += Time::Delta();
    const float progress = _shakeInteval / _shakeDuration;
    // Each frame starts from the saved offset, so the shake does not build up, and the frame that
    // ends it leaves the original value in place. The added lift is a parabola: a quarter of the
    // strength at the start, nothing halfway, and back towards a quarter at the end.
    yTargetOffset = _originalOffSetY;
    if (progress < 1) {
        yTargetOffset += (progress - 0.5f) * (progress - 0.5f) * _shakeStrength;
    } else {
        _shakeDuration = 0;
    }
}

void TopDownCamera::Zoom() {
    // With the default limits of 3 and 10, one wheel step changes the goal by 0.7. Scrolling up
    // narrows the view.
    const float zoomIncrement = (zoomMax - zoomMin) / kZoomSteps;
    if (Input::WheelDelta().y > 0 && targetZoom > zoomMin) targetZoom -= zoomIncrement;
    if (Input::WheelDelta().y < 0 && targetZoom < zoomMax) targetZoom += zoomIncrement;
    float& view = GetNode()->Require<Camera>()->fieldOfView;
    if (fFOV != 0) {
        view = fFOV;
    } else if (zoomEnabled) {
        view = Approach(view, targetZoom, zoomSpeed);
    }
}

void TopDownCamera::ShakeScreen(float strength) {
    intensity = strength;
    // This only raises a flag. ScreenShake reads `intensity` when it next updates, so the strength
    // has to be stored first.
    if (auto* shake = controller ? GetControler()->GetComponent<ScreenShake>() : nullptr) shake->screenShake = true;
}

void TopDownCamera::ShakeCameOnYAxis(float strength, float duration) {
    _originalOffSetY = yTargetOffset;
    _shakeStrength = strength;
    _shakeDuration = duration;
    _shakeInteval = 0;
}

bool TopDownCamera::isShaking() const {
    const auto* shake = controller ? GetControler()->GetComponent<ScreenShake>() : nullptr;
    return shake && shake->isShaking();
}

void TopDownCamera::SetRotation(float degrees) {
    if (controller) GetControler()->Rotate(kUp, degrees);
}

Node* TopDownCamera::GetControler() const {
    return controller ? controller->GetNode() : nullptr;
}

void CameraParent::OnStart() {
    if (!cam) return;
    // The pivot jumps straight to its goal, so the scene does not open with a glide from wherever
    // it was created.
    GetNode()->SetPosition(Goal());
    GetNode()->AddComponent<ScreenShake>(cam);
}

Vec3 CameraParent::Goal() const {
    // Without a target the goal is the pivot's own position, so tracking leaves it where it is.
    return cam->target ? cam->target->Position() + kUp * cam->yTargetOffset : GetNode()->Position();
}

void CameraParent::OnLateUpdate() {
    if (!cam) return;
    if (trackPlayer) Track();
    if (trackPlayer && cam->enableUserRotation) Turn();
    if (cam->panningEnabled) Pan();
}

void CameraParent::Track() {
    if (Time::Delta() <= 0) return;
    // The smoothing time is a multiple of the frame time: at 0.02 s per frame it is 0.006 s when
    // following and 0.6 s when coming back from a pan.
    const float smoothTime = (returning ? kReturnSmoothTime : kTrackSmoothTime) * Time::Delta();
    GetNode()->SetPosition(SmoothDamp(GetNode()->Position(), Goal(), velocity, smoothTime, Time::Delta()));
    if (glm::distance(GetNode()->Position(), Goal()) < kArrivedDistance) returning = false;
}

void CameraParent::Turn() {
    if (cam->hideCursorOnRotate) HideCursorWhileHeld(MouseButton::Secondary);
    const bool isDragging = Input::IsHeld(MouseButton::Secondary);
    // The spin follows the drag smoothly, and dies away the same way once the button is let go.
    avgSpeed = Approach(avgSpeed, isDragging ? Input::MouseAxis().x : 0.0f, kSpinRate);
    speed = avgSpeed;
    GetNode()->Rotate(kUp, speed * cam->rotationSpeed);
}

void CameraParent::Pan() {
    if (cam->hideCursorOnPan) HideCursorWhileHeld(MouseButton::Middle);
    // Only the first press creates the helper; later presses drag the same one. Clearing
    // `trackPlayer` stops Track and Turn, which would otherwise compete for the pivot.
    if (Input::WentDown(MouseButton::Middle) && !panHelper) {
        trackPlayer = false;
        panHelper = Node::Create("PanHelper");
        panHelper->SetPosition(GetNode()->Position());
        panHelper->AddComponent<PanHelperScript>(cam, GetNode()->Euler().y);
    }
    if (!panHelper) return;
    // The chase goes on after the middle button is released, so the pivot still catches up with
    // the helper.
    GetNode()->SetPosition(Approach(GetNode()->Position(), panHelper->Position(), kPanRate));
    if (!Input::WentDown(MouseButton::Secondary)) return;
    panHelper->Destroy();
    // Tracking resumes with the slow smoothing, which Track drops once the pivot is within 0.01 of
    // its goal.
    trackPlayer = returning = true;
}

void PanHelperScript::OnUpdate() {
    if (!cam || !Input::IsHeld(MouseButton::Middle)) return;
    const Vec2 drag = Input::MouseAxis() * cam->panSpeed * Time::Delta();
    // The drag is turned by the pivot's heading at the time the helper was made, so it follows the
    // screen's axes. Subtracting it makes the ground appear to move with the mouse.
    GetNode()->SetPosition(GetNode()->Position() - AngleAxis(_yaw, kUp) * Vec3(drag.x, 0, drag.y));
}

void ScreenShake::OnUpdate() {
    // The exchange clears the request as it reads it, so one request starts one shake.
    if (std::exchange(screenShake, false) && cam) {
        originPosition = GetNode()->Position();
        shakeIntensity = cam->intensity;
    }
    if (!isShaking()) return;
    // Jolts are measured from the saved position and so do not add up. From an intensity of 5 and
    // a decay of 0.1 the shake lasts about 50 frames, whatever their length.
    GetNode()->SetPosition(originPosition + PointInUnitSphere() * shakeIntensity);
    shakeIntensity -= shakeDecay;
}

void ExampleScript::Configure(const Element& element) {
    // OnStart reads these names by position, so the order of height, depth and fov must match
    // there.
    _sliderNames = {element.String("height"), element.String("depth"), element.String("fov")};
}

void ExampleScript::OnStart() {
    cam = GetNode()->GetComponent<TopDownCamera>();
    heightSlider = FindSlider(_sliderNames[0]);
    depthSlider = FindSlider(_sliderNames[1]);
    fovSlider = FindSlider(_sliderNames[2]);
}

void ExampleScript::OnUpdate() {
    if (!cam) return;
    // A slider that was not found leaves its field alone. A found one overwrites it every frame,
    // and a view slider above 0 also overrides the wheel zoom.
    if (heightSlider) cam->height = heightSlider->Value();
    if (depthSlider) cam->depth = depthSlider->Value();
    if (fovSlider) cam->fFOV = fovSlider->Value();
}

}  // namespace tarnvale
