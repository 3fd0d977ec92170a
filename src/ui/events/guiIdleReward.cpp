/*
 * Shows the result of collecting idle income: the time covered, the rates per minute with their
 * bonuses, and the items gained. ShowInfo keeps a copy of the server's reply, and UpdateUIInfo
 * draws from it once the window is showing and the player's VIP data is there, so the two may come
 * in either order. Drawing also rebuilds the item list, which the cells and the delayed collect
 * effect then read. The cell class serves a second window as well and picks its source by which
 * window is open.
 */
#include "ui/events/guiIdleReward.h"

#include <cmath>

#include "data/tables/GuildConfig.h"
#include "data/tables/IdleConfig.h"
#include "data/tables/VipConfig.h"
#include "model/PlayerBookkeeping.h"
#include "net/wire/Messages.h"
#include "ui/events/EventUi.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/heroes/guiHeroFireReset.h"
#include "ui/items/guiItemDesc.h"

namespace tarnvale {

using bookkeeping::ValueAt;

namespace {

constexpr float kCollectDelay = 0.35f;
constexpr size_t kFewestCells = 10;
constexpr std::string_view kBonusColor = "<color=#0EDB29>";

const WindowClass<guiIdleReward> kWindow("layouts/events/IdleReward");
const LayoutComponent<uiIdleRewardCellCallback> kCell("uiIdleRewardCellCallback");

}  // namespace

void guiIdleReward::OnCreate() {
    _tfInfo = Require("Image(Context)/Image (Info)");
    CloseOnClick("Image(Context)/Image(BG)/Button");
    OnClick("Image(Context)/Image (Info)/Button (vipaddon)", [this] { OnClickVipInfo(); });
    OnClick("Image(Context)/Image (Info)/Button (guildaddon)", [this] { OnClickGuildAddon(); });
    OnClick("Image(Context)/Image (Info)/Button(Get)", [this] { OnClickGet(); });
}

void guiIdleReward::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    // Draws whatever reply is already held; without one this returns early, and ShowInfo draws
    // later.
    UpdateUIInfo();
    // By then the kernel has handed over the new reply.
    Invoke("DelayShowCollectEffect", kCollectDelay, [this] { DelayShowCollectEffect(); });
}

void guiIdleReward::ShowInfo(const MSG_INFO_ACTION& reply) {
    // The reply is copied, as the window reads it again at every refresh.
    _msg = std::make_shared<MSG_INFO_ACTION>(reply);
    UpdateUIInfo();
}

void guiIdleReward::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    const VipData* vip = player ? player->GetVipData() : nullptr;
    if (!IsShowing() || !vip || !_msg) return;
    FormatFill(_tfInfo, "TextMeshPro Text (level)", guiManager::GetLevelFormat(player->GetMaxMapLev()));
    UpdateTime(*vip);
    UpdateBonuses(*vip);
    UpdateIncome(player->GetMaxMapLev(), *vip);
    UpdateItems();
}

void guiIdleReward::UpdateTime(const VipData& vip) {
    // The cap is the base minutes plus the VIP extra, in seconds. For example, 600 + 120 minutes
    // give 43200 seconds, and the text below then names 12 hours.
    const uint32_t cap =
        (Tables()->GetIdleConfig()->uIdleOfflineBaseMinutes + vip._uIdleTimeAddonMin) * Calendar::kSecondsPerMinute;
    // Taken in 64 bits, so that a start time ahead of the server time gives a negative number,
    // which is then raised to one minute, instead of wrapping round.
    const int64_t elapsed =
        std::max<int64_t>(int64_t{Kernel()->GetServerTime()} - _msg->idRole, Calendar::kSecondsPerMinute);
    const bool full = elapsed > cap;
    SetText(_tfInfo, "TextMeshPro Text (time)",
            GameTxt(full ? eGTDIdleDescFull : eGTDIdleDesc, GobalFun::FormatLeaveTime(full ? cap : _msg->uData4, false),
                    cap / Calendar::kSecondsPerHour));
}

void guiIdleReward::UpdateBonuses(const VipData& vip) {
    // Rounded up to a whole percentage: an addon of 0.125 is shown as 13.
    FormatFill(_tfInfo, "Button (vipaddon)/TextMeshPro Text", FloatToInt(std::ceil(vip._fIdleAddon * 100)));

    const _stGuildInfo* guild = Kernel()->GetGuildInfo();
    const GuildLevelData* level = guild ? Tables()->GetGuildConfig()->GetLevelData(guild->ucLevel) : nullptr;
    const Node* label = _tfInfo->Require("Button (guildaddon)/TextMeshPro Text");
    // Without a guild, or without a table row for its level, the label takes its other colour and
    // shows 0.
    label->Require<uiColorSelecter>()->ChangeColor(level ? 0 : 1);
    FormatFill(label->Require<Text>(), level ? FloatToInt(level->fABProductSpeedAddon * 100) : 0,
               level ? kBonusColor : "");
}

void guiIdleReward::UpdateIncome(uint32_t level, const VipData& vip) {
    const IdleConfig& idle = *Tables()->GetIdleConfig();
    const auto show = [&](std::string_view label, const std::vector<float>& rates) {
        // Levels count from 1 and the list from 0, so level 5 reads entry 4, and level 0 is read
        // like level 1. The rate is cut to a whole number before the VIP bonus: 12.7 with a bonus
        // of 0.25 gives 12 * 1.25 = 15.
        const float base = std::trunc(ValueAt(rates, std::max(level, 1u) - 1));
        FormatFill(_tfInfo, label, FloatToUInt(base * (1 + vip._fIdleAddon)));
    };
    show("TextMeshPro Text (coin)", idle.listIdleCoinPerMinEveryMapLevels);
    show("TextMeshPro Text (exp)", idle.listIdleExpPerMinEveryMapLevels);
    show("TextMeshPro Text (essence)", idle.listIdleEssencePerMinEveryMapLevels);
}

void guiIdleReward::UpdateItems() {
    _listItem.clear();
    // Starts at kind 1, so entry 0 is never listed; kinds with no gain or a loss are passed over.
    for (uint32_t kind = 1; kind < _msg->arrMoneyChangeVal.size(); ++kind) {
        if (const int32_t gain = _msg->arrMoneyChangeVal[kind]; gain > 0)
            _listItem.push_back(Item::ForDisplay(kind, static_cast<uint32_t>(gain)));
    }
    for (const auto& info : _msg->arrItemList) _listItem.push_back(Item::FromRecord(info));
    // At least ten cells are filled, so a short list ends in cells without an item.
    FillList(_tfInfo->Require<RecyclingList>("Image(List)/List"), std::max(kFewestCells, _listItem.size()), false);
}

void guiIdleReward::DelayShowCollectEffect() {
    // The list stays empty if no reply was drawn or nothing was gained, and then neither effect
    // nor sound is played.
    if (_listItem.empty()) return;
    Screens().ScreenTip().AddDelayCollect(_listItem);
    Screens().ScreenTip().ShowDelayCollect();
    Audio()->Play(AudioUI, "getcoin");
}

Item* guiIdleReward::GetFilterItem(int32_t idx) const {
    return ValueAt(_listItem, idx).get();
}

void guiIdleReward::OnClickVipInfo() {
    if (Screens().Help().IsMainEventRunning()) return;
    OnClickClose();
    Gui()->ShowWnd(eUIVipLevelInfoType);
}

void guiIdleReward::OnClickGuildAddon() {
    if (Screens().Help().IsMainEventRunning() || !CheckSystemOpen(eSLockGuildJoin, true)) return;
    OnClickClose();
    OpenWorldFunction(guiWorld::kGuild);
}

void guiIdleReward::OnClickGet() {
    if (LocalPlayer() && _msg) OnClickClose();
}

Item* uiIdleRewardCellCallback::GetItem(int idx) {
    // The window for dismissing heroes comes first: while it is open, the cells read from it even
    // if the idle window is open too.
    if (Gui()->IsWndShow(eUIHeroFireResetType)) return Gui()->GetHeroFireWnd()->GetHeroFireResource(idx);
    return Gui()->GetIdleRewardWnd()->GetFilterItem(idx);
}

void uiIdleRewardCellCallback::ScrollCellIndex(int idx) {
    Button* button = Require<Button>("");
    Item* item = GetItem(idx);
    UpdateItemSlot(button, item);
    // Cells are reused, so the old click handler has to go even when the new entry is empty.
    button->onClick.RemoveAll();
    // The handler shares ownership of the item, because UpdateItems may clear the list while the
    // cell can still be clicked.
    if (item) ResetButton(button, [this, shown = item->shared_from_this()] { OnClickEvent(shown.get()); });
    NameCell(idx);
}

void uiIdleRewardCellCallback::OnClickEvent(Item* item) {
    const eUIGameWndType opener = Gui()->IsWndShow(eUIHeroFireResetType) ? eUIStoreType : eUIIdleRewardType;
    Gui()->ShowWnd(eUIItemDescType);
    Gui()->GetItemDescWnd()->ShowItemInfo(item, opener);
}

}  // namespace tarnvale
