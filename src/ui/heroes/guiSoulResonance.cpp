/*
 * Manages ten slots that each hold the id of an owned hero, with 0 for an empty one, kept in the
 * player data. A click on an open slot sends the player to the hero picker along with the slot
 * number, and the picker answers through OnAssignHero. Assigning and removing a hero only send a
 * request; the page is drawn from the stored ids in UpdateUIInfo.
 */
#include "ui/heroes/guiSoulResonance.h"

#include "data/GameTextIds.h"
#include "data/tables/GameDataConfig.h"
#include "model/Molin.h"
#include "ui/framework/Ui.h"
#include "ui/heroes/HeroDisplay.h"
#include "ui/heroes/HeroRules.h"
#include "ui/heroes/guiHeroSelect.h"

namespace tarnvale {

namespace {

const WindowClass<guiSoulResonance> kWindow("layouts/heroes/SoulResonance");

constexpr uint32_t kSlots = 10;

const std::vector<uint32_t>& OpeningLevels() {
    return Tables()->GetGameConfig()->_listSoulResonanceOpenLevel;
}

bool IsOpen(const Player& player, uint32_t slot) {
    // The limit is inclusive, and a slot beyond the end of the table counts as closed. With
    // opening levels 20 and 40 and a best map level of 30, only slot 0 is open.
    return slot < OpeningLevels().size() && player.GetMaxMapLev() >= OpeningLevels()[slot];
}

void RequestSlot(uint32_t slot, uint32_t idHero) {
    Net()->Request_Action(actionSoulResonanceSet, slot, idHero);
}

}  // namespace

void guiSoulResonance::OnCreate() {
    BindPopUpClose(*this);
    _slots = RequireAll(GetNode(), "Image(Context)/Image (Info)/Team/Grid/Button ({0})", kSlots);
    for (uint32_t slot = 0; slot < kSlots; ++slot) {
        _slots[slot]->Require<Button>()->onClick.Add([this, slot] { OnClickSoulResonanceSlot(slot); });
        _slots[slot]->Require<Button>("uiMolinSlot")->onClick.Add([this, slot] { OnClickSoulResonanceHeroSlot(slot); });
    }
}

void guiSoulResonance::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    if (Player* player = LocalPlayer()) player->SetNewFunctionOpenMask(eSLockSoulResonance);
    UpdateUIInfo();
}

void guiSoulResonance::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    if (!IsShowing() || !player) return;
    FormatFill(GetNode(), "Image(Context)/Image (Info)/TextMeshPro Text (tip)", player->GetSoulResonanceLevel());
    for (uint32_t slot = 0; slot < kSlots; ++slot) {
        // Taken by reference, because the cleanup below writes through it.
        uint32_t& idHero = player->GetPlayerData()->arrSoulResonanceId[slot];
        Molin* hero = player->GetMolin(idHero);
        // An id whose hero is gone is zeroed locally in the same step that asks for the slot to be
        // emptied, so the next refresh does not send the request again.
        if (idHero != 0 && !hero) RequestSlot(slot, idHero = 0);

        const bool open = IsOpen(*player, slot);
        SetShown(_slots[slot], "Image (lock)", !open);
        SetShown(_slots[slot], "Image (add)", open && !hero);
        SetShown(_slots[slot], "uiMolinSlot", open && hero);
        if (open && hero) UpdateHeroSlot(_slots[slot]->Require<Button>("uiMolinSlot"), hero);
    }
}

bool guiSoulResonance::IsRedPointLogic(uint32_t) {
    if (!CheckSystemOpen(eSLockSoulResonance)) return false;
    const Player& player = *LocalPlayer();
    for (uint32_t slot = 0; slot < kSlots; ++slot) {
        // Any open, empty slot lights the badge, whether or not a hero is available to fill it.
        if (IsOpen(player, slot) && player.GetPlayerData()->arrSoulResonanceId[slot] == 0) return true;
    }
    return false;
}

bool guiSoulResonance::IsGreenPointLogic(uint32_t index) {
    return index == kAnyBadge && LocalPlayer() && LocalPlayer()->IsNewFunction(eSLockSoulResonance);
}

void guiSoulResonance::OnClickSoulResonanceSlot(uint32_t slot) {
    const Player* player = LocalPlayer();
    // The range check must precede the tip below, which reads the opening level of this slot.
    if (!player || slot >= OpeningLevels().size()) return;
    if (!IsOpen(*player, slot)) return Gui()->ShowDialogTip(GameTxt(eGTDUnlockMapLevelLimit, OpeningLevels()[slot]));

    std::vector<Molin*> candidates = HeroesOf(*player, [player](const Molin& hero) {
        // Strictly below the resonance level: at 100, a hero of level 99 is offered and one of
        // level 100 is not.
        return !hero.IsInSoulResonance() && hero.GetLevel() < player->GetPlayerData()->usSoulResonanceLevel;
    });
    SortHeroes(candidates, [](const Molin& hero) { return hero.GetStepLev(); });
    Gui()->ShowWnd(eUIHeroSelectType, eUISoulResonanceType, static_cast<int32_t>(slot));
    // Has to follow ShowWnd, since the picker's Show empties its list and forgets the earlier
    // choice.
    Gui()->GetHeroSelectWnd()->ShowMyHeroList(candidates);
}

void guiSoulResonance::OnClickSoulResonanceHeroSlot(uint32_t slot) {
    // Hero id 0 asks for the slot to be emptied.
    RequestSlot(slot, 0);
}

void guiSoulResonance::OnAssignHero(uint32_t slot, const Molin* hero) {
    if (hero) RequestSlot(slot, hero->GetId());
}

}  // namespace tarnvale
