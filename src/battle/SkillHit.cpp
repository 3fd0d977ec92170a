/*
 * Lands a skill step on a target: it rolls the blow, adds extra damage from the caster's statuses,
 * takes the resulting entries off the target in turn, and then settles the step's effect and the
 * caster's healing. An object serves for one Apply, as its entries and totals build up and are not
 * cleared. The damage has to come first, because the effects and the life steal are computed from
 * what was really dealt. A miss ends the hit before any of this, and the target's death ends the
 * remaining entries.
 */
#include "battle/SkillHit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/AnimCallback.h"
#include "battle/BattleRules.h"
#include "battle/IMolin.h"
#include "battle/MSkill.h"
#include "battle/MStatus.h"
#include "battle/PhysicAttackHitConfig.h"
#include "battle/Skill.h"
#include "battle/Status.h"
#include "data/tables/SkillDataConfig.h"
#include "data/tables/StatusDataConfig.h"
#include "model/IRole.h"

namespace tarnvale {

namespace {

constexpr int32_t kLeastShownReductionPercent = 2;

/// The first kind of damage reduction that a status row gives, or 0.
float ReductionOf(const RoleAttr& attr) {
    // The kinds are not added up: a row with both magic and physical reduction answers with the
    // magic one.
    for (const auto type : {eRAMagicDamageDP, eRAPhysicDamageDP, eRADamageDP}) {
        if (attr.GetVal(type) != 0) return attr.GetVal(type);
    }
    return 0;
}

/// The number that a fraction in ten-thousandths was read from. Multiplied back in double precision it can land a
/// hair below a whole number (3 comes back as 2.9999999999999996), which truncation would take for one less.
double TableNumber(double perMyriad) {
    const double number = perMyriad * kTenThousand;
    const double whole = std::nearbyint(number);
    // The tolerance grows with the number, since rounding errors do. For 3 it is about 2.7e-15,
    // enough to restore the whole number, while a real fraction such as 2.5 passes unchanged.
    return std::abs(number - whole) <= 4 * std::numeric_limits<double>::epsilon() * std::abs(whole) ? whole : number;
}

_eDamageEffectType TextStyleOf(_eMolinSkillType slot) {
    if (slot == eSkillTypeActive) return eDamageEffectSkill;
    return slot == eSkillTypeKO ? eDamageEffectKOSkill : eDamageEffectNormal;
}

}  // namespace

// Skill, target and row are held by reference and must outlive the hit. The step is not checked
// here; Skill::OnDamage does that beforehand.
SkillHit::SkillHit(Skill& skill, uint32_t step, IMolin& target)
    : _skill(skill), _caster(*skill._owner), _target(target), _step(step), _row(skill._data->_listSkillStep[step]) {}

void SkillHit::Apply() {
    RollDamage();
    if (_missed) {
        _target.ShowDamageEffect(0, eDamageEffectSkill, false, true);
        return;
    }
    // Extra damage rides on a blow. A step without damage of its own has no entries and gains none
    // here.
    if (!_entries.empty()) AddExtraDamage();
    ShowHit();
    GiveStatusesOnHit();
    for (size_t i = 0; i < _entries.size() && !_target.IsDead(); ++i) DealEntry(i);
    if (_critical) _caster.GetSkill()->OnMakeDunt();
    // Rebound may have killed the caster during the entries. It then gets neither effect nor
    // healing, except for a skill that is triggered by its own death.
    if (_caster.IsDead() && _skill._data->_uActiveCondition != eSACTSelfDead) return;

    AddSecondStrikeLifeSteal();
    ApplyEffect();
    // Both calls above can raise the life steal, so it is paid last, and no more than was dealt:
    // 150 against 100 dealt heals 100.
    HealCaster(ClampAmount(std::min<int64_t>(_lifeSteal, _dealt)), true);
}

void SkillHit::RollDamage() {
    if (_row._eDamageType == eSDTDamage || _row._eDamageType == eSDTDamageAddonCardPool) {
        int32_t recovery = 0;
        const int32_t amount =
            _target.CalculateDamage(&_caster, _skill._molinskilltype, _skill._id, _step, _critical, _missed, recovery);
        // A blow that did not miss costs at least 1, even if the formula gives 0.
        if (!_missed) _entries.push_back(std::max(amount, 1));
    } else if (_row._eDamageType == eSTDRealHp) {
        // Unlike a rolled blow, a fixed damage of 0 makes no entry, so the step goes on as a pure
        // effect.
        if (const int32_t amount = FixedDamage(); amount != 0) _entries.push_back(std::max(amount, 1));
    }
}

int32_t SkillHit::FixedDamage() const {
    // Despite its name the field holds a flat number in ten-thousandths: 0.05 stands for 500
    // points. Without it, the damage is a share of the target's hit points.
    if (_row._fDamagePercent > 0) return ToAmount(TableNumber(_row._fDamagePercent));
    return ToAmount(_target.GetHpShare(_row._fDamageHPHPPercent));
}

void SkillHit::AddExtraDamage() {
    constexpr auto kHealsBack = eStatusTypeMakeDamageExtAddonAndRecoveryHpByExtAddon;
    _caster.GetStatus()->ForEachInEffect({eStatusTypeMakeDamageExtAddon, kHealsBack}, [this](Status& status) {
        if (!RollFineOrCertain(status.Param(1))) return;
        // The damage comes from the attributes stored in the status, those of the unit that made
        // it, and not from the present caster's.
        const int32_t extra = _target.CalculateDamageByAttr(&status._attrWhoMake, status._nMakerTeamBattlePower,
                                                            status._skillTypeWhoMake, status.Param(0));
        // Taken before the push, the size is the index of the entry about to be added. DealEntry
        // uses it to heal the caster by that entry.
        if (status.GetType() == kHealsBack) _healBackEntry = _entries.size();
        _entries.push_back(std::max(extra, 1));
    });
}

void SkillHit::ShowHit() const {
    const PhysicAttackHitConfig* blow = _caster.GetPhysicAttackHitCfg();
    if (blow && _skill._molinskilltype == eSkillTypeNormal) {
        if (AnimCallback* driver = _target.GetAnimCallback()) driver->ShowEffect(*blow);
        PlaySkillSound(blow->_audio);
    }
    ShowStatusEffect(0);
}

void SkillHit::GiveStatusesOnHit() {
    // A hit within the caster's own side, such as a heal, passes on no statuses.
    if (_caster.GetOwner() == _target.GetOwner()) return;
    _caster.GetStatus()->ForEachOfType({eStatusTypeMakeDamageAddonStatusId}, [this](Status& status) {
        if (RollFineOrCertain(status.Param(1))) GiveStatus(status.StatusIdParam(0));
    });
}

void SkillHit::GiveStatus(uint32_t id) {
    _target.GetStatus()->AddStatus(id, &_caster, _caster.GetAttr(), _skill._data->_type, _skill._data->_funtype, true);
}

void SkillHit::DealEntry(size_t index) {
    // The target's statuses may change the loss first. What AddHp then returns counts as dealt,
    // and life steal, heal-back and rebound are based on it.
    const int32_t hp = _target.GetStatus()->OnDecHp(-_entries[index]);
    const int32_t change = _target.AddHp(hp, &_caster);
    const int32_t dealt = -change;
    ShowEntry(index, hp, change);
    if (_critical) _target.GetSkill()->BeDunt();

    // Only the last entry's life steal is settled.
    _lifeSteal = int64_t{_caster.GetStatus()->OnMakeDamage(dealt)} +
                 ToAmount(std::ceil(_caster.GetAttr()->GetVal(eRARecoveryHpByMakeDamage) * dealt));
    _target.OnDamage();
    if (index == _healBackEntry && dealt != 0) HealCaster(dealt);
    // This can empty the target's hit points, so it comes before the test for a kill.
    TryExecute();
    if (_target.GetHp() == 0) OnKill();
    // Rebound reads the running total, so this entry must already be in it.
    _dealt = ClampAmount(int64_t{_dealt} + dealt);
    Rebound();
}

void SkillHit::ShowEntry(size_t index, int32_t hp, int32_t change) const {
    if (change < 0) ShowReducedShare(-change);
    // Shows what the statuses held back: an entry of 100 reduced to -70 shows -30.
    _target.ShowDamageEffect(ClampAmount(-int64_t{_entries[index]} - hp), eDamageEffectProtected);
    // The critical look and the skill's text style belong to the blow itself; extra entries appear
    // as normal damage.
    if (index == 0) {
        _target.ShowDamageEffect(change, TextStyleOf(_skill._molinskilltype), _critical);
    } else {
        _target.ShowDamageEffect(change, eDamageEffectNormal);
    }
}

// Only for show: the damage formula has already applied these reductions.
void SkillHit::ShowReducedShare(int32_t dealt) const {
    for (const auto& status : _target.GetStatus()->_listStatus) {
        const RoleAttr* attr = status->_data->GetAttr();
        const float reduction = attr ? ReductionOf(*attr) : 0;
        if (ToAmount(reduction * 100) < kLeastShownReductionPercent) continue;
        _target.ShowDamageEffect(ToAmount(reduction * dealt), eDamageEffectProtected);
    }
}

void SkillHit::TryExecute() {
    const Status* mark = _target.GetStatus()->GetStatusByType(eStatusTypeKONotBoss);
    const IRole* side = _target.GetOwner();
    if (mark && side && side->IsBossTeam() && mark->Param(0) > _target.GetHpPercent()) _target.LoseAllHp(&_caster);
}

void SkillHit::OnKill() {
    _caster.OnKillTarget(&_target);
    // The share is of the caster's maximum: 0.25 of 800 heals 200, whatever the victim had.
    const float share = _caster.GetStatus()->GetKillRecoveryHpPercent();
    if (share > 0) HealCaster(ToAmount(share * _caster.GetMaxHp()));
}

// The share is taken of everything dealt so far, so later entries count the earlier ones again.
void SkillHit::Rebound() {
    const Status* thorns = _target.GetStatus()->GetStatusByType(eStatusTypeDamageRebound);
    if (!thorns || _caster.GetStatus()->HasStatusType(eStatusTypeImmunityAllDamage)) return;
    // At a share of 0.5, entries of 100 and 40 throw back 50 and then 70. The caster's own
    // statuses may soak this up, in which case nothing is shown.
    const int32_t hp = _caster.GetStatus()->OnDecHp(-ToAmount(thorns->Param(0) * _dealt));
    if (hp == 0) return;
    _caster.AddHp(hp, &_target);
    _caster.ShowDamageEffect(hp, eDamageEffectSkill);
}

void SkillHit::AddSecondStrikeLifeSteal() {
    if (!_skill.isNormalDoubleAttack()) return;
    const Status* status =
        _caster.GetStatus()->GetStatusByType(eStatusTypeDoubleNormalAttackAndDoubleNormalAttackRecoveyHp);
    // The roll for the second strike used the first parameter; the second is the share healed,
    // rounded up. With 0.25, 101 dealt adds 26.
    if (status) _lifeSteal += ToAmount(std::ceil(_dealt * status->Param(1)));
}

// A late projectile or a rebound can find the caster dead; healing would bring it back without a revival.
void SkillHit::HealCaster(int32_t amount, bool bStatus) {
    if (_caster.IsDead()) return;
    _caster.ShowDamageEffect(_caster.AddHp(amount, &_caster), eDamageEffectRecoveryByDamage, false, false, bStatus);
}

}  // namespace tarnvale
