/*
 * Shows the rewards that follow a first purchase, day by day, and offers the one step open to the
 * player. UpdateUIInfo fills the slots from the market table, sets the got marks from the player's
 * flags and leaves one of four buttons showing. Buying leads to the market, and getting sends
 * requests to the server. Both then close the dialog without waiting for a result, and the next
 * Show reads the player's data afresh.
 */
#include "ui/framework/dialogs/uiCommonDialog_FirstIap.h"

#include "core/screens/Screens.h"
#include "data/tables/MarketDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"
#include "ui/shop/guiMarket.h"

namespace tarnvale {
namespace {

constexpr size_t kSlotsADay = 4;

const LayoutComponent<uiCommonDialog_FirstIap> kComponent("uiCommonDialog_FirstIap");

}  // namespace

void uiCommonDialog_FirstIap::OnCreate() {
    for (uint32_t day = 0; day < _UI_FIRST_IAP_DAYS_; ++day) {
        const Node* grid = Require(Format("Image(Context)/Image(Info)/Image (list)/Cell ({0})/Grid (item)", day));
        _arrItemSlots[day] = RequireAll<Button>(grid, "Slot ({0})", kSlotsADay);
    }
    _btnBuy = OnClick("Image(Context)/Image(Info)/Button (Buy)", [this] { OnClickBuy(); });
    _btnGet = OnClick("Image(Context)/Image(Info)/Button (Get)", [this] { OnClickGet(); });
    _btnTomorrow = CloseOnClick("Image(Context)/Image(Info)/Button (Tomorrow)");
    // Gets no click handler here, unlike the other three: it only tells that everything has been
    // claimed.
    _btnGotAll = Require<Button>("Image(Context)/Image(Info)/Button (GotAll)");
    CloseOnClick("Image(Context)/Image(BG)/Button");
}

void uiCommonDialog_FirstIap::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiCommonDialog::Show(nData1, nData2, nData3);
    UpdateUIInfo();
}

void uiCommonDialog_FirstIap::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    if (!IsShowing() || !player) return;
    const _stPlayerData& data = *player->GetPlayerData();
    for (uint32_t day = 0; day < _UI_FIRST_IAP_DAYS_; ++day) {
        // A day without a table entry keeps the slots it had, but its got marks are still set
        // below.
        if (const uint32_t* reward = RowAt(Tables()->GetMarketConfig()->listIapRewardDroptable, day))
            UpdateRewardSlot(*reward, _arrItemSlots[day]);
        // The days use consecutive flags: day 0 tests eIAPFirstRewardStep1 and day 2 the flag two
        // after it, so these flags must stay next to each other.
        const bool got = data.uWelfareFlag & GobalFun::GetBitsMask(eIAPFirstRewardStep1 + day);
        for (const Button* slot : _arrItemSlots[day]) SetShown(slot->GetNode(), "Image (got)", got);
    }
    // The first test that holds wins. A player who has paid nothing can only buy, and a reward
    // that is ready comes before any closing state. What remains is a player who has paid and
    // still has days to wait for.
    const Button* due = data.uTotalIAP == 0                                          ? _btnBuy
                        : player->isCanGetFirstIAPReward(Player::kAnyFirstIAPReward) ? _btnGet
                        : player->isFirstIAPAllGot()                                 ? _btnGotAll
                                                                                     : _btnTomorrow;
    for (const Button* button : {_btnBuy, _btnGet, _btnGotAll, _btnTomorrow}) SetShown(button, button == due);
}

void uiCommonDialog_FirstIap::OnClickBuy() {
    if (!LocalPlayer()) return;
    // An open team selection is left before the market page comes up, and the tab is chosen only
    // once that page is shown.
    if (Gui()->IsWndShow(eUISelectTeamType)) Screens().SelectTeam().OnClickBack(false);
    Screens().NavFrame().ShowNavPage(eUIMarketType);
    Gui()->GetMarketWnd()->OnClickMenuTab(guiMarket::kMonthcardTab);
    OnClickClose();
}

void uiCommonDialog_FirstIap::OnClickGet() {
    const Player* player = LocalPlayer();
    if (!player) return;
    // Space is checked before any request goes out. When it is short the dialog stays open, so the
    // player can make room and press again.
    if (player->GetBackPackage()->GetEmptySlotAmount() < _COMMON_REWARD_NEED_SLOTS_)
        return Gui()->ShowDialogTip(GameTxt(eGTDBackpackSizeLess));
    // Every day not yet claimed is asked for; the server grants only the first.
    for (uint32_t day = 0; day < Tables()->GetMarketConfig()->listIapRewardDroptable.size(); ++day) {
        if (player->isCanGetFirstIAPReward(day)) Net()->Request_Action(actionIAPFirstRewardPack, day);
    }
    OnClickClose();
}

}  // namespace tarnvale
