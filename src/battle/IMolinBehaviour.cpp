// What a unit does each step: choosing an enemy, walking up to it and striking.
#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/GameBattle.h"
#include "battle/IMolin.h"
#include "battle/MSkill.h"
#include "battle/MStatus.h"
#include "battle/Skill.h"
#include "battle/SkillAttackCfg.h"
#include "core/base/ExchangeSort.h"
#include "data/tables/MolinDataConfig.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "model/IRole.h"

namespace tarnvale {

namespace {

constexpr float kMoveSpeed = 4.5f;
// Walk treats a unit this close to its destination as having arrived.
constexpr float kArrivalDistance = 0.05f;
/// In real time, whatever the time scale, and read to the millisecond: frames of a whole number of steps often
/// come to 0.2 s exactly, and the clock's rounding must not decide between two of them.
constexpr int32_t kDestinationRefreshMs = 200;
constexpr float kSearchDelaySeconds = 0.5f;
constexpr float kAfterDeathSeconds = 2;
constexpr int32_t kPlacesAround = 8;
constexpr float kClaimReachInGaps = 1.2f;
constexpr float kUnreachable = std::numeric_limits<float>::max();

std::vector<Vec3> PlacesAround(const Vec3& centre, float radius) {
    std::vector<Vec3> places;
    for (int32_t i = 0; i < kPlacesAround; ++i) {
        // Steps of 45 degrees in the horizontal plane at the centre's height: i = 0 lies towards
        // +x and i = 2 towards +z.
        const float angle = glm::radians(360.0f / kPlacesAround * i);
        places.push_back(centre + Vec3(radius * std::cos(angle), 0, radius * std::sin(angle)));
    }
    return places;
}

/// The first of the points nearest to `position`; `points` is not empty.
std::vector<Vec3>::iterator NearestPoint(std::vector<Vec3>& points, const Vec3& position) {
    return std::ranges::min_element(points, {}, [&](const Vec3& point) { return glm::distance(point, position); });
}

std::vector<const IMolin*>::iterator NearestUnit(std::vector<const IMolin*>& units, const Vec3& point) {
    // `units` must not be empty, since callers dereference the result. On a tie the earlier entry
    // wins, which favours the attacker at the front of the claimants.
    return std::ranges::min_element(units, {},
                                    [&](const IMolin* unit) { return glm::distance(point, unit->GetPosition()); });
}

}  // namespace

void IMolin::Process(float dt) {
    // Stands before the test for death so that the texts of a dead unit keep their spacing too.
    if (_fLastDamageEffectText > 0) _fLastDamageEffectText = std::max(_fLastDamageEffectText - dt, 0.0f);
    if (_bAttrNeedCalculate) {
        RecalaculateAttr(true, 0, false);
        TrimHpToMax();
    }
    if (IsDead()) return ProcessDead(dt);
    // GetEnemySide has to be tested first: it is null without an owner, which is what makes the
    // use of `_owner` after it valid.
    if (!GetEnemySide() || !_owner->IsFightingStatus() || !GetTransform()) return;

    RefreshCannotFighting();
    if (!_target || _target->IsDead()) {
        // A target that died is reported to the skills, but a missing one is not.
        if (_target) _skill->OnTargetDead();
        SetAttackTarget(SearchAttackTarget());
    } else {
        // Both timers run even while the unit cannot act, so a stun does not postpone the next
        // blow by its full length.
        _fNextAttackLeaveTimeSecond -= dt;
        _fNextSearchAttackeTimeSecond -= dt;
        if (!CannotFightingStatus()) ProcessState(dt);
    }
    // Reached whether or not the unit may act, so a status that blocks it still gets its time.
    _skill->Process(dt);
    _status->Process(dt);
}

void IMolin::ProcessDead(float dt) {
    const bool wasFresh = _fDeadPassTime < kAfterDeathSeconds;
    _fDeadPassTime += dt;
    // True just on the step that crosses the limit, so AfterDead runs once: 1.98 + 0.05 gives 2.03
    // and fires, and the next step starts above 2.
    if (wasFresh && _fDeadPassTime >= kAfterDeathSeconds) _status->AfterDead();
    _skill->ProcessAfterDead(dt);
}

void IMolin::RefreshCannotFighting() {
    // Relies on the order of the enum: a lock up to `eSkillLockSkills` leaves the unit free to
    // walk and strike, and anything above it stops ProcessState.
    _bCannotFightingStatus = _status->GetCannotUseSkillStatus() > eSkillLockSkills;
}

void IMolin::ProcessState(float dt) {
    switch (_eState) {
        // Idle leads to walking, arrival leads to attacking, and a finished cast returns to idle,
        // where a new destination is chosen.
        case eMSIdle: SetMoveStatusAndUpdateTargetPosition(); break;
        case eMSMove:
            if (_fNextSearchAttackeTimeSecond < 0) ReconsiderTarget();
            SetMoveStatusAndUpdateTargetPosition();
            Walk(dt);
            break;
        case eMSAttack: ProcessAttack(); break;
        case eMSSkill:
            if (_skill->isFinish()) _eState = eMSIdle;
            break;
    }
}

// Keeping the target sets the attack timer, not the search timer: the search repeats until a new target is taken.
void IMolin::ReconsiderTarget() {
    IMolin* nearest = SearchAttackTarget();
    // Halving keeps the unit from wavering between enemies at similar distances: with the target 6
    // away, one at 2.9 is taken and one at 3 is not.
    if (nearest && nearest != _target && GetDistance(nearest) < GetDistance(_target) / 2) {
        SetAttackTarget(nearest);
    } else {
        _fNextAttackLeaveTimeSecond = kSearchDelaySeconds;
    }
}

void IMolin::Walk(float dt) {
    const auto arrived = [this] { return glm::distance(GetPosition(), _lastMoveTarget) <= kArrivalDistance; };
    if (!arrived()) {
        // Turns on the first step of a walk only. The flag stays set until ProcessAttack clears
        // it.
        if (!std::exchange(_bMoveExchange, true)) GetTransform()->LookAt(_lastMoveTarget);
        SetPosition(MoveTowards(GetPosition(), _lastMoveTarget, dt * kMoveSpeed));
    }
    // Tested again because the move may have closed the gap, and then the attack state begins in
    // this same step.
    if (!arrived()) {
        PlayAnim(eMolinAnimRun);
        return;
    }
    FaceTarget(_target);
    PlayAnim(eMolinAnimIdleAttack);
    _eState = eMSAttack;
}

void IMolin::ProcessAttack() {
    _bMoveExchange = false;
    // With footprints of 1 each, an attack distance of 2 and a gap of 0.5, the unit walks again
    // beyond 3.5. A mage's distance is the largest float, so it does not leave for this reason.
    if (GetDistance(_target) > GetAttackDistance(_target, _fNormalAttackDistance) + _fKeepAttackFacetoFaceDistance) {
        return SetMoveStatusAndUpdateTargetPosition();
    }
    if (_fNextAttackLeaveTimeSecond >= 0 || !_skill->isFinish()) return;
    // Changing from one target to another also sets the state to `eMSMove`, which
    // OnSkillCastAnimation replaces with `eMSSkill`.
    if (IMolin* nearest = SearchAttackTarget()) SetAttackTarget(nearest);
    // Rolled after the target is final, because the chance is worked out against it, and before
    // UseSkill so that the result is ready for this attack.
    _bPhysicAttackDunt = CalculatePhysicDamageDunt(_target);
    _fNextAttackLeaveTimeSecond = GetNormalAttackTime();
    _skill->UseSkill(GetNormalSkillId(), false);
}

void IMolin::SetAttackTarget(IMolin* target) {
    // Read before the assignment, since the choice below depends on whether there was a target. A
    // first target does not change the state; a replacement starts the walk.
    const bool hadTarget = _target != nullptr;
    _target = target;
    if (target && hadTarget) SetMoveStatusAndUpdateTargetPosition();
    if (target && !hadTarget) PlayAnim(eMolinAnimIdleAttack);
    FaceTarget(target);
    _fNextSearchAttackeTimeSecond = kSearchDelaySeconds;
}

void IMolin::SetMoveStatusAndUpdateTargetPosition() {
    // The state changes even without a target; only the destination is then left alone.
    const bool wasMoving = std::exchange(_eState, eMSMove) == eMSMove;
    if (!_target) return;
    const float now = Time::RealTime();
    // A unit that was not yet walking gets a destination at once. One that was waits 200 ms, so
    // after a change of target it may head for the old place until then. Rounding makes 199.6 ms
    // count as 200.
    if (wasMoving && FloatToInt(std::round((now - _fLastUpdateMoveTargetTime) * 1000)) < kDestinationRefreshMs) return;
    _lastMoveTarget = _target->GetAroundPosition(this);
    _fLastUpdateMoveTargetTime = now;
}

IMolin::List IMolin::SearchTargetByCondition(_eProfession pro, bool bDistanceMinOrder) const {
    const IRole* enemy = GetEnemySide();
    if (!enemy) return {};
    List found = enemy->GetLiveTeamMemberList();
    if (pro != eProfessionMax) {
        // A unit without a hero row has no profession and drops out of any filtered search.
        std::erase_if(found, [pro](const auto& unit) { return !unit->_data || unit->_data->eProfession != pro; });
    }
    if (bDistanceMinOrder) {
        // The comparison says when two entries are in the wrong order, so the nearest comes first.
        // SearchAttackTarget relies on that by taking the front.
        ExchangeSort(found,
                     [this](const auto& a, const auto& b) { return GetDistance(a.get()) > GetDistance(b.get()); });
    }
    return found;
}

IMolin* IMolin::SearchAttackTarget() const {
    const List enemies = SearchTargetByCondition(eProfessionMax, true);
    return enemies.empty() ? nullptr : enemies.front().get();
}

float IMolin::GetDistance(const IMolin* target) const {
    // The largest value rather than 0, so that a unit without a model does not pass for the
    // nearest.
    if (!target || !target->GetTransform() || !GetTransform()) return kUnreachable;
    return glm::distance(GetPosition(), target->GetPosition());
}

float IMolin::GetAttackBoxColliderDistance(const IMolin* attacker) const {
    const float footprint = attacker ? attacker->GetBoxColliderDistance() : GameBattle::_sBlockWidth;
    // Half of each footprint is the distance between centres at which the two touch: 1 and 2 give
    // 1.5.
    return (footprint + GetBoxColliderDistance()) / 2;
}

float IMolin::GetAttackDistance(const IMolin* tag, float fAttackDistance) const {
    return IsMage() ? kUnreachable : GetAttackBoxColliderDistance(tag) + fAttackDistance;
}

// The attacker, then those of its side that already stand at this unit.
std::vector<const IMolin*> IMolin::ClaimantsBeside(const IMolin* attacker) const {
    std::vector<const IMolin*> claimants{attacker};
    const IRole* enemy = GetEnemySide();
    if (!enemy) return claimants;
    for (const auto& unit : enemy->GetTeamList()) {
        // The attacker is already in front, and units that are dead or aim elsewhere hold no place
        // here.
        if (unit.get() == attacker || unit->IsDead() || unit->GetAttackTarget() != this) continue;
        const float reach =
            GetAttackBoxColliderDistance(unit.get()) + kClaimReachInGaps * _fKeepAttackFacetoFaceDistance;
        if (GetDistance(unit.get()) <= reach) claimants.push_back(unit.get());
    }
    return claimants;
}

Vec3 IMolin::GetAroundPosition(const IMolin* attacker) const {
    // `attacker` must not be null. A mage gets its own position as destination and so arrives at
    // once.
    if (attacker->IsMage()) return attacker->GetPosition();
    std::vector<Vec3> places =
        PlacesAround(GetPosition(), GetAttackBoxColliderDistance(attacker) + _fKeepAttackFacetoFaceDistance);
    std::vector<const IMolin*> claimants = ClaimantsBeside(attacker);

    // Those within reach keep the places nearest to them.
    for (size_t i = claimants.size(); i-- > 0 && !places.empty();) {
        // Going backwards lets an entry be erased without shifting those still to come, and leaves
        // the attacker at index 0 for last, so allies already in reach keep their places ahead of
        // it.
        const IMolin* claimant = claimants[i];
        if (GetDistance(claimant) > claimant->GetAttackDistance(this, _fNormalAttackDistance)) continue;
        const auto place = NearestPoint(places, claimant->GetPosition());
        if (claimant == attacker) return *place;
        places.erase(place);
        claimants.erase(claimants.begin() + i);
    }
    // The others are served by the shortest way first.
    while (!places.empty()) {
        // Picks the place that has the closest claimant. If an ally is 1 away from a place and the
        // attacker 5, the ally gets it and the attacker chooses among the rest. The list cannot
        // run empty, because the attacker leaves it only by returning.
        const auto place = std::ranges::min_element(places, {}, [&claimants](const Vec3& point) {
            return glm::distance(point, (*NearestUnit(claimants, point))->GetPosition());
        });
        const auto claimant = NearestUnit(claimants, *place);
        if (*claimant == attacker) return *place;
        places.erase(place);
        claimants.erase(claimant);
    }
    // All eight places went to others, so the attacker heads for the unit itself.
    return GetPosition();
}

void IMolin::CaoFeng(float fDistance) {
    // A distance of 0 selects the default of two block widths.
    const float reach = fDistance != 0 ? fDistance : 2 * GameBattle::_sBlockWidth;
    for (const auto& enemy : SearchTargetByCondition(eProfessionMax, false)) {
        if (GetDistance(enemy.get()) < reach) enemy->SetAttackTarget(this);
    }
}

void IMolin::FlashMoveToNextTarget() {
    IMolin* next = SearchAttackTarget();
    if (!next) return;
    SetAttackTarget(next);
    // A mage gets its own position back here, so it changes target without moving.
    SetPosition(next->GetAroundPosition(this));
}

void IMolin::FaceTarget(const IMolin* target) {
    if (GetTransform() && target && target->GetTransform()) GetTransform()->LookAt(target->GetPosition());
}

void IMolin::OnForceStopAllSkill(int32_t nSkillCannotStatus) {
    // The same limit as in RefreshCannotFighting: a lighter lock does not interrupt walking or
    // striking.
    if (nSkillCannotStatus <= eSkillLockSkills) return;
    _eState = eMSIdle;
    // Refreshed at once so that the flag is right before the next Process.
    RefreshCannotFighting();
    PlayAnim(eMolinAnimIdle);
}

void IMolin::OnMagicBallAttack(const SkillAttackCfg& cfg, IMolin* tag) {
    Skill* skill = _skill->GetSkill(cfg.idSkill);
    // The target may have died while the projectile was in flight.
    if (!skill || !tag || tag->IsDead()) return;
    constexpr uint32_t kActionOffset = _PRE_STEP;
    // Undoes the `_PRE_STEP` offset: 102 and 2 both mean step 2.
    skill->OnDamage(tag, cfg.uSkillStep >= kActionOffset ? cfg.uSkillStep - kActionOffset : cfg.uSkillStep);
}

}  // namespace tarnvale
