/*
 * Plays a loot effect by switching its nodes on and off. OnStart clears the stages, shows the
 * groups and sets timers for the start, base and object stages. LootStop shows the end stage,
 * hides the groups, stops the particles and clears up after a last delay. Parts left out of the
 * template are null, which the helpers pass over.
 */
#include "battle/effects/Loot_Drop_FX.h"

#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/world/ParticleSystem.h"

namespace tarnvale {

namespace {

// Each time builds on the one before, so the stages appear 0.1, 0.3 and 1.3 s after OnStart;
// changing one shifts those that follow.
constexpr float kStartFxAt = 0.1f;
constexpr float kBaseFxAt = kStartFxAt + 0.2f;
constexpr float kObjectFxAt = kBaseFxAt + 1;
constexpr float kEndSeconds = 2.5f;

void Show(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void Loot_Drop_FX::Configure(const Element& element) {
    const auto part = [&](const char* name) {
        return element.Has(name) ? GetNode()->Require(element.String(name)) : nullptr;
    };
    _startFx = part("startFx");
    _baseFx = part("baseFx");
    _objectFx = part("objectFx");
    _endFx = part("endFx");
    _groups = {part("groundGlow"), part("lootGlow"), part("lootRing"), part("loot")};
    _particles = {part("groundRingParticles"), part("groundBeamParticles"), part("lootRingParticles"),
                  part("electricityParticles")};
}

void Loot_Drop_FX::OnStart() {
    HideStages();
    for (Node* group : _groups) Show(group, true);
    _active = true;
    Invoke("ShowStage", kStartFxAt, [this] { Show(_startFx, true); });
    Invoke("ShowStage", kBaseFxAt, [this] { Show(_baseFx, true); });
    Invoke("ShowStage", kObjectFxAt, [this] { Show(_objectFx, true); });
}

void Loot_Drop_FX::LootStop() {
    Show(_endFx, true);
    for (Node* group : _groups) Show(group, false);
    for (const Node* node : _particles) {
        if (auto* particles = node ? node->GetComponent<ParticleSystem>() : nullptr) particles->Stop();
    }
    Invoke("End", kEndSeconds, [this] {
        HideStages();
        // IsLootActive therefore stays true while the end stage plays, for 2.5 s after LootStop.
        _active = false;
    });
}

void Loot_Drop_FX::HideStages() {
    for (Node* stage : {_startFx, _baseFx, _objectFx, _endFx}) Show(stage, false);
}

}  // namespace tarnvale
