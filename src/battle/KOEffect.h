#pragma once

#include <vector>

#include "battle/UnitRef.h"
#include "engine/scene/Component.h"

namespace tarnvale {

class Light;

/// The finishing blow, on a battle scene's "Lights": dims the scene, spotlights the caster and, outside PvP, freezes
/// everybody else for a second.
class KOEffect : public Component {
public:
    void SetKOFocus(IMolin* m);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    float _fTimeLeave = 0;
    std::vector<UnitRef> _listKOFocus;

private:
    struct SceneLight {
        Handle<Light> light;
        float normalIntensity;
    };

    void SetSpotlight(bool on);

    std::vector<SceneLight> _sceneLights;
    Handle<Light> _lightKOPlayer;
};

}  // namespace tarnvale
