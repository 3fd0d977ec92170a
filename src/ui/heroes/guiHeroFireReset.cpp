/*
 * Lets the player pick heroes on one of three tabs and sends the request that resets, dismisses or
 * rolls them back. The tab and the race menu decide which heroes UpdateList offers, and taps move
 * their ids in and out of _listSelectHeroId, from which the slots, the buttons and the preview are
 * drawn. UpdateUIInfo redraws it all and first drops heroes that are no longer owned. The preview
 * fills _listHeroFireResource, whose length is also the measure of backpack room before a request
 * goes out. Automatic dismissal is a player flag apart from the selection, with a tip and a badge
 * that point to it.
 */
#include "ui/heroes/guiHeroFireReset.h"

#include <tuple>

#include "data/GameTextIds.h"
#include "data/tables/MolinDataConfig.h"
#include "engine/host/Prefs.h"
#include "model/Molin.h"
#include "ui/framework/Tabs.h"
#include "ui/framework/Ui.h"
#include "ui/heroes/HeroDisplay.h"
#include "ui/heroes/HeroRef.h"
#include "ui/heroes/uiRaceMenu.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {

namespace {

const WindowClass<guiHeroFireReset> kWindow("layouts/heroes/HeroFireReset");

// Indexed by Tab, so the order must follow that enum: reset, dismiss, rollback.
constexpr std::array kTabLocks{eSLockResest, eSLockFire, eSLockHeroRollback};
// The first step at which MolinRollback_in finds an awakening to undo. Its loop stops at 4, so a
// hero at step 4 would count only itself.
constexpr uint32_t kLowestRollbackStep = 5;
constexpr uint32_t kFreeResetCampaignLevel = 100;
constexpr int32_t kHeroShop = 4;
constexpr uint32_t kAutoFireMask = GobalFun::GetBitsMask(eAutoFireLowQualityHero);

// The role id is part of the key, so two roles on one device keep separate records of the tip.
std::string AutoFireTipKey() {
    return Format("VOST_WENLO_AUTOFIRE_TIPS_{0}", LocalPlayer()->GetRoleId());
}

bool IsAutoFireOn() {
    return (LocalPlayer()->GetPlayerData()->uMyFlag & kAutoFireMask) != 0;
}

bool IsAutoFireUndiscovered() {
    // The player is tested first, since both later tests read from it.
    return LocalPlayer() && !Prefs::HasKey(AutoFireTipKey()) && !IsAutoFireOn();
}

uint32_t ResetPrice() {
    // At campaign level 99 the price from the table applies, and from 100 on the reset costs
    // nothing.
    const bool free = LocalPlayer()->GetMaxMapLev() >= kFreeResetCampaignLevel;
    return free ? 0 : Tables()->GetMolinConfig()->_uResetMolinCostDiamond;
}

void Tell(uint32_t idText) {
    Gui()->ShowDialogTip(GameTxt(idText));
}

}  // namespace

void guiHeroFireReset::OnCreate() {
    InitRichInfo();
    _uiRaceMenu = Require<uiRaceMenu>("Image(Context)/Panel/Image(racemenu)");
    _uiRaceMenu->SetGameWnd(this);
    _list = Require<RecyclingList>("Image(Context)/Panel/List");
    _altar = Require("Image(Context)/Altar");
    _confirm = Require("Confirm");
    for (int32_t tab = 0; tab < _UI_TAB_MAX_; ++tab) {
        _tabs.push_back(
            OnClick(Format("Image(Context)/Image (Menu)/Button ({0})", tab), [this, tab] { OnClickTab(tab); }));
    }
    _arrFireHerosShow = RequireAll<Button>(_altar, "Dismiss/Heroes/Slot ({0})", _UI_HERO_FIRE_ONE_MAX_);
    for (size_t idx = 0; idx < _arrFireHerosShow.size(); ++idx) {
        _arrFireHerosShow[idx]->onClick.Add([this, idx] { OnClickFireHeroShowSlots(idx); });
    }

    CloseOnClick("Image(Context)/Button(Back)");
    OnClick("Image(Context)/Button (shop)", [this] { OnClickShop(); });
    OnClick("Image(Context)/Altar/Button (reset)", [this] { OnClickReset(); });
    OnClick("Image(Context)/Altar/Button (rollback)", [this] { OnClickRollback(); });
    OnClick("Image(Context)/Altar/Dismiss/Button (onekey)", [this] { OnClickOnekey(); });
    OnClick("Image(Context)/Altar/Dismiss/Button (fire)", [this] { OnClickFire(); });
    OnClick("Image(Context)/Altar/Dismiss/Button (autoon)", [this] { OnClickAutoOn(true); });
    OnClick("Image(Context)/Altar/Dismiss/Button (autooff)", [this] { OnClickAutoOn(false); });
    _autoFireTip =
        OnClick("Image(Context)/Altar/Dismiss/Button (tip)", [this] { OnClickCloseTipAutoFire(); })->GetNode();
    OnClick("Confirm/Panel/Button (Cancel)", [this] { OnClickFireCancel(); });
    OnClick("Confirm/Panel/Button (Confirm)", [this] { OnClickFireConfirm(); });
}

void guiHeroFireReset::Show(int32_t tab, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(tab, nData2, nData3);
    // The selection and the tab are set before the race is chosen, because OnSelectRaceMenu draws
    // the window from them.
    _listSelectHeroId.clear();
    _idxMenuTab = std::clamp<int32_t>(tab, kReset, kRollback);
    OnClickFireCancel();
    _uiRaceMenu->OnClickRaceMenu(eRaceUnknow);
    SetShown(_autoFireTip, tab == kDismiss && IsAutoFireUndiscovered());
    if (_autoFireTip->IsActiveSelf()) _uLastShowTipTime = Kernel()->GetServerTime();
}

void guiHeroFireReset::Hide(int32_t nData1) {
    uiGameWnd::Hide(nData1);
    Gui()->ShowWnd(eUINavFrame);
}

void guiHeroFireReset::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    // This must come before the drawing: the preview dereferences the selected heroes without a
    // test, and one of them may have been lost since it was chosen.
    std::erase_if(_listSelectHeroId, [](uint32_t id) { return !OwnedHero(id); });
    UpdateRichInfo();
    _uiRaceMenu->UpdateUIInfo();
    UpdateTabs();
    UpdateDismissControls();
    UpdateResetControls();
    UpdatePreview();
    UpdateList();
}

void guiHeroFireReset::UpdateTabs() {
    ShowSelectedTab(_tabs, _idxMenuTab);
    for (int32_t tab = 0; tab < _UI_TAB_MAX_; ++tab) {
        SetShown(_tabs[tab]->GetNode(), "newfun", LocalPlayer()->IsNewFunction(kTabLocks[tab]));
        Node* title = _altar->Require(Format("Title ({0})", tab));
        SetShown(title, tab == _idxMenuTab);
        SetShown(title, "Hint", _listSelectHeroId.empty());
    }
}

void guiHeroFireReset::UpdateDismissControls() {
    Node* page = _altar->Require("Dismiss");
    SetShown(page, _idxMenuTab == kDismiss);
    SetShown(GetNode(), "Image(Context)/Button (shop)", _idxMenuTab == kDismiss);
    if (_idxMenuTab != kDismiss) return;
    // Slots follow the order of the selection, which lets OnClickFireHeroShowSlots use the slot
    // number as an index into it.
    for (int32_t idx = 0; Button * slot : _arrFireHerosShow) {
        Molin* hero = OwnedHeroAt(_listSelectHeroId, idx++);
        SetShown(slot, hero != nullptr);
        if (hero) UpdateHeroSlot(slot, hero);
    }
    SetDisabled(page->Require<Button>("Button (fire)"), _listSelectHeroId.empty());
    SetShown(page, "Button (autooff)", IsAutoFireOn());
    SetShown(page, "Button (autoon)", !IsAutoFireOn());
}

void guiHeroFireReset::UpdateResetControls() {
    const Molin* hero = _idxMenuTab != kDismiss ? OwnedHeroAt(_listSelectHeroId, 0) : nullptr;
    Button* slot = _altar->Require<Button>("uiMolinSlot");
    SetShown(slot, hero != nullptr);
    // The hero is drawn at level 1 with its present step, whatever its level is now.
    if (hero) UpdateHeroSlot(slot, hero->GetData()->id, hero->GetStepLev(), 1);

    const auto drawButton = [&](std::string_view name, Tab tab, uint32_t price, bool priced) {
        Node* button = _altar->Require(name);
        SetShown(button, _idxMenuTab == tab);
        SetDisabled(button->Require<Button>(), !hero);
        SetShown(button, "Cost", priced);
        FormatFill(button, "Cost", price);
    };
    const uint32_t resetPrice = ResetPrice();
    drawButton("Button (reset)", kReset, resetPrice, resetPrice != 0);
    // A rollback always names its price, even a free one.
    drawButton("Button (rollback)", kRollback, Tables()->GetMolinConfig()->_uRollbackCostDiamond, true);
}

void guiHeroFireReset::UpdateList() {
    // Dismissal offers unlocked heroes up to step 1, reset those above level 1, and rollback those
    // from step 5. A hero above level 1 can therefore be listed for dismissal, though
    // OnClickHeroSlot refuses to select it there.
    std::vector<Molin*> heroes = HeroesOf(*LocalPlayer(), [this](const Molin& hero) {
        if (!_uiRaceMenu->Admits(hero.GetData()->uRace)) return false;
        if (_idxMenuTab == kDismiss) return !hero.GetInfo()->IsLock() && hero.GetStepLev() <= 1;
        return _idxMenuTab == kReset ? hero.GetLevel() > 1 : hero.GetStepLev() >= kLowestRollbackStep;
    });
    // The sign reverses the order by level and step for dismissal, where OnClickOnekey counts on
    // heroes of level 1 standing first. Ties go by the id of the kind on all tabs.
    const int64_t direction = _idxMenuTab == kDismiss ? -1 : 1;
    SortHeroes(heroes, [direction](const Molin& hero) {
        return std::tuple(direction * hero.GetLevel(), direction * hero.GetStepLev(), hero.GetData()->id);
    });
    _listMolinSort = IdsOf(heroes);
    SetShown(GetNode(), "Image(Context)/Panel/Empty", heroes.empty());
    RefreshList(_list, heroes.size());
}

bool guiHeroFireReset::IsRedPointLogic(uint32_t index) {
    return index == kAutoFireBadge && IsAutoFireUndiscovered() && CheckSystemOpen(eSLockFire);
}

bool guiHeroFireReset::IsHeroInSelect(uint32_t id) const {
    return std::ranges::count(_listSelectHeroId, id) != 0;
}

void guiHeroFireReset::OnClickTab(int32_t tab) {
    if (tab != kDismiss) {
        // A locked system returns before anything changes, so the current tab and its selection
        // stay.
        if (!CheckSystemOpen(kTabLocks.at(tab), true)) return;
        LocalPlayer()->SetNewFunctionOpenMask(kTabLocks[tab]);
    }
    _idxMenuTab = tab;
    _listSelectHeroId.clear();
    UpdateUIInfo();
}

void guiHeroFireReset::OnClickHeroSlot(uint32_t id) {
    Molin* hero = OwnedHero(id);
    if (!hero) return;
    // Noted before the refusals below, so a tap on a hero in soul resonance is passed on as well.
    _unlock.NoteTap(id);
    if (hero->IsInSoulResonance()) return Tell(eGTInSoulResonance);
    if (hero->GetInfo()->IsLock() && !_unlock.Tap(*hero)) return;

    // Removal is tested before the limits, so a hero can still be taken out when all 30 places are
    // full. Outside the dismissal tab a new choice replaces the old one, as reset and rollback
    // take a single hero.
    if (IsHeroInSelect(id)) {
        std::erase(_listSelectHeroId, id);
    } else if (_idxMenuTab != kDismiss) {
        _listSelectHeroId = {id};
    } else if (hero->GetLevel() > 1) {
        return Tell(eGTDResetMolinForMaterialTip);
    } else if (_listSelectHeroId.size() < _UI_HERO_FIRE_ONE_MAX_) {
        _listSelectHeroId.push_back(id);
    } else {
        Tell(eGTDFireHeroMaxOneTime);
    }
    UpdateUIInfo();
}

void guiHeroFireReset::OnClickFireHeroShowSlots(size_t idx) {
    // Later heroes move up by one: taking index 1 out of 10, 20, 30 puts 30 into slot 1.
    if (idx < _listSelectHeroId.size())
        _listSelectHeroId.erase(_listSelectHeroId.begin() + static_cast<ptrdiff_t>(idx));
    UpdateUIInfo();
}

void guiHeroFireReset::OnClickOnekey() {
    _listSelectHeroId.clear();
    for (const uint32_t id : _listMolinSort) {
        const Molin* hero = OwnedHero(id);
        // Stopping at the first hero above level 1, rather than skipping it, relies on the order
        // made in UpdateList. With 40 heroes of level 1, the first 30 are taken.
        if (!hero || hero->GetLevel() > 1 || _listSelectHeroId.size() == _UI_HERO_FIRE_ONE_MAX_) break;
        _listSelectHeroId.push_back(id);
    }
    UpdateUIInfo();
}

bool guiHeroFireReset::CheckBackpackRoom() const {
    // An entry of the preview is taken to need a slot of its own, so seven entries ask for seven
    // empty slots.
    if (LocalPlayer()->GetBackPackage()->GetEmptySlotAmount() >= _listHeroFireResource.size()) return true;
    Tell(eGTDKeepMoreBackpackEmptySlots);
    return false;
}

void guiHeroFireReset::OnClickFire() {
    if (_listSelectHeroId.empty()) return Tell(eGTDSelectHeroYourWanttoFire);
    SetShown(_confirm, true);
    PlayTransformPopAniamtion(_confirm->Require("Panel"));
    FormatFill(_confirm, "Panel/Question", _listSelectHeroId.size());
    FillList(_confirm->Require<RecyclingList>("Panel/List"), _listHeroFireResource.size(), true);
}

void guiHeroFireReset::OnClickFireCancel() {
    SetShown(_confirm, false);
}

void guiHeroFireReset::OnClickFireConfirm() {
    if (_listSelectHeroId.empty()) return OnClickFireCancel();
    if (!LocalPlayer() || !CheckBackpackRoom()) return;
    // The selection is emptied as it is sent, so a second click finds nothing and merely closes
    // the panel. The checks come before this, so a refusal leaves the selection whole.
    Net()->Request_Action(actionMolinDecompose, std::exchange(_listSelectHeroId, {}));
    _listHeroFireResource.clear();
    SetShown(_confirm, false);
}

void guiHeroFireReset::OnClickReset() {
    if (!LocalPlayer() || _listSelectHeroId.empty() || !CheckBackpackRoom()) return;
    if (LocalPlayer()->GetDiamond() < ResetPrice()) return Tell(eGTDDiamondLess);
    Net()->Request_Action(actionMolinReset, _listSelectHeroId.front());
    _listHeroFireResource.clear();
    _listSelectHeroId.clear();
    UpdateUIInfo();
}

void guiHeroFireReset::OnClickRollback() {
    const Molin* hero = OwnedHeroAt(_listSelectHeroId, 0);
    if (!hero || !CheckBackpackRoom()) return;
    const Player& player = *LocalPlayer();
    if (player.GetDiamond() < Tables()->GetMolinConfig()->_uRollbackCostDiamond) return Tell(eGTDDiamondLess);
    uint32_t selfCount = 0;
    uint32_t raceCount = 0;
    MolinRollback_in(hero->GetStepLev(), selfCount, raceCount, false);
    // With 90 heroes owned and counts of 3 and 4, a cap of 97 lets the request through and a cap
    // of 96 refuses it.
    if (player.GetMolinAmount() + selfCount + raceCount > player.GetHeroSlotsCap()) return Tell(eGTDHeroSlotsNeed);
    Net()->Request_Action(actionMolinRollback, hero->GetId());
}

void guiHeroFireReset::OnClickAutoOn(bool on) {
    if (!LocalPlayer()) return;
    uint32_t& flags = LocalPlayer()->GetPlayerData()->uMyFlag;
    // The flag is changed here without waiting for an answer, so the redraw below already shows
    // the opposite button.
    flags = on ? flags | kAutoFireMask : flags & ~kAutoFireMask;
    Net()->Request_Action(actionMolinSetLowQualityAutoFire, on);
    UpdateUIInfo();
}

void guiHeroFireReset::OnClickCloseTipAutoFire() {
    // Show noted the server time when the tip appeared, and a click is ignored until that clock
    // has moved on.
    if (!LocalPlayer() || Kernel()->GetServerTime() <= _uLastShowTipTime) return;
    // Once the key is stored, neither the tip nor the badge comes back for this role, even if
    // automatic dismissal is switched off later.
    Prefs::SetInt(AutoFireTipKey(), 1);
    Prefs::Save();
    SetShown(_autoFireTip, false);
    OnClickAutoOn(true);
}

void guiHeroFireReset::OnClickShop() {
    OnClickClose();
    Gui()->ShowWnd(eUIShopType, kHeroShop);
}

}  // namespace tarnvale
