/*
 * Shows the bag in three tabs over one shared list, _listItemFilter, which is rebuilt for the tab
 * at hand. Show and the tab clicks both go through OnClickTab to UpdateUIInfo, which picks the
 * panel, fills the list and hands it to DrawList. Only the items tab has a selection: ListItems
 * carries it over from one rebuild to the next, and ShowItemInfo stores it and passes it to the
 * description.
 */
#include "ui/items/guiBackpack.h"

#include "core/base/ExchangeSort.h"
#include "data/tables/ItemDataConfig.h"
#include "ui/framework/Tabs.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"
#include "ui/items/guiItemDesc.h"

namespace tarnvale {
namespace {

const WindowClass<guiBackpack> kWindow("layouts/items/Backpack");

}  // namespace

void guiBackpack::OnCreate() {
    const Node* context = Require("Image(Context)");
    InitRichInfo();
    _arrMenuTab = RequireAll<Button>(context, "Image (Menu)/Button ({0})", _UI_BACKPACK_TAB_MAX_);
    for (uint32_t tab = 0; tab < _arrMenuTab.size(); ++tab)
        _arrMenuTab[tab]->onClick.Add([this, tab] { OnClickTab(tab); });
    // The order must match the Tab enum, since panels are picked by tab number.
    _arrPanel = {context->Require("Image (Item)"), context->Require("Image (remains)"),
                 context->Require("Image (rune)")};
    _uiItemDesc = _arrPanel[kItems]->Require("Image (Desc)/Window(ItemDesc)")->AddComponent<guiItemDesc>();
    CloseOnClick("Button(Back)");
    CloseOnClick("Image(Context)/Image(BG)/Button");
}

void guiBackpack::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    OnClickTab(nData1);
    Audio()->Play(AudioUI, "ui_openequipmentfilter");
}

void guiBackpack::OnClickTab(uint32_t idx) {
    _idxMenuTab = idx;
    UpdateUIInfo();
}

void guiBackpack::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    UpdateRichInfo();
    ShowSelectedTab(_arrMenuTab, _idxMenuTab);
    for (uint32_t tab = 0; tab < _arrPanel.size(); ++tab) _arrPanel[tab]->SetActive(tab == _idxMenuTab);
    _listItemFilter.clear();
    // A number outside the enum has by now hidden every panel and emptied the list; stopping here
    // keeps it from indexing the arrays below.
    if (_idxMenuTab >= _UI_BACKPACK_TAB_MAX_) return;
    SetText(GetNode(), "Image(Context)/Image(BG)/Title",
            _arrMenuTab[_idxMenuTab]->GetNode()->Require<Text>(kLabel)->GetText());

    if (_idxMenuTab == kItems) {
        ListItems();
    } else if (_idxMenuTab == kRemains) {
        _listItemFilter = BackpackItems([](const ItemData& row) { return row.IsRemainsItem(); });
        ExchangeSort(_listItemFilter,
                     [](const auto& a, const auto& b) { return a->GetItemQualityLev() < b->GetItemQualityLev(); });
    } else {
        _listItemFilter =
            BackpackItems([](const ItemData& row) { return row._uType == eItemTypeRune && row._subType == 0; });
    }
    DrawList();
}

void guiBackpack::ListItems() {
    const Player& player = *LocalPlayer();
    for (const uint32_t kind : ListedCurrencies()) {
        const uint32_t before = player.GetPlayerData()->arrCopymapMoneyRecord[kind];
        // Only money gained since the recorded balance is listed: 450 held against 300 recorded
        // gives an entry of 150. The comparison also keeps the unsigned subtraction from wrapping
        // when the balance has dropped.
        if (player.GetMoney(kind) > before)
            _listItemFilter.push_back(Item::ForDisplay(kind, player.GetMoney(kind) - before));
    }
    const ItemList carried = BackpackItems([](const ItemData& row) { return !row.isAdventureSpecailItem(); });
    _listItemFilter.insert(_listItemFilter.end(), carried.begin(), carried.end());
    // The list must be complete before the old selection is looked up in it, and the selection
    // must be settled before DrawList redraws the cells.
    ShowItemInfo(KeepSelection(_listItemFilter, _currentShowItem.get()));
    SetText(_arrPanel[kItems], "TextMeshPro Text (cap)",
            Format("{0}/{1}", player.GetBackPackage()->GetItemAmount(), player.GetBackpackSize()));
}

void guiBackpack::DrawList() {
    const Node* panel = _arrPanel[_idxMenuTab];
    RefreshList(panel->Require<RecyclingList>("List"), _listItemFilter.size());
    SetShown(panel, "Image (empty)", _listItemFilter.empty());
}

Item* guiBackpack::GetItemFilterByIdx(int32_t idx) const {
    return EntryAt(_listItemFilter, idx);
}

bool guiBackpack::IsSelectItem(const Item* item) const {
    return IsSameEntry(_currentShowItem.get(), item);
}

void guiBackpack::OnClickItemSlot(Item* item) {
    ShowItemInfo(item);
    _arrPanel[kItems]->Require<RecyclingList>("List")->RefreshCells();
}

void guiBackpack::ShowItemInfo(Item* item) {
    // Holding a share keeps the entry alive once the list is cleared, so the next KeepSelection
    // can still compare against it.
    _currentShowItem = Share(item);
    _uiItemDesc->GetNode()->Parent()->SetActive(item != nullptr);
    _uiItemDesc->ShowItemInfo(item, eUIBackpackType);
}

}  // namespace tarnvale
