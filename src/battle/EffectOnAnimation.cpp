/*
 * Reads one effect description from a template and decides whether it fits a given moment of a
 * skill. `Configure` fills the fields once; `Matches` then compares them with the skill type,
 * step, status and skill id of the moment.
 */
#include "battle/EffectOnAnimation.h"

#include "battle/ModelInfo.h"
#include "data/tables/SkillDataConfig.h"
#include "engine/assets/Template.h"

namespace tarnvale {

void EffectOnAnimation::Configure(const Element& element) {
    // The result is cast straight to the enum, so the words must stay in the enum's order.
    _skillType =
        static_cast<_eMolinSkillType>(element.Choice("skill", {"normal", "active", "ko", "passive"}, eSkillTypeMax));
    _idSkillFix = element.Int("skillId");
    _idxStep = element.Int("step", _idxStep);
    _bTagetEffect = element.Bool("onTarget");
    _bStatusEffect = element.Bool("status");
    _link = ReadModelLink(element);
    _prefabFX = element.String("effect");
    _bWorldPosition = element.Bool("world");
    _audio = element.String("audio");
    _fShakeCamera = element.Float("shake");
    _fShakeCameraDelay = element.Float("shakeDelay");
    _arrShakeTime = element.Floats("shakeTimes");
    for (const Element& child : element.Children()) {
        if (child.Tag() != "projectile") child.Fail("only a projectile belongs here");
        // `emplace` replaces an earlier value, so the last of several projectiles counts.
        _magicballFX.emplace().Configure(child);
    }
}

bool EffectOnAnimation::Matches(_eMolinSkillType skilltype, int32_t idxStep, uint32_t idStatus,
                                uint32_t idSkill) const {
    // The integer division drops the lower digits of a full skill id and leaves its main id, so
    // one effect can serve all skills that share it.
    const bool forSkill =
        _idSkillFix == 0 || _idSkillFix == idSkill || _idSkillFix == idSkill / SkillData::kMainIdFactor;
    return IsEnabled() && _skillType == skilltype && forSkill && _idxStep == idxStep &&
           (!_bStatusEffect || idStatus != 0);
}

}  // namespace tarnvale
