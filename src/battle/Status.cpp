/*
 * Runs one buff or debuff on a unit. Create stores the maker's attributes and team power, reads
 * the row and sets up timers, shields and counters; Process then counts down and fires the
 * periodic effect. That effect passes through ApplyPeriodicEffect, the associated statuses and
 * OnEffect, which counts it. Shields work from the other side: OnDecHp receives an HP change and
 * answers the rest. Ending is just a flag, _bDestoryFlag, which isEffect reads.
 */
#include "battle/Status.h"

#include <algorithm>
#include <cstdlib>

#include "battle/BattleRules.h"
#include "battle/IMolin.h"
#include "battle/MStatus.h"
#include "data/DataManager.h"
#include "data/tables/StatusDataConfig.h"
#include "model/IRole.h"

namespace tarnvale {

Status::Status(IMolin* owner) : _skillTypeWhoMake(eSkillMagic), _owner(owner) {}

_eStatusType Status::GetType() const {
    return static_cast<_eStatusType>(_data->_uType);
}

double Status::Param(size_t index) const {
    return _data->_arrTriggerParams[index];
}

uint32_t Status::StatusIdParam(size_t index) const {
    return static_cast<uint32_t>(ToAmount(Param(index)));
}

bool Status::Create(uint32_t id, IMolin* maker, const RoleAttr* attr, _eSkillType skillType,
                    _eMolinSkillFuncType skillfunctype) {
    _id = id;
    _maker = maker;
    // Equip adds to what is already there, so the clear comes first. Later ticks read this stored
    // set, which stays usable when the maker is gone.
    _attrWhoMake.Clear();
    _attrWhoMake.Equip(attr);
    _skillTypeWhoMake = skillType;
    _uActiveSkillFuncType = skillfunctype;
    if (maker && maker->GetOwner()) _nMakerTeamBattlePower = ClampAmount(maker->GetOwner()->GetCurrentTeamPower());

    _data = Tables()->GetStatusConfig()->GetStatusData(id);
    // After a false, _data is null, and methods that read the row, such as GetType and isEffect,
    // must not be called.
    if (!_data) return false;

    _fHpPercentWhenAdd = _owner->GetHpPercent();
    // A row time of 0 gives 0 here, which Process takes as no time limit.
    _fLeaveTimeSec = static_cast<float>(_data->_uContinueMs) / kMsPerSecond;
    if (_data->_uNormalAttackUseCountRemove != 0) {
        // The limit is an absolute value of the owner's counter. With a row count of 3 and a
        // counter at 5 it is 8, and OnNormalAttack ends the status once the counter reaches 8.
        _uNormalAttackTimesDestory = _data->_uNormalAttackUseCountRemove + _owner->GetNormalAttackEffectTimes();
    }
    const bool firesAtOnce = _data->_eTriggerType == eStatusTriggerTimeContinue;
    if (firesAtOnce || _data->_eTriggerType == eStatusTriggerTimeContinueButNotfirttime) {
        // Param(1) is the interval in milliseconds. One trigger type fires now and then at each
        // interval; the other waits a full interval first. An interval of 0 fires neither here nor
        // in Process.
        _fEffectLeaveTimeSec = Param(1) / kMsPerSecond;
        if (firesAtOnce && _fEffectLeaveTimeSec != 0) EffectOnceTime();
    }
    ApplyCreationEffect();
    return true;
}

// Fixes amounts once, at creation, so later changes to attack, defence or maximum HP leave them
// alone. A stone shell with Param(0) 0.5 on an owner with 1000 maximum HP holds 500.
void Status::ApplyCreationEffect() {
    switch (GetType()) {
        case eStatusTypeProtectedHpByMakerAttackVal:
            _nMagicProtectedVal = ToAmount(Param(0) * _attrWhoMake.GetAttackVal());
            break;
        case eStatusTypeProtectedFixTimeDamage: _nMagicProtectedTimes = ToAmount(Param(0)); break;
        case eStatusTypeProtectedHp: _nMagicProtectedVal = ToAmount(Param(0) * _attrWhoMake.GetVal(eRADefence)); break;
        case eStatusTypeCaofengHpByAttack: _nHPMaxAddon = ToAmount(Param(0) * _owner->GetAttr()->GetAttackVal()); break;
        case eStatusTypeStoneLike: _nStoneLikeDecHpVal = ToAmount(Param(0) * _owner->GetMaxHp()); break;
        case eStatusTypeKeepLastHP: _owner->AddHp(1, _owner); break;
        case eStatusTypeAddonAttr:
        case eStatusTypeDecAttr: OnEffect(); break;
        default: break;
    }
}

void Status::OnAppended() {
    if (GetType() == eStatusTypeCaofengHpByAttack) _owner->AddHp(_nHPMaxAddon, _maker);
}

bool Status::isEffect() const {
    if (_bDestoryFlag) return false;
    // Without a maximum there is no share to compare, so the band is not checked.
    if (_owner->GetMaxHp() == 0) return true;
    // The cap keeps an owner above its maximum inside a band that ends at 100.
    const float percent = std::min(_owner->GetHpPercent() * 100, 100.0f);
    return percent >= _data->_effectHpCondition._fLow && percent <= _data->_effectHpCondition._fHigh;
}

void Status::Process(float dt) {
    if (_fLeaveTimeSec > 0) {
        if (dt >= _fLeaveTimeSec) {
            // The return comes before the periodic part, so a tick due in the step that ends the
            // status does not fire.
            _fLeaveTimeSec = 0;
            _bDestoryFlag = true;
            return;
        }
        _fLeaveTimeSec -= dt;
    }
    if (_fEffectLeaveTimeSec <= 0) return;
    if (dt >= _fEffectLeaveTimeSec) {
        // The overrun is taken off the next wait, so the rhythm does not drift. With 0.02 s left,
        // an interval of 1 s and a step of 0.05 s, the next wait is 0.97 s.
        _fEffectLeaveTimeSec = _fEffectLeaveTimeSec + Param(1) / kMsPerSecond - dt;
        EffectOnceTime();
    } else {
        _fEffectLeaveTimeSec -= dt;
    }
}

void Status::EffectOnceTime() {
    // A tick outside the HP band is skipped whole, so it does not count towards the row's effect
    // limit either.
    if (!isEffect()) return;
    ApplyPeriodicEffect();
    for (const uint32_t id : _data->_listAssociatedEffectStatus) AddToOwner(id);
    OnEffect();
}

void Status::ApplyPeriodicEffect() {
    switch (GetType()) {
        case eStatusTypeDecHp: DealDamage(PoisonDamage(), true); break;
        // Below 1, Param(0) is a share of maximum HP: 0.05 of 2000 heals 100. From 1 up it is the
        // amount itself.
        case eStatusTypeAddHp: Heal(ToAmount(Param(0) < 1 ? Param(0) * _owner->GetMaxHp() : Param(0))); break;
        case eStatusTypeDecMp: ChangeEnergy(-ToAmount(Param(0))); break;
        case eStatusTypeAddMp: ChangeEnergy(ToAmount(Param(0))); break;
        case eStatusTypeBaseSkillDamage: DealDamage(MakerDamage(), true); break;
        case eStatusTypeBaseAttrType: DealDamage(MakerDamage(), false); break;
        case eStatusTypeGoodStatusBornPool:
        case eStatusTypeBadStatusBornPool:
            // The chance is in ten-thousandths, so 2500 means one in four.
            if (RollFineOrCertain(Param(2) / kTenThousand)) AddToOwner(StatusIdParam(0));
            break;
        case eStatusTypeSelfMagicArea: RefreshArea(false); break;
        case eStatusTypeTargetMagicArea: RefreshArea(true); break;
        case eStatusTypeRecoveryHpByMakerAttackVal: Heal(ToAmount(Param(0) * _attrWhoMake.GetAttackVal())); break;
        case eStatusTypeBaseAttackDamageAndRecoveryMaker: DrainToMaker(); break;
        default: break;
    }
}

// Three readings, tried in order. Param(0) from 1 up is a fixed amount; otherwise Param(2) from 1
// up makes it a share of maximum HP; otherwise it is a share of current HP that grows with the
// skill cards of the owner's side. With 0.02, 0.01 and 5 cards the share is 0.07, or 70 of 1000
// HP.
int32_t Status::PoisonDamage() const {
    const double share = Param(0);
    const double sharePerCard = Param(2);
    if (share >= 1) return ToAmount(share);
    if (sharePerCard >= 1) return ToAmount(share * _owner->GetMaxHp());
    const IRole* side = _owner->GetOwner();
    const double cards = side ? side->GetSkillCardAmount() : 0;
    return ToAmount((share + cards * sharePerCard) * _owner->GetHp());
}

int32_t Status::MakerDamage() const {
    return std::max(_owner->CalculateDamageByAttr(&_attrWhoMake, _nMakerTeamBattlePower, _skillTypeWhoMake, Param(0)),
                    1);
}

// Answers the HP that the owner lost. Even a change of 0 is an HP change to those who listen for one.
int32_t Status::DealDamage(int32_t amount, bool evenIfAbsorbed) {
    // Damage is negated into an HP change before it meets the owner's shields, and hp is what they
    // let through.
    const int32_t hp = _owner->GetStatus()->OnDecHp(-amount);
    const int32_t change = hp != 0 || evenIfAbsorbed ? _owner->AddHp(hp, _maker) : 0;
    _owner->ShowDamageEffect(change, eDamageEffectStatusContinueDecHp, false, false, true);
    // The absorbed part: for an amount of 100 and an hp of -30 this shows -70. The sum is done in
    // 64 bits so that it cannot overflow before the clamp.
    _owner->ShowDamageEffect(ClampAmount(-int64_t{amount} - hp), eDamageEffectProtected, false, false, true);
    return -change;
}

void Status::DrainToMaker() {
    const int32_t dealt = DealDamage(MakerDamage(), false);
    // Reading the reference once gives a plain pointer, null if the maker is gone. The healing is
    // a share of the HP really lost: 200 lost with Param(2) at 0.25 gives 50.
    IMolin* maker = _maker;
    if (dealt > 0 && maker && !maker->IsDead()) maker->AddHp(ToAmount(dealt * Param(2)), maker);
}

void Status::Heal(int32_t amount) {
    _owner->ShowDamageEffect(_owner->AddHp(amount, _maker), eDamageEffectAddHp, false, false, true);
}

void Status::ChangeEnergy(int32_t amount) {
    if (IRole* side = _owner->GetOwner()) side->AddEnergy(amount);
}

void Status::RefreshArea(bool hostile) {
    const IRole* side = hostile ? _owner->GetEnemySide() : _owner->GetOwner();
    if (!side) return;
    const uint32_t id = StatusIdParam(2);
    const UnitList inside = side->GetRangeTargetListByBaseTarget(_owner, Param(0));
    // Empties the member for the loop to refill, while the old list stays at hand to find who has
    // left.
    const std::vector<UnitRef> before = std::exchange(_listMagicAreaTargets, {});
    for (const auto& unit : inside) {
        _listMagicAreaTargets.emplace_back(unit.get());
        // An immune enemy is still listed as inside, but receives no status.
        if (hostile && unit->GetStatus()->HasStatusType(eStatusTypeImmunityAllDamage)) continue;
        unit->GetStatus()->AddStatus(id, _maker, &_attrWhoMake, _skillTypeWhoMake, _uActiveSkillFuncType, true);
    }
    for (IMolin* unit : before) {
        // If A and B were inside before and now B and C are, A loses the status. A unit that no
        // longer exists reads as null and is passed over.
        const bool stayed = std::ranges::any_of(inside, [unit](const auto& other) { return other.get() == unit; });
        if (unit && !stayed) unit->RemoveStatus(id);
    }
}

void Status::AddToOwner(uint32_t id) {
    _owner->GetStatus()->AddStatus(id, _maker, &_attrWhoMake, _skillTypeWhoMake, _uActiveSkillFuncType, true);
}

void Status::OnEffect() {
    const uint32_t limit = _data->_uEfffectTimesRemove;
    // A limit of 0 means no limit, and then nothing is counted. With a limit of 3 the third effect
    // ends the status.
    if (limit != 0 && ++_uEffectTimesForRemove >= limit) _bDestoryFlag = true;
    const std::string& tip = _data->gtEffectTip.GetText();
    if (!tip.empty()) _owner->ShowStatusTxt(tip, true);
}

void Status::OnNormalAttack() {
    if (_data->_uNormalAttackUseCountRemove != 0 &&
        _owner->GetNormalAttackEffectTimes() >= _uNormalAttackTimesDestory) {
        _bDestoryFlag = true;
    }
    ++_nNormalAttackCastTimes;
}

int32_t Status::OnDecHp(int32_t hp) {
    if (!isEffect()) return hp;
    const int32_t rest = AbsorbWithShield(hp);
    // The shell wears by what the shield left over, not by the full hit.
    if (_nStoneLikeDecHpVal > 0) WearStoneShell(rest);
    return rest;
}

int32_t Status::AbsorbWithShield(int32_t hp) {
    // A counted shield takes a whole change, whatever its size, and spends one count on it; it
    // goes before the shield with an amount.
    if (_nMagicProtectedTimes > 0) {
        if (--_nMagicProtectedTimes == 0) _bDestoryFlag = true;
        return 0;
    }
    if (hp >= 0 || _nMagicProtectedVal <= 0) return hp;
    // With hp at -100 a shield of 30 is used up and -70 passes on; a shield of 150 keeps 50 and
    // passes on 0.
    const int32_t absorbed = std::min(-hp, _nMagicProtectedVal);
    _nMagicProtectedVal -= absorbed;
    if (_nMagicProtectedVal == 0) _bDestoryFlag = true;
    return hp + absorbed;
}

void Status::WearStoneShell(int32_t hp) {
    // Taking off no more than is left keeps the shell from going below 0.
    _nStoneLikeDecHpVal -= std::min(std::abs(hp), _nStoneLikeDecHpVal);
    if (_nStoneLikeDecHpVal > 0) return;
    // Set before the HP loss, so isEffect is already false if AddHp leads back to this status.
    _bDestoryFlag = true;
    _owner->AddHp(-ToAmount(Param(1) * _owner->GetMaxHp()), _maker);
}

const RoleAttr* Status::GetRoleAttr() {
    if (!isEffect()) return nullptr;
    if (_nMagicProtectedTimes > 0) {
        const RoleAttr* perHit = _data->GetAttr();
        if (!perHit) return nullptr;
        _attrOfShieldHits.Clear();
        // The row's attributes count once for each hit left, so three hits give them threefold.
        // The sum is rebuilt on each call because the hits run down.
        for (int32_t hit = 0; hit < _nMagicProtectedTimes; ++hit) _attrOfShieldHits.Equip(perHit);
        return &_attrOfShieldHits;
    }
    if (_data->_idAttr != 0) return _data->GetAttr();
    // Worked out on first use and then kept; it depends on the row and the stored maker
    // attributes.
    if (!_attrStatus) _attrStatus = AttrFromMaker();
    return _attrStatus ? &*_attrStatus : nullptr;
}

// A share of one of the maker's attributes, given as one of the owner's.
std::optional<RoleAttr> Status::AttrFromMaker() const {
    if (GetType() != eStatusTypeAddonAttr && GetType() != eStatusTypeDecAttr) return std::nullopt;
    if (Param(0) == 0 && Param(1) == 0) return std::nullopt;
    const std::optional<_eRoleAttrType> source = AttrParam(0);
    const std::optional<_eRoleAttrType> given = AttrParam(2);
    if (!source || !given) return std::nullopt;
    RoleAttr attr;
    // Param(0) names the maker's attribute, Param(1) is the share and Param(2) names the one
    // given. A maker's value of 400 with a share of 0.25 gives 100.
    attr.SetVal(*given, Param(1) * _attrWhoMake.GetVal(*source));
    return attr;
}

std::optional<_eRoleAttrType> Status::AttrParam(size_t index) const {
    const int32_t type = ToAmount(Param(index));
    // Checked before the cast, so a bad number in the row cannot become an index outside the
    // attributes.
    if (type < 0 || type >= eRAMax) return std::nullopt;
    return static_cast<_eRoleAttrType>(type);
}

float Status::GetSkillAddonEffect(_eSkillEffectAddonType type) const {
    const bool strengthens = GetType() == eStatusTypeFixSkillEffectAddon && ToAmount(Param(1)) == type;
    return strengthens && isEffect() ? Param(0) : 0;
}

}  // namespace tarnvale
