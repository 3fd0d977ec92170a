/*
 * Dissolves a model by swapping its renderers to copies of a dissolve material and raising their
 * progress each update, then switches the node off. Restore makes the node usable again and keeps
 * the copies for the next run; Destory drops them.
 */
#include "battle/effects/DissolveEffect.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"

namespace tarnvale {

namespace {
constexpr std::string_view kDelayedStart = "ShowEffect";
}

void DissolveEffect::Configure(const Element& element) {
    _dissolveMaterial = std::make_shared<Material>(Material::Read(element));
}

void DissolveEffect::ShowEffectDelay(float delay) {
    Invoke(kDelayedStart, delay, [this] { ShowEffect(); });
}

void DissolveEffect::ShowEffect() {
    ShowShadow(false);
    if (!_dissolveMaterial) return;
    _effectFlag = true;
    _dissolveStart = 0;
    // Built on the first run and reused until Destory empties the list.
    if (_swaps.empty()) MakeMaterials();
    UseMaterials(true);
}

void DissolveEffect::MakeMaterials() {
    for (auto* renderer : GetNode()->GetComponentsInChildren<MeshRenderer>()) {
        const std::shared_ptr<Material>& own = renderer->GetMaterial();
        auto dissolving = std::make_shared<Material>(*_dissolveMaterial);
        // The copy takes over texture and colour so that the model keeps its look when the swap
        // happens.
        dissolving->texture = own->texture;
        dissolving->color = own->color;
        _swaps.push_back({renderer, own, std::move(dissolving)});
    }
}

void DissolveEffect::UseMaterials(bool dissolving) {
    for (const Swap& swap : _swaps) {
        // Reset on both ways, so a new run starts undissolved.
        swap.dissolving->dissolve = 0;
        if (swap.renderer) swap.renderer->SetMaterial(dissolving ? swap.dissolving : swap.own);
    }
}

void DissolveEffect::ShowShadow(bool shown) const {
    if (Node* shadow = GetNode()->Find("shadow")) shadow->SetActive(shown);
}

void DissolveEffect::OnUpdate() {
    if (!_effectFlag) return;
    _dissolveStart += Time::Delta();
    // After 0.5 s of a 2 s duration this is 0.25.
    const float progress = _dissolveStart / _dissolveDuration;
    for (const Swap& swap : _swaps) swap.dissolving->dissolve = progress;
    if (progress > 1) GetNode()->SetActive(false);
}

void DissolveEffect::Destory() {
    // Must precede the clear, because the list holds the original materials.
    UseMaterials(false);
    _swaps.clear();
    _effectFlag = false;
}

void DissolveEffect::Restore() {
    ShowShadow(true);
    // Otherwise a start still waiting would dissolve the restored model.
    CancelInvoke(kDelayedStart);
    _effectFlag = false;
    GetNode()->SetActive(true);
    UseMaterials(false);
}

}  // namespace tarnvale
