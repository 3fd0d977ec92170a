#pragma once

#include <string>

#include "battle/ModelInfo.h"
#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

namespace tarnvale {

/// On a model's root: what its normal attacks show and play on the unit they hit.
///
///     <PhysicAttackHitConfig link="body" effect="FX/hit" audio="CLIP"/>
class PhysicAttackHitConfig : public Component {
public:
    void Configure(const Element& element) {
        _link = ReadModelLink(element);
        _prefabHitFX = element.String("effect");
        _audio = element.String("audio");
    }

    _eModelLinkType _link = eModelLinkBody;
    std::string _prefabHitFX;
    std::string _audio;  ///< Without its folder "skill/".
};

}  // namespace tarnvale
