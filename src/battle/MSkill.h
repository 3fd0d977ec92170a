#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleEnums.h"

namespace tarnvale {

class IMolin;
class Skill;

/// The skills of one unit: runs them, and casts them on timers, on events and on request.
class MSkill {
public:
    explicit MSkill(IMolin* owner);

    /// Rebuilds the list from the unit's skill slots.
    void Reset();
    void StartFighting();
    void LeaveFighting() { Reset(); }
    void Process(float dt);
    /// Only the skills cast by the unit's own death keep running.
    void ProcessAfterDead(float dt);

    Skill* GetSkill(uint32_t id) const;
    /// Casts a skill and answers the number of extra skill cards that this earned.
    int32_t UseSkill(uint32_t id, bool bByHand);
    void ActiveByCondition(_eSkillActiveConditionType condition);
    /// With `bAnimType` only the active and KO skills count.
    bool isFinish(bool bAnimType = false) const;
    void ClearCoolTime();
    /// Raises every cool-down to at least `fTime` milliseconds.
    void SetCommonCoolTime(float fTime);
    /// `level` is a `_eSkillLockLevel`.
    void ForceStopAllSkill(int32_t level);

    void BeDunt();
    void OnMakeDunt();
    void FirstHalfHp();
    void OnDamage();
    void OnDead();
    void OnTargetDead();
    void OnTemerDead();
    void OnEnemyDead();
    void OnKillOne();
    void OnFinishHoldSkill();
    void OnUseSkillByHand();
    void OnEnemyUseSkillByHand();

    IMolin* _owner;
    std::vector<std::shared_ptr<Skill>> _listSkill;
    uint32_t _idLastSkill = 0;

private:
    template <class Visit>
    void ForEachSkill(Visit visit);
    int32_t RollExtraCards() const;
};

}  // namespace tarnvale
