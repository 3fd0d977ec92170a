/*
 * Runs a floating text from its first appearance to its removal. Launch waits out the visibility
 * delay, finds a free place if asked to, and starts the first pulse; each finished pulse then
 * starts the next until the count is used up. OnUpdate drifts and fades the text meanwhile, and
 * after the last pulse counts down the linger and destroys the node. The end therefore depends on
 * the tweens completing, while the elapsed time only steers the fade.
 */
#include "ui/framework/widgets/uiFightValueEffect.h"

#include "ui/framework/Nodes.h"

namespace tarnvale {

namespace {

constexpr float kPauseBetweenPulses = 0.1f;
/// Where a text may start, in its own widths and heights from its place, nearest first.
const Vec2 kStartingPlaces[] = {{0, 0}, {0, 1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {0, 2}, {1, 2}, {-1, 2}, {0, 3}};
const LayoutComponent<uiFightValueEffect> kTag("uiFightValueEffect");

}  // namespace

void uiFightValueEffect::Configure(const Element& element) {
    _fStartVal = element.Float("from", _fStartVal);
    _fTargetVal = element.Float("to", _fTargetVal);
    _fDuration = element.Float("duration", _fDuration);
    _uTimesFinishDestory = element.Int("pulses", 1);
    _fDelayDestorySec = element.Float("linger", _fDelayDestorySec);
    _fAlphaOutInDuration = element.Float("fade", _fAlphaOutInDuration);
    // The drift is subtracted from the position, so a rise of 30 is stored as y = -30. The default
    // is negated twice and so stays unchanged.
    _vecForward.y = -element.Float("rise", -_vecForward.y);
    _fPace = element.Float("pace", _fPace);
    _bKeepsApart = element.Bool("apart");
    _tweenEasing = element.Bool("overshoot") ? Ease::OutBack : Ease::OutQuad;
    _bIgnoreTimeScale = element.Bool("unscaled");
    if (_fAlphaOutInDuration > 0) SetAlpha(0);
}

void uiFightValueEffect::OnStart() {
    Launch();
}

// Called from OnStart and then by each OnUpdate while a delay remains, so everything after the
// early return runs once.
void uiFightValueEffect::Launch() {
    _fDelayVisibleSec = std::max(_fDelayVisibleSec - Time::Delta(), 0.0f);
    SetAlpha(_fDelayVisibleSec > 0 || _fAlphaOutInDuration > 0 ? 0 : 1);
    if (_fDelayVisibleSec > 0) return;
    _uDestoryLeaveTimes = _uTimesFinishDestory;
    GetNode()->SetLocalScale(_fStartVal);
    if (_bKeepsApart) StepClear();
    Pulse(_fTargetVal, 0);
}

void uiFightValueEffect::StepClear() {
    const Text* label = GetNode()->Require<Text>();
    // Measured at the target scale, the size the text grows to, not the one it starts with.
    _extent = Vec2(label->PreferredWidth(), label->PreferredHeight()) * _fTargetVal;
    const auto isCovered = [this](const Node* sibling) {
        const auto* other = sibling->GetComponent<uiFightValueEffect>();
        return other && other != this && Covers(*other);
    };
    const std::vector<Node*> siblings = GetNode()->Parent()->Children();
    const Vec2 home = GetNode()->AnchoredPosition();
    for (const Vec2& place : kStartingPlaces) {
        // Every try starts from `home`, so the shifts do not add up. If all places are covered,
        // the text stays at the last one tried.
        GetNode()->SetAnchoredPosition(home + place * _extent);
        if (std::ranges::none_of(siblings, isCovered)) return;
    }
}

bool uiFightValueEffect::Covers(const uiFightValueEffect& other) const {
    const Vec2 gap = glm::abs(GetNode()->AnchoredPosition() - other.GetNode()->AnchoredPosition());
    const Vec2 needed = (_extent + other._extent) / 2.0f;
    // Two texts overlap when their centres are closer than half their summed sizes on both axes:
    // widths of 80 and 60 collide below 70. A zero extent marks a text that has not claimed any
    // room.
    return other._extent.y > 0 && gap.x < needed.x && gap.y < needed.y;
}

void uiFightValueEffect::Pulse(float scale, float delay) {
    const Tween pulse = Tween::Scale(GetNode(), scale, _fDuration).SetEase(_tweenEasing).SetDelay(delay);
    pulse.OnComplete([this] { OnPulseFinish(); });
    if (_bIgnoreTimeScale) pulse.SetUnscaled();
}

void uiFightValueEffect::OnPulseFinish() {
    // The counter is unsigned and would wrap if it were lowered below zero.
    if (_uDestoryLeaveTimes == 0) return;
    _bDestory = --_uDestoryLeaveTimes == 0;
    // Pulses alternate between the two scales, so an even number of them ends back at _fStartVal.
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
        // The linger counts down once the pulses are over, so the last fade runs at twice the pace.
        const float remaining =
            _fDelayDestorySec + _fDuration * static_cast<float>(_uTimesFinishDestory) - _fElapseTime;
        // The fade in takes a quarter of the fade time, 0.075 seconds for 0.3; from then on the
        // remaining time sets the alpha.
        const float fadeIn = _fElapseTime / (_fAlphaOutInDuration * 0.25f);
        SetAlpha(fadeIn < 1 ? fadeIn : Clamp01(remaining / _fAlphaOutInDuration));
    }
    if (_bDestory && (_fDelayDestorySec -= Time::Delta()) <= 0) GetNode()->Destroy();
}

}  // namespace tarnvale
