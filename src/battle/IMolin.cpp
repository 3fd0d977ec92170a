// A unit's creation, skill ids, HP rules and fight lifecycle.
#include "battle/IMolin.h"

#include <algorithm>
#include <cmath>

#include "battle/AnimCallback.h"
#include "battle/BattleRules.h"
#include "battle/GameBattle.h"
#include "battle/MSkill.h"
#include "battle/MStatus.h"
#include "battle/Skill.h"
#include "battle/VirtualMolin.h"
#include "battle/effects/DissolveEffect.h"
#include "core/app/GameApplication.h"
#include "data/DataManager.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "engine/base/Log.h"
#include "model/Player.h"

namespace tarnvale {

namespace {

constexpr uint32_t kActiveSkillStars = 3;
constexpr uint32_t kRelicSlots = 2;
// A floor for haste: an attack speed of -0.95 would give 0.05 and is raised to 0.1, so a divided
// time grows at most tenfold.
constexpr float kLeastHaste = 0.1f;
constexpr float kAssassinOvershoot = 6;

}  // namespace

IMolin::IMolin(IRole* owner)
    : _owner(owner), _status(std::make_unique<MStatus>(this)), _attr(std::make_unique<RoleAttr>()) {
    // Built in the body because `_skill` is declared before `_status` and `_attr`: in the
    // initializer list it would be made first, with both still unset.
    _skill = std::make_unique<MSkill>(this);
}

IMolin::~IMolin() {
    // Destory ends in the same call, so it has to bear running twice for one unit.
    DestoryAvater();
}

bool IMolin::Create(uint32_t id) {
    _data = Tables()->GetMolinConfig()->GetData(id);
    // A failed lookup leaves `_data` null but keeps the former statuses, attributes and skills.
    // The getters that need the row test for null and answer zero, empty or the base default.
    if (!_data) return false;
    *_status = MStatus(this);
    _attr->Clear();
    _skill->Reset();
    // Without a normal skill the distance keeps its previous value, which is 2 on a new unit.
    if (const Skill* normal = _skill->GetSkill(GetNormalSkillId())) {
        _fNormalAttackDistance = normal->GetData()->_fAttackDistance;
    }
    return true;
}

std::string IMolin::GetName() const {
    return _data ? _data->getName() : IGameUnit::GetName();
}

const Sprite* IMolin::GetFace() const {
    return _data ? _data->GetIcon() : nullptr;
}

bool IMolin::IsVirtualMolin() const {
    return dynamic_cast<const VirtualMolin*>(this) != nullptr;
}

IRole* IMolin::GetEnemySide() const {
    return _owner ? _owner->GetAttackTarget() : nullptr;
}

bool IMolin::IsOnLocalSide() const {
    // The first test matters when both pointers are null: they would compare equal and an unowned
    // unit would count as local.
    return _owner && _owner == LocalPlayer();
}

bool IMolin::IsMage() const {
    return _data && _data->IsMagicNormalAttack();
}

uint32_t IMolin::GetTeamMemberAmount() const {
    return _owner ? _owner->GetTeamMemberAmount() : 0;
}

IMolin* IMolin::GetTeamMemberByIdx(uint32_t idx) const {
    return _owner ? _owner->GetTeamMemberByIdx(idx) : nullptr;
}

uint32_t IMolin::RecalaculateAttr(bool bTip, uint32_t uIngoreFlag, bool bFetters) {
    Log::Error("IMolin?");
    return 0;
}

void IMolin::ResetAttrStatusLike() {
    _status->RemoveAllStatus();
    // Taken before the lasting statuses and attributes are rebuilt, since those can move the
    // maximum. 500 of 1000 HP gives 0.5, which becomes 600 under a new maximum of 1200.
    // SetHpPercent must therefore stay after RecalaculateAttr.
    const float hpPercent = GetHpPercent();
    ResetInbornRemainsRuneStatus();
    if (_owner) {
        for (const uint32_t id : _owner->GetFettersInfo(_owner->GetTeamList())) {
            _status->AddStatus(id, this, GetAttr(), eSkillMagic, eSkillFuncUnknow, true);
        }
    }
    RecalaculateAttr(false, 0, false);
    SetHpPercent(hpPercent);
}

void IMolin::AddStatus(uint32_t id, IMolin* maker, const RoleAttr* attr) {
    _status->AddStatus(id, maker, attr, eSkillMagic, eSkillFuncUnknow, true);
    // The rebuild waits for the next Process, so several statuses added in one step cost one
    // recalculation.
    SetAttrNeedCalculate();
}

void IMolin::RemoveStatus(uint32_t id) {
    _status->RemoveStatus(id);
}

void IMolin::RemoveStatusByCondition(uint32_t cnd) {
    _status->RemoveStatusByCondition(cnd);
}

SkillListInfo IMolin::GetSkillListInfo() {
    SkillListInfo slots;
    if (!_data) return slots;
    const auto add = [&slots](uint32_t id, _eMolinSkillType type) { slots.push_back(DataPairUint::Alloc(id, type)); };

    if (isSkillUnlcok(eSkillTypeNormal)) add(GetNormalSkillId(), eSkillTypeNormal);
    if (isSkillUnlcok(eSkillTypeActive)) {
        for (uint32_t star = 1; star <= kActiveSkillStars; ++star) add(GetActiveSkillId(0, star), eSkillTypeActive);
    }
    for (const uint32_t id : _data->listExtActiveSkillId) {
        // Gives the same ids as GetActiveSkillId for stars 1 to 3: the table id itself, then one
        // and two times `kStarFactor` above it. Extra skills are listed without an unlock test.
        for (uint32_t i = 0; i < kActiveSkillStars; ++i) add(id + i * SkillData::kStarFactor, eSkillTypeActive);
    }
    if (isSkillUnlcok(eSkillTypeKO)) add(GetKOSkillId(), eSkillTypeKO);
    if (isSkillUnlcok(eSkillTypePassive)) add(GetPassiveSkillId(0), eSkillTypePassive);
    for (const uint32_t id : _data->listExtPassiveSkillId) add(id, eSkillTypePassive);
    for (uint32_t slot = 0; slot < kRelicSlots; ++slot) {
        // An id of 0 means that the slot gives no skill.
        if (const uint32_t id = GetRelicEquipmentPassiveSkill(slot)) add(id, eSkillTypePassive);
    }
    return slots;
}

uint32_t IMolin::GetNormalSkillId() const {
    return _data ? _data->GetRealSkillId(eSkillTypeNormal, 1, 1, 1) : 0;
}

uint32_t IMolin::GetKOSkillId() const {
    return _data ? _data->GetRealSkillId(eSkillTypeKO, 1, 1, 1) : 0;
}

uint32_t IMolin::GetActiveSkillId(uint32_t idx, uint32_t uStar) const {
    // Index 0 is the unit's own skill and the extras start at 1, so with two extras the valid
    // indexes are 0 to 2 and an index equal to the size is still good. `uStar` counts from 1.
    if (!_data || idx > _data->listExtActiveSkillId.size()) return 0;
    if (idx == 0) return _data->GetRealSkillId(eSkillTypeActive, 1, 1, uStar);
    return _data->listExtActiveSkillId[idx - 1] + SkillData::kStarFactor * (uStar - 1);
}

uint32_t IMolin::GetPassiveSkillId(uint32_t idx) const {
    if (!_data || idx > _data->listExtPassiveSkillId.size()) return 0;
    return idx == 0 ? _data->GetRealSkillId(eSkillTypePassive, 1, 1, 1) : _data->listExtPassiveSkillId[idx - 1];
}

uint32_t IMolin::GetActiveSkillRealId(const SkillCardInfo* card) const {
    if (!_data || !card) return 0;
    const auto& extras = _data->listExtActiveSkillId;
    const auto found = std::ranges::find(extras, card->idSkill);
    // A card that matches the second extra has offset 1 and so index 2. A card that matches none
    // falls back to index 0, the unit's own active skill.
    return GetActiveSkillId(found == extras.end() ? 0 : found - extras.begin() + 1, card->uStar);
}

void IMolin::SetSkillGobalCoolTime(float fTime) {
    _skill->SetCommonCoolTime(fTime);
}

float IMolin::GetHaste(float extra) const {
    return std::max(1 + _attr->GetVal(eRAAttackSpeed) + extra, kLeastHaste);
}

float IMolin::GetNormalAttackTime() const {
    // Haste divides the interval: 1500 ms with an attack speed of 0.5 gives 1.5 / 1.5 = 1 second.
    return _data ? static_cast<float>(_data->uAttackSpeedMS) / kMsPerSecond / GetHaste() : 0;
}

float IMolin::GetAnimationSpeed() const {
    return 1 / GetHaste();
}

uint32_t IMolin::GetMaxHp() const {
    // A fixed maximum replaces the attribute and the status addon alike.
    if (_uFixMaxHP != 0) return _uFixMaxHP;
    // The attribute loses its fraction before the addon joins it: 1000.7 with an addon of 50 gives
    // 1050.
    return FloatToUInt(std::trunc(static_cast<double>(_attr->GetVal(eRAHP))) + _status->GetHpMaxAddon());
}

float IMolin::GetHpPercent() const {
    const uint32_t max = GetMaxHp();
    return max != 0 ? static_cast<float>(GetHp()) / static_cast<float>(max) : 0;
}

double IMolin::GetHpShare(double share) const {
    // With a maximum of 1000, 0.25 gives 250. With 400 HP left, 2500 gives 100. A share of exactly
    // 1 falls in the second case and means one ten-thousandth of current HP, not all of it.
    return share < 1 ? share * GetMaxHp() : share / kTenThousand * GetHp();
}

void IMolin::SetHpPercent(float percent) {
    const uint32_t max = GetMaxHp();
    // Rounding up keeps a small positive fraction from killing: 0.001 of 150 is 0.15 and becomes
    // 1. The cap is needed because a large maximum loses precision as a float and could round to
    // more than itself.
    _uHp = percent >= 1 ? max : std::min(FloatToUInt(std::ceil(max * percent)), max);
}

void IMolin::TrimHpToMax() {
    // The floor of 1 keeps a living unit alive when its maximum falls to 0, while a dead one stays
    // at 0.
    _uHp = std::min(GetHp(), std::max(GetMaxHp(), 1u));
}

void IMolin::AddBattleLogValue(_eBattleLogType type, int32_t val) {
    // The counters only grow: zero and negative values are dropped. `type` indexes the array
    // unchecked and must be below `eBattleLogMax`.
    if (val > 0) _arrBattleLogValue[type] += val;
}

uint32_t IMolin::GetBattleLogValue(_eBattleLogType type) const {
    return _arrBattleLogValue[type];
}

void IMolin::EnterFighting() {
    _fDeadPassTime = 0;
    _eState = eMSIdle;
    _bFirstHalfHp = false;
    _bFightingStatus = true;
    _bCannotFightingStatus = false;
    _fLastDamageEffectText = 0;
    _uNoramlAttackcTimes = 0;
    _arrBattleLogValue = {};
    ResetAttrStatusLike();
    const GameBattle* battle = CurrentBattle();
    // The model has to exist before PlayAnim, which does nothing without one.
    CreateModel(battle ? battle->GetNode() : nullptr);
    PlayAnim(eMolinAnimIdleAttack);
}

void IMolin::ReadyForFighting() {
    _skill->StartFighting();
    HideHealthBar();
}

// An assassin opens the fight behind the enemy with the highest attack.
void IMolin::PreStartFighting() {
    const IRole* enemy = GetEnemySide();
    if (!enemy || !_data || _data->eProfession != eProfessionAssassin) return;
    IMolin* prey = enemy->GetTargetAttrHighest(nullptr, eRAAttack, false, true);
    if (!prey) return;
    SetAttackTarget(prey);
    // The whole sum is worked out before the unit moves. From x = 0 towards a prey at x = 10 with
    // a standing radius of 2, the near place is 8 and the overshoot lands the unit at 14, past the
    // prey.
    SetPosition(prey->GetAroundPosition(this) + Normalized(prey->GetPosition() - GetPosition()) * kAssassinOvershoot);
    if (AnimCallback* driver = GetAnimCallback()) driver->PlayFX("FX/fx_spawn", eModelLinkFoot);
}

void IMolin::StartFighting() {
    _fNextAttackLeaveTimeSecond = GetNormalAttackTime();
    // The nearest enemy replaces any earlier choice, so an assassin keeps its prey only if its
    // jump left that one nearest.
    SetAttackTarget(SearchAttackTarget());
}

void IMolin::StopFighting() {
    _target = nullptr;
    RemoveStatusByCondition(eSRLeaveFight);
    // The dead are left in their death animation.
    if (!IsDead()) PlayAnim(eMolinAnimWin);
}

void IMolin::LeaveFighting() {
    _target = nullptr;
    _skill->LeaveFighting();
    _status->RemoveAllStatus();
    _bFightingStatus = false;
}

void IMolin::Destory() {
    DestoryAvater();
}

void IMolin::OnDead() {
    _skill->OnDead();
    PlayAnim(eMolinAnimDeath);
    _target = nullptr;
    RemoveStatusByCondition(eSRCDead);
    if (_owner) {
        _owner->OnTemerDead(this);
        if (IRole* enemy = GetEnemySide()) enemy->OnEnemyDead(this);
        // Counted after both sides have been told of the death, so their reactions are over before
        // the side is reported as wiped out.
        if (_owner->GetLiveTeamerNum() == 0) _owner->OnTeamAllDead();
    }
    ShowHealthBar(false);
}

void IMolin::Relive(float fHpPercent) {
    // Has to come first: while HP is 0, Process treats the unit as dead. The `true` lets the
    // healing reach it.
    AddHpPercent(fHpPercent, nullptr, true);
    PlayAnim(eMolinAnimIdle);
    SetAttackTarget(SearchAttackTarget());
    if (_deadEffect) _deadEffect->Restore();
    ShowHealthBar(true);
}

void IMolin::OnDamage() {
    RemoveStatusByCondition(eSRCBeAttack);
    _status->OnDamage();
}

void IMolin::OnKillTarget(IMolin* target) {
    _skill->OnKillOne();
    _skill->OnTargetDead();
    // Cleared because the death has just been reported to the skills. Process reports it again for
    // a dead target that is still set.
    _target = nullptr;
}

void IMolin::OnTemerDead(IMolin* m) {
    _skill->OnTemerDead();
}

void IMolin::OnEnemyDead(IMolin* m) {
    _skill->OnEnemyDead();
}

void IMolin::Summon(uint32_t id, uint32_t amount, uint32_t idFixAttr, uint32_t uLifeTime, IMolin* mCopyFrom,
                    const std::vector<uint32_t>& listStatusAdd) {
    if (_owner)
        _owner->SummonFrom(this, id, amount, idFixAttr, uLifeTime, mCopyFrom,
                           {listStatusAdd.begin(), listStatusAdd.end()});
}

}  // namespace tarnvale
