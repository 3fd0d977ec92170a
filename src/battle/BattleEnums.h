#pragma once

#include <cstdint>

namespace tarnvale {

// Defined with the tables; declared here so that the battle headers stay light.
enum _eMolinSkillType : int32_t;
enum _eSkillType : int32_t;
enum _eMolinSkillFuncType : int32_t;
enum _eSkillActiveConditionType : int32_t;
enum _eSkillEffectAddonType : int32_t;
enum _eStatusType : int32_t;
enum _eProfession : int32_t;

enum _eMolinState : int32_t { eMSIdle, eMSMove, eMSAttack, eMSSkill };

enum _eBattleLogType : int32_t { eBattleLogMakeDamage, eBattleLogRecovery, eBattleLogBeDamage, eBattleLogMax };

enum _eDamageEffectType : int32_t {
    eDamageEffectNormal,
    eDamageEffectSkill,
    eDamageEffectKOSkill,
    eDamageEffectStatusContinueDecHp,
    eDamageEffectAddHp,
    eDamageEffectProtected,
    eDamageEffectRecoveryByDamage,
};

enum _eMolinAnim : int32_t {
    eMolinAnimIdle,
    eMolinAnimSpecIdle,
    eMolinAnimIdleAttack,
    eMolinAnimAttack,
    eMolinAnimDunt,
    eMolinAnimSkill1,
    eMolinAnimSkill2,
    eMolinAnimSkill3,
    eMolinAnimSkill4,
    eMolinAnimStun,
    eMolinAnimWin,
    eMolinAnimDamage,
    eMolinAnimGather,
    eMolinAnimRun,
    eMolinAnimDeath,
    eMolinAnimBreak,
    eMolinAnimSkill2Charge,
    eMolinAnimSkill3Charge,
    eMolinAnimMax,
};

/// The points of a model at which effects attach.
enum _eModelLinkType : int32_t {
    eModelLinkHeadUp,
    eModelLinkHead,
    eModelLinkFoot,
    eModelLinkBody,
    eModelLinkLeftHand,
    eModelLinkRightHand,
    eModelLinkMax,
};

/// The levels of `MStatus::GetCannotUseSkillStatus`.
enum _eSkillLockLevel : int32_t {
    eSkillLockNone,
    eSkillLockSkills,  ///< Silenced: only the normal attack is left.
    eSkillLockAll,     ///< Stunned: the unit cannot fight.
};

}  // namespace tarnvale
