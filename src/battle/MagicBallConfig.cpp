/*
 * Fills a projectile's settings from the attributes of its template element, replacing all earlier
 * values.
 */
#include "battle/MagicBallConfig.h"

#include "battle/ModelInfo.h"
#include "engine/assets/Template.h"

namespace tarnvale {

void MagicBallSettings::Configure(const Element& element) {
    _link = ReadModelLink(element);
    _prefabFX = element.String("effect");
    _prefabHitFX = element.String("hitEffect");
    _bHitFloor = element.Bool("hitFloor");
    _fLifeMS = element.Float("life");
    _bCollideDamage = element.Bool("collide");
    // Only the speed names its own default here; it is 10.
    _fMoveSpeed = element.Float("speed", kDefaultSpeed);
    _audio = element.String("audio");
    _hitaudio = element.String("hitAudio");
}

}  // namespace tarnvale
