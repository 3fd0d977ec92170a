// The enumerations of missions, achievements and tournaments.
#pragma once

#include <cstdint>

namespace tarnvale {

/// The period a mission belongs to.
enum _eMissionMainType : int32_t {
    // Zero is a real period here, so a zeroed field reads as this one and not as unset.
    eMMTNormal = 0,
    eMMTWeek = 1,
    eMMTLordTrial = 2,
};

/// A chain of main-line missions.
enum _eLineMissionType : int32_t {
    eLMTMainLine = 0,
    eLMTExtraLine = 1,
    // One past the last chain, so a loop from 0 to below it visits both.
    eLMTMax = 2,
};

/// The goal of a main-line mission.
enum _eMainLineMissionType : int32_t {
    // Counting starts at 1, so a zeroed value matches none of these goals.
    eMLMTItemHas = 1,
    eMLMTItemConsume = 2,
    eMLMTPassMapLevel = 3,
    eMLMTOpenFunc = 4,
};

/// The goal of a daily mission.
enum _eDayMissionType : int32_t {
    eDMTLogin = 0,
    eDMTSummon = 1,
    eDMTGuildBossChallenge = 2,
    eDMTCampaignPass = 3,
    eDMTTowerPass = 4,
    eDMTUpgradeHero = 5,
    eDMTStrengthenEquipment = 6,
    eDMTDice = 7,
    eDMTExpedition = 8,
    eDMTPVP = 9,
    // Shopping is 10 here but 1 in `_eWeekMissionType`. Both are unscoped enums that turn into
    // integers without a cast, so a stored number means nothing without the enum it came from.
    eDMTShopping = 10,
    eDMTInbornUpgrade = 11,
    eDMTGodEquipmentUpgrade = 12,
    eDMTShare = 13,
    // Not one past the last goal: a loop up to it also passes 14 to 29, which have no name here.
    eDMTMax = 30,
};

/// The goal of a weekly mission.
enum _eWeekMissionType : int32_t {
    eWMTExpeditionLoop = 0,
    eWMTShopping = 1,
    eWMTPVPTimes = 2,
    eWMTDiceTimes = 3,
    eWMTCampaignPass = 4,
    eWMTIdleGetCoin = 5,
    eWMTTowerNormalPass = 6,
    eWMTTowerAnyRacePass = 7,
    eWMTEquipmentUpgradeTimes = 8,
    eWMTHeroAwaken = 9,
    eWMTLoseActivityTimes = 10,
    eWMTSpinTime = 11,
    eWMTHeroUpgrade = 12,
    // As with the daily goals there is a gap below the maximum, here 13 to 29.
    eWMTMax = 30,
};

/// A mission of the newcomers' trial; each name ends in its value.
enum _eTrialMissionType : int32_t {
    eLTMTPlayerLevelReach0 = 0,
    eLTMTEquipmentStrengthen1 = 1,
    eLTMTShopBuyTimes2 = 2,
    eLTMTShare3 = 3,
    // One kind of goal can hold several values: this one returns as 10, 25, 39 and 48. Code that
    // handles the kind has to cover each of them.
    eLTMTSummonElite4 = 4,
    // Spelled with one T fewer than `eLTMTTowerNormalTime16`, so a text search for "eLTMTTower"
    // passes it by.
    eLTMTowerNormalTimes5 = 5,
    eLTMTUpgradeHero6 = 6,
    eLTMTCampaignLevel7 = 7,
    eLTMTCollectIdle8 = 8,
    eLTMTSummonTen9 = 9,
    eLTMTSummonElite10 = 10,
    eLTMTCampaignLevel11 = 11,
    eLTMTShopBuyTimes12 = 12,
    eLTMTDayMissionScore13 = 13,
    eLTMTJoinGuild14 = 14,
    eLTMTPVPTimes15 = 15,
    eLTMTTowerNormalTime16 = 16,
    eLTMTUpgradeHero17 = 17,
    eLTMTSummonTen18 = 18,
    eLTMTHeroAwaken19 = 19,
    eLTMTDayMissionScore20 = 20,
    eLTMTCampaignLevel21 = 21,
    eLTMTTowerNormalTime22 = 22,
    eLTMTShopBuyTimes23 = 23,
    eLTMTShare24 = 24,
    eLTMTSummonElite25 = 25,
    eLTMTUpgradeHero26 = 26,
    eLTMTHeroAwaken27 = 27,
    eLTMTSummonTen28 = 28,
    eLTMTEquipmentStrengthen29 = 29,
    eLTMTDayMissionScore30 = 30,
    eLTMTCampaignLevel31 = 31,
    eLTMTTowerNormalTime32 = 32,
    eLTMTShopBuyTimes33 = 33,
    eLTMTHeroMissionTimes34 = 34,
    eLTMTPVPTimes35 = 35,
    eLTMTHeroMaxLevel36 = 36,
    eLTMTRHeroAwaken37 = 37,
    eLTMTEquipmentStrengthen38 = 38,
    eLTMTSummonElite39 = 39,
    eLTMTDayMissionScore40 = 40,
    eLTMTCampaignLevel41 = 41,
    eLTMTExpeditionTimes42 = 42,
    eLTMTShopBuyTimes43 = 43,
    eLTMTHeroMissionTimes44 = 44,
    eLTMTPVPTimes45 = 45,
    eLTMTHeroFire46 = 46,
    eLTMTHeroMaxLevel47 = 47,
    eLTMTSummonElite48 = 48,
    eLTMTSummonTen49 = 49,
    // The values from 0 to 49 are all taken, so this is both their count and the first free
    // number. A new mission takes 50 and moves the maximum up.
    eLTMTMax = 50,
};

/// An achievement.
enum _eAchievementType : int32_t {
    eATNolveFans = 0,
    eATPvpScores = 1,
    eATPvpTimes = 2,
    eATTeamOfJoker = 3,
    eATCampaign = 4,
    eATExpedition = 5,
    eATIdleCollectOfCoin = 6,
    eATIdleCollectOfEssence = 7,
    eATLegendOfSummon = 8,
    eATHeroLevel = 9,
    eATShoppingTimes = 10,
    eATShereDaytimes = 11,
    eATStrengthenMaster = 12,
    eATGodWeaponTotalLevel = 13,
    eATInbornTotalLevel = 14,
    eATRelicEquipmentCollect = 15,
    eATSpinOQiTotalValue = 16,
    eATPlayerLevel = 17,
    eATTowerLevel = 18,
    // The four races follow in the order human, beast, shadow, god, the same as in
    // `_eMissionActivityType`, where they are 6 to 9. The two runs lie 13 apart.
    eATTowerLevelHuman = 19,
    eATTowerLevelBeast = 20,
    eATTowerLevelShadow = 21,
    eATTowerLevelGod = 22,
    eATHeroMissionFinishTime = 23,
    eATForbiddenLandLevel = 24,
    eATSummonEliteHeroAmount = 25,
    // Leaves 26 to 39 without a name, so an index below the maximum need not be a named
    // achievement.
    eAchievementTypeMax = 40,
};

/// A timed activity made of stepped missions.
enum _eMissionActivityType : int32_t {
    // Zero is no activity here.
    eMATAbyssAdventureKill = 1,
    eMATAbyssAdventureRemains = 2,
    eMATAbyssAdventureChest = 3,
    eMATAbyssAdventureBreak = 4,
    eMATAbyssSolunMission = 5,
    eMATHonorRaceHuman = 6,
    eMATHonorRaceBeast = 7,
    eMATHonorRaceShadow = 8,
    eMATHonorRaceGod = 9,
    eMATWeekRirAcitityOpen = 10,
    // The values jump from 10 to 15, and no maximum is declared, so a plain counting loop does not
    // fit this enum.
    eMATWeek = 15,
    eMATPvpHonor = 16,
};

/// A way of scoring in the personal tournament.
enum _ePersonTournamentRuleType : int32_t {
    ePTRTCampaignPassType = 0,
    ePTRTNormalTowerPassType = 1,
    ePTRTRaceTowerPassType = 2,
    // Worth 3 here, while the guild tournament's `eGTRTSpinOneType` is 5; the rule numbers of the
    // two tournaments are not interchangeable.
    ePTRTSpinOneType = 3,
    ePTRTSpinRaceType = 4,
    ePTRTDayMissionType = 5,
    ePTRTMax = 6,
};

/// A way of scoring in the guild tournament.
enum _eGuildTournamentRuleType : int32_t {
    eGTRTGuildImmolateType = 0,
    eGTRTGuildMineType = 1,
    eGTRTGuildBossType = 2,
    eGTRTGuildWeekMissionType = 3,
    // Distinct from `eGTRTSpinOneType` just below, so the two are told apart by value, 4 and 5.
    eGTRTGuildSpinOneType = 4,
    eGTRTSpinOneType = 5,
    eGTRTSpinRaceType = 6,
    eGTRTMax = 7,
};

}  // namespace tarnvale
