/*
 * Stages a finishing blow as a countdown of one second. SetKOFocus dims the scene lights, puts the
 * unit's model on the KO layer and freezes the battle, and OnUpdate takes all three back when the
 * time is up. Units focused during a running countdown restart it and are released together. The
 * lights can change only after OnCreate has stored their normal intensity.
 */
#include "battle/KOEffect.h"

#include "battle/AnimCallback.h"
#include "battle/BattleRules.h"
#include "battle/FxManager.h"
#include "battle/GameBattle.h"
#include "battle/IMolin.h"
#include "core/app/GameApplication.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/world/Light.h"
#include "model/Player.h"

namespace tarnvale {

namespace {

constexpr float kFocusSeconds = 1;
constexpr float kSpotlightIntensity = 2;
constexpr float kDimming = 3;

void FreezeBattle(bool bStop) {
    GameBattle* battle = CurrentBattle();
    // A PvP fight goes on during the blow; only the light and the layer change there.
    if (!battle || battle->IsPvp()) return;
    battle->KOStop(bStop);
    if (LocalPlayer()) LocalPlayer()->KOStop(bStop);
    if (battle->GetTarget()) battle->GetTarget()->KOStop(bStop);
    if (Effects()) Effects()->KOStop(bStop);
}

void PutOnLayer(const IMolin* unit, const char* layer) {
    if (unit && unit->GetTransform()) unit->GetTransform()->SetLayerRecursively(LayerByName(layer));
}

}  // namespace

void KOEffect::OnCreate() {
    _lightKOPlayer = GetNode()->Find<Light>("Directional Light (ko)");
    // Without the spotlight the list of scene lights stays empty, so nothing is dimmed either.
    if (!_lightKOPlayer) return Log::Error("transform.Find(Directional Light(ko))");
    for (const char* name : {"Directional Light", "Torch_light", "Directional Light (player)"}) {
        if (auto* light = GetNode()->Find<Light>(name)) _sceneLights.push_back({light, light->intensity});
    }
    _lightKOPlayer->intensity = kSpotlightIntensity;
    SetSpotlight(false);
}

void KOEffect::SetSpotlight(bool on) {
    for (const auto& [light, normalIntensity] : _sceneLights) {
        // Worked out from the stored value, not the present one, so a second focus does not darken
        // further: 1.5 becomes 0.5 both times.
        if (light) light->intensity = on ? normalIntensity / kDimming : normalIntensity;
    }
    if (!_lightKOPlayer) return;
    _lightKOPlayer->GetNode()->SetActive(on);
    _lightKOPlayer->SetEnabled(on);
}

void KOEffect::SetKOFocus(IMolin* m) {
    if (!m || !m->GetTransform()) return;
    _listKOFocus.emplace_back(m);
    _fTimeLeave = kFocusSeconds;
    SetSpotlight(true);
    // HasKOFocus reads this layer to tell who goes on moving, so it is set before the freeze.
    PutOnLayer(m, kKOPlayerLayer);
    if (AnimCallback* driver = m->GetAnimCallback()) driver->PlayKOLightEffect();
    FreezeBattle(true);
}

void KOEffect::OnUpdate() {
    // Zero or less means idle, which makes the release below run once per countdown.
    if (_fTimeLeave <= 0) return;
    _fTimeLeave -= Time::Delta();
    if (_fTimeLeave > 0) return;
    SetSpotlight(false);
    for (const IMolin* unit : std::exchange(_listKOFocus, {})) PutOnLayer(unit, kPlayerLayer);
    FreezeBattle(false);
}

// The scene is kept for the next fight, which must not open in the dark.
void KOEffect::OnDisable() {
    _fTimeLeave = 0;
    _listKOFocus.clear();
    SetSpotlight(false);
}

}  // namespace tarnvale
