// The enumerations of the relics and runes carried in a dungeon run. The item table stores their values.
#pragma once

#include <cstdint>

namespace tarnvale {

/// What a relic or rune does with its effect value.
enum _eRemainsRuneLikeEffectFunction : int32_t {
    eRRLEFSkill = 1,
    eRRLEFStatus = 2,
    eRRLEFPoolCardSpeedAddon = 3,
    eRRLEFRaceRestrainAddon = 4,
    eRRLEFKOSkillGetCardNow = 5,
    eRRLEFRateCopyGetUseCardP = 6,
    eRRLEFChestCoinAddonP = 7,
    eRRLEFAdventureShopNotDiamondDiscountP = 8,
    eRRLEFHPRecoveryPercent = 15,
    eRPLEFBattleRewardMoneyAddonPercent = 16,
    eRPLEFClearCardPoolLockTime = 18,
};

/// When it acts.
enum _eRemainsRuneLikeEffectCondition : int32_t {
    eRRLECKeep = 1,  ///< All the time.
    eRRLECEnterFighting = 2,
    eRRLECHumanRaceKOKill = 3,
    eRRLECBeastRaceKOSkill = 4,
    eRRLECShadowRaceKOSkill = 5,
    eRRLECEnemyTeamerDead = 6,
    eRRLECTeamerDead = 7,
    eRRLECUseSkillLevel2 = 8,
    eRRLECUseKOSkill = 9,
    eRRLECTeamerFirstWillDead = 10,
    eRRLECBaseInitCardLevel2AmountOverlay = 11,
    eRRLECSelfCastSkill = 12,
    eRRLECOnGet = 13,
    eRRLECSelfWillDead = 14,
    eRRLECBattleFinish = 15,
};

/// On whom it acts.
enum _eRemainsRuneLikeEffectTargetType : int32_t {
    eRRLETTFunc = 0,
    eRRLETTSelfTeamerAll = 1,
    eRRLETTSelfEPInt = 2,
    eRRLETTSeflEPAgi = 3,
    eRRLETTSelfEPPower = 4,
    eRRLETTSelfFrontStand = 5,
    eRRLETTSelfBackStand = 6,
    eRRLETTSelfMaxAttackVal = 7,
    eRRLETTEnemyMaxAttackVal = 8,
    eRRLETTEnemyTeamerAll = 9,
    eRRLETTConditionSelf = 10,
    eRRLETTEnemyFrontStand = 11,
    eRRLETTEnemyBackStand = 12,
};

/// What makes it stack: up to `eRRSCTGetRemains` an event that is counted, from there on a state of the run.
enum _eRemainsRuneStrengthenConditionType : int32_t {
    eRRSCTNone = 0,
    eRRSCTWinAdventureBattle = 1,
    eRRSCTPassMapLevel = 2,
    eRRSCTOpenChest = 3,
    eRRSCTBreakThings = 4,
    eRRSCTAdventureShoppTimes = 5,
    eRRSCTShrineTimes = 6,
    eRRSCTGetRemains = 8,
    eRRSCTTeamRaceHuman = 9,
    eRRSCTTeamRaceBleast = 10,
    eRRSCTTeamRaceShadow = 11,
    eRRSCTPurpleRemainsAmount = 12,
    eRRSCTAdventureTeamLifeAmount = 14,
    eRRSCTTotalRemainsAmount = 15,
    eRRSCTAdventureRaceAmount = 16,
    eRRSCTAdventureSkillStar23Amount = 17,
    eRRSCTFirstSkillPoolStars3Amount = 18,
};

}  // namespace tarnvale
