/*
 * Shows five funds as tabs, each with up to seven steps that carry a free and a paid reward.
 * UpdateUIInfo draws the fund of the selected tab; a click on a tab stores its index and draws
 * again, while the buy button and the claimable slots act on that same index or on the pack stored
 * with it. The badges take a path of their own through IsRedPointLogic, which asks the tables and
 * the player and needs nothing that was drawn.
 */
#include "ui/shop/guiAdvancedFund.h"

#include "data/tables/MarketDataConfig.h"
#include "model/PlayerBookkeeping.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"
#include "ui/shop/Funds.h"
#include "ui/shop/Purchases.h"

namespace tarnvale {
namespace {

const WindowClass<guiAdvancedFund> kWindow("layouts/shop/AdvancedFund");

}  // namespace

void guiAdvancedFund::OnCreate() {
    _info = Require("Image(Context)/Image (Info)");
    _tabs = RequireAll<Button>(GetNode(), "Image(Context)/Image (Menu)/Button ({0})", _UI_MENU_TAB_MAX_);
    // The handler keeps its own copy of i, since the loop variable is gone by the time of a click.
    for (size_t i = 0; i < _tabs.size(); ++i) _tabs[i]->onClick.Add([this, i] { OnClickMenuTab(i); });
    OnClick("Image(Context)/Image (Info)/Button(buy)", [this] { OnClickBuy(); });
    CloseOnClick("Image(Context)/Button(Back)");
}

void guiAdvancedFund::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    UpdateUIInfo();
}

bool guiAdvancedFund::IsPackActiveNow() {
    const Player* player = LocalPlayer();
    return player && (bookkeeping::AreAdvancedFundsOpen(*player) ||
                      player->GetPlayerData()->uLoginDays >= MarketTable()._uFundAdvanceOpenDaysFromCreate);
}

bool guiAdvancedFund::IsUnlockFund(eMarketItemFundType kind) {
    switch (kind) {
        case eMarketItemFundTypeAdvancedInborn: return CheckSystemOpen(eSLockInborn);
        // The weapon and pet funds share one system lock. Kinds that are not listed, such as the
        // hero fund, count as unlocked.
        case eMarketItemFundTypeAdvancedGWeapon:
        case eMarketItemFundTypeAdvancedPet: return CheckSystemOpen(eSLockGodWeapon);
        case eMarketItemFundTypeAdvancedRelic: return CheckSystemOpen(eSLockRelicEquipment);
        default: return true;
    }
}

bool guiAdvancedFund::IsRedPointLogic(uint32_t index) {
    if (!IsPackActiveNow()) return false;
    for (size_t tab = 0; tab < _arrFundType.size(); ++tab) {
        const eMarketItemFundType kind = _arrFundType[tab];
        // With kAnyBadge a claimable step in one unlocked fund is enough; otherwise just the tab
        // with that index counts. A locked fund raises no badge, even with steps to claim.
        if ((index == kAnyBadge || index == tab) && IsUnlockFund(kind) && ClaimableFundSteps(kind).Any()) return true;
    }
    return false;
}

void guiAdvancedFund::UpdateHelpRedPoint() {
    for (uint32_t tab = 0; tab < _tabs.size(); ++tab) SetShown(_tabs[tab]->GetNode(), "new", IsRedPointLogic(tab));
}

void guiAdvancedFund::UpdateUIInfo() {
    // CanShowOffers vouches for the player, whom DrawStep and DrawReward use without a check of
    // their own.
    if (!IsShowing() || !CanShowOffers()) return;
    DrawTabs();
    UpdateLeaveTime();
    const eMarketItemFundType kind = _arrFundType[_idxMenuTab];
    const MarketItemData* row = MarketTable().GetDataByFundType(kind);
    // Set before the early return, so that a fund without a row does not leave the previous tab's
    // pack for OnClickBuy.
    _idMarketPack = row ? row->_id : 0;
    SetShown(_info, "Button(buy)", row && !IsFundBought(kind));
    // The steps come from lists kept by fund kind and are drawn even without a sale row. What
    // follows the return needs the row.
    for (uint32_t step = 0; step < _UI_ADVANCED_FUND_CELL_MAX_; ++step) DrawStep(step);
    if (!row) return;

    for (const int label : {1, 2}) {
        SetText(_info, Format("TextMeshPro Text (des{0})", label), row->_gtDesc.GetText());
        FormatFill(_info, Format("TextMeshPro Text (value{0})", label), row->uDiscountShowValue);
    }
    SetSprite(_info, "Picture", row->GetIcon());
    SetText(_info, "Button(buy)/TextMeshPro Text", PriceText(*row));
}

void guiAdvancedFund::DrawTabs() {
    SelectTab(_tabs, _idxMenuTab);
    for (size_t tab = 0; tab < _tabs.size(); ++tab) {
        SetShown(_tabs[tab], IsUnlockFund(_arrFundType[tab]));
        if (const MarketItemData* row = MarketTable().GetDataByFundType(_arrFundType[tab]))
            SetTabTitle(_tabs[tab], *row);
    }
}

void guiAdvancedFund::DrawStep(uint32_t step) {
    const eMarketItemFundType kind = _arrFundType[_idxMenuTab];
    const MarketDataConfig& market = MarketTable();
    const std::vector<uint32_t>& days = market._arrFundConditionStep[kind];
    Node* cell = _info->Require(Format("Image (list)/Cell ({0})", step));
    // A step needs an entry in all three lists: with 7 days, 7 free rewards and 6 paid ones, cell
    // 6 is hidden. The return below then keeps the indexing within the shortest list.
    SetShown(cell, step < std::min({days.size(), market._arrFundFreeRewardDroptable[kind].size(),
                                    market._arrFundIAPRewardDroptable[kind].size()}));
    if (!cell->IsActiveSelf()) return;
    // The label reads one higher than the stored day, so a stored 0 shows as 1.
    FormatFill(cell, kLabel, days[step] + 1);
    SetShown(cell, "Image (notactive)", LocalPlayer()->GetPlayerData()->arrFundLoginPassDays[kind] < days[step]);
    DrawReward(cell->Require<Button>("Slot (0)"), step, false);
    DrawReward(cell->Require<Button>("Slot (1)"), step, true);
    SetShown(cell, "Slot (1)/Lock", !IsFundBought(kind));
}

void guiAdvancedFund::DrawReward(Button* slot, uint32_t step, bool bIAP) {
    const eMarketItemFundType kind = _arrFundType[_idxMenuTab];
    const auto& rewards = bIAP ? MarketTable()._arrFundIAPRewardDroptable : MarketTable()._arrFundFreeRewardDroptable;
    UpdateRewardSlot(rewards[kind][step], {&slot, 1});
    const bool claimable = LocalPlayer()->IsFundCanGet(kind, step, bIAP);
    SetShown(slot->GetNode(), "Got", LocalPlayer()->IsFundGot(kind, step, bIAP));
    SetShown(slot->GetNode(), "new", claimable);
    // The handler captures the step and the track but not the fund, which OnClickGetFundReward
    // takes from the tab that is open at the click.
    if (claimable) ResetButton(slot, [this, step, bIAP] { OnClickGetFundReward(step, bIAP); });
}

void guiAdvancedFund::OnFixedUpdate() {
    if (EveryNthFrame(kCountDownFrames)) UpdateLeaveTime();
}

void guiAdvancedFund::UpdateLeaveTime() {
    // The player is checked here as well, because OnFixedUpdate comes without the checks of
    // UpdateUIInfo.
    if (LocalPlayer()) FormatFill(_info, "TextMeshPro Text (time)", OfferTimeText(FundCycleSecondsLeft()));
}

void guiAdvancedFund::OnClickMenuTab(size_t idx) {
    // Keeps the index inside _arrFundType: 9 would become 4.
    _idxMenuTab = std::min(idx, _UI_MENU_TAB_MAX_ - 1);
    UpdateUIInfo();
}

void guiAdvancedFund::OnClickBuy() {
    // The manager is asked first; without one the click does nothing, and the free slots are not
    // checked either.
    if (HasPurchaseManager() && RequireFreeSlots()) BuyOrClaim(MarketTable().GetData(_idMarketPack));
}

void guiAdvancedFund::OnClickGetFundReward(uint32_t idx, bool bIAP) {
    ClaimFundStep(_arrFundType[_idxMenuTab], idx, bIAP);
}

}  // namespace tarnvale
