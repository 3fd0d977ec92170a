#pragma once

#include <cstdint>

#include "engine/base/Color.h"

namespace tarnvale {

// The text colour of a hero quality 1 to 9; light grey for any other.
Color GetHeroQualityColor(uint32_t uQuality);
// The same for items, which also have a quality 0.
Color GetItemQualityColor(uint32_t uQuality);
// The tint of the marker under a hero of that quality.
Color GetHeroQualityFloorEffectColor(uint32_t uQuality);

}  // namespace tarnvale
