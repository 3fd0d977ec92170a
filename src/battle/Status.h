#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleEnums.h"
#include "battle/UnitRef.h"
#include "data/RoleAttr.h"

namespace tarnvale {

struct StatusData;

/// One buff or debuff on one unit. It lives in the unit's `MStatus`, which removes it once it has ended.
class Status : public std::enable_shared_from_this<Status> {
public:
    explicit Status(IMolin* owner);

    /// False when `id` has no row.
    bool Create(uint32_t id, IMolin* maker, const RoleAttr* attr, _eSkillType skillType,
                _eMolinSkillFuncType skillfunctype);
    /// Heals the maximum HP that this status adds. Runs once the status is listed, when the maximum includes it.
    void OnAppended();

    /// Not ended, and the owner's HP lies within the row's band.
    bool isEffect() const;
    void Process(float dt);
    /// The periodic effect, with the statuses that come with it.
    void EffectOnceTime();
    /// Counts one effect towards the row's limit and shows its tip.
    void OnEffect();
    void OnNormalAttack();
    /// Passes an HP change (negative for damage) through this status's shield and answers what is left of it.
    int32_t OnDecHp(int32_t hp);

    /// What the status adds to its owner's attributes, or null. Valid until the next call.
    const RoleAttr* GetRoleAttr();
    float GetSkillAddonEffect(_eSkillEffectAddonType type) const;
    int32_t GetHpMaxAddon() const { return _nHPMaxAddon; }

    const StatusData* GetData() const { return _data; }
    _eStatusType GetType() const;
    /// Trigger parameter 0, 1 or 2 of the row; its meaning depends on the type.
    double Param(size_t index) const;
    /// A trigger parameter that names a status.
    uint32_t StatusIdParam(size_t index) const;
    /// A trigger parameter that names an attribute; none when there is no such attribute.
    std::optional<_eRoleAttrType> AttrParam(size_t index) const;

    uint32_t _id = 0;
    float _fEffectLeaveTimeSec = 0;  ///< Until the next periodic effect; 0 = none pending.
    float _fLeaveTimeSec = 0;        ///< 0 = no time limit.
    UnitRef _maker;
    int32_t _nMakerTeamBattlePower = 0;
    RoleAttr _attrWhoMake;
    _eSkillType _skillTypeWhoMake;
    _eMolinSkillFuncType _uActiveSkillFuncType{};
    bool _bHealthBarUpIconShow = false;
    int32_t _nMagicProtectedVal = 0;
    int32_t _nMagicProtectedTimes = 0;
    int32_t _nHPMaxAddon = 0;
    uint32_t _uNormalAttackTimesDestory = 0;
    int32_t _nNormalAttackCastTimes = 0;
    uint32_t _uEffectTimesForRemove = 0;
    int32_t _nStoneLikeDecHpVal = 0;
    float _fHpPercentWhenAdd = 1;
    const StatusData* _data = nullptr;
    IMolin* _owner;
    bool _bDestoryFlag = false;
    std::vector<UnitRef> _listMagicAreaTargets;

private:
    void ApplyCreationEffect();
    void ApplyPeriodicEffect();
    int32_t PoisonDamage() const;
    int32_t MakerDamage() const;
    int32_t DealDamage(int32_t amount, bool evenIfAbsorbed);
    void DrainToMaker();
    void Heal(int32_t amount);
    void ChangeEnergy(int32_t amount);
    void RefreshArea(bool hostile);
    void AddToOwner(uint32_t id);
    int32_t AbsorbWithShield(int32_t hp);
    void WearStoneShell(int32_t hp);
    std::optional<RoleAttr> AttrFromMaker() const;

    std::optional<RoleAttr> _attrStatus;
    RoleAttr _attrOfShieldHits;
};

}  // namespace tarnvale
