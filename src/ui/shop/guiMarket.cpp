// The market's frame: its tabs, its badges and the shared buy operation.

#include "ui/shop/guiMarket.h"

#include "data/tables/MarketDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/items/ItemRules.h"
#include "ui/shop/Funds.h"
#include "ui/shop/Purchases.h"

namespace tarnvale {
namespace {

// Runs the shop window: it binds the seven pages once, switches between them and decides which red
// badges are lit. A tab click stores its index in _idxMenuTab and calls UpdateUIInfo, which shows
// that one page and hands it to the page's own drawing method. Handlers therefore change state
// first and redraw after. Badges are worked out afresh from the player's data on each redraw and
// not stored. The page names stand in the order of Tab, so both must change together.
constexpr const char* kPageNames[] = {"WeekHero",   "Specail", "Diamond", "SuperDiscount",
                                      "Monthcards", "fund",    "passcard"};
/// Who has spent this much is shown the week packs first.
constexpr uint32_t kSpendingForWeekPacks = 100;
constexpr uint32_t kVipPointsTaken = GobalFun::GetBitsMask(eTodayVipPointsReward);

const WindowClass<guiMarket> kWindow("layouts/shop/Market");

// Looks at index 0 alone, so the later packs of a period never light a badge. A missing row counts
// as nothing left.
bool IsFirstPackLeft(_eMarketLimitType period) {
    const MarketItemData* row = MarketTable().GetDataByTypeAndIndex(eMarketItemTypeSpecailLimit, period, 0);
    return row && PurchasesLeft(*row) > 0;
}

// Needs a local player, which IsRedPointLogic checks before it gets here.
bool HasVipNews() {
    return !(LocalPlayer()->GetPlayerData()->uWelfareFlag & kVipPointsTaken) || Gui()->HasRedPoint(eUIVipLevelInfoType);
}

}  // namespace

void guiMarket::OnCreate() {
    // The pages come first, since BindPacks and BindFunds look up their widgets inside them.
    for (size_t tab = 0; tab < _pages.size(); ++tab)
        _pages[tab] = Require(Format("Image(Context)/Image ({0})", kPageNames[tab]));
    _tabs = BindMenu(Require("Image(Context)"), _UI_MENU_TAB_MAX_, &guiMarket::OnClickMenuTab);
    InitRichInfo();
    BindWeekHero();
    BindPacks();
    BindFunds();
}

// Serves the main tabs and the sub-tabs alike through a member pointer. Each lambda copies its own
// i, so a button keeps reporting its own index, but it also holds this and must not fire after the
// window is gone.
std::vector<Button*> guiMarket::BindMenu(const Node* parent, size_t count, void (guiMarket::*handler)(int32_t)) {
    std::vector<Button*> buttons = RequireAll<Button>(parent, "Image (Menu)/Button ({0})", count);
    for (int32_t i = 0; i < std::ssize(buttons); ++i)
        buttons[i]->onClick.Add([this, handler, i] { (this->*handler)(i); });
    return buttons;
}

void guiMarket::Bind(Tab tab, std::string_view path, std::function<void()> action) {
    _pages[tab]->Require<Button>(path)->onClick.Add(std::move(action));
}

void guiMarket::Show(int32_t nTab, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nTab, nData2, nData3);
    Audio()->Play(AudioBackground, "bg_003");
    // Set before the tab is drawn, because UpdateFundUIInfo uses the flag up on its first drawing.
    _bAutoFix = true;
    SetShown(_tabs[kWeekHeroTab], CheckSystemOpen(eSWeekHeroRace));
    SetShown(_fundTabs[1], CheckSystemOpen(eSLockTower));

    // The marker is translated before it can reach OnClickMenuTab, where it would match no page.
    if (nTab == kOpenWeekHero) return OnClickMenuTab(kWeekHeroTab);
    OnClickMenuTab(nTab == 0 ? kSpecialTab : nTab);
    // Asking for kSpecialTab also picks the sub-tab by total spending: 99 opens the day packs, 100
    // the week packs.
    if (nTab == kSpecialTab && LocalPlayer())
        OnClickSpecailMenuTab(LocalPlayer()->GetPlayerData()->uTotalIAP < kSpendingForWeekPacks ? 0 : 1);
}

void guiMarket::OnClickMenuTab(int32_t idx) {
    _idxMenuTab = idx;
    SelectTab(_tabs, idx);
    for (int32_t i = 0; i < std::ssize(_tabs); ++i)
        _tabs[i]->GetNode()->Require<uiColorSelecter>(kLabel)->ChangeColor(i == idx ? 0 : 1);

    Player* player = LocalPlayer();
    // HasVipNews reads the same flag, so the redraw at the end already drops this reason for the
    // diamond badge.
    if (player && idx == kDiamondTab && !(player->GetPlayerData()->uWelfareFlag & kVipPointsTaken)) {
        Net()->Request_Action(actionLoginVipPointReward);
        // Before the reply, so that a second visit does not ask again.
        player->GetPlayerData()->uWelfareFlag |= kVipPointsTaken;
    }
    UpdateUIInfo();
}

void guiMarket::UpdateUIInfo() {
    // The page methods rely on this check: UpdateDiamondPackUIInfo and UpdatePasscardUIInfo
    // dereference LocalPlayer() without testing it.
    if (!IsShowing() || !LocalPlayer()) return;
    UpdateRichInfo();
    for (int32_t tab = 0; tab < std::ssize(_pages); ++tab) SetShown(_pages[tab], tab == _idxMenuTab);
    // Without a purchase manager the page still switches and the badges still update, but its
    // content is not redrawn.
    if (HasPurchaseManager()) {
        switch (_idxMenuTab) {
            case kWeekHeroTab: UpdateWeekHeroUIInfo(); break;
            case kSpecialTab: UpdateSpecailPackUIInfo(); break;
            case kDiamondTab: UpdateDiamondPackUIInfo(); break;
            case kDiscountTab: UpdateSuperDiscountUIInfo(); break;
            case kMonthcardTab: UpdateMonthcardsUIInfo(); break;
            case kFundTab: UpdateFundUIInfo(); break;
            case kPasscardTab: UpdatePasscardUIInfo(); break;
        }
    }
    UpdateHelpRedPoint();
}

void guiMarket::OnUpdate() {
    // Between full redraws only the countdown texts are refreshed, and only on every
    // kCountDownFrames-th frame.
    if (!EveryNthFrame(kCountDownFrames)) return;
    UpdateRichInfo();
    if (LocalPlayer() && _pages[kSpecialTab]->IsActiveSelf()) UpdateSpecailLeaveTime();
}

// A group badge asks for its members by calling this method again: kSpecialTab asks for 101 and
// 102, which end in IsFirstPackLeft. Numbers without a case, such as kDiscountTab, stay dark.
bool guiMarket::IsRedPointLogic(uint32_t index) {
    if (!LocalPlayer()) return false;
    const auto any = [this](std::initializer_list<uint32_t> badges) {
        return std::ranges::any_of(badges, [this](uint32_t badge) { return IsRedPointLogic(badge); });
    };
    switch (index) {
        case kAnyBadge: return any({kWeekHeroTab, kSpecialTab, kDiamondTab, kPasscardTab, kFundTab});
        case kWeekHeroTab: return any({kWeekHeroBadge, kWeekRaceBadge});
        case kWeekHeroBadge: return HasWeekGift(false);
        case kWeekRaceBadge: return HasWeekGift(true);
        case kSpecialTab: return any({kDayPackBadge, kWeekPackBadge});
        case kDayPackBadge: return IsFirstPackLeft(eMLTDay);
        case kWeekPackBadge: return IsFirstPackLeft(eMLTWeek);
        case kDiamondTab: return HasVipNews();
        case kFundTab: return any({kCampaignFundBadge, kTowerFundBadge});
        case kCampaignFundBadge: return ClaimableFundSteps(eMarketItemFundTypeCampaign).Any();
        case kTowerFundBadge: return ClaimableFundSteps(eMarketItemFundTypeTower).Any();
        case kPasscardTab: return ClaimableFundSteps(eMarketItemFundTypeLuxuryPass).Any();
        default: return false;
    }
}

void guiMarket::UpdateHelpRedPoint() {
    // The tab and cell lists are filled in OnCreate, so indexing them earlier would read past
    // their end.
    if (!IsCreated()) return;
    const auto mark = [this](const Node* node, uint32_t badge) { SetShown(node, "new", IsRedPointLogic(badge)); };
    for (uint32_t tab = 0; tab < _tabs.size(); ++tab) mark(_tabs[tab]->GetNode(), tab);
    // The sub-tab badges come in consecutive pairs, 98 and 99, 101 and 102, 501 and 502, so base +
    // i finds both. Cells 0 and 4 are the first day pack and the first week pack, the same two
    // that IsFirstPackLeft tests.
    for (uint32_t i = 0; i < 2; ++i) {
        mark(_weekTabs[i]->GetNode(), kWeekHeroBadge + i);
        mark(_specialTabs[i]->GetNode(), kDayPackBadge + i);
        mark(_specialCells[i * kDayPackCells], kDayPackBadge + i);
        mark(_fundTabs[i]->GetNode(), kCampaignFundBadge + i);
    }
    mark(_pages[kPasscardTab]->Require("Grid (buttons)/Button(Onekey)"), kPasscardTab);
    SetShown(_pages[kDiamondTab], "Button(vip)/red", Gui()->HasRedPoint(eUIVipLevelInfoType));
}

void guiMarket::OnClickMarketItemBuy(uint32_t idPack) {
    if (HasPurchaseManager() && RequireFreeSlots()) BuyOrClaim(MarketTable().GetData(idPack));
}

void guiMarket::OnClickVipLevel() {
    Gui()->ShowWnd(eUIVipLevelInfoType);
}

}  // namespace tarnvale
