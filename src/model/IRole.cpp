/*
 * Drives one side of a battle from entry to exit and passes most orders on to the members of its
 * current team, often followed by the side's virtual caster. EnterFighting clears the state of the
 * last fight, StartFighting raises the fighting flag and deals the opening hand, and Process then
 * advances cooldowns, units, card dealing and AI decisions until LeaveFighting lowers the flag. A
 * death runs through OnTemerDead, which drops cards, tells the others, may bring in a reserve and
 * sets off relics on both sides. Units are shared, so each may outlive the side.
 */
#include "model/IRole.h"

#include <algorithm>
#include <limits>

#include "battle/GameBattle.h"
#include "battle/IMolin.h"
#include "battle/KOFreeze.h"
#include "battle/MSkill.h"
#include "battle/VirtualMolin.h"
#include "core/app/GameApplication.h"
#include "data/DataManager.h"
#include "data/tables/GameDataConfig.h"
#include "model/Molin.h"
#include "model/PlayerBookkeeping.h"
#include "net/wire/HeroRecords.h"

namespace tarnvale {
namespace {

// Living summons count towards this number as well, so they can hold back a reserve hero.
constexpr uint32_t kFullTeam = 5;
constexpr float kLowHp = 0.2f;
constexpr float kFirstCardDelay = 1.0f;

/// Summons and reserves join a team while it is walked, so the size is read anew and each member is kept alive.
template <class Visit>
void ForEachUnit(const UnitList& team, Visit visit) {
    // A unit appended during the walk is visited in the same walk. Erasing an earlier entry from
    // inside `visit` would shift the rest down and skip one.
    for (size_t i = 0; i < team.size(); ++i) {
        const std::shared_ptr<IMolin> member = team[i];
        visit(*member);
    }
}

// Life is checked right before each call, so a unit that falls through an earlier member's step is
// left out.
void CallOnLiving(const UnitList& team, void (IGameUnit::*step)()) {
    ForEachUnit(team, [step](IMolin& m) {
        if (!m.IsDead()) (m.*step)();
    });
}

void CountDown(float& timeLeft, float passed) {
    timeLeft = timeLeft > passed ? timeLeft - passed : 0;
}

// Team totals are summed in 64 bits and clipped only here: two heals of 2,000,000,000 answer
// 2,147,483,647 instead of wrapping negative.
int32_t Saturate(int64_t sum) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, Limits::min(), Limits::max()));
}

}  // namespace

// Units hold a plain pointer back to their side, which would dangle once the side is gone. A unit
// found in several lists is simply passed over the second time.
IRole::~IRole() {
    for (const UnitList* units : {&_listCurrentTeam, &_listReverseTeam, &_listOrgTeamCopy}) {
        for (const auto& m : *units) Disown(m.get());
    }
}

void IRole::Disown(IMolin* m) const {
    // A unit that already belongs to another side keeps its new owner.
    if (m && m->_owner == this) m->_owner = nullptr;
}

// --- Lifecycle

void IRole::EnterFighting() {
    ResetRaceEnergy(true);
    _uEnemyDeadAmount = 0;
    _fKOSkillSpawnCoolTime = 0;
    _idMolinLastKOSpawn = 0;
    _bPasueFighting = false;
    _bFixlastcard = false;
    _bFirstMolinLowHP = false;
    _idSummonAutoId = kTemporaryUnitId;
    _fCommonCoolTime = static_cast<float>(Tables()->GetGameConfig()->_fSkillCommonCoolTime.GetVal());
    // Zero means no decision is pending, so Process makes none until StartFighting sets the timer.
    _fLastSkillAITime = 0;
    _fCardPoolLockTime = 0;
    _fCardPoolSpeedAddon = 0;
    _fCardPoolSpeedAddonTime = 0;
    _uCurrentSpawnCardIndex = 0;
    _uLastBattleTotalMakeDamage = 0;
    _listBattleFieldCenterPosition.clear();
    _listBattleFieldBacksidePosition.clear();
    ClearEnemySkillRecord();
    _arrEnemySkillFuncTypeUseRecord.fill(0);

    CalaculateTeamAttr(false);
    // Reserve heroes have to be added after this call, since any registered earlier are dropped
    // here.
    _listReverseTeam.clear();
    CallOnLiving(_listCurrentTeam, &IGameUnit::EnterFighting);
    if (VirtualMolin* caster = GetVirtualMolin()) caster->EnterFighting();
    // Comes last, so cards that units or the caster produced while entering are thrown away too.
    DestoryCardInfo();
}

void IRole::ReadyForFighting() {
    CallOnLiving(_listCurrentTeam, &IGameUnit::ReadyForFighting);
    if (VirtualMolin* caster = GetVirtualMolin()) caster->ReadyForFighting();
}

void IRole::PreStartFighting() {
    CallOnLiving(_listCurrentTeam, &IGameUnit::PreStartFighting);
}

void IRole::StartFighting() {
    ResetRaceEnergy(true);
    _fKOSkillSpawnCoolTime = 0;
    _idMolinLastKOSpawn = 0;
    _idWillbeKillByFixSkillIdForLearn = 0;
    // Set before the units start, so that they already see a running fight.
    _bFightingStatus = true;
    _fLastSkillAITime = GetAICoolTime();
    CallOnLiving(_listCurrentTeam, &IGameUnit::StartFighting);
    VirtualMolin* caster = GetVirtualMolin();
    if (caster) caster->StartFighting();

    _fSkillCardLeaveTime = kFirstCardDelay;
    const uint32_t openingHand = Tables()->GetGameConfig()->_uInitSkillCardNum;
    for (uint32_t i = 0; i < openingHand; ++i) {
        // Only a card that was really dealt advances the index; a failed deal is not repeated.
        if (DealCard(true)) ++_uCurrentSpawnCardIndex;
    }
    // Raised after the loop, when the opening hand has been dealt.
    if (caster) caster->RemainsRuneLikeActiveByCondition(eRRLECBaseInitCardLevel2AmountOverlay);
}

// Unlike the starting steps, this reaches fallen units as well. The fighting flag stays up until
// LeaveFighting.
void IRole::StopFighting() {
    _attackTarget.reset();
    ForEachUnit(_listCurrentTeam, [](IMolin& m) { m.StopFighting(); });
    if (VirtualMolin* caster = GetVirtualMolin()) caster->StopFighting();
}

// The damage total is left alone, so it can still be read after the fight; the next EnterFighting
// clears it.
void IRole::LeaveFighting() {
    _attackTarget.reset();
    _listSkillUseCache.clear();
    _bFightingStatus = false;
    _uEnemyDeadAmount = 0;
    ForEachUnit(_listCurrentTeam, [](IMolin& m) { m.LeaveFighting(); });
    if (VirtualMolin* caster = GetVirtualMolin()) caster->LeaveFighting();
}

void IRole::Destory() {
    DestoryTeam();
    DestoryCardInfo();
}

void IRole::DestoryTeam() {
    ClearBattleSetting();
    ForEachUnit(_listReverseTeam, [](IMolin& m) { m.Destory(); });
    if (VirtualMolin* caster = GetVirtualMolin()) caster->Destory();
    _uCurrentTeamPower = 0;
}

void IRole::DestoryCardInfo() {
    _idSkillCardSpawn = 0;
    _listSkillCardPool.clear();
    _listSkillCardInfo.clear();
}

void IRole::Process(float dt) {
    if (_bPasueFighting) return;
    // `dt` is in seconds and these two timers are in milliseconds: a frame of 0.016 takes off 16.
    // They go on running during a finishing-blow freeze.
    CountDown(_fCommonCoolTime, 1000 * dt);
    CountDown(_fKOSkillSpawnCoolTime, 1000 * dt);
    if (!_bKOStop) RetryQueuedCards();

    ForEachUnit(_listCurrentTeam, [this, dt](IMolin& m) {
        if (!_bKOStop || HasKOFocus(m.GetTransform())) m.Process(dt);
    });
    if (VirtualMolin* caster = GetVirtualMolin()) caster->Process(dt);
    if (_bKOStop || !_bFightingStatus) return;

    UpdateCardDealing(dt);
    if (_fLastSkillAITime <= 0) return;
    _fLastSkillAITime -= dt;
    if (_fLastSkillAITime > 0) return;
    // Rearmed even when auto skill is off, so switching it on waits for the end of the current
    // interval. An interval of 0 would stop decisions for good, because of the check above.
    _fLastSkillAITime = GetAICoolTime();
    if (IsAutoSkill()) Thinking();
}

// --- Passed on to every member

void IRole::AddStatus(uint32_t id, IMolin* maker, const RoleAttr* attr) {
    ForEachUnit(_listCurrentTeam, [&](IMolin& m) { m.AddStatus(id, maker, attr); });
}

void IRole::RemoveStatus(uint32_t id) {
    ForEachUnit(_listCurrentTeam, [&](IMolin& m) { m.RemoveStatus(id); });
}

void IRole::RemoveStatusByCondition(uint32_t condition) {
    ForEachUnit(_listCurrentTeam, [&](IMolin& m) { m.RemoveStatusByCondition(condition); });
}

int32_t IRole::AddHp(int32_t hp, IGameUnit* maker) {
    int64_t sum = 0;
    ForEachUnit(_listCurrentTeam, [&](IMolin& m) { sum += m.AddHp(hp, maker); });
    return Saturate(sum);
}

int32_t IRole::AddHpPercent(float percent, IGameUnit* maker, bool bIncludeDead) {
    int64_t sum = 0;
    ForEachUnit(_listCurrentTeam, [&](IMolin& m) {
        // The dead have been filtered out here if need be, so the unit itself is told to accept
        // the call in either case.
        if (bIncludeDead || !m.IsDead()) sum += m.AddHpPercent(percent, maker, true);
    });
    return Saturate(sum);
}

void IRole::AddExp(uint32_t exp) {
    ForEachUnit(_listCurrentTeam, [&](IMolin& m) { m.AddExp(exp); });
}

void IRole::Relive(float fHpPercent) {
    ForEachUnit(_listCurrentTeam, [&](IMolin& m) { m.Relive(fHpPercent); });
}

void IRole::SetHpPercent(float percent) {
    ForEachUnit(_listCurrentTeam, [&](IMolin& m) { m.SetHpPercent(percent); });
}

void IRole::SetCommonCoolTime(float fTime) {
    _fCommonCoolTime = fTime;
    ForEachUnit(_listCurrentTeam, [&](IMolin& m) { m.GetSkill()->SetCommonCoolTime(fTime); });
}

// --- The team

IMolin* IRole::GetTeamMemberByIdx(uint32_t idx) const {
    return idx < _listCurrentTeam.size() ? _listCurrentTeam[idx].get() : nullptr;
}

IMolin* IRole::GetTeamMember(uint32_t id) const {
    for (const auto& member : _listCurrentTeam) {
        if (member->GetId() == id) return member.get();
    }
    return nullptr;
}

uint32_t IRole::GetLiveTeamerNum() const {
    return static_cast<uint32_t>(std::ranges::count_if(_listCurrentTeam, [](const auto& m) { return !m->IsDead(); }));
}

void IRole::AddReverseHero(IMolin* m) {
    // The unit must already be owned by a shared_ptr, otherwise shared_from_this throws.
    if (m) _listReverseTeam.push_back(m->shared_from_this());
}

IMolin* IRole::GetReverseHeroByIndex(uint32_t index) const {
    return index < _listReverseTeam.size() ? _listReverseTeam[index].get() : nullptr;
}

uint32_t IRole::CalaculateTeamAttr(bool bFetters) {
    uint32_t power = 0;
    ForEachUnit(_listCurrentTeam, [&](IMolin& m) { power += m.RecalaculateAttr(false, 0, bFetters); });
    // A second walk, so that every member has its new attributes before the first status reset
    // runs.
    ForEachUnit(_listCurrentTeam, [](IMolin& m) { m.ResetAttrStatusLike(); });
    if (!bFetters) _uCurrentTeamPower = power;
    return power;
}

uint32_t IRole::CalaculateFightValue(const RoleAttr* attr) {
    if (!attr) return 0;
    const auto& scores = Tables()->_arrAttributeScore;
    // Each weight is a double and so is its product, but the sum is kept in single precision at every step.
    float power = 0;
    // Attributes from eRALevel2 upwards do not count towards power.
    for (uint32_t k = 0; k < eRALevel2; ++k) power = static_cast<float>(power + attr->GetVal(k) * scores[k]);
    return FloatToUInt(power);
}

std::vector<uint32_t> IRole::GetFettersInfo_in(const UnitList&, uint32_t& idxFetters) const {
    idxFetters = 0;
    return {};
}

std::vector<uint32_t> IRole::GetFettersInfo(const UnitList& listTeam) const {
    uint32_t tier = 0;
    return GetFettersInfo_in(listTeam, tier);
}

// --- Team editing

void IRole::AddCurrentTeamerForBattleSetting(IMolin* m, _eActivityType activity) {
    if (m) {
        const auto* hero = dynamic_cast<const Molin*>(m);
        // Only a Molin can start with less than full hp here; other units begin at 1.0. A null
        // unit adds nobody, but the team is still recalculated.
        m->SetHpPercent(hero ? bookkeeping::StartingHp(*hero, activity) : 1.0f);
        _listCurrentTeam.push_back(m->shared_from_this());
    }
    CalaculateTeamAttr(false);
}

void IRole::RemoveCurrentTeamerForBattleSetting(IMolin* m) {
    const auto found = std::ranges::find(_listCurrentTeam, m, &std::shared_ptr<IMolin>::get);
    if (found == _listCurrentTeam.end()) return;
    // Must come before the erase, which may release the last reference to the unit.
    m->Destory();
    _listCurrentTeam.erase(found);
    CalaculateTeamAttr(false);
}

void IRole::ClearBattleSetting() {
    ForEachUnit(_listCurrentTeam, [](IMolin& m) { m.Destory(); });
    _listCurrentTeam.clear();
}

// Compares identity, not id. Units that joined after SetOrgTeamCopy took its snapshot answer
// kNotInOrgTeam.
uint32_t IRole::GetIndexInOrgTeam(const IMolin* m) const {
    for (uint32_t i = 0; i < _listOrgTeamCopy.size(); ++i) {
        if (_listOrgTeamCopy[i].get() == m) return i;
    }
    return kNotInOrgTeam;
}

// --- Events of a fight

void IRole::OnTemerDead(IMolin* m) {
    // The fall of a pet, or a null unit, touches neither cards nor relics, but the teammates are
    // still told and a reserve may still step in.
    const bool heroFell = m && !m->IsPetMolin();
    if (heroFell) ClearCardByTeamerDead(m);
    ForEachUnit(_listCurrentTeam, [m](IMolin& other) {
        if (&other != m) other.OnTemerDead(m);
    });
    // Counts on the fallen unit already reporting itself dead. One death brings in at most one
    // hero: five living units less one leave 4, and the front reserve joins; six less one leave 5,
    // and nobody does.
    if (GetLiveTeamerNum() < kFullTeam && !_listReverseTeam.empty()) BringInReserveHero();
    if (!heroFell) return;

    if (VirtualMolin* caster = GetVirtualMolin()) caster->RemainsRuneLikeActiveByCondition(eRRLECTeamerDead, m);
    const IRole* enemy = GetAttackTarget();
    if (VirtualMolin* caster = enemy ? enemy->GetVirtualMolin() : nullptr) {
        caster->RemainsRuneLikeActiveByCondition(eRRLECEnemyTeamerDead, m);
    }
}

void IRole::BringInReserveHero() {
    // Holds its own reference, since the erase below drops the one in the reserve list.
    const std::shared_ptr<IMolin> hero = _listReverseTeam.front();
    hero->SetHpPercent(1);
    _listReverseTeam.erase(_listReverseTeam.begin());
    _listCurrentTeam.push_back(hero);
    hero->EnterFighting();
    App()->GetGameBattle()->SetBattlePosition(this, hero.get());
}

void IRole::OnEnemyDead(IMolin* m) {
    ++_uEnemyDeadAmount;
    ForEachUnit(_listCurrentTeam, [m](IMolin& member) {
        if (&member != m) member.OnEnemyDead(m);
    });
}

void IRole::OnTeamAllDead() {
    App()->GetGameBattle()->OnTeamAllDead(this);
}

void IRole::FirstLowHp(IMolin* m, float fPercent) {
    // Exactly 0.2 does not trigger, 0.19 does. The flag allows this once per fight, until
    // EnterFighting lowers it.
    if (_bFirstMolinLowHP || fPercent >= kLowHp) return;
    _bFirstMolinLowHP = true;
    if (VirtualMolin* caster = GetVirtualMolin())
        caster->RemainsRuneLikeActiveByCondition(eRRLECTeamerFirstWillDead, m);
}

void IRole::SetAttackTarget(IRole* target) {
    // Held weakly, so two sides that target each other do not keep each other alive.
    _attackTarget = target ? target->weak_from_this() : std::weak_ptr<IRole>();
}

void IRole::KOStop(bool bStop) {
    _bKOStop = bStop;
    for (const auto& member : _listCurrentTeam) {
        // Releasing the freeze thaws every model, including those that had focus. Units without a
        // model are passed over.
        if (Node* model = member->GetTransform()) SetModelFrozen(*model, bStop && !HasKOFocus(model));
    }
}

void IRole::AddBattleDamage(uint32_t uDamage) {
    // The total is reported against the guild boss, where wrapping round would throw a great fight away.
    const uint32_t room = std::numeric_limits<uint32_t>::max() - _uLastBattleTotalMakeDamage;
    // With a total of 4,294,967,000 there is room for 295, so a hit of 500 adds 295 and the total
    // stays at its maximum from then on.
    _uLastBattleTotalMakeDamage += std::min(uDamage, room);
}

}  // namespace tarnvale
