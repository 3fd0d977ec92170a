/*
 * Runs a skill as a timed sequence of steps for the unit that owns it. Cast refills the step
 * timers through Reset, Process counts them down, and a timer that drops below zero fires its
 * step, which searches its targets and either hits them at once or leaves the hit to a projectile.
 * Both ways of landing need a valid step index, since SkillHit reads the step's row directly.
 * Create has to succeed first, because the other methods read _data without a null test. The
 * cool-down is kept apart from the cast and runs on after it ends.
 */
#include "battle/Skill.h"

#include <algorithm>

#include "battle/AnimCallback.h"
#include "battle/BattleRules.h"
#include "battle/FxManager.h"
#include "battle/IMolin.h"
#include "battle/MSkill.h"
#include "battle/MStatus.h"
#include "battle/MagicBallConfig.h"
#include "battle/ModelInfo.h"
#include "battle/SkillAttackCfg.h"
#include "battle/SkillHit.h"
#include "battle/Status.h"
#include "core/base/AudioManager.h"
#include "core/base/GobalFun.h"
#include "data/DataManager.h"
#include "data/tables/SkillDataConfig.h"
#include "engine/scene/Node.h"
#include "model/IRole.h"

namespace tarnvale {

namespace {

// An eSACTimeLoopAuto2 skill waits this long for its first cast; from then on Reset sets the full
// period.
constexpr float kEarlyTimerStartSeconds = 0.1f;
constexpr float kCommonCoolTimeShownMs = 1500;
constexpr uint32_t kHeldSkillPrepareMs = 1000;

// A null unit gives an empty list, so callers can pass a failed search straight in. The unit must
// already be held by a shared_ptr, or shared_from_this throws.
Skill::Targets Only(IMolin* unit) {
    if (!unit) return {};
    return {unit->shared_from_this()};
}

}  // namespace

bool Skill::Create(uint32_t id, _eMolinSkillType molinskilltype) {
    _id = id;
    _molinskilltype = molinskilltype;
    _data = Tables()->GetSkillConfig()->GetSkillData(id);
    if (!_data) return false;
    _fCoolLeaveTimeMS = 0;
    // The other timer kind waits a whole period before its first cast, and a skill without a timer
    // gets 0.
    _fAutoUseTimeCountdown = _data->_uActiveCondition == eSACTimeLoopAuto2 ? kEarlyTimerStartSeconds : TimerPeriod();
    return true;
}

// Seconds between the casts of a timer skill; 0 for any other.
float Skill::TimerPeriod() const {
    // _fCoolTimeSecond holds milliseconds in spite of its name: 5000 gives a period of 5 seconds.
    const bool timed = _data->_uActiveCondition == eSACTTimeLoopAuto || _data->_uActiveCondition == eSACTimeLoopAuto2;
    return timed ? _data->_fCoolTimeSecond / kMsPerSecond : 0;
}

const SkillStepData* Skill::StepAt(uint32_t step) const {
    return step < _data->_listSkillStep.size() ? &_data->_listSkillStep[step] : nullptr;
}

// Comparing with exactly 0 works because Process clamps the countdown there. The period test is
// needed as well, since skills without a timer also rest at 0.
bool Skill::IsAutoActiveTimeNow() const {
    return TimerPeriod() > 0 && _fAutoUseTimeCountdown == 0;
}

float Skill::SideCoolTime() const {
    return _owner->GetOwner() ? _owner->GetOwner()->GetCommonCoolTime() : 0;
}

// The side's shared cool time goes before the skill's own. The result falls towards 0 as the skill
// gets ready: 1500 ms left of 6000 gives 0.25.
float Skill::GetCoolTimePercent() const {
    if (SideCoolTime() != 0) return SideCoolTime() / kCommonCoolTimeShownMs;
    return _data->_fCoolTimeSecond != 0 ? _fCoolLeaveTimeMS / _data->_fCoolTimeSecond : 0;
}

// The three flags switch off their own tests, but an owner that cannot fight is refused whatever
// they say.
bool Skill::CanCast(bool bCheckCoolTime, bool bCheckCantnotuse, bool bCheckCommonCoolTime) const {
    if (bCheckCommonCoolTime && SideCoolTime() != 0) return false;
    // A normal attack still works under a lock that stops skills, so it tolerates one level more.
    // The comparison relies on the order of the lock values.
    const int32_t bearableLock = _molinskilltype == eSkillTypeNormal ? eSkillLockSkills : eSkillLockNone;
    if (bCheckCantnotuse && _owner->GetStatus()->GetCannotUseSkillStatus() > bearableLock) return false;
    if (bCheckCoolTime && IsInCoolTime()) return false;
    return !_owner->CannotFightingStatus();
}

void Skill::Reset(bool bContinue) {
    _bFinish = false;
    _fContinueSecond = 0;
    // The total runs on through repeats, which lets AdvanceCast measure the whole duration of a
    // continued skill.
    if (!bContinue) _fTotalContinueSecond = 0;

    const float haste = _owner->GetHaste(_bNormalDoubleAttack ? 1 : 0);
    _listPrepareTimeMS.clear();
    // Preparation times count from the previous step, the timers from the start of the cast. Steps
    // of 300 and 200 ms become 300 and 500, or 150 and 250 at a haste of 2. The sum is 64 bits
    // wide and is clamped when stored.
    int64_t due = 0;
    for (const SkillStepData& step : _data->_listSkillStep) {
        due += ToAmount(static_cast<float>(step._uPrepareMS) / haste);
        _listPrepareTimeMS.push_back(ClampAmount(due));
    }
    _fAutoUseTimeCountdown = TimerPeriod();
}

void Skill::Stop() {
    Reset();
    // This must follow Reset, which marks the skill as running. The refilled timers then stay
    // idle, because Process skips a finished skill.
    _bFinish = true;
}

void Skill::Cast(bool bContinue) {
    // The status spans the whole cast, so repeats do not add it again; OnFinish takes it away.
    if (!bContinue && _data->_idContinueFirstStatus != 0) {
        _owner->GetStatus()->AddStatus(_data->_idContinueFirstStatus, _owner, _owner->GetAttr(), eSkillPhysic,
                                       _data->_funtype, true);
    }
    Reset(bContinue);
    PlayCastAnimation();
    FaceAndShowCast();
    if (_data->_fCoolTimeSecond != 0) _fCoolLeaveTimeMS = _data->_fCoolTimeSecond;
    if (!bContinue && _molinskilltype == eSkillTypeKO && _owner->IsOnLocalSide()) SayKOLine();
}

void Skill::PlayCastAnimation() {
    if (_molinskilltype == eSkillTypeNormal) {
        // A normal attack lasts as long as the owner's attack time says, whatever the length of
        // its animation.
        _fCurrenAnimTotalTime = _owner->GetNormalAttackTime();
        _owner->PlayAnim(_owner->_bPhysicAttackDunt ? eMolinAnimDunt : eMolinAnimAttack, _bNormalDoubleAttack ? 2 : 1);
    } else if (!_data->_skillAnim.empty()) {
        _fCurrenAnimTotalTime = PlaySkillAnimation();
    } else {
        return;
    }
    _owner->OnSkillCastAnimation();
}

// Answers how long the cast lasts. A charge is held until the last step, which brings its own animation.
float Skill::PlaySkillAnimation() {
    const float length = _owner->PlayAnim(AnimCallback::GetMolinAnimType(_data->_skillAnim));
    const auto& steps = _data->_listSkillStep;
    if (_data->_skillAnim.find("CHARGE") == std::string::npos || steps.empty()) return length;
    // Waits of 500, 500 and 200 ms give 1 second of charge plus the length of the last step's
    // animation; the last wait is left out. Writing i + 1 < size avoids subtracting from an
    // unsigned size.
    float chargeMs = 0;
    for (size_t i = 0; i + 1 < steps.size(); ++i) chargeMs += static_cast<float>(steps[i]._uPrepareMS);
    return chargeMs / kMsPerSecond + _owner->GetAnimTime(AnimCallback::GetMolinAnimType(steps.back()._skillAnim));
}

void Skill::FaceAndShowCast() {
    IMolin* facing = nullptr;
    // Just the base target matters here. It is set even when it is out of reach and the returned
    // list is empty, so the unit can still turn towards it.
    GetSkillTarget(facing, 0);
    AnimCallback* driver = _owner->GetAnimCallback();
    if (!driver) return;
    if (!facing || facing == _owner) facing = _owner->GetAttackTarget();
    _owner->FaceTarget(facing);
    driver->FXUpdate(_molinskilltype, AnimCallback::kCastStep, facing, 0, _id);
}

void Skill::SayKOLine() const {
    const Node* model = _owner->GetTransform();
    const ModelInfo* info = model ? model->GetComponent<ModelInfo>() : nullptr;
    if (!info || info->_arrKOSkillTalk.empty()) return;
    const int32_t line = GobalFun::GetRandom(0, static_cast<int32_t>(info->_arrKOSkillTalk.size()));
    Audio()->Play(AudioUI, info->_arrKOSkillTalk[line]);
}

void Skill::Process(float dt) {
    const int32_t ms = ToAmount(dt * kMsPerSecond);
    // Cooling goes on while the owner cannot fight, whereas the cast and the countdown below stand
    // still. The clamp to 0 matters because IsInCoolTime tests for exactly that value.
    _fCoolLeaveTimeMS = std::max(_fCoolLeaveTimeMS - static_cast<float>(ms), 0.0f);
    if (_owner->CannotFightingStatus()) return;
    if (!_bFinish) AdvanceCast(dt, ms);
    if (_fAutoUseTimeCountdown > 0) _fAutoUseTimeCountdown = std::max(_fAutoUseTimeCountdown - dt, 0.0f);
}

void Skill::AdvanceCast(float dt, int32_t ms) {
    _fContinueSecond += dt;
    _fTotalContinueSecond += dt;

    // A step can stop this skill or cast it anew, which rebuilds the timers.
    bool pending = false;
    for (uint32_t step = 0; step < _listPrepareTimeMS.size(); ++step) {
        if (_listPrepareTimeMS[step] < 0) continue;
        _listPrepareTimeMS[step] -= ms;
        // A timer at exactly 0 still waits: 100 ms in frames of 50 fires on the third frame.
        if (_listPrepareTimeMS[step] < 0) DoSkillStepAction(step);
        // The timer is read again after the action. If the step restarted the skill, it is
        // refilled and counts as pending, so the new cast is not finished by the old one.
        pending = pending || _listPrepareTimeMS[step] >= 0;
    }
    if (pending) return;

    const bool animationOver = _fContinueSecond >= _fCurrenAnimTotalTime;
    // With a duration of 3 seconds and an animation of 1, the cast repeats about once a second
    // until the total reaches 3. Without an attack target it just waits for that moment.
    if (_data->_fContinueSecond > 0 && _fTotalContinueSecond < _data->_fContinueSecond) {
        if (animationOver && _owner->GetAttackTarget()) Cast(true);
    } else if (animationOver || _molinskilltype == eSkillTypePassive) {
        OnFinish();
    }
}

void Skill::OnFinish() {
    _bFinish = true;
    if (_data->_idContinueFirstStatus != 0) _owner->RemoveStatus(_data->_idContinueFirstStatus);
    if (_molinskilltype == eSkillTypeNormal) {
        _owner->GetStatus()->OnNormalAttack();
        _owner->AddNormalAttackEffectTimes();
        // Testing the flag first limits a normal attack to one extra strike.
        if (!_bNormalDoubleAttack && RollsSecondStrike()) {
            // Set before Cast, which picks haste and animation by it. The return keeps it set
            // until the second strike has finished.
            _bNormalDoubleAttack = true;
            Cast(true);
            return;
        }
    }
    _bNormalDoubleAttack = false;
    const SkillStepData* first = StepAt(0);
    if (first && first->_uPrepareMS >= kHeldSkillPrepareMs) _owner->GetSkill()->OnFinishHoldSkill();
}

bool Skill::RollsSecondStrike() const {
    const Status* status =
        _owner->GetStatus()->GetStatusByType(eStatusTypeDoubleNormalAttackAndDoubleNormalAttackRecoveyHp);
    return status && RollPercent(status->Param(0));
}

void Skill::DoSkillStepAction(uint32_t step) {
    const SkillStepData* row = StepAt(step);
    if (!row) return;
    if (!row->_skillAnim.empty()) _owner->PlayAnim(AnimCallback::GetMolinAnimType(row->_skillAnim));

    IMolin* baseTarget = nullptr;
    const Targets targets = GetSkillTarget(baseTarget, step);
    // No base target means no candidate, and the step passes without effect. One out of reach
    // still gets the action's effect below, but the target list is empty and nobody is struck.
    if (!baseTarget) return;
    if (AnimCallback* driver = _owner->GetAnimCallback()) {
        driver->FXUpdate(_molinskilltype, static_cast<int32_t>(step) + IMolin::_PRE_STEP, baseTarget, 0, _id);
    }
    for (const auto& target : targets) Strike(target.get(), step);
}

// Steps that do not land here land with the projectile that their action effect has launched.
void Skill::Strike(IMolin* target, uint32_t step) {
    const auto trigger = StepAt(step)->_eEffectTriggerType;
    if (_molinskilltype != eSkillTypeNormal) {
        if (trigger == eSTTNow) OnDamage(target, step);
        return;
    }
    const Node* model = _owner->GetTransform();
    // A model with a MagicBallConfig turns the normal attack into a projectile, which carries the
    // skill id and step needed to land the hit later.
    if (FxManager* effects = Effects(); effects && model && model->GetComponent<MagicBallConfig>()) {
        effects->ShootMagicBall(_owner, target, nullptr, SkillAttackCfg{target, _molinskilltype, _id, step});
    } else if (trigger != eSTTReach) {
        OnDamage(target, step);
    }
}

void Skill::OnDamage(IMolin* target, uint32_t step) {
    if (!target || !StepAt(step)) return;
    // SkillHit refers to this skill throughout, so the skill must survive even if the hit makes
    // its owner let go of it.
    const auto keepAlive = shared_from_this();
    SkillHit(*this, step, *target).Apply();
}

IRole* Skill::SearchedSide(const SkillStepData& step) const {
    return step._eTargetType == eSTTEnemy ? _owner->GetEnemySide() : _owner->GetOwner();
}

Skill::Targets Skill::GetSkillTarget(IMolin*& baseTarget, uint32_t step, bool bTry) const {
    baseTarget = nullptr;
    const SkillStepData* row = StepAt(step);
    const IRole* side = row ? SearchedSide(*row) : nullptr;
    if (!side) return {};
    Targets found = SearchTargetBySkillCondition(*row);
    if (found.empty()) return {};
    baseTarget = found.front().get();
    if (_owner->GetDistance(baseTarget) > _owner->GetAttackDistance(baseTarget, _data->_fAttackDistance)) return {};

    if (row->_eTargetType == eSTTSelf && row->_uTargetAmount == 1 && row->_eRangeType == eSRTSingle) return found;
    if (row->_eTargetType == eSTTSelfAndPet) {
        // The owner counts towards the amount: with 3, it is joined by at most two summons.
        for (auto& pet : side->GetSummonList(_owner)) {
            if (found.size() < row->_uTargetAmount) found.push_back(std::move(pet));
        }
        return found;
    }
    return side->GetRangeTargetListByBaseTarget(_owner, found, row, _data->_fAttackDistance);
}

Skill::Targets Skill::SearchTargetBySkillCondition(const SkillStepData& step) const {
    if (step._eTargetType == eSTTSelf || step._eTargetType == eSTTSelfAndPet) return Only(_owner);
    const bool ownSide = step._eTargetType == eSTTTeamer;
    const IRole* side = SearchedSide(step);
    if (!side || (!ownSide && step._eTargetType != eSTTEnemy)) return {};

    const uint32_t param = step._uTargetConditionParam;
    switch (step._eTargetConditionType) {
        case eSTCAuto:
            // An enemy step stays with the current attack target and looks for the nearest unit
            // only when there is none.
            if (!ownSide && _owner->GetAttackTarget()) return Only(_owner->GetAttackTarget());
            return Only(side->GetNearestTarget(_owner, ownSide));
        case eSTCAttrLowest: return side->GetTargetAttrLowestEx(_owner, param, ownSide);
        case eSTCEnergyMax: return side->GetTargetEneryMax(_owner, ownSide);
        case eSTCAttrHighest: return side->GetTargetAttrHighestEx(_owner, param, ownSide, false);
        case eSTCHasStatusID: return Only(side->GetTargetHasBuffId(_owner, param, ownSide));
        // For an enemy step the owner is merely the base that GetSkillTarget hands to the enemy
        // side's range search.
        case eSTSelf: return Only(_owner);
        case eSTTarget: return Only(_owner->GetAttackTarget());
    }
    return {};
}

}  // namespace tarnvale
