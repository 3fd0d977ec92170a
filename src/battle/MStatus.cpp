/*
 * Keeps one unit's statuses in a list and turns them into battle numbers. AddStatus decides
 * whether a row gets in, Append and Remove change the list and refresh effects and attributes, and
 * Process advances the statuses and drops the finished ones. The queries then sum, roll or search
 * what is held. A status can change the list while it is being walked, so several walks run over
 * copied shared pointers and ask Holds whether an entry is still there.
 */
#include "battle/MStatus.h"

#include <algorithm>
#include <ranges>

#include "battle/AnimCallback.h"
#include "battle/BattleRules.h"
#include "battle/IMolin.h"
#include "battle/MSkill.h"
#include "battle/Status.h"
#include "data/DataManager.h"
#include "data/tables/StatusDataConfig.h"
#include "engine/base/Log.h"

namespace tarnvale {

namespace {

// Bounds the purge in RemoveAllDebuffOrBuff. One round removes every copy of one id, so a single
// call clears up to 99 different ids.
constexpr int32_t kMaxPurgeRounds = 99;

/// Keeps an id on the chain of statuses being added for as long as its call runs.
class ChainLink {
public:
    // The chain works as a stack. Nested AddStatus calls finish in reverse order, so the
    // destructor takes off exactly the id pushed here, also on an early return.
    ChainLink(std::vector<uint32_t>& chain, uint32_t id) : _chain(chain) { chain.push_back(id); }
    // A copy would pop an id that it never pushed.
    ChainLink(const ChainLink&) = delete;
    ~ChainLink() { _chain.pop_back(); }

private:
    std::vector<uint32_t>& _chain;
};

// The effect's path picks the attachment point: a path containing "linkfoot" goes to the foot
// link, another one to the head link. The row id goes along, and Remove later passes the same id
// to OnRemoveStatus.
void PlayStatusEffect(const IMolin& unit, const StatusData& row) {
    const std::string& path = row._templateFX;
    AnimCallback* driver = unit.GetAnimCallback();
    if (!driver || path.empty()) return;
    driver->PlayStatusFX(path, path.find("linkfoot") != std::string::npos ? eModelLinkFoot : eModelLinkHead, row._id);
}

}  // namespace

// Refusals come first, before the list is touched. After that the order matters: room is made, the
// status is appended, the skill lock is compared, and only then do the associated rows go through
// this same method.
Status* MStatus::AddStatus(uint32_t id, IMolin* maker, const RoleAttr* attr, _eSkillType skillType,
                           _eMolinSkillFuncType skillfuncType, bool bRecalacuteNow) {
    const StatusData* row = Tables()->GetStatusConfig()->GetStatusData(id);
    if (!row || (!row->IsBuff() && HasStatusType(eStatusTypeImmunityDebuffer))) return nullptr;
    // Catches rows that bring each other along. If A adds B and B adds A, the second A finds
    // itself on the chain and is refused, while B and the first A still complete.
    if (std::ranges::count(_idsBeingAdded, id) != 0) {
        Log::Warning("Status {0} brings itself along; refused", id);
        return nullptr;
    }
    const ChainLink link(_idsBeingAdded, id);
    // Read before the list changes, so that skills are stopped only when this call takes the unit
    // from no lock to some lock.
    const int32_t lockBefore = GetCannotUseSkillStatus();
    // Immunity refuses new debuffs from now on; this also clears those already held, except the
    // rows flagged eSRCForver.
    if (row->_uType == eStatusTypeImmunityDebuffer) RemoveAllDebuffOrBuff(true);

    std::shared_ptr<Status> status;
    if (MakeRoomInGroup(*row)) {
        // A row that does not stack replaces its old copy, so its id is held at most once.
        if (!row->_bOverlay) RemoveStatus(id);
        status = std::make_shared<Status>(_owner);
        if (status->Create(id, maker, attr, skillType, skillfuncType)) Append(status, bRecalacuteNow);
    }

    if (row->_uType == eStatusTypeCaofeng || row->_uType == eStatusTypeCaofengHpByAttack) {
        _owner->CaoFeng(row->_arrTriggerParams[0]);
    }
    if (const int32_t lock = GetCannotUseSkillStatus(); lockBefore == eSkillLockNone && lock != eSkillLockNone) {
        _owner->GetSkill()->ForceStopAllSkill(lock);
    }
    for (const uint32_t associated : row->_listAssociatedInitStatus) {
        AddStatus(associated, maker, attr, skillType, skillfuncType, true);
    }
    if (const std::string& tip = row->gtAddTip.GetText(); !tip.empty()) _owner->ShowStatusTxt(tip, true);
    // The status may already be gone: Append removes it when it completes an overlay trigger, and
    // an associated row may remove it too. The local shared pointer keeps it valid for this check.
    return status && Holds(*status) ? status.get() : nullptr;
}

// Removes the statuses of the row's group that weigh no more than it; false when a heavier one remains.
bool MStatus::MakeRoomInGroup(const StatusData& row) {
    // Group 0 means that the row belongs to no group.
    if (!row._bReplaceable || row._uGroundID == 0) return true;
    const auto inGroup = [&row](const Status& status) { return status._data->_uGroundID == row._uGroundID; };
    // Equal weight gives way to the newcomer. With weights 2 and 5 held, a new 3 removes the 2 but
    // is refused because of the 5; a new 5 removes both and gets in.
    RemoveIf(
        [&](const Status& status) { return inGroup(status) && status._data->_uGroundWidget <= row._uGroundWidget; });
    return std::ranges::none_of(_listStatus, [&](const auto& status) { return inGroup(*status); });
}

void MStatus::Append(const std::shared_ptr<Status>& status, bool bRecalacuteNow) {
    const StatusData& row = *status->_data;
    _listStatus.push_back(status);
    status->OnAppended();
    if (row._idRemoveBuff != 0) RemoveStatus(row._idRemoveBuff);
    PlayStatusEffect(*_owner, row);
    // The count includes the copy just pushed. If Param(1) is 3, the third copy fires the effect
    // once and all three are removed, so stacking starts again from nothing.
    if (row._eTriggerType == eStatusTriggerByOverlay && GetStatusOverlayAmount(row._id) >= status->Param(1)) {
        status->EffectOnceTime();
        RemoveStatus(row._id);
    }
    if (bRecalacuteNow) {
        // The maximum must be up to date before current HP is trimmed to it.
        _owner->RecalaculateAttr(true, 0, false);
        _owner->TrimHpToMax();
    }
}

bool MStatus::Holds(const Status& status) const {
    return std::ranges::any_of(_listStatus, [&status](const auto& held) { return held.get() == &status; });
}

// The caller keeps `status` alive.
void MStatus::Remove(const Status& status) {
    std::erase_if(_listStatus, [&status](const auto& held) { return held.get() == &status; });
    AnimCallback* driver = _owner->GetAnimCallback();
    // A stacking row keeps its effect until the last copy goes. The check has to follow the erase,
    // or the copy being removed would count as still held.
    if (driver && (!status._data->_bOverlay || !HasStatus(status._id))) driver->OnRemoveStatus(status._id);
    _owner->SetAttrNeedCalculate();
    if (status.GetHpMaxAddon() != 0) _owner->TrimHpToMax();
}

void MStatus::RemoveIf(const std::function<bool(const Status&)>& matches) {
    // Remove erases from the member list, so the walk uses a copy, which also keeps each status
    // alive until its removal is done. Newest statuses go first.
    const List statuses = _listStatus;
    for (const auto& status : statuses | std::views::reverse) {
        if (matches(*status)) Remove(*status);
    }
}

void MStatus::RemoveStatus(uint32_t id) {
    RemoveIf([id](const Status& status) { return status._id == id; });
}

void MStatus::RemoveStatusByCondition(uint32_t flags) {
    RemoveIf([flags](const Status& status) { return (status._data->_uRemoveConditionFlag & flags) != 0; });
}

void MStatus::RemoveAllDebuffOrBuff(bool bDebuff) {
    const auto purgeable = [bDebuff](const auto& status) {
        return (status->_data->_uRemoveConditionFlag & eSRCForver) == 0 && status->_data->IsBuff() != bDebuff;
    };
    // RemoveStatus invalidates the iterator, so each round searches again from the front.
    for (int32_t round = 0; round < kMaxPurgeRounds; ++round) {
        const auto found = std::ranges::find_if(_listStatus, purgeable);
        if (found == _listStatus.end()) return;
        RemoveStatus((*found)->_id);
    }
}

void MStatus::Process(float dt) {
    // By index, so that a status put back in place of another during the walk still runs this step.
    for (size_t index = 0; index < _listStatus.size();) {
        const std::shared_ptr<Status> status = _listStatus[index];
        const size_t amount = _listStatus.size();
        status->Process(dt);
        // A different count means that this step added or removed statuses, so the index may no
        // longer fit; the rest wait for the next call.
        if (_listStatus.size() != amount) return;
        // Equal counts can still hide a swap, so Holds confirms that the finished status is on the
        // list before it is removed.
        if (!status->_bDestoryFlag || !Holds(*status)) {
            ++index;
            continue;
        }
        // When this type runs out the owner loses all its HP. The walk ends here because that may
        // change the list.
        if (status->GetType() == eStatusTypeKeepLastHP) {
            _owner->LoseAllHp();
            return;
        }
        Remove(*status);
    }
}

Status* MStatus::GetStatusByType(_eStatusType type) const {
    const auto found = std::ranges::find(_listStatus, type, &Status::GetType);
    return found != _listStatus.end() ? found->get() : nullptr;
}

Status* MStatus::GetStatusByIdx(int32_t idx) const {
    return idx >= 0 && idx < GetAmount() ? _listStatus[idx].get() : nullptr;
}

int32_t MStatus::GetStatusOverlayAmount(uint32_t id) const {
    return static_cast<int32_t>(std::ranges::count(_listStatus, id, &Status::_id));
}

void MStatus::ForEachOfType(std::initializer_list<_eStatusType> types, const Visitor& visit) {
    // Statuses added by a visitor are not visited in this pass, and those it removes are skipped
    // but stay alive until the end.
    List matching;
    for (const auto& status : _listStatus) {
        if (std::ranges::count(types, status->GetType()) != 0) matching.push_back(status);
    }
    for (const auto& status : matching) {
        if (Holds(*status)) visit(*status);
    }
}

void MStatus::ForEachInEffect(std::initializer_list<_eStatusType> types, const Visitor& visit) {
    ForEachOfType(types, [&visit](Status& status) {
        // Tested just before each visit, so a status that an earlier visit put out of effect is
        // left out.
        if (status.isEffect()) visit(status);
    });
}

int32_t MStatus::GetHpMaxAddon() const {
    // 64 bits keep several large bonuses from overflowing before the clamp.
    int64_t sum = 0;
    for (const auto& status : _listStatus) sum += status->GetHpMaxAddon();
    return ClampAmount(sum);
}

float MStatus::GetSkillAddonEffect(_eSkillEffectAddonType type) const {
    float sum = 0;
    for (const auto& status : _listStatus) sum += status->GetSkillAddonEffect(type);
    return sum;
}

float MStatus::GetStatusDuntXAddon() {
    float sum = 0;
    ForEachInEffect({eStatusTypeRateXDuntRate}, [&sum](Status& status) {
        // Each status rolls separately and successes add up: two with a factor of 0.5 give 0, 0.5
        // or 1.
        if (RollPercent(status.Param(0))) sum += status.Param(1);
    });
    return sum;
}

float MStatus::GetStatusXDamage(_eSkillType type) {
    const _eStatusType weakness =
        type == eSkillMagic ? eStatusTypeMagicAttackTypeXDamage : eStatusTypePhysicAttackTypeXDamage;
    float sum = 0;
    ForEachInEffect({eStatusTypeXDamange, weakness, eStatusTypeAnshang}, [&](Status& status) {
        if (status.GetType() != eStatusTypeAnshang) {
            sum += status.Param(0);
            status.OnEffect();
            return;
        }
        // Grows with the HP share lost since the status was added. Added at 0.8 and now at 0.5,
        // with parameters 0.1 and 0.05, it gives 0.3 / 0.1 * 0.05 = 0.15. No loss adds nothing,
        // and a zero divisor is skipped.
        const float lost = status._fHpPercentWhenAdd - _owner->GetHpPercent();
        if (lost > 0 && status.Param(0) != 0) sum += lost / status.Param(0) * status.Param(1);
    });
    return sum;
}

float MStatus::GetAddonDamage(_eMolinSkillType type) {
    if (type != eSkillTypeNormal) return 0;
    float sum = 0;
    ForEachInEffect({eStatusTypeExtDamageBaseNormalAttackAndAttrType}, [&](Status& status) {
        // With an attribute, Param(0) is a factor: 0.2 of an attribute worth 500 adds 100.
        if (const auto attribute = status.AttrParam(1)) {
            sum += status.Param(0) * _owner->GetAttr()->GetVal(*attribute);
        } else if (status.Param(1) > 0) {  // past the last attribute: a flat amount
            sum += status.Param(0);
        }
        status.OnEffect();
    });
    return sum;
}

float MStatus::GetKillRecoveryHpPercent() {
    float sum = 0;
    ForEachInEffect({eStatusTypeKillRecoveryHP}, [&sum](Status& status) { sum += status.Param(0); });
    return sum;
}

int32_t MStatus::GetCannotUseSkillStatus() const {
    int32_t lock = eSkillLockNone;
    for (const auto& status : _listStatus) {
        const _eStatusType type = status->GetType();
        const bool stuns = type == eStatusTypeGoat || type == eStatusTypeXuanyun || type == eStatusTypeStoneLike;
        // The strongest lock ends the search at once, while a plain skill lock is only remembered
        // because a stun may still follow.
        if (stuns && status->isEffect()) return eSkillLockAll;
        if (type == eStatusTypeCanotSkill && status->isEffect()) lock = eSkillLockSkills;
    }
    return lock;
}

int32_t MStatus::OnMakeDamage(int32_t damage) {
    int64_t sum = 0;
    // Each share becomes a whole amount before it is added: 0.1 and 0.05 of 200 damage give 20 +
    // 10 = 30.
    ForEachInEffect({eStatusTypeDamageRecoveryHp}, [&](Status& status) { sum += ToAmount(status.Param(0) * damage); });
    return ClampAmount(sum);
}

void MStatus::OnDamage() {
    ForEachInEffect({eStatusTypeBeDamageAddStatus}, [this](Status& status) {
        if (RollTenThousandths(status.Param(1))) {
            // The owner counts as the maker, but the attributes passed on are those stored in the
            // triggering status.
            _owner->AddStatus(status.StatusIdParam(0), _owner, &status._attrWhoMake);
        }
    });
}

void MStatus::OnNormalAttack() {
    for (const auto& status : _listStatus | std::views::reverse) status->OnNormalAttack();
}

int32_t MStatus::OnDecHp(int32_t hp) {
    // Successful reductions add up and are capped at 1, so the change never turns its sign: 0.3
    // and 0.2 leave -100 of -200.
    float reduction = 0;
    ForEachInEffect({eStatusTypeDamageDec}, [&reduction](Status& status) {
        if (RollPercent(status.Param(1))) reduction += status.Param(0);
        status.OnEffect();
    });
    // Unreduced amounts stay whole: a float would round the large ones.
    if (reduction != 0) hp = ToAmount((1 - std::min(reduction, 1.0f)) * hp);

    const List statuses = _listStatus;
    for (const auto& status : statuses | std::views::reverse) {
        // Each status gets what the previous one left, newest first. Nothing is asked once the
        // amount is 0, and statuses removed on the way are skipped.
        if (hp != 0 && Holds(*status)) hp = status->OnDecHp(hp);
    }
    return hp;
}

}  // namespace tarnvale
