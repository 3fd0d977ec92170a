#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tarnvale {

class Element;

/// Rains waves of decorative projectiles from one node below it towards another, scattered by `radius`.
///
///     <KXSpawnCometsScript comet="FX/comet" start="PATH" end="PATH" delay="1" rateOfFire="0.2" radius="2"
///                          quantity="3" waves="2"/>
class KXSpawnCometsScript : public Component {
public:
    void Configure(const Element& element);
    void OnStart() override;

    std::string vfx;
    Handle<Node> startPoint;
    Handle<Node> endPoint;
    float delay = 0;       ///< Before each wave.
    float rateOfFire = 0;  ///< Seconds after each comet.
    float radius = 0;
    int32_t quantity = 0;
    int32_t waves = 0;

private:
    void SpawnComet() const;
    Vec3 Scattered(const Node& point) const;
};

}  // namespace tarnvale
