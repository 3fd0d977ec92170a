/*
 * Shows a chain of supply steps in which just the step at ucCampaignSupplyGotStep can be taken.
 * LockOf decides what that step needs, and both the badge and the tap follow its answer. A tap
 * then either requests the reward, offers a month card or starts a purchase. The cells themselves
 * are drawn from the step position alone, without asking LockOf.
 */
#include "ui/events/guiCampaignSupply.h"

#include "data/tables/MarketDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "model/PlayerBookkeeping.h"
#include "ui/events/EventUi.h"
#include "ui/shop/Purchases.h"
#include "ui/shop/guiMarket.h"

namespace tarnvale {

using bookkeeping::_IAP_CAMPAIGN_SUPPLY_MARKETID_;
using bookkeeping::ValueAt;

namespace {

const WindowClass<guiCampaignSupply> kWindow("layouts/events/CampaignSupply");

/// What stands between the player and a step.
enum class Lock { None, MonthCard, SuperMonthCard, Purchase, UnknownRow };

const MissionActivityConfig& Chain() {
    return *Tables()->GetMissionActivityConfig();
}

uint32_t UnlockId(size_t step) {
    return ValueAt(Chain().vecCampaignSupplyRewardUnlockMarketFlag, step);
}

const MarketItemData* UnlockRow(size_t step) {
    return Tables()->GetMarketConfig()->GetData(UnlockId(step));
}

Lock LockOf(size_t step, const _stPlayerData& data) {
    // An unlock id of 0 marks a free step, and so must be sorted out before the market table is
    // searched.
    if (UnlockId(step) == 0) return Lock::None;
    const MarketItemData* row = UnlockRow(step);
    if (!row) return Lock::UnknownRow;
    const uint32_t now = Kernel()->GetServerTime();
    switch (row->_eType) {
        // A card still counts during the very second in which it expires, because the comparison
        // includes equality.
        case eMarketItemTypeMonthCard: return data.uMonthcardExpireTime >= now ? Lock::None : Lock::MonthCard;
        case eMarketItemTypeSuperMonthcard:
            return data.uSuperMonthcardExpireTime >= now ? Lock::None : Lock::SuperMonthCard;
        // Any other kind of row asks for a purchase, whatever the player's record says.
        default: return Lock::Purchase;
    }
}

}  // namespace

void guiCampaignSupply::OnCreate() {
    _arrCell = RequireAll(GetNode(), "Image(Context)/Image (Info)/Scroll/Image (cells)/Image ({0})", _UI_MAX_CELL_);
    for (size_t i = 0; i < _arrCell.size(); ++i)
        ResetButton(_arrCell[i]->Require<Button>("Button"), [this, i] { OnClickGet(i); });
    CloseOnClick("");
    CloseOnClick("Image(Context)/Button(Close)");
}

void guiCampaignSupply::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    // Opening the window counts as having looked: a locked step's badge stays off until SetRPAgain
    // is called. A free step keeps its badge.
    _bRPEveryEnterGame = false;
    UpdateUIInfo();
}

void guiCampaignSupply::OnFixedUpdate() {
    if (EveryNthFrame(kFramesPerCountDown)) UpdateLeaveTime();
}

void guiCampaignSupply::UpdateLeaveTime() {
    FormatFill(GetNode(), "Image(Context)/Image (Info)/TextMeshPro Text (time)",
               GobalFun::FormatLeaveTime(Kernel()->GetWeekEndLeaveTime(), false));
}

void guiCampaignSupply::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    UpdateLeaveTime();
    const size_t current = LocalRecord()->ucCampaignSupplyGotStep;
    // Stops at the shorter of the cells and the rewards, which lets UpdateCell index the reward
    // list directly.
    for (size_t step = 0; step < _arrCell.size() && step < Chain().vecCampaignSupplyReward.size(); ++step) {
        // Taken steps disappear: with 3 taken, cells 0 to 2 are hidden, cell 3 is the current one
        // and the later ones carry a lock.
        SetShown(_arrCell[step], step >= current);
        if (step >= current) UpdateCell(step, step == current);
    }
}

void guiCampaignSupply::UpdateCell(size_t step, bool current) {
    const Node* cell = _arrCell[step];
    // Set just for the one market id that is sold as a pack. Such a step shows a price and the
    // pack's own drop table; if its market row is missing, it falls back to the chain's reward.
    const MarketItemData* pack = UnlockId(step) == _IAP_CAMPAIGN_SUPPLY_MARKETID_ ? UnlockRow(step) : nullptr;
    FormatFill(cell, kLabel, ValueAt(Chain().vecCampaignSupplyValue, step));
    SetShown(cell, "Button/Image (lock)", !current);
    SetShown(cell, "Button/new", current);
    if (pack && HasPurchaseManager()) SetText(cell, "Button/TextMeshPro Text", PriceText(*pack));
    UpdateRewardSlot(pack ? pack->_idDropTable : Chain().vecCampaignSupplyReward[step],
                     RequireAll<Button>(cell, "Grid (item)/Slot ({0})", kRewardSlots));
}

bool guiCampaignSupply::IsRedPointLogic(uint32_t) {
    const _stPlayerData* data = LocalRecord();
    if (!data || !CheckSystemOpen(eSLockCampaignSupply)) return false;
    // Once the last step is taken the counter equals the chain's length, and there is nothing left
    // to light a badge for.
    if (data->ucCampaignSupplyGotStep >= Chain().vecCampaignSupplyReward.size()) return false;
    const Lock lock = LockOf(data->ucCampaignSupplyGotStep, *data);
    // A step whose market row is missing lights no badge, since a tap on it would do nothing.
    return lock == Lock::None || (lock != Lock::UnknownRow && _bRPEveryEnterGame);
}

void guiCampaignSupply::OnClickGet(size_t idx) {
    const _stPlayerData* data = LocalRecord();
    if (!data || !HasPurchaseManager()) return;
    // Just the current step answers a tap; later cells are visible but have to wait their turn.
    if (idx >= Chain().vecCampaignSupplyReward.size() || idx != data->ucCampaignSupplyGotStep) return;
    switch (LockOf(idx, *data)) {
        case Lock::None: Net()->Request_Action(actionCampaignSupplyGetReward, data->ucCampaignSupplyGotStep); break;
        case Lock::MonthCard: OfferMonthCard(false); break;
        case Lock::SuperMonthCard: OfferMonthCard(true); break;
        case Lock::Purchase: BuyProduct(UnlockRow(idx)); break;
        case Lock::UnknownRow: break;
    }
}

void guiCampaignSupply::OfferMonthCard(bool super) {
    // A player who has not paid anything yet gets the recommendation window on top, and this one
    // stays open. Others are taken to the market.
    if (LocalRecord()->uTotalIAP == 0) return Gui()->ShowWnd(eUIIapRecommendType, super ? 1 : 0);
    OnClickClose();
    LeaveTeamSelection();
    GoToHomePage(eUIMarketType);
    // The tab is chosen after the market has been opened, as it is a tab of that window.
    Gui()->GetMarketWnd()->OnClickMenuTab(guiMarket::kMonthcardTab);
}

}  // namespace tarnvale
