#pragma once

#include <string>

#include "battle/BattleEnums.h"
#include "engine/scene/Component.h"

namespace tarnvale {

class Element;

/// How a projectile starts, flies and lands.
///
///     link="rightHand" effect="FX/arrow" speed="10" audio="CLIP" hitEffect="FX/hit" hitFloor="false" hitAudio="CLIP"
///     life="0" collide="false"
///
/// With `life` (seconds) it flies level instead of homing and, with `collide`, strikes every enemy that its box
/// collider touches. Clips are named without their folder "skill/".
struct MagicBallSettings {
    static constexpr float kDefaultSpeed = 10;

    void Configure(const Element& element);

    _eModelLinkType _link = eModelLinkBody;
    std::string _prefabFX;
    std::string _prefabHitFX;
    bool _bHitFloor = false;
    float _fLifeMS = 0;  ///< Seconds, despite the name.
    bool _bCollideDamage = false;
    float _fMoveSpeed = kDefaultSpeed;
    std::string _audio;
    std::string _hitaudio;
};

/// On a model's root, `<MagicBallConfig .../>` makes its normal attacks fly as projectiles.
class MagicBallConfig : public Component, public MagicBallSettings {};

}  // namespace tarnvale
