#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

// Three ways of turning a thing in the world towards the main camera.
namespace tarnvale {

/// Takes the camera's orientation.
class Billboard3DTxt : public Component {
public:
    void OnFixedUpdate() override;
};

/// A floating text that pops, drifts, fades and is gone after two seconds.
class TxtdBillboard : public Component {
public:
    /// Its speed, in world units a second.
    void SetMoveOffset(const Vec3& offset) { _vecForward = offset; }
    void OnStart() override;
    void OnUpdate() override;

private:
    float _fElapseTime = 0;
    Vec3 _localOrgScale{1};
    Vec3 _vecForward{0, 3, 0};
};

/// A flat marker that lies down and turns with the camera.
class WDBillboard : public Component {
public:
    void OnUpdate() override;
};

}  // namespace tarnvale
