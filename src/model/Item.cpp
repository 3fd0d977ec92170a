/*
 * Derives an item's attributes, score and strengthening progress from its record and its table
 * row. Creating, upgrading and recalculating all end in Initialize, which builds the attribute
 * sets anew. The strengthening queries instead read the record's experience on each call, so after
 * a change to that experience they answer correctly at once, while the attributes stay as they
 * were until ReCalaculateAttr runs.
 */
#include "model/Item.h"

#include <algorithm>
#include <array>

#include "core/screens/QualityColors.h"
#include "data/DataManager.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/StrengthenConfig.h"
#include "engine/base/Format.h"
#include "model/IRole.h"
#include "net/wire/HeroRecords.h"

namespace tarnvale {
namespace {

/// The last two digits of a relic's data id are its level.
constexpr uint32_t kRelicIdsPerChain = 100;

/// By quality level; the last serves every higher one.
constexpr std::array kQualityTextColors{"#7f7f7f", "#1eff00", "#0081ff", "#0081ff", "#c600ff",  "#c600ff",
                                        "#ff8000", "#ff8000", "#eb0000", "#eb0000", "#FD7913FF"};

const StrengthenData* StrengthenRow(const Item& item, uint32_t level) {
    return Tables()->GetStrengthenConfig()->GetStrengthenData(item.GetItemQualityLev(), level);
}

// The record keeps one number for several uses; here it is the total experience since level 0, not
// the progress within the current level.
uint32_t StrengthenExp(const Item& item) {
    return item._info ? item._info->uUnionETimeOrSExpOrRAttrIdOrActiveTimes : 0;
}

uint32_t StrengthenNeed(const Item& item, uint32_t level) {
    const StrengthenData* row = StrengthenRow(item, level);
    return row ? row->uStrengthenExpNeed : 0;
}

}  // namespace

// Does not look at the result of Create, so a null record gives an empty item and not a null
// pointer.
std::shared_ptr<Item> Item::FromRecord(std::shared_ptr<_stItemInfo> info) {
    auto item = std::make_shared<Item>();
    item->Create(std::move(info));
    return item;
}

std::shared_ptr<Item> Item::ForDisplay(uint32_t idData, uint32_t amount) {
    auto item = std::make_shared<Item>();
    if (!item->Create(0, idData)) return nullptr;
    item->_info->usOverlay = amount;
    return item;
}

bool Item::Create(std::shared_ptr<_stItemInfo> info) {
    _info = std::move(info);
    _itemData = _info ? Tables()->GetItemConfig()->GetItemData(_info->idData) : nullptr;
    return Initialize();
}

// Looks up the row before it touches anything, so a failed call leaves the item bound as it was.
bool Item::Create(uint32_t idItem, uint32_t idData) {
    if (!Tables()->GetItemConfig()->GetItemData(idData)) return false;
    auto info = std::make_shared<_stItemInfo>();
    info->idItem = idItem;
    info->idData = idData;
    info->usOverlay = 1;
    return Create(std::move(info));
}

// The record is copied, so later changes to one item do not reach the other. The replace score and
// the view quality are not carried over.
std::shared_ptr<Item> Item::Clone() const {
    return FromRecord(_info ? std::make_shared<_stItemInfo>(*_info) : nullptr);
}

// Writes the new id into the record itself, so every holder of that record sees it. Experience and
// random attributes stay.
bool Item::UpgradeTo(uint32_t idTarget) {
    const ItemData* target = Tables()->GetItemConfig()->GetItemData(idTarget);
    if (!target || !_info) return false;
    _itemData = target;
    _info->idData = idTarget;
    return Initialize();
}

void Item::ReCalaculateAttr() {
    Initialize();
}

void Item::Clear() {
    _info.reset();
    _itemData = nullptr;
    _itemAttr = _itemAttrRaceSame = RoleAttr();
}

bool Item::Initialize() {
    if (!_info) return false;
    // Starts from empty sets, so that a second run does not add to the results of the first.
    _itemAttrMain = _itemAttrMainRaceSame = _itemAttr = _itemAttrRaceSame = RoleAttr();
    if (!_itemData || !(_itemData->isEquipment() || _itemData->isRelicEquipment())) return true;

    _itemAttrMain.Equip(_itemData->GetBaseAttr());
    _itemAttrMainRaceSame = _itemAttrMain;
    if (_itemData->isEquipment()) {
        // Both bonuses are doubles; only the finished factor goes to single precision.
        const double factor = 1 + GetStrengthenAddon();
        // The bonuses are added, not multiplied: a strengthening addon of 0.2 and a race addon of
        // 0.1 give the factors 1.2 and 1.3. Relics skip this step.
        _itemAttrMain.Mul(static_cast<float>(factor), eRAMax);
        _itemAttrMainRaceSame.Mul(static_cast<float>(factor + Tables()->GetGameConfig()->_fRaceEquipmentAddon), eRAMax);
    }
    // Copied after the scaling, so the random attributes below are added at their plain value.
    _itemAttr = _itemAttrMain;
    _itemAttrRaceSame = _itemAttrMainRaceSame;
    for (uint32_t idAttr : _info->arrRandomAttrId) {
        if (idAttr == 0 || !_itemData->isEquipment()) continue;
        const RoleAttr* attr = Tables()->GetAttr(idAttr);
        _itemAttr.Equip(attr);
        _itemAttrRaceSame.Equip(attr);
    }
    // Uses the set without the race bonus, so the score does not depend on who wears the item.
    _uScore = IRole::CalaculateFightValue(_itemAttr) + _itemData->_uEquipmentExtraPower;
    return true;
}

uint32_t Item::GetID() const {
    return _info ? _info->idItem : 0;
}

bool Item::IsSame(const Item* other) const {
    return other && other->_itemData && _info && other->GetID() == GetID();
}

// Race 0 matches no item, so GetAttr and GetMainAttr without an argument give the plain set.
bool Item::IsOfRace(uint32_t uRace) const {
    return uRace != 0 && _info && uRace == _info->ucRace;
}

const RoleAttr* Item::GetAttr(uint32_t uRace) const {
    return IsOfRace(uRace) ? &_itemAttrRaceSame : &_itemAttr;
}

const RoleAttr* Item::GetMainAttr(uint32_t uRace) const {
    return IsOfRace(uRace) ? &_itemAttrMainRaceSame : &_itemAttrMain;
}

uint32_t Item::GetItemQualityLev() const {
    return _itemData ? _itemData->_uQualityLev : 0;
}

uint32_t Item::GetRandomAttrAmount() const {
    return _itemData && _itemData->isEquipment() ? GetItemQualityLev() : 0;
}

// A relic with data id 40312 has level 12.
uint32_t Item::GetRelicEquipmentStrengthenLevel() const {
    return _itemData && _itemData->isRelicEquipment() ? _info->idData % kRelicIdsPerChain : 0;
}

uint32_t Item::GetStrengthenLevel() const {
    return Tables()->GetStrengthenConfig()->GetStrengthenLevel(GetItemQualityLev(), StrengthenExp(*this));
}

uint32_t Item::GetCurrentStrengthenUpgradeNeedExp() const {
    const StrengthenData* row = StrengthenRow(*this, GetStrengthenLevel());
    return row ? row->uStrengthenExpNeed : kNoNextLevel;
}

// Takes the needs of all levels already passed off the total. With needs of 100 and 200 and a
// total of 350, level 2 is reached and 50 remain.
uint32_t Item::GetCurrentLevelStrengthenExp() const {
    uint32_t exp = StrengthenExp(*this);
    const uint32_t reached = GetStrengthenLevel();
    for (uint32_t level = 0; level < reached; ++level) exp -= StrengthenNeed(*this, level);
    return exp;
}

float Item::GetStrengthenExpPercent() const {
    // The table may also end with a row that needs nothing, which only carries the last addon.
    const uint32_t need = StrengthenNeed(*this, GetStrengthenLevel());
    // A need of 0 means that no level follows, so the bar shows full and the division is avoided.
    return need == 0 ? 1.0f : static_cast<float>(GetCurrentLevelStrengthenExp()) / static_cast<float>(need);
}

// The first level costs only what is missing from it, later ones their full need. With 50 of 300
// gained and 400 needed after that, two levels cost 250 + 400 = 650.
uint32_t Item::GetStrengthenUpgradeNeedExp(uint32_t uAddLev) const {
    uint32_t total = GetCurrentStrengthenUpgradeNeedExp() - GetCurrentLevelStrengthenExp();
    const uint32_t reached = GetStrengthenLevel();
    for (uint32_t added = 1; added < uAddLev; ++added) {
        const uint32_t need = StrengthenNeed(*this, reached + added);
        // Past the end of the table the sum stops, so it covers only the levels that exist.
        if (need == 0) break;
        total += need;
    }
    return total;
}

double Item::GetStrengthenAddon() const {
    const StrengthenData* row = StrengthenRow(*this, GetStrengthenLevel());
    return row ? row->fAttrAddon.GetVal() : 0.0;
}

Color Item::GetItemQualityLevColor(uint32_t lev) {
    return GetHeroQualityColor(lev);
}

std::string Item::GetItemColorTxt(const std::string& name, uint32_t levColor) {
    // Levels from 10 upwards share the last colour.
    const size_t index = std::min<size_t>(levColor, kQualityTextColors.size() - 1);
    return Format("<color={0}> {1} </color>", kQualityTextColors[index], name);
}

}  // namespace tarnvale
