/*
 * Schedules a whole shower of template copies when it starts. Each timer then places one copy at a
 * random point around the start node, turned towards a random point around the end node; moving it
 * is left to the copy.
 */
#include "battle/effects/KXSpawnCometsScript.h"

#include "battle/FxManager.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace tarnvale {

void KXSpawnCometsScript::Configure(const Element& element) {
    vfx = element.String("comet");
    startPoint = GetNode()->Require(element.String("start"));
    endPoint = GetNode()->Require(element.String("end"));
    delay = element.Float("delay");
    rateOfFire = element.Float("rateOfFire");
    radius = element.Float("radius");
    quantity = element.Int("quantity");
    waves = element.Int("waves");
}

void KXSpawnCometsScript::OnStart() {
    float time = 0;
    for (int32_t wave = 0; wave < waves; ++wave) {
        // Time runs on across waves. With delay 1, rateOfFire 0.2 and quantity 3, the first wave
        // falls at 1, 1.2 and 1.4 s and the second starts at 2.6 s, because the last comet adds
        // its interval too.
        time += delay;
        for (int32_t comet = 0; comet < quantity; ++comet, time += rateOfFire) {
            Invoke("SpawnComet", time, [this] { SpawnComet(); });
        }
    }
}

void KXSpawnCometsScript::SpawnComet() const {
    // Checked at each shot, since either node may have gone since the timers were set.
    if (!startPoint || !endPoint || !IsRunning()) return;
    const Vec3 from = Scattered(*startPoint);
    Instantiate(LoadTemplate(vfx), from, LookRotation(Scattered(*endPoint) - from), EffectsNode());
}

Vec3 KXSpawnCometsScript::Scattered(const Node& point) const {
    // Each axis is drawn separately, so the points fill a cube with sides of twice the radius, not
    // a sphere.
    const auto draw = [this] { return Random::Cosmetic().RangeF(-radius, radius); };
    return point.Position() + Vec3{draw(), draw(), draw()};
}

}  // namespace tarnvale
