/*
 * Fills lights and environments from their template elements, with most attributes falling back to
 * the member's present value.
 */
#include "engine/world/Light.h"

#include "engine/assets/Template.h"

namespace tarnvale {

void Light::Configure(const Element& element) {
    color = element.Colour("color", color);
    shade = element.Colour("shade", shade);
    intensity = element.Float("intensity", intensity);
    cullingMask = ReadLayerMask(element);
}

void Environment::Configure(const Element& element) {
    zenith = element.Colour("zenith", zenith);
    // Falls back to the zenith just read, so an element that names only a zenith gets a sky of one
    // colour.
    horizon = element.Colour("horizon", zenith);
    horizonAt = element.Float("horizon-at", horizonAt);
    fog = element.Vector2("fog", fog);
    if (fog.y <= fog.x) element.Fail("needs a fog that ends further away than it begins");
}

}  // namespace tarnvale
