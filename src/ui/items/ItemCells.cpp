/*
 * Draws item cells and passes their taps on, choosing the window to ask by which one is showing.
 * An ordinary cell remembers its index and fetches the item again when tapped, with the store as
 * the last resort. In the strengthening window a cell becomes a material instead: it holds the
 * item itself, shows how many are chosen, and can have a second button to take one back. Relic and
 * rune cells read straight from the backpack window and only display.
 */
#include "ui/items/ItemCells.h"

#include "data/tables/ItemDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "map/screens/guiAdventureResult.h"
#include "map/screens/guiRemains.h"
#include "ui/framework/Ui.h"
#include "ui/framework/guiCommon.h"
#include "ui/heroes/guiHeroFireReset.h"
#include "ui/heroes/guiHeroSelect.h"
#include "ui/items/guiBackpack.h"
#include "ui/items/guiEquipmentStrengthen.h"
#include "ui/items/guiGodEquipmentInfo.h"
#include "ui/items/guiItemDesc.h"
#include "ui/items/guiStore.h"

namespace tarnvale {
namespace {

const LayoutComponent<uiBackpackCellCallback> kItemCell("uiBackpackCellCallback");
const LayoutComponent<uiRemainsItemCellCallback> kRemainsCell("uiRemainsItemCellCallback");
const LayoutComponent<uiRuneItemCellCallback> kRuneCell("uiRuneItemCellCallback");

constexpr uint32_t kQualityMarks = 10;
constexpr float kDecOpacity = 0.2f;

bool Showing(eUIGameWndType type) {
    return Gui()->IsWndShow(type);
}

// The first showing window decides, even if its answer is no. When none of the five shows, the
// cell is drawn unselected.
bool IsSelected(Item* item) {
    if (Showing(eUIStoreType)) return Gui()->GetStoreWnd()->IsSelectItem(item);
    if (Showing(eUIHeroSelectType)) return Gui()->GetHeroSelectWnd()->IsSelectItem(item);
    if (Showing(eUIBackpackType)) return Gui()->GetBackpackWnd()->IsSelectItem(item);
    if (Showing(eUIRemainsType)) return Gui()->GetRemainsWnd()->IsSelectItem(item);
    return Showing(eUIGodWeaponInfoType) && Gui()->GetGodEquipmentInfoWnd()->IsSelectItem(item);
}

// Matching the id is not enough: an item of the soul stone type is ruled out first.
bool IsRaceSummonStone(const ItemData& row) {
    return row._uType != eItemTypeHeroSoulStone && row._id == Tables()->GetMarketConfig()->idSelectRaceSummonStone;
}

}  // namespace

// The order is the priority when several windows show at once: an adventure result over an open
// backpack supplies its own items. The store is asked without a check, so it has to stay last.
Item* uiBackpackCellCallback::GetItem(int idx) {
    if (Showing(eUIAdventureResultType)) return Gui()->GetAdventureResultWnd()->GetFilterItem(idx);
    if (Showing(eUIEquipmentStrengthenType)) return Gui()->GetEquipmentStrengthenWnd()->GetFilterItem(idx);
    if (Showing(eUIHeroFireResetType)) return Gui()->GetHeroFireWnd()->GetHeroFireResource(idx);
    if (Showing(eUIHeroSelectType)) return Gui()->GetHeroSelectWnd()->GetFilterItem(idx);
    if (Showing(eUIBackpackType)) return Gui()->GetBackpackWnd()->GetItemFilterByIdx(idx);
    if (Showing(eUIRemainsType)) return Gui()->GetRemainsWnd()->GetItemFilterByIdx(idx);
    if (Showing(eUIGodWeaponInfoType)) return Gui()->GetGodEquipmentInfoWnd()->GetItemFilterByIdx(idx);
    return Gui()->GetStoreWnd()->GetFilterItem(idx);
}

void uiBackpackCellCallback::ScrollCellIndex(int idx) {
    NameCell(idx);
    Item* item = GetItem(idx);
    Button* slot = Require<Button>("");
    UpdateItemSlot(slot, item, false, item && IsSelected(item), eUIStoreType);
    // Hidden on every draw, because a reused cell may still show it from its time as a material.
    // DrawAsMaterial turns it on again where needed.
    if (Node* dec = GetNode()->Find("Dec")) dec->SetActive(false);
    // Without this, an empty cell would still answer taps for its previous entry.
    if (!item) return slot->onClick.RemoveAll();
    if (Showing(eUIEquipmentStrengthenType)) return DrawAsMaterial(slot, item->shared_from_this());
    // The index is kept, not the item, so a tap acts on whatever the list holds at that place by
    // then.
    ResetButton(slot, [this, idx] { OnClickEvent(idx); });
}

// The shared pointer is captured by both buttons, which keeps the item alive until their listeners
// are replaced, even if it leaves the list.
void uiBackpackCellCallback::DrawAsMaterial(Button* slot, const std::shared_ptr<Item>& item) {
    const _stItemInfo& info = *item->GetInfo();
    const uint32_t chosen =
        Gui()->GetEquipmentStrengthenWnd()->GetMaterialUseAmount(info.idData, item->GetStrengthenLevel());
    SetShown(GetNode(), "Overlay", true);
    // Reads as chosen out of owned: two picked from a stack of five gives "2/5".
    SetText(GetNode(), "Overlay", Format("{0}/{1}", chosen, info.usOverlay));
    SetShown(GetNode(), "EquipPro", false);
    ResetButton(slot, [this, item] { OnClickMaterial(item.get()); });

    Button* dec = GetNode()->Find<Button>("Dec");
    if (!dec) return;
    // There is nothing to take back until at least one is chosen.
    SetShown(dec, chosen != 0);
    Require<Image>("Dec")->SetAlphaHitThreshold(kDecOpacity);
    ResetButton(dec, [this, item] { OnClickDecMaterial(item.get()); });
}

void uiBackpackCellCallback::OnClickEvent(uint32_t idMix) {
    // The argument is the cell's index in the grid, not an item id. The list may have shrunk since
    // the cell was drawn, hence the null test that follows.
    Item* item = GetItem(static_cast<int>(idMix));
    if (!LocalPlayer() || !item || !item->GetData()) return;
    if (Showing(eUIAdventureResultType)) return DescribeItem(item, eUIAdventureResultType);
    if (Showing(eUIHeroFireResetType)) return DescribeItem(item, eUIHeroFireResetType);
    if (Showing(eUIBackpackType)) return Gui()->GetBackpackWnd()->OnClickItemSlot(item);
    if (Showing(eUIHeroSelectType)) return Gui()->GetHeroSelectWnd()->OnClickItemSlot(item);
    if (Showing(eUIRemainsType)) return Gui()->GetRemainsWnd()->OnClickItemSlot(item);
    if (Showing(eUIGodWeaponInfoType)) return Gui()->GetGodEquipmentInfoWnd()->OnClickItemSlot(item);
    // Reached when none of the windows above shows. The race summon stone skips the store's own
    // handling and opens a dialog.
    if (!IsRaceSummonStone(*item->GetData())) return Gui()->GetStoreWnd()->OnClickItemSlot(item);
    OpenDialog(eCDTRaceSummon);
}

// Materials are identified by id and strengthen level together, the same pair that DrawAsMaterial
// uses to look up the chosen amount.
void uiBackpackCellCallback::OnClickMaterial(const Item* item) {
    Gui()->GetEquipmentStrengthenWnd()->OnClickMaterial(item->GetInfo()->idData, item->GetStrengthenLevel());
}

void uiBackpackCellCallback::OnClickDecMaterial(const Item* item) {
    Gui()->GetEquipmentStrengthenWnd()->OnClickDecMaterial(item->GetInfo()->idData, item->GetStrengthenLevel());
}

void uiRemainsItemCellCallback::ScrollCellIndex(int idx) {
    NameCell(idx);
    Item* item = Gui()->GetBackpackWnd()->GetItemFilterByIdx(idx);
    UpdateItemSlot(Require<Button>("ItemSlot118"), item);
    // Texts are set to empty for a missing item, since a reused cell would otherwise keep the old
    // name and description.
    SetText(GetNode(), "Name", item ? item->GetData()->getName() : std::string());
    SetText(GetNode(), kLabel, item ? item->GetData()->getDesc() : std::string());
    for (uint32_t quality = 0; quality < kQualityMarks; ++quality) {
        // Only the mark whose number equals the quality stays on: quality 3 shows "Image (3)"
        // alone. Marks absent from the layout are skipped.
        if (Node* mark = GetNode()->Find(Format("Image ({0})", quality)))
            mark->SetActive(item && item->GetItemQualityLev() == quality);
    }
}

}  // namespace tarnvale
