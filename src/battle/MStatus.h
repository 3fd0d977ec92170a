#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/BattleEnums.h"

namespace tarnvale {

class IMolin;
class RoleAttr;
class Status;
struct StatusData;

/// The statuses of one unit, and the queries through which they change battle numbers.
class MStatus {
public:
    using List = std::vector<std::shared_ptr<Status>>;
    using Visitor = std::function<void(Status&)>;

    explicit MStatus(IMolin* owner) : _owner(owner) {}

    /// Applies immunity, replacement groups and stacking. Null when the status is not on the unit afterwards.
    Status* AddStatus(uint32_t id, IMolin* maker, const RoleAttr* attr, _eSkillType skillType,
                      _eMolinSkillFuncType skillfuncType, bool bRecalacuteNow);
    /// Removes every copy.
    void RemoveStatus(uint32_t id);
    /// Removes the statuses whose row shares a `_eStatusRemoveCondition` bit with `flags`.
    void RemoveStatusByCondition(uint32_t flags);
    /// Empties the list with no side effects.
    void RemoveAllStatus() { _listStatus.clear(); }
    void RemoveAllDebuffOrBuff(bool bDebuff);
    void Process(float dt);

    bool HasStatus(uint32_t id) const { return GetStatusOverlayAmount(id) != 0; }
    bool HasStatusType(_eStatusType type) const { return GetStatusByType(type) != nullptr; }
    Status* GetStatusByType(_eStatusType type) const;
    Status* GetStatusByIdx(int32_t idx) const;
    int32_t GetAmount() const { return static_cast<int32_t>(_listStatus.size()); }
    int32_t GetStatusOverlayAmount(uint32_t id) const;
    /// Visits the statuses of these types in list order. The visitor may change the list.
    void ForEachOfType(std::initializer_list<_eStatusType> types, const Visitor& visit);
    /// The same, leaving out those that are not in effect.
    void ForEachInEffect(std::initializer_list<_eStatusType> types, const Visitor& visit);

    int32_t GetHpMaxAddon() const;
    float GetSkillAddonEffect(_eSkillEffectAddonType type) const;
    /// Rolls the extra critical factors; 0 = none came up.
    float GetStatusDuntXAddon();
    /// The share of extra damage that the owner takes from a skill of this type.
    float GetStatusXDamage(_eSkillType type);
    /// The flat damage that the owner adds to a hit; only normal attacks gain it.
    float GetAddonDamage(_eMolinSkillType type);
    float GetKillRecoveryHpPercent();
    /// One of `_eSkillLockLevel`.
    int32_t GetCannotUseSkillStatus() const;

    /// The life steal earned by dealing `damage`.
    int32_t OnMakeDamage(int32_t damage);
    void OnDamage();
    void OnNormalAttack();
    /// Passes an HP change (negative for damage) through reductions and shields and answers what is left of it.
    int32_t OnDecHp(int32_t hp);
    /// Called once, two seconds after the owner died. No status needs it yet.
    void AfterDead() {}

    uint32_t GetCostHPChangeStatuValue() const { return _uCostHPChangeStatusValue; }
    void SetCostHPChangeStatuValue(uint32_t value) { _uCostHPChangeStatusValue = value; }

    IMolin* _owner;
    List _listStatus;
    uint32_t _uCostHPChangeStatusValue = 0;  ///< The HP last paid by a skill effect for this unit.

private:
    bool Holds(const Status& status) const;
    bool MakeRoomInGroup(const StatusData& row);
    void Append(const std::shared_ptr<Status>& status, bool bRecalacuteNow);
    void Remove(const Status& status);
    void RemoveIf(const std::function<bool(const Status&)>& matches);

    std::vector<uint32_t> _idsBeingAdded;  ///< The chain of running `AddStatus` calls, to stop cyclic rows.
};

}  // namespace tarnvale
