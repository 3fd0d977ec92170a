#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

// A free camera for inspecting scenes: the wheel zooms, the right button turns, the middle button pans and P shakes.
namespace tarnvale {

class CameraParent;
class Slider;
struct Material;

/// On a camera. Attributes: `target` (the name of a node), `height`, `depth`, `lift`, `fov`, `turn`.
class TopDownCamera : public Component {
public:
    /// Screens taller than 9:16 need a wider view.
    static float ZoomScaleFor(Vec2 screen);
    static void SetLayerRecursively(Node* node, int layer) { node->SetLayerRecursively(layer); }

    void Configure(const Element& element);
    void OnStart() override;
    void OnLateUpdate() override;

    void ShakeScreen(float strength);
    void ShakeCameOnYAxis(float strength, float duration);
    bool isShaking() const;
    void SetRotation(float degrees);
    Node* GetControler() const;

    Handle<Node> target;
    float height = 0;
    float depth = 0;
    float yTargetOffset = 0;
    /// With 0 the view follows `targetZoom`.
    float fFOV = 0;
    float yRotOffset = 0;
    bool enableUserRotation = true;
    float rotationSpeed = 5;
    bool hideCursorOnRotate = true;
    bool zoomEnabled = true;
    float zoomMin = 3;
    float zoomMax = 10;
    float zoomSpeed = 1;
    bool panningEnabled = true;
    float panSpeed = 15;
    bool hideCursorOnPan = true;
    bool fadeOutObstructions = true;
    float fadeSpeed = 3;
    float targetFadeAlpha = 0.1f;
    float intensity = 5;
    float targetZoom = 0;

private:
    void AdvanceVerticalShake();
    void Zoom();

    std::string _targetName;
    Handle<CameraParent> controller;
    float _fScaleForDiffDev = 1;
    float _shakeInteval = 0;
    float _shakeDuration = 0;
    float _shakeStrength = 0;
    float _originalOffSetY = 0;
};

/// The pivot that the camera hangs under. It follows the target, or a pan guide.
class CameraParent : public Component {
public:
    explicit CameraParent(TopDownCamera* camera) : cam(camera) {}
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Vec3 Goal() const;
    void Track();
    void Turn();
    void Pan();

    Handle<TopDownCamera> cam;
    Handle<Node> panHelper;
    bool trackPlayer = true;
    bool returning = false;
    Vec3 velocity{0};
    float speed = 0;
    float avgSpeed = 0;
};

/// The point that the camera follows while panning; the middle button drags it over the ground.
class PanHelperScript : public Component {
public:
    PanHelperScript(TopDownCamera* camera, float yaw) : cam(camera), _yaw(yaw) {}
    void OnUpdate() override;

private:
    Handle<TopDownCamera> cam;
    float _yaw;
};

/// Jolts its node, less with every frame.
class ScreenShake : public Component {
public:
    explicit ScreenShake(TopDownCamera* camera) : cam(camera) {}
    void OnUpdate() override;
    bool isShaking() const { return shakeIntensity > 0; }

    /// Set it to ask for a shake.
    bool screenShake = false;
    float shakeDecay = 0.1f;

private:
    Handle<TopDownCamera> cam;
    Vec3 originPosition{0};
    float shakeIntensity = 0;
};

/// Beside a `TopDownCamera`, steers it by sliders. Attributes: `height`, `depth` and `fov`, the sliders' names.
class ExampleScript : public Component {
public:
    void Configure(const Element& element);
    void OnStart() override;
    void OnUpdate() override;

private:
    std::vector<std::string> _sliderNames{3};
    Handle<Slider> heightSlider;
    Handle<Slider> depthSlider;
    Handle<Slider> fovSlider;
    Handle<TopDownCamera> cam;
};

// For fading what stands between the camera and its target, which the rig does not do yet.

class ObstructionScript : public Component {};

struct ObstructionMat {
    std::shared_ptr<Material> mat;
    float initialAlpha = 1;
    Color initialColor;
    std::string _oldShader;
};

struct ObstructionObj {
    Handle<Node> obj;
    std::vector<ObstructionMat> materials;
    bool activateFade = false;
    float tValue = 0;
    float tValue2 = 0;
};

}  // namespace tarnvale
