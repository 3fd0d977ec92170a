/*
 * Draws one level of the luxury pass and sends the claims for its free and paid rewards. Rows
 * count from 0 and levels from 1, so row idx stands for level idx + 1, and each reward list is
 * checked for length on its own. Both taps pass the row index on to ClaimFundStep.
 */
#include "ui/shop/uiSuperPasscardCellCallback.h"

#include "data/tables/MarketDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/shop/Funds.h"
#include "ui/shop/Purchases.h"

namespace tarnvale {
namespace {

constexpr eMarketItemFundType kPass = eMarketItemFundTypeLuxuryPass;

const LayoutComponent<uiSuperPasscardCellCallback> kCell("uiSuperPasscardCellCallback");

}  // namespace

void uiSuperPasscardCellCallback::ScrollCellIndex(int idx) {
    UpdateCellInfo(GetNode(), idx);
    NameCell(idx);
}

// An unlocked slot asks for its reward even when that is taken or out of reach; the server decides.
void uiSuperPasscardCellCallback::UpdateCellInfo(const Node* root, uint32_t idx) {
    FormatFill(root, "TextMeshPro Text(level)", idx + 1);
    const Player* player = LocalPlayer();
    if (!player) return;
    const uint32_t level = player->GetLuxuryPasscardLevel();
    // At level 5, rows 0 to 4 are reached and row 4 carries the "Select" mark.
    const bool reached = level > idx;
    SetShown(root, "Select", level == idx + 1);
    uiGameWnd* market = Gui()->GetWnd(eUIMarketType);

    if (const auto& rewards = MarketTable()._arrFundFreeRewardDroptable[kPass]; idx < rewards.size()) {
        Button* slot = root->Require<Button>("Image (normal)/uiSlot (0)");
        // The slots are filled through the market window, so that window must exist before a cell
        // is drawn.
        market->UpdateRewardSlot(rewards[idx], {&slot, 1});
        SetShown(slot->GetNode(), "Got", player->IsFundGot(kPass, idx, false));
        SetShown(slot->GetNode(), "Lock", !reached);
        if (reached) ResetButton(slot, [this, idx] { OnClickGetReward(idx); });
    }

    const auto& rewards = MarketTable()._arrFundIAPRewardDroptable[kPass];
    if (idx >= rewards.size()) return;
    const std::vector<Button*> slots = RequireAll<Button>(root, "Image (super)/uiSlot ({0})", 2);
    market->UpdateRewardSlot(rewards[idx], slots);
    for (Button* slot : slots) {
        const Node* node = slot->GetNode();
        SetShown(node, "Got", player->IsFundGot(kPass, idx, true));
        // The node stays on because it carries two separate signs: its own image means the level
        // is not reached, and its child means the pass is not bought. Hiding the node would hide
        // the child as well, for instance on a reached level of an unbought pass.
        SetShown(node, "Lock", true);
        node->Require<Image>("Lock")->SetEnabled(!reached);
        SetShown(node, "Lock/Image", !IsFundBought(kPass));
        if (IsFundBought(kPass)) ResetButton(slot, [this, idx] { OnClickGetSuperReward(idx); });
    }
}

void uiSuperPasscardCellCallback::OnClickGetReward(uint32_t idx) {
    ClaimFundStep(kPass, idx, false);
}

void uiSuperPasscardCellCallback::OnClickGetSuperReward(uint32_t idx) {
    ClaimFundStep(kPass, idx, true);
}

}  // namespace tarnvale
