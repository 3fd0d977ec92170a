/*
 * Holds the camera node at `_vTarget` plus a vertical offset, written again on each update. The
 * set-up view is applied at once, while the battle view is reached by a tween that owns the
 * position as long as `_bAnimaition` is set. A shake changes just `yTargetOffset`, so it works in
 * either view.
 */
#include "battle/BattleCamera.h"

#include <cmath>

#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"

namespace tarnvale {
namespace {

constexpr float kDesignWidth = 1280;
constexpr float kDesignHeight = 720;
constexpr float kSwitchSeconds = 0.5f;

}  // namespace

float BattleCamera::FitFieldOfView(float fieldOfView, float width, float height) {
    if (width <= 0 || height / width <= kDesignHeight / kDesignWidth) return fieldOfView;
    // On 1024 x 768 the height scales to 1280 / 1024 * 768 = 960, and 960 / 720 widens a field of
    // view of 60 to 80.
    return fieldOfView * (std::nearbyint(kDesignWidth / width * height) / kDesignHeight);
}

void BattleCamera::Configure(const Element& element) {
    _vSetting = element.Vector3("setting");
    _vBattle = element.Vector3("battle");
}

void BattleCamera::OnStart() {
    if (auto* camera = GetNode()->GetComponent<Camera>()) {
        camera->fieldOfView = FitFieldOfView(camera->fieldOfView, ScreenSize().x, ScreenSize().y);
    }
    ForBattleSetting();
}

void BattleCamera::ForBattleSetting() {
    _move.Kill();
    _bAnimaition = false;
    _vTarget = _vSetting;
    GetNode()->SetLocalPosition(_vSetting);
}

void BattleCamera::SwitchToBattle() {
    _move.Kill();
    _vTarget = _vBattle;
    _bAnimaition = true;
    _move = Tween::LocalMove(GetNode(), _vBattle, kSwitchSeconds).OnComplete([this] { _bAnimaition = false; });
}

void BattleCamera::ShakeCameOnYAxis(float strength, float duration) {
    if (IsShaking()) return;
    _shakeDuration = duration;
    _shakeStrength = strength;
    _shakeInteval = 0;
    _originalOffSetY = yTargetOffset;
}

void BattleCamera::OnUpdate() {
    // Writing the position here would fight the tween. A shake started meanwhile waits, since its
    // clock stands still too.
    if (_bAnimaition) return;
    if (IsShaking()) {
        _shakeInteval += Time::Delta();
        const float fromMiddle = _shakeInteval / _shakeDuration - 0.5f;
        // The offset is a parabola: strength 4 starts near 1, sinks to 0 halfway and climbs back
        // towards 1. The second `IsShaking` sees the advanced clock, so the last step restores the
        // original offset exactly.
        yTargetOffset = _originalOffSetY + (IsShaking() ? fromMiddle * fromMiddle * _shakeStrength : 0);
    }
    GetNode()->SetLocalPosition(_vTarget + kUp * yTargetOffset);
}

}  // namespace tarnvale
