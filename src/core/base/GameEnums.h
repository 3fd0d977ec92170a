// The enumerations that tables, records, the game and the windows share. Their values are stored and sent.
#pragma once

#include <cstdint>

#include "core/base/MissionEnums.h"
#include "core/base/RemainsEnums.h"
#include "core/base/SkillEnums.h"

namespace tarnvale {

/// A currency. The value is also its row in the item table and its place in the player's purse.
enum _eMoneyType : int32_t {
    eMoneyUnknow = 0,
    eMoneyDiamond = 1,
    eMoneyTrialScore = 2,
    eMoneyExp = 3,
    eMoneyLuxuryPass = 4,
    eMoneyCoin = 5,
    eMoneyEssence = 6,
    eMoneyBlackCoin = 7,
    eMoneyAwakenPotion = 8,
    eMoneyExpidition = 9,
    eMoneyPvp = 10,
    eMoneyGuild = 11,
    eMoneyVipPoints = 12,
    eMoneyMolinCoin = 13,
    eMoneyTalentStone = 14,
    eMoneyRelicDust = 15,
    eMoneyRelicStone = 16,
    eMoneyAbyssLandTicket = 17,
    eMoneyForbiddenLandTicket = 18,
    eMoneyTraderCoin = 19,
    eMoneyHerbsCoin = 20,
    eMoneyGodEquipmentStone = 21,
    eMoneyMax = 30,
};

/// The race of a hero.
enum _eRaceType : int32_t {
    eRaceUnknow = 0,
    eRaceHuman = 1,
    eRaceBeast = 2,
    eRaceShadow = 3,
    eRaceGod = 4,
    eRaceMax = 5,
};

/// How a hero fights. `eProfessionMax` also stands for "any".
enum _eProfession : int32_t {
    eProfessionWarrior = 0,
    eProfessionMage = 1,
    eProfessionAssassin = 2,
    eProfessionMax = 3,
};

/// The class of equipment a hero wears.
enum _eEquipmentProfessionType : int32_t {
    eEquipmentProfessionUnknow = 0,
    eEquipmentProfessionPower = 1,
    eEquipmentProfessionIntelligence = 2,
    eEquipmentProfessionAgility = 3,
    eEquipmentProfessionMax = 4,
};

/// The fighting attributes. The last three members are positions used by the attribute windows.
enum _eRoleAttrType : int32_t {
    eRAHP = 0,
    eRAAttack = 1,
    eRADefence = 2,
    eRADuntRate = 3,
    eRADuntAddon = 4,
    eRADuntAddonDP = 5,
    eRADodge = 6,
    eRAHit = 7,
    eRAPhysicDamageDP = 8,
    eRAMagicDamageDP = 9,
    eRADamageDP = 10,
    eRADamageAP = 11,
    eRARecoveryHpByMakeDamage = 12,
    eRAAttackSpeed = 13,
    eRAHPBasePercent = 14,
    eRAAttackBasePercent = 15,
    eRADefenceBasePercent = 16,
    eRAHPAllPer = 17,
    eRAAttackAllPer = 18,
    eRADefenceAllPer = 19,
    eRADodgePercent = 20,
    eRAHitPercent = 21,
    eRAMax = 22,
    eRALevel1 = 3,
    eRALevel2 = 14,
    eRARoleAttrShow = 13,
};

/// The kind of an item.
enum _eItemType : int32_t {
    eItemTypeUnknow = 0,
    eItemTypeEquip = 1,
    eItemTypeHeroStone = 2,
    eItemTypeConsume = 3,
    eItemTypeMaterial = 4,
    eItemTypeTemp = 5,
    eItemTypeRelicEquipment = 6,
    eItemTypeHeroSoulStone = 7,
    eItemTypePack = 8,
    eItemTypeRemains = 9,
    eItemTypeSkillCard = 10,
    eItemTypeRune = 11,
    eItemTypeGem = 12,
    eItemTypePetStone = 13,
    eItemTypeRedPack = 14,
};

/// The quality of an item; named by game text `eGTEquipmentQualityName` + quality.
enum _eItemQuality : int32_t {
    eItemQualityGrey = 0,
    eItemQualityGreen = 1,
    eItemQualityBlue = 2,
    eItemQualityBluePlus = 3,
    eItemQualityPurple = 4,
    eItemQualityPurplePlus = 5,
    eItemQualityOrange = 6,
    eItemQualityOrangePlus = 7,
    eItemQualityRed = 8,
    eItemQualityRedPlus = 9,
    eItemQualityMax = 10,
};

/// An equipment slot of a hero, and the subkind of the equipment that fits it.
enum _eItemEquipType : int32_t {
    eItemEquipWeapon = 0,
    eItemEquipHead = 1,
    eItemEquipClothes = 2,
    eItemEquipShoes = 3,
    eItemEquipMax = 4,
};

/// A relic slot of a hero.
enum _eRelicEquipType : int32_t {
    eRelicEquipSlot0 = 0,
    eRelicEquipSlot1 = 1,
    eRelicEquipMax = 2,
};

/// The subkind of a consumable.
enum _eItemConsumeType : int32_t {
    eItemConsumeUnknow = 0,
    eItemConsumeRelive = 1,
    eItemConsumeAddHp = 2,
    eItemConsumeAddAttackPercent = 3,
    eItemConsumeLocalPort = 4,
    eItemConsumeExchangeHero = 5,
    eItemConsumeMoveShoes = 6,
    eItemConsumeProtectedShoes = 7,
    eItemConsumeMax = 10,
};

/// What becomes of an item when a dungeon run ends.
enum _eItemAdventureFlag : int32_t {
    eIAFNone = 0,
    eIAFTemp = 1,
    eIAFForever = 2,
};

/// Which of the two backpacks.
enum _eBackpackType : int32_t {
    eBackpackTypeNormal = 0,
    eBackpackTypeAdventure = 1,
    eBackpackTypeMax = 2,
};

/// A place where an item can be obtained.
enum _eHelpGotoType : int32_t {
    eLGTMarket = 1,
    eLGTMarketFund = 2,
    eLGTMission = 3,
    eLGTWeekMission = 4,
    eLGTRirForus = 5,
    eLGTCampaign = 6,
    eLGTTower = 7,
    eLGTTowerSome = 8,
    eLGTIdle = 9,
    eLGTShop = 10,
    eLGTExpedition = 11,
    eLGTForbidden = 12,
    eLGTGuildBoss = 13,
    eLGTPvp = 14,
    eLGTLoseActivity = 15,
    eLGTGuildMine = 16,
    eLGTMarketII = 17,
    eLGTMarketIII = 18,
};

/// A god weapon; 0 is none.
enum _eGodEquipmentType : int32_t {
    eGodEquipmentNone = 0,
    eGodEquipmentSlot0 = 1,
    eGodEquipmentSlot1 = 2,
    eGodEquipmentSlot2 = 3,
    eGodEquipmentSlot3 = 4,
    eGodEquipmentSlot4 = 5,
    eGodEquipmentSlot5 = 6,
    eGodEquipmentSlot6 = 7,
    eGodEquipmentSlot7 = 8,
    eGodEquipmentSlotMax = 9,
};

/// A node of the talent tree; the table gives the nodes their meaning.
enum _eInbornType : int32_t {
    eInbornTypeMax = 16,
};

/// A saved formation.
enum _eTeamType : int32_t {
    eTeamDefault = 0,
    eTeamExpedition = 1,
    eTeamTowerA = 2,
    eTeamTowerB = 3,
    eTeamPeakPVPI = 4,
    eTeamPeakPVPII = 5,
    eTeamPeakPVPIII = 6,
    eTeamAdvanture = 7,
    eTeamRaceI = 8,
    eTeamRaceII = 9,
    eTeamRaceIII = 10,
    eTeamRaceIV = 11,
    eTeamReverseI = 12,
    eTeamReverseII = 13,
    eTeamTempI = 14,
    eTeamTempII = 15,
    eTeamTempIII = 16,
    eTeamTempIV = 17,
    eTeamTempV = 18,
    eTeamMax = 19,
};

/// A kind of fight.
enum _eActivityType : int32_t {
    eActivityTypeCampaign = 0,
    eActivityTypePVP = 1,
    eActivityTypeMijingI = 2,
    eActivityTypeMijingII = 3,
    eActivityTypeChonglinQiyuI = 4,
    eActivityTypeChonglinQiyuII = 5,
    eActivityTypeChonglinQiyuIII = 6,
    eActivityTypeExpedition = 7,
    eActivityTypeTower = 8,
    eActivityTypeTowerHuman = 9,
    eActivityTypeTowerBeast = 10,
    eActivityTypeTowerShadow = 11,
    eActivityTypeTowerGod = 12,
    eActivityTypeWorldBoss = 13,
    eActivityTypeForbiddenLand = 14,
    eActivityTypeGuildBoss = 15,
    eActivityTypeAbyssBestialTide = 16,
    eActivityTypeAbyssLand = 17,
    eActivityTypeGem = 18,
    eActivityTypeFoundDragon = 19,
    eActivityTypeDoubleTowerA = 20,
    eActivityTypeDoubleTowerB = 21,
    eActivityTypePeakPVPI = 22,
    eActivityTypePeakPVPII = 23,
    eActivityTypePeakPVPIII = 24,
    eActivityTypeMax = 29,
    // The top bits of a hero record's mask, above the bit of each activity.
    eMolinAdventureTeamFlag = 29,
    eMolinAdventureAvater = 30,
    eMolinLockUnlockMaskBit = 31,
};

/// The way a dungeon run is played.
enum _eAdventureMode : int32_t {
    eAdventureModeNormal = 1,
    eAdventureModeLimitTimeChest = 5,
    eAdventureModeMax = 15,
};

/// A kind of dungeon.
enum _eCopymapType : int32_t {
    eCopymapUnknow = 0,
    eCopymapAbyssLand = 1,
    eCopymapForbiddenLand = 2,
    eCopymapMax = 3,
};

/// A function of the game that opens as the player advances.
enum _eSystemLockType : int32_t {
    eSLockNone = 0,
    eSLockCampaignIdle = 1,
    eSLockSpin = 2,
    eSLockAwaken = 3,
    eSLockResest = 4,
    eSLockFire = 5,
    eSLockMarket = 6,
    eSLockSpinWish = 7,
    eSLockPVP = 8,
    eSLockPeakPVP = 9,
    eSLockDoubleTower = 10,
    eSLockAuto = 11,
    eSLockBattleSpeed2 = 12,
    eSLockExpedition = 13,
    eSLockActivity = 14,
    eSLockTower = 15,
    eSLockTowerHuman = 16,
    eSLockTowerBeast = 17,
    eSLockTowerShadow = 18,
    eSLockTowerGod = 19,
    eSLockShop = 20,
    eSLockHeroMisson = 21,
    eSLockRank = 22,
    eSLockRelicEquipment = 23,
    eSLockInborn = 24,
    eSLockChat = 25,
    eSLockWorldChat = 26,
    eSLockGuildJoin = 27,
    eSLockGuildCreate = 28,
    eSLockGuildBoss = 29,
    eSLockGuildMine = 30,
    eSLockGuildImmolate = 31,
    eSLockGuildTournament = 32,
    eSLockGuildShop = 33,
    eSLockGuildBattle = 34,
    eSLockForbidden = 35,
    eSLockGodWeapon = 36,
    eSLockQuickIdle = 37,
    eSLockHandPort = 38,
    eSLockCampaignSupply = 39,
    eSLockTournament = 40,
    eSLockSoulResonance = 41,
    eSLockSpeedBow = 42,
    eSLockAbyssLand = 43,
    eSLockIntroduction = 44,
    eSLockGodEquipTip = 45,
    eSRaceAddonTip = 46,
    eSWeekHeroRace = 47,
    eSGemLand = 48,
    eSPetLand = 49,
    eSIntroduction_2 = 50,
    eSIntroduction_3 = 51,
    eSIntroduction_4 = 52,
    eSLockGuildImmolateCoin = 53,
    eSLockHeroRollback = 54,
    eSLockTypeMax = 55,
};

/// A ranking. The members after `eRTRankMax` name guild lists that travel in the same message.
enum eRankType : int32_t {
    eRTPowerRank = 0,
    eRTMapLevelRank = 1,
    eRTTowerNormalRank = 2,
    eRTTowerRaceHuman = 3,
    eRTTowerRaceBeast = 4,
    eRTTowerRaceShadow = 5,
    eRTTowerRaceGod = 6,
    eRTBasePvpRank = 10,
    eRTTournamentRank = 13,
    eRTTournamentLastSeasonRank = 14,
    eRTForbiddenLandRank = 15,
    eRTWorldBossRank = 16,
    eRTGuildTournamentRank = 17,
    eRTGuildTournamentLastRank = 18,
    eRTRankMax = 19,
    eRTGuildSearchResult = 20,
    eRTGuildMemberListResult = 21,
    eRTGuildApplyListResult = 22,
};

/// A ranking of the tower and tide events.
enum _eXGameRankType : int32_t {
    eXGRTDoubleTowerA = 0,
    eXGRTDoubleTowerB = 1,
    eXGRTDoubleTowerTotal = 2,
    eXGRTAbyssBestialTide = 3,
    eXGRTMax = 4,
};

/// A kind of guild donation.
enum _eGuildImmolateType : int32_t {
    eGuildImmolateNormal = 0,
    eGuildImmolateCoin = 1,
    eGuildImmolateEssence = 2,
    eGuildImmolateMax = 3,
};

/// A soft-currency shop. `eShopSlotsMax` is the number of slots of each.
enum _eShopType : int32_t {
    eShopTypeNormal = 0,
    eShopTypeExpedition = 1,
    eShopTypePvp = 2,
    eShopTypeGuild = 3,
    eShopTypeHero = 4,
    eShopTypeAdventure = 5,
    eShopTypeAdventureTrader = 6,
    eShopTypeMax = 7,
    eShopSlotsMax = 15,
};

/// The kind of a market entry.
enum eMarketItemType : int32_t {
    eMarketItemTypeUnknow = 0,
    eMarketItemTypeConditionPack = 1,
    eMarketItemTypeSpecailLimit = 2,
    eMarketItemTypeDiamond = 3,
    eMarketItemTypeMonthCard = 4,
    eMarketItemTypeSuperMonthcard = 5,
    eMarketItemTypeGrow = 6,
    eMarketItemTypeWeekHero = 7,
    eMarketItemTypeFund = 8,
};

/// A fund, with the ranges of those that restart monthly and those that last seven days.
enum eMarketItemFundType : int32_t {
    eMarketItemFundTypeCampaign = 0,
    eMarketItemFundTypeTower = 1,
    eMarketItemFundTypeGem = 2,
    eMarketItemFundTypePet = 3,
    eMarketItemFundTypeLuxuryPass = 4,
    eMarketItemFundTypeAdvancedInborn = 5,
    eMarketItemFundTypeAdvancedGWeapon = 6,
    eMarketItemFundTypeAdvancedHero = 7,
    eMarketItemFundTypeAdvancedRelic = 8,
    eMarketItemFundTypeAdvancedPet = 9,
    eMarketItemFundOpen = 10,
    eMarketItemFundMax = 15,
    eMarketItemFundMonthLoopBegin = 4,
    eMarketItemFundMonthLoopEnd = 9,
    eMarketItemFund7DaysBegin = 5,
    eMarketItemFund7DaysEnd = 9,
};

/// What puts a condition pack on sale.
enum _eMarketConditionType : int32_t {
    eMarketConditionNone = 0,
    eMarketConditionCreateRole = 1,
    eMarketConditionLevel = 2,
    eMarketConditionVipLevel = 3,
    eMarketConditionMapLevel = 4,
    eMarketConditionLoginDays = 5,
    eMarketConditionOfflineDays = 6,
    eMarketConditionMainCityLevel = 7,
    eMarketConditionFixHeroSpin = 8,
    eMarketConditionTotalSpin = 9,
    eMarketConditionEliteHero = 10,
    eMarketConditionGodWeapon = 11,
};

/// The period of a purchase limit. `eMarketItemLimitMax` is the number of bought-count slots.
enum _eMarketLimitType : int32_t {
    eMLTUnknow = 0,
    eMLTDay = 1,
    eMLTWeek = 2,
    eMLTMonth = 3,
    eMLTForever = 4,
    eMarketItemLimitMax = 64,
};

/// A kind of summon.
enum _eMarketSpinType : int32_t {
    eMarketSpinTypeNormal = 0,
    eMarketSpinTypeGuild = 1,
    eMarketSpinTypeWish = 2,
    eMarketSpinTypeRace0 = 3,
    eMarketSpinTypeRace1 = 4,
    eMarketSpinTypeRace2 = 5,
    eMarketSpinTypeRace3 = 6,
    eMarketSpinTypeMax = 7,
};

/// A board of the slot-machine game.
enum _eMatrixSlotGameType : int32_t {
    eMSGDiamondType = 0,
    eMSGGemType = 1,
    eMSGPetType = 2,
    eMSGTypeMax = 3,
};

}  // namespace tarnvale
