/*
 * Shows what a reset of the current relic would return and sends the request for it. UpdateUIInfo
 * gathers the refunds from the item rows below the relic, draws them and leaves their sum in
 * _uMaterialResetAmount. OnClickReset relies on that sum, so the window must have been drawn
 * before a click can get through. The relic and the player's money are not changed here; the click
 * only sends an action and closes the window.
 */
#include "ui/items/guiRelicEquipmentReset.h"

#include "data/tables/GameDataConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

const WindowClass<guiRelicEquipmentReset> kWindow("layouts/items/RelicReset");

constexpr size_t kRefundSlots = 10;

struct Refund {
    uint32_t kind;
    uint32_t amount;
};

/// What the levels below a relic cost, in the order in which the currencies turn up on the way down.
std::vector<Refund> RefundsOf(uint32_t idData) {
    std::vector<Refund> refunds;
    // A row holds the price of the step up from it, so the relic's own row, not yet paid for, is
    // left out. For id 1203 with rows 1202 and 1201 but no 1200, the costs of those two are added
    // and the walk stops.
    for (uint32_t below = 1; below <= kRelicIdsPerFamily && ItemRow(idData - below); ++below) {
        for (const DataPairUint& cost : ItemRow(idData - below)->_arrComposeMaterialAndCnt) {
            // An unused cost entry must not create a refund of zero, which would take up a slot
            // and hide the "Nothing" label.
            if (cost.uKey2 == 0) continue;
            const uint32_t kind = cost.uKey1;
            auto refund = std::ranges::find(refunds, kind, &Refund::kind);
            // The insertion may move the elements, so the iterator is taken anew from its result.
            if (refund == refunds.end()) refund = refunds.insert(refund, {kind, 0});
            refund->amount += cost.uKey2;
        }
    }
    return refunds;
}

const DataPairUint& Fee() {
    return Tables()->GetGameConfig()->stGodEquipmentResetCost;
}

}  // namespace

void guiRelicEquipmentReset::OnCreate() {
    PieceWindow::OnCreate();
    _tfInfo = Require("Image(Context)/Image (Info)");
    OnClick("Image(Context)/Image (Info)/Button(Ok)", [this] { OnClickReset(); });
}

void guiRelicEquipmentReset::UpdateUIInfo() {
    Item* relic = CurrentPiece(true);
    if (!IsShowing() || !relic) return;
    UpdateItemSlot(_tfInfo->Require<Button>("Equipment (0)/uiSlot"), relic);
    SetText(_tfInfo, "Equipment (0)/TextMeshPro Text (name)", relic->GetData()->getName());

    const std::vector<Refund> refunds = RefundsOf(relic->GetInfo()->idData);
    // Cleared first, because each redraw adds up the refunds again.
    _uMaterialResetAmount = 0;
    for (const Refund& refund : refunds) _uMaterialResetAmount += refund.amount;
    const auto slots = RequireAll<Button>(_tfInfo, "Grid (item)/Slot ({0})", kRefundSlots);
    for (size_t i = 0; i < slots.size(); ++i) {
        SetShown(slots[i], i < refunds.size());
        if (i < refunds.size()) ShowItemSlot(slots[i], Item::ForDisplay(refunds[i].kind, refunds[i].amount));
    }
    SetShown(_tfInfo, "Nothing", refunds.empty());
    const uint32_t fee = Fee().uKey2;
    SetText(_tfInfo, "Button(Ok)/TextMeshPro Text (cost)", MoneyLabel(Fee().uKey1, ToText(fee)));
}

void guiRelicEquipmentReset::OnClickReset() {
    const Item* relic = CurrentPiece(true);
    if (!relic) return;
    if (_uMaterialResetAmount == 0) return Gui()->ShowTips(GameTxt(eGTDCannotReset));
    if (LocalPlayer()->GetMoney(Fee().uKey1) < Fee().uKey2)
        return Gui()->ShowTips(GameTxt(eGTDLessSome, MoneyName(Fee().uKey1)));
    Net()->Request_Action(actionRelicEquipmentReset, relic->GetID(), 0, 0, 0, 0, _idHero);
    OnClickClose();
}

}  // namespace tarnvale
