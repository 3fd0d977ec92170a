/*
 * Shows the attributes and power of one unit, and for a hero opened from the detail window also
 * the share of each source. Show clears the unit, ShowHeroInfo sets it and copies its attributes,
 * and every refresh goes through UpdateUIInfo. For a hero, UpdateSource first replaces that copy
 * with the numbers of the chosen tab. UpdateRows then draws whatever the copy holds, so it has to
 * run last.
 */
#include "ui/heroes/guiAttrInfo.h"

#include <numeric>

#include "data/tables/GodEquipmentConfig.h"
#include "data/tables/InbornConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "model/Molin.h"
#include "ui/framework/Ui.h"
#include "ui/heroes/HeroDisplay.h"

namespace tarnvale {

namespace {

const WindowClass<guiAttrInfo> kWindow("layouts/heroes/AttrInfo");

// The values index the tab buttons, kIgnored and the growth array, so all four must keep the same
// order.
enum Tab : uint32_t { kAll, kLevel, kEquipment, kRelics, kBlessings, kTalents };

/// What each tab leaves out of a recalculation.
constexpr std::array<uint32_t, guiAttrInfo::_UI_TAB_AMOUNT> kIgnored{
    0,
    eAttrIgnoreEquipment | eAttrIgnoreRelics | eAttrIgnoreGodEquipment,
    eAttrIgnoreEquipment,
    eAttrIgnoreRelics,
    eAttrIgnoreGodEquipment,
    eAttrIgnoreStatuses};
constexpr uint32_t kMostEquipmentPoints = 60;
constexpr uint32_t kMostRelicPoints = 40;
constexpr uint32_t kBlessingSlots = 5;
constexpr uint32_t kTalentCount = 16;

struct Growth {
    uint32_t points = 0;
    uint32_t most = 0;
};

/// How far the hero has come on the road of each tab.
std::array<Growth, guiAttrInfo::_UI_TAB_AMOUNT> MeasureGrowth(const Molin& hero) {
    std::array<Growth, guiAttrInfo::_UI_TAB_AMOUNT> growth{{
        {},
        {hero.GetLevel(), Tables()->GetMolinConfig()->_uMolinMaxLevel},
        {0, kMostEquipmentPoints},
        {0, kMostRelicPoints},
        {0, Tables()->GetGodEquipmentConfig()->_uMaxLevel * kBlessingSlots},
        {0, Tables()->GetInbornConfig()->_uInbornMaxLevel * kTalentCount},
    }};
    for (const auto& piece : hero._arrEquip) {
        // The extra 1 makes a plain piece count for being worn: quality 4 with strengthening 6
        // gives 11.
        if (piece) growth[kEquipment].points += piece->GetItemQualityLev() + piece->GetStrengthenLevel() + 1;
    }
    for (const auto& relic : hero._arrRelicEquipment) {
        if (relic) growth[kRelics].points += relic->GetRelicEquipmentStrengthenLevel() + 1;
    }
    // A hero whose owner is no player keeps 0 points for blessings and talents.
    if (const auto* owner = dynamic_cast<const IPlayer*>(hero.GetOwner())) {
        const _stRoleInfo& record = *owner->GetRoleInfo();
        for (size_t i = 0; i < record.arrGodEquipmentLevel.size(); ++i) {
            for (size_t slot = 0; slot < kBlessingSlots; ++slot) {
                if (record.arrGodEquipmentBlessing[i][slot] == hero.GetId()) {
                    // A level is added for each slot that holds this hero's id.
                    growth[kBlessings].points += record.arrGodEquipmentLevel[i];
                }
            }
        }
        // Talents belong to the player's record, so all heroes of one owner show the same points.
        growth[kTalents].points = std::accumulate(record.arrInbornLevel.begin(), record.arrInbornLevel.end(), 0u);
    }
    // Starts after kAll, which is the sum of the others and would otherwise add itself.
    for (size_t tab = kLevel; tab < growth.size(); ++tab) {
        growth[kAll].points += growth[tab].points;
        growth[kAll].most += growth[tab].most;
    }
    return growth;
}

}  // namespace

void guiAttrInfo::OnCreate() {
    BindPopUpClose(*this);
    _power = Require<Text>("Image(Context)/TextMeshPro Text (power)");
    for (uint32_t tab = 0; tab < _UI_TAB_AMOUNT; ++tab) {
        _tabs.push_back(
            OnClick(Format("Image(Context)/Image (Menu)/Button ({0})", tab), [this, tab] { OnClickTab(tab); }));
    }
}

// The chosen tab is not reset and carries over to the next unit.
void guiAttrInfo::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    _currentMolin = {};
    _bHeroInfoWnd = false;
}

void guiAttrInfo::ShowHeroInfo(IMolin* unit, bool bHeroInfoWnd) {
    if (!unit) return;
    _currentMolin = unit;
    _bHeroInfoWnd = bHeroInfoWnd;
    // A copy, because UpdateSource alters it to show a single source.
    _attrCurrent = unit->GetAttr() ? *unit->GetAttr() : RoleAttr();
    UpdateUIInfo();
}

void guiAttrInfo::OnClickTab(uint32_t tab) {
    if (tab < _UI_TAB_AMOUNT) _idxMenuTab = tab;
    UpdateUIInfo();
}

void guiAttrInfo::UpdateUIInfo() {
    if (!LocalPlayer() || !IsShowing()) return;
    // Also null when the hero has been deleted meanwhile; the window then drops its tabs and keeps
    // showing the last copied attributes.
    Molin* hero = _bHeroInfoWnd ? _currentMolin.AsHero() : nullptr;
    SetShown(GetNode(), "Image(Context)/Image (Menu)", hero != nullptr);
    SetShown(GetNode(), "Image(Context)/Image (levels)", hero != nullptr);
    hero ? UpdateSource(*hero) : FormatFill(_power, IRole::CalaculateFightValue(_attrCurrent));
    UpdateRows();
}

// Works by recalculating the hero itself with some sources left out. The level tab shows what
// remains without equipment, relics and god equipment. The other tabs subtract the reduced result
// from the full one: 1000 in full and 700 without equipment leaves 300 for the equipment tab.
void guiAttrInfo::UpdateSource(Molin& hero) {
    hero.RecalaculateAttr();
    _attrCurrent = *hero.GetAttr();
    // Read while the full attributes are in place, before a tab reduces them.
    FormatFill(_power, hero.GetPower());
    if (_idxMenuTab != kAll) {
        hero.RecalaculateAttr(false, kIgnored[_idxMenuTab]);
        if (_idxMenuTab == kLevel) {
            _attrCurrent = *hero.GetAttr();
        } else {
            _attrCurrent.UnEquip(hero.GetAttr());
        }
        // Puts the full attributes back; the hero is the player's own object, and other code would
        // go on with the reduced numbers.
        hero.RecalaculateAttr();
    }

    const auto [points, most] = MeasureGrowth(hero)[_idxMenuTab];
    SelectTab(_tabs, _idxMenuTab);
    FormatFill(_tabs[_idxMenuTab]->GetNode(), "Image (select)/TextMeshPro Text (tip)", points, most);
    Require<Image>("Image(Context)/Image (levels)/Image (bar)")
        ->SetFillAmount(most == 0 ? 0 : static_cast<float>(points) / static_cast<float>(most));
}

void guiAttrInfo::UpdateRows() {
    const IMolin* unit = _currentMolin.Get();
    const uint32_t attackInterval = unit && unit->GetData() ? unit->GetData()->uAttackSpeedMS : 0;
    // The row nodes are named after the enum values, so the layout needs one for every value in
    // this range.
    for (int32_t type = eRAHP; type <= eRAAttackSpeed; ++type) {
        const Node* row = Require(Format("Image(Context)/Image (Attr)/Image ({0})", type));
        SetText(row, "Name", _attrCurrent.GetDesc(type, true, true));
        SetText(row, "Value", _attrCurrent.GetDesc(type, false, false, attackInterval));
        SetSprite(row, "icon", guiManager::GetRoleAttrIcon(type));
    }
}

}  // namespace tarnvale
