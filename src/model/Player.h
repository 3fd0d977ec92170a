#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/GameEnums.h"
#include "engine/base/Math.h"
#include "engine/scene/Handle.h"
#include "model/IPlayer.h"
#include "model/ItemPackage.h"
#include "net/wire/PlayerRecords.h"

namespace tarnvale {

class GameMapBlock;
class Item;
class Molin;
struct MSG_INFO_ACTION;
struct VipData;
struct _stBattleLog;
struct _stRankPlayerBase;

/// The signed-in player: the client's mirror of the server's record, the own side of every fight and the avatar of
/// the dungeon map. The server decides; the reply handlers here repeat its decisions on the mirror, taking the costs
/// from the tables. A reply word that names no slot of the record changes nothing.
///
/// Each section below is defined in the source file that it names.
class Player : public IPlayer {
public:
    using HeroRecords = std::vector<std::shared_ptr<_stMolinInfo>>;
    static constexpr uint32_t kRankTypes = 19;
    /// The block coordinate of an avatar that stands on no map.
    static constexpr uint32_t _COPYMAP_SCENE_INIT_XY_ = 999;
    /// Asks `isCanGetFirstIAPReward` for any of the three rewards.
    static constexpr uint32_t kAnyFirstIAPReward = 0xFFFFFFFF;

    // Player.cpp: creation, level, VIP, face frames, feature marks

    Player();
    ~Player() override;
    bool Create(std::shared_ptr<_stRoleInfo> info) override;
    bool Initialize() override;
    void Destory() override {}

    _stPlayerData* GetPlayerData() const { return _playerdata.get(); }
    bool isInCopymap() const { return _playerdata->idCopymap != 0; }
    uint32_t GetMaxMapLev() const { return _playerdata->uCampaignLevel; }
    const VipData* GetVipData() const;
    uint32_t GetHeroSlotsCap() const;
    uint32_t GetExtendMolinSlotsCost() const;
    /// 0xFFFFFFFF at the highest level.
    uint32_t GetCurrentLevelNeedExp() const;
    /// The day of the role's life, counted from 1.
    uint32_t GetGrowDays() const;
    uint32_t getCurrentInstallGodWeaponType() const override;
    _eActivityType GetLastActivity() const { return _currentActivity; }
    void SetUITempTargetInfo(std::shared_ptr<_stRoleInfo> info) { _stTempTargetInfo = std::move(info); }
    const std::shared_ptr<_stRoleInfo>& GetUITempTargetInfo() const { return _stTempTargetInfo; }
    void SetBattleGameBlock(GameMapBlock* block);
    GameMapBlock* GetBattleGameBlock() const;

    void SetLevel(uint32_t level);
    void OnCampaignLevelReach(uint32_t mapLevel);
    bool IsUnlockFaceFrame(uint32_t idx) const;
    void UnlockFaceFrame(uint32_t idx);
    uint32_t GetUnlockFaceFrameTimes(uint32_t idx) const;
    /// Marks a feature as seen, on the server too.
    void SetNewFunctionOpenMask(_eSystemLockType func);
    /// The feature is open and the player has not looked at it yet.
    bool IsNewFunction(_eSystemLockType func) const;
    void ChangeName(const std::string& name);
    void OnChangeNameSuccess();

    // PlayerMoney.cpp: currencies (`type` is an `_eMoneyType`) and backpacks

    uint32_t GetMoney(uint32_t type) const;
    void SetMoney(uint32_t type, uint32_t value);
    /// A balance stops at 0 and at the largest value it can hold.
    void AddMoney(uint32_t type, int32_t delta);
    uint32_t GetDiamond() const { return GetMoney(eMoneyDiamond); }
    void AddDiamond(int32_t delta) { AddMoney(eMoneyDiamond, delta); }
    uint32_t GetCoin() const { return GetMoney(eMoneyCoin); }
    void AddCoin(int32_t delta) { AddMoney(eMoneyCoin, delta); }

    /// The backpack in use: the adventure one during a dungeon run, else the normal one.
    ItemPackage* GetBackPackage() const;
    /// The slots of the adventure backpack.
    uint32_t GetBackpackSize() const;
    void ResetAdventureBackpackSize();
    void ItemCompose(uint32_t idDataOrAll, uint32_t amount, uint32_t uEmptySlotSize, uint32_t idLastSpawn);
    void ShowItemResult(uint32_t idItem, uint32_t uAmount, uint32_t idItem2 = 0, uint32_t uAmount2 = 0);
    void ShowGetItemPopTxt(uint32_t idData, uint32_t amount);
    void ShowGetItemPopTxt(const Item* item);

    // PlayerProgress.cpp: the counters behind missions, achievements and tournaments

    /// Raises an `_eAchievementType`; it never falls.
    void SetAchievementData(uint32_t type, uint32_t val);
    /// Stores an `_eTrialMissionType` counter: unless forced, only while that mission is open.
    void NewActivitySetLordTrialMissionData(uint32_t type, uint32_t val, bool bForce = false);
    void AddMissionTime(uint32_t mt, uint32_t type, uint32_t val);
    void MissionActivityAddMissionData(uint32_t type, uint32_t val);
    void AddPersonTournamentScores(_ePersonTournamentRuleType type, uint32_t nTimes);
    void AddGuildTournamentScores(_eGuildTournamentRuleType type, uint32_t nTimes);
    /// Advances the carried relics and runes that grow by this condition.
    void AddRemainsRuneSKeyValue(_eRemainsRuneStrengthenConditionType type, int32_t val);

    // PlayerTeams.cpp: teams and power

    void SetGameActivity(_eActivityType activity, uint32_t uExtData = 0) override;
    /// Outside a battle this also refreshes the three power figures.
    uint32_t CalaculateTeamAttr(bool bFetters = false) override;
    void SetAttrNeedCalculate();
    uint32_t GetPVPProtectedTeamPower() const { return _uPvpProtectedTeamPower; }
    uint32_t GetMaxTeamPower() const { return _uMaxTeamPower; }
    uint32_t GetMaxHeroQuality() const { return _uMaxHeroQuality; }
    void SetPvpProtectTeam(uint32_t idT1, uint32_t idT2, uint32_t idT3, uint32_t idT4, uint32_t idT5,
                           uint32_t idGodWeapon);
    void SetPeakPvpProtectTeam(uint32_t idxPeakTeam, uint32_t idT1, uint32_t idT2, uint32_t idT3, uint32_t idT4,
                               uint32_t idT5, uint32_t idGodWeapon);
    /// Asks the server to store a team; the caller changes the local row itself.
    void RequstTeamSet(_eTeamType teamtype, _eGodEquipmentType type, uint32_t uT1, uint32_t uT2, uint32_t uT3,
                       uint32_t uT4, uint32_t uT5);
    void DeleteMolin(uint32_t id) override;

    // PlayerSummons.cpp: new heroes

    void OnSpin(uint32_t uSpinType, const HeroRecords& listM, uint32_t uTicketFlag, uint32_t uTimes);
    void OnSummon(uint32_t idItem, const HeroRecords& listM);
    void OnSummonByGM(const HeroRecords& listM);
    void OnSummonBySoulStone(uint32_t idStone, const HeroRecords& listM, uint32_t uMaterialAmount);
    void OnMolinRollback(uint32_t idM, const HeroRecords& listM, uint32_t uDiamonds);
    /// Shows the broadcast that somebody summoned the heroes of the four data ids.
    void OnSpinOqiBC(const _stRankPlayerBase& info, uint32_t uData2, uint32_t uData3, uint32_t uData4, uint32_t uData5);
    void OnSummonNew(const _stMolinInfo& info, bool bSystem);
    // Whether a newly summoned hero is dismissed at once: the player asked for it, and the hero is of the lowest step.
    bool IsDismissedOnSummon(const _stMolinInfo& hero) const;

    // PlayerHeroes.cpp: growth and release of heroes, talents

    void MolinUpgrade(uint32_t idM, uint32_t uLevel);
    void MolinSoulResonance();
    void MolinAwaken(uint32_t idM, uint32_t idMaterial1, uint32_t idMaterial2, uint32_t idMaterial3);
    void MolinDecompose(const std::vector<uint32_t>& listU, uint32_t uHeroCoinGet, uint32_t eMaterialType,
                        uint32_t uMaterialGet);
    /// Takes the hero back to level 1 and returns what it wore.
    std::vector<std::shared_ptr<Item>> ResetMolin(uint32_t idM);
    void InbornUpgrade(uint32_t type, uint32_t uMoney, uint32_t uType, uint32_t uLevel);
    void InbornReset(uint32_t uSubType, uint32_t uDiamondNow);

    // PlayerEquipment.cpp: equipment, relics and god equipment. A hero id of 0 means a piece in the backpack.

    void MolinMountEquipment(uint32_t idM, uint32_t idEquipemnt);
    void MolinUnmountEquipment(uint32_t idM, uint32_t uEquipmentType);
    /// Each change word holds a random-attribute slot in its high half and the new attribute id in its low half.
    void EquipmentStrengthen(uint32_t idM, uint32_t idEquipment, uint32_t uExp,
                             const std::vector<uint32_t>& listChange);
    void RelicEquipmentMount(uint32_t idM, uint32_t idxSlot, uint32_t idEquipment);
    void RelicEquipmentUnmount(uint32_t idM, uint32_t idxSlot);
    void RelicEquipmentUpgrade(uint32_t idM, uint32_t idEquipment);
    void RelicEquipmentReset(uint32_t idM, uint32_t idEquipment, uint32_t idResetTarget);
    void GodEquipmentActive(uint32_t uGEType);
    void GodEquipmentUpgrade(uint32_t uGEType, uint32_t uLevel, uint32_t uGodES);
    void GodEquipmentBreak(uint32_t uGEType, uint32_t uLevel);
    /// Returns the hero whose attributes changed: the one blessed, or the one that lost the blessing.
    uint32_t GodEquipmentBlessing(uint32_t uGEType, uint32_t idxSlot, uint32_t idHero);
    void GodEquipmentEmbed(uint32_t uGEType, uint32_t idxSlot, uint32_t idGemData);
    void GodEquipmentUnEmbed(uint32_t uGEType, uint32_t idxSlot);

    // PlayerShops.cpp: shops, packs, purchases, funds (`type` is an `eMarketItemFundType`), videos and shares

    void OnShopBuy(uint32_t idShopData, uint32_t uAmount);
    void OnShopReflash(uint32_t uShopType, const std::vector<uint32_t>& listShopInfo, uint32_t uTimes);
    void ActiveConditionPack(uint32_t idx, uint32_t idPack, uint32_t uExpireTime, uint32_t uMaskNewPack);
    /// The packs on offer as (pack id, expiry), in showing order.
    std::vector<DataPairUint> GetActiveConditionPackList(bool bBanner) const;
    bool IsActiveConditionPack(uint32_t idMarketPack) const;
    bool isCanGetFirstIAPReward(uint32_t index) const;
    bool isFirstIAPAllGot() const;
    bool IsFundCanGet(uint32_t type, uint32_t step, bool bIAP) const;
    bool IsFundGot(uint32_t type, uint32_t step, bool bIAP) const;
    void OnFundGetReward(uint32_t eType, uint32_t uFreeMask, uint32_t uIapMask);
    void OnNewFundLoop(uint32_t eTypeMask, uint32_t uLoop);
    uint32_t GetLuxuryPasscardLevel() const;
    void OnIAP(uint32_t idMarketItem);
    bool isIAPLimit(uint32_t idMarket) const;
    void OnVideoReward();
    /// The player has spent enough to get a video's reward without watching it.
    bool IsRewardVideoSkip() const;
    void SetHolidayStampShared(bool b) { _bHolidayStampShared = b; }
    void OnSharedReward();

    // PlayerRankings.cpp: record holders, battle logs, the own ranking entry

    void RankRecorderInfoInitialize(uint32_t type, uint32_t steps);
    void RankRecorderOnNew(uint32_t type, uint32_t uMixData, uint32_t uIndexRecorder,
                           std::shared_ptr<_stRankPlayerBase> info, uint32_t idxStep);
    _stRankPlayerBase* RankRecorderGetPlayerInfo(uint32_t type, uint32_t step) const;
    void RankRecorderUpdatePlayerInfo(uint32_t type, uint32_t step, std::shared_ptr<_stRankPlayerBase> info);
    bool RankRecorderIsRecordBreak(uint32_t type, uint32_t step) const;
    bool RankRecorderHasReward(uint32_t type) const;
    void AddBattleLog(const std::vector<std::shared_ptr<_stBattleLog>>& listBlog, bool bSynch);
    uint32_t GetBattleLogAmount(_eActivityType type) const;
    _stBattleLog* GetBattleLogByIndex(_eActivityType type, uint32_t idx) const;
    std::shared_ptr<_stRankPlayerBase> GetMyRankInfo(eRankType type) const;

    // PlayerChallenges.cpp: the start and the outcome of a fight

    void Challenge(_eActivityType activity, uint32_t uData, uint32_t uFlag);
    void ChallengeFinish(_eActivityType activity, uint32_t uData, uint32_t uWinFlag, uint32_t uData4, uint32_t uData5);
    int32_t GetPlayerPvpStep() const;
    /// Puts a robot in place of an expedition target that the server no longer knows.
    void OnRequestPlayerInfoFailed(uint32_t idRole);

    // PlayerFighting.cpp: ties the own side's cards and energy to the battle window

    bool IsAutoSkill() const override;
    void SetAutoSkill(bool bAuto) { _bAutoSkill = bAuto; }
    void OnSpawnNewSkillCard(std::shared_ptr<SkillCardInfo> sci) override;
    bool UseSkillCard(uint32_t idx, bool bAutoCompose = false, bool bDeadClear = false) override;
    void OnSkillCardCompose(uint32_t, uint32_t) override {}
    void OnThinkingUseCard(uint32_t index) override;
    void OnSpawnKOSkill(uint32_t idM, uint32_t idKOSkill) override;
    void SetEnergy(uint32_t val) override;
    void AddEnergy(int32_t val) override;
    void OnResetCardPool() override;
    uint32_t GetGodEquipmentSkillId() const override;

    // PlayerMovement.cpp: the avatar on the dungeon map

    void Process(float deltaTime) override;
    void UpdateMove(float deltaTime);
    /// Runs the cool-downs and the delayed block events, on a map or not.
    void FixedUpdate();
    void UpdateTimeEvent() {}
    /// Sends the dungeon action `uEvent` for a block after `fTime` seconds.
    void AddMapBlockDelayPostEvent(uint32_t uEvent, uint32_t xBlock, uint32_t yBlock, float fTime);
    /// Walks to the block at `pos` and refuses other targets for `fCoolTime` seconds.
    void SetMoveTarget(Vec3 pos, bool bActiveNext = true, float fCoolTime = 0);
    /// Whether a path of any length leads to the block at `pos`.
    bool TryMoveTarget(Vec3 pos);
    void OnNextPathActive();
    void StopMove();
    void ForceStopMove();
    void ForceStopMove2(float fCoolTime, bool bResetPad);
    void SetMoveCoolTime(float fTime) { _fMoveCoolTime = fTime; }
    void SetSingStatus(bool bS) { _bSingStatus = bS; }
    bool IsMoving();
    void MovetoLastSafePoint();
    uint32_t GetPreSafeBlockX() const;
    uint32_t GetPreSafeBlockY() const;
    void TransportTo(Vec3 pos);
    void TransportNearEnter();
    void EnterGamemap();
    void LeaveGamemap();
    void PlayFX(const std::string& fx);

    // PlayerDungeon.cpp: the course of a dungeon run and the explorers' health

    /// Enters a level; `bSweep` marks one that is passed without being shown.
    void AdventureForReady(const MSG_INFO_ACTION& msg, bool bNew, bool bNext, bool bSweep);
    void AdventureSweep(const MSG_INFO_ACTION& msg);
    void AdventureSweepRuneSelectContinue(uint32_t uData1, uint32_t uData2, uint32_t uData3);
    void AdventureClearBlock(uint32_t uFunc, uint32_t idxFuncBlock, uint32_t uFuncBlockExtData);
    void OnGetRune(const std::vector<std::shared_ptr<Item>>& listRune, uint32_t uSystemFlag);
    void AdventureRemainsChestOpen(uint32_t uHCoin, uint32_t idRemain1, uint32_t idRemain2, uint32_t idRemain3,
                                   uint32_t uCost);
    void AdventureForFinish(uint32_t type, uint32_t uActivity, uint32_t idCopymapItemUUID, uint32_t uLevel);
    void ReliveAdventureTeam(uint32_t uDiamonds, uint32_t uVideoFlag);
    /// Gives the fighting team the health stored in its records.
    void SetAdventureTeamHP();
    /// Stores the team's health in its records and, with `bMsg`, reports it.
    void SaveAdventureTeamHP(bool bMsg);
    void AdventureReliveMolin(uint32_t idM);
    void AdventureTeamAddHP(float fAddPercent);
    bool isAdventureTeamerAllDead() const override;
    Molin* GetExploreAvater() const override;
    void SetExploreAvater(uint32_t idM);
    /// The strongest heroes fit for a new run.
    std::vector<std::shared_ptr<Molin>> GetAdventureList(uint32_t uLimitLev, uint32_t uAmountNeed,
                                                         bool bClearAdventureFlag);

    // PlayerRunItems.cpp: consumables, relics and runes carried in a run

    void UseItem(uint32_t idData);
    float GetAdventureMoveSpeedAddon() const;
    bool isAdventureTrapProtectedShoes() const;
    std::optional<RoleAttr> getAdventureShopItemAddonAttr() const override;
    /// The summed effect, times 100, of the carried items with that effect function.
    float GetRemainsRuneAddonW(_eRemainsRuneLikeEffectFunction func) const;
    uint32_t GetRemainsAmount() const override;
    Item* GetRemainsByIdx(uint32_t idx) const override;
    uint32_t GetAdventureRuneAmount() const override;
    Item* GetAdventureRuneByIdx(uint32_t idx) const override;
    /// How many times the effect of a relic or rune applies.
    uint32_t GetRemainsRuneStrengthenTimes(const Item* item) const override;

    // PlayerCalendar.cpp: resets announced by the server

    void OnNextDayEvent(bool bNewWeek, bool bNewMonth);
    void OnNextDayHour5Event() {}
    void OnXGameNewSeason(_eXGameRankType type);

    // PlayerMissions.cpp: line missions (`type` is an `_eLineMissionType`), mission scores, activities, holiday stamps

    void LineMissionOnFinish(uint32_t type, uint32_t step);
    uint32_t GetLineMissionValue(uint32_t type) const;
    bool IsLineMissionCanFinish(uint32_t type, uint32_t idM) const;
    uint32_t GetCurrentLineMissionId(uint32_t type) const;
    void OnMissionGetScore(uint32_t mt, uint32_t type, uint32_t uMissionScoreGotMask, uint32_t uTotalScores,
                           uint32_t uScoresAdd, uint32_t uLuxuryScore);
    void MissionActivitySetMissionData(uint32_t type, uint32_t udata);
    void MissionActivityGetReward(uint32_t type, uint32_t step);
    bool MissionActivityCanFinish(uint32_t type, uint32_t step) const;
    void NewActivityGetLoginDayReward(uint32_t step, uint32_t mask);
    void NewActivityGetCastleMassReward(uint32_t step, uint32_t mask);
    void NewActivityGetLordTrialStepReward(uint32_t step, uint32_t mask);
    void NewActivityGetLordTrialMissionReward(uint32_t type);
    bool NewActivityIsLordTrialMissionFinish(uint32_t type) const;
    /// Marks the chest `idxSlot` as taken or, with a market id, the holiday's pack as bought.
    void OnGetHolidayCard(uint32_t idxSlot, uint32_t idMarket);
    bool HolidayStampHasCollect(uint32_t uType) const;
    uint32_t HolidayStampGetCurrentActiveType() const;
    bool HolidayStampCurrentChestGot(uint32_t uType, uint32_t idx) const;
    uint32_t HolidayStampCollectAmount() const;

    // PlayerGuild.cpp

    void GuildImmolate(uint32_t uType, uint32_t uExp, uint32_t uCoin, uint32_t uEssence);
    void GuildMining(uint32_t uLevel, uint32_t idxBlock);

    /// The record that the kernel assembled at login.
    std::shared_ptr<_stPlayerData> _playerdata;
    /// By `_eBackpackType`.
    std::array<std::unique_ptr<ItemPackage>, 2> _arrBackpack;
    /// (action, block x, block y, seconds left).
    std::vector<Vec4> _listBlockDelayEvent;
    /// For each ranking, the holder of every record step reached so far.
    std::array<std::vector<std::shared_ptr<_stRankPlayerBase>>, kRankTypes> _listRankRecorder;
    std::vector<std::shared_ptr<_stBattleLog>> _listBattleLog;
    /// The opponent that a window chose for the next fight.
    std::shared_ptr<_stRoleInfo> _stTempTargetInfo;
    /// The map block whose fight is running.
    Handle<GameMapBlock> _gameblockBattle;
    /// The next completed share belongs to the holiday stamps.
    bool _bHolidayStampShared = false;
    uint32_t _uPvpProtectedTeamPower = 0;
    /// The power of the five strongest heroes.
    uint32_t _uMaxTeamPower = 0;
    /// The highest step any hero has had.
    uint32_t _uMaxHeroQuality = 0;
    bool _bAutoSkill = false;
    /// The blocks still to walk, nearest first.
    std::vector<Vec2> _arrNextPathsList;
    Vec3 _moveStepStartPoint{0};
    Vec3 _moveStepTragetPoint{0};
    Vec2 _preSafeBlockIdx{_COPYMAP_SCENE_INIT_XY_};
    /// The name sent with the last rename request.
    std::string _strLastChangeName;
    /// Seconds during which a new move target is refused.
    float _fCannotSetMoveTarget = 0;
    /// Seconds before the avatar moves again.
    float _fMoveCoolTime = 0;
    /// The avatar is gathering and cannot move.
    bool _bSingStatus = false;
    bool _bLastAnimRuning = true;
    bool _bNeedTestNextBlock = false;
};

}  // namespace tarnvale
