/*
 * Runs a summoned unit on attributes taken from another unit when it is constructed. Create sets
 * the fixed row and lifetime, recalculates and fills HP; Process then counts down the lifetime
 * and, after death, the time until the model is destroyed. Skill queries go to the copied unit
 * while there is one.
 */
#include "battle/PetMolin.h"

#include "battle/BattleRules.h"
#include "battle/MStatus.h"
#include "battle/Status.h"
#include "data/DataManager.h"
#include "model/AttrFormula.h"
#include "model/IRole.h"

namespace tarnvale {
namespace {

constexpr float kCorpseSeconds = 3;

/// Counts a running timer down; true in the step in which it runs out.
bool RunsOut(float& timeLeft, float dt) {
    // Zero means the timer is off, so a timer that has run out does not report again.
    if (timeLeft <= 0) return false;
    timeLeft = std::max(timeLeft - dt, 0.0f);
    return timeLeft == 0;
}

}  // namespace

PetMolin::PetMolin(IRole* owner, IMolin* summoner, IMolin* copyFrom)
    : IMolin(owner), _summoner(summoner), _copyFrom(copyFrom) {
    if (const IMolin* source = copyFrom ? copyFrom : summoner) _attrBaseFrom.Equip(source->GetAttr());
}

bool PetMolin::Create(uint32_t id, uint32_t idFixAttr, uint32_t uLifeTime) {
    // Stored before the recalculation below, which reads it.
    _idFixAttr = idFixAttr;
    _fLifeTimeLeave = static_cast<float>(uLifeTime) / kMsPerSecond;
    if (!IMolin::Create(id)) return false;
    RecalaculateAttr(true, 0, false);
    _uHp = GetMaxHp();
    return true;
}

bool PetMolin::isSkillUnlcok(_eMolinSkillType type) const {
    return _copyFrom ? _copyFrom->isSkillUnlcok(type) : IMolin::isSkillUnlcok(type);
}

uint32_t PetMolin::GetNormalSkillId() const {
    return _copyFrom ? _copyFrom->GetNormalSkillId() : IMolin::GetNormalSkillId();
}

uint32_t PetMolin::GetActiveSkillId(uint32_t idx, uint32_t uStar) const {
    return _copyFrom ? _copyFrom->GetActiveSkillId(idx, uStar) : IMolin::GetActiveSkillId(idx, uStar);
}

uint32_t PetMolin::GetKOSkillId() const {
    return _copyFrom ? _copyFrom->GetKOSkillId() : IMolin::GetKOSkillId();
}

uint32_t PetMolin::RecalaculateAttr(bool, uint32_t, bool) {
    RoleAttr& attr = *_attr;
    attr = _attrBaseFrom;
    RoleAttr bonus;
    bonus.Equip(Tables()->GetAttr(_idFixAttr));
    for (const auto& status : _status->_listStatus) bonus.Equip(status->GetRoleAttr());

    for (uint32_t k = 0; k < eRALevel1; ++k) {
        const float sum = attr.GetVal(k) + bonus.GetVal(k);
        // Flat bonuses come first, then both percentages multiply: 100 + 20 with 0.1 and 0.05
        // gives 120 * 1.1 * 1.05 = 138.6.
        attr.SetVal(k, sum * (1 + bonus.GetVal(BasePercentOf(k))) * (1 + bonus.GetVal(AllPercentOf(k))));
    }
    // Attributes in this range only add up.
    for (uint32_t k = eRALevel1; k < eRALevel2; ++k) attr.SetVal(k, attr.GetVal(k) + bonus.GetVal(k));
    ApplyDodgeAndHitPercent(attr, bonus);

    // The maximum never stays at 0.
    if (GetMaxHp() == 0) {
        attr.SetVal(eRAHP, 1);
        // A fallen pet must not rise when its statuses end; a new one is filled by Create.
        if (!IsDead()) AddHpPercent(1, nullptr, true);
    }
    _uLastCalaculatePower = IRole::CalaculateFightValue(attr);
    _bAttrNeedCalculate = false;
    return _uLastCalaculatePower;
}

void PetMolin::OnDead() {
    IMolin::OnDead();
    _fDestoryLeaveTime = kCorpseSeconds;
}

void PetMolin::Process(float dt) {
    IMolin::Process(dt);
    // A pet that is already dead is not killed again when its lifetime ends.
    if (RunsOut(_fLifeTimeLeave, dt) && !IsDead()) LoseAllHp();
    if (RunsOut(_fDestoryLeaveTime, dt)) Destory();
}

}  // namespace tarnvale
