#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/BattleEnums.h"

namespace tarnvale {

class IMolin;
class Skill;
struct SkillStepData;

/// One step of one skill landing on one target: its damage, its effect and the caster's life steal.
class SkillHit {
public:
    /// `step` must be one of the skill's.
    SkillHit(Skill& skill, uint32_t step, IMolin& target);

    void Apply();

private:
    // The damage (SkillHit.cpp).
    void RollDamage();
    int32_t FixedDamage() const;
    void AddExtraDamage();
    void ShowHit() const;
    void GiveStatusesOnHit();
    void DealEntry(size_t index);
    void ShowEntry(size_t index, int32_t hp, int32_t change) const;
    void ShowReducedShare(int32_t dealt) const;
    void TryExecute();
    void OnKill();
    void Rebound();
    void AddSecondStrikeLifeSteal();
    void HealCaster(int32_t amount, bool bStatus = false);
    void GiveStatus(uint32_t id);

    // The step's effect (SkillHitEffects.cpp).
    void ApplyEffect();
    uint32_t Param(size_t index) const;
    int32_t ShareOfDamage() const;
    void HealTeam();
    void Heal(IMolin& unit, int32_t amount);
    void TryStatuses();
    void ShowStatusEffect(uint32_t idStatus) const;
    void Summon();
    IMolin* PickCopySource() const;
    IMolin* PickAttributeSource() const;
    void PayHpForStatus();
    void ReviveTeam();
    void ApplySideEffect();

    Skill& _skill;
    IMolin& _caster;
    IMolin& _target;
    const uint32_t _step;
    const SkillStepData& _row;

    std::vector<int32_t> _entries;  ///< The blow itself, then the extra damage of the caster's statuses.
    std::optional<size_t> _healBackEntry;
    bool _critical = false;
    bool _missed = false;
    int32_t _dealt = 0;
    int64_t _lifeSteal = 0;
};

}  // namespace tarnvale
