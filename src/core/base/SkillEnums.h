// The enumerations of skills and statuses.
#pragma once

#include <cstdint>

namespace tarnvale {

/// A skill slot of a hero.
enum _eMolinSkillType : int32_t {
    eSkillTypeNormal = 0,
    eSkillTypeActive = 1,
    eSkillTypeKO = 2,
    eSkillTypePassive = 3,
    eSkillTypeMax = 4,
};

/// Whether a skill is physical or magic.
enum _eSkillType : int32_t {
    eSkillPhysic = 0,
    eSkillMagic = 1,
};

/// What a skill is for; the card AI weighs cards by it.
enum _eMolinSkillFuncType : int32_t {
    eSkillFuncUnknow = 0,
    eSkillFuncDamage = 1,
    eSkillFuncDefence = 2,
    eSkillFuncRecovery = 3,
    eSkillFuncControl = 4,
    eSkillFuncStrengthen = 5,
    eSkillFuncWeaken = 6,
    eSkillFuncMax = 7,
};

/// When a skill fires.
enum _eSkillActiveConditionType : int32_t {
    eSACTUse = 0,
    eSACTPowerPointAuto = 1,
    eSACTTimeLoopAuto = 2,
    eSACTBeDunt = 3,
    eSACTHPLowHalf = 4,
    eSACTTeamerDead = 5,
    eSACTEnemyDead = 6,
    eSACTOnDamage = 7,
    eSACTUseSkillByHand = 8,
    eSACTSelfDead = 9,
    eSACTTargetDead = 10,
    eSACTEnterBattle = 11,
    eSACTOneKill = 12,
    eSACTSuccessFInishHoldSkill = 13,
    eSACTEnemyUseSkillByHand = 14,
    eSACTOnMakeDunt = 15,
    eSACTimeLoopAuto2 = 16,
};

/// Whom a skill step targets.
enum _eSkillTargetType : int32_t {
    eSTTSelf = 0,
    eSTTTeamer = 1,
    eSTTSelfAndPet = 2,
    eSTTEnemy = 9,
};

/// How a skill step chooses its targets.
enum _eSkillTargetConditionType : int32_t {
    eSTCAuto = 0,
    eSTCAttrLowest = 1,
    eSTCEnergyMax = 2,
    eSTCAttrHighest = 3,
    eSTCHasStatusID = 4,
    eSTSelf = 5,
    eSTTarget = 6,
};

/// The area of a skill step.
enum _eSkillRangeType : int32_t {
    eSRTSingle = 0,
    eSRTRect = 1,
    eSRTRectFront = 2,
    eSRTCircular = 3,
    eSRTFan = 4,
};

/// When a skill step lands.
enum _eSkillTriggerType : int32_t {
    eSTTNow = 0,
    eSTTReach = 1,
    eSTTMagicBall = 2,
};

/// The damage of a skill step.
enum _eSkillDamageType : int32_t {
    eSDTNone = 0,
    eSDTDamage = 1,
    eSTDRealHp = 2,
    eSDTDamageAddonCardPool = 3,
};

/// The extra effect of a skill step.
enum _eSkillEffectAddonType : int32_t {
    eSEATNone = 0,
    eSEATDamageRecoverySelf = 1,
    eSEATDamageReocveryTeam = 2,
    eSEATBuff = 3,
    eSEATRemoveDeBuff = 4,
    eSEATRemoveBuff = 5,
    eSEATSummon = 6,
    eSEATBuffAndMove = 7,
    eSEATBaseAttackRecoveryHp = 8,
    eSEATUseHPChangeStatusId = 9,
    eSEATTemp = 10,
    eSEATAddEnergy = 11,
    eSEATDecEnergy = 12,
    eSEATReliveTeamer = 13,
    eSEATCardPoolResetAdd2 = 14,
    eSEATCardPoolLockTime = 15,
    eSEATCardSpeedAndNowGet = 16,
};

/// The kind of a status.
enum _eStatusType : int32_t {
    eStatusTypeDecHp = 0,
    eStatusTypeAddHp = 1,
    eStatusTypeDecMp = 2,
    eStatusTypeAddMp = 3,
    eStatusTypeBaseSkillDamage = 4,
    eStatusTypeBaseAttrType = 5,
    eStatusTypeAddonAttr = 6,
    eStatusTypeDecAttr = 7,
    eStatusTypeXDamange = 8,
    eStatusTypeImmunityDebuffer = 9,
    eStatusTypeGoat = 10,
    eStatusTypeCaofeng = 11,
    eStatusTypeXuanyun = 12,
    eStatusTypeDamageRecoveryHp = 13,
    eStatusTypeProtectedHp = 14,
    eStatusTypeImmunityAllDamage = 15,
    eStatusTypeProtectedFixTimeDamage = 16,
    eStatusTypeFixSkillEffectAddon = 17,
    eStatusTypeCaofengHpByAttack = 18,
    eStatusTypeExtDamageBaseNormalAttackAndAttrType = 19,
    eStatusTypeRateXDuntRate = 20,
    eStatusTypeMakeDamageAddonStatusId = 21,
    eStatusTypeMakeDamageExtAddon = 22,
    eStatusTypeSkillcardDoubleTimesGet = 23,
    eStatusTypeCostHpChangeStatusDamageAddon = 24,
    eStatusTypeGoodStatusBornPool = 25,
    eStatusTypeBadStatusBornPool = 26,
    eStatusTypeDamageRebound = 27,
    eStatusTypeSelfMagicArea = 28,
    eStatusTypeTargetMagicArea = 29,
    eStatusTypeRecoveryHpByMakerAttackVal = 30,
    eStatusTypeProtectedHpByMakerAttackVal = 31,
    eStatusTypeDamageDec = 32,
    eStatusTypeCanotSkill = 33,
    eStatusTypeAttackAddonAndStatusAddonByNormalAttackTimeLoop = 34,
    eStatusTypeMagicAttackTypeXDamage = 35,
    eStatusTypePhysicAttackTypeXDamage = 36,
    eStatusTypeDoubleNormalAttackAndDoubleNormalAttackRecoveyHp = 37,
    eStatusTypeMakeDamageExtAddonAndRecoveryHpByExtAddon = 38,
    eStatusTypeBaseAttackDamageAndRecoveryMaker = 39,
    eStatusTypeAnshang = 40,
    eStatusTypeKONotBoss = 41,
    eStatusTypeKillRecoveryHP = 42,
    eStatusTypeBeDamageAddStatus = 43,
    eStatusTypeStoneLike = 44,
    eStatusTypeKeepLastHP = 45,
    eStatusTypeHpLoseAttackAddon = 46,
};

/// When a status applies.
enum _eStatusTriggerType : int32_t {
    eStatusTriggerTypeBorn = 0,
    eStatusTriggerTypeRemove = 1,
    eStatusTriggerTimeContinue = 2,
    eStatusTriggerByOverlay = 3,
    eStatusTriggerTimeContinueButNotfirttime = 4,
};

/// Bits that say what ends a status. `eSRLeaveFight` holds all those that end with the fight.
enum _eStatusRemoveCondition : int32_t {
    eSRCTimeUpSecond = 1,
    eSRCDead = 2,
    eSRCBeAttack = 4,
    eSRCNormalAttackUseCount = 8,
    eSRCEffectTime = 16,
    eSRCUseActiveOrKOSkill = 32,
    eSRCRecoveryHP = 64,
    eSRCInbornRemainRuneLike = 128,
    eSRCForver = 256,
    eSRCFetters = 512,
    eSRLeaveFight = 127,
};

/// A situation in which the card AI corrects its weights.
enum _eAICardWidgetFixConditonType : int32_t {
    eAICWFCTEnemyUseStrengthenFuncSkillWhenCommonTime = 0,
    eAICWFCTEnemyUseWeakenFuncSkillWhenCommonTime = 1,
    eAICWFCTEnemyUnitHpLow = 2,
    eAICWFCTSelfUnitHpLow = 3,
    eAICWFCTSelfUnitBy3StarsOrKOSkillDamageFuncSkillWhenCommonTime = 4,
    eAICWFCTEnemyGotKOSkillCardWhenLastCommonTime = 5,
    eAICWFCTSelfUnitHasStatusByStrengthenFuncSkill = 6,
};

}  // namespace tarnvale
