/*
 * Lists the backpack and the currencies by tab, describes the chosen entry and sends requests to
 * decompose equipment by quality. A tab click stores the tab and runs UpdateUIInfo, which rebuilds
 * _listItemFilter, settles the selection in _currentShowItem and refills the list. GetFilterItem
 * and IsSelectItem answer from these two fields. The decompose panel keeps its ticks in
 * _arrODCheckFlag; they are loaded from the preferences when it opens, so opening has to come
 * before confirming.
 */
#include "ui/items/guiStore.h"

#include "core/base/ExchangeSort.h"
#include "data/tables/ItemDataConfig.h"
#include "engine/host/Prefs.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"
#include "ui/items/guiItemDesc.h"

namespace tarnvale {
namespace {

const WindowClass<guiStore> kWindow("layouts/items/Store");

// Used only for the label after the slash; no limit is enforced with it here.
constexpr uint32_t kShownCapacity = 500;
/// The qualities below this one are ticked until the player says otherwise.
constexpr uint32_t kFirstKeptQuality = 4;

using Entry = std::shared_ptr<Item>;

// Relics count as wearable for the tabs, although the decompose panel takes equipment alone.
bool IsWearable(const ItemData& row) {
    return row.isEquipment() || row.isRelicEquipment();
}

/// What the sorts ask of an entry, worked out once: a full backpack takes over a hundred thousand comparisons.
struct SortKey {
    // Not owned by the key; ItemsOf turns it back into a shared entry.
    Item* item;
    bool equipment;
    bool relic;
    /// Quality, then strengthen level.
    uint64_t strength;
};

std::vector<SortKey> KeysOf(const ItemList& entries) {
    std::vector<SortKey> keys;
    for (const Entry& item : entries) {
        // Quality fills the upper 32 bits, so it outweighs any strengthen level: quality 3 at
        // level 0 gives 12884901888, quality 2 at level 15 gives 8589934607. The widening must
        // come before the shift, because shifting a 32-bit value by 32 is undefined.
        keys.push_back({item.get(), item->GetData()->isEquipment(), item->GetData()->isRelicEquipment(),
                        uint64_t{item->GetItemQualityLev()} << 32 | item->GetStrengthenLevel()});
    }
    return keys;
}

ItemList ItemsOf(const std::vector<SortKey>& keys) {
    ItemList entries;
    for (const SortKey& key : keys) entries.push_back(Share(key.item));
    return entries;
}

ItemList Currencies() {
    ItemList entries;
    for (const uint32_t kind : ListedCurrencies()) {
        // A currency of which the player owns nothing gets no entry.
        if (const uint32_t amount = OwnedAmount(kind)) entries.push_back(Item::ForDisplay(kind, amount));
    }
    return entries;
}

ItemList Wearables() {
    std::vector<SortKey> keys = KeysOf(BackpackItems(IsWearable));
    ExchangeSort(keys, [](const SortKey& a, const SortKey& b) { return a.strength < b.strength; });
    return ItemsOf(keys);
}

ItemList Everything() {
    std::vector<SortKey> keys = KeysOf(BackpackItems([](const ItemData&) { return true; }));
    // Neither predicate is a strict weak ordering, since other items compare equal to everything
    // while two pieces of equipment may differ. std::sort requires such an ordering and must not
    // take the place of ExchangeSort here.
    ExchangeSort(
        keys, [](const SortKey& a, const SortKey& b) { return a.equipment && b.equipment && a.strength < b.strength; });
    ExchangeSort(keys, [](const SortKey& a, const SortKey& b) { return a.equipment && b.relic; });
    return ItemsOf(keys);
}

ItemList EntriesOf(uint32_t tab) {
    switch (tab) {
        case guiStore::kItems: return BackpackItems([](const ItemData& row) { return !IsWearable(row); });
        case guiStore::kEquipment: return Wearables();
        case guiStore::kCurrencies: return Currencies();
        case guiStore::kEverything: return Everything();
        default: return {};
    }
}

bool IsReadyToUse(const Entry& item) {
    const ItemData* row = item->GetData();
    // A pack counts at once, a soul stone only when its stack is large enough: if _effectData0 is
    // 30, a stack of 29 does not count and one of 30 does.
    return row && (row->isPack() ||
                   (row->_uType == eItemTypeHeroSoulStone && item->GetInfo()->usOverlay >= row->_effectData0));
}

// The role id gives each role its own ticks. The key must keep its form, or saved choices are no
// longer found. It needs a player, which the callers check first.
std::string DecomposeKey(uint32_t quality) {
    return Format("REZUVIVA_NOLVE_ONEKEYDECOMPOSE_{0}_{1}", LocalPlayer()->GetPlayerData()->idRole, quality);
}

}  // namespace

void guiStore::OnCreate() {
    const Node* context = Require("Image(Context)");
    InitRichInfo();
    CloseOnClick("Image(Context)/Button(Back)");
    _arrMenuTab = RequireAll<Button>(context, "Image (Menu)/Button ({0})", _UI_BACKPACK_TAB_MAX_);
    // The button's index is used as the Tab value, so the order in the layout has to match the
    // enum. It is captured by value because the loop variable is gone when the click arrives.
    for (uint32_t tab = 0; tab < _arrMenuTab.size(); ++tab)
        _arrMenuTab[tab]->onClick.Add([this, tab] { OnClickTab(tab); });
    _tfInfo = context->Require("Image (Info)");
    _list = _tfInfo->Require<RecyclingList>("Image(List)/List");
    _uiItemDesc = context->Require("Window(ItemDesc)")->AddComponent<guiItemDesc>();
    BindDecomposePanel();
}

void guiStore::BindDecomposePanel() {
    OnClick("Image(Context)/Image (Info)/Button (onekeydecompose)", [this] { OnClickOnekeyDecompose(); });
    _tfOnekeyDecompose = Require("Image(Context)/Image (OnekeyDecompose)");
    _arrODQuality = RequireAll(_tfOnekeyDecompose, "Image(Context)/Image (quality)/Button ({0})", kQualities);
    for (uint32_t quality = 0; quality < kQualities; ++quality)
        _arrODQuality[quality]->Require<Button>()->onClick.Add([this, quality] { OnClickODCell(quality); });
    _tfOnekeyDecompose->Require<Button>("Image(Context)/Grid (Buttons)/Button (Ok)")->onClick.Add([this] {
        OnClickOnekeyDecomposeNow();
    });
    for (const char* path : {"", "Image(Context)/Image(BG)/Button"})
        _tfOnekeyDecompose->Require<Button>(path)->onClick.Add([this] { OnClickCloseOnekeyDecompose(); });
}

void guiStore::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    // This comes first because OnClickTab ends in UpdateUIInfo, which does nothing while the
    // window is not showing.
    uiGameWnd::Show(nData1, nData2, nData3);
    OnClickTab(kEverything);
}

void guiStore::OnClickTab(uint32_t idx) {
    _idxMenuTab = idx;
    UpdateUIInfo();
}

void guiStore::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    if (!IsShowing() || !player) return;
    UpdateRichInfo();
    SelectTab(_arrMenuTab, _idxMenuTab);
    _listItemFilter = EntriesOf(_idxMenuTab);
    // The filter and the selection are both settled before FillList, so that whatever asks
    // GetFilterItem or IsSelectItem during the fill gets the new state.
    ShowItemInfo(KeepSelection(_listItemFilter, _currentShowItem.get()));
    SetShown(_tfInfo, "Image (empty)", _listItemFilter.empty());
    SetText(_tfInfo, "TextMeshPro Text (cap)",
            Format("{0}/{1}", player->GetBackPackage()->GetItemAmount(), kShownCapacity));
    // Signed, so that a shrinking list gives a negative number. Going from 40 entries to 41 passes
    // false below, as does no change; going to 39 passes true. The old count has to be read before
    // the list is filled.
    const auto growth = std::ssize(_listItemFilter) - _list->Count();
    FillList(_list, _listItemFilter.size(), growth != 0 && growth != 1);
    UpdateHelpRedPoint();
}

// The index is ignored: the answer covers the whole backpack, whatever tab is open, and is false
// without a player.
bool guiStore::IsRedPointLogic(uint32_t) {
    const Player* player = LocalPlayer();
    return player && std::ranges::any_of(player->GetBackPackage()->_listItem, IsReadyToUse);
}

void guiStore::UpdateHelpRedPoint() {
    const bool ready = IsRedPointLogic(kAnyBadge);
    for (uint32_t tab = 0; tab < _arrMenuTab.size(); ++tab)
        SetShown(_arrMenuTab[tab]->GetNode(), "new", ready && (tab == kItems || tab == kEverything));
}

void guiStore::OnClickClose() {
    uiGameWnd::OnClickClose();
    if (!App()->IsInAdventure()) Gui()->ShowWnd(eUINavFrame);
}

Item* guiStore::GetFilterItem(int32_t idx) const {
    return EntryAt(_listItemFilter, idx);
}

bool guiStore::IsSelectItem(const Item* item) const {
    return IsSameEntry(_currentShowItem.get(), item);
}

void guiStore::OnClickItemSlot(Item* item) {
    ShowItemInfo(item);
    // The entries are unchanged and only the selection has moved, so the list is not rebuilt.
    _list->RefreshCells();
}

void guiStore::ShowItemInfo(Item* item) {
    // Shared ownership keeps the described entry alive when _listItemFilter is replaced. Null
    // clears the selection and hides the description.
    _currentShowItem = Share(item);
    SetShown(_uiItemDesc, item != nullptr);
    _uiItemDesc->ShowItemInfo(item, eUIStoreType);
}

void guiStore::OnClickOnekeyDecompose() {
    if (!LocalPlayer()) return;
    _tfOnekeyDecompose->SetActive(true);
    for (uint32_t quality = 0; quality < kQualities; ++quality) {
        // Without a saved value the comparison supplies the default: qualities 0 to 3 start
        // ticked, 4 to 9 do not.
        _arrODCheckFlag[quality] = Prefs::GetInt(DecomposeKey(quality), quality < kFirstKeptQuality) == 1;
        SetShown(_arrODQuality[quality], "Image(check)", _arrODCheckFlag[quality]);
        Text* name = _arrODQuality[quality]->Require<Text>(kLabel);
        name->SetText(GameTxt(eGTEquipmentQualityName + quality));
        name->SetColor(GetItemQualityColor(quality));
    }
}

void guiStore::OnClickODCell(uint32_t quality) {
    if (!LocalPlayer() || quality >= kQualities) return;
    const bool ticked = _arrODCheckFlag[quality] = !_arrODCheckFlag[quality];
    // Saved on each click, so a choice survives even if the panel is closed without decomposing.
    Prefs::SetInt(DecomposeKey(quality), ticked);
    Prefs::Save();
    SetShown(_arrODQuality[quality], "Image(check)", ticked);
}

void guiStore::OnClickOnekeyDecomposeNow() {
    if (!LocalPlayer()) return;
    std::vector<uint32_t> ids;
    // The filter leaves relics out, so they are not sent even when their quality is ticked.
    for (const Entry& piece : BackpackItems([](const ItemData& row) { return row.isEquipment(); })) {
        const uint32_t quality = piece->GetItemQualityLev();
        if (quality < kQualities && _arrODCheckFlag[quality]) ids.push_back(piece->GetID());
    }
    // With nothing to send, the panel just closes.
    if (!ids.empty()) Net()->Request_Action(actionEquipmentDecompose, ids);
    OnClickCloseOnekeyDecompose();
}

void guiStore::OnClickCloseOnekeyDecompose() {
    _tfOnekeyDecompose->SetActive(false);
}

}  // namespace tarnvale
