#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"

namespace tarnvale {

class Graphic;

/// A floating text that pulses, drifts, fades with every graphic below it, and then destroys itself.
///
/// Attributes: `from` and `to` (scales), `duration` of one pulse, `pulses`, `linger` after the last, `fade`, `rise`,
/// `pace`, `apart`, `overshoot`, `unscaled`.
class uiFightValueEffect : public Component {
public:
    void Configure(const Element& element);
    /// The text moves against this vector, in units a second.
    void SetMoveOffset(const Vec3& offset) { _vecForward = offset; }
    void SetDelayVisible(float seconds) { _fDelayVisibleSec = seconds; }

    void OnStart() override;
    void OnUpdate() override;

private:
    void Launch();
    void StepClear();
    bool Covers(const uiFightValueEffect& other) const;
    void Pulse(float scale, float delay);
    void OnPulseFinish();
    void SetAlpha(float alpha);

    float _fStartVal = 1;
    float _fTargetVal = 1;
    float _fDuration = 0.2f;
    bool _bIgnoreTimeScale = false;
    Ease _tweenEasing = Ease::OutQuad;
    uint32_t _uTimesFinishDestory = 1;
    float _fDelayVisibleSec = 0;
    float _fDelayDestorySec = 0.6f;
    float _fAlphaOutInDuration = 0.3f;
    Vec3 _vecForward{0, -30, 0};
    /// Multiplies the drift, so that texts that follow each other closely stay apart.
    float _fPace = 1;
    /// The text starts beside or above any other of this kind that it would cover.
    bool _bKeepsApart = false;
    /// The room that such a text takes; zero until it shows.
    Vec2 _extent{0};

    uint32_t _uDestoryLeaveTimes = 0;
    float _fElapseTime = 0;
    bool _bDestory = false;
};

}  // namespace tarnvale
