#pragma once

#include <cstdint>
#include <string_view>

namespace tarnvale {

class Element;

inline constexpr uint32_t kAllLayers = ~0u;

/// Lets templates use the 3D components, each under its class name.
void RegisterWorldElements();

/// The mask of `layers="A B"`, or of all layers, less those of `except="C D"`.
uint32_t ReadLayerMask(const Element& element);

}  // namespace tarnvale
