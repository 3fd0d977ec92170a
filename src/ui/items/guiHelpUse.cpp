/*
 * Lists the backpack's items of one type and sub-type and asks the server to unpack a tapped pack.
 * Show keeps the first two words, and UpdateUIInfo collects, sorts and draws the items. OnClickUse
 * finds its item by the cell's index in _listItem, so the list must stay in the order that was
 * drawn.
 */
#include "ui/items/guiHelpUse.h"

#include "core/base/ExchangeSort.h"
#include "data/tables/ItemDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

const WindowClass<guiHelpUse> kWindow("layouts/items/HelpUse");

constexpr std::string_view kList = "Image(Context)/Image (list)";

uint32_t Expiry(const std::shared_ptr<Item>& item) {
    return item->GetInfo()->uUnionETimeOrSExpOrRAttrIdOrActiveTimes;
}

}  // namespace

void guiHelpUse::OnCreate() {
    _arrCell = RequireAll(Require(kList), "context/cell ({0})", _UI_HELPUSE_CELL_);
    for (int32_t i = 0; i < std::ssize(_arrCell); ++i)
        _arrCell[i]->Require<Button>("Button")->onClick.Add([this, i] { OnClickUse(i); });
    CloseOnClick("");
    CloseOnClick("Image(Context)/Image(BG)/Button");
}

void guiHelpUse::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    Gui()->BringToFront(this);
    uiGameWnd::Show(nData1, nData2, nData3);
    _nExtData1 = nData1;
    _nExtData2 = nData2;
    Require<ScrollView>(kList)->SetOffset(Vec2(0));
    UpdateUIInfo();
}

bool guiHelpUse::hasHelpUse(int32_t nType, int32_t nSubType) {
    _listItem = BackpackItems([](const ItemData&) { return true; });
    // std::cmp_not_equal compares by value whatever the signedness, so a negative word cannot
    // match a large unsigned number through conversion.
    std::erase_if(_listItem, [&](const auto& item) {
        return std::cmp_not_equal(item->GetData()->_uType, nType) ||
               std::cmp_not_equal(item->GetData()->_subType, nSubType);
    });
    return !_listItem.empty();
}

void guiHelpUse::UpdateUIInfo() {
    if (!IsShowing()) return;
    // This call also refills _listItem, in backpack order, so it has to come before the sort and
    // the cells.
    SetShown(GetNode(), "Image(Context)/Image (empty)", !hasHelpUse(_nExtData1, _nExtData2));
    ExchangeSort(_listItem, [](const auto& a, const auto& b) { return Expiry(b) < Expiry(a); });
    // Only the entries that the sort puts first get a cell; with seven items, the last two are not
    // drawn.
    for (size_t i = 0; i < _arrCell.size(); ++i) {
        _arrCell[i]->SetActive(i < _listItem.size());
        if (i >= _listItem.size()) continue;
        ShowItemSlot(_arrCell[i]->Require<Button>("ItemSlot100"), _listItem[i]);
        SetText(_arrCell[i], kLabel, _listItem[i]->GetData()->getDesc());
    }
}

void guiHelpUse::OnClickUse(int32_t idx) {
    // An index beyond the list must come back as null here, hence the test. The whole stack is
    // unpacked at once: a stack of 7 sends 7.
    const Item* item = EntryAt(_listItem, idx);
    if (item && item->GetData()->isPack())
        Net()->Request_Action(actionItemUnpack, item->GetInfo()->idData, item->GetInfo()->usOverlay);
}

}  // namespace tarnvale
