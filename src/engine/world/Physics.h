#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/world/Geometry.h"
#include "engine/world/Listed.h"
#include "engine/world/WorldElements.h"

namespace tarnvale {

/// A box in its node's space. Rays and bodies meet it only while it is running.
///
///     <BoxCollider center="0 1 0" size="1 2 1" tag="Player"/>
class BoxCollider : public Listed<BoxCollider> {
public:
    void Configure(const Element& element);
    /// Also right while the collider is switched off.
    Bounds WorldBounds() const;

    Vec3 center{0};
    Vec3 size{1};
    std::string tag;
};

/// Where a ray or a body met a collider.
struct Contact {
    BoxCollider* collider = nullptr;
    Node* node = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

namespace Physics {

/// The nearest collider on the masked layers that the ray enters; one that it starts in does not count.
std::optional<Contact> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask = kAllLayers);
std::vector<BoxCollider*> Overlap(const Bounds& bounds, uint32_t layerMask = kAllLayers);

}  // namespace Physics

/// A point of unit mass, moved every fixed step. It reports the colliders it enters, however it was moved, and is
/// stopped only by a listener.
///
///     <Rigidbody gravity="false" drag="0" kinematic="false"/>
class Rigidbody : public Component {
public:
    void Configure(const Element& element);
    void OnDisable() override { _lastPosition.reset(); }
    void OnFixedUpdate() override;

    void AddImpulse(const Vec3& impulse) { velocity += impulse; }

    Event<const Contact&> onCollision;
    Vec3 velocity{0};
    bool useGravity = false;
    /// A kinematic body neither moves nor reports.
    bool isKinematic = false;
    float drag = 0;

private:
    std::optional<Vec3> _lastPosition;
};

}  // namespace tarnvale
