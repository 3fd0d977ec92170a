/*
 * Turns a hero's server record into a battle unit, working out attributes, power, skill ids and
 * worn items from that record, the data tables and the owning role. Creation stores the record
 * first, because everything after it reads level, stars or items from there, and calculates the
 * attributes last. Worn items point into the record, so a change to a worn item is a change to the
 * record. Changing an item marks the attributes as outdated, while changing the level recalculates
 * them at once. Skill levels and growth follow the effective level, which soul resonance can lift
 * above the record's own.
 */
#include "model/Molin.h"

#include <algorithm>
#include <utility>

#include "battle/GameBattle.h"
#include "battle/MStatus.h"
#include "battle/Status.h"
#include "battle/VirtualMolin.h"
#include "core/app/GameApplication.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/RobotConfig.h"
#include "data/tables/StatusDataConfig.h"
#include "model/AttrFormula.h"
#include "model/Item.h"
#include "model/Player.h"
#include "net/wire/PlayerRecords.h"

namespace tarnvale {
namespace {

/// The heroes whose passive skill needs no level.
constexpr std::array<uint32_t, 2> kBornWithPassive = {5050, 5051};

const MolinDataConfig& HeroTable() {
    return *Tables()->GetMolinConfig();
}

/// The entry for a level or star level, which count from 1; the nearest one for a number outside the list.
template <class T>
T NearestEntry(const std::vector<T>& list, uint32_t number) {
    // With three entries, number 0 gives the first, 2 the second and 9 the third. The empty test
    // must come first: clamp needs its upper bound to be at least 1.
    return list.empty() ? T{} : list[std::clamp<size_t>(number, 1, list.size()) - 1];
}

/// The item in a slot of a hero's record. It shares that record, so strengthening it lands there.
std::shared_ptr<Item> WornItem(const std::shared_ptr<_stMolinInfo>& hero, _stItemInfo& slot) {
    // The pointer leads to the slot but counts as a reference to the whole hero record, so the
    // slot outlives the item. An item id of 0 means an empty slot.
    return slot.idItem != 0 ? Item::FromRecord(std::shared_ptr<_stItemInfo>(hero, &slot)) : nullptr;
}

/// Puts an item, or none, in a slot and in the slot's record. The item taken off leaves with a record of its own.
void Wear(const std::shared_ptr<_stMolinInfo>& hero, _stItemInfo& slot, std::shared_ptr<Item>& worn, Item* item) {
    // Taken first, so that putting on the item already worn does not release it halfway. The item
    // must already be held by a shared_ptr.
    std::shared_ptr<Item> next = item ? item->shared_from_this() : nullptr;
    // The old item still reads from the slot, which is about to be overwritten. Without its own
    // copy it would turn into the new item.
    if (worn && worn->GetInfo() == &slot) worn->_info = slot.Clone();
    worn = std::move(next);
    // The data is copied into the slot before the item is pointed at it. The other way round, the
    // slot would be copied onto itself and the new item's data lost.
    slot = worn && worn->GetInfo() ? *worn->GetInfo() : _stItemInfo{};
    if (worn) worn->_info = std::shared_ptr<_stItemInfo>(hero, &slot);
}

uint32_t ExtraPower(const Item& item) {
    return item.GetData() ? item.GetData()->_uEquipmentExtraPower : 0;
}

/// The local player's backpack, when the hero is one that better items are suggested for.
const ItemPackage* BackpackToSearch(const Molin& hero) {
    // A null answer ends the callers' loops before the first slot.
    const Player* player = LocalPlayer();
    return player && hero.GetOwner() == player && hero.GetLevel() > 1 ? player->GetBackPackage() : nullptr;
}

}  // namespace

Molin::Molin(IRole* owner) : IMolin(owner) {}

Molin::~Molin() = default;

bool Molin::Create(std::shared_ptr<_stMolinInfo> info) {
    _info = std::move(info);
    // The id must be set before the attributes are calculated, since soul resonance and the god
    // equipment bonus are looked up by it.
    SetId(_info->id);
    if (!IMolin::Create(_info->idMolin)) return false;
    InitEquipment();
    InitRelicEquipment();
    InitSkill();
    ResetInbornRemainsRuneStatus();
    RecalaculateAttr(false, 0, false);
    // Health comes from the record, not from the maximum just calculated, so a wounded hero stays
    // wounded.
    _uHp = _info->uHp;
    return true;
}

uint32_t Molin::GetLevel() const {
    const uint32_t own = _info->usLevel;
    if (!IsInSoulResonance()) return own;
    const uint32_t cap = NearestEntry(HeroTable()._listMolinStepMaxLevel, GetStepLev());
    // The star cap limits the borrowed level but not the hero's own. With resonance level 100 and
    // cap 80, a hero of level 40 counts as 80 and one of level 90 stays at 90.
    return std::max(own, std::min(_owner->GetSoulResonanceLevel(), cap));
}

void Molin::SetLevel(uint32_t uLev) {
    // The record holds the level in 16 bits, so it must not exceed 65535.
    _info->usLevel = static_cast<uint16_t>(uLev);
    // A hero whose resonance level stays the higher one keeps its effective level, and with it its
    // growth.
    RecalaculateAttr(true, 0, false);
}

uint32_t Molin::GetStepLev() const {
    return _info->ucStepLev;
}

bool Molin::IsInSoulResonance() const {
    return _owner && _owner->IsInSoulResonance(GetId());
}

bool Molin::isCanForMaterial() const {
    const auto isWorn = [](const auto& item) { return item != nullptr; };
    // The record's own level is tested, not GetLevel(), so a level 1 hero lifted by soul resonance
    // still qualifies.
    return _info->usLevel <= 1 && !_info->IsLock() && std::ranges::none_of(_arrEquip, isWorn) &&
           std::ranges::none_of(_arrRelicEquipment, isWorn);
}

int32_t Molin::AddHp(int32_t hp, IGameUnit* maker) {
    const int32_t change = IMolin::AddHp(hp, maker);
    // Stores the resulting health rather than adding the requested change, so record and unit
    // agree whatever the base class made of the request.
    _info->uHp = GetHp();
    return change;
}

void Molin::SetHpPercent(float percent) {
    IMolin::SetHpPercent(percent);
    _info->uHp = GetHp();
}

// --- Attributes and power

uint32_t Molin::RecalaculateAttr(bool bTip, uint32_t uIngoreFlag, bool bFetters) {
    const bool fighting = IsFightingStatus();
    // In a fight every status counts towards the attributes, while the power stays what it was at the start.
    const bool allStatuses = fighting && !bFetters;
    const uint32_t extraPower = RecalaculateAttr_in(allStatuses, uIngoreFlag, bFetters);
    _bAttrNeedCalculate = false;
    if (allStatuses) return _uLastCalaculatePower;

    // The extra power of items is no attribute, so it is added on top: attributes worth 5000 and
    // items with 300 extra give 5300.
    const uint32_t power = extraPower + IRole::CalaculateFightValue(GetAttr());
    // Reached in a fight with bFetters set: the caller gets the fresh power, but the remembered
    // one is left alone and no tip appears.
    if (fighting) return power;
    if (bTip && _uLastCalaculatePower != 0 && _uLastCalaculatePower != power && GetLevel() > 1) {
        Screens().ScreenTip().ShowFightValueChange(this, _uLastCalaculatePower, power);
    }
    _uLastCalaculatePower = power;
    return power;
}

// Collects the bonuses in `added`, the table values in `born` and the sum of both in `total`, then
// lets CombineAttr form the result. Attributes are rebuilt from nothing each time, so repeated
// calls do not pile up. The bonuses from inborn talents and shop items have no ignore flag and are
// left out only when there is no owner.
uint32_t Molin::RecalaculateAttr_in(bool bStatusLike, uint32_t uIngoreFlag, bool bFetters) {
    _attr->Clear();
    RoleAttr added;
    const auto add = [&added](const std::optional<RoleAttr>& attr) { added.Equip(attr ? &*attr : nullptr); };
    const uint32_t extraPower = AddWornAttr(added, uIngoreFlag);
    if (_owner && !(uIngoreFlag & eAttrIgnoreGodEquipment)) add(_owner->GetGodEquipmentAttr(GetId()));
    if (_owner) added.Equip(_owner->GetInbornAttr());
    if (!(uIngoreFlag & eAttrIgnoreStatuses)) AddOwnStatusAttr(added, bStatusLike, bFetters);
    if (_owner) add(_owner->getAdventureShopItemAddonAttr());

    RoleAttr born;
    born.Equip(_data->GetBornAttr());
    RoleAttr total = born;
    total.Equip(&added);
    // Scaling has to follow the sum above: `total` keeps the unscaled table values, while
    // CombineAttr receives the grown ones through `born`.
    born.Mul(GrowthFactor(), eRALevel1);
    *_attr = CombineAttr(added, born, total);
    // Comes last because the assignment above replaces all of `_attr`.
    ApplyRobotFix();
    return extraPower;
}

// A source that is left out gives neither attributes nor extra power. Flags 2 and 4 together, so
// 6, skip both loops' items and the result is 0.
uint32_t Molin::AddWornAttr(RoleAttr& added, uint32_t uIngoreFlag) const {
    uint32_t extraPower = 0;
    for (const auto& item : _arrEquip) {
        if (!item || uIngoreFlag & eAttrIgnoreEquipment) continue;
        added.Equip(item->GetAttr(_data->uRace));
        extraPower += ExtraPower(*item);
    }
    for (const auto& relic : _arrRelicEquipment) {
        if (!relic || uIngoreFlag & eAttrIgnoreRelics) continue;
        added.Equip(relic->GetAttr());
        extraPower += ExtraPower(*relic);
    }
    return extraPower;
}

void Molin::AddOwnStatusAttr(RoleAttr& added, bool bStatusLike, bool bFetters) const {
    // One matching bit is enough for a status to count. Fetters join the mask on request, and
    // bStatusLike bypasses the mask altogether.
    const uint32_t lasting = eSRCInbornRemainRuneLike | (bFetters ? eSRCFetters : 0);
    for (const auto& status : _status->_listStatus) {
        if (bStatusLike || status->GetData()->_uRemoveConditionFlag & lasting) added.Equip(status->GetRoleAttr());
    }
}

/// What level and stars multiply the born hp, attack and defence by.
float Molin::GrowthFactor() const {
    const MolinDataConfig& table = HeroTable();
    // The factors are held as doubles, but the growth is computed in single precision.
    const auto single = [](const std::vector<KXFloat>& list, uint32_t number) {
        return static_cast<float>(NearestEntry(list, number).GetVal());
    };
    const float step = single(table._listMolinStepAddonPI, GetStepLev());
    const float quality = single(table._listMolinQualityAddonPI, GetStepLev());
    const float level = single(table._listMolinLevelAddonPI, GetLevel());
    // With level factor 0.5, quality 1.2 and step 2 this gives (0.5 * 1.2 + 1) * 2 = 3.2. An empty
    // level or quality list leaves just the step factor, but an empty step list makes the growth
    // 0.
    return (level * quality + 1) * step;
}

// Scales the finished attributes, so the power calculated afterwards includes the factors: attack
// 1000 with a factor of 1.2 becomes 1200. Nothing changes without an owner, a fix or a battle, or
// in battle test mode.
void Molin::ApplyRobotFix() {
    const _stRobotTeamFix* fix = _owner ? _owner->GetRobotFix() : nullptr;
    const GameBattle* battle = fix ? App()->GetGameBattle() : nullptr;
    if (!battle || battle->IsBattleTestMode()) return;
    _attr->SetVal(eRAHP, _attr->GetVal(eRAHP) * fix->fHPFix);
    _attr->SetVal(eRAAttack, _attr->GetVal(eRAAttack) * fix->fAttackFix);
    _attr->SetVal(eRADefence, _attr->GetVal(eRADefence) * fix->fDefensceFix);
}

void Molin::ResetInbornRemainsRuneStatus() {
    // The old statuses go first, so that calling this again replaces them instead of adding a
    // second set. A hero without an owner ends up with none.
    RemoveStatusByCondition(eSRCInbornRemainRuneLike);
    if (!_owner) return;
    const auto addAll = [this](const std::vector<uint32_t>& ids) {
        for (const uint32_t id : ids) _status->AddStatus(id, this, GetAttr(), eSkillMagic, eSkillFuncUnknow, false);
    };
    addAll(_owner->GetInbornStatusList());
    if (VirtualMolin* caster = _owner->GetVirtualMolin()) addAll(caster->GetRemainsRuneLikeKeepStatusList(this));
}

// --- Skills

uint32_t Molin::GetSkillLevel(_eMolinSkillType type) const {
    const auto& thresholds = HeroTable()._arrListMolinSkillUpgradeLevel[type];
    const uint32_t heroLevel = GetLevel();
    uint32_t level = 1;
    for (uint32_t k = 0; k < thresholds.size(); ++k) {
        // The last threshold reached decides, so the list should ascend. With thresholds 1, 41 and
        // 81 a hero of level 50 gets skill level 2. Below the first threshold the answer is still
        // 1, so whether the skill is open is a question for isSkillUnlcok.
        if (heroLevel >= thresholds[k]) level = k + 1;
    }
    return level;
}

bool Molin::isSkillUnlcok(_eMolinSkillType type) const {
    if (type == eSkillTypePassive && std::ranges::count(kBornWithPassive, _data->id) != 0) return true;
    const auto& thresholds = HeroTable()._arrListMolinSkillUpgradeLevel[type];
    // A skill without thresholds is open from the start.
    return thresholds.empty() || GetLevel() >= thresholds.front();
}

// Shared by the four skill kinds. It does not test whether the skill is unlocked.
uint32_t Molin::SkillIdOf(_eMolinSkillType type, uint32_t uStar) const {
    return _data->GetRealSkillId(type, GetStepLev(), GetSkillLevel(type), uStar);
}

uint32_t Molin::GetNormalSkillId() const {
    return SkillIdOf(eSkillTypeNormal, 1);
}

uint32_t Molin::GetActiveSkillId(uint32_t idx, uint32_t uStar) const {
    // Index 0 is the hero's own skill; other indexes are left to the base class.
    return idx == 0 ? SkillIdOf(eSkillTypeActive, uStar) : IMolin::GetActiveSkillId(idx, uStar);
}

uint32_t Molin::GetActiveSkillStars() const {
    return _info->getSkillStars();
}

uint32_t Molin::GetKOSkillId() const {
    return SkillIdOf(eSkillTypeKO, 1);
}

uint32_t Molin::GetPassiveSkillId(uint32_t idx) const {
    return idx == 0 ? SkillIdOf(eSkillTypePassive, 1) : IMolin::GetPassiveSkillId(idx);
}

uint32_t Molin::GetRelicEquipmentPassiveSkill(uint32_t idxRelicEquipment) const {
    const Item* relic = GetRelicEquipment(idxRelicEquipment);
    return relic && relic->GetData() ? relic->GetData()->_effectData0 : 0;
}

uint32_t Molin::GetGodEquipmentPassiveSkill(uint32_t uGEType) const {
    // The cast gives null for a missing owner and for one that is no IPlayer, as only that kind of
    // side has blessings. The type is checked before it indexes the blessing array.
    const auto* side = dynamic_cast<const IPlayer*>(_owner);
    if (!side || uGEType >= eGodEquipmentSlotMax) return 0;
    const bool blessed = std::ranges::count(side->GetRoleInfo()->arrGodEquipmentBlessing[uGEType], GetId()) != 0;
    return blessed ? side->GetGodEquipmentSkillOfType(uGEType) : 0;
}

// --- Worn items

void Molin::InitEquipment() {
    // Each call makes new items, so pointers handed out earlier by GetEquipment must not be kept
    // across it.
    for (size_t slot = 0; slot < _arrEquip.size(); ++slot) _arrEquip[slot] = WornItem(_info, _info->arrEquip[slot]);
}

void Molin::InitRelicEquipment() {
    for (size_t slot = 0; slot < _arrRelicEquipment.size(); ++slot) {
        _arrRelicEquipment[slot] = WornItem(_info, _info->arrRelicEquip[slot]);
    }
}

// The hero keeps ownership, so the pointer may become invalid once the slot changes.
Item* Molin::GetEquipment(uint32_t type) const {
    return type < _arrEquip.size() ? _arrEquip[type].get() : nullptr;
}

Item* Molin::GetRelicEquipment(uint32_t type) const {
    return type < _arrRelicEquipment.size() ? _arrRelicEquipment[type].get() : nullptr;
}

// Null takes the item off. The record changes at once, the attributes at the next calculation.
void Molin::SetEquipment(uint32_t type, Item* item) {
    if (type >= _arrEquip.size()) return;
    Wear(_info, _info->arrEquip[type], _arrEquip[type], item);
    SetAttrNeedCalculate();
}

void Molin::SetRelicEquipment(uint32_t type, Item* item) {
    if (type >= _arrRelicEquipment.size()) return;
    Wear(_info, _info->arrRelicEquip[type], _arrRelicEquipment[type], item);
    SetAttrNeedCalculate();
}

Item* Molin::GetEquipmentById(uint32_t id) const {
    const auto hasId = [id](const auto& item) { return item && item->GetID() == id; };
    // Equipment is searched before relics, so it wins if both hold the id.
    if (const auto found = std::ranges::find_if(_arrEquip, hasId); found != _arrEquip.end()) return found->get();
    const auto found = std::ranges::find_if(_arrRelicEquipment, hasId);
    return found != _arrRelicEquipment.end() ? found->get() : nullptr;
}

bool Molin::hasBetterEquipment(int32_t index) {
    const ItemPackage* backpack = BackpackToSearch(*this);
    for (int32_t slot = 0; backpack && slot < eItemEquipMax; ++slot) {
        // Index 2 asks about slot 2 alone, and kAnySlot about each slot until one has a better
        // item. Any other number outside the slots gives false.
        if (index != kAnySlot && index != slot) continue;
        if (backpack->GetBestEquipment(this, static_cast<_eItemEquipType>(slot), GetEquipment(slot))) return true;
    }
    return false;
}

bool Molin::hasBetterRelicEquipment(int32_t index) {
    const ItemPackage* backpack = BackpackToSearch(*this);
    for (int32_t slot = 0; backpack && slot < eRelicEquipMax; ++slot) {
        if (index != kAnySlot && index != slot) continue;
        if (backpack->GetBestRelicEquipment(this, static_cast<_eRelicEquipType>(slot), GetRelicEquipment(slot)))
            return true;
    }
    return false;
}

}  // namespace tarnvale
