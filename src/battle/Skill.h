#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleEnums.h"

namespace tarnvale {

class IMolin;
class IRole;
struct SkillData;
struct SkillStepData;

/// One skill of one unit: its cool-down and, while it is cast, one timer per step.
class Skill : public std::enable_shared_from_this<Skill> {
public:
    using Targets = std::vector<std::shared_ptr<IMolin>>;

    explicit Skill(IMolin* owner) : _owner(owner) {}

    /// False when `id` has no row.
    bool Create(uint32_t id, _eMolinSkillType molinskilltype);

    const SkillData* GetData() const { return _data; }
    bool isFinish() const { return _bFinish; }
    bool isNormalDoubleAttack() const { return _bNormalDoubleAttack; }
    bool IsInCoolTime() const { return _fCoolLeaveTimeMS != 0; }
    /// A timer skill whose countdown has run out.
    bool IsAutoActiveTimeNow() const;
    float GetCoolTimePercent() const;
    bool CanCast(bool bCheckCoolTime, bool bCheckCantnotuse, bool bCheckCommonCoolTime) const;

    /// `bContinue` repeats the running cast instead of starting a new one.
    void Cast(bool bContinue = false);
    void Reset(bool bContinue = false);
    void Stop();
    void Process(float dt);
    void OnFinish();
    void DoSkillStepAction(uint32_t step);
    /// Applies one step to one target: damage, statuses on hit, the step's effect and life steal.
    void OnDamage(IMolin* target, uint32_t step);

    /// The targets of a step; empty when there is none or `baseTarget` is out of reach.
    Targets GetSkillTarget(IMolin*& baseTarget, uint32_t step, bool bTry = false) const;
    /// The candidates of a step, its base target first.
    Targets SearchTargetBySkillCondition(const SkillStepData& step) const;
    void ShowSkillIndicator(uint32_t step, IMolin* target) {}

    IMolin* _owner;
    _eMolinSkillType _molinskilltype{};
    uint32_t _id = 0;
    float _fCoolLeaveTimeMS = 0;
    float _fAutoUseTimeCountdown = 0;
    uint32_t _uEffectAddonParamsTemp = 0;  ///< Units that this skill has revived.
    const SkillData* _data = nullptr;
    bool _bNormalDoubleAttack = false;  ///< The running normal attack is the extra second strike.
    bool _bFinish = true;
    float _fContinueSecond = 0;
    float _fTotalContinueSecond = 0;
    float _fCurrenAnimTotalTime = 0;
    std::vector<int32_t> _listPrepareTimeMS;  ///< Per step, the time until it fires; negative once it has.

private:
    float TimerPeriod() const;
    float SideCoolTime() const;
    IRole* SearchedSide(const SkillStepData& step) const;
    const SkillStepData* StepAt(uint32_t step) const;
    void PlayCastAnimation();
    float PlaySkillAnimation();
    void FaceAndShowCast();
    void SayKOLine() const;
    void AdvanceCast(float dt, int32_t ms);
    bool RollsSecondStrike() const;
    void Strike(IMolin* target, uint32_t step);
};

}  // namespace tarnvale
