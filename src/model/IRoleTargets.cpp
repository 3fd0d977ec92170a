// The queries through which skills, statuses and relics choose units of a side.

#include <algorithm>
#include <limits>

#include "battle/IMolin.h"
#include "battle/MStatus.h"
#include "core/base/ExchangeSort.h"
#include "core/base/GobalFun.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "model/IRole.h"

namespace tarnvale {
namespace {

using Unit = std::shared_ptr<IMolin>;

// Health is compared as a share of the maximum: 300 of 1000 ranks below 200 of 400.
float ValueOf(const Unit& m, uint32_t attrType) {
    return attrType == eRAHP ? m->GetHpPercent() : m->GetAttr()->GetVal(attrType);
}

template <class Matches>
void RemoveFirst(UnitList& units, Matches matches) {
    const auto found = std::ranges::find_if(units, matches);
    if (found != units.end()) units.erase(found);
}

// The comparison is strict, so of two units at the same distance the earlier in the list wins. The
// result is null if nobody is left to choose.
IMolin* Nearest(const UnitList& candidates, IMolin* baseM, bool bIncludeSelf) {
    IMolin* nearest = nullptr;
    float shortest = 0;
    for (const Unit& m : candidates) {
        if (m.get() == baseM && !bIncludeSelf) continue;
        const float distance = m->GetDistance(baseM);
        if (!nearest || distance < shortest) {
            nearest = m.get();
            shortest = distance;
        }
    }
    return nearest;
}

/// Whether `m` stands in the area that a skill step spreads around `base`.
bool IsInArea(IMolin& m, IMolin& base, IMolin& caster, const SkillStepData& step) {
    // A melee caster who is also the centre of the area gets half of its collider distance added
    // to both sizes. For magic attackers, or around another unit, the table's sizes hold
    // unchanged.
    const bool melee = !caster.GetData()->IsMagicNormalAttack();
    const float extra = melee && &caster == &base ? caster.GetBoxColliderDistance() / 2 : 0;
    // The sizes are the table's doubles; the shape tests take them as floats.
    const double first = extra + step._arrRangeParam[0];
    const double second = extra + step._arrRangeParam[1];
    switch (step._eRangeType) {
        // The distance counts only for melee casters with a positive first parameter; otherwise
        // the limit is the largest float and any distance fits.
        case eSRTSingle:
            return base.GetDistance(&m) <
                   (melee && step._arrRangeParam[0] > 0 ? first : std::numeric_limits<float>::max());
        case eSRTRect: return GobalFun::IsPointInTransformFixRect(base.GetTransform(), m.GetPosition(), first, second);
        case eSRTRectFront:
            return GobalFun::IsPointInTransformFrontFixRect(base.GetTransform(), m.GetPosition(), first, second);
        case eSRTCircular: return GobalFun::IsPointInFixCircle(m.GetPosition(), base.GetPosition(), first);
        // The fan test takes the two sizes in the opposite order from the rectangles.
        case eSRTFan: return GobalFun::IsPointInTransformFixFan(base.GetTransform(), m.GetPosition(), second, first);
    }
    return false;
}

int32_t RandomIndex(const UnitList& units) {
    return GobalFun::GetRandom(0, static_cast<int32_t>(units.size()));
}

}  // namespace

UnitList IRole::GetLiveTeamMemberList(bool bLive) const {
    UnitList members = _listCurrentTeam;
    // Drops units whose dead flag equals bLive: true leaves the living, false leaves only the
    // dead.
    std::erase_if(members, [bLive](const Unit& m) { return m->IsDead() == bLive; });
    return members;
}

IMolin* IRole::GetNearestTarget(IMolin* baseM, bool bIncludeSelf) const {
    return Nearest(GetLiveTeamMemberList(), baseM, bIncludeSelf);
}

IMolin* IRole::GetTargetHasBuffId(IMolin* baseM, uint32_t id, bool bIncludeSelf) const {
    UnitList carriers = GetLiveTeamMemberList();
    std::erase_if(carriers, [id](const Unit& m) { return !m->GetStatus()->HasStatus(id); });
    return Nearest(carriers, baseM, bIncludeSelf);
}

UnitList IRole::GetTargetAttrLowestEx(const IMolin* baseM, uint32_t attrType, bool bIncludeSelf) const {
    UnitList units = GetLiveTeamMemberList();
    if (!bIncludeSelf) RemoveFirst(units, [baseM](const Unit& m) { return m.get() == baseM; });
    // The test asks whether the later unit belongs in front, the reverse of a std::sort predicate,
    // so the two cannot be swapped without turning the order round.
    ExchangeSort(units, [=](const Unit& earlier, const Unit& later) {
        return ValueOf(later, attrType) < ValueOf(earlier, attrType);
    });
    return units;
}

// Sorts the living from highest to lowest. bIgnoreAssassin has an effect only when bIncludeSelf is
// false.
UnitList IRole::GetTargetAttrHighestEx(const IMolin* baseM, uint32_t attrType, bool bIncludeSelf,
                                       bool bIgnoreAssassin) const {
    UnitList units = GetLiveTeamMemberList();
    if (!bIncludeSelf) {
        // One unit at most is left out, so a second assassin can be chosen.
        RemoveFirst(units, [=](const Unit& m) {
            return m.get() == baseM || (bIgnoreAssassin && m->GetData()->eProfession == eProfessionAssassin);
        });
    }
    ExchangeSort(units, [=](const Unit& earlier, const Unit& later) {
        return ValueOf(later, attrType) > ValueOf(earlier, attrType);
    });
    return units;
}

// The list is a temporary copy, but the team still shares ownership of the unit, so the pointer
// stays valid while the unit is in the team.
IMolin* IRole::GetTargetAttrHighest(const IMolin* baseM, uint32_t attrType, bool bIncludeSelf,
                                    bool bIgnoreAssassin) const {
    const UnitList units = GetTargetAttrHighestEx(baseM, attrType, bIncludeSelf, bIgnoreAssassin);
    return units.empty() ? nullptr : units.front().get();
}

// Ranks by the attack attribute.
UnitList IRole::GetTargetEneryMax(const IMolin* baseM, bool bIncludeSelf) const {
    return GetTargetAttrHighestEx(baseM, eRAAttack, bIncludeSelf, false);
}

UnitList IRole::GetRangeTargetListByBaseTarget(IMolin* baseM, float fRadius) const {
    UnitList units = GetLiveTeamMemberList();
    const Vec3 center = baseM->GetPosition();
    std::erase_if(units,
                  [&](const Unit& m) { return !GobalFun::IsPointInFixCircle(m->GetPosition(), center, fRadius); });
    return units;
}

UnitList IRole::GetRangeTargetListByBaseTarget(IMolin* caster, const UnitList& listMB, const SkillStepData* ssd,
                                               float /*fAttackDistance*/) const {
    if (listMB.empty()) return {};
    const size_t wanted = ssd->_uTargetAmount;
    // Several given targets are simply cut to the wanted amount, with no test of the area. The
    // lower bound of 1 keeps one target even when the step asks for 0.
    if (listMB.size() > 1) return {listMB.begin(), listMB.begin() + std::clamp<size_t>(wanted, 1, listMB.size())};

    IMolin& base = *listMB.front();
    // When this is set, every living unit goes straight into the targets, beyond both the area and
    // the wanted amount.
    const bool hitsEverybody = _idWillbeKillByFixSkillIdForLearn != 0;
    UnitList targets;
    UnitList others;
    // The base unit is a target only if it is alive and on this side, but the area is spread
    // around it in either case.
    for (const Unit& m : GetLiveTeamMemberList()) (hitsEverybody || m.get() == &base ? targets : others).push_back(m);
    ExchangeSort(others, [&](const Unit& earlier, const Unit& later) {
        return base.GetDistance(later.get()) < base.GetDistance(earlier.get());
    });
    // The base counts towards the amount: with 3 wanted, the two nearest others in the area join
    // it. A unit outside the area is skipped without ending the loop, since in a rectangle or fan
    // a farther one can still fit.
    for (const Unit& m : others) {
        if (targets.size() >= wanted) break;
        if (IsInArea(*m, base, *caster, *ssd)) targets.push_back(m);
    }
    return targets;
}

// Chooses among the living whatever the argument says, and returns null if there are none.
IMolin* IRole::GetRandomTeamMemeber(bool /*bLive*/) const {
    const UnitList living = GetLiveTeamMemberList();
    return living.empty() ? nullptr : living[RandomIndex(living)].get();
}

// Removes random units until uAmount are left, so the chosen ones keep their team order and none
// appears twice. With 5 living and an amount of 2, three are removed; with too few living, all are
// returned.
UnitList IRole::GetRecoveryRandomTeamMember(uint32_t uAmount) const {
    UnitList living = GetLiveTeamMemberList();
    while (living.size() > uAmount) living.erase(living.begin() + RandomIndex(living));
    return living;
}

}  // namespace tarnvale
