#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace tarnvale {

class Element;

/// A beam over dropped loot that builds up in stages. Every attribute is an optional path below its node.
///
///     <Loot_Drop_FX startFx="" baseFx="" objectFx="" endFx="" groundGlow="" lootGlow="" lootRing="" loot=""
///                   groundRingParticles="" groundBeamParticles="" lootRingParticles="" electricityParticles=""/>
class Loot_Drop_FX : public Component {
public:
    void Configure(const Element& element);
    void LootStop();
    bool IsLootActive() const { return _active; }

    void OnStart() override;

private:
    void HideStages();

    Handle<Node> _startFx;
    Handle<Node> _baseFx;
    Handle<Node> _objectFx;
    Handle<Node> _endFx;
    std::vector<Handle<Node>> _groups;
    std::vector<Handle<Node>> _particles;
    bool _active = false;
};

}  // namespace tarnvale
