// The part of the hero detail window that levels, equips and locks.
#include "data/GameTextIds.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "model/Molin.h"
#include "ui/framework/Ui.h"
#include "ui/heroes/HeroDisplay.h"
#include "ui/heroes/HeroRules.h"
#include "ui/heroes/guiHeroInfo.h"
#include "ui/items/ItemRules.h"
#include "ui/items/guiHelpUse.h"

namespace tarnvale {

namespace {

constexpr uint32_t kLevelUpBadge = 0;
constexpr uint32_t kHighestLevel = 320;
constexpr int32_t kCoinPack = 1;
constexpr int32_t kEssencePack = 2;
constexpr Color kGainColor{0.7142857f, 0.9803922f, 0.4705882f, 1};
constexpr Vec2 kGainPlace{0.3f, 0.5f};
constexpr uint32_t kGainStyle = 3;

// Each pass feeds the line so far back in as the first argument, which appends one entry per cost
// that is not zero. Owning 500 of a needed 800 colours the pair red, while owning exactly 800 does
// not. The owned amount is shortened but the cost is written in full, and no costs at all give an
// empty line.
std::string CostLine(const Player& player, const LevelCosts& costs) {
    std::string line;
    for (size_t kind = 0; kind < costs.size(); ++kind) {
        if (costs[kind] == 0) continue;
        const uint32_t money = Tables()->GetMolinConfig()->_arrMolinCostMaterilId[kind];
        const uint32_t owned = player.GetMoney(money);
        line = Format(
            owned >= costs[kind] ? "{0} <sprite={1}>{2}/{3} " : "{0} <sprite={1}><color=#D70808>{2}/{3}</color>  ",
            line, money - 1, GobalFun::FormatKMT(owned), costs[kind]);
    }
    return line;
}

/// Offers the packs that hold the money or, without any, the places to get it.
void HelpWithShortage(uint32_t money, uint32_t missing) {
    // Coins and essence are the two kinds with packs. Without a usable pack they go on to the
    // window of places, where the awaken potion goes directly; a shortage of another kind opens
    // nothing.
    if (money == eMoneyCoin || money == eMoneyEssence) {
        const int32_t pack = money == eMoneyCoin ? kCoinPack : kEssencePack;
        if (Gui()->GetHelpUseWnd()->hasHelpUse(eItemTypePack, pack))
            return Gui()->ShowWnd(eUIHelpUseType, eItemTypePack, pack);
    } else if (money != eMoneyAwakenPotion) {
        return;
    }
    Gui()->ShowWnd(eUIHelpGotoType, eUIHeroInfoType, static_cast<int32_t>(money), static_cast<int32_t>(missing));
}

// Callers test this before asking for CostOfLeaving, so that no cost is looked up for a level that
// cannot be left.
bool IsBeyondLevelling(const Molin& hero) {
    return hero.GetLevel() >= kHighestLevel || !IsInLevelTable(hero);
}

void Request(eActionFlag action, const Molin& hero, uint32_t data1, uint32_t data2 = 0) {
    Net()->Request_Action(action, data1, data2, 0, 0, 0, hero.GetId());
}

void ShowGains(const RoleAttr& now, const RoleAttr& before) {
    // Works on a copy, from which the earlier attributes are taken off: attack 120 now and 100
    // before leaves 20, shown as a gain. Attributes that did not change are skipped.
    RoleAttr gain = now;
    gain.UnEquip(before);
    for (const int32_t type : {eRAHP, eRAAttack, eRADefence}) {
        if (gain.GetVal(type) == 0) continue;
        Gui()->AddScreenTxt(false, Format("{0} +{1}", gain.GetDesc(type, true, true), gain.GetDesc(type)), kGainColor,
                            Vec3(ScreenSize() * kGainPlace, 0), kGainStyle);
    }
}

}  // namespace

void guiHeroInfo::BindGrowthButtons() {
    OnClick("Image(Context)/Info/Button(Upgrade)", [this] { OnClickUpgrade(); });
    OnClick("Image(Context)/Hero/Button (onekeyequip)", [this] { OnClickOnekeyEquip(); });
    OnClick("Image(Context)/Hero/Button (unequip)", [this] { OnClickOnekeyUnEquip(); });
    // Both buttons share one handler, which flips whatever state the hero is in.
    OnClick("Image(Context)/Hero/Button (Lock)", [this] { OnClickMolinLockOrUnlock(); });
    OnClick("Image(Context)/Hero/Button (Unlock)", [this] { OnClickMolinLockOrUnlock(); });
}

// At most one of three things is shown: the upgrade button below the cap, the awaken button at a
// cap that awakening can lift, or the maximum level text. Outside upgrade mode all three are
// hidden.
void guiHeroInfo::UpdateUpgradeArea(const Molin& hero) {
    const bool upgrading = isCanUpgradeMode();
    const bool capped = IsAtLevelCap(hero);
    const bool canAwaken = IsInLevelTable(hero) && AwakenNeed(hero.GetStepLev()).type != AwakenNeed::kNone &&
                           hero.GetLevel() < Tables()->GetMolinConfig()->_uMolinMaxLevel;
    SetShown(_upgrade, upgrading && !capped);
    SetShown(_info, "Button(Awaken)", upgrading && capped && canAwaken);
    SetShown(_info, "TextMeshPro Text (maxlevel)", upgrading && capped && !canAwaken);
    // The flag was set just above, so a hidden button saves working out the offer and its costs.
    if (!_upgrade->IsActiveSelf()) return;

    const bool resonating = hero.IsInSoulResonance();
    // A hero in soul resonance keeps the button, but disabled and with a text in place of the
    // costs.
    SetDisabled(_upgrade->Require<Button>(), resonating);
    SetShown(_upgrade, "TextMeshPro Text (soul)", resonating);
    SetShown(_upgrade, "TextMeshPro Text (material)", !resonating);

    const LevelUpOffer offer = OfferLevelUp(*LocalPlayer(), hero);
    // More than a caption: OnClickUpgrade reads which of these two labels is active to decide how
    // many levels to ask for.
    SetShown(_upgrade, kLabel, offer.levels == 1);
    SetShown(_upgrade, "TextMeshPro Text (10)", offer.levels != 1);
    SetText(_upgrade, "TextMeshPro Text (material)", CostLine(*LocalPlayer(), offer.costs));
}

void guiHeroInfo::OnClickUpgrade() {
    const Molin* hero = GetCurrentSelectMolin();
    if (!hero || !_upgrade) return;
    // Follows what the player sees on the button and does not work out a new offer, so the request
    // matches the label that was tapped.
    const bool many = !_upgrade->Require(kLabel)->IsActiveSelf();
    // This request goes out without the shortage check below. A hero outside the level table falls
    // through to the next line and gets the maximum level tip.
    if (many && IsInLevelTable(*hero)) return Request(actionMolinUpgrade, *hero, LevelUpOffer::kMany);
    if (IsBeyondLevelling(*hero)) return Gui()->ShowDialogTip(GameTxt(eGTDHeroMaxLevel));
    if (const auto shortage = FirstShortage(*LocalPlayer(), CostOfLeaving(hero->GetLevel()))) {
        return HelpWithShortage(shortage->first, shortage->second);
    }
    Request(actionMolinUpgrade, *hero, 1);
}

void guiHeroInfo::OnUpgradeSuccess(uint32_t idMolin, const RoleAttr& oldAttr,
                                   const std::array<uint32_t, 3>& oldSkillIds, const std::array<bool, 3>& oldUnlocked) {
    const Molin* shown = GetCurrentSelectMolin();
    Molin* hero = OwnedHero(idMolin);
    if (!shown || !hero) return;
    // The hero that was levelled need not be the one on display. The effect plays only if it is,
    // while gains and skill changes are announced either way.
    if (hero == shown) Gui()->ShowU3DEffect(true);
    ShowGains(*hero->GetAttr(), oldAttr);

    const ShownSkills skills = ShownSkillIds(*hero);
    for (size_t slot = 0; slot < skills.size(); ++slot) {
        // The old arrays are read by slot, so the caller must fill them in the order of
        // kShownSkillTypes.
        const bool unlockChanged = hero->isSkillUnlcok(kShownSkillTypes[slot]) != oldUnlocked[slot];
        if (!Tables()->GetSkillConfig()->GetSkillData(skills[slot])) continue;
        // A slot is announced if its skill id changed or its lock did, so a skill that was merely
        // unlocked counts even though its id is the same.
        if (skills[slot] == oldSkillIds[slot] && !unlockChanged) continue;
        Gui()->ShowWnd(eUICommonType);
        CommonScreen::CurrentScreen().ShowAwakenDetail(hero, oldAttr, unlockChanged, oldSkillIds[slot], skills[slot]);
    }
}

void guiHeroInfo::OnClickOnekeyEquip() {
    Molin* hero = GetCurrentSelectMolin();
    if (!hero) return;
    const ItemPackage& backpack = *LocalPlayer()->GetBackPackage();
    for (uint32_t slot = 0; slot < eItemEquipMax; ++slot) {
        // The worn piece is passed along for comparison, and a null answer leaves the slot as it
        // is.
        const Item* best =
            backpack.GetBestEquipment(hero, static_cast<_eItemEquipType>(slot), hero->GetEquipment(slot));
        if (!best) continue;
        Request(actionEquipmentMount, *hero, best->GetID());
        Audio()->Play(AudioUI, "ui_equipequipment");
    }
    // Relics already picked are handed to the search for the later slots, so that it can take them
    // into account while the mount requests are still on their way.
    ItemList chosen;
    for (uint32_t slot = 0; slot < eRelicEquipMax; ++slot) {
        Item* best = backpack.GetBestRelicEquipment(hero, static_cast<_eRelicEquipType>(slot),
                                                    hero->GetRelicEquipment(slot), chosen);
        if (!best) continue;
        chosen.push_back(best->shared_from_this());
        // Relics send the slot as well as the item id, whereas equipment above sends the item id
        // alone.
        Request(actionRelicEquipmentMount, *hero, slot, best->GetID());
        Audio()->Play(AudioUI, "ui_equipequipment");
    }
}

void guiHeroInfo::OnClickOnekeyUnEquip() {
    // Pieces taken off need room, so this is settled before any request is sent.
    if (!RequireFreeSlots()) return;
    const Molin* hero = GetCurrentSelectMolin();
    if (!hero) return;
    const auto takeOff = [hero](eActionFlag action, const auto& worn) {
        for (uint32_t slot = 0; slot < worn.size(); ++slot) {
            // The index in the array is what the request carries as the slot, so empty places are
            // skipped and not closed up.
            if (!worn[slot]) continue;
            Request(action, *hero, slot);
            Audio()->Play(AudioUI, "ui_equipdrop");
        }
    };
    takeOff(actionEquimentUnmount, hero->_arrEquip);
    takeOff(actionRelicEquipmentUnmount, hero->_arrRelicEquipment);
}

void guiHeroInfo::OnClickMolinLockOrUnlock() {
    Molin* hero = GetCurrentSelectMolin();
    if (!hero) return;
    SetHeroLocked(*hero, !hero->GetInfo()->IsLock());
    // The redraw swaps the Lock and Unlock buttons.
    UpdateUIInfo();
}

// Mirrors the single-level path of OnClickUpgrade and adds the resonance test, since that state
// disables the button. The order matters: the hero is tested before use, and a found hero also
// means there is a local player. The mode is not looked at here.
bool guiHeroInfo::IsRedPointLogic(uint32_t index) {
    const Molin* hero = GetCurrentSelectMolin();
    return index == kLevelUpBadge && hero && !IsBeyondLevelling(*hero) && !hero->IsInSoulResonance() &&
           !FirstShortage(*LocalPlayer(), CostOfLeaving(hero->GetLevel()));
}

void guiHeroInfo::UpdateHelpRedPoint() {
    if (!IsShowing()) return;
    // Outside upgrade mode the hero counts as null, which clears both marks in place of leaving
    // old ones standing.
    Molin* hero = isCanUpgradeMode() ? GetCurrentSelectMolin() : nullptr;
    SetShown(_hero, "Button (onekeyequip)/new",
             hero && (hero->hasBetterEquipment() || hero->hasBetterRelicEquipment()));
    SetShown(_upgrade, "new", hero && IsRedPointLogic(kLevelUpBadge));
}

}  // namespace tarnvale
