/*
 * Offers a set of packs, one to a tab, that differs between working days and the weekend. Show
 * settles which set applies, and that flag then drives both PackOfTab and the countdown.
 * UpdateUIInfo draws the pack of the chosen tab and records its id, which is what OnClickBuy later
 * purchases. The red point works from the login day that Show stores for each role.
 */
#include "ui/shop/guiWeekPack.h"

#include "data/tables/MarketDataConfig.h"
#include "engine/host/Prefs.h"
#include "model/PlayerBookkeeping.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"
#include "ui/shop/Purchases.h"

namespace tarnvale {
namespace {

constexpr size_t kSlots = 4;
constexpr int32_t kSunday = 0;
constexpr int32_t kSaturday = 6;
constexpr uint32_t kWeekendSeconds = 2 * Calendar::kSecondsPerDay;

const WindowClass<guiWeekPack> kWindow("layouts/shop/WeekPack");

/// Holds the login day on which this role last opened the window.
std::string LastSeenKey(const Player& player) {
    return Format("REZUVIVA_WEEKPACK_RP_{0}", player.GetRoleId());
}

int32_t LoginDay(const Player& player) {
    return static_cast<int32_t>(player.GetPlayerData()->uLoginDays);
}

}  // namespace

void guiWeekPack::OnCreate() {
    _panel = Require("Image(Context)/Image (week)");
    _tabs = RequireAll<Button>(GetNode(), "Image(Context)/Image (Menu)/Button ({0})", _UI_MENU_TAB_MAX_);
    for (size_t i = 0; i < _tabs.size(); ++i) _tabs[i]->onClick.Add([this, i] { OnClickMenuTab(i); });
    OnClick("Image(Context)/Image (week)/Button(buy)", [this] { OnClickBuy(); });
    CloseOnClick("Image(Context)/Button (close)");
}

void guiWeekPack::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    // Opening the window puts the red point out, and the login day stored below keeps the same day
    // from counting as unseen.
    _bRP = false;
    const int32_t day = Kernel()->GetServerDateTime().DayOfWeek();
    _bWeekEnd = day == kSaturday || day == kSunday;
    UpdateUIInfo();
    if (const Player* player = LocalPlayer()) Prefs::SetInt(LastSeenKey(*player), LoginDay(*player));
}

bool guiWeekPack::IsPackActiveNow() {
    const Player* player = LocalPlayer();
    return player && bookkeeping::AreAdvancedFundsOpen(*player) && player->isFirstIAPAllGot();
}

bool guiWeekPack::IsRedPointLogic(uint32_t) {
    const Player* player = LocalPlayer();
    if (!player) return false;
    // The default of -1 differs from a normal login day, so a role with nothing stored gets the
    // point. Once lit, it stays on until Show clears it.
    if (!_bRPInit && Prefs::GetInt(LastSeenKey(*player), -1) != LoginDay(*player)) _bRP = _bRPInit = true;
    return _bRP;
}

// Gives null for a tab beyond the end of the current list. The answer depends on _bWeekEnd, so
// Show sets that before it draws.
const MarketItemData* guiWeekPack::PackOfTab(size_t idx) const {
    const std::vector<uint32_t>& packs = _bWeekEnd ? MarketTable()._listWeekendPack : MarketTable()._listNotWeekendPack;
    return idx < packs.size() ? MarketTable().GetData(packs[idx]) : nullptr;
}

void guiWeekPack::UpdateUIInfo() {
    if (!IsShowing() || !CanShowOffers()) return;
    const MarketItemData* row = PackOfTab(_idxMenuTab);
    // A tab without a pack changes nothing: the panel, the highlighted tab and the id to buy all
    // stay with the last pack drawn.
    if (!row) return;
    _idMarketPack = row->_id;
    for (const int label : {1, 2}) SetText(_panel, Format("TextMeshPro Text (des{0})", label), row->_gtDesc.GetText());
    FormatFill(_panel, "TextMeshPro Text (value)", row->uDiscountShowValue);
    SetSprite(_panel, "Picture", row->GetIcon());
    UpdateLeaveTime();

    SetShown(_panel, "Button(buy)", PurchasesLeft(*row) > 0);
    SetShown(_panel, "Image (empty)", PurchasesLeft(*row) == 0);
    FormatFill(_panel, "Button(buy)/TextMeshPro Text (limit)", PurchasesLeftText(*row));
    SetText(_panel, "Button(buy)/TextMeshPro Text", PriceText(*row));
    UpdateRewardSlot(row->_idDropTable, RequireAll<Button>(_panel, "Grid/Slot ({0})", kSlots));

    SelectTab(_tabs, _idxMenuTab);
    for (size_t tab = 0; tab < _tabs.size(); ++tab) {
        if (const MarketItemData* pack = PackOfTab(tab)) SetTabTitle(_tabs[tab], *pack);
    }
}

void guiWeekPack::OnFixedUpdate() {
    if (EveryNthFrame(kCountDownFrames)) UpdateLeaveTime();
}

// Weekend packs run to the end of the week, the others to two days before it. With three days
// left, a working-day pack shows one day. The min stops the unsigned subtraction at 0 if the
// window is still open when the weekend begins.
void guiWeekPack::UpdateLeaveTime() {
    const uint32_t week = Kernel()->GetWeekEndLeaveTime();
    FormatFill(_panel, "TextMeshPro Text (time)",
               OfferTimeText(_bWeekEnd ? week : week - std::min(week, kWeekendSeconds)));
}

void guiWeekPack::OnClickMenuTab(size_t idx) {
    _idxMenuTab = idx;
    UpdateUIInfo();
}

void guiWeekPack::OnClickBuy() {
    if (HasPurchaseManager() && RequireFreeSlots()) BuyOrClaim(MarketTable().GetData(_idMarketPack));
}

}  // namespace tarnvale
