/*
 * Shows the player's heroes filtered by race and attack kind and sorted by level or step, and
 * opens the windows for awakening, reset, resonance and the guide. UpdateUIInfo rebuilds the list,
 * whose ids in display order are kept in `_listMolinSort`. The detail window steps through that
 * same order with GetMolinFilter and GetMolinFilterIndex, so a change to filter or sorting also
 * changes what its previous and next buttons reach. The sort type is stored per role and restored
 * on the first show.
 */
#include "ui/heroes/guiHeroList.h"

#include <cmath>
#include <tuple>

#include "data/GameTextIds.h"
#include "data/tables/MolinDataConfig.h"
#include "engine/host/Prefs.h"
#include "model/Molin.h"
#include "ui/framework/ExtraColumns.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/heroes/HeroRules.h"
#include "ui/heroes/guiHeroFireReset.h"
#include "ui/heroes/uiRaceMenu.h"

namespace tarnvale {

namespace {

const WindowClass<guiHeroList> kWindow("layouts/heroes/HeroList");

enum Badge : uint32_t { kAwakenBadge, kResetBadge, kResonanceBadge };

constexpr int kDesignColumns = 8;
constexpr float kCellPitch = 118;
constexpr std::array kFeatures{eSLockResest, eSLockFire, eSLockAwaken, eSLockSoulResonance, eSLockIntroduction};

std::string SortKey() {
    // The role id is part of the key, so two roles on one device keep separate choices; role 42
    // reads the entry that ends in _42. Changing the text would orphan the stored choices.
    return Format("VOSTNOLVE_HEROLIST_SORTTYPE_{0}", LocalPlayer()->GetRoleId());
}

/// A closed feature is greyed but stays clickable, so that a tap can say what opens it.
void DrawFeature(Node* button, _eSystemLockType feature, bool isNew) {
    const bool open = CheckSystemOpen(feature);
    SetGray(button, !open);
    SetShown(button, "newfun", open && isNew);
}

}  // namespace

void guiHeroList::OnCreate() {
    InitRichInfo();
    _uiRaceMenu = Require<uiRaceMenu>("Image(Context)/Panel/Image(racemenu)");
    _uiRaceMenu->SetGameWnd(this);
    _list = Require<RecyclingList>("Image(Context)/Panel/List");
    const Button* sort = OnClick("Image(Context)/Panel/Image(racemenu)/Button (sort)", [this] { OnClickSort(); });
    // The labels are fetched in order of their number, which UpdateUIInfo matches against the sort
    // type.
    _arrSortType = RequireAll(sort->GetNode(), "TextMeshPro Text ({0})", kSortTypes);
    OnClick("Image(Context)/Panel/Button (Add)", [] { Gui()->ShowWnd(eUICommonType, eCDTExtendMolinSlotsCap); });

    _awaken = OnClick("Image(Context)/Button(awaken)", [this] { OnClickAwaken(); })->GetNode();
    _reset = OnClick("Image(Context)/Button(reset)", [this] { OnClickReset(); })->GetNode();
    _resonance = OnClick("Image(Context)/Button(soulresonance)", [] {
                     if (CheckSystemOpen(eSLockSoulResonance, true)) Gui()->ShowWnd(eUISoulResonanceType);
                 })->GetNode();
    _introduction = OnClick("Image(Context)/Button(Introduction)", [] {
                        if (CheckSystemOpen(eSLockIntroduction)) Gui()->ShowWnd(eUIIntroductionType);
                    })->GetNode();
    OnClick("Image(Context)/Button(book)", [this] {
        Gui()->ShowWnd(eUIHeroBookType);
        OnClickClose();
    });
}

void guiHeroList::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    if (!LocalPlayer()) return;
    if (_bFirstShow) {
        _idxSortType = Prefs::GetInt(SortKey(), _idxSortType);
    } else if (_idxSortType == kPhysicalOnly || _idxSortType == kMagicOnly) {
        SetSortType(kByLevel);
    }
    uiGameWnd::Show(nData1, nData2, nData3);
    Audio()->Play(AudioBackground, "bg_008");
    // Measured again at each show and not just once in OnCreate.
    FitColumns();
    _bRefill = true;
    _uiRaceMenu->OnClickRaceMenu(eRaceUnknow);
}

void guiHeroList::FitColumns() {
    _list->SetColumns(kDesignColumns + ExtraColumns(GetNode(), kCellPitch));
}

void guiHeroList::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    UpdateRichInfo();
    _uiRaceMenu->UpdateUIInfo();
    // Counts through the labels and leaves just the one whose index equals the sort type visible.
    for (int32_t type = 0; Node * label : _arrSortType) SetShown(label, type++ == _idxSortType);
    UpdateMolinList();
    uiRaceMenu::DrawCapacity(Require<Text>("Image(Context)/Panel/TextMeshPro Text(cap)"),
                             Require("Image(Context)/Panel/Button (Add)"));
    UpdateFeatureButtons();
    UpdateHelpRedPoint();
}

void guiHeroList::UpdateMolinList() {
    // Cleared before the early return, so that no ids of an earlier fill remain when there is no
    // player.
    _listMolinSort.clear();
    if (!LocalPlayer() || !_list) return;
    std::vector<Molin*> heroes = HeroesOf(*LocalPlayer(), [this](const Molin& hero) {
        // Names the one filter that would drop this hero: a magic attacker is dropped by
        // kPhysicalOnly, and the rest by kMagicOnly. Under the two plain sort types neither
        // matches, and only the race decides.
        const SortType excludedBy = hero.GetData()->IsMagicNormalAttack() ? kPhysicalOnly : kMagicOnly;
        return _uiRaceMenu->Admits(hero.GetData()->uRace) && _idxSortType != excludedBy;
    });
    // Tuples compare from left to right, so step matters only between equal levels, and power only
    // if both are equal.
    SortHeroes(heroes,
               [](const Molin& hero) { return std::tuple(hero.GetLevel(), hero.GetStepLev(), hero.GetPower()); });
    if (_idxSortType == kByStep) {
        SortHeroes(heroes, [](const Molin& hero) {
            return std::tuple(hero.GetStepLev(), hero.GetLevel(), hero.GetData()->id);
        });
    }
    // Ids are stored and not pointers, so the list does not hold on to heroes; GetMolinFilter
    // looks the hero up again when asked.
    _listMolinSort = IdsOf(heroes);
    FillList(_list, heroes.size(), true);
    _bRefill = false;
}

void guiHeroList::UpdateFeatureButtons() {
    const Player& player = *LocalPlayer();
    DrawFeature(_awaken, eSLockAwaken, player.IsNewFunction(eSLockAwaken));
    // The button leads to both reset and dismissal, so news of either marks it, but whether it is
    // greyed depends on reset alone.
    DrawFeature(_reset, eSLockResest, player.IsNewFunction(eSLockResest) || player.IsNewFunction(eSLockFire));
    DrawFeature(_resonance, eSLockSoulResonance, player.IsNewFunction(eSLockSoulResonance));
    DrawFeature(_introduction, eSLockIntroduction, false);
    // The guide's own news shows on its button even while the guide is locked.
    SetShown(_introduction, "newfun",
             player.IsNewFunction(eSLockIntroduction) || Gui()->HasRedPoint(eUIIntroductionType));

    const Node* level = Require("Image(Context)/Image(soulresonance)/TextMeshPro Text");
    const bool open = CheckSystemOpen(eSLockSoulResonance);
    open ? FormatFill(level, "", player.GetSoulResonanceLevel()) : SetText(level, "", GameTxt(eGTLockNow));
    level->Require<uiColorSelecter>()->ChangeColor(open);
}

// The first three badges ask the windows behind the buttons. The last one sums them up and adds
// better gear for any owned hero; it calls back only with the three single badges, so the
// recursion ends after one step. An unknown index gives false.
bool guiHeroList::IsRedPointLogic(uint32_t index) {
    switch (index) {
        case kAwakenBadge: return Gui()->HasRedPoint(eUIHeroAwakenType);
        case kResetBadge: return Gui()->HasRedPoint(eUIHeroFireResetType, guiHeroFireReset::kAutoFireBadge);
        case kResonanceBadge: return Gui()->HasRedPoint(eUISoulResonanceType);
        case kAnyBadge: break;
        default: return false;
    }
    const auto couldWearBetter = [](const auto& hero) {
        return hero->hasBetterEquipment() || hero->hasBetterRelicEquipment();
    };
    return LocalPlayer() &&
           (std::ranges::any_of(LocalPlayer()->_listMolin, couldWearBetter) || IsRedPointLogic(kAwakenBadge) ||
            IsRedPointLogic(kResetBadge) || IsRedPointLogic(kResonanceBadge));
}

// Lights while any of the listed features is still new to the player, including dismissal, which
// has no button of its own here.
bool guiHeroList::IsGreenPointLogic(uint32_t index) {
    return index == kAnyBadge && LocalPlayer() &&
           std::ranges::any_of(kFeatures, [](auto feature) { return LocalPlayer()->IsNewFunction(feature); });
}

void guiHeroList::UpdateHelpRedPoint() {
    if (!IsShowing()) return;
    SetShown(_awaken, "new", IsRedPointLogic(kAwakenBadge));
    SetShown(_reset, "new", IsRedPointLogic(kResetBadge));
    SetShown(_resonance, "new", IsRedPointLogic(kResonanceBadge));
}

Molin* guiHeroList::GetMolinFilter(int32_t index) const {
    return OwnedHeroAt(_listMolinSort, index);
}

// An id that the current filter hides yields 0, the same as the first hero, so callers cannot tell
// the two apart and step on from the start of the list.
int32_t guiHeroList::GetMolinFilterIndex(uint32_t id) const {
    const auto found = std::ranges::find(_listMolinSort, id);
    return found != _listMolinSort.end() ? static_cast<int32_t>(found - _listMolinSort.begin()) : 0;
}

// Null until OnCreate has found the list.
Node* guiHeroList::GetHelpHeroSlot() const {
    return _list ? _list->GetNode()->Require("Content")->Child(0) : nullptr;
}

void guiHeroList::SelectMolin(uint32_t id) {
    // The detail window shows the navigation frame again in its Hide when it was opened from the
    // hero list, so the two must stay paired.
    Gui()->HideWnd(eUINavFrame);
    Gui()->ShowWnd(eUIHeroInfoType, static_cast<int32_t>(id));
}

// The first hero on display is preferred, and the given id serves only when the list is empty.
void guiHeroList::HelpSelectMolin(uint32_t id) {
    SelectMolin(_listMolinSort.empty() ? id : _listMolinSort.front());
}

void guiHeroList::SetSortType(int32_t type) {
    _idxSortType = type;
    Prefs::SetInt(SortKey(), type);
    // Written out at once, so the choice does not depend on a later save.
    Prefs::Save();
}

void guiHeroList::OnClickSort() {
    if (!LocalPlayer()) return;
    // Moves on by one and returns to kByLevel after kMagicOnly, so a new sort type has to be
    // placed before kMagicOnly to be reached.
    SetSortType(_idxSortType < kMagicOnly ? _idxSortType + 1 : kByLevel);
    UpdateUIInfo();
}

void guiHeroList::OnClickAwaken() {
    if (!CheckSystemOpen(eSLockAwaken, true)) return;
    LocalPlayer()->SetNewFunctionOpenMask(eSLockAwaken);
    // The mark is hidden by hand because no redraw of the list follows here.
    SetShown(_awaken, "newfun", false);
    Gui()->HideWnd(eUINavFrame);
    Gui()->ShowWnd(eUIHeroAwakenType);
}

void guiHeroList::OnClickReset() {
    if (!CheckSystemOpen(eSLockResest, true)) return;
    SetShown(_reset, "newfun", false);
    Gui()->HideWnd(eUINavFrame);
    // Read before the mask is set at the end, which would otherwise wipe out the news. While
    // dismissal is new the window opens on that page, and afterwards on reset.
    const bool dismissalIsNew = LocalPlayer()->IsNewFunction(eSLockFire);
    Gui()->ShowWnd(eUIHeroFireResetType, dismissalIsNew ? guiHeroFireReset::kDismiss : guiHeroFireReset::kReset);
    LocalPlayer()->SetNewFunctionOpenMask(eSLockFire);
}

}  // namespace tarnvale
