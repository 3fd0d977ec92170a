#include "ui/framework/widgets/uiFightValueEffect.h"

#include "ui/framework/Nodes.h"

namespace tarnvale {

namespace {

constexpr float kPauseBetweenPulses = 0.1f;
const LayoutComponent<uiFightValueEffect> kTag("uiFightValueEffect");

}  // namespace

void uiFightValueEffect::Configure(const Element& element) {
    _fStartVal = element.Float("from", _fStartVal);
    _fTargetVal = element.Float("to", _fTargetVal);
    _fDuration = element.Float("duration", _fDuration);
    _uTimesFinishDestory = element.Int("pulses", 1);
    _fDelayDestorySec = element.Float("linger", _fDelayDestorySec);
    _fAlphaOutInDuration = element.Float("fade", _fAlphaOutInDuration);
    _vecForward.y = -element.Float("rise", -_vecForward.y);
    _fPace = element.Float("pace", _fPace);
    _tweenEasing = element.Bool("overshoot") ? Ease::OutBack : Ease::OutQuad;
    _bIgnoreTimeScale = element.Bool("unscaled");
    if (_fAlphaOutInDuration > 0) SetAlpha(0);
}

void uiFightValueEffect::OnStart() {
    _fLifeTime = _fDelayDestorySec + _fDuration * static_cast<float>(_uTimesFinishDestory);
    Launch();
}

void uiFightValueEffect::Launch() {
    _fDelayVisibleSec = std::max(_fDelayVisibleSec - Time::Delta(), 0.0f);
    SetAlpha(_fDelayVisibleSec > 0 || _fAlphaOutInDuration > 0 ? 0 : 1);
    if (_fDelayVisibleSec > 0) return;
    _uDestoryLeaveTimes = _uTimesFinishDestory;
    GetNode()->SetLocalScale(_fStartVal);
    Pulse(_fTargetVal, 0);
}

void uiFightValueEffect::Pulse(float scale, float delay) {
    const Tween pulse = Tween::Scale(GetNode(), scale, _fDuration).SetEase(_tweenEasing).SetDelay(delay);
    pulse.OnComplete([this] { OnPulseFinish(); });
    if (_bIgnoreTimeScale) pulse.SetUnscaled();
}

void uiFightValueEffect::OnPulseFinish() {
    if (_uDestoryLeaveTimes == 0) return;
    _bDestory = --_uDestoryLeaveTimes == 0;
    if (!_bDestory) Pulse(GetNode()->LocalScale().x == _fTargetVal ? _fStartVal : _fTargetVal, kPauseBetweenPulses);
}

void uiFightValueEffect::SetAlpha(float alpha) {
    GetNode()->GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
}

void uiFightValueEffect::OnUpdate() {
    if (_fDelayVisibleSec > 0) return Launch();
    _fElapseTime += Time::Delta();
    GetNode()->SetAnchoredPosition(GetNode()->AnchoredPosition() - Vec2(_vecForward) * _fPace * Time::Delta());
    if (_fAlphaOutInDuration > 0) {
        const float fadeIn = _fElapseTime / (_fAlphaOutInDuration * 0.25f);
        SetAlpha(fadeIn < 1 ? fadeIn : Clamp01((_fLifeTime - _fElapseTime) / _fAlphaOutInDuration));
    }
    if (_bDestory && (_fDelayDestorySec -= Time::Delta()) <= 0) GetNode()->Destroy();
}

}  // namespace tarnvale
