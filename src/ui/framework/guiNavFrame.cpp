/*
 * Keeps one of five home pages on screen and draws the frame around them: head, money bar, side
 * menus, page bar and badges. The nav buttons share OnClickNavButton, which opens a window, a
 * dialog or a page and then refreshes the frame. ShowNavPage hides the other pages and remembers
 * the chosen one in _nLastNavUIType, by which UpdateUIInfo decides whether the top bar and side
 * menus are visible. OnUpdate repeats that refresh on a frame count, so locks, offers and badges
 * keep up with the player's state. OnCreate has to run first, since the other methods use its
 * nodes unchecked.
 */
#include "ui/framework/guiNavFrame.h"

#include "core/screens/Screens.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/IdleConfig.h"
#include "data/tables/VipConfig.h"
#include "engine/host/Prefs.h"
#include "platform/ChannelInterface.h"
#include "platform/ads/guiKXAd.h"
#include "ui/framework/TournamentProgress.h"
#include "ui/framework/Ui.h"
#include "ui/framework/guiCommon.h"
#include "ui/shop/guiAdvancedFund.h"
#include "ui/shop/guiLimitPack.h"
#include "ui/shop/guiSpin100.h"
#include "ui/shop/guiWeekPack.h"

namespace tarnvale {
namespace {

using enum guiNavFrame::NavButton;

// Holds the server hour in which the limit pack last popped up by itself, so that ShowFirstPopUps
// offers it at most once in that hour.
const std::string kPackHourPreference = "REZUVIVA_LIMITPACKSHOWHOUR";
/// Up to this campaign level the player is spared the offers that pop up.
constexpr uint32_t kLastQuietLevel = 10;
constexpr uint32_t kVideoCoolSeconds = 60;
// Pages are numbered from 1 to this. Page p belongs to button kMarket + p - 1, so page 1 is
// kMarket and page 5 is kGodEquipment.
constexpr int32_t kPages = 5;
constexpr Color kLockedText{0.40392157f, 0.40392157f, 0.40392157f, 1};

/// The window that each button opens and takes its badge from.
constexpr std::array<eUIGameWndType, kNavButtons> kWindowOf{eWndMax,
                                                            eUIRirActivityType,
                                                            eUILimitPackType,
                                                            eWndMax,
                                                            eUIWeekPackType,
                                                            eUIWeekPackType,
                                                            eUIAdvancedFundType,
                                                            eUIMissionAchievementType,
                                                            eUIChapterRewardType,
                                                            eUIStoreType,
                                                            eUIMailType,
                                                            eWndMax,
                                                            eWndMax,
                                                            eUIMarketType,
                                                            eUIHeroListType,
                                                            eUIWorldType,
                                                            eUIInbornType,
                                                            eUIGodWeaponType};

const WindowClass<guiNavFrame> kWindow("layouts/framework/NavFrame");

// The path is relative to "Image(Context)", and each menu numbers its buttons from 0. The groups
// are tested from the last to the first, so the order of NavButton must match the layout: kMail is
// 10 and kMissions 7, which gives "Button (3)" of the right menu.
std::string PathOf(int32_t button) {
    if (button >= kMarket) return Format("Image (Bottom)/Image (Menu)/Button ({0})", button - kMarket);
    if (button >= kMissions) return Format("Image (R)/Menu(R)/Button ({0})", button - kMissions);
    return Format("Image (L)/Menu(L)/Button ({0})", button);
}

bool HasLimitPack() {
    return Gui()->GetLimitPackWnd()->IsHasLimitPack();
}

bool IsWeekPackOnSale() {
    return Gui()->GetWeekPackWnd()->IsPackActiveNow();
}

bool IsAdvancedFundOnSale() {
    return Gui()->GetAdvancedFundWnd()->IsPackActiveNow();
}

bool HasAllFreeSummons() {
    return Gui()->GetSpin100Wnd()->isSpin100GotAll();
}

bool IsVideoReady() {
    return Channel()->IsRewardVideoReady(true);
}

// A player with the skip flag gets the other ad if one is ready. If none is, the finish call is
// made at once, so the click still completes without a video.
void PlayRewardVideo(const Player& player) {
    if (!player.IsRewardVideoSkip()) return Channel()->ShowRewardVideo(true);
    if (Gui()->GetKXAd()->IsAdReady()) return Gui()->GetKXAd()->ShowAD(true);
    Channel()->OnRewardVideoFinish();
}

/// Refuses a locked page with its tip, and marks an open one as seen.
bool TryEnterPage(int32_t page) {
    // Only these two pages can be refused here; any other number passes straight through.
    if (page != eUIInbornType && page != eUIGodWeaponType) return true;
    const _eSystemLockType lock = page == eUIInbornType ? eSLockInborn : eSLockGodWeapon;
    if (!CheckSystemOpen(lock, true)) return false;
    LocalPlayer()->SetNewFunctionOpenMask(lock);
    return true;
}

void FillChange(const Node* row, int32_t before, int32_t now) {
    FormatFill(row, "TextMeshPro Text (old)", before);
    FormatFill(row, "TextMeshPro Text (now)", now);
}

}  // namespace

void guiNavFrame::OnCreate() {
    const Node* context = Require("Image(Context)");
    _tfL = context->Require("Image (L)");
    _tfR = context->Require("Image (R)");
    _tfTop = context->Require("Image (Top)");
    _tfIdleTips = context->Require("Image (Bottom)/Image (idletip)");
    // Each handler captures its own copy of `i`, so a click reports the NavButton value that also
    // indexes kWindowOf.
    for (int32_t i = 0; i < kNavButtons; ++i)
        _arrNavButtons[i] = OnClick("Image(Context)/" + PathOf(i), [this, i] { OnClickNavButton(i); })->GetNode();
    _txtTournamentTime = _arrNavButtons[kTournament]->Require<Text>("Image (time)/TextMeshPro Text");

    InitRichInfo();
    OnClick("Image(Context)/Image (Top)/Grid (moneys)/money (1)/Button (add)", [this] { OnClickMarket(); });
    OnClick("Image(Context)/Image (Top)/Grid (moneys)/money (5)/Button (add)", [this] { OnClickBuyCoinPack(); });
    OnClick("Image(Context)/Image (L)/Head/Image (frame)", [this] { OnClickSetting(); });
    OnClick("Image(Context)/Image (L)/Button (vip)", [this] { OnClickVip(); });
    _btnVideoReward = OnClick("Image(Context)/Image (L)/Button (video)", [this] { OnClickVideoReward(); });
    // Comes last because it switches parts of _tfR and entries of _arrNavButtons, which must be
    // filled by now.
    RightMenuShow(true);
}

void guiNavFrame::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    // Read before the base class's Show runs, so the test below sees the state from before this
    // call.
    const bool first = _bFirstShow;
    uiGameWnd::Show(nData1, nData2, nData3);
    ShowNavPage(nData1 != 0 ? nData1 : _nLastNavUIType);
    UpdateVideoButton();
    if (!first || !LocalPlayer()) return;
    CheckIdleRewardChange();
    // No pop-ups while the help dialog is open or up to the quiet level: a player at level 10 is
    // still spared, one at level 11 is not.
    if (!Gui()->IsWndShow(eDialogHelpType) && LocalPlayer()->GetMaxMapLev() > kLastQuietLevel) ShowFirstPopUps();
}

void guiNavFrame::ShowFirstPopUps() {
    // This is a clock hour, not sixty minutes since the last offer: 7199 seconds give 1 and 7200
    // give 2.
    const auto hour = static_cast<int32_t>(Kernel()->GetServerTime() / Calendar::kSecondsPerHour);
    // The default of -1 matches no real hour, so a player without a saved value counts as not yet
    // asked. Without a limit pack to offer, one other window opens instead: the summons until all
    // are collected, then the chapter rewards.
    if (Prefs::GetInt(kPackHourPreference, -1) == hour || !HasLimitPack())
        return Gui()->ShowWnd(HasAllFreeSummons() ? eUIChapterRewardType : eUISpin100Type);
    if (IsWeekPackOnSale()) Gui()->ShowWnd(eUIWeekPackType);
    Gui()->ShowWnd(eUILimitPackType);
    // Saved only on this path, so the substitute window above does not use up the hour.
    Prefs::SetInt(kPackHourPreference, hour);
    Prefs::Save();
}

// The pages are windows of their own and would stay behind if only the frame went. _nLastNavUIType
// is kept, so a later Show with 0 brings the same page back.
void guiNavFrame::Hide(int32_t nData1) {
    uiGameWnd::Hide(nData1);
    for (int32_t page = 1; page <= kPages; ++page) Gui()->HideWnd(static_cast<eUIGameWndType>(page));
}

void guiNavFrame::ShowNavPage(int32_t page, int32_t nData1, bool bHandClick) {
    // A refused page changes nothing: the current page stays open and remains the remembered one.
    if (!TryEnterPage(page)) return;
    // The other pages go first: hiding one may switch off a scene that the new page needs.
    for (int32_t other = 1; other <= kPages; ++other) {
        SetShown(GetNode(), "Image(Context)/" + PathOf(kMarket + other - 1) + "/Image (select)", other == page);
        if (other != page) Gui()->HideWnd(static_cast<eUIGameWndType>(other));
    }
    // A number outside the range hides all five pages and selects no button, but the remembered
    // page stays as it was.
    if (page >= 1 && page <= kPages) {
        // Must be set before UpdateUIInfo below, which reads it to show or hide the top bar and
        // side menus.
        _nLastNavUIType = page;
        Gui()->ShowWnd(static_cast<eUIGameWndType>(page), nData1);
        // Only a click on the page bar asks for these tips; a page restored by Show does not.
        if (bHandClick && page == kNavPageWorld) Screens().World().CheckShowLevelUpgradeTipOrFunUnlcokTip();
    }
    UpdateUIInfo();
}

void guiNavFrame::OnUpdate() {
    if (!EveryNthFrame(10)) return;
    UpdateRichInfo();
    // This is reached only on frames that passed the test for 10, so its interval should stay a
    // multiple of 10. Frame 300 passes both.
    if (EveryNthFrame(300)) UpdateUIInfo();
    // Once the time has run out, the label's parent is hidden and this test fails. UpdateUIInfo
    // updates the time without the test, and so brings the label back when there is time left
    // again.
    if (_txtTournamentTime->GetNode()->IsActiveInHierarchy()) UpdateTournamentTime();
}

void guiNavFrame::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    // Callers need not check anything: a hidden frame or a missing player makes the refresh do
    // nothing.
    if (!IsShowing() || !player) return;
    UpdateRichInfo();
    UpdateHead(*player);
    UpdateTournamentTime();
    SetShown(_arrNavButtons[kTournament], CheckSystemOpen(eSLockTournament));
    const bool onWorld = _nLastNavUIType == kNavPageWorld;
    for (Node* part : {_tfTop, _tfL, _tfR}) part->SetActive(onWorld);
    // The offer buttons sit in the left menu, which is hidden on the other pages, so their state
    // is worked out only here.
    if (onWorld) UpdateOffers(*player);
    UpdatePageLock(kMarket, eSLockMarket);
    UpdatePageLock(kInborn, eSLockInborn);
    UpdatePageLock(kGodEquipment, eSLockGodWeapon);
    UpdateHelpRedPoint();
}

void guiNavFrame::UpdateHead(const Player& player) {
    const _stPlayerData& data = *player.GetPlayerData();
    const Node* head = _tfL->Require("Head");
    SetSprite(head, "icon/icon", guiManager::GetFaceIcon(data.GetFaceId()));
    SetSprite(head, "Image (frame)", guiManager::GetFaceFrame(data.GetFaceFrame()));
    SetText(head, "Text(Name)", data.szName);
    SetText(head, "TextMeshPro Text(level)", std::to_string(data.uLevel));
    FormatFill(head, "TextMeshPro Text(power)", player.GetMaxTeamPower());

    const Node* vip = _tfL->Require("Button (vip)");
    SetShown(vip, "Image (level)", data.ucVipLevel != 0);
    SetText(vip, "Image (level)/TextMeshPro Text", std::to_string(data.ucVipLevel));
    SetShown(vip, "new", Gui()->HasRedPoint(eUIVipLevelInfoType));
}

void guiNavFrame::UpdateOffers(const Player& player) {
    UpdateVideoButton();
    SetShown(_arrNavButtons[kLimitPack], HasLimitPack());
    SetShown(_arrNavButtons[kFirstPurchase], !player.isFirstIAPAllGot());
    SetShown(_arrNavButtons[kAdvancedFund], IsAdvancedFundOnSale());
    // The server's date decides, not the device's. Days 0 and 6 are the weekend; both week pack
    // buttons open the same window, and at most one of them is shown.
    const int32_t day = Kernel()->GetServerDateTime().DayOfWeek();
    const bool weekend = day == 0 || day == 6;
    SetShown(_arrNavButtons[kWeekdayPack], IsWeekPackOnSale() && !weekend);
    SetShown(_arrNavButtons[kWeekendPack], IsWeekPackOnSale() && weekend);
}

void guiNavFrame::UpdateTournamentTime() {
    const uint32_t left = TournamentSecondsLeft();
    SetShown(_txtTournamentTime->GetNode()->Parent(), left > 0);
    FormatFill(_txtTournamentTime, GobalFun::FormatLeaveTime(left, true));
}

void guiNavFrame::UpdateVideoButton() {
    const Player* player = LocalPlayer();
    // The player is tested before its data is read, so a missing player just hides the button. The
    // daily limit is exclusive: with a maximum of 5 the button still shows after 4 rewards and
    // goes after the fifth.
    SetShown(_btnVideoReward,
             Kernel()->GetServerTime() >= _uADCoolTime && IsVideoReady() && player &&
                 player->GetPlayerData()->ucTodayAdRewardTimes < Tables()->GetGameConfig()->_uAdRewardMaxTimesPerday &&
                 CheckSystemOpen(eSLockPVP));
}

void guiNavFrame::UpdatePageLock(NavButton button, _eSystemLockType lock) {
    const bool open = CheckSystemOpen(lock);
    Text* label = _arrNavButtons[button]->Require<Text>(kLabel);
    // The original colour comes from the label's languageSwitch rather than from the label itself,
    // which may already be grey from an earlier call. The button stays clickable, so that
    // TryEnterPage can show its tip.
    label->SetColor(open ? languageSwitch::Of(label)->GetORGColor() : kLockedText);
    _arrNavButtons[button]->Require<Image>("Image (1)")->SetGray(!open);
}

// Needs a local player, which UpdateHelpRedPoint checks before calling.
bool guiNavFrame::HasRedBadge(NavButton button) const {
    switch (button) {
        case kTournament: return IsTournamentChestReady();
        case kFirstPurchase: return LocalPlayer()->isCanGetFirstIAPReward(Player::kAnyFirstIAPReward);
        // The expand button stands in for the three buttons that RightMenuShow hides with the
        // menu. Missions stays visible then, so its badge is not counted here.
        case kExpand: return HasRedBadge(kChapterReward) || HasRedBadge(kStore) || HasRedBadge(kMail);
        default: return Gui()->HasRedPoint(kWindowOf[button]);
    }
}

void guiNavFrame::UpdateHelpRedPoint() {
    if (!IsShowing() || !LocalPlayer()) return;
    for (int32_t i = 0; i < kNavButtons; ++i) SetShown(_arrNavButtons[i], "new", HasRedBadge(NavButton{i}));
    // Copies the badge that the loop above has just set, because this plus button leads to the
    // market as well. It has to follow the loop.
    SetShown(_tfTop, "Grid (moneys)/money (1)/new", _arrNavButtons[kMarket]->Require("new")->IsActiveSelf());
    SetShown(_arrNavButtons[kTournament], "newfun", LocalPlayer()->IsNewFunction(eSLockTournament));
    for (NavButton page : {kHeroList, kInborn, kGodEquipment})
        SetShown(_arrNavButtons[page], "newfun", Gui()->HasGreenPoint(kWindowOf[page]));
}

// Experience is counted at the head icon, the other kinds at the money slot with the number of the
// type. If the layout has no such node, the result is the origin.
Vec3 guiNavFrame::GetMoneyCoinPosition(_eMoneyType type) const {
    const Node* icon = GetNode()->Find(
        type == eMoneyExp ? "Image(Context)/Image (L)/Head/icon/icon"
                          : Format("Image(Context)/Image (Top)/Grid (moneys)/money ({0})/Image", int32_t{type}));
    return icon ? icon->Position() : Vec3(0);
}

void guiNavFrame::CheckIdleRewardChange() {
    const Player* player = LocalPlayer();
    if (!player || player->GetMaxMapLev() < 1 || !IsCreated()) return;
    const IdleConfig& idle = *Tables()->GetIdleConfig();
    // Rows start at level 1, so level 1 reads row 0. A level without a row ends the check below
    // and leaves the remembered rates alone.
    const float* baseCoin = RowAt(idle.listIdleCoinPerMinEveryMapLevels, player->GetMaxMapLev() - 1);
    const float* baseExp = RowAt(idle.listIdleExpPerMinEveryMapLevels, player->GetMaxMapLev() - 1);
    if (!baseCoin || !baseExp) return;

    const float bonus = 1 + (player->GetVipData() ? player->GetVipData()->_fIdleAddon : 0);
    // The table value loses its fraction before the bonus is applied: 10.8 a minute with an addon
    // of 0.5 gives 10 * 1.5 = 15, not 16.
    const int32_t coin = FloatToInt(std::trunc(*baseCoin) * bonus);
    const int32_t exp = FloatToInt(std::trunc(*baseExp) * bonus);
    // Zero means that nothing has been remembered yet, so the first check only records the rates
    // and shows no tip.
    if (_nIdleCoin != 0 && _nIdleExp != 0 && (coin != _nIdleCoin || exp != _nIdleExp)) {
        _tfIdleTips->SetActive(true);
        FillChange(_tfIdleTips->Require("Image (0)"), _nIdleCoin, coin);
        FillChange(_tfIdleTips->Require("Image (1)"), _nIdleExp, exp);
        PlayTransformPopAniamtion(_tfIdleTips);
        Invoke("HideIdleTips", 3, [this] { HideIdleTips(); });
    }
    _nIdleCoin = coin;
    _nIdleExp = exp;
}

void guiNavFrame::HideIdleTips() {
    _tfIdleTips->SetActive(false);
}

// The collapse and expand buttons take turns, and neither the missions button nor its badge is
// touched.
void guiNavFrame::RightMenuShow(bool bShow) {
    SetShown(_tfR, "Image (RS)", bShow);
    SetShown(_tfR, "Image (RH)", !bShow);
    for (NavButton button : {kChapterReward, kStore, kMail, kCollapse}) SetShown(_arrNavButtons[button], bShow);
    SetShown(_arrNavButtons[kExpand], !bShow);
}

void guiNavFrame::OnClickNavButton(int32_t idx) {
    // kNavButtons is the count, not a button, so it is refused along with negative numbers.
    if (idx < 0 || idx >= kNavButtons) return;
    if (idx >= kMarket) {
        ShowNavPage(kWindowOf[idx], 0, true);
    } else if (idx == kTournament) {
        OpenDialog(eCDTTournament);
        if (LocalPlayer()) LocalPlayer()->SetNewFunctionOpenMask(eSLockTournament);
    } else if (idx == kFirstPurchase) {
        Gui()->ShowWnd(eUICommonType, eCDTFirstIAP);
    } else if (idx == kAdvancedFund) {
        // Buttons whose entry in kWindowOf is eWndMax need a branch of their own in this chain, as
        // the last one opens the entry as a window.
        OnClickAdvancedFund();
    } else if (idx == kCollapse || idx == kExpand) {
        RightMenuShow(idx == kExpand);
    } else {
        Gui()->ShowWnd(kWindowOf[idx]);
    }
    // Brings badges and locks up to date after the click, such as the tournament's "newfun" mark
    // cleared above.
    UpdateUIInfo();
}

void guiNavFrame::OnClickAdvancedFund() {
    Gui()->ShowWnd(eUIAdvancedFundType);
}

void guiNavFrame::OnClickBuyCoinPack() {
    Gui()->ShowWnd(eUIBuyCoinType);
}

void guiNavFrame::OnClickSetting() {
    Gui()->ShowWnd(eUISettingType);
}

void guiNavFrame::OnClickVip() {
    Gui()->ShowWnd(eUIVipLevelInfoType);
}

void guiNavFrame::OnClickVideoReward() {
    if (!LocalPlayer()) return;
    PlayRewardVideo(*LocalPlayer());
    // Hidden at once rather than at the next refresh. UpdateVideoButton then keeps it hidden: a
    // click at server time 1000 lets it return from 1060, if its other conditions hold.
    SetShown(_btnVideoReward, false);
    _uADCoolTime = Kernel()->GetServerTime() + kVideoCoolSeconds;
}

}  // namespace tarnvale
