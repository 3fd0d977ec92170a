/*
 * Advertises one of two month cards and lists what buying it would bring. Show and the tab buttons
 * both go through OnClickTab, which stores the index and redraws. UpdateUIInfo looks the card up
 * afresh, fills the labels from the card and its fixed pitch, and has AllThatComesWith add up the
 * rewards for the ten slots. Between two drawings the tab index is the one piece of state that
 * decides what is shown.
 */
#include "ui/shop/guiIapRecommend.h"

#include "data/tables/MarketDataConfig.h"
#include "data/tables/VipConfig.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/shop/MonthCards.h"
#include "ui/shop/Purchases.h"
#include "ui/shop/RewardTotals.h"

namespace tarnvale {
namespace {

constexpr size_t kSlots = 10;

/// The advertised figures are fixed, whatever the tables say.
struct Pitch {
    uint32_t discount;
    // More than a label: it also sets how far AllThatComesWith goes through the VIP rewards.
    uint32_t vipLevel;
    uint32_t battleSpeed;
    uint32_t value;
};
constexpr Pitch kMonthcardPitch{10000, 2, 3, 3000};
constexpr Pitch kSuperMonthcardPitch{5000, 3, 4, 5000};

const WindowClass<guiIapRecommend> kWindow("layouts/shop/IapRecommend");

}  // namespace

void guiIapRecommend::OnCreate() {
    _info = Require("Image(Context)/Image (Info)");
    _arrItemSlot = RequireAll<Button>(_info, "Grid (item)/Slot ({0})", kSlots);
    _tabs = RequireAll<Button>(_info, "Image (Menu)/Button ({0})", _UI_TAB_MAX_);
    for (uint32_t i = 0; i < _tabs.size(); ++i) _tabs[i]->onClick.Add([this, i] { OnClickTab(i); });
    _btnBuy = OnClick("Image(Context)/Image (Info)/Button (Buy)", [this] { OnClickBuy(); });
    CloseOnClick("");
    CloseOnClick("Image(Context)/Image(BG)/Button");
}

void guiIapRecommend::Show(int32_t nTab, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nTab, nData2, nData3);
    OnClickTab(nTab);
}

void guiIapRecommend::UpdateUIInfo() {
    if (!IsShowing() || !CanShowOffers()) return;
    const std::optional<MonthCard> card = MonthCard::Find(IsSuper());
    // Both cards have to be found, though one is drawn; otherwise the window keeps what it showed
    // before.
    if (!card || !MonthCard::Find(!IsSuper())) return;
    DrawTabs();

    const Pitch& pitch = IsSuper() ? kSuperMonthcardPitch : kMonthcardPitch;
    const uint32_t days = card->row->_uContinueDays;
    SetShown(_info, "TextMeshPro Text (totaldiamond)", !IsSuper());
    FormatFill(_info, "TextMeshPro Text (totaldiamond)", card->diamondsDaily);
    SetShown(_info, "TextMeshPro Text (totaldiamond2)", IsSuper());
    // This total joins the immediate diamonds with the daily ones over the full term: 300 at once
    // and 100 a day for 30 days make 3300. The other card's label gives the daily amount alone.
    FormatFill(_info, "TextMeshPro Text (totaldiamond2)", days, card->diamondsNow + card->diamondsDaily * days);
    FormatFill(_info, "TextMeshPro Text (discount)", pitch.discount);
    FormatFill(_info, "TextMeshPro Text (viplev)", pitch.vipLevel);
    FormatFill(_info, "TextMeshPro Text (speed)", pitch.battleSpeed);
    FormatFill(_info, "Image (double)/TextMeshPro Text", pitch.value);
    SetSprite(_info, "Picture", card->row->GetIcon());

    SetText(_info, "TextMeshPro Text (iap)", PriceText(*card->row));
    // While the card is still running, its price and the buy button stay hidden.
    SetShown(_info, "TextMeshPro Text (iap)", card->secondsLeft == 0);
    SetShown(_btnBuy, card->secondsLeft == 0);
    AllThatComesWith(*card, pitch.vipLevel).Draw(*this, _arrItemSlot);
}

void guiIapRecommend::DrawTabs() {
    SelectTab(_tabs, _idxMenuTab);
    for (uint32_t i = 0; i < _tabs.size(); ++i) {
        const Node* label = _tabs[i]->GetNode()->Require(kLabel);
        label->Require<uiColorSelecter>()->ChangeColor(i == _idxMenuTab ? 0 : 1);
        if (i != _idxMenuTab) continue;
        // Both titles copy the label of the open tab, so a tab's name is kept in one place.
        for (const char* title : {"TextMeshPro Text (title)", "TextMeshPro Text (title2)"})
            SetText(_info, title, label->Require<Text>()->GetText());
    }
}

RewardTotals guiIapRecommend::AllThatComesWith(const MonthCard& card, uint32_t vipLevel) const {
    RewardTotals totals;
    // The super card's daily goods count for its whole term: 100 diamonds a day for 30 days are
    // listed as 3000. The other card's daily diamonds are left out.
    if (IsSuper()) {
        totals.Add(eMoneyDiamond, card.diamondsDaily * card.row->_uContinueDays);
        totals.Add(eMoneyAwakenPotion, card.potionsDaily * card.row->_uContinueDays);
    } else {
        totals.Add(eMoneyDiamond, card.diamondsNow);  // The card's table counts them a second time.
    }
    const Player& player = *LocalPlayer();
    // The gifts for a first purchase are listed as long as the player's purchase total is 0.
    if (player.GetPlayerData()->uTotalIAP == 0) {
        for (const uint32_t gift : MarketTable().listIapRewardDroptable) totals.AddDroptable(gift);
    }
    totals.AddDroptable(card.row->_idDropTable);

    const VipData* own = player.GetVipData();
    for (uint32_t level = 1; own && level <= vipLevel; ++level) {
        const VipData* row = Tables()->GetVipConfig()->GetVipData(level);
        const bool taken = player.GetPlayerData()->uVipLevelRewardMask & GobalFun::GetBitsMask(level);
        // Levels the player has already reached are skipped, whether or not their reward was
        // taken. At level 1 with a pitch of 3, levels 2 and 3 add their packages, unless the mask
        // marks them as taken.
        if (row && own->_uLevel < level && !taken) totals.AddDroptable(row->_idRewardPackage);
    }
    return totals;
}

void guiIapRecommend::OnClickTab(uint32_t idx) {
    _idxMenuTab = idx;
    UpdateUIInfo();
}

void guiIapRecommend::OnClickBuy() {
    // The row needs no check here, since BuyProduct does nothing without one.
    BuyProduct(MonthCard::Row(IsSuper()));
}

}  // namespace tarnvale
