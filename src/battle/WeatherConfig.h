#pragma once

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

namespace tarnvale {

/// On the root of a battle scene: how hard it rains there, from 0 to 1.
///
///     <WeatherConfig rain="0.6"/>
class WeatherConfig : public Component {
public:
    void Configure(const Element& element) { _fRain = element.Float("rain"); }

    float _fRain = 0;
};

}  // namespace tarnvale
