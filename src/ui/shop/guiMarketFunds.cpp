// The market's campaign and tower funds, and its luxury pass.

#include "data/tables/MarketDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"
#include "ui/shop/Funds.h"
#include "ui/shop/Purchases.h"
#include "ui/shop/RewardTotals.h"
#include "ui/shop/guiMarket.h"
#include "ui/shop/uiSuperPasscardCellCallback.h"

namespace tarnvale {
namespace {

// Draws the two funds and the luxury pass, and turns their clicks into claims or into opening
// other windows. Both funds share one page: _idxFundTab selects the kind through
// GetCurrentMarketFundType, and drawing, buying and collecting all read it from there. The pass
// has a page of its own and uses kPass directly. Step goals come from the market table, while the
// fund helpers answer what is bought and what can be claimed.
constexpr eMarketItemFundType kPass = eMarketItemFundTypeLuxuryPass;
// Marks that no further goal exists, so a real gap between two goals must stay below it.
constexpr uint32_t kUnreachable = std::numeric_limits<uint32_t>::max();

// Goals are running totals, so the bar shows progress within the current level only. With goals
// 100 and 250, level 1 and 180 points, floor is 100 and need is 150, which gives 80 of 150. At
// level 2 no goal is left and the bar is simply full. The level must not exceed the number of
// goals, and the points must not lie below floor, as the subtraction is unsigned.
void DrawPassBar(const Node* track, const Player& player) {
    const std::vector<uint32_t>& goals = MarketTable()._arrFundConditionStep[kPass];
    const uint32_t level = player.GetLuxuryPasscardLevel();
    const uint32_t floor = level > 0 ? goals[level - 1] : 0;
    const uint32_t need = level < goals.size() ? goals[level] - floor : kUnreachable;
    Image* bar = track->Require<Image>("Image (Exp)");
    if (need == kUnreachable) {
        bar->SetFillAmount(1);
        return SetText(track, kLabel, "");
    }
    const uint32_t points = player.GetMoney(eMoneyLuxuryPass) - floor;
    bar->SetFillAmount(static_cast<float>(points) / static_cast<float>(need));
    FormatFill(track, kLabel, points, need);
}

}  // namespace

void guiMarket::BindFunds() {
    _fundTabs = BindMenu(_pages[kFundTab], _UI_FUND_MENU_TAB_MAX_, &guiMarket::OnClickFundMenuTab);
    Bind(kFundTab, "Button(buy)", [this] { OnClickFundBuy(); });
    Bind(kFundTab, "Button(Onekey)", [this] { OnClickFundOnekeyGet(); });
    Bind(kPasscardTab, "Button(Go)", [this] { OnClickPasscardGo(); });
    Bind(kPasscardTab, "Button(BuyLevel)", [this] { OnClickBuyLevel(); });
    Bind(kPasscardTab, "Grid (buttons)/Button(Unlock)", [this] { OnClickBuySuperPasscard(); });
    Bind(kPasscardTab, "Grid (buttons)/Button(Onekey)", [this] { OnClickOnekeyGet(); });
}

void guiMarket::UpdateFundUIInfo() {
    const Node* page = _pages[kFundTab];
    const eMarketItemFundType kind = GetCurrentMarketFundType();
    SelectTab(_fundTabs, _idxFundTab);
    for (int32_t i = 0; i < std::ssize(_fundTabs); ++i)
        SetShown(page, Format("Image (Info)/Image ({0})", i), i == _idxFundTab);

    auto* list = page->Require<RecyclingList>("Image(List)/List");
    RefreshList(list, MarketTable()._arrFundConditionStep[kind].size());
    // The exchange clears the flag, so later redraws leave the scroll position alone. The list
    // starts one step early to keep the previous one in view: open step 5 scrolls to 4. The cast
    // to int lets step 0 give -1, which is then raised to 0.
    if (std::exchange(_bAutoFix, false)) list->RefillCells(std::max(static_cast<int>(FirstOpenFundStep(kind)) - 1, 0));

    const RewardTotals paid = RewardTotals::OfPaidTrack(kind);
    FormatFill(page, Format("Image (Info)/Image ({0})/TextMeshPro Text (iapad)", _idxFundTab),
               paid.AmountOf(eMoneyDiamond) + paid.AmountOf(eMoneyAwakenPotion));

    // Collecting goes before buying: an unbought fund with claimable steps shows the collect
    // button, and the buy button only once nothing is left to claim. A bought fund keeps the
    // collect button, without its mark when there is nothing to collect.
    const bool claimable = ClaimableFundSteps(kind).Any();
    const bool onSale = !claimable && !IsFundBought(kind);
    SetShown(page, "Button(buy)", onSale);
    SetShown(page, "Button(Onekey)", !onSale);
    SetShown(page, "Button(Onekey)/new", claimable);
}

void guiMarket::UpdatePasscardUIInfo() {
    const Node* page = _pages[kPasscardTab];
    const Player& player = *LocalPlayer();
    SetText(page, "TextMeshPro Text(level)", std::to_string(player.GetLuxuryPasscardLevel()));
    DrawPassBar(page->Require("Track"), player);
    const uint32_t left = FundCycleSecondsLeft();
    FormatFill(
        page, "TextMeshPro Text(time)",
        guiManager::GetOverlayColorString(OfferTimeText(left), left >= Calendar::kSecondsPerDay, "2F8706", "D41D11"));

    // The last level stays in view beside the list.
    if (const size_t levels = MarketTable()._arrFundConditionStep[kPass].size(); levels > 0) {
        // With 30 levels the list holds indices 0 to 28 and the fixed cell draws 29. The test for
        // an empty table keeps levels - 1 from wrapping.
        RefreshList(page->Require<RecyclingList>("Image (Reward)/List"), levels - 1);
        Node* last = page->Require("Image (Reward)/uiSuperPasscardCell (Final)");
        last->Require<uiSuperPasscardCellCallback>()->UpdateCellInfo(last, static_cast<uint32_t>(levels - 1));
    }
    SetShown(page, "Grid (buttons)/Button(Unlock)", !IsFundBought(kPass));
    FormatFill(page, "Grid (buttons)/Button(Unlock)/TextMeshPro Text (exp)",
               MarketDataConfig::_fLuxuryAddonExpPercent * 100);
}

void guiMarket::OnClickFundMenuTab(int32_t idx) {
    _idxFundTab = idx;
    // Must be set before the redraw, so that the newly chosen fund scrolls to its own open step.
    _bAutoFix = true;
    UpdateUIInfo();
}

void guiMarket::ShowFundIAP() {
    // The fund kind goes along as the window's argument, so one purchase window serves both funds
    // and, with kPass, the luxury pass.
    Gui()->ShowWnd(eUIFundBuyType, GetCurrentMarketFundType());
}

void guiMarket::OnClickFundOnekeyGet() {
    ClaimAllFundSteps(GetCurrentMarketFundType());
}

void guiMarket::OnClickBuySuperPasscard() {
    Gui()->ShowWnd(eUIFundBuyType, kPass);
}

void guiMarket::OnClickPasscardGo() {
    Gui()->ShowWnd(eUIMissionAchievementType);
}

void guiMarket::OnClickBuyLevel() {
    Gui()->ShowWnd(eUICommonType, eCDTSuperPasscardBuyLevel);
}

void guiMarket::OnClickOnekeyGet() {
    ClaimAllFundSteps(kPass);
}

}  // namespace tarnvale
