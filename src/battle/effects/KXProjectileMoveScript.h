#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tarnvale {

class Element;
class Rigidbody;
struct Contact;

/// A decorative projectile that flies by itself until its `Rigidbody` meets something. It deals no damage.
///
///     <KXProjectileMoveScript speed="20" accuracy="100" rotate="false" rotateAmount="45" bounce="false"
///                             bounceForce="10" muzzle="FX/flash" hit="FX/blast" shotSound="CLIP" hitSound="CLIP"
///                             trails="PATH PATH"/>
class KXProjectileMoveScript : public Component {
public:
    static constexpr float kPerfectAccuracy = 100;

    void Configure(const Element& element);
    /// Makes it steer towards a node.
    void SetTarget(Node* target) { _target = target; }

    void OnStart() override;
    void OnFixedUpdate() override;

    bool rotate = false;
    float rotateAmount = 45;  ///< Degrees per fixed step.
    bool bounce = false;
    float bounceForce = 10;
    float speed = 0;
    float accuracy = kPerfectAccuracy;
    std::string muzzlePrefab;
    std::string hitPrefab;
    std::string shotSFX;
    std::string hitSFX;
    std::vector<Handle<Node>> trails;

private:
    void OnCollision(const Contact& contact);
    void Bounce(const Contact& contact);
    void Explode(const Contact& contact);

    Vec3 _startPosition{0};
    Vec3 _offset{0};
    Handle<Rigidbody> _body;
    Handle<Node> _target;
    bool _collided = false;
};

}  // namespace tarnvale
