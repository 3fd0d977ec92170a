/*
 * Shows the current relic with its attributes, effect and the price of its next level, and
 * requests that level on a click. The price comes from the relic's own item row, where a first
 * cost of zero marks the top level. UpdateUIInfo draws from that row, and the click handler reads
 * it again and checks it against the player's money before sending. Unlike the reset window, this
 * one stays open after the request.
 */
#include "ui/items/guiRelicEquipmentStrengthen.h"

#include "data/tables/ItemDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

const WindowClass<guiRelicEquipmentStrengthen> kWindow("layouts/items/RelicStrengthen");

// Gives the owned amount before the needed one, such as 30/50.
std::string CostLabel(const DataPairUint& cost) {
    const uint32_t amount = cost.uKey2;
    return MoneyLabel(cost.uKey1, Format("{0}/{1}", LocalPlayer()->GetMoney(cost.uKey1), amount));
}

}  // namespace

void guiRelicEquipmentStrengthen::OnCreate() {
    PieceWindow::OnCreate();
    _btnOk = OnClick("Image(Context)/Button(Ok)", [this] { OnClickRelicEquipmentStrengthen(); });
}

void guiRelicEquipmentStrengthen::Hide(int32_t nData1) {
    uiGameWnd::Hide(nData1);
    RefreshItemOpener();
}

void guiRelicEquipmentStrengthen::UpdateUIInfo() {
    Item* relic = CurrentPiece(true);
    if (!IsShowing() || !relic) return;
    const ItemData& row = *relic->GetData();
    const Node* info = Require("Image(Context)/Image (Info)");
    UpdateItemSlot(info->Require<Button>("Equipment (0)/uiSlot"), relic);
    SetText(info, "TextMeshPro Text (name)", row.getName());
    FormatFill(info, "TextMeshPro Text (level)", relic->GetRelicEquipmentStrengthenLevel());

    const Node* detail = Require("Image(Context)/Image(relicequipment)/Image (detail)");
    DrawRelicAttrs(detail->Require("Image (Attr)"), *relic, _UI_MAX_RELICEQUIPMENT_ATTR_LINE_);
    SetText(detail, "TextMeshPro Text (effect)", RelicEffect(row));

    // This binding compiles only while a row has exactly two costs.
    const auto& [first, second] = row._arrComposeMaterialAndCnt;
    SetShown(_btnOk, first.uKey2 != 0);
    SetShown(GetNode(), "Image(Context)/Top level", first.uKey2 == 0);
    // At the top level the button is hidden, so its label needs no text.
    if (first.uKey2 == 0) return;
    SetText(_btnOk->GetNode(), "TextMeshPro Text (material)",
            second.uKey2 != 0 ? CostLabel(first) + " " + CostLabel(second) : CostLabel(first));
}

void guiRelicEquipmentStrengthen::OnClickRelicEquipmentStrengthen() {
    const Item* relic = CurrentPiece(true);
    if (!relic) return;
    for (const DataPairUint& cost : relic->GetData()->_arrComposeMaterialAndCnt) {
        const uint32_t kind = cost.uKey1;
        const uint32_t amount = cost.uKey2;
        const uint32_t owned = LocalPlayer()->GetMoney(kind);
        // An unused cost has amount zero and passes here. The first cost that falls short decides
        // the message, and the later ones are not looked at.
        if (owned >= amount) continue;
        if (kind == eMoneyRelicDust || kind == eMoneyRelicStone)
            return Gui()->ShowWnd(eUIHelpGotoType, eUIRelicEquipmentStrengthenType, kind, amount - owned);
        return Gui()->ShowTips(GameTxt(eGTDLessSome, MoneyName(kind)));
    }
    Audio()->Play(AudioUI, "ui_equipcompose");
    Net()->Request_Action(actionRelicEquipmentUpgrade, relic->GetID(), 0, 0, 0, 0, _idHero);
}

}  // namespace tarnvale
