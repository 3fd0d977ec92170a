/*
 * Answers questions about what the player owns, builds item lists and keeps their selection, and
 * turns attributes into text. An id up to kLastCurrencyId is money and is read from the player's
 * balance; a higher one is counted in the backpack. The drawing functions take the nonzero kinds
 * from KindsOf and hide the lines that have nothing to show.
 */
#include "ui/items/ItemRules.h"

#include "data/tables/ItemDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

/// The last digit of a random attribute's id is its number of stars.
constexpr uint32_t kRandomAttrStars = 10;
constexpr std::string_view kLineName = "TextMeshPro Text (name)";

}  // namespace

const ItemData* ItemRow(uint32_t idData) {
    return Tables()->GetItemConfig()->GetItemData(idData);
}

uint32_t OwnedAmount(uint32_t idData) {
    const Player* player = LocalPlayer();
    if (!player) return 0;
    return idData <= kLastCurrencyId ? player->GetMoney(idData) : player->GetBackPackage()->QueryItemAmount(idData);
}

// The tip appears only when the backpack is too full. Without a player the answer is a silent no.
bool RequireFreeSlots() {
    const Player* player = LocalPlayer();
    if (!player) return false;
    if (player->GetBackPackage()->GetEmptySlotAmount() >= _COMMON_REWARD_NEED_SLOTS_) return true;
    Gui()->ShowTips(GameTxt(eGTDBackpackSizeLess), Color::Green(), true);
    return false;
}

std::vector<uint32_t> ListedCurrencies() {
    std::vector<uint32_t> kinds;
    for (uint32_t kind = eMoneyDiamond; kind <= kLastCurrencyId; ++kind) {
        // Kinds without an item row are left out too, so callers can look up the row of each
        // listed kind.
        if (kind != eMoneyExp && kind != eMoneyLuxuryPass && kind != eMoneyVipPoints && ItemRow(kind))
            kinds.push_back(kind);
    }
    return kinds;
}

ItemList BackpackItems(bool (*wanted)(const ItemData&)) {
    ItemList items;
    if (const Player* player = LocalPlayer()) items = player->GetBackPackage()->_listItem;
    // The filter works on a copied list, so the backpack keeps its items. Data is tested first
    // because the predicate takes a reference.
    std::erase_if(items, [&](const auto& item) { return !item->GetData() || !wanted(*item->GetData()); });
    return items;
}

Item* EntryAt(const ItemList& list, int32_t idx) {
    // The signed size keeps a negative index from being compared as a huge unsigned number; -1
    // gives null.
    return idx >= 0 && idx < std::ssize(list) ? list[idx].get() : nullptr;
}

bool IsSameEntry(const Item* shown, const Item* entry) {
    if (!shown || !entry) return false;
    const uint32_t idData = shown->GetInfo()->idData;
    // Currencies match by id, so a new object for the same money still counts as selected. Other
    // items must be the same object, which keeps two stacks of one id apart.
    return shown == entry || (idData <= kLastCurrencyId && idData == entry->GetInfo()->idData);
}

Item* KeepSelection(const ItemList& list, const Item* shown) {
    const auto kept = std::ranges::find_if(list, [&](const auto& entry) { return IsSameEntry(shown, entry.get()); });
    // A selection that is gone falls back to the first entry, or to null when the list is empty.
    return kept != list.end() ? kept->get() : EntryAt(list, 0);
}

std::shared_ptr<Item> Share(Item* item) {
    return item ? item->shared_from_this() : nullptr;
}

void RefreshList(RecyclingList* list, size_t count) {
    // The flag is true only when the length changes, as from 12 entries to 11.
    FillList(list, count, static_cast<int>(count) != list->Count());
}

void RefreshItemOpener() {
    // The store takes precedence when both windows show, and the hero window is then not
    // refreshed.
    const eUIGameWndType opener = Gui()->IsWndShow(eUIStoreType) ? eUIStoreType : eUIHeroInfoType;
    if (Gui()->IsWndShow(opener)) Gui()->UpdateWnd(opener);
}

std::string MoneyLabel(uint32_t kind, const std::string& amount) {
    // Money kinds count from 1 and their pictures from 0, so kind 1 uses sprite 0.
    return Format("<sprite={0}>{1}", kind - 1, amount);
}

std::string MoneyName(uint32_t kind) {
    return GameTxt(eGTDMoney0 + kind);
}

std::vector<int32_t> KindsOf(const RoleAttr* attr) {
    std::vector<int32_t> kinds;
    // A null attribute ends the loop at once and gives an empty list, so callers need no test of
    // their own.
    for (int32_t kind = 0; attr && kind < eRAMax; ++kind) {
        if (attr->GetVal(kind) != 0) kinds.push_back(kind);
    }
    return kinds;
}

std::string AttrName(const RoleAttr& attr, int32_t kind) {
    return attr.GetDesc(kind, true, true);
}

std::string AttrGain(const RoleAttr& attr, int32_t kind) {
    return Format("{0} +{1}", AttrName(attr, kind), attr.GetDesc(kind));
}

std::string AttrBonus(const RoleAttr& attr, int32_t kind) {
    return guiManager::GetOverlayColorString("+" + attr.GetDesc(kind), true);
}

const std::string& RelicEffect(const ItemData& relic) {
    const SkillData* skill = Tables()->GetSkillConfig()->GetSkillData(relic._effectData0);
    // The relic's own description stands in when its skill is missing or has no text.
    return skill && !skill->getDesc().empty() ? skill->getDesc() : relic.getDesc();
}

void DrawRelicAttrs(const Node* lines, const Item& relic, size_t count) {
    const RoleAttr* attr = relic.GetAttr();
    const std::vector<int32_t> kinds = KindsOf(attr);
    // The count is the number of lines in the layout: lines beyond the kinds are hidden, and kinds
    // beyond the lines are not drawn.
    for (size_t i = 0; i < count; ++i) {
        Node* line = lines->Require(Format("Image ({0})", i));
        line->SetActive(i < kinds.size());
        if (i < kinds.size()) SetText(line, kLineName, attr->GetDesc(kinds[i], true));
    }
}

void DrawRandomAttrs(const Node* lines, const _stItemInfo& info) {
    for (size_t i = 0; i < info.arrRandomAttrId.size(); ++i) {
        const uint32_t id = info.arrRandomAttrId[i];
        // Id 0 marks an unused place; it yields no kinds, so its line is hidden.
        const RoleAttr* attr = id != 0 ? Tables()->GetAttr(id) : nullptr;
        const std::vector<int32_t> kinds = KindsOf(attr);
        Node* line = lines->Require(Format("Image ({0})", i));
        line->SetActive(!kinds.empty());
        if (kinds.empty()) continue;
        // A line has room for one kind. If an attribute has several, the last nonzero one is
        // shown.
        SetText(line, kLineName, AttrGain(*attr, kinds.back()));
        for (uint32_t star = 0; star < kRandomAttrStars; ++star)
            SetShown(line, Format("Image (stars)/Image ({0})", star), star < id % kRandomAttrStars);
    }
}

}  // namespace tarnvale
