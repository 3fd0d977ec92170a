// The redraw of team selection, its small buttons and its banners.

#include "core/base/ExchangeSort.h"
#include "data/GameText.h"
#include "data/tables/ActivityConfig.h"
#include "data/tables/MapLevelConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "ui/battle/DuelHeads.h"
#include "ui/battle/FightUi.h"
#include "ui/battle/guiSelectTeam.h"
#include "ui/heroes/guiTeamSkillDetail.h"
#include "ui/heroes/uiRaceMenu.h"

namespace tarnvale {
namespace {

// These paths are looked up again each time a tip or banner opens or closes, so they must match
// the layout's node names to the letter, spaces included.
constexpr const char* kRuleTip = "Image(Context)/Image (RuleTip)";
constexpr const char* kDuelBanner = "Image(Context)/Image (VSTip)";
constexpr const char* kLevelBanner = "Image(Context)/Image (NewLevelTip)";
constexpr const char* kFloorBanner = "Image(Context)/Image (NewTowerLevel)";
constexpr float kDuelBannerTime = 2;
constexpr float kLevelBannerTime = 2.3f;
// The level banner uses this time for both fading in and fading out.
constexpr float kLevelBannerFade = 0.2f;
constexpr float kFloorBannerTime = 2.85f;
constexpr uint32_t kFloorsOnBanner = 3;
// The bond pictures are numbered 1 to 4, and level 0 has no picture.
constexpr uint32_t kBondLevels = 4;

// Packs three sort keys into one number. Being a living explorer outweighs level, and level
// outweighs step as long as steps stay below 1000. A hero of level 50 and step 6 ranks 50,006, or
// 100,050,006 as a living explorer.
uint64_t ListRank(const Molin& hero, _eActivityType activity) {
    const bool livingExplorer = GobalFun::isAdventureCopymap(activity) && !hero._info->isAdventureDead();
    return (livingExplorer ? 100'000'000 : 0) + uint64_t{hero._info->usLevel} * 1000 + hero.GetStepLev();
}

/// The power with bonds; the side is left with its attributes without them.
uint32_t PowerWithBonds(IRole& side) {
    // The result is kept before the second call, because that call recalculates the same side.
    const uint32_t power = side.CalaculateTeamAttr(true);
    side.CalaculateTeamAttr(false);
    return power;
}

uint32_t BondLevel(const IRole& side) {
    // The level comes back through the second argument, so it starts at 0, the value for no bond.
    uint32_t level = 0;
    side.GetFettersInfo_in(side.GetTeamList(), level);
    return level;
}

/// Shows the picture of one bond level, and answers the level that showed before.
uint32_t ShowBond(const Node* button, uint32_t level) {
    uint32_t before = 0;
    // Each picture's state is read before it is changed, which lets one pass do both jobs. With
    // picture 2 showing and level 3 asked for, the loop hides 4, shows 3, notes 2 as the earlier
    // level and hides it. Level 0 hides all four. If several were showing, the lowest number is
    // answered, since it is visited last.
    for (uint32_t i = kBondLevels; i >= 1; --i) {
        Node* picture = button->Require(Format("Image ({0})", i));
        if (picture->IsActiveSelf()) before = i;
        SetShown(picture, i == level);
    }
    return before;
}

void FlashBond(Node* light) {
    // A flash still running would otherwise carry on, and its last step would hide the light in
    // the middle of the new one.
    Tween::KillAll(light);
    light->Require<Image>()->SetAlpha(0);
    SetShown(light, true);
    Tween::Sequence(light)
        .Append(Tween::Fade(light, 1, 0.25f))
        .Wait(0.1f)
        .Append(Tween::Fade(light, 0, 0.25f))
        .Call([light] { SetShown(light, false); });
}

}  // namespace

// Finds the list and the race menu that UpdateUIInfo uses, so it has to run before the first
// redraw. The handlers capture this window's pointer.
void guiSelectTeam::BindDisplay() {
    _list = _tfInfo->Require<RecyclingList>("Image(List)/List(MolinSlots)");
    _raceMenu = _tfInfo->Require<uiRaceMenu>("Image(racemenu)");
    _raceMenu->SetGameWnd(this);

    const std::string info = "Image(Context)/Image (Info)/";
    OnClick(info + "Image (vs)/Button (my)", [this] { OnClickSelfInfo(); });
    OnClick(info + "Image (vs)/Button (tag)", [this] { OnClickTargetInfo(); });
    OnClick(info + "Button (rule)", [this] { OnClickRule(); });
    OnClick(info + "Button (GodWeapon)", [this] { OnClickGodWeapon(); });
    OnClick(info + "Button (remains)/Button", [this] { OnClickRemains(); });
    // The index is captured by value, so each handler keeps the number of its own slot.
    for (uint32_t i = 0; i < kTeamSlots; ++i)
        OnClick(info + Format("Image(ListReverse)/ItemSlot118 ({0})", i), [this, i] { OnClickReverseTeamer(i); });
    OnClick(kRuleTip, [this] { OnClickCloseRuleTip(); });
    OnClick(Format("{0}/Image(Context)/Image(BG)/Button", kRuleTip), [this] { OnClickCloseRuleTip(); });
}

// Redraws the whole window from the current team and activity, and does nothing while the window
// is hidden or there is no player. The edit methods call it after each change. The race menu comes
// before the hero list because the list is filtered by it, and the own power comes before the
// opponent because the sweep offer compares the two.
void guiSelectTeam::UpdateUIInfo() {
    Player* player = LocalPlayer();
    if (!IsShowing() || !player) return;
    _raceMenu->UpdateUIInfo();
    UpdateHeroList(*player);
    UpdateReserve(*player);
    const uint32_t ownPower = UpdateOwnPower(*player);
    UpdateGodWeapon(*player);
    UpdateOpponent(*player, ownPower);

    SetShown(_tfCampaign, "Image (RT)/Button (helphero)", IsCampaignHasHelper());
    // One title is updated per redraw: the campaign's if its panel is showing, otherwise the
    // duel's if that is showing, otherwise the level's.
    if (_tfCampaign->IsActiveSelf()) {
        UpdateCampaignTitle(*player);
    } else if (Require("Image(Context)/Image (VSTitle)")->IsActiveSelf()) {
        UpdateDuelTitle(*player);
    } else {
        UpdateLevelTitle();
    }
    SetShown(_tfInfo, "Button (remains)",
             GobalFun::isAdventureCopymap(_currentActivity) &&
                 player->GetMoney(eMoneyHerbsCoin) >= Tables()->GetMapLevelConfig()->uRemainsChestCost);
    UpdateHelpRedPoint();
}

// Collects the heroes that the activity, the adventure team and the race menu all let through,
// sorts them by ListRank and hands their number to the list.
void guiSelectTeam::UpdateHeroList(const Player& player) {
    std::vector<Molin*> heroes;
    for (const auto& hero : player._listMolin) {
        if (hero->GetData()->ucHeroFlag != 1 || IsBarredFrom(_currentActivity, *hero, *player._playerdata)) continue;
        if (GobalFun::isAdventureCopymap(_currentActivity) && !hero->_info->isAdventureTeamer()) continue;
        if (!_raceMenu->Admits(hero->GetData()->uRace)) continue;
        // Recalculating is done only while the flag is down. The flag goes up after this loop, so
        // later redraws skip the work.
        if (!_bCalaculateAttr) hero->RecalaculateAttr();
        heroes.push_back(hero.get());
    }
    _bCalaculateAttr = true;
    ExchangeSort(heroes, [this](const Molin* a, const Molin* b) {
        return ListRank(*a, _currentActivity) < ListRank(*b, _currentActivity);
    });

    // The ids are stored in sorted order before the list is filled, so that GetMolinFilter turns a
    // row's index into the right hero.
    _listMolinLibSort.clear();
    for (const Molin* hero : heroes) _listMolinLibSort.push_back(hero->GetId());
    // The last argument is true only when the number of heroes differs from the number the list
    // holds.
    FillList(_list, heroes.size(), std::ssize(heroes) != _list->Count());
}

void guiSelectTeam::UpdateReserve(const Player& player) {
    Node* panel = _tfInfo->Require("Image(ListReverse)");
    SetShown(panel, GobalFun::isActivityHasReverseTeam(_currentActivity));
    // The loop condition includes the panel's own state, so no slot is looked up in an activity
    // without a reserve.
    for (uint32_t i = 0; panel->IsActiveSelf() && i < kTeamSlots; ++i) {
        const Node* place = panel->Require(Format("Image (Slots)/Image ({0})", i));
        Button* slot = panel->Require<Button>(Format("ItemSlot118 ({0})", i));
        const uint32_t id = _arrReverseEditId[i];
        SetShown(place, "Image (lock)", false);
        // An id of 0 marks an empty place: it shows the add sign and hides the hero slot. The two
        // are never shown together.
        SetShown(place, "Image (add)", id == 0);
        SetShown(slot, id != 0);
        if (id != 0) UpdateHeroSlot(slot, player.GetMolin(id));
    }
}

// Answers the power with bonds, which UpdateUIInfo passes on to UpdateOpponent. Along the way it
// swaps the bond picture and plays the effects for a changed bond.
uint32_t guiSelectTeam::UpdateOwnPower(Player& player) {
    const Node* scales = _tfInfo->Require("Image (vs)");
    SetShown(scales, "newfun", player.IsNewFunction(eSRaceAddonTip));
    const uint32_t power = PowerWithBonds(player);
    FormatFill(scales, "Text(MyPower)", power);

    const uint32_t level = BondLevel(player);
    const uint32_t before = ShowBond(scales->Require("Button (my)"), level);
    // Redraws are frequent, so the effects play only when the level differs from the picture that
    // was showing. A drop from 3 to 2 still flashes picture 2, but only a rise can go on to show a
    // gain.
    if (level == 0 || level == before) return power;
    FlashBond(scales->Require(Format("Button (my)/Image ({0})/Image", level)));
    // PowerWithBonds has by now put the side back to its attributes without bonds. If the power
    // with bonds is 12,000 and the player reports 11,000, the label reads +1000. The comparison
    // keeps the subtraction from going below zero.
    if (before < level && player.GetCurrentTeamPower() < power) ShowBondGain(power - player.GetCurrentTeamPower());
    return power;
}

void guiSelectTeam::ShowBondGain(uint32_t gain) {
    Node* label = _tfInfo->Require("Image (vs)/Text(Gain)");
    // Ends both sequences of an earlier gain, whose last step would otherwise hide the new label
    // too soon.
    Tween::KillAll(label);
    label->Require<Text>()->SetText(Format("+{0}", gain));
    label->Require<Text>()->SetAlpha(0);
    label->SetLocalScale(0.1f);
    SetShown(label, true);
    Tween::Sequence(label)
        .Append(Tween::Scale(label, 1.5f, 0.2f))
        .Append(Tween::Scale(label, 1, 0.1f))
        .Wait(1)
        .Call([label] { SetShown(label, false); });
    // Runs beside the scaling and must last as long: 0.2 + 0.8 + 0.3 is 1.3 seconds, as is 0.2 +
    // 0.1 + 1. The label has then just faded out when the other sequence hides it.
    Tween::Sequence(label).Append(Tween::Fade(label, 1, 0.2f)).Wait(0.8f).Append(Tween::Fade(label, 0, 0.3f));
}

void guiSelectTeam::UpdateGodWeapon(const Player& player) {
    const Node* button = _tfInfo->Require("Button (GodWeapon)");
    const bool owned = player._playerdata->arrGodEquipmentLevel[eGodEquipmentSlot0] != 0;
    // An unowned weapon counts as not installed whatever the record holds. That leaves three
    // states: the lock, the add sign, or the icon of the installed weapon.
    const int32_t installed = owned ? player._playerdata->ucGodEquipmentInstall : 0;
    SetShown(button, "Lock", !owned);
    SetShown(button, "newfun", owned && player.IsNewFunction(eSLockGodEquipTip));
    SetShown(button, "Image (add)", owned && installed == 0);
    SetShown(button, "Image", installed != 0);
    if (installed != 0) SetSprite(button, "Image", guiManager::GetGodWeaponIcon(installed, true));
}

void guiSelectTeam::UpdateOpponent(const Player& player, uint32_t ownPower) {
    // Without an opponent this stays false, so the Go button shows. One of the two buttons is
    // always visible, and never both.
    bool sweep = false;
    if (IRole* opponent = Battle()->GetTarget()) {
        FormatFill(_tfInfo, "Image (vs)/Text(TagPower)", PowerWithBonds(*opponent));
        ShowBond(_tfInfo->Require("Image (vs)/Button (tag)"), BondLevel(*opponent));
        sweep =
            IsSweepOffered(_currentActivity, _nExtData2, player._playerdata->arrActivityPassStep.at(_currentActivity),
                           ownPower, opponent->GetCurrentTeamPower());
    }
    SetShown(_tfInfo, "Button(Go)", !sweep);
    SetShown(_tfInfo, "Button(Sweep)", sweep);
}

void guiSelectTeam::UpdateDuelTitle(const Player& player) {
    Node* title = Require("Image(Context)/Image (VSTitle)");
    // Hiding the title also changes the next redraw: UpdateUIInfo looks at whether it is active,
    // and goes on to the level title until something shows it again.
    SetShown(title, _targetInfo != nullptr);
    if (_targetInfo)
        DrawDuelHeads(title->Require("Image"), player.GetCurrentTeamPower(), *_targetInfo, _currentActivity);
}

void guiSelectTeam::UpdateLevelTitle() {
    // Stays empty for activities that are neither a tower nor a daily trial with a table row, and
    // an empty text hides the title.
    std::string text;
    if (IsKingTower(_currentActivity) || IsDoubleTower(_currentActivity)) {
        text = GameTxt(eGTDLevelTitle, _nExtData2);
    } else if (const ActivityData* row = ActivityRow(); row && IsDailyTrial(_currentActivity)) {
        text = row->gtHardLevelTip.GetText();
    }
    Node* title = _tfInfo->Require("Image (Level)");
    SetText(title, kLabel, text);
    SetShown(title, !text.empty());
}

// --- Buttons

void guiSelectTeam::OnClickSelfInfo() {
    if (Player* player = LocalPlayer()) player->SetNewFunctionOpenMask(eSRaceAddonTip);
    // The mark goes at once, without waiting for a redraw. The mask set above is for the same
    // function that UpdateOwnPower asks about when it draws the mark.
    SetShown(_tfInfo, "Image (vs)/newfun", false);
    Gui()->ShowWnd(eUITeamSkillDetailType, guiTeamSkillDetail::kOwnTeam);
}

void guiSelectTeam::OnClickTargetInfo() {
    Gui()->ShowWnd(eUITeamSkillDetailType, guiTeamSkillDetail::kOpponent);
}

void guiSelectTeam::OnClickRule() {
    SetShown(Require(kRuleTip), true);
    Node* panel = Require(kRuleTip)->Require("Image(Context)");
    SetText(panel->Require("Image (Info)"), kLabel, GameTxt(eGTSkillRule));
    PlayTransformPopAniamtion(panel);
}

void guiSelectTeam::OnClickCloseRuleTip() {
    SetShown(Require(kRuleTip), false);
}

void guiSelectTeam::OnClickGodWeapon() {
    Player* player = LocalPlayer();
    if (!player || !CheckSystemOpen(eSLockGodWeapon, true)) return;
    // The same test as in UpdateGodWeapon, so a button that shows its lock does not open the
    // window.
    if (player->_playerdata->arrGodEquipmentLevel[eGodEquipmentSlot0] == 0) return;
    SetShown(_tfInfo, "Button (GodWeapon)/newfun", false);
    player->SetNewFunctionOpenMask(eSLockGodEquipTip);
    Gui()->ShowWnd(eUISelectGodWeaponType, _currentActivity);
}

void guiSelectTeam::OnClickRemains() {
    Screens().Nolve().CheckRemainsChest(true);
}

// --- Banners

void guiSelectTeam::ShowPVPVSTip() {
    const Player* player = LocalPlayer();
    if (!player || !_targetInfo) return;
    Node* heads = Require(kDuelBanner)->Require("Image");
    SetShown(Require(kDuelBanner), true);
    DrawDuelHeads(heads, player->GetMaxTeamPower(), *_targetInfo, _currentActivity);
    Replay(heads);
    // A timer left from an earlier showing would close this one early. Cancelling it first gives
    // the banner its full two seconds.
    CancelInvoke("HidePVPVSTip");
    Invoke("HidePVPVSTip", kDuelBannerTime, [this] { HidePVPVSTip(); });
}

void guiSelectTeam::HidePVPVSTip() {
    SetShown(Require(kDuelBanner), false);
}

void guiSelectTeam::ShowNewLevelTip() {
    const Player* player = LocalPlayer();
    if (!player) return;
    Node* banner = Require(kLevelBanner);
    Replay(banner);
    // When the tutorial is about to speak, it must not be outrun.
    banner->Require<Image>()->SetCatchesPointer(player->GetMaxMapLev() <= kLastGuidedLevel || IsFirstRunDue(*player));
    // The banner names the level after the highest one reached: 12 gives level 13.
    SetText(banner->Require("Image (floor)/Image (title)"), kLabel, GameTxt(eGTDMapLevel2, player->GetMaxMapLev() + 1));
    // This must come before the new fade. An unfinished fade-out from HideNewLevelTip would hide
    // the banner when it completed.
    Tween::KillAll(banner);
    banner->Require<CanvasGroup>()->SetAlpha(0);
    Tween::Fade(banner, 1, kLevelBannerFade);
    CancelInvoke("HideNewLevelTip");
    // The time includes the fade-in, so the banner is fully visible for about 2.1 seconds and gone
    // 0.2 seconds after the timer fires.
    Invoke("HideNewLevelTip", kLevelBannerTime, [this] { HideNewLevelTip(); });
}

void guiSelectTeam::HideNewLevelTip() {
    Node* banner = Require(kLevelBanner);
    // The node is hidden only once the fade is complete, or the fade would not be seen.
    Tween::Fade(banner, 0, kLevelBannerFade).OnComplete([banner] { SetShown(banner, false); });
}

void guiSelectTeam::ShowNewTowerLevelTip(_eActivityType activity) {
    const Player* player = LocalPlayer();
    if (!player) return;
    Node* floors = Require(kFloorBanner)->Require("Image (floor)");
    // The signs count down from the floor after the last one passed. With 9 passed, sign 0 reads
    // 10, sign 1 reads 9 and sign 2 reads 8.
    const int32_t next = player->_playerdata->arrActivityPassStep.at(activity) + 1;
    for (int32_t i = 0; i < int32_t{kFloorsOnBanner}; ++i) {
        Node* sign = floors->Require(Format("Image/Image ({0})", i));
        SetText(sign, kLabel, GameTxt(eGTDLevelTitle, next - i));
    }
    SetShown(Require(kFloorBanner), true);
    Replay(floors);
    // As with the other banners, the old timer is dropped so that a repeated showing lasts its
    // full time.
    CancelInvoke("HideNewTowerTip");
    Invoke("HideNewTowerTip", kFloorBannerTime, [this] { HideNewTowerTip(); });
}

void guiSelectTeam::HideNewTowerTip() {
    SetShown(Require(kFloorBanner), false);
}

}  // namespace tarnvale
