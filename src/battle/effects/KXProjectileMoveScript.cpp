/*
 * Moves a projectile by script and lets physics report what it hits. OnStart draws a fixed aim
 * error, shows the muzzle burst and subscribes to collisions; each fixed step then advances the
 * node. A contact leads either to Bounce, which leaves the body to physics, or to Explode, which
 * ends the node. Without a Rigidbody on the same node it neither travels nor collides.
 */
#include "battle/effects/KXProjectileMoveScript.h"

#include "battle/FxManager.h"
#include "core/base/AudioManager.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Physics.h"

namespace tarnvale {

namespace {

constexpr float kDragAfterBounce = 0.5f;

/// Shows an effect for as long as its particles last.
void ShowBurst(const std::string& path, const Vec3& position, const Quat& rotation) {
    if (path.empty()) return;
    Node* burst = Instantiate(LoadTemplate(path), position, rotation, EffectsNode());
    if (!burst) return;
    const auto* particles = burst->GetComponentInChildren<ParticleSystem>();
    // A burst without a particle system gives no duration to wait for, so its delay is 0.
    burst->DestroyAfter(particles ? particles->Duration() : 0);
}

}  // namespace

void KXProjectileMoveScript::Configure(const Element& element) {
    rotate = element.Bool("rotate");
    rotateAmount = element.Float("rotateAmount", rotateAmount);
    bounce = element.Bool("bounce");
    bounceForce = element.Float("bounceForce", bounceForce);
    speed = element.Float("speed");
    accuracy = element.Float("accuracy", accuracy);
    muzzlePrefab = element.String("muzzle");
    hitPrefab = element.String("hit");
    shotSFX = element.String("shotSound");
    hitSFX = element.String("hitSound");
    for (const std::string& path : Words(element.String("trails"))) trails.emplace_back(GetNode()->Require(path));
}

void KXProjectileMoveScript::OnStart() {
    _startPosition = GetNode()->Position();
    _body = GetNode()->GetComponent<Rigidbody>();
    if (_body) {
        _body->onCollision.Add([self = Handle(this)](const Contact& contact) {
            if (self) self->OnCollision(contact);
        });
    }

    // Accuracy 100 gives a spread of 0, and 90 gives offsets between -0.1 and 0.1. They are drawn
    // once, so the error stays the same for the whole flight.
    const float spread = 1 - accuracy / kPerfectAccuracy;
    _offset = {0, Random::Cosmetic().RangeF(-spread, spread), Random::Cosmetic().RangeF(-spread, spread)};
    ShowBurst(muzzlePrefab, _startPosition, LookRotation(GetNode()->Forward() + _offset));
    Audio()->Play(AudioEffect, shotSFX);
}

void KXProjectileMoveScript::OnFixedUpdate() {
    Node& node = *GetNode();
    // Aims again at every step to follow a moving target, before the move below uses the forward
    // direction.
    if (_target) node.LookAt(_target->Position());
    if (rotate) node.Rotate(kForward, rotateAmount);
    if (speed != 0 && _body) node.SetPosition(node.Position() + (node.Forward() + _offset) * (speed * Time::Delta()));
}

void KXProjectileMoveScript::OnCollision(const Contact& contact) {
    if (bounce) return Bounce(contact);
    const std::string& tag = contact.collider->tag;
    // The exchange stands last so that bullets and players do not use up the flag. The first other
    // contact sets it, and later ones are ignored.
    if (tag != "Bullet" && tag != "Player" && !std::exchange(_collided, true)) Explode(contact);
}

void KXProjectileMoveScript::Bounce(const Contact& contact) {
    _body->useGravity = true;
    _body->drag = kDragAfterBounce;
    // The incoming direction is taken from the start position to the contact point, not from the
    // body's velocity, since the script moves the node by position.
    _body->AddImpulse(glm::reflect(Normalized(contact.point - _startPosition), contact.normal) * bounceForce);
    // Ends this component and not the node, so OnFixedUpdate stops steering and the body carries
    // on under gravity.
    Destroy();
}

void KXProjectileMoveScript::Explode(const Contact& contact) {
    Audio()->Play(AudioEffect, hitSFX);
    for (Node* trail : trails) {
        auto* particles = trail ? trail->GetComponent<ParticleSystem>() : nullptr;
        if (!particles) continue;
        trail->SetParent(EffectsNode(), true);  // so that it outlives the projectile
        particles->Stop();
        // Allows for a particle emitted at the very end, which still has its own lifetime to run.
        trail->DestroyAfter(particles->Duration() + particles->StartLifetime());
    }
    speed = 0;
    _body->isKinematic = true;
    // The rotation takes the up axis onto the surface normal, so the burst points away from what
    // was hit.
    ShowBurst(hitPrefab, contact.point, Quat(kUp, contact.normal));
    GetNode()->DestroyAfter(0);
}

}  // namespace tarnvale
