/*
 * Holds a unit's skills and decides when they are cast. Reset builds the list from the owner's
 * slots; after that Process casts what is due by time, ActiveByCondition what waits for an event,
 * and UseSkill one skill by its id. The event methods at the end are thin doors to
 * ActiveByCondition. Because a cast may rebuild the list, the walks that cast go through
 * ForEachSkill.
 */
#include "battle/MSkill.h"

#include <algorithm>

#include "battle/BattleRules.h"
#include "battle/GameBattle.h"
#include "battle/IMolin.h"
#include "battle/KOEffect.h"
#include "battle/MStatus.h"
#include "battle/Skill.h"
#include "battle/Status.h"
#include "core/base/GobalFun.h"
#include "data/tables/SkillDataConfig.h"

namespace tarnvale {

namespace {

void FocusFinishingBlow(IMolin* unit) {
    const GameBattle* battle = CurrentBattle();
    if (KOEffect* effect = battle ? battle->GetKOEffect() : nullptr) effect->SetKOFocus(unit);
}

}  // namespace

MSkill::MSkill(IMolin* owner) : _owner(owner) {
    // The owner is asked for its skill list right here, so it must be able to answer before this
    // object is made.
    Reset();
}

void MSkill::Reset() {
    _idLastSkill = 0;
    _listSkill.clear();
    for (const DataPairUint& slot : _owner->GetSkillListInfo()) {
        auto skill = std::make_shared<Skill>(_owner);
        // A slot whose skill cannot be created is left out, so positions in the list need not
        // match the slots.
        if (skill->Create(slot.uKey1, static_cast<_eMolinSkillType>(slot.uKey2.GetVal()))) {
            _listSkill.push_back(std::move(skill));
        }
    }
}

void MSkill::StartFighting() {
    Reset();
    ActiveByCondition(eSACTEnterBattle);
}

// A skill may end the fight, which rebuilds the list: walk by index and hold the skill.
template <class Visit>
void MSkill::ForEachSkill(Visit visit) {
    // The size is read anew in each round, so after a rebuild the walk continues at the next index
    // of the new list without running past its end.
    for (size_t i = 0; i < _listSkill.size(); ++i) {
        const std::shared_ptr<Skill> skill = _listSkill[i];
        visit(*skill);
    }
}

void MSkill::Process(float dt) {
    ForEachSkill([dt](Skill& skill) {
        // Time moves on before the test, so a skill that comes due in this frame can be cast in
        // it.
        skill.Process(dt);
        if (skill.IsAutoActiveTimeNow() && skill.CanCast(false, false, true)) skill.Cast();
    });
}

void MSkill::ProcessAfterDead(float dt) {
    ForEachSkill([dt](Skill& skill) {
        if (skill._data->_uActiveCondition == eSACTSelfDead) skill.Process(dt);
    });
}

void MSkill::ActiveByCondition(_eSkillActiveConditionType condition) {
    ForEachSkill([condition](Skill& skill) {
        if (skill._data->_uActiveCondition != condition) return;
        // Skills for entering battle are cast without asking CanCast; the others must pass it.
        if (condition == eSACTEnterBattle || skill.CanCast(false, false, false)) skill.Cast();
    });
}

Skill* MSkill::GetSkill(uint32_t id) const {
    const auto found = std::ranges::find(_listSkill, id, &Skill::_id);
    // The list keeps ownership, so the pointer must not be held across a Reset.
    return found != _listSkill.end() ? found->get() : nullptr;
}

int32_t MSkill::UseSkill(uint32_t id, bool bByHand) {
    if (bByHand) {
        ForEachSkill([](Skill& skill) {
            // A normal attack under way is stopped to make room for the skill chosen by hand.
            if (skill._molinskilltype == eSkillTypeNormal) skill.Stop();
        });
    }
    Skill* skill = GetSkill(id);
    if (!skill) return 0;
    if (skill->_molinskilltype == eSkillTypeKO && _owner->IsOnLocalSide()) FocusFinishingBlow(_owner);
    _idLastSkill = id;
    // `skill` must not be used after this line, since the cast may rebuild the list that owns it.
    skill->Cast();
    if (!bByHand) return 0;

    OnUseSkillByHand();
    _owner->GetStatus()->RemoveStatusByCondition(eSRCUseActiveOrKOSkill);
    if (IMolin* target = _owner->GetAttackTarget()) target->GetSkill()->OnEnemyUseSkillByHand();
    return RollExtraCards();
}

int32_t MSkill::RollExtraCards() const {
    int32_t cards = 0;
    _owner->GetStatus()->ForEachOfType({eStatusTypeSkillcardDoubleTimesGet}, [&](Status& status) {
        for (const double chance : {status.Param(0), status.Param(1)}) {
            // Both chances of a status roll on their own, so one status can bring two cards. A
            // chance of 0.3 wins when the roll is below 30.
            if (GobalFun::GetRandom(0, 100) < chance * 100 && _owner->GetOwner()) ++cards;
        }
    });
    return cards;
}

bool MSkill::isFinish(bool bAnimType) const {
    return std::ranges::all_of(_listSkill, [bAnimType](const auto& skill) {
        const bool animated = skill->_molinskilltype == eSkillTypeActive || skill->_molinskilltype == eSkillTypeKO;
        // With `bAnimType` set, only active and KO skills can hold up the answer. An empty list
        // counts as finished.
        return skill->isFinish() || (bAnimType && !animated);
    });
}

void MSkill::ClearCoolTime() {
    for (const auto& skill : _listSkill) skill->_fCoolLeaveTimeMS = 0;
}

void MSkill::SetCommonCoolTime(float fTime) {
    // Taking the larger value keeps a longer wait: 3000 left stays 3000 when 1000 is asked for.
    for (const auto& skill : _listSkill) skill->_fCoolLeaveTimeMS = std::max(skill->_fCoolLeaveTimeMS, fTime);
}

void MSkill::ForceStopAllSkill(int32_t level) {
    for (const auto& skill : _listSkill) {
        // Normal attacks survive unless the level is above eSkillLockSkills; the other skills stop
        // at any level.
        if (skill->_molinskilltype != eSkillTypeNormal || level > eSkillLockSkills) skill->Stop();
    }
    _owner->OnForceStopAllSkill(level);
}

void MSkill::BeDunt() {
    ActiveByCondition(eSACTBeDunt);
}
void MSkill::OnMakeDunt() {
    ActiveByCondition(eSACTOnMakeDunt);
}
void MSkill::FirstHalfHp() {
    ActiveByCondition(eSACTHPLowHalf);
}
void MSkill::OnDamage() {
    // AddHp calls this before it lowers the HP, so these skills still see the old value.
    ActiveByCondition(eSACTOnDamage);
}
void MSkill::OnDead() {
    ActiveByCondition(eSACTSelfDead);
}
void MSkill::OnTargetDead() {
    ActiveByCondition(eSACTTargetDead);
}
void MSkill::OnTemerDead() {
    ActiveByCondition(eSACTTeamerDead);
}
void MSkill::OnEnemyDead() {
    ActiveByCondition(eSACTEnemyDead);
}
void MSkill::OnKillOne() {
    ActiveByCondition(eSACTOneKill);
}
void MSkill::OnFinishHoldSkill() {
    ActiveByCondition(eSACTSuccessFInishHoldSkill);
}
void MSkill::OnUseSkillByHand() {
    ActiveByCondition(eSACTUseSkillByHand);
}
void MSkill::OnEnemyUseSkillByHand() {
    // Reached from the UseSkill of the unit that has this one as its attack target.
    ActiveByCondition(eSACTEnemyUseSkillByHand);
}

}  // namespace tarnvale
