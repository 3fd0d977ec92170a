#pragma once

#include "core/base/GameEnums.h"
#include "net/wire/DungeonRecords.h"
#include "net/wire/HeroRecords.h"
#include "net/wire/SocialRecords.h"

namespace tarnvale {

class IPlayer;

inline constexpr uint32_t kFirstPlayerId = 100001;  // lower ids are robots

// Bit numbers.
enum eMyRoleMask : int32_t {
    eGMFlag = 0,
    eUnlawFlag = 1,
    eChangeNameFlag = 2,
    ePvpTeamAutoSet = 3,
    eAutoFireLowQualityHero = 4,
    eAccountBlindContact = 5,
    eAccountSubscribeNewServer = 6,
    eAccountLikeWechat = 7,
    eAccountLikeQQ = 8,
    eAccountLikeFB = 9,
    eRecommendGetReward = 10,
    eRecommendPerdayReward = 11,
    eBirthdayReward = 12,
    eBeJoinGuild = 13,
    eFreeCoinPack = 14,
    eCrashLoseTickets = 15,
    ePerdaySuperBow = 16,
    eMRMMax = 17,
};

// Bit numbers.
enum _eWelfareFlag : int32_t {
    eIAPPackFlagBegin = 0,
    eIAPPackFlagMax = 10,
    eTodayVipPointsReward = 11,
    eSpin1000Free = 12,
    eSpin1000IAP = 13,
    eIAPFirstGot = 14,
    eIAPFirstRewardStep1 = 15,
    eIAPFirstRewardStep2 = 16,
    eIAPFirstRewardStep3 = 17,
    eWelfareFlagMax = 18,
};

// A role's identity.
struct _stRoleRegInfo : WireRecord {
    uint32_t idRole = 0;
    uint32_t uFace = 0;
    std::string szName;
    std::string szSNSKey;

    uint32_t GetFaceId() const { return FaceIdOf(uFace); }
    uint32_t GetFaceFrame() const { return FaceFrameOf(uFace); }
    uint32_t GetFaceFrameTimes() const { return FaceFrameTimesOf(uFace); }
    void Fields(FieldVisitor& visit) override;
    // Every record of the chain, a whole player record too, writes only these four fields.
    void Buff(ByteStreamBuff& buff) const final;
};

// A role's summary, as role lists and arena targets show it.
struct _stRoleSynch : _stRoleRegInfo {
    uint32_t uLevel = 0;
    uint32_t uCampaignLevel = 0;
    uint32_t idTitle = 0;
    uint32_t uCredit = 0;
    uint32_t uTeamPower = 0;
    uint32_t uPvpTeamPower = 0;
    uint32_t uPVPScore = 0;

    std::shared_ptr<_stRankPlayerBase> GetRankBaseInfo() const;
    void Fields(FieldVisitor& visit) override;
};

/// The five places of a team. A place holds a hero record, which may be the hero's own; an empty place holds an empty
/// record.
using HeroSlots = std::array<std::shared_ptr<_stMolinInfo>, kTeamSlots>;
HeroSlots EmptyHeroSlots();

// A role's public profile. With uLevel 0 it is a team of monsters, named by arrPVPTeamInfo.
struct _stRoleInfo : _stRoleSynch {
    uint32_t uLastOnlineTime = 0;
    uint8_t ucVipLevel = 0;
    uint16_t usPVPRank = 0;
    uint16_t usPVPRankMax = 0;
    uint32_t uAbyssBestialTideScore = 0;
    uint32_t uPVPScoreMax = 0;
    uint16_t usPeakPvpRank = 0;
    uint16_t usPeakPvpRankMax = 0;
    uint32_t idGuild = 0;
    uint8_t ucGuildJob = 0;  // an eGuildJob
    uint32_t uGuildTotalScore = 0;
    uint32_t uGuildTodayScore = 0;
    uint32_t uGuildBossScore = 0;
    std::string szGuildName;
    std::array<uint8_t, 16> arrInbornLevel{};       // by _eInbornType
    std::array<uint8_t, 9> arrGodEquipmentLevel{};  // by _eGodEquipmentType
    Grid<uint32_t, 9, 10> arrGodEquipmentBlessing{};
    Grid<uint8_t, 9, 3> arrGodEquipmentGem{};
    uint8_t ucGodEquqiupmentPvpInstall = 0;
    uint16_t usSoulResonanceLevel = 0;
    std::array<uint32_t, 10> arrSoulResonanceId{};
    HeroSlots arrPVPTeamInfo = EmptyHeroSlots();  // the arena defence team
    std::array<HeroSlots, 3> arrPeakArenaTeamInfo{EmptyHeroSlots(), EmptyHeroSlots(), EmptyHeroSlots()};
    std::array<_stPetInfo, 30> arrPets;

    // Not sent.
    RecordList<_stMolinInfo> listMolin;
    std::shared_ptr<IPlayer> _player;

    bool isPvpTeamInfoEmpty() const;
    // Appends a copy of every defending hero to listMolin, without looking for duplicates.
    void ForPVP();
    bool IsRobot() const { return idRole < kFirstPlayerId; }
    // The fighting side built from this record on first use. The model defines these two, next to IPlayer.
    IPlayer* GetPlayer();
    void ReflashPlayer();
    void Fields(FieldVisitor& visit) override;
};

// The whole state of the local player. The fields are part I; the three lists follow in parts II to IV.
struct _stPlayerData : _stRoleInfo {
    uint16_t usMolinAmount = 0;
    uint16_t usBackpackItemAmount = 0;
    uint16_t usAdventureBackpackItemAmount = 0;
    uint16_t usMolinSlotExtendSize = 0;
    uint32_t uUUID = 0;    // the last item id issued
    uint32_t uMyFlag = 0;  // bits of eMyRoleMask
    uint32_t uIAPThisMonth = 0;
    std::array<uint32_t, kMoneyKinds> arrMoney{};  // by _eMoneyType
    uint32_t uVirtualCoin = 0;                     // the in-house pay coin
    uint32_t uRoleCreateTime = 0;
    uint32_t uGameTime = 0;  // below 2 marks a new role
    uint16_t usPlayerLevelRewardStep = 0;
    uint8_t ucTodayAdRewardTimes = 0;
    uint32_t uSharedTimes = 0;
    uint8_t ucTodayShareTimes = 0;
    uint32_t uLoginDays = 0;
    uint32_t uMonthLoginDayRewardStep = 0;
    uint32_t uAccumulateSharedRewardStep = 0;
    uint32_t uAccumulateLoginDayRewardStep = 0;
    uint32_t uQuickIdleLoop = 0;
    uint16_t usTodayQuickIdleTimes = 0;
    uint32_t uLastGotIdleRewardTime = 0;
    uint32_t uLastGotIdleEquipmentTime = 0;
    uint32_t uLastGotIdleRelicEquipDustTime = 0;
    uint32_t uLastGotIdleInbornStoneTime = 0;
    uint32_t uGotIdleSpecailRewardTime = 0;
    uint32_t uLastGotIdleAwakenPotionTime = 0;
    uint32_t uLastGotIdleGodStoneTime = 0;
    uint32_t usSpeedBowTodayBuyTimes = 0;
    uint32_t usSpeedBowLeaveTimes = 0;
    uint32_t uSpinTotalTimes = 0;
    uint32_t uSpinTotalTimesForReward = 0;
    uint32_t uSpinTotalTimesRewardGetStep = 0;
    uint32_t uSpinTotalTimesForWish = 0;
    std::array<uint16_t, 10> arrSpinWishHero{};
    uint32_t uSpinRaceReflashLastTime = 0;
    uint8_t ucSpinCurrentRace = 0;
    std::array<uint32_t, 7> arrSpinLuckPoints{};  // by _eMarketSpinType
    std::array<uint32_t, 5> arrSpinEliteHeroGetMask{};
    uint32_t idLastWantIAPMarketId = 0;
    uint32_t uMarketItemBuyMask = 0;
    std::array<uint8_t, 64> arrMarketItemLimit{};
    std::array<uint16_t, 20> arrMarketActivePackId{};
    std::array<uint32_t, 20> arrMarketActivePackExpireTime{};
    uint32_t uMarketActivePackNewMask = 0;
    uint16_t usTodayMarketItemIAPTimes = 0;
    uint32_t uTotalIAP = 0;
    uint32_t uMonthcardExpireTime = 0;
    uint32_t uSuperMonthcardExpireTime = 0;
    uint8_t ucMarketEquipmentCurrentRace = 0;
    uint32_t uHolidayCardFlag = 0;
    std::array<uint32_t, 2> arrHolidayCardCollectMask{};
    uint32_t idWeekHero = 0;
    uint32_t uWeekHeroFreeGotMask = 0;
    uint8_t ucWeekRace = 0;
    uint32_t uWeekRaceFreeGotMask = 0;
    uint32_t uWelfareFlag = 0;  // bits of _eWelfareFlag
    uint32_t uWeekLoginRewardGotFlag = 0;
    uint32_t uVipLevelRewardMask = 0;
    uint16_t usFreeSpin1000Times = 0;
    uint16_t usRedPackToday = 0;
    std::array<uint32_t, 3> arrMatrixSlotGameMask{};  // by _eMatrixSlotGameType
    Grid<uint32_t, 7, 15> arrShopInfo{};
    std::array<uint32_t, 7> arrShopItemBuyMask{};
    std::array<uint8_t, 7> arrShopTodayReflashTime{};
    std::array<uint32_t, 2> arrMissionScoreGotMask{};  // daily, weekly
    std::array<uint32_t, 2> arrMissionScores{};
    std::array<uint32_t, 2> arrMissionGotMask{};
    Grid<uint32_t, 2, 30> arrMissionData{};    // daily, weekly
    std::array<uint16_t, 2> arrLineMission{};  // by _eLineMissionType
    std::array<uint32_t, 2> arrLineMissionData{};
    uint32_t uFundIAPMask = 0;               // bits of eMarketItemFundType
    std::array<uint16_t, 15> arrFundLoop{};  // by eMarketItemFundType
    std::array<uint32_t, 15> arrFundFreeGotFlag{};
    std::array<uint32_t, 15> arrFundIAPGotFlag{};
    std::array<uint8_t, 15> arrFundLoginPassDays{};
    uint32_t uLoginDayLuxuryRewardGotMask = 0;
    uint32_t uCastleMassRewardGotMask = 0;
    uint32_t uLordTrialStepChestRewardGotMask = 0;
    std::array<uint32_t, 2> arrLordTrialRewardGotMasks{};
    std::array<uint32_t, 50> arrLordTrialMissionData{};  // by _eTrialMissionType
    uint8_t ucExpeditionTodayResetTimes = 0;
    uint8_t ucTodayExpeditionRewardGotStep = 0;
    std::array<uint32_t, 15> arrExpeditionTarget{};  // role ids
    std::array<uint32_t, 5> arrExpeditionLastHpMPrecent{};
    std::array<uint16_t, 29> arrActivityTodayTimes{};  // by _eActivityType
    std::array<uint16_t, 29> arrActivityPassStep{};    // by _eActivityType
    Grid<uint32_t, 19, 5> arrTeamSetting{};            // hero ids by _eTeamType; 0 is an empty slot
    uint8_t ucGodEquipmentInstall = 0;
    uint8_t ucTowerHelpHeroMask = 0;
    uint8_t ucTournamentChestRewardStep = 0;
    uint32_t uTournamentScore = 0;
    uint32_t uTournamentScoreLastSeason = 0;
    uint8_t ucCampaignSupplyGotStep = 0;
    uint32_t uChatLockTime = 0;
    std::array<uint32_t, 40> arrAchievementData{};  // by _eAchievementType
    std::array<uint8_t, 40> arrAchievementStep{};
    uint32_t uChallengeType = 0;
    uint32_t uChallengeTime = 0;
    uint8_t ucTodayPvpTicketBuyTimes = 0;
    uint32_t uPvpTickets = 0;
    std::array<uint32_t, 5> arrPVPTargets{};  // role ids
    uint32_t uPvpStepRewardGotMask = 0;
    uint8_t ucTodayPeakTicketBuyTimes = 0;
    uint8_t ucPeakPvpTickets = 0;
    uint32_t idPeakGuessTarget = 0;
    uint32_t idPeakTarget = 0;
    uint32_t usTodayMolinMissionReflashTimes = 0;
    std::array<_stMolinMission, 5> arrMolinMission;
    uint32_t uLearnMask = 0;  // tutorial events finished
    uint8_t ucCampaignLevelRewardStep = 0;
    uint32_t uNewChapterRewardMask = 0;
    uint32_t uLastRecorderPower = 0;
    std::array<uint32_t, 19> arrRankRecorderRewardMask{};  // by eRankType
    uint32_t uWorldBossMaxDamage = 0;
    std::array<uint8_t, 50> arrFaceFrame{};         // unlock count by frame id
    std::array<uint32_t, 2> arrFunctionOpenMask{};  // by _eSystemLockType
    std::array<uint32_t, 9> arrGodEquipmentLevelBreak{};
    uint32_t uGuildRequestResLastTime = 0;
    uint32_t uGuildJoinTime = 0;
    uint32_t uGuildTodayGiveResources = 0;
    uint8_t ucDiceLoopTimes = 0;
    uint8_t ucDiceStep = 0;
    uint32_t uDiceLoopRewardMask = 0;
    std::array<uint32_t, 20> arrMissionActivityRewardGotMask{};  // by _eMissionActivityType
    std::array<uint32_t, 20> arrMissionActivityData{};
    std::array<uint8_t, 3> arrImmolateTodayTimes{};  // by _eGuildImmolateType
    uint32_t idCopymapItemUUID = 0;
    uint32_t idCopymap = 0;  // 0 outside a dungeon run
    uint32_t xCopymapBlockPosition = 0;
    uint32_t yCopymapBlockPosition = 0;
    std::array<uint32_t, kMoneyKinds> arrCopymapMoneyRecord{};  // by _eMoneyType
    uint32_t uHandPortMapLevel = 0;
    uint32_t uHandPortPosition = 0;
    uint32_t uAdventureCopymapMask = 0;
    uint8_t ucAdventureMode = 0;
    std::array<uint8_t, eAdventureModeMax> arrAdventureModePassData{};
    _stCopymapInfo stAdventureCopymapInfo;

    RecordList<_stItemInfo> listBackpack;
    RecordList<_stItemInfo> listAdventureBackpack;

    // These append to listMolin, listBackpack and listAdventureBackpack.
    void Debuff_II(ByteStreamBuff& buff, uint32_t uAmount);
    void Debuff_III(ByteStreamBuff& buff, uint32_t uAmount);
    void Debuff_IV(ByteStreamBuff& buff, uint32_t uAmount);

    static _eTeamType GetTeamType(_eActivityType activity);
    // idxReverse 1 and 2 name the two reserve teams; any other value the activity's own.
    uint32_t GetTeamSettting(_eActivityType activity, int32_t idxPosition, int32_t idxReverse = 0) const;
    void SetTeamSetting(_eActivityType activity, int32_t idxPosition, uint32_t idM, int32_t idxReverse = 0);
    bool IsInTeam(_eTeamType type, uint32_t idM) const;
    void Fields(FieldVisitor& visit) override;
};

}  // namespace tarnvale
