/*
 * Shows a list of items in a grid, either all at once as a preview or one by one as a reward.
 * ShowItemList picks a header, fills and marks the slots and starts the chain of timed
 * ShowOneByOne calls. Closing is blocked for a short time, after which OnClickClose takes the next
 * list from the queue. Only when the queue is empty does the dialog really close and let the
 * screen tip show what was collected.
 */
#include "ui/framework/dialogs/uiCommonDialog_Reward.h"

#include "core/screens/Screens.h"
#include "data/tables/ItemDataConfig.h"
#include "engine/animation/Tween.h"
#include "ui/framework/DropBonus.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ValueWidgets.h"

namespace tarnvale {
namespace {

constexpr size_t kSlots = 20;
constexpr size_t kSlotsInLine = 5;
constexpr size_t kSlotsInView = 10;
constexpr float kRevealInterval = 0.1f;
/// A slot's "Image (mark)" is explained by its header's "TextMeshPro Text (mark)".
constexpr std::array<std::string_view, 3> kMarks{"extra", "addon", "double"};

const LayoutComponent<uiCommonDialog_Reward> kComponent("uiCommonDialog_Reward");

// The slot's mark and the header's note are switched together; a header without such a note is
// accepted.
void ShowMark(const Node* slot, const Node* header, std::string_view mark, bool shown = true) {
    SetShown(slot, Format("Image ({0})", mark), shown);
    if (Node* note = header->Find(Format("TextMeshPro Text ({0})", mark))) note->SetActive(shown);
}

bool IsPrecious(const Item& item) {
    return item.GetData() && item.GetItemQualityLev() >= eItemQualityOrange &&
           !item.GetData()->isAdventureSpecailItem();
}

}  // namespace

void uiCommonDialog_Reward::OnCreate() {
    const Node* reward = Require("Image(Context)/Image(Reward)");
    // The order counts: ShowHeader finds the reward headers at 0 and 1 and the preview ones at 2
    // and 3, the one-line form first in each pair.
    for (const char* name : {"Image (oneline)", "Image (twoline)", "Image (onelineinfo)", "Image (twolineinfo)"})
        _arrHeaders.push_back(reward->Require(name));
    _scroll = reward->Require<ScrollView>("Image (Items)");
    _tfItemGrid = _scroll->Content();
    // Each slot sits in a wrapper next to its effect, so hiding the wrapper hides both.
    _arrRewardItemSlots = RequireAll<Button>(_tfItemGrid, "uiSlot ({0})/uiSlot", kSlots);
    _arrRewardItemSlotsEffect = RequireAll(_tfItemGrid, "uiSlot ({0})/Effect", kSlots);
    CloseOnClick("");
}

void uiCommonDialog_Reward::SetTitle(const std::string& szTitle) {
    // Every header gets the title, as the one to be shown is chosen only later from the number of
    // items.
    for (const Node* header : _arrHeaders)
        SetText(header, kLabel, szTitle.empty() ? GameTxt(eGTDRewardTitle) : szTitle);
}

void uiCommonDialog_Reward::ShowItemList(const ItemList& listItem, uint32_t idGameTxt, uint32_t uClearFuncOrRandomFlag,
                                         uint32_t idExtra, uint32_t uAddonMask) {
    const bool preview = idGameTxt == kTextPreview;
    // A preview gives the player nothing, so it is kept out of the collected items.
    if (!preview) Screens().ScreenTip().AddDelayCollect(listItem);
    // The root button is what closes the dialog. It stays off for 0.1 seconds an item plus 0.3: 3
    // items take 0.6 seconds, and from 7 items on the cap of 1 second holds.
    Require<Button>("")->SetInteractable(false);
    Invoke("DelayEnableClose", std::min(kRevealInterval * listItem.size() + 0.3f, 1.0f),
           [this] { DelayEnableClose(); });

    const Node* header = ShowHeader(preview, listItem.size());
    if (preview) SetShown(header, "TextMeshPro Text (maybe)", uClearFuncOrRandomFlag != 0);
    // The marks are cleared in a pass of their own because the slots share the header's notes.
    // Inside the next loop, a later slot would hide a note that an earlier one had just switched
    // on.
    for (const Button* slot : _arrRewardItemSlots) {
        for (std::string_view mark : kMarks) ShowMark(slot->GetNode(), header, mark, false);
    }
    for (size_t i = 0; i < kSlots; ++i) {
        Node* slot = _arrRewardItemSlots[i]->GetNode();
        // A null entry leaves its place empty, and items beyond the twentieth are not drawn.
        const bool used = i < listItem.size() && listItem[i];
        SetShown(slot->Parent(), used);
        // A preview shows the slot at once; for a reward only the wrapper is on until ShowOneByOne
        // reaches it.
        SetShown(slot, preview);
        SetShown(_arrRewardItemSlotsEffect[i], false);
        if (!used) continue;
        const Item& item = *listItem[i];
        UpdateItemSlot(_arrRewardItemSlots[i], listItem[i].get());
        // The slots are reused for each list, so old handlers must go before the new one is added.
        _arrRewardItemSlots[i]->onClick.RemoveAll();
        // The handler holds a shared pointer, which keeps the item alive while the slot can be
        // tapped.
        _arrRewardItemSlots[i]->onClick.Add([this, shown = listItem[i]] { OnClickItem(shown.get()); });
        SetShown(slot, "Light", IsPrecious(item));
        MarkBonus(slot, header, item, uClearFuncOrRandomFlag, idExtra, uAddonMask);
    }
    FitGrid(listItem.size());
    if (preview) return;

    _uCurrentOneByOne = 0;
    _nShowMax = listItem.size();
    // ShowOneByOne reveals a slot before it compares the count, so an empty list must not start
    // it.
    if (_nShowMax > 0) ShowOneByOne();
    Audio()->Play(AudioUI, "ui_collect_001");
}

Node* uiCommonDialog_Reward::ShowHeader(bool preview, size_t count) {
    // A reward of 5 items takes header 0 and one of 6 header 1; a preview of 6 takes header 3.
    Node* chosen = _arrHeaders[(preview ? 2 : 0) + (count > kSlotsInLine ? 1 : 0)];
    for (Node* header : _arrHeaders) header->SetActive(header == chosen);
    return chosen;
}

void uiCommonDialog_Reward::MarkBonus(const Node* slot, const Node* header, const Item& item, uint32_t uClearFunc,
                                      uint32_t idExtra, uint32_t uAddonMask) {
    // A slot gets one bonus mark at most, and the extra item comes before boosted money.
    if (idExtra != 0 && idExtra == item.GetID()) return ShowMark(slot, header, "extra");
    if (!item.GetData() || !IsBoostedMoney(item.GetData()->_id, uAddonMask)) return;
    // Gathering blocks show the doubling mark instead of a percentage.
    if (IsGatheringBlock(uClearFunc)) return ShowMark(slot, header, "double");

    ShowMark(slot, header, "addon");
    if (Text* note = header->Find<Text>("TextMeshPro Text (addon)")) FormatFill(note, DropBonusPercent(uClearFunc));
}

void uiCommonDialog_Reward::FitGrid(size_t count) {
    const bool scrolls = count > kSlotsInView;
    _scroll->SetVertical(scrolls);
    if (!scrolls) return;
    // Each long list doubles the grid again, also one that was queued behind another.
    _tfItemGrid->SetSize({_tfItemGrid->Size().x, 2 * _tfItemGrid->Size().y});
    _tfItemGrid->SetLocalPosition({0, -120, 0});
}

void uiCommonDialog_Reward::ShowOneByOne() {
    // In a list of more than 20 items the count runs on past the last slot, and this test keeps it
    // out of the arrays.
    if (_uCurrentOneByOne < kSlots) {
        Node* slot = _arrRewardItemSlots[_uCurrentOneByOne]->GetNode();
        slot->SetActive(true);
        // Starts almost invisible, so that the tween can grow the slot to full size.
        slot->SetLocalScale(0.01f);
        Tween::Scale(slot, 1, 0.1f).SetDelay(0.05f);
        Node* sparkle = _arrRewardItemSlotsEffect[_uCurrentOneByOne];
        sparkle->SetActive(true);
        sparkle->Require<uiPicAnim>()->PlaAnim(0);
    }
    // Each call plans the next one: with 3 items, slots 0, 1 and 2 appear and the chain ends at 3.
    if (++_uCurrentOneByOne < _nShowMax) Invoke("ShowOneByOne", kRevealInterval, [this] { ShowOneByOne(); });
}

void uiCommonDialog_Reward::DelayEnableClose() {
    Require<Button>("")->SetInteractable(true);
}

void uiCommonDialog_Reward::OnClickClose() {
    if (_listDelayShow.empty()) {
        Screens().ScreenTip().ShowDelayCollect();
        return uiCommonDialog::OnClickClose();
    }
    // The list is passed by reference, so it may leave the queue only after this call. Waiting
    // lists use the default arguments and therefore appear as plain rewards without bonus marks.
    ShowItemList(_listDelayShow.front());
    _listDelayShow.pop_front();
    PlayTransformPopAniamtion(Require("Image(Context)"));
}

}  // namespace tarnvale
