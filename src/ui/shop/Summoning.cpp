/*
 * Weighs a summon against what the player owns and sends the request when it can be paid for. The
 * constructor of SummonOffer reads tickets, price and money once, and Order and ShowCost both
 * judge by that snapshot, so a change in the player's holdings calls for a new offer. Order does
 * not look at hero slots; CheckHeroRoom is a separate step for the caller.
 */
#include "ui/shop/Summoning.h"

#include "core/screens/Screens.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/items/ItemRules.h"
#include "ui/shop/Purchases.h"

namespace tarnvale {
namespace {

void ShowWhereToGet(eUIGameWndType opener, uint32_t idItem, uint32_t amount) {
    if (opener != eWndMax) Gui()->ShowWnd(eUIHelpGotoType, opener, idItem, amount);
}

}  // namespace

bool CheckHeroRoom(const Player& player, uint32_t heroes) {
    if (player.GetMolinAmount() + heroes <= player.GetHeroSlotsCap()) return true;
    const GameDataConfig& game = *Tables()->GetGameConfig();
    // While the cap can still be raised, the dialog for extending it opens in addition to the tip.
    if (player.GetPlayerData()->usMolinSlotExtendSize + game._uMolinDefaultSlots < game._uMolinSlotsMax) {
        Gui()->ShowWnd(eUICommonType, eCDTExtendMolinSlotsCap);
    }
    Gui()->ShowDialogTip(GameTxt(eGTDHeroSlotsNeed));
    return false;
}

SummonOffer::SummonOffer(const Player& player, uint32_t kind, uint32_t times)
    : kind(kind), times(times), heroes(player.GetMolinAmount()) {
    moneyType = IsGuild() ? eMoneyGuild : eMoneyDiamond;
    money = player.GetMoney(moneyType);
    // An unknown kind must not index the market arrays. It keeps ticket and price at 0, and Order
    // then sends nothing.
    if (kind >= eMarketSpinTypeMax) return;
    const MarketDataConfig& market = MarketTable();
    idTicket = market.arrSpinTicket[kind];
    tickets = idTicket == 0 ? 0 : OwnedAmount(idTicket);
    price = times == 1 ? market.arrSpinOneCostDiamond[kind] : market.arrSpinTenCostDiamond[kind];
}

bool SummonOffer::IsGuild() const {
    return kind == eMarketSpinTypeGuild;
}

bool SummonOffer::IsSoldForDiamonds() const {
    return price != 0 && !Screens().Channel().IsChinaChannel();
}

bool SummonOffer::Order(bool allowDiamonds, eUIGameWndType guideFrom) const {
    if (HasTickets()) return Send(true);
    // Guild money counts here just when it covers the price, so a shortage falls through to the
    // tickets or the tip. Diamonds enter the branch even when short, and the player is then shown
    // where to get the difference.
    const bool moneyMayPay = IsGuild() ? price != 0 && HasMoney() : allowDiamonds && IsSoldForDiamonds();
    if (moneyMayPay) {
        if (HasMoney()) return Send(false);
        // HasMoney has just failed, so the difference cannot wrap: a price of 1000 against 300
        // asks for 700.
        ShowWhereToGet(guideFrom, eMoneyDiamond, price - money);
    } else if (idTicket != 0) {
        OfferTickets(guideFrom);
    } else if (IsGuild()) {
        Gui()->ShowDialogTip(GameTxt(eGTDGuildScoreLess));
    }
    return false;
}

bool SummonOffer::Send(bool useTickets) const {
    Net()->Request_Action(actionMolinSpin, kind, heroes, useTickets, times);
    return true;
}

void SummonOffer::OfferTickets(eUIGameWndType guideFrom) const {
    const ItemData* ticket = ItemRow(idTicket);
    if (ticket && ticket->_fOnekeyDiamond > 0) {
        // Order comes here with fewer tickets than needed, so the dialog asks for the shortfall:
        // 10 summons with 3 tickets held ask for 7.
        Gui()->ShowWnd(eUICommonType, eCDTBuyResources, idTicket, times - tickets);
    } else {
        ShowWhereToGet(guideFrom, idTicket, times);
    }
}

void SummonOffer::ShowCost(const Node* button, bool inTickets, bool markShort) const {
    const ItemData* ticket = ItemRow(idTicket);
    SetShown(button, "Image (ticket)", inTickets);
    SetSprite(button, "Image (ticket)", ticket ? ticket->GetIcon() : nullptr);
    SetText(button, "Cost", inTickets ? Format("x{0}", times) : MoneyLabel(moneyType, std::to_string(price)));
    if (inTickets || markShort)
        button->Require<uiColorSelecter>("Cost")->ChangeColor(inTickets ? !HasTickets() : !HasMoney());
}

}  // namespace tarnvale
