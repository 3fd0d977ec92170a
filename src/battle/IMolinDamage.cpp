// The damage formulas and the one road of every HP change.
#include <algorithm>
#include <cmath>

#include "battle/BattleRules.h"
#include "battle/IMolin.h"
#include "battle/MSkill.h"
#include "battle/MStatus.h"
#include "battle/Status.h"
#include "battle/VirtualMolin.h"
#include "core/base/GobalFun.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "model/IRole.h"

namespace tarnvale {

namespace {

constexpr float kDefenceWeight = 5;
constexpr float kLeastDamageShare = 0.2f;
constexpr float kDodgeSoftness = 500;
constexpr float kBaseCriticalFactor = 2;
constexpr float kHalfHp = 0.5f;

// From this summed team power on, the stronger side hits harder and the weaker one softer.
constexpr uint64_t kBalancedFromPower = 100000;
constexpr float kLeadPerFactor = 0.1f;
constexpr float kMostBonus = 10;
constexpr float kMostPenalty = 100;
constexpr float kGapPerPenalty = 200000;
constexpr float kPenaltyPowerScale = 1000000;

/// What is left of `attack` after `defence`.
float AfterDefence(float attack, float defence) {
    // Defence counts five times: attack 1000 against defence 200 gives 1000 * 1000 / 2000 = 500.
    // The zero test keeps 0 / 0 out when both are zero.
    const float total = attack + kDefenceWeight * defence;
    return total != 0 ? attack * (attack / total) : 0;
}

/// The share of damage that passes one of the reducing attributes.
float Unreduced(const RoleAttr& attr, _eRoleAttrType reduction) {
    // A reduction above 0.8 brings nothing more, and a negative one raises the share above 1.
    return std::max(1 - attr.GetVal(reduction), kLeastDamageShare);
}

float ApplyDamageAttributes(float damage, const RoleAttr& from, const RoleAttr& to, _eSkillType type) {
    // The two reductions multiply, each with its own floor, so at their limits 0.2 * 0.2 = 0.04 of
    // the damage is left. A type other than magic counts as physical.
    return damage * Unreduced(to, type == eSkillMagic ? eRAMagicDamageDP : eRAPhysicDamageDP) *
           Unreduced(to, eRADamageDP) * (1 + from.GetVal(eRADamageAP));
}

/// The damage that the attacker has bought with its own HP.
double BurnedLifeBonus(const MStatus& statuses) {
    Status* status = statuses.GetStatusByType(eStatusTypeCostHpChangeStatusDamageAddon);
    const uint32_t paid = statuses.GetCostHPChangeStatuValue();
    // OnEffect is reached only when a bonus is really given. With 300 HP paid and a first
    // parameter of 0.5, the blow gains 150.
    if (!status || paid == 0 || !status->isEffect()) return 0;
    status->OnEffect();
    return paid * status->Param(0);
}

}  // namespace

bool IMolin::CalculatePhysicDamageDunt(const IMolin* tag) const {
    // Called on the attacker with the target as `tag`. The floor of 0 keeps a resistance above the
    // rate from giving a negative chance.
    return tag && RollPercent(std::max(_attr->GetVal(eRADuntRate) - tag->_attr->GetVal(eRADuntAddonDP), 0.0f));
}

int32_t IMolin::CalculateDamage(IMolin* from, _eMolinSkillType type, uint32_t idSkill, uint32_t step, bool& bD,
                                bool& bM, int32_t& nBloodRecovery, float _fDamagePercentFix) {
    // This runs on the damaged unit, and `from` is the attacker. The results are cleared before
    // the first return, so a missing attacker, skill or step reads as zero damage without a miss.
    bD = false;
    bM = false;
    nBloodRecovery = 0;
    const SkillData* skill = Tables()->GetSkillConfig()->GetSkillData(idSkill);
    if (!from || !skill || step >= skill->_listSkillStep.size()) return 0;
    // Both statuses are reported to the caller as a miss. Dodging is tested last, so its dice roll
    // only when neither status is present.
    bM = _status->HasStatusType(eStatusTypeImmunityAllDamage) || _status->HasStatusType(eStatusTypeKeepLastHP) ||
         Dodges(*from);
    if (bM) return 0;

    const SkillStepData& row = skill->_listSkillStep[step];
    // The step's factor is a double, and so is the blow until it is kept.
    const double factor = _fDamagePercentFix != 0 ? _fDamagePercentFix : row._fDamagePercent.GetVal();
    // The factor scales the attack before defence does, and that step is not linear: against
    // defence 200, an attack of 1000 leaves 500, but 2000 leaves 1333.
    const auto blow = static_cast<float>(from->_attr->GetAttackVal() * factor);
    float damage = AfterDefence(blow, _attr->GetVal(eRADefence)) * CriticalFactor(*from, type, bD);
    // The two factors of the game table are doubles; each product is kept in single precision.
    damage = static_cast<float>(ApplyDamageAttributes(damage, *from->_attr, *_attr, skill->_type) * RaceFactor(*from));
    // Attackers without an owner have no team power to compare, so their damage stays unbalanced.
    if (from->_owner) damage = ApplyPowerBalance(damage, from->_owner->GetCurrentTeamPower());
    damage = ApplyStatusBonuses(damage, *from, type, skill->_type);
    damage = static_cast<float>(ApplyStepBonuses(damage, *from, row) * FrontFactor());
    // Rounding up makes a blow of 0.1 cost 1 HP, and a negative result becomes 0. The one-blood
    // mode is asked last, so the statuses above have already taken effect.
    return Screens().Battle().IsOneBloodMode() ? 1 : std::max(ToAmount(std::ceil(damage)), 0);
}

int32_t IMolin::CalculateDamageByAttr(const RoleAttr* attrFrom, int32_t nFromPower, _eSkillType type,
                                      double fPercent) const {
    // A plainer road for damage known only by attributes: no dodge, critical, race or status takes
    // part. The percentage comes after defence here, not before it as in CalculateDamage.
    if (!attrFrom || fPercent == 0) return 0;
    float damage = AfterDefence(attrFrom->GetAttackVal(), _attr->GetVal(eRADefence));
    damage = ApplyDamageAttributes(damage, *attrFrom, *_attr, type);
    damage = static_cast<float>(ApplyPowerBalance(damage, std::max(nFromPower, 0)) * FrontFactor());
    return ToAmount(damage * fPercent);
}

bool IMolin::Dodges(const IMolin& from) const {
    // A lead of 500 gives 500 / 1500, a third. However large the lead grows, the value stays below
    // one half, and without a lead it is 0.
    const float lead = std::max(_attr->GetVal(eRADodge) - from._attr->GetVal(eRAHit), 0.0f);
    return RollPercent(lead / (2 * lead + kDodgeSoftness));
}

// A normal attack rolled its luck when it started, to choose its animation.
float IMolin::CriticalFactor(IMolin& from, _eMolinSkillType type, bool& bD) const {
    bD = type == eSkillTypeNormal ? from._bPhysicAttackDunt : from.CalculatePhysicDamageDunt(this);
    // An addon of 0.5 against a resistance of 0.3 gives 0.5 + 2 - 0.3 = 2.2. The floor of 1 keeps
    // a critical blow from being weaker than a plain one.
    const float factor =
        bD ? std::max(from._attr->GetVal(eRADuntAddon) + kBaseCriticalFactor - _attr->GetVal(eRADuntAddonDP), 1.0f) : 1;
    const float multiplier = from._status->GetStatusDuntXAddon();
    // Zero stands for no multiplier. Any other value also scales blows that are not critical.
    return multiplier != 0 ? factor * multiplier : factor;
}

// The rune bonus is that of the damaged side.
double IMolin::RaceFactor(const IMolin& from) const {
    if (!_data || !from._data || !from._data->IsRestrainRace(_data->uRace)) return 1;
    const VirtualMolin* runes = _owner ? _owner->GetVirtualMolin() : nullptr;
    return 1 + Tables()->GetGameConfig()->_fRestrainDamageAddon +
           (runes ? runes->GetRemainsRuneAddon(eRRLEFRaceRestrainAddon) : 0);
}

float IMolin::ApplyPowerBalance(float damage, uint32_t uFromPower) const {
    if (!_owner) return damage;
    const uint32_t uOwnPower = _owner->GetCurrentTeamPower();
    // The sum is widened to 64 bits so that two large powers cannot wrap around and fall below the
    // threshold.
    if (uint64_t{uFromPower} + uOwnPower < kBalancedFromPower || uFromPower == uOwnPower) return damage;
    const auto theirs = static_cast<float>(uFromPower);
    const auto ours = static_cast<float>(uOwnPower);
    // Power 150000 against 100000 gives (1.5 - 1) / 0.1 = 5 times the damage. A lead of up to a
    // tenth changes nothing, and double power already reaches the limit of 10.
    if (uFromPower > uOwnPower) return damage * GobalFun::ClampF((theirs / ours - 1) / kLeadPerFactor, 1, kMostBonus);
    // With 100000 against our 200000, lag is 1 + 0.5 / 10 = 1.05. The divisor is then 0.5 + 1.05 *
    // 1.05 = 1.6025.
    const float lag = 1 + (1 - theirs / ours) / (kPenaltyPowerScale / theirs);
    return damage / GobalFun::ClampF((ours - theirs) / kGapPerPenalty + lag * lag, 1, kMostPenalty);
}

float IMolin::ApplyStatusBonuses(float damage, IMolin& from, _eMolinSkillType type, _eSkillType skillType) {
    // The flat additions come after defence and so are not reduced by it, but the percentages
    // below scale them too.
    damage += from._status->GetAddonDamage(type);
    damage += BurnedLifeBonus(*from._status);
    damage *= 1 + _status->GetStatusXDamage(skillType);
    if (type != eSkillTypeNormal) return damage;

    // Every n-th normal attack strikes harder and gives a status to the whole damaged side.
    from._status->ForEachInEffect({eStatusTypeAttackAddonAndStatusAddonByNormalAttackTimeLoop}, [&](Status& status) {
        const int32_t period = ToAmount(status.Param(1));
        // The blow being worked out is counted on top of the stored number: with a period of 3 and
        // 2 stored, it strikes. The test for 0 comes first because a remainder by zero is
        // undefined.
        if (period == 0 || (status._nNormalAttackCastTimes + 1) % period != 0) return;
        if (status.Param(2) != 0 && _owner) _owner->AddStatus(status.StatusIdParam(2), this, GetAttr());
        status.OnEffect();
        // Several such statuses due on the same blow multiply with each other.
        damage *= 1 + status.Param(0);
    });
    return damage;
}

float IMolin::ApplyStepBonuses(float damage, const IMolin& from, const SkillStepData& step) const {
    if (step._fDamageHPHPPercent != 0) {
        // The share of the target's HP is capped by the attacker's maximum HP and is at least 1: a
        // share of 5000 from an attacker with 3000 adds 3000.
        const double share = std::max(std::min<double>(GetHpShare(step._fDamageHPHPPercent), from.GetMaxHp()), 1.0);
        damage = static_cast<float>(damage + share);
    }
    if (step._eDamageType == eSDTDamageAddonCardPool && !step._listEffectAddonParams5.empty() && _owner) {
        // The parameter counts ten-thousandths: 50 is 0.005, which at 10000 HP and 4 cards adds
        // 200.
        const float sharePerCard = static_cast<float>(step._listEffectAddonParams5.front()) / kTenThousand;
        damage += sharePerCard * GetHp() * _owner->GetSkillCardAmount();
    }
    return damage;
}

double IMolin::FrontFactor() const {
    return IsFrontBattlePosition() && !IsMage() ? GameDataConfig::_fFrontWarriorDamagePercent.GetVal() : 1;
}

int32_t IMolin::AddHp(int32_t hp, IGameUnit* maker) {
    if (_owner && _owner->IsLearnCannotDead()) return ClampAmount(-int64_t{hp});
    // Skills that answer damage run before the HP falls. They may change the HP themselves, so
    // `before` is read after them.
    if (hp < 0) _skill->OnDamage();
    if (hp > 0) RemoveStatusByCondition(eSRCRecoveryHP);

    const uint32_t before = GetHp();
    // The sum is made in 64 bits and then held between 0 and the maximum. A loss of 150 at 100 HP
    // ends at 0, and the logged change is -100.
    _uHp = static_cast<uint32_t>(std::clamp<int64_t>(int64_t{before} + hp, 0, GetMaxHp()));
    const int32_t delta = ClampAmount(int64_t{GetHp()} - before);
    LogHpChange(delta, maker);

    if (before != 0 && GetHp() == 0) {
        VirtualMolin* runes = _owner ? _owner->GetVirtualMolin() : nullptr;
        // A rune may give HP back at this moment, which is why the HP is read again before the
        // unit is declared dead.
        if (runes && hp < 0) runes->RemainsRuneLikeActiveByCondition(eRRLECSelfWillDead, this);
        if (GetHp() == 0) OnDead();
    }
    const float half = GetMaxHp() * kHalfHp;
    if (!_bFirstHalfHp && hp < 0 && before >= half && GetHp() < half && GetHp() != 0 && IsFightingStatus()) {
        // Set before the skills run, so that an HP change they cause cannot start them a second
        // time. With a maximum of 1000, falling from 520 to 480 gets here, but falling from 520 to
        // 0 does not.
        _bFirstHalfHp = true;
        _skill->FirstHalfHp();
    }
    // The virtual caster has no HP, and would always count as nearly dead.
    if (_owner && !IsVirtualMolin()) _owner->FirstLowHp(this, GetHpPercent());
    // Measured before the runes and skills above ran, so HP they gave back is not part of it.
    return delta;
}

void IMolin::LogHpChange(int32_t delta, IGameUnit* maker) {
    if (maker) maker->AddBattleLogValue(delta < 0 ? eBattleLogMakeDamage : eBattleLogRecovery, std::abs(delta));
    if (delta >= 0) return;
    AddBattleLogValue(eBattleLogBeDamage, -delta);
    if (IRole* enemy = GetEnemySide()) enemy->AddBattleDamage(-delta);
}

int32_t IMolin::AddHpPercent(float hp, IGameUnit* maker, bool bIncludeDead) {
    return AddHp(ToAmount(GetMaxHp() * hp), maker);
}

void IMolin::LoseAllHp(IGameUnit* maker) {
    // Going through AddHp keeps the logs, runes and death handling. The amount is clamped before
    // the sign is turned, so it fits a signed number.
    AddHp(-ClampAmount(GetHp()), maker);
}

}  // namespace tarnvale
