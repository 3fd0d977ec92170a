// The heroes that bless a god weapon, and the panel in which they are chosen.
#include "data/tables/GodEquipmentConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "model/Molin.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/heroes/HeroRules.h"
#include "ui/items/GodWeapon.h"
#include "ui/items/guiGodEquipmentInfo.h"

namespace tarnvale {
namespace {

// Counted over all weapons together, not for each one.
constexpr int kMostBlessingsOfAHero = 5;
/// How many levels ahead a locked blessing slot looks for the level that opens it.
constexpr uint32_t kBlessingSearchLevels = 99;
constexpr std::string_view kAssign = "Image(Context)/Image (Info)/Button(Assign)";

// A hero qualifies with flag 1, no place on this weapon yet and fewer than five blessings in
// total. One with four blessings elsewhere may still be chosen; one with five is left out.
bool MayBless(const Molin& hero, const GodWeapon& weapon) {
    const auto& blessings = weapon.player.GetPlayerData()->arrGodEquipmentBlessing;
    if (hero.GetData()->ucHeroFlag != 1 || std::ranges::count(blessings[weapon.number], hero.GetId()) != 0)
        return false;
    ptrdiff_t given = 0;
    for (const auto& slots : blessings) given += std::ranges::count(slots, hero.GetId());
    return given < kMostBlessingsOfAHero;
}

// The order matters beyond display: OnClickBlessSlot preselects the first entry. Ids are kept
// instead of pointers, so the list owns no heroes and each is looked up again when needed.
std::vector<uint32_t> Candidates(const GodWeapon& weapon) {
    std::vector<Molin*> heroes = HeroesOf(weapon.player, [&](const Molin& hero) { return MayBless(hero, weapon); });
    SortHeroes(heroes, [](const Molin& hero) { return hero.GetPower(); });
    return IdsOf(heroes);
}

}  // namespace

void guiGodEquipmentInfo::BindBlessing() {
    _tfSelect = Require("Image(Context)/Image (Select)");
    Bind(_tfSelect, kAssign, &guiGodEquipmentInfo::OnClickSelectHero);
    Bind(_tfSelect, "Image(Context)/Image(BG)/Button", &guiGodEquipmentInfo::OnClickCloseSelectHero);
}

// All locked slots share one row, the next that allows more blessings than now. With two slots
// open, a click on the third or the fourth names the same level.
void guiGodEquipmentInfo::DrawBlessing(const GodWeapon& weapon) {
    const GodEquipmentData* opensMore =
        weapon.NextRowAbove(&GodEquipmentData::uBlessingMax, weapon.row.uBlessingMax, kBlessingSearchLevels);
    for (uint32_t slot = 0; slot < GodWeapon::kBlessingSlots; ++slot) {
        Button* button = _tfDetail->Require<Button>(Format("Image (heros)/uiMolinSlot100 ({0})", slot));
        Molin* hero = weapon.player.GetMolin(weapon.BlessedHero(slot));
        const bool open = slot < weapon.row.uBlessingMax;
        UpdateHeroSlot(button, hero);
        SetShown(button->GetNode(), "Lock", !open);
        SetShown(button->GetNode(), "Add", open && !hero);
        // The handler captures the slot's state by value, so it must be set again at each drawing;
        // otherwise a slot that has since opened would still act as locked.
        ResetButton(button, [=, this] { open ? OnClickBlessSlot(slot) : OnClickUnlockNextBless(opensMore); });
    }
}

// The row is null when no level within the search range opens another slot; then no tip appears.
void guiGodEquipmentInfo::OnClickUnlockNextBless(const GodEquipmentData* row) {
    if (row) Gui()->ShowTips(GameTxt(eGTDLevelUnlockNextSlot, row->uLevel));
}

// A filled slot opens no panel: the request goes out with hero id 0. The slot is checked against
// the current row again before anything else.
void guiGodEquipmentInfo::OnClickBlessSlot(uint32_t slot) {
    const auto weapon = GodWeapon::Of(_idxGodWeapon);
    if (!weapon || slot >= std::min(weapon->row.uBlessingMax, GodWeapon::kBlessingSlots)) return;
    if (weapon->BlessedHero(slot) != 0)
        return Net()->Request_Action(actionGodEquipmentBlessing, _idxGodWeapon, slot, 0);

    _idxSelectHeroBlessSlot = static_cast<int32_t>(slot);
    _listFilter = Candidates(*weapon);
    // With no candidate the choice is 0, which disables the assign button in
    // UpdateHeroSelectUIInfo.
    _idSelectHero = _listFilter.empty() ? 0 : _listFilter.front();
    _tfSelect->SetActive(true);
    UpdateHeroSelectUIInfo(true);
    PlayTransformPopAniamtion(_tfSelect->Require("Image(Context)"));
}

Molin* guiGodEquipmentInfo::GetMolinFilter(int32_t idx) const {
    return OwnedHeroAt(_listFilter, idx);
}

// Only the choice changes, not the list, so the refresh is not forced as it is on opening.
void guiGodEquipmentInfo::SelectMolin(uint32_t idHero) {
    _idSelectHero = idHero;
    UpdateHeroSelectUIInfo(false);
}

void guiGodEquipmentInfo::UpdateHeroSelectUIInfo(bool bForce) {
    if (!IsShowing()) return;
    FillList(_tfSelect->Require<RecyclingList>("Image(Context)/Image (Info)/List(MolinSlots)"), _listFilter.size(),
             bForce);
    uiButtonDisable::Of(_tfSelect->Require<Button>(kAssign))->SetDisable(_idSelectHero == 0);
}

// A choice of 0 sends nothing, yet the panel closes all the same.
void guiGodEquipmentInfo::OnClickSelectHero() {
    if (_idSelectHero != 0)
        Net()->Request_Action(actionGodEquipmentBlessing, _idxGodWeapon, _idxSelectHeroBlessSlot, _idSelectHero);
    OnClickCloseSelectHero();
    Audio()->Play(AudioUI, "ui_skillupgradestars");
}

// Only hides the panel; the slot, list and choice stay until OnClickBlessSlot sets them again.
void guiGodEquipmentInfo::OnClickCloseSelectHero() {
    _tfSelect->SetActive(false);
}

}  // namespace tarnvale
