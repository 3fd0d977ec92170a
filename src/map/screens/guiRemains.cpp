/*
 * Lists the remains from the item config and shows the chosen one's name and what it does at each
 * level. Show and a click on a slot both lead to UpdateUIInfo, which rebuilds the list, settles
 * the choice and fills the details. The choice outlives each rebuild, while the listed items are
 * made anew.
 */
#include "map/screens/guiRemains.h"

#include "data/tables/ItemDataConfig.h"
#include "map/screens/RunRules.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

/// The levels of a remains have consecutive ids.
constexpr uint32_t kLevels = 4;

const WindowClass<guiRemains> kWindow("layouts/map/Remains");

std::string DescribeLevels(const ItemData& first) {
    std::string text = first.getDesc();
    // From a first id of 101 this adds rows 102 to 104; a level without a row is skipped.
    for (uint32_t level = 1; level < kLevels; ++level) {
        if (const ItemData* row = ItemRow(first._id + level))
            text += Format("\n\n{0}<color=#665848>{1}</color>", GameTxt(eGTNextLevel), row->getDesc());
    }
    return text;
}

}  // namespace

void guiRemains::OnCreate() {
    InitRichInfo();
    CloseOnClick("");
    CloseOnClick("Image(Context)/Image (Info)/Image(BG)/Button");
    const Node* info = Require("Image(Context)/Image (Info)");
    _lvsRemainsItem = info->Require<RecyclingList>("Image(List)/List");
    _btnCurrentSelectRemians = info->Require<Button>("SelectItem");
    _txtCurrentSelectRemainsName = info->Require<Text>("Image (name)/TextMeshPro Text");
    _txtCurrentSelectRemiansDesc = info->Require<Text>("TextMeshPro Text (desc)");
}

void guiRemains::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    UpdateUIInfo();
}

void guiRemains::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    UpdateRichInfo();
    _listItemFilter.clear();
    for (const ItemData* row : Tables()->GetItemConfig()->_listRemainsBlue) {
        const auto& item = _listItemFilter.emplace_back(std::make_shared<Item>());
        // These items exist only for display, numbered from 1 in config order.
        item->Create(static_cast<uint32_t>(_listItemFilter.size()), row->_id);
    }
    SortByQuality(_listItemFilter);
    // Comes after sorting, so the default is the first entry the player sees.
    if (!_currentShowItem && !_listItemFilter.empty()) _currentShowItem = _listItemFilter.front();
    RefreshList(_lvsRemainsItem, _listItemFilter.size());
    if (!_currentShowItem) return;

    UpdateItemSlot(_btnCurrentSelectRemians, _currentShowItem.get());
    _txtCurrentSelectRemainsName->SetText(_currentShowItem->GetData()->getName());
    _txtCurrentSelectRemiansDesc->SetText(DescribeLevels(*_currentShowItem->GetData()));
}

Item* guiRemains::GetItemFilterByIdx(int32_t idx) const {
    return EntryAt(_listItemFilter, idx);
}

void guiRemains::OnClickItemSlot(Item* item) {
    _currentShowItem = Share(item);
    UpdateUIInfo();
}

bool guiRemains::IsSelectItem(const Item* item) const {
    // Compared by subtype because a rebuild replaces the item objects, so pointers would no longer
    // match.
    return item && _currentShowItem && item->GetData()->_subType == _currentShowItem->GetData()->_subType;
}

}  // namespace tarnvale
