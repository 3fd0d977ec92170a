#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/IGameUnit.h"
#include "battle/UnitRef.h"
#include "core/base/ValueHolders.h"
#include "engine/base/Math.h"
#include "engine/scene/Handle.h"

namespace tarnvale {

class AnimCallback;
class DissolveEffect;
class HealthBar;
class IRole;
class MSkill;
class MStatus;
class Node;
class PhysicAttackHitConfig;
struct Color;
struct MolinData;
struct SkillAttackCfg;
struct SkillCardInfo;
struct SkillData;
struct SkillStepData;

/// The render layers of unit models. During the finishing-blow freeze only units on the second one act.
inline constexpr const char* kPlayerLayer = "PLAYER";
inline constexpr const char* kKOPlayerLayer = "KOPLAYER";

/// Pairs of skill id and `_eMolinSkillType`.
using SkillListInfo = std::vector<DataPairUint>;

/// One unit on the battlefield: a hero, a monster, a summon or a side's invisible caster.
/// Always owned by a `std::shared_ptr`. A side that dies before its unit clears the unit's `_owner`.
class IMolin : public IGameUnit, public std::enable_shared_from_this<IMolin> {
public:
    using List = std::vector<std::shared_ptr<IMolin>>;

    /// Added to a step number to name the step's action, as opposed to its hit.
    static constexpr int32_t _PRE_STEP = 100;
    static constexpr uint32_t kNoBattlePosition = 0xFFFFFFFF;

    explicit IMolin(IRole* owner = nullptr);
    ~IMolin() override;

    // Identity and parts.

    /// Binds the unit to a hero row; false when there is none.
    virtual bool Create(uint32_t id);
    std::string GetName() const override;
    const Sprite* GetFace() const override;
    virtual void SetId(uint32_t id) { _id = id; }
    virtual uint32_t GetId() const { return _id; }
    virtual bool IsPetMolin() const { return false; }
    bool IsVirtualMolin() const;
    virtual uint32_t GetExp() const { return 0; }
    virtual int32_t GetPower() const { return static_cast<int32_t>(_uLastCalaculatePower); }
    virtual uint32_t GetStepLev() const { return 4; }
    virtual bool isCanForMaterial() const { return false; }
    virtual bool IsInSoulResonance() const { return false; }
    IRole* GetOwner() const { return _owner; }
    /// The side that the unit fights against, or null.
    IRole* GetEnemySide() const;
    bool IsOnLocalSide() const;
    /// Mages attack from where they stand.
    bool IsMage() const;
    const MolinData* GetData() const { return _data; }
    MStatus* GetStatus() const { return _status.get(); }
    MSkill* GetSkill() const { return _skill.get(); }
    RoleAttr* GetAttr() const { return _attr.get(); }
    uint32_t GetTeamMemberAmount() const override;
    IMolin* GetTeamMemberByIdx(uint32_t idx) const override;

    // Attributes and statuses.

    /// Rebuilds the attribute set and answers the unit's power.
    virtual uint32_t RecalaculateAttr(bool bTip = false, uint32_t uIngoreFlag = 0, bool bFetters = false);
    void SetAttrNeedCalculate() { _bAttrNeedCalculate = true; }
    /// Drops every status, adds the lasting ones again and keeps the HP fraction.
    void ResetAttrStatusLike();
    void AddStatus(uint32_t id, IMolin* maker, const RoleAttr* attr) override;
    void RemoveStatus(uint32_t id) override;
    void RemoveStatusByCondition(uint32_t cnd) override;

    // Skills.

    virtual SkillListInfo GetSkillListInfo();
    virtual bool isSkillUnlcok(_eMolinSkillType type) const { return true; }
    virtual uint32_t GetNormalSkillId() const;
    virtual uint32_t GetActiveSkillId(uint32_t idx, uint32_t uStar) const;
    virtual uint32_t GetActiveSkillStars() const { return 1; }
    virtual uint32_t GetKOSkillId() const;
    virtual uint32_t GetPassiveSkillId(uint32_t idx) const;
    virtual uint32_t GetRelicEquipmentPassiveSkill(uint32_t idx) const { return 0; }
    virtual uint32_t GetGodEquipmentPassiveSkill(uint32_t type) const { return 0; }
    /// The active skill that a card casts.
    uint32_t GetActiveSkillRealId(const SkillCardInfo* card) const;
    void SetSkillGobalCoolTime(float fTime);
    /// Seconds between two normal attacks.
    float GetNormalAttackTime() const;
    /// The factor by which attack speed shortens animations.
    float GetAnimationSpeed() const;
    /// 1 + attack speed + `extra`, kept above zero so that it can divide a time.
    float GetHaste(float extra = 0) const;
    void AddNormalAttackEffectTimes() { ++_uNoramlAttackcTimes; }
    uint32_t GetNormalAttackEffectTimes() const { return _uNoramlAttackcTimes; }

    // HP and damage. The formulas are asked of the unit that takes the damage.

    uint32_t GetHp() const { return _uHp; }
    uint32_t GetMaxHp() const;
    float GetHpPercent() const;
    /// A `share` below 1 is a fraction of maximum HP; any other is in ten-thousandths of current HP.
    double GetHpShare(double share) const;
    virtual void SetHpPercent(float percent);
    void SetFixMaxHP(uint32_t uHp) { _uFixMaxHP = uHp; }
    /// Drops the HP that a lowered maximum no longer holds. Never kills.
    void TrimHpToMax();
    virtual bool IsDead() const { return GetHp() == 0; }
    int32_t AddHp(int32_t hp, IGameUnit* maker) override;
    int32_t AddHpPercent(float hp, IGameUnit* maker, bool bIncludeDead) override;
    void LoseAllHp(IGameUnit* maker = nullptr);
    void Relive(float fHpPercent) override;
    /// The damage of one skill step. `bD` reports a critical hit, `bM` a miss or immunity.
    int32_t CalculateDamage(IMolin* from, _eMolinSkillType type, uint32_t idSkill, uint32_t step, bool& bD, bool& bM,
                            int32_t& nBloodRecovery, float _fDamagePercentFix = 0);
    /// The damage of an effect that kept its maker's attributes and team power.
    int32_t CalculateDamageByAttr(const RoleAttr* attrFrom, int32_t nFromPower, _eSkillType type,
                                  double fPercent) const;
    /// Rolls whether this unit's blow at `tag` is critical.
    bool CalculatePhysicDamageDunt(const IMolin* tag) const;
    void AddBattleLogValue(_eBattleLogType type, int32_t val) override;
    uint32_t GetBattleLogValue(_eBattleLogType type) const override;

    // The fight.

    void EnterFighting() override;
    void ReadyForFighting() override;
    void PreStartFighting() override;
    void StartFighting() override;
    void StopFighting() override;
    void LeaveFighting() override;
    void Destory() override;
    void Process(float dt) override;
    virtual bool IsFightingStatus() const { return _bFightingStatus; }
    virtual bool CannotFightingStatus() const { return _bCannotFightingStatus; }
    void SetBattlePosition(uint32_t position) { _uBattlePosition = position; }
    uint32_t GetBattlePosition() const { return _uBattlePosition; }
    bool IsFrontBattlePosition() const { return _uBattlePosition < 2; }
    void SetProtectMissionMolin(bool bProtect) { _bProtectMissionMolin = bProtect; }
    bool IsProtectMissionMolin() const { return _bProtectMissionMolin; }
    virtual void Summon(uint32_t id, uint32_t amount, uint32_t idFixAttr, uint32_t uLifeTime, IMolin* mCopyFrom,
                        const std::vector<uint32_t>& listStatusAdd);

    // Events.

    virtual void OnDamage();
    virtual void OnDead();
    virtual void OnKillTarget(IMolin* target);
    void OnTemerDead(IMolin* m) override;
    void OnEnemyDead(IMolin* m) override;
    virtual void OnForceStopAllSkill(int32_t nSkillCannotStatus);
    virtual void OnSkillCastAnimation() { _eState = eMSSkill; }
    /// A projectile of this unit has reached `tag`.
    virtual void OnMagicBallAttack(const SkillAttackCfg& cfg, IMolin* tag);

    // Targets and reach.

    virtual void SetAttackTarget(IMolin* target);
    virtual IMolin* GetAttackTarget() const { return _target; }
    /// The nearest living enemy.
    virtual IMolin* SearchAttackTarget() const;
    /// The living enemies of a profession; `eProfessionMax` takes any.
    List SearchTargetByCondition(_eProfession pro, bool bDistanceMinOrder) const;
    /// Taunts the enemies nearer than `fDistance`.
    virtual void CaoFeng(float fDistance);
    void FaceTarget(const IMolin* target);
    void FlashMoveToNextTarget();
    /// Where `attacker` should stand to strike this unit.
    Vec3 GetAroundPosition(const IMolin* attacker) const;
    /// The largest float when either unit has no model.
    float GetDistance(const IMolin* target) const;
    float GetAttackDistance(const IMolin* tag, float fAttackDistance) const;
    float GetAttackBoxColliderDistance(const IMolin* attacker) const;
    float GetBoxColliderDistance() const;

    // The model. Without one these do nothing or answer zero.

    virtual void CreateModel(Node* root);
    void DestoryAvater();
    /// Answers the seconds that the animation will take.
    virtual float PlayAnim(_eMolinAnim anim, float fAnimSpeedAddon = 1);
    virtual float GetAnimTime(_eMolinAnim anim, float fAnimSpeedAddon = 1) const;
    virtual Node* GetTransform() const;
    virtual void SetPosition(const Vec3& pos);
    virtual Vec3 GetPosition() const;
    virtual void SetRotation(const Vec3& euler);
    virtual Vec3 GetEulerAngles() const;
    void SetScale(float f);
    virtual void ActiveWeaponTrail() {}
    virtual void DeactiveWeaponTrail() {}
    virtual Node* GetTransfromNode(const std::string& name) const { return nullptr; }
    virtual float GetColliderBoxY() const { return 1; }
    virtual PhysicAttackHitConfig* GetPhysicAttackHitCfg() const;
    /// The point that projectiles aim at.
    Vec3 GetMagicBeAttackPoint() const;
    AnimCallback* GetAnimCallback() const;
    HealthBar* GetHealthBar() const;
    /// Hides the race and level beside the bar.
    void HideHealthBar();

    // Floating texts.

    virtual void ShowStatusTxt(const std::string& szTxt, bool bBattle);
    /// `val` is an HP change as `AddHp` answers it.
    virtual void ShowDamageEffect(int32_t val, _eDamageEffectType type, bool bDunt = false, bool bMiss = false,
                                  bool bStatus = false);
    /// A battle text at the screen point of `parent` + `offset`; null when nothing shows it.
    static Node* AddHeadPopText(const Node* parent, const std::string& txt, const Color& color, const Vec3& offset,
                                uint32_t idStyple, const std::string& icon = {});

    uint32_t _id = 0;
    IRole* _owner;
    const MolinData* _data = nullptr;
    std::unique_ptr<MSkill> _skill;
    std::unique_ptr<MStatus> _status;
    std::unique_ptr<RoleAttr> _attr;
    bool _bAttrNeedCalculate = false;
    bool _bCannotFightingStatus = false;
    KXUInt _uHp;
    UnitRef _target;
    bool _bFightingStatus = false;
    float _fNextAttackLeaveTimeSecond = 0;
    float _fNextSearchAttackeTimeSecond = 0;
    uint32_t _uLastCalaculatePower = 0;
    bool _bFirstHalfHp = false;
    float _fDeadPassTime = 0;
    _eMolinState _eState = eMSIdle;
    uint32_t _uBattlePosition = kNoBattlePosition;
    uint32_t _uNoramlAttackcTimes = 0;
    float _fNormalAttackDistance = 2;
    std::array<KXUInt, eBattleLogMax> _arrBattleLogValue{};
    bool _bProtectMissionMolin = false;
    KXUInt _uFixMaxHP;  ///< 0 = the attributes decide.
    float _fKeepAttackFacetoFaceDistance = 0.5f;
    float _fLastDamageEffectText = 0;  ///< Delay before the next floating text may appear.
    bool _bPhysicAttackDunt = false;   ///< The running normal attack is critical.

private:
    void ProcessDead(float dt);
    void ProcessState(float dt);
    void ReconsiderTarget();
    void Walk(float dt);
    void ProcessAttack();
    void SetMoveStatusAndUpdateTargetPosition();
    void RefreshCannotFighting();
    std::vector<const IMolin*> ClaimantsBeside(const IMolin* attacker) const;

    bool Dodges(const IMolin& from) const;
    float CriticalFactor(IMolin& from, _eMolinSkillType type, bool& bD) const;
    double RaceFactor(const IMolin& from) const;
    float ApplyPowerBalance(float damage, uint32_t uFromPower) const;
    float ApplyStatusBonuses(float damage, IMolin& from, _eMolinSkillType type, _eSkillType skillType);
    float ApplyStepBonuses(float damage, const IMolin& from, const SkillStepData& step) const;
    double FrontFactor() const;
    void LogHpChange(int32_t delta, IGameUnit* maker);

    void AddModelFittings(Node& model);
    void ShowHealthBar(bool bShow);
    void ShowOwnDamageEffect(int32_t val, _eDamageEffectType type, bool bStatus);
    void ShowEnemyDamageEffect(int32_t val, _eDamageEffectType type, bool bDunt, bool bMiss, bool bStatus);
    Node* ShowRisingText(const std::string& text, const Color& color, uint32_t style) const;
    void QueueText(Node* text, float gap);

    Vec3 _lastMoveTarget{};
    bool _bMoveExchange = false;  ///< The unit has turned towards `_lastMoveTarget`.
    float _fLastUpdateMoveTargetTime = 0;
    Handle<HealthBar> _objHealthBar;
    Handle<Node> _objModel;
    Handle<Node> _objModelShadow;
    Handle<AnimCallback> _animCallback;
    Handle<DissolveEffect> _deadEffect;
};

}  // namespace tarnvale
