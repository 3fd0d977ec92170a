#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace tarnvale {

class Element;
class MeshRenderer;
struct Material;

/// Burns a model away and then hides it. In a template, `<DissolveEffect/>` takes the attributes of a material.
class DissolveEffect : public Component {
public:
    void Configure(const Element& element);
    void ShowEffectDelay(float delay);
    void ShowEffect();
    /// Puts the model's own materials back and forgets the dissolving ones.
    void Destory();
    /// Makes the model whole and visible again.
    void Restore();

    void OnUpdate() override;

    std::shared_ptr<Material> _dissolveMaterial;  ///< Without one only the shadow is hidden.
    float _dissolveDuration = 2;
    float _dissolveStart = 0;
    bool _effectFlag = false;

private:
    struct Swap {
        Handle<MeshRenderer> renderer;
        std::shared_ptr<Material> own;
        std::shared_ptr<Material> dissolving;
    };

    void MakeMaterials();
    void UseMaterials(bool dissolving);
    void ShowShadow(bool shown) const;

    std::vector<Swap> _swaps;
};

}  // namespace tarnvale
