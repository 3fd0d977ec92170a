/*
 * Runs a picker window in which one owned hero or one item is chosen on behalf of another window.
 * Show has to come first: it stores who opened the window and clears the previous choice, and only
 * afterwards does the opener supply its candidates. The scroll cells keep no list of their own;
 * they ask the window for the entry at their index and report clicks back to it. A click records
 * the choice and enables the confirm button, which hands the result to the opener and closes the
 * window.
 */
#include "ui/heroes/guiHeroSelect.h"

#include "data/tables/ItemDataConfig.h"
#include "model/Molin.h"
#include "ui/events/guiRirActivity.h"
#include "ui/framework/Ui.h"
#include "ui/framework/uiGameCell.h"
#include "ui/heroes/HeroDisplay.h"
#include "ui/heroes/HeroRef.h"
#include "ui/heroes/HeroRules.h"
#include "ui/heroes/guiSoulResonance.h"
#include "ui/shop/guiMarket.h"
#include "ui/shop/guiSpin.h"

namespace tarnvale {

namespace {

guiHeroSelect& Picker() {
    return *Gui()->GetHeroSelectWnd();
}

class uiMolinSlotCellSelectCallback : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override {
        if (!LocalPlayer()) return;
        Molin* hero = Picker().GetMolinFilter(idx);
        UpdateHeroSlot(Require<Button>(""), hero, Picker().IsSelectMolin(hero));
        // The click handler holds a HeroRef and resolves it when pressed, instead of keeping the
        // Molin pointer that was current when the cell was drawn.
        ResetButton(Require<Button>(""), [this, shown = HeroRef(hero)] { OnClick(shown.Get()); });
        GetNode()->SetName(Format("CELL {0}", idx));
    }

    void OnClick(const IMolin* hero) { Picker().SelectMolin(hero); }
};

class uiItemSelectCellCallback : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override {
        Item* item = GetItem(idx);
        UpdateItemSlot(Require<Button>(""), item, false, Picker().IsShowing() && Picker().IsSelectItem(item),
                       eUIHeroSelectType);
        // Captures the index, not the item, so a click takes whatever the list holds there at that
        // moment. An index past the end gives null, which OnClickItemSlot ignores.
        ResetButton(Require<Button>(""), [this, idx] { OnClickEvent(idx); });
        NameCell(idx);
    }

    static Item* GetItem(int idx) { return Picker().GetFilterItem(idx); }

    void OnClick(int idx) { OnClickEvent(idx); }

    void OnClickEvent(int idx) {
        if (LocalPlayer()) Picker().OnClickItemSlot(GetItem(idx));
    }
};

const WindowClass<guiHeroSelect> kWindow("layouts/heroes/HeroSelect");
const LayoutComponent<uiMolinSlotCellSelectCallback> kHeroCell("uiMolinSlotCellSelectCallback");
const LayoutComponent<uiItemSelectCellCallback> kItemCell("uiItemSelectCellCallback");

}  // namespace

void guiHeroSelect::OnCreate() {
    BindPopUpClose(*this);
    _heroes = Require<RecyclingList>("Image(Context)/Heroes");
    _items = Require<RecyclingList>("Image(Context)/Items");
    _confirm = OnClick("Image(Context)/Button (Confirm)", [this] { OnClickSelectHero(); });
}

void guiHeroSelect::Show(int32_t opener, int32_t openerValue, int32_t nData3) {
    // The item description opens it for a stone of the player's choice and stays open beneath it.
    Gui()->BringToFront(this);
    uiGameWnd::Show(opener, openerValue, nData3);
    _nExtData1 = opener;
    _nExtData2 = openerValue;
    _currentSelect = 0;
    _currentSelectItem = nullptr;
    // Starts from an empty item list. Candidates handed over before Show would be lost from view
    // here, since this hides the hero list and sets the item count to 0.
    ShowList(_items, 0);
    SetDisabled(_confirm, true);
}

// Keeps exactly one of the two lists visible. OnClickSelectHero depends on that to tell whether a
// hero or an item was being chosen.
void guiHeroSelect::ShowList(RecyclingList* list, size_t count) {
    SetShown(_heroes, list == _heroes);
    SetShown(_items, list == _items);
    SetShown(GetNode(), "Image(Context)/Empty", count == 0);
    SetText(GetNode(), "Image(Context)/Choice", "");
    FillList(list, count, true);
}

void guiHeroSelect::ShowMyHeroList(const std::vector<Molin*>& listMolin) {
    _listMolinLib = IdsOf(listMolin);
    _currentSelect = 0;
    ShowList(_heroes, _listMolinLib.size());
}

void guiHeroSelect::ShowSelectLib(const std::vector<uint32_t>& listHeroItem) {
    _listHeroItemFilter.clear();
    for (const uint32_t idData : listHeroItem) {
        auto item = std::make_shared<Item>();
        // The first argument numbers the accepted items from 1, so a failed row leaves no gap: if
        // the second of three ids fails, the other two items get 1 and 2.
        if (item->Create(static_cast<uint32_t>(_listHeroItemFilter.size()) + 1, idData)) {
            _listHeroItemFilter.push_back(std::move(item));
        } else {
            Log::Error("ShowSelectLib {0}", idData);
        }
    }
    ShowList(_items, _listHeroItemFilter.size());
}

void guiHeroSelect::ShowSelectLibByHeroList(const std::vector<uint32_t>& listHero) {
    std::vector<uint32_t> stones;
    for (const uint32_t kind : listHero) {
        if (const ItemData* stone = Tables()->GetItemConfig()->GetHeroStoneByHeroId(kind)) {
            stones.push_back(stone->_id);
        } else {
            Log::Error("ShowSelectLibByHeroList {0}", kind);
        }
    }
    ShowSelectLib(stones);
}

Molin* guiHeroSelect::GetMolinFilter(int32_t n) const {
    return OwnedHeroAt(_listMolinLib, n);
}

Item* guiHeroSelect::GetFilterItem(int32_t n) const {
    return n >= 0 && n < std::ssize(_listHeroItemFilter) ? _listHeroItemFilter[n].get() : nullptr;
}

bool guiHeroSelect::IsSelectMolin(const IMolin* hero) const {
    // 0 stands for no selection, so it must not match a hero.
    return hero && _currentSelect != 0 && hero->GetId() == _currentSelect;
}

void guiHeroSelect::SelectMolin(const IMolin* hero) {
    if (!hero) return;
    _currentSelect = hero->GetId();
    ShowChoice(_heroes, hero->GetName());
}

void guiHeroSelect::OnClickItemSlot(Item* item) {
    if (!item) return;
    // Shares ownership, so the chosen item survives ShowSelectLib clearing the filter list. This
    // needs items that are already held by a shared_ptr, as those made there are.
    _currentSelectItem = item->shared_from_this();
    ShowChoice(_items, item->GetData()->getName());
}

void guiHeroSelect::ShowChoice(RecyclingList* list, const std::string& name) {
    SetText(GetNode(), "Image(Context)/Choice", name);
    SetDisabled(_confirm, false);
    list->RefreshCells();
}

void guiHeroSelect::OnClickSelectHero() {
    if (IsShown(_items)) {
        if (_currentSelectItem) HandBack(*_currentSelectItem);
    } else if (Molin* hero = OwnedHero(_currentSelect)) {
        HandBack(*hero);
    }
    OnClickClose();
}

// An opener type that matches no branch gets no answer, so a new user of the picker needs its own
// line here. _nExtData2 returns the value given to Show, which for soul resonance is the slot.
void guiHeroSelect::HandBack(Molin& hero) const {
    if (_nExtData1 == eUIMarketType) Gui()->GetMarketWnd()->SelectWeekHero(hero.GetId());
    if (_nExtData1 == eUISoulResonanceType) Gui()->GetSoulResonanceWnd()->OnAssignHero(_nExtData2, &hero);
}

// What is handed back depends on the opener: the activity gets the item's row id, the spin window
// gets the row's _effectData0, and the item description leads straight to an exchange request for
// one piece.
void guiHeroSelect::HandBack(const Item& item) const {
    const ItemData& row = *item.GetData();
    if (_nExtData1 == eUIRirActivityType) Gui()->GetRirActivity()->Month_Dice_SelectHeroItem(row._id);
    if (_nExtData1 == eUISpinType) Gui()->GetSpinWnd()->SelectWishHero(row._effectData0);
    if (_nExtData1 == eUIItemDescType) Net()->Request_Action(actionOnekeyExchange, row._id, 1);
}

}  // namespace tarnvale
