/*
 * Offers the candidates for one slot of a hero, each with the power it would add, and asks the
 * server to mount the one picked. UpdateUIInfo draws the worn item, then lets ListRelics or
 * ListEquipment build _listEquipmentFilter; both have ScoreCandidates rate the entries by trying
 * them on the hero. The cells read their entries back from the window by index and return clicks
 * to OnClickMountEquipmnet.
 */
#include "ui/items/guiEquipmentReplace.h"

#include "core/base/ExchangeSort.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "model/Molin.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

const WindowClass<guiEquipmentReplace> kWindow("layouts/items/EquipmentReplace");
const LayoutComponent<uiEquipmentReplaceCellCallback> kCell("uiEquipmentReplaceCellCallback");

constexpr std::string_view kName = "TextMeshPro Text (name)";

using Entry = std::shared_ptr<Item>;

uint32_t DataId(const Entry& item) {
    return item->GetInfo()->idData;
}

// Integer division drops the level, so 1201 and 1203 both give family 12.
uint32_t FamilyOf(const Item& relic) {
    return relic.GetInfo()->idData / kRelicIdsPerFamily;
}

// A count of 0 marks a relic that is listed without being in the backpack.
bool IsOwned(const Entry& entry) {
    return entry->GetInfo()->usOverlay != 0;
}

}  // namespace

void guiEquipmentReplace::OnCreate() {
    _tfInfo = Require("Image(Context)/Image (Info)");
    _tfEquipmentSlotEmpty = _tfInfo->Require("Image (empty)");
    _lvsEquipmentList = _tfInfo->Require<RecyclingList>("Image(List)/List");
    CloseOnClick("");
    CloseOnClick("Image(Context)/Image(BG)/Button");
}

void guiEquipmentReplace::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    _idHero = nData1;
    _mode = nData2;
    _eEquipmentType = nData3;
    SetShown(GetNode(), "Image(Context)/Image(relicequipment)", _mode == kRelics);
    SetShown(GetNode(), "Image(Context)/Image(equipment)", _mode == kEquipment);
    UpdateUIInfo();
}

Molin* guiEquipmentReplace::Hero() const {
    return LocalPlayer() ? LocalPlayer()->GetMolin(_idHero) : nullptr;
}

Item* guiEquipmentReplace::GetFilterItem(int32_t idx) const {
    return EntryAt(_listEquipmentFilter, idx);
}

Item* guiEquipmentReplace::GetHeroOldEquipment() const {
    const Molin* hero = Hero();
    if (hero && _mode == kRelics) return hero->GetRelicEquipment(_eEquipmentType);
    return hero && _mode == kEquipment ? hero->GetEquipment(_eEquipmentType) : nullptr;
}

// The answer comes from what DrawCurrent drew last, so DrawCurrent has to run before the cells are
// filled.
bool guiEquipmentReplace::hasOldEquipment() const {
    return _tfEquipmentSlotEmpty && !_tfEquipmentSlotEmpty->IsActiveSelf();
}

void guiEquipmentReplace::UpdateUIInfo() {
    Molin* hero = Hero();
    if (!IsShowing() || !hero) return;
    DrawCurrent();
    _listEquipmentFilter.clear();
    if (_mode == kRelics) ListRelics(*hero);
    if (_mode == kEquipment) ListEquipment(*hero);
    SetShown(_tfInfo, "Image(List)/Nothing", _listEquipmentFilter.empty());
    FillList(_lvsEquipmentList, _listEquipmentFilter.size(), true);
}

void guiEquipmentReplace::DrawCurrent() {
    Item* worn = GetHeroOldEquipment();
    Node* current = _tfInfo->Require("Equipment (0)");
    _tfEquipmentSlotEmpty->SetActive(!worn);
    current->SetActive(worn != nullptr);
    if (!worn || !worn->GetData()) return;
    UpdateItemSlot(current->Require<Button>("uiSlot"), worn);
    SetText(current, kName, worn->GetData()->getName());
    FormatFill(current, "TextMeshPro Text (score)", worn->GetScore());
}

// Relics with the same data id share one display entry that counts them: three of 1203 become one
// entry with count 3.
void guiEquipmentReplace::ListRelics(Molin& hero) {
    ItemList& list = _listEquipmentFilter;
    for (const Entry& relic : BackpackItems([](const ItemData& row) { return row.isRelicEquipment(); })) {
        if (const auto alike = std::ranges::find(list, DataId(relic), DataId); alike != list.end()) {
            ++(*alike)->GetInfo()->usOverlay;
        } else {
            list.push_back(Item::ForDisplay(DataId(relic), 1));
        }
    }
    for (const ItemData* row : Tables()->GetItemConfig()->GetRelicEquipmentList()) {
        const auto isOfFamily = [&](const Entry& entry) { return FamilyOf(*entry) == row->_id / kRelicIdsPerFamily; };
        // The check runs against the growing list, so a family gets a placeholder only if nothing
        // of it is there yet. With 1203 owned, row 1201 is skipped; without any of family 13, row
        // 1301 is added with count 0 and then keeps 1302 out.
        if (std::ranges::none_of(list, isOfFamily)) list.push_back(Item::ForDisplay(row->_id, 0));
    }
    ScoreCandidates(hero, &Molin::SetRelicEquipment);
    // The test can hold only for an owned b: against an unowned a, or against an owned a with a
    // lower score. Two placeholders are never told apart.
    ExchangeSort(list, [](const Entry& a, const Entry& b) {
        return IsOwned(b) && (!IsOwned(a) || a->GetReplaceScore() < b->GetReplaceScore());
    });
}

void guiEquipmentReplace::ListEquipment(Molin& hero) {
    const uint32_t profession = hero.GetData()->ucEquipmentProfessionType;
    for (const Entry& piece : BackpackItems([](const ItemData& row) { return row.isEquipment(); })) {
        const ItemData& row = *piece->GetData();
        if (row._subType != _eEquipmentType || row._uEquipmentProfessionType != profession) continue;
        // Attributes are brought up to date before the sort below reads the scores.
        piece->ReCalaculateAttr();
        _listEquipmentFilter.push_back(piece);
    }
    ScoreCandidates(hero, &Molin::SetEquipment);
    ExchangeSort(_listEquipmentFilter, [](const Entry& a, const Entry& b) { return a->GetScore() < b->GetScore(); });
}

// Rates each entry by the hero's power with it minus the power with the slot empty: 620 with it
// and 500 without gives 120. The worn item is not the baseline, so its own share is not
// subtracted.
void guiEquipmentReplace::ScoreCandidates(Molin& hero, void (Molin::*wear)(uint32_t, Item*)) {
    const auto powerWith = [&](Item* item) {
        (hero.*wear)(_eEquipmentType, item);
        return hero.RecalaculateAttr(false);
    };
    const Entry worn = Share(GetHeroOldEquipment());
    const uint32_t bare = powerWith(nullptr);
    // Wearing binds an item to the hero's record, so the hero tries on copies.
    for (const Entry& entry : _listEquipmentFilter) entry->SetReplaceScore(powerWith(entry->Clone().get()) - bare);
    // Puts the worn item back, or empties the slot again if there was none, and recalculates;
    // otherwise the hero would keep the last candidate tried.
    powerWith(worn.get());
}

void guiEquipmentReplace::OnClickMountEquipmnet(uint32_t idMix) {
    if (!LocalPlayer()) return;
    if (_mode == kRelics) MountRelic(idMix);
    if (_mode == kEquipment) Net()->Request_Action(actionEquipmentMount, idMix, 0, 0, 0, 0, _idHero);
    // Closes in every case, even when MountRelic turned the pick down.
    OnClickClose();
}

void guiEquipmentReplace::MountRelic(uint32_t idData) {
    // Relic entries stand for a whole stack, so the data id is first resolved to one carried
    // relic, whose instance id the request needs.
    const Item* relic = LocalPlayer()->GetBackPackage()->GetItemByDataID(idData);
    const Molin* hero = Hero();
    if (!relic || !hero) return;
    // The subtraction mirrors the slot: 0 gives eRelicEquipSlot1, and eRelicEquipSlot1 gives 0.
    // The two slots may not hold the same family, whatever the levels, so 1201 in one bars 1203
    // from the other.
    const Item* other = hero->GetRelicEquipment(eRelicEquipSlot1 - _eEquipmentType);
    if (other && FamilyOf(*other) == FamilyOf(*relic))
        return Gui()->ShowTips(GameTxt(eGTDSameRelicEquipmentCannotEquipment));
    Net()->Request_Action(actionRelicEquipmentMount, _eEquipmentType, relic->GetID(), 0, 0, 0, _idHero);
}

void uiEquipmentReplaceCellCallback::ScrollCellIndex(int idx) {
    const guiEquipmentReplace* window = Gui()->GetEquipmentReplaceWnd();
    const Entry entry = Share(window->GetFilterItem(idx));
    if (!LocalPlayer() || !entry) return;
    NameCell(idx);
    const ItemData& row = *entry->GetData();
    // Equipment is listed straight from the backpack and so is always owned; a relic may be a
    // placeholder.
    const bool owned = row.isEquipment() || IsOwned(entry);
    const bool counted = row.isRelicEquipment() && owned;

    const Node* about = Require("Equipment");
    ShowItemSlot(about->Require<Button>("uiSlot"), entry);
    FormatFill(about, "TextMeshPro Text (power)", entry->GetReplaceScore());
    SetShown(about, kName, !counted);
    SetText(about, kName, row.getName());
    SetShown(about, "TextMeshPro Text (nameandamount)", counted);
    FormatFill(about, "TextMeshPro Text (nameandamount)", row.getName(), entry->GetInfo()->usOverlay);

    SetShown(GetNode(), "Image (NotGet)", !owned);
    SetShown(GetNode(), "Button(Replace)", owned && window->hasOldEquipment());
    SetShown(GetNode(), "Button(Install)", owned && !window->hasOldEquipment());
    // Relic entries are made for display, so they are named by data id, while equipment is named
    // by its instance.
    const uint32_t idMix = row.isRelicEquipment() ? row._id : entry->GetID();
    for (const char* name : {"Button(Replace)", "Button(Install)"})
        ResetButton(Require<Button>(name), [this, idMix] { OnClickMountEquipmnet(idMix); });
}

void uiEquipmentReplaceCellCallback::OnClickMountEquipmnet(uint32_t idMix) {
    Gui()->GetEquipmentReplaceWnd()->OnClickMountEquipmnet(idMix);
}

}  // namespace tarnvale
