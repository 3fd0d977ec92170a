/*
 * Draws one step of a fund and attaches the taps that claim its rewards or lead to buying the
 * fund. The fund is taken from whichever window is open, and the step number indexes that fund's
 * parallel lists of goals, free rewards and paid rewards. Claims of both kinds end in
 * ClaimFundStep.
 */
#include "ui/shop/uiPasscardCellCallback.h"

#include "data/tables/MarketDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"
#include "ui/shop/Funds.h"
#include "ui/shop/Purchases.h"
#include "ui/shop/guiMarket.h"
#include "ui/shop/guiMatrixSlotGame.h"

namespace tarnvale {
namespace {

const LayoutComponent<uiPasscardCellCallback> kCell("uiPasscardCellCallback");

// The market takes precedence if both windows are open, and the campaign fund is the fallback when
// neither is.
uint32_t ShownFund() {
    if (Gui()->IsWndShow(eUIMarketType)) return Gui()->GetMarketWnd()->GetCurrentMarketFundType();
    if (!Gui()->IsWndShow(eUIGemMatrixSlotGameType)) return eMarketItemFundTypeCampaign;
    return Gui()->GetGemMatrixSlotGameWnd()->GetCurrentMarketFundType();
}

}  // namespace

void uiPasscardCellCallback::ScrollCellIndex(int idx) {
    NameCell(idx);
    const Player* player = LocalPlayer();
    const MarketDataConfig& market = MarketTable();
    const uint32_t kind = ShownFund();
    const uint32_t step = idx;
    const std::vector<uint32_t>& goals = market._arrFundConditionStep[kind];
    const std::vector<uint32_t>& freeRewards = market._arrFundFreeRewardDroptable[kind];
    const std::vector<uint32_t>& paidRewards = market._arrFundIAPRewardDroptable[kind];
    // The three lists may differ in length, so the shortest sets the limit. A negative idx becomes
    // a huge unsigned step and is turned away here too.
    if (!player || step >= std::min({goals.size(), freeRewards.size(), paidRewards.size()})) return;

    const bool reached = IsFundGoalReached(kind, step);
    SetText(GetNode(), "TextMeshPro Text (maplev)", guiManager::GetLevelFormat(FundGoal(kind, step)));
    SetShown(GetNode(), "Image (notactive)", !reached);

    // Drawing a slot makes its tap describe the item; the claims come on top of that.
    Button* free = Require<Button>("Slot (0)");
    UpdateRewardSlot(freeRewards[step], {&free, 1});
    const bool freeTaken = reached && player->IsFundGot(kind, step, false);
    SetShown(free->GetNode(), "Got", freeTaken);
    if (reached && !freeTaken) free->onClick.Add([this, kind, step] { OnClickGetFundFreeReward(kind, step); });

    // Layouts have one or two paid slots, and the presence of "Slot (2)" tells which. Numbering
    // starts at 1 because slot 0 holds the free reward.
    const std::vector<Button*> paid =
        RequireAll<Button>(GetNode(), "Slot ({0})", GetNode()->Find("Slot (2)") ? 2 : 1, 1);
    UpdateRewardSlot(paidRewards[step], paid);
    const bool paidTaken = reached && player->IsFundGot(kind, step, true);
    for (Button* slot : paid) {
        SetShown(slot->GetNode(), "Got", paidTaken);
        SetShown(slot->GetNode(), "Lock", !IsFundBought(kind));
        // A taken reward adds no tap action. Otherwise an unbought fund leads to its purchase, a
        // bought one claims if the goal is reached, and a bought one short of its goal keeps just
        // the item description.
        if (paidTaken) continue;
        if (!IsFundBought(kind)) {
            slot->onClick.Add([this] { OnClickIAPShow(); });
        } else if (reached) {
            slot->onClick.Add([this, kind, step] { OnClickGetFundIAPReward(kind, step); });
        }
    }
}

void uiPasscardCellCallback::OnClickGetFundFreeReward(uint32_t kind, uint32_t idx) {
    ClaimFundStep(kind, idx, false);
}

void uiPasscardCellCallback::OnClickGetFundIAPReward(uint32_t kind, uint32_t idx) {
    if (RequireFreeSlots() && IsFundBought(kind)) ClaimFundStep(kind, idx, true);
}

void uiPasscardCellCallback::OnClickIAPShow() {
    if (Gui()->IsWndShow(eUIMarketType)) return Gui()->GetMarketWnd()->ShowFundIAP();
    Gui()->GetGemMatrixSlotGameWnd()->OnClickFundBuy();
}

}  // namespace tarnvale
