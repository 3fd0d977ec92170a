/*
 * Connects the world components to the template system and reads layer masks from template
 * attributes.
 */
#include "engine/world/WorldElements.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/Lines.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Physics.h"
#include "engine/world/Signs.h"

namespace tarnvale {

// The strings are the element names that templates write, so changing one breaks the templates
// that use it.
void RegisterWorldElements() {
    RegisterComponent<Animator>("Animator");
    RegisterComponent<BoneLink>("BoneLink");
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<Camera>("Camera");
    RegisterComponent<Environment>("Environment");
    RegisterComponent<Light>("Light");
    RegisterComponent<LineRenderer>("LineRenderer");
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<ParticleSystem>("ParticleSystem");
    RegisterComponent<RainEffect>("RainEffect");
    RegisterComponent<Rigidbody>("Rigidbody");
    RegisterComponent<TrailRenderer>("TrailRenderer");
    RegisterComponent<WorldImage>("WorldImage");
    RegisterComponent<WorldText>("WorldText");
}

uint32_t ReadLayerMask(const Element& element) {
    // Without `layers` the mask starts full, so `except` alone means all layers but those. With
    // `layers` it starts at 0 and gains one name at a time. Exceptions come last and win: "A B"
    // except "B" leaves A.
    uint32_t mask = element.Has("layers") ? 0 : kAllLayers;
    for (const std::string& name : Words(element.String("layers"))) mask |= LayerMask(name);
    for (const std::string& name : Words(element.String("except"))) mask &= ~LayerMask(name);
    return mask;
}

}  // namespace tarnvale
