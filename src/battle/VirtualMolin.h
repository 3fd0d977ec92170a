#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/IMolin.h"
#include "core/base/RemainsEnums.h"

namespace tarnvale {

class Item;

/// The invisible caster of a player's side: it casts the god weapon's skill, applies relics and runes when their
/// conditions arise, and runs the shooter helper. It never dies and has no attributes.
class VirtualMolin : public IMolin {
public:
    explicit VirtualMolin(IRole* owner);

    bool Create(uint32_t id) override;
    uint32_t RecalaculateAttr(bool bTip = false, uint32_t uIngoreFlag = 0, bool bFetters = false) override;
    bool IsDead() const override { return false; }
    std::vector<DataPairUint> GetSkillListInfo() override;
    void ReadyForFighting() override;
    void Process(float dt) override;

    // --- The shooter helper: a stream of projectiles at the enemies in turn.
    void EnableShooterHelper(bool bEnable);
    bool IsEnableShooterHelp() const { return _bShooterHelperEnable; }
    void OnMagicBallAttack(const SkillAttackCfg& cfg, IMolin* tag) override;

    // --- Relics and runes.
    /// Applies those that wait for the condition. The answer has the bit of eRRLEFHPRecoveryPercent when one healed.
    uint32_t RemainsRuneLikeActiveByCondition(_eRemainsRuneLikeEffectCondition condition, IMolin* m = nullptr);
    /// The living units that a target type names.
    List GetRemainsRuneTargets(_eRemainsRuneLikeEffectTargetType type, IMolin* m) const;
    /// The statuses that the unit carries all the time, once for each stack.
    std::vector<uint32_t> GetRemainsRuneLikeKeepStatusList(const IMolin* m) const;
    /// The summed strength of one kind of effect, as a fraction.
    float GetRemainsRuneAddon(_eRemainsRuneLikeEffectFunction function) const;

    uint32_t _idGodWeaponSkill = 0;
    bool _bShooterHelperEnable = false;
    uint32_t _indexShooterHelperTarget = 0;
    float _fShooterHelperLeaveTime = 0;
    float _fShooterHelperLoopTime = 0.21f;
    KXFloat _fShooterOneHPPercent{0.005};
    KXFloat _fShooterOneHPPercentSuperPerday{0.02};  ///< Until the day's super bow is used up.

private:
    void AttachSkillEffects();
    void UpdateShooter(float dt);
    void ShootNextEnemy(IRole& enemy);
    void GiveRuneStatus(Item& item, const List& targets);
    void HealExplorers(float fraction, const List& targets);
    std::vector<IMolin*> NamedUnits(_eRemainsRuneLikeEffectTargetType type, IMolin* m) const;
    std::vector<IMolin*> OwnRow(int32_t first, int32_t end, const char* name) const;
    std::vector<IMolin*> EnemyRow(int32_t first, int32_t end, const char* name) const;
};

}  // namespace tarnvale
