/*
 * Sells extra idle income at a price that depends on how many purchases were made today. That
 * count indexes both the minutes and the cost table. Show uses it, together with the VIP limit, to
 * choose between the buy button and the one for an exhausted day, and OnClickBuy looks the price
 * up afresh before sending the request.
 */
#include "ui/framework/dialogs/uiCommonDialog_QuickIdle.h"

#include "data/tables/IdleConfig.h"
#include "data/tables/VipConfig.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

constexpr uint32_t kRoomForIdleReward = 40;

const LayoutComponent<uiCommonDialog_QuickIdle> kComponent("uiCommonDialog_QuickIdle");

/// Null when the table offers no purchase after `bought` others.
const uint32_t* PriceAfter(uint32_t bought) {
    const IdleConfig& idle = *Tables()->GetIdleConfig();
    // Both tables must reach the index: with 4 entries of minutes, 3 earlier purchases still find
    // a price and 4 do not.
    return bought < idle.vecQuickIdleMinutes.size() ? RowAt(idle.vecQuickIdleCostDiamond, bought) : nullptr;
}

}  // namespace

void uiCommonDialog_QuickIdle::OnCreate() {
    _txtTimeDesc = Require<Text>("Image(Context)/TextMeshPro Text(desc)");
    _txtLeaveTimes = Require<Text>("Image(Context)/TextMeshPro Text(todaytime)");
    _txtResetTime = Require<Text>("Image(Context)/TextMeshPro Text(reset)");
    _btnBuy = OnClick("Image(Context)/Grid (Buttons)/Button (Buy)", [this] { OnClickBuy(); });
    _btnTimeEmpty = OnClick("Image(Context)/Grid (Buttons)/Button (Cool)", [this] { OnClickEmtpy(); });
    CloseOnClick("");
    CloseOnClick("Image(Context)/Image(BG)/Button");
}

void uiCommonDialog_QuickIdle::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiCommonDialog::Show(nData1, nData2, nData3);
    const Player* player = LocalPlayer();
    if (!player) return;
    const uint32_t bought = player->GetPlayerData()->usTodayQuickIdleTimes;
    // Without VIP data the limit is 0, which leaves nothing to buy.
    const uint32_t limit = player->GetVipData() ? player->GetVipData()->uPerdayQuickIdleTimes : 0;
    // Fills in the countdown at once, so that no old text shows until the next update.
    OnUpdate();
    // The numbers are unsigned, so the comparison keeps a count above the limit from wrapping to a
    // huge remainder.
    FormatFill(_txtLeaveTimes, bought < limit ? limit - bought : 0);
    const std::vector<uint32_t>& minutes = Tables()->GetIdleConfig()->vecQuickIdleMinutes;
    // After the last entry the description stays with it: with 4 entries, 6 purchases still show
    // entry 3.
    if (minutes.empty())
        _txtTimeDesc->SetText("");
    else
        FormatFill(_txtTimeDesc, minutes[std::min<size_t>(bought, minutes.size() - 1)]);

    const uint32_t* price = bought < limit ? PriceAfter(bought) : nullptr;
    SetShown(_btnBuy, price != nullptr);
    SetShown(_btnTimeEmpty, price == nullptr);
    Text* label = _btnBuy->GetNode()->Require<Text>(kLabel);
    // A price of zero is not the same as no price: the button stays, with the text its
    // languageSwitch holds in place of a diamond cost.
    if (price) label->SetText(*price != 0 ? Format("<sprite=0>{0}", *price) : languageSwitch::Of(label)->GetORGTxt());
}

void uiCommonDialog_QuickIdle::OnUpdate() {
    const uint32_t left = Kernel()->GetServerTodayEndTime() - Kernel()->GetServerTime();
    FormatFill(_txtResetTime, GobalFun::FormatLeaveTime(left, false));
}

void uiCommonDialog_QuickIdle::OnClickBuy() {
    const Player* player = LocalPlayer();
    if (!player) return;
    // Exactly 40 empty slots are enough.
    if (player->GetBackPackage()->GetEmptySlotAmount() < kRoomForIdleReward)
        return Gui()->ShowTips(GameTxt(eGTDBackpackSizeLess), Color::Green());
    const uint32_t bought = player->GetPlayerData()->usTodayQuickIdleTimes;
    const uint32_t* price = PriceAfter(bought);
    if (!price) return;
    if (player->GetDiamond() < *price) return Gui()->ShowDialogTip(GameTxt(eGTDDiamondLess));
    // The count goes along with the request and tells which purchase is meant.
    Net()->Request_Action(actionBuyQuickIdle, bought);
}

void uiCommonDialog_QuickIdle::OnClickEmtpy() {
    OnClickClose();
    Gui()->ShowWnd(eUINavFrame, eUIMarketType);
    Gui()->ShowWnd(eUIVipLevelInfoType);
}

}  // namespace tarnvale
