// The one-purpose components of effect objects.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tarnvale {

class Element;

/// Shows a node below its own only after a delay.
///
///     <FxDelay node="PATH" time="1"/>
class FxDelay : public Component {
public:
    void Configure(const Element& element);
    void PlayFX();
    void OnStart() override;

    float _timeDestory = 1;
    Handle<Node> _fx;
};

/// `<BillBoard/>` keeps the main camera's rotation.
class BillBoard : public Component {
public:
    void OnUpdate() override;
};

/// Turns about its own axes, in degrees a second.
///
///     <fx_rotate speed="0 90 0"/>
class fx_rotate : public Component {
public:
    void Configure(const Element& element);
    void OnUpdate() override;

    Vec3 _degreesPerSecond{0};
};

/// Makes every material below it pulse between 1 and `target`, each way in `duration` seconds. The alpha of the named
/// colour pulses (of the main colour without a name); of "_EmissionColor", the brightness too.
///
///     <FadeOutInmat color="_TintColor" duration="1" target="0.5"/>
class FadeOutInmat : public Component {
public:
    void Configure(const Element& element);
    float ValueAt(float seconds) const;
    void OnUpdate() override;

    std::string _colorname;
    float _fDurTime = 1;
    float _fTargetVal = 0.5f;
};

/// `<AnimationCommonEvent/>` hides its node when its animator fires the event "HideOnKeyEvent".
class AnimationCommonEvent : public Component {
public:
    void HideOnKeyEvent();
    void OnCreate() override;
};

}  // namespace tarnvale
