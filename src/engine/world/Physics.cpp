/*
 * Finds box colliders along a ray or within bounds, and moves rigid bodies that report what they
 * pass through. Raycast and Rigidbody share Sweep, which tests each running collider on the masked
 * layers and sorts the hits by distance. A body moves first and sweeps the path behind it
 * afterwards, so listeners are called when it is already at its new position.
 */
#include "engine/world/Physics.h"

#include "engine/assets/Template.h"
#include "engine/scene/Time.h"

namespace tarnvale {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};

bool IsOn(const BoxCollider& collider, uint32_t layerMask) {
    return layerMask >> collider.GetNode()->Layer() & 1;
}

/// The slab test, in the box's own space so that a turned box is met exactly.
std::optional<Contact> Enter(BoxCollider& box, const Ray& ray, float maxDistance) {
    const Mat4 toLocal = glm::inverse(box.GetNode()->WorldMatrix());
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - box.center;
    // The zero w keeps the translation out. The direction is not normalized again, so distances
    // found in box space still count along the world ray, even if the node is scaled.
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);
    // A ray that starts inside the box has no entry ahead of it, so this stays negative and the
    // test below rejects it.
    float enter = -1;
    float leave = maxDistance;
    Vec3 normal(0);
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(box.size[axis]) / 2;
        // A ray parallel to these two faces either misses the box altogether or is not limited by
        // them; dividing by zero is avoided.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float side = direction[axis] > 0 ? -1 : 1;
        // With a half size of 1, an origin of -3 and a direction of 1, the ray enters at 2 through
        // the negative face and leaves at 4. The latest entry over the axes counts, and the
        // earliest exit.
        const float near = (side * half - origin[axis]) / direction[axis];
        if (near > enter) {
            enter = near;
            normal = Vec3(0);
            normal[axis] = side;
        }
        leave = std::min(leave, (-side * half - origin[axis]) / direction[axis]);
    }
    if (enter < 0 || enter > leave) return std::nullopt;
    return Contact{&box, box.GetNode(), ray.At(enter), box.GetNode()->Rotation() * normal, enter};
}

/// Everything the ray enters, nearest first.
std::vector<Contact> Sweep(const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::vector<Contact> contacts;
    for (BoxCollider* collider : BoxCollider::Running()) {
        if (!IsOn(*collider, layerMask)) continue;
        if (const auto contact = Enter(*collider, ray, maxDistance)) contacts.push_back(*contact);
    }
    std::ranges::stable_sort(contacts, {}, &Contact::distance);
    return contacts;
}

}  // namespace

void BoxCollider::Configure(const Element& element) {
    center = element.Vector3("center");
    size = element.Vector3("size", size);
    tag = element.String("tag");
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds{center - size * 0.5f, center + size * 0.5f}.Transformed(GetNode()->WorldMatrix());
}

std::optional<Contact> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    const std::vector<Contact> contacts = Sweep(ray, maxDistance, layerMask);
    return contacts.empty() ? std::nullopt : std::optional(contacts.front());
}

std::vector<BoxCollider*> Physics::Overlap(const Bounds& bounds, uint32_t layerMask) {
    std::vector<BoxCollider*> found;
    for (BoxCollider* collider : BoxCollider::Running()) {
        // Compares bounds rather than the boxes themselves, so a turned box can be found by a
        // corner of its bounds alone.
        if (IsOn(*collider, layerMask) && collider->WorldBounds().Intersects(bounds)) found.push_back(collider);
    }
    return found;
}

void Rigidbody::Configure(const Element& element) {
    useGravity = element.Bool("gravity");
    isKinematic = element.Bool("kinematic");
    drag = element.Float("drag");
}

void Rigidbody::OnFixedUpdate() {
    Node* node = GetNode();
    // Starting from the end of the last step includes moves that other code made in between.
    const Vec3 from = _lastPosition.value_or(node->Position());
    _lastPosition.reset();
    if (isKinematic) return;
    if (useGravity) velocity += kGravity * Time::kFixedStep;
    // The clamp keeps a strong drag from reversing the motion: a drag of 100 and a step of 0.02
    // would give a factor of -1.
    velocity *= Clamp01(1 - drag * Time::kFixedStep);
    const Vec3 to = node->Position() + velocity * Time::kFixedStep;
    node->SetPosition(to);
    _lastPosition = to;
    // A path without length has no direction to normalize.
    if (to == from) return;
    for (const Contact& contact : Sweep({from, glm::normalize(to - from)}, glm::distance(from, to), kAllLayers)) {
        // A listener may have made the body kinematic or destroyed it, and the farther contacts
        // must then go unreported.
        if (isKinematic || IsDestroyed()) break;
        if (!contact.node->IsInside(node)) onCollision.Fire(contact);
    }
}

}  // namespace tarnvale
