/*
 * Halts and releases the moving parts of a node tree, and tells by its layer whether a model is
 * the focused one. SetModelFrozen builds on SetFrozen and adds the spinning effects.
 */
#include "battle/KOFreeze.h"

#include "battle/IMolin.h"
#include "battle/effects/FxAutoRotation.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/world/ParticleSystem.h"

namespace tarnvale {

bool HasKOFocus(const Node* model) {
    return model && model->Layer() == LayerByName(kKOPlayerLayer);
}

void SetFrozen(Node& root, bool frozen) {
    for (ParticleSystem* particles : root.GetComponentsInChildren<ParticleSystem>()) {
        if (frozen) {
            particles->Pause();
        } else {
            particles->Play();
        }
    }
    // Release sets the speed to 1, whatever it was before the halt.
    for (Animator* animator : root.GetComponentsInChildren<Animator>()) animator->SetSpeed(frozen ? 0 : 1);
}

void SetModelFrozen(Node& model, bool frozen) {
    SetFrozen(model, frozen);
    for (FxAutoRotation* spinner : model.GetComponentsInChildren<FxAutoRotation>()) spinner->SetEnabled(!frozen);
}

}  // namespace tarnvale
