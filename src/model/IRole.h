#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/IGameUnit.h"
#include "core/base/GameEnums.h"
#include "data/RoleAttr.h"
#include "engine/base/Math.h"
#include "model/SkillCardInfo.h"

namespace tarnvale {

class IMolin;
class Item;
class Node;
class Skill;
class VirtualMolin;
struct SkillStepData;
struct _stAICardWidgetFixConditionData;
struct _stRobotTeamFix;

using UnitList = std::vector<std::shared_ptr<IMolin>>;
using SkillCardList = std::vector<std::shared_ptr<SkillCardInfo>>;

/// What became of a card that was tried.
enum _eTryUseSkillResult : int32_t {
    eTrySkillDone = 0,     ///< Cast, or discarded.
    eTrySkillRetry = 1,    ///< Accepted; it waits in the use queue.
    eTrySkillRefused = 2,  ///< Cannot be cast now.
};

/// One side of a battle: its team and reserve, race energy, skill cards, card AI and the target queries that skills
/// ask of it. Sides are owned by std::shared_ptr.
class IRole : public IGameUnit, public std::enable_shared_from_this<IRole> {
public:
    static constexpr uint32_t _NEXT_CARD_SHOW_AMOUNT_ = 3;
    /// Unit id of a lent or escorted hero; the ids of summons count down from it.
    static constexpr uint32_t kTemporaryUnitId = 2147483647;
    static constexpr uint32_t kNotInOrgTeam = 0xFFFFFFFF;

    ~IRole() override;

    // --- Lifecycle, driven by the battle controller (IRole.cpp).
    void Destory() override;
    void EnterFighting() override;
    void ReadyForFighting() override;
    void PreStartFighting() override;
    void StartFighting() override;
    void StopFighting() override;
    void LeaveFighting() override;
    void Process(float dt) override;
    void DestoryTeam();
    void DestoryCardInfo();

    // --- Passed on to every member of the current team.
    void AddStatus(uint32_t id, IMolin* maker, const RoleAttr* attr) override;
    void RemoveStatus(uint32_t id) override;
    void RemoveStatusByCondition(uint32_t condition) override;
    int32_t AddHp(int32_t hp, IGameUnit* maker) override;
    int32_t AddHpPercent(float percent, IGameUnit* maker, bool bIncludeDead) override;
    void AddExp(uint32_t exp) override;
    void Relive(float fHpPercent) override;
    void SetHpPercent(float percent);

    // --- The team.
    uint32_t GetTeamMemberAmount() const override { return static_cast<uint32_t>(_listCurrentTeam.size()); }
    IMolin* GetTeamMemberByIdx(uint32_t idx) const override;
    UnitList& GetTeamList() { return _listCurrentTeam; }
    const UnitList& GetTeamList() const { return _listCurrentTeam; }
    IMolin* GetTeamMember(uint32_t id) const;
    virtual uint32_t GetLiveTeamerNum() const;
    void AddReverseHero(IMolin* m);
    uint32_t GetReverseHeroAmount() const { return static_cast<uint32_t>(_listReverseTeam.size()); }
    IMolin* GetReverseHeroByIndex(uint32_t index) const;
    /// Recalculates every member and answers the summed power, which is kept only when bonds are left out.
    virtual uint32_t CalaculateTeamAttr(bool bFetters = false);
    uint32_t GetCurrentTeamPower() const { return _uCurrentTeamPower; }
    /// The power of an attribute set.
    static uint32_t CalaculateFightValue(const RoleAttr* attr);
    static uint32_t CalaculateFightValue(const RoleAttr& attr) { return CalaculateFightValue(&attr); }
    /// The statuses that a team's race bond grants; `idxFetters` receives the bond's tier, 0 to 4.
    virtual std::vector<uint32_t> GetFettersInfo_in(const UnitList& listTeam, uint32_t& idxFetters) const;
    std::vector<uint32_t> GetFettersInfo(const UnitList& listTeam) const;

    // --- Team editing before a battle.
    void AddCurrentTeamerForBattleSetting(IMolin* m, _eActivityType activity);
    void RemoveCurrentTeamerForBattleSetting(IMolin* m);
    void ClearBattleSetting();
    void SetOrgTeamCopy() { _listOrgTeamCopy = _listCurrentTeam; }
    uint32_t GetIndexInOrgTeam(const IMolin* m) const;

    // --- Events of a fight.
    void OnTemerDead(IMolin* m) override;
    void OnEnemyDead(IMolin* m) override;
    void OnTeamAllDead();
    /// Told of every hp change; the first unit to fall below a fifth sets off the relics that wait for it.
    void FirstLowHp(IMolin* m, float fPercent);
    virtual void OnCreateTeamModel(IMolin* /*teamer*/, Node* /*model*/) {}

    // --- Fight control and counters.
    void SetPasueFighting(bool bP) { _bPasueFighting = bP; }
    bool IsFightingStatus() const { return _bFightingStatus; }
    void SetAttackTarget(IRole* target);
    IRole* GetAttackTarget() const { return _attackTarget.lock().get(); }
    /// The finishing-blow freeze: only units on the "KOPLAYER" layer go on moving.
    void KOStop(bool bStop);
    bool IsKOStop() const { return _bKOStop; }
    float GetCommonCoolTime() const override { return _fCommonCoolTime; }
    void SetCommonCoolTime(float fTime);
    void SetBossTeam(bool b) { _bBossTeam = b; }
    bool IsBossTeam() const { return _bBossTeam; }
    void SetLearnCannotDead(bool bFlag) { _bLearnCannotDead = bFlag; }
    bool IsLearnCannotDead() const { return _bLearnCannotDead; }
    void SetWillbeKillBySkillId(uint32_t id) { _idWillbeKillByFixSkillIdForLearn = id; }
    uint32_t GetWillbeKillByFixSKillIdForLearn() const { return _idWillbeKillByFixSkillIdForLearn; }
    uint32_t GetEnemyDeadAmount() const { return _uEnemyDeadAmount; }
    void AddBattleDamage(uint32_t uDamage);
    uint32_t GetLastBattleDamage() const { return _uLastBattleTotalMakeDamage; }
    uint32_t GetFightVaule() const { return 0; }

    // --- What a kind of side gives its units; a plain side has none of it.
    virtual std::vector<uint32_t> GetInbornStatusList() const { return {}; }
    virtual const RoleAttr* GetInbornAttr() const { return nullptr; }
    virtual std::optional<RoleAttr> GetGodEquipmentAttr(uint32_t /*idM*/) const { return std::nullopt; }
    virtual std::optional<RoleAttr> getAdventureShopItemAddonAttr() const { return std::nullopt; }
    virtual bool IsInSoulResonance(uint32_t /*idM*/) const { return false; }
    virtual uint32_t GetSoulResonanceLevel() const { return 1; }
    virtual VirtualMolin* GetVirtualMolin() const { return nullptr; }
    virtual bool IsRobot() const { return false; }
    virtual const _stRobotTeamFix* GetRobotFix() const { return nullptr; }
    virtual bool isAdventureTeamerAllDead() const { return false; }
    virtual uint32_t GetGodEquipmentSkillId() const { return 0; }
    virtual Item* GetInstallSkillCard(uint32_t /*idx*/) const { return nullptr; }
    virtual uint32_t GetRemainsAmount() const { return 0; }
    virtual Item* GetRemainsByIdx(uint32_t /*idx*/) const { return nullptr; }
    virtual uint32_t GetAdventureRuneAmount() const { return 0; }
    virtual Item* GetAdventureRuneByIdx(uint32_t /*idx*/) const { return nullptr; }
    virtual uint32_t GetRemainsRuneStrengthenTimes(const Item* /*item*/) const { return 0; }

    // --- Race energy (IRoleCards.cpp).
    virtual uint32_t GetEnergy() const;
    virtual void SetEnergy(uint32_t val);
    virtual void AddEnergy(int32_t val);
    /// Empties every gauge, or only the active one, after which the fullest of the others becomes active.
    void ResetRaceEnergy(bool bAll);
    void ResetCardEnergy(bool bFixFull);
    void SetCardGetEnergy(uint32_t uVal) { _uUseCardGetEnergy = uVal; }
    uint32_t GetCardGetEnergy() const { return _uUseCardGetEnergy; }
    _eRaceType GetLastRaceCard() const { return _eCurrentEnergyRace; }

    // --- Pool and hand (IRoleCards.cpp).
    /// None when the skill has no table row.
    std::shared_ptr<SkillCardInfo> CreateNewSkillCardInfo(uint32_t idMolin, uint32_t idSkill, uint32_t uStar);
    void FillCardInfoPool(bool bInitialize);
    std::shared_ptr<SkillCardInfo> NewCardFromPool(bool bInitialize);
    uint32_t GetSkillCardAmount() const { return static_cast<uint32_t>(_listSkillCardInfo.size()); }
    SkillCardInfo* GetSkillCardInfoByIdx(uint32_t idx) const;
    SkillCardInfo* GetSkillCardInfo(uint32_t id) const;
    SkillCardInfo* GetNextSkillCard(uint32_t index) const;
    float GetNextSkillCardLeaveTime() const { return _fSkillCardLeaveTime; }
    /// Toggles same-card mode, in which every draw repeats the last one.
    void SetFixLastCard() { _bFixlastcard = !_bFixlastcard; }
    void SetHelpHeroFlag(uint32_t id) { _idHelpHeroFlag = id; }
    virtual void OnSpawnKOSkill(uint32_t /*idM*/, uint32_t /*idKOSkill*/) {}
    virtual void OnGetRewardCard(uint32_t idMolin, uint32_t idSkill);
    virtual void OnSpawnNewSkillCard(std::shared_ptr<SkillCardInfo> card);
    virtual bool DoSkillCardCompose() { return false; }
    virtual void OnSkillCardCompose(uint32_t /*idMain*/, uint32_t /*idConsume*/) {}
    virtual _eTryUseSkillResult TryUseSkill(const SkillCardInfo* card);
    /// Plays a hand card; false when it stays in the hand.
    virtual bool UseSkillCard(uint32_t idx, bool bAutoCompose = true, bool bDeadClear = false);
    void ClearCardByTeamerDead(const IMolin* m);
    virtual void ResetCardPoolAndGetMore(uint32_t uGetMore);
    virtual void ClearSkillCardPoolAndCool(uint32_t uTime);
    virtual void OnResetCardPool() {}
    virtual float GetCardPoolLockTimeLeave() const { return _fCardPoolLockTime; }
    virtual void SetCardPoolLockTime(float fLockTime) { _fCardPoolLockTime = fLockTime; }
    virtual void SetCardPoolSpeedAddon(float fAddonSpeed, float fTime, uint32_t uGetNowCardsNum);
    virtual double GetCardPoolSpeedAddon() const { return _fCardPoolSpeedAddon; }

    // --- Card AI (IRoleThinking.cpp).
    virtual bool IsAutoSkill() const { return true; }
    /// One decision: weighs the hand and plays the heaviest card.
    virtual void Thinking();
    virtual void OnThinkingUseCard(uint32_t index);
    virtual void OnEnemyUseSkill(const Skill* skill);
    void OnEnemyGotKOSkillCard() { _bEnemyGotKOSkillCard = true; }
    void ClearEnemySkillRecord();
    static float GetAICoolTime();

    // --- Target queries (IRoleTargets.cpp). Attribute 0 stands for the hp fraction.
    UnitList GetLiveTeamMemberList(bool bLive = true) const;
    IMolin* GetNearestTarget(IMolin* baseM, bool bIncludeSelf) const;
    IMolin* GetTargetHasBuffId(IMolin* baseM, uint32_t id, bool bIncludeSelf) const;
    UnitList GetTargetAttrLowestEx(const IMolin* baseM, uint32_t attrType, bool bIncludeSelf) const;
    UnitList GetTargetAttrHighestEx(const IMolin* baseM, uint32_t attrType, bool bIncludeSelf,
                                    bool bIgnoreAssassin) const;
    IMolin* GetTargetAttrHighest(const IMolin* baseM, uint32_t attrType, bool bIncludeSelf, bool bIgnoreAssassin) const;
    UnitList GetTargetEneryMax(const IMolin* baseM, bool bIncludeSelf) const;
    UnitList GetRangeTargetListByBaseTarget(IMolin* baseM, float fRadius) const;
    /// The area targets of a skill step around its main targets `listMB`.
    UnitList GetRangeTargetListByBaseTarget(IMolin* caster, const UnitList& listMB, const SkillStepData* ssd,
                                            float fAttackDistance) const;
    IMolin* GetRandomTeamMemeber(bool bLive = true) const;
    UnitList GetRecoveryRandomTeamMember(uint32_t uAmount) const;

    // --- Summons (IRoleSummons.cpp).
    /// `listStatusAdd` holds status ids for the summons; a leading 1, 2 or 3 chooses where they appear instead.
    virtual void SummonFrom(IMolin* m, uint32_t idSummon, uint32_t uAmount, uint32_t idFixAttr, uint32_t uLifeTime,
                            IMolin* mCopyFrom, const std::vector<uint32_t>& listStatusAdd);
    UnitList GetSummonList(const IMolin* m) const;
    void AddBattleFieldCenterPosition(const Vec3& pos) { _listBattleFieldCenterPosition.push_back(pos); }
    void AddBattleFieldBacksidePosition(const Vec3& pos) { _listBattleFieldBacksidePosition.push_back(pos); }
    /// A random one of the spots, or the origin without any.
    Vec3 GetBattleFieldCenterPosition() const;
    Vec3 GetBattleFieldBacksidePosition() const;

    UnitList _listCurrentTeam;  ///< In position order; summons and reserves are appended as they join.
    UnitList _listReverseTeam;  ///< The reserve, first in first out.
    uint32_t _uCurrentTeamPower = 0;
    bool _bFightingStatus = false;
    float _fCommonCoolTime = 0;  ///< Milliseconds.
    std::weak_ptr<IRole> _attackTarget;
    bool _bPasueFighting = false;
    std::array<uint32_t, 5> _arrRaceEnergy{};
    std::array<float, 5> _arrRaceEnergyTime{};  ///< When each gauge last changed; breaks ties between them.
    _eRaceType _eCurrentEnergyRace{};
    SkillCardList _listSkillCardPool;
    SkillCardList _listSkillCardInfo;  ///< The hand.
    SkillCardList _listSkillUseCache;  ///< Played cards whose skill could not start yet.
    bool _bLearnCannotDead = false;
    uint32_t _uCurrentSpawnCardIndex = 0;
    uint32_t _uLastBattleTotalMakeDamage = 0;
    bool _bFirstMolinLowHP = false;
    uint32_t _uUseCardGetEnergy = 1;
    uint32_t _idWillbeKillByFixSkillIdForLearn = 0;
    UnitList _listOrgTeamCopy;
    uint32_t _uEnemyDeadAmount = 0;
    uint32_t _idSkillCardSpawn = 0;
    float _fSkillCardLeaveTime = 0;    ///< Seconds to the next card.
    float _fLastSkillAITime = 0;       ///< Seconds to the next decision.
    float _fKOSkillSpawnCoolTime = 0;  ///< While above 0, played cards are queued.
    uint32_t _idMolinLastKOSpawn = 0;
    uint32_t _idHelpHeroFlag = 0xFFFFFFFF;  ///< The lent hero that fills the pool; the initial value matches nobody.
    std::shared_ptr<SkillCardInfo> _lastSkillCardInfo;
    bool _bFixlastcard = false;
    std::array<uint32_t, 7> _arrEnemySkillFuncTypeUseRecord{};
    std::vector<uint32_t> _listEnemySkillUseMainId;
    bool _bEnemyUseStars3Skill = false;
    bool _bEnemyUseKOSkill = false;
    bool _bEnemyGotKOSkillCard = false;
    std::vector<Vec3> _listBattleFieldCenterPosition;
    std::vector<Vec3> _listBattleFieldBacksidePosition;
    int32_t _idSummonAutoId = kTemporaryUnitId;
    bool _bKOStop = false;
    float _fCardPoolLockTime = 0;
    KXFloat _fCardPoolSpeedAddon;  ///< 0.5 deals half as fast again.
    KXFloat _fCardPoolSpeedAddonTime;
    bool _bBossTeam = false;

protected:
    /// Cuts a unit loose from this side, which it may outlive in a window's hands.
    void Disown(IMolin* m) const;

private:
    void RetryQueuedCards();
    void BringInReserveHero();

    void AddCardToPool(uint32_t idMolin, uint32_t idSkill, uint32_t uStar);
    void AddHeroCardsToPool(IMolin& hero, size_t count);
    void FillFirstLevelPool(size_t target);
    void AddOpeningCards(uint32_t mapLevel, size_t target);
    void AddTeamCards();
    std::shared_ptr<SkillCardInfo> DrawKOCard(IMolin& hero);
    bool DealCard(bool bInitialize);
    void UpdateCardDealing(float dt);
    void ComposeHand();
    void OnActiveCardCast(IMolin& hero, uint32_t uStar);
    void OnKOCardCast(IMolin& hero);

    float WeighCard(const SkillCardInfo& card, uint32_t handIndex) const;
    float RaceWeight(const IMolin& hero) const;
    bool IsWeightConditionMet(const _stAICardWidgetFixConditionData& fix) const;
};

}  // namespace tarnvale
