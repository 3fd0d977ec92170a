#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/MagicBallConfig.h"
#include "core/base/GameEnums.h"
#include "engine/scene/Component.h"

namespace tarnvale {

/// On a model's root, any number of times: one effect that belongs to one moment of a skill.
///
///     <EffectOnAnimation skill="normal|active|ko|passive" skillId="0" step="-1" onTarget="false" status="false"
///                        link="body" effect="FX/slash" world="false" audio="CLIP"
///                        shake="0" shakeDelay="0" shakeTimes="0.1 0.4">
///       <projectile .../>       optional, see MagicBallSettings
///     </EffectOnAnimation>
///
/// `step` is -1 for the start of the cast, 100 + n when step n acts and n when it lands on a target (n from 0).
/// A projectile belongs on 100 + n: on n it would be fired again by its own hit. `skillId` is a skill's id or main id,
/// 0 for any. A `status` effect shows only when the step gives a status, and ends with it. With `world` the effect
/// stays where it appeared instead of following the link.
class EffectOnAnimation : public Component {
public:
    void Configure(const Element& element);
    bool Matches(_eMolinSkillType skilltype, int32_t idxStep, uint32_t idStatus, uint32_t idSkill) const;

    _eMolinSkillType _skillType = eSkillTypeMax;
    uint32_t _idSkillFix = 0;
    int32_t _idxStep = -1;
    bool _bTagetEffect = false;
    bool _bStatusEffect = false;
    _eModelLinkType _link = eModelLinkBody;
    std::string _prefabFX;
    std::optional<MagicBallSettings> _magicballFX;
    bool _bWorldPosition = false;
    std::string _audio;
    float _fShakeCamera = 0;
    float _fShakeCameraDelay = 0;
    std::vector<float> _arrShakeTime;
    bool _played = false;
};

}  // namespace tarnvale
