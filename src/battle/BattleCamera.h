#pragma once

#include "engine/animation/Tween.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tarnvale {

class Element;

/// Holds the camera at the set-up view, moves it into the battle view and shakes it.
class BattleCamera : public Component {
public:
    /// Reads the two positions, `setting` and `battle`.
    void Configure(const Element& element);
    void OnStart() override;
    void OnUpdate() override;

    void ForBattleSetting();
    void SwitchToBattle();
    /// Ignored while a shake runs.
    void ShakeCameOnYAxis(float strength, float duration);

    /// The field of view that keeps the whole battlefield in sight on a screen narrower than 16:9.
    static float FitFieldOfView(float fieldOfView, float width, float height);

    Vec3 _vSetting{0};  ///< Local position while the teams are placed.
    Vec3 _vBattle{0};   ///< Local position during the fight.
    bool _bAnimaition = false;
    Vec3 _vTarget{0};
    float _shakeInteval = 0;
    float _shakeDuration = 0;
    float _shakeStrength = 0;
    float _originalOffSetY = 0;
    float yTargetOffset = 0;

private:
    bool IsShaking() const { return _shakeInteval < _shakeDuration; }

    Tween _move;
};

}  // namespace tarnvale
