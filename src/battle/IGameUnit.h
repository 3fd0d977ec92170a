/*
 * Gives battle code one interface for a single unit and a whole side, so that a caller can act on
 * either without knowing which it holds. Each virtual method has a neutral body, so a subclass
 * overrides just those it needs and the rest do nothing or answer zero, null or a fixed default.
 * No state is kept here. IMolin answers the team queries by passing them on to its side.
 */
#pragma once

#include <cstdint>
#include <string>

#include "battle/BattleEnums.h"

namespace tarnvale {

class IMolin;
class RoleAttr;
class Sprite;

/// What a battle unit and a whole side have in common: the fight lifecycle, statuses and HP.
class IGameUnit {
public:
    IGameUnit() = default;
    IGameUnit(const IGameUnit&) = delete;
    IGameUnit& operator=(const IGameUnit&) = delete;
    // Virtual so that deleting a unit through this base also runs the subclass's destructor.
    virtual ~IGameUnit() = default;

    virtual std::string GetName() const { return "UNKNOW"; }
    virtual uint32_t GetLevel() const { return 1; }
    virtual const Sprite* GetFace() const { return nullptr; }
    virtual bool Initialize() { return true; }
    virtual void Destory() {}

    virtual void EnterFighting() {}
    virtual void ReadyForFighting() {}
    virtual void PreStartFighting() {}
    virtual void StartFighting() {}
    virtual void StopFighting() {}
    virtual void LeaveFighting() {}

    virtual void AddStatus(uint32_t id, IMolin* maker, const RoleAttr* attr) {}
    virtual void RemoveStatus(uint32_t id) {}
    /// `cnd` holds `_eStatusRemoveCondition` bits.
    virtual void RemoveStatusByCondition(uint32_t cnd) {}
    /// Negative for damage. Answers the change really made.
    virtual int32_t AddHp(int32_t hp, IGameUnit* maker) { return 0; }
    // `bIncludeDead` lets the change reach a unit with zero HP, which Relive depends on.
    virtual int32_t AddHpPercent(float hp, IGameUnit* maker, bool bIncludeDead) { return 0; }
    virtual void AddExp(uint32_t exp) {}
    virtual void Relive(float fHpPercent) {}

    virtual uint32_t GetTeamMemberAmount() const { return 0; }
    virtual IMolin* GetTeamMemberByIdx(uint32_t idx) const { return nullptr; }
    virtual void OnTemerDead(IMolin* m) {}
    virtual void OnEnemyDead(IMolin* m) {}
    virtual float GetCommonCoolTime() const { return 0; }
    virtual void AddBattleLogValue(_eBattleLogType type, int32_t val) {}
    virtual uint32_t GetBattleLogValue(_eBattleLogType type) const { return 0; }
    virtual void ResetInbornRemainsRuneStatus() {}
    virtual void Process(float dt) {}
};

}  // namespace tarnvale
