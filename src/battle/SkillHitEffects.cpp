// The extra effects of a skill step.
#include <algorithm>
#include <cmath>

#include "battle/AnimCallback.h"
#include "battle/BattleRules.h"
#include "battle/IMolin.h"
#include "battle/MStatus.h"
#include "battle/Skill.h"
#include "battle/SkillHit.h"
#include "data/DataManager.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "model/IRole.h"

namespace tarnvale {

namespace {

// A summon's first parameter is a hero id, unless it is one of these.
constexpr uint32_t kCopyRandomEnemy = 0;
constexpr uint32_t kCopyRandomAlly = 1;
// Its third is an attribute row; these also name the unit whose attributes are copied.
constexpr uint32_t kLikeStrongestEnemy = 1;
constexpr uint32_t kLikeHealthiestAlly = 2;
constexpr uint32_t kLikeStrongestAlly = 3;

// Goes by the unit's current attack target, so without one there is no side, and the picks below
// come back empty.
const IRole* SideOfTarget(const IMolin& unit) {
    const IMolin* target = unit.GetAttackTarget();
    return target ? target->GetOwner() : nullptr;
}

IMolin* Highest(const IRole* side, _eRoleAttrType attribute) {
    return side ? side->GetTargetAttrHighest(nullptr, attribute, true, false) : nullptr;
}

void PlayHealEffect(const IMolin& unit) {
    if (AnimCallback* driver = unit.GetAnimCallback()) driver->PlayAddHpEffect();
}

}  // namespace

// What a parameter means depends on the row's effect type, so read an index together with its case
// in ApplyEffect. The index is not checked here.
uint32_t SkillHit::Param(size_t index) const {
    return _row._arrEffectAddonParams[index];
}

void SkillHit::ApplyEffect() {
    switch (_row._eEffectAddonType) {
        case eSEATDamageRecoverySelf:
            // Added to the life steal instead of healed at once, so Apply pays it together with
            // the rest and caps it at the damage dealt.
            _lifeSteal += ShareOfDamage();
            PlayHealEffect(_caster);
            break;
        case eSEATDamageReocveryTeam: HealTeam(); break;
        case eSEATBuff: TryStatuses(); break;
        case eSEATRemoveDeBuff: _target.GetStatus()->RemoveAllDebuffOrBuff(true); break;
        case eSEATRemoveBuff: _target.GetStatus()->RemoveAllDebuffOrBuff(false); break;
        case eSEATSummon: Summon(); break;
        case eSEATBuffAndMove:
            ShowStatusEffect(Param(0));
            GiveStatus(Param(0));
            _caster.FlashMoveToNextTarget();
            break;
        case eSEATBaseAttackRecoveryHp: {
            // The parameter is a percentage of the caster's attack: 30 at an attack of 250 heals
            // 75. Fractions round up, so a result below 1 means there is nothing to heal.
            const int32_t amount = ToAmount(std::ceil(_caster.GetAttr()->GetAttackVal() * Param(0) / 100));
            if (amount >= 1) Heal(_target, amount);
            break;
        }
        case eSEATUseHPChangeStatusId: PayHpForStatus(); break;
        case eSEATReliveTeamer: ReviveTeam(); break;
        default: ApplySideEffect(); break;
    }
}

// The effects on a side's energy and cards.
void SkillHit::ApplySideEffect() {
    IRole* own = _caster.GetOwner();
    IRole* enemy = _caster.GetEnemySide();
    IRole* targeted = _target.GetOwner();
    // Parameters are whole numbers in ten-thousandths here: 2500 becomes 0.25.
    const auto fraction = [this](size_t index) { return static_cast<float>(Param(index)) / kTenThousand; };
    switch (_row._eEffectAddonType) {
        case eSEATAddEnergy:
            if (targeted) targeted->AddEnergy(ClampAmount(Param(0)));
            break;
        case eSEATDecEnergy:
            // The clamp makes the unsigned parameter a signed amount before the minus sign;
            // negating it unsigned would wrap to a huge gain.
            if (targeted) targeted->AddEnergy(-ClampAmount(Param(0)));
            break;
        case eSEATCardPoolResetAdd2:
            if (own) own->ResetCardPoolAndGetMore(Param(0));
            break;
        case eSEATCardPoolLockTime:
            if (enemy) enemy->SetCardPoolLockTime(fraction(0));
            break;
        case eSEATCardSpeedAndNowGet:
            if (own) own->SetCardPoolSpeedAddon(fraction(0), fraction(1), Param(2));
            break;
        default: break;
    }
}

// The first parameter's percentage of the damage dealt, strengthened by the caster's statuses.
int32_t SkillHit::ShareOfDamage() const {
    const float strength = 1 + _caster.GetStatus()->GetSkillAddonEffect(_row._eEffectAddonType);
    // With a parameter of 25, 200 dealt and a status bonus of 0.5, the share is 50 and the result
    // 75.
    return ToAmount(std::ceil(strength * (static_cast<float>(Param(0)) / 100 * _dealt)));
}

void SkillHit::HealTeam() {
    const IRole* side = _caster.GetOwner();
    const int32_t receivers = ClampAmount(Param(1));
    // Leaving on 0 also protects the division below.
    if (!side || receivers == 0) return;
    // The split goes by the number asked for, not by the units found: 50 for three gives 16 each,
    // even if two turn up. Small shares are raised to 1.
    const int32_t each = std::max(ShareOfDamage() / receivers, 1);
    for (const auto& unit : side->GetRecoveryRandomTeamMember(Param(1))) Heal(*unit, each);
}

void SkillHit::Heal(IMolin& unit, int32_t amount) {
    // The number shown is what AddHp returns, which need not be the amount asked for.
    unit.ShowDamageEffect(unit.AddHp(amount, &_caster), eDamageEffectRecoveryByDamage);
    PlayHealEffect(unit);
}

// The parameters are two pairs of status id and chance; only the first pair has an effect of its own to show.
void SkillHit::TryStatuses() {
    for (const size_t pair : {0, 2}) {
        // Parameters 0 and 1 form the first pair, 2 and 3 the second, each with its own roll. An
        // id of 0 marks an unused pair.
        if (!RollTenThousandths(Param(pair + 1)) || Param(pair) == 0) continue;
        GiveStatus(Param(pair));
        if (pair == 0) ShowStatusEffect(Param(pair));
    }
}

void SkillHit::ShowStatusEffect(uint32_t idStatus) const {
    if (AnimCallback* driver = _caster.GetAnimCallback()) {
        // The bare step number selects the effect of the hit, while the step's action passes its
        // number plus _PRE_STEP. ShowHit passes 0 as the status, and the status effects pass their
        // id.
        driver->FXUpdate(_skill._molinskilltype, static_cast<int32_t>(_step), &_target, idStatus, _skill._id);
    }
}

void SkillHit::Summon() {
    IMolin* original = PickCopySource();
    // A copied unit lends its hero id. With nobody to copy, the parameter itself is looked up, and
    // an id without a row summons nothing.
    const uint32_t idHero = original && original->GetData() ? original->GetData()->id : Param(0);
    if (!Tables()->GetMolinConfig()->GetData(idHero)) return;
    const auto& statuses = _row._listEffectAddonParams5;
    // The copied unit also serves as the source of attributes; only without one does the third
    // parameter choose.
    _target.Summon(idHero, Param(1), Param(2), Param(3), original ? original : PickAttributeSource(),
                   {statuses.begin(), statuses.end()});
}

IMolin* SkillHit::PickCopySource() const {
    const IRole* side = nullptr;
    if (Param(0) == kCopyRandomAlly) side = _caster.GetOwner();
    if (Param(0) == kCopyRandomEnemy) side = SideOfTarget(_caster);
    // A real hero id leaves the side null, which tells Summon that there is nobody to copy.
    return side ? side->GetRandomTeamMemeber() : nullptr;
}

IMolin* SkillHit::PickAttributeSource() const {
    switch (Param(2)) {
        case kLikeStrongestEnemy: return Highest(SideOfTarget(_caster), eRAAttack);
        case kLikeHealthiestAlly: return Highest(_caster.GetOwner(), eRAHP);
        case kLikeStrongestAlly: return Highest(_caster.GetOwner(), eRAAttack);
        // Other values name no unit, and Summon receives the number itself as the attribute row.
        default: return nullptr;
    }
}

// The price never takes the caster's last hit point.
void SkillHit::PayHpForStatus() {
    const int32_t hp = ClampAmount(_caster.GetHp());
    // At 30 hit points and 10 percent the price is 3. At 1 hit point the limit is 0, so nothing is
    // paid and no status is given.
    const int32_t cost = std::min(ToAmount(std::ceil(static_cast<float>(Param(1)) * hp / 100)), hp - 1);
    if (cost < 1) return;
    _caster.AddHp(-cost, nullptr);
    // Stored before the status is added, so the amount paid is already there when AddStatus runs.
    _target.GetStatus()->SetCostHPChangeStatuValue(cost);
    GiveStatus(Param(0));
    if (Param(2) != 0) GiveStatus(Param(2));
}

// Summons stay dead: their models are gone soon after they fall.
void SkillHit::ReviveTeam() {
    // The count lives in the skill, and Reset leaves it alone, so the limit covers its hits and
    // casts together. With a limit of 2, reviving one unit now leaves one for later.
    uint32_t& revived = _skill._uEffectAddonParamsTemp;
    for (uint32_t i = 0; i < _target.GetTeamMemberAmount() && revived < Param(0); ++i) {
        IMolin* unit = _target.GetTeamMemberByIdx(i);
        if (!unit || !unit->IsDead() || unit->IsPetMolin()) continue;
        // The parameter is a percentage: 50 passes 0.5.
        unit->Relive(static_cast<float>(Param(1)) / 100);
        if (Param(2) != 0) unit->AddStatus(Param(2), &_target, _target.GetAttr());
        if (AnimCallback* driver = unit->GetAnimCallback()) driver->PlayFX("FX/Relive", eModelLinkFoot);
        ++revived;
    }
}

}  // namespace tarnvale
