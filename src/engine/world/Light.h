#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/world/Listed.h"
#include "engine/world/WorldElements.h"

namespace tarnvale {

/// Shines along its node's +z on the layers of its mask. A layer that no light reaches gets plain daylight.
///
///     <Light color="#FFF4DD" shade="#8F97B8" intensity="1" layers="PLAYER"/>
class Light : public Listed<Light> {
public:
    void Configure(const Element& element);

    /// What faces the light, and what faces away; the intensity scales both.
    Color color = Color::White();
    Color shade = Color::FromRgb(0x8F97B8);
    float intensity = 1;
    uint32_t cullingMask = kAllLayers;
};

/// The sky and fog of the cameras that see its node's layer.
///
///     <Environment zenith="#5B9FE0" horizon="#D8ECF5" horizon-at="0.8" fog="30 90"/>
class Environment : public Listed<Environment> {
public:
    void Configure(const Element& element);

    Color zenith = Color::Black();
    /// Also the colour of the fog.
    Color horizon = Color::Black();
    /// The share of the screen's height below the gradient.
    float horizonAt = 0.5f;
    /// The distances at which fog begins and is complete.
    Vec2 fog{1000, 2000};
};

}  // namespace tarnvale
