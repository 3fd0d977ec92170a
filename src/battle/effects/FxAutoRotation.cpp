/*
 * Sets a node's yaw from the game clock on every update.
 */
#include "battle/effects/FxAutoRotation.h"

#include <cmath>

#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace tarnvale {

void FxAutoRotation::Configure(const Element& element) {
    f360NeedSec = element.Float("period", f360NeedSec);
}

void FxAutoRotation::OnUpdate() {
    // The angle is computed afresh, not accumulated, so it cannot drift: with period 2, a time of
    // 2.5 s gives -90 degrees. A period of 0 would divide by zero and is skipped.
    if (f360NeedSec != 0) GetNode()->SetEuler({0, -360 * std::fmod(Time::Now(), f360NeedSec) / f360NeedSec, 0});
}

}  // namespace tarnvale
