/*
 * Lets the player choose a hero to awaken and the heroes to spend on it, then sends the request.
 * The slot array is the central state: entry 0 holds the main hero's id, the rest its materials,
 * and 0 means empty. Taps go through SelectMolin, which fills or empties slots and then calls
 * UpdateUIInfo. That refresh first drops ids whose hero is gone and then redraws slots, main hero
 * and list from what is left.
 */
#include "ui/heroes/guiHeroAwaken.h"

#include <tuple>

#include "data/GameTextIds.h"
#include "data/tables/MolinDataConfig.h"
#include "model/Molin.h"
#include "ui/framework/Ui.h"
#include "ui/heroes/HeroDisplay.h"
#include "ui/heroes/HeroRef.h"
#include "ui/heroes/uiRaceMenu.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {

namespace {

const WindowClass<guiHeroAwaken> kWindow("layouts/heroes/HeroAwaken");

constexpr uint32_t kBackdrop = 2;
constexpr uint32_t kHighestStep = 15;
constexpr int32_t kMarketWeekHeroTab = 2147483647;
constexpr float kPlaceholderAlpha = 0.5f;
constexpr ModelStage::Placement kModelPlacement{.place{-1.5f, -1.25f, 7}, .shift{0, -0.75f, 3}};

/// Shows what an empty slot is waiting for.
void DrawPlaceholder(uiGameWnd& window, Button* slot, const Molin& main) {
    const AwakenNeed need(main.GetStepLev());
    // Drawn as the main hero's kind at the needed step; for a race need the icon is then replaced,
    // as any kind of that race will do.
    window.UpdateHeroSlot(slot, main.GetData()->id, need.step, 1);
    SetShown(slot->GetNode(), "TextMeshPro Text(level)", false);
    if (need.type != AwakenNeed::kSameKind) {
        SetSprite(slot->GetNode(), "Icon", guiManager::GetRaceImg(main.GetData()->uRace, 1));
    }
}

}  // namespace

void guiHeroAwaken::OnCreate() {
    InitRichInfo();
    _uiRaceMenu = Require<uiRaceMenu>("Image(Context)/Panel/Image(racemenu)");
    _uiRaceMenu->SetGameWnd(this);
    _list = Require<RecyclingList>("Image(Context)/Panel/List");
    _hero = Require("Image(Context)/Hero");
    for (size_t idx = 0; idx < _AWAKEN_SLOTS_; ++idx) {
        _slots.push_back(
            OnClick(Format("Image(Context)/Hero/Slots/Slot ({0})", idx), [this, idx] { OnClickAwakenSlot(idx); }));
    }
    OnClick("Image(Context)/Hero/Button(Awaken)", [this] { OnClickAwaken(false); });
    OnClick("Image(Context)/Button(Back)", [this] { OnClickBack(); });
    OnClick("Image(Context)/Button (Tip)", [this] { OnClickTip(); });
    OnClick("Image(Context)/Button (weekhero)", [this] { OnClickWeekHeroPack(); });
    BindOnekey();
}

void guiHeroAwaken::Show(int32_t idMolin, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(idMolin, nData2, nData3);
    // Has to come before SelectMolin below, which takes the hero as a material if a main hero is
    // still set.
    _arrAwakenSlotId = {};
    OnClickCloseOnekey();
    Gui()->Set3DUIParams(true, kBackdrop, true);
    _uiRaceMenu->OnClickRaceMenu(eRaceUnknow);
    if (idMolin != 0) SelectMolin(static_cast<uint32_t>(idMolin));
}

void guiHeroAwaken::Hide(int32_t nData1) {
    uiGameWnd::Hide(nData1);
    _stage.Clear();
    Gui()->Set3DUIParams(false, 0, true);
    Gui()->ShowWnd(eUINavFrame);
}

void guiHeroAwaken::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    if (!IsShowing() || !player) return;
    UpdateRichInfo();
    _uiRaceMenu->UpdateUIInfo();
    // Runs before anything is drawn, since replies may have removed heroes that the slots still
    // name.
    DropLostHeroes();
    RebuildPairs();
    // Counts every owned hero as possible material, even one that isCanForMaterial refuses;
    // IsRedPointLogic asks for usable ones only.
    _listAwakenEnable = IdsOf(CandidatesWithMaterials(*player, false));
    SetShown(GetNode(), "Image(Context)/Button (weekhero)", CheckSystemOpen(eSWeekHeroRace));
    UpdateSlots();
    UpdateMainHero();
    UpdateList();
}

void guiHeroAwaken::DropLostHeroes() {
    // Taken before the loop, which may empty the main slot itself. Materials mean nothing without
    // their main hero, so they go with it.
    const bool mainLost = !MainHero();
    for (uint32_t& id : _arrAwakenSlotId) {
        if (mainLost || !OwnedHero(id)) id = 0;
    }
}

void guiHeroAwaken::UpdateSlots() {
    for (size_t idx = 0; idx < _slots.size(); ++idx) {
        Button* slot = _slots[idx];
        SetShown(slot, idx < SlotCount());
        if (!IsShown(slot)) continue;
        Molin* hero = OwnedHero(_arrAwakenSlotId[idx]);
        // Without a main hero SlotCount is 0 and every slot is hidden, so the dereference is not
        // reached.
        hero ? UpdateHeroSlot(slot, hero, true) : DrawPlaceholder(*this, slot, *MainHero());
        slot->GetNode()->GetOrAddComponent<CanvasGroup>()->SetAlpha(hero ? 1 : kPlaceholderAlpha);
    }
    SetDisabled(_hero->Require<Button>("Button(Awaken)"), !AreSlotsFilled());
}

void guiHeroAwaken::UpdateMainHero() {
    const Molin* main = MainHero();
    SetShown(_hero, "Heading", main != nullptr);
    SetShown(_hero, "Hint (choose)", !main);
    SetShown(_hero, "Hint (blue)", main && MaxStepOf(*main) != kHighestStep);
    if (!main) return _stage.Clear();
    DrawKind(_hero->Require("Heading"), *main->GetData());
    DrawQuality(_hero->Require("Heading"), main->GetStepLev());
    if (_stage.Show(main->GetData()->szTemplate, kModelPlacement)) _stage.SayJoinLine();
}

void guiHeroAwaken::UpdateList() {
    const Molin* main = MainHero();
    // Without a main hero the race menu alone decides. With one, the list narrows to the main
    // hero, the chosen materials and the heroes that match its need.
    std::vector<Molin*> heroes = HeroesOf(*LocalPlayer(), [&](const Molin& hero) {
        return _uiRaceMenu->Admits(hero.GetData()->uRace) &&
               (!main || &hero == main || isMaterialAwakenId(hero.GetId()) ||
                AwakenNeed(main->GetStepLev()).Matches(*main, hero));
    });
    SortHeroes(heroes, [](const Molin& hero) {
        // Highest level first, then step, then kind; the negated id puts the lower id first among
        // equals and keeps the order the same between refreshes.
        return std::tuple(hero.GetLevel(), hero.GetStepLev(), hero.GetData()->id, -int64_t{hero.GetId()});
    });
    _listMolinSort = IdsOf(heroes);
    RefreshList(_list, heroes.size());
}

Molin* guiHeroAwaken::MainHero() const {
    return OwnedHero(_arrAwakenSlotId[0]);
}

size_t guiHeroAwaken::SlotCount() const {
    const Molin* main = MainHero();
    // One more than the need, for the main hero: a need of 2 shows slots 0 to 2.
    return main ? std::min<size_t>(AwakenNeed(main->GetStepLev()).count + 1, _AWAKEN_SLOTS_) : 0;
}

bool guiHeroAwaken::AreSlotsFilled() const {
    // Looks only at the slots in use, since those beyond the need stay 0.
    return MainHero() && std::ranges::count(std::span(_arrAwakenSlotId).first(SlotCount()), 0u) == 0;
}

std::vector<Molin*> guiHeroAwaken::GetAwakenMolinList() {
    return LocalPlayer() ? AwakenCandidates(*LocalPlayer()) : std::vector<Molin*>();
}

bool guiHeroAwaken::isMaterialAwakenId(uint32_t id) const {
    // Skips the main slot. An id of 0 would match any empty slot, so callers pass a real one.
    return std::ranges::count(std::span(_arrAwakenSlotId).subspan(1), id) != 0;
}

// Tells whether a hero cannot be picked now, which has nothing to do with the lock flag on its
// record. The main hero and chosen materials count as locked, as does any hero that does not match
// the need. Before a main hero is chosen the others are all free.
bool guiHeroAwaken::isMolinLock(uint32_t id) const {
    if (!LocalPlayer() || isMainAwakenId(id) || isMaterialAwakenId(id)) return true;
    const Molin* main = MainHero();
    if (!main) return false;
    const Molin* hero = OwnedHero(id);
    return !hero || !AwakenNeed(main->GetStepLev()).Matches(*main, *hero);
}

bool guiHeroAwaken::IsAwakenEnable(uint32_t id) const {
    return std::ranges::count(_listAwakenEnable, id) != 0;
}

bool guiHeroAwaken::IsRedPointLogic(uint32_t) {
    if (!CheckSystemOpen(eSLockAwaken)) return false;
    const std::vector<Molin*> candidates = GetAwakenMolinList();
    // The search for materials is repeated only when the number of candidates has changed;
    // otherwise the last answer stands.
    if (candidates.size() != _uLastRPMolinAmount) {
        _uLastRPMolinAmount = static_cast<uint32_t>(candidates.size());
        _bLastRPMolin = !CandidatesWithMaterials(*LocalPlayer(), true).empty();
    }
    return _bLastRPMolin;
}

void guiHeroAwaken::SelectMolin(uint32_t id) {
    // Comes before the choice, as ChooseMaterial may count this tap towards unlocking the main
    // hero.
    _unlock.NoteTap(id);
    if (Molin* hero = OwnedHero(id)) MainHero() ? ChooseMaterial(*hero) : ChooseMain(*hero);
    UpdateUIInfo();
}

void guiHeroAwaken::ChooseMain(const Molin& hero) {
    if (AwakenNeed(hero.GetStepLev()).type == AwakenNeed::kNone) {
        Gui()->ShowDialogTip(GameTxt(eGTDHeroCannotAwaken));
    } else if (hero.GetStepLev() < MaxStepOf(hero)) {
        // Also sets all material slots to 0.
        _arrAwakenSlotId = {hero.GetId()};
    } else {
        Gui()->ShowDialogTip(_hero->Require<Text>("Hint (blue)")->GetText());
    }
}

// Handles each tap made while a main hero is set, and the order of the cases matters. Tapping the
// main hero clears the choice, or counts towards unlocking it if it is locked. A locked or
// unusable hero is turned away before the slots are looked at.
void guiHeroAwaken::ChooseMaterial(Molin& hero) {
    const uint32_t id = hero.GetId();
    const bool locked = hero.GetInfo()->IsLock();
    if (isMainAwakenId(id)) {
        if (locked) {
            _unlock.Tap(hero);
        } else {
            _arrAwakenSlotId = {};
        }
    } else if (locked) {
        Gui()->ShowDialogTip(GameTxt(eGTDLockNow));
    } else if (!hero.isCanForMaterial()) {
        Gui()->ShowWnd(eUICommonType, eCDTResetMolinForMaterial, static_cast<int32_t>(id));
    } else if (isMolinLock(id)) {
        // Takes a chosen material out again. For a hero that does not match, no slot holds its id
        // and nothing changes.
        std::ranges::replace(_arrAwakenSlotId, id, 0u);
    } else {
        const auto shown = std::span(_arrAwakenSlotId).first(SlotCount());
        // With all shown slots full the tap has no effect.
        if (const auto empty = std::ranges::find(shown, 0u); empty != shown.end()) *empty = id;
    }
}

void guiHeroAwaken::OnClickAwakenSlot(size_t idx) {
    // Without a main hero the refresh empties the other slots too.
    _arrAwakenSlotId.at(idx) = 0;
    UpdateUIInfo();
}

void guiHeroAwaken::OnClickAwaken(bool bForce) {
    if (!AreSlotsFilled()) return;
    // Asks through a dialog first; bForce skips the question and sends at once.
    if (!bForce && WouldRepeatMythic(*LocalPlayer(), *MainHero())) {
        return Gui()->ShowWnd(eUICommonType, eCDTAwakenWaringTip);
    }
    // Empties the slots while keeping the ids for the request, so the refresh below starts without
    // a selection. Unused material entries are sent as 0.
    const auto ids = std::exchange(_arrAwakenSlotId, {});
    Net()->Request_Action(actionMolinAwaken, ids[1], ids[2], ids[3], 0, 0, ids[0]);
    UpdateUIInfo();
}

void guiHeroAwaken::OnClickBack() {
    // Steps back one stage at a time: the first press drops the main hero and with it the
    // materials, the next closes the window.
    MainHero() ? OnClickAwakenSlot(0) : OnClickClose();
}

void guiHeroAwaken::OnClickTip() {
    Gui()->ShowWnd(eUICommonType, eCDTTextDesc, eAwakenTip);
}

void guiHeroAwaken::OnClickWeekHeroPack() {
    OnClickClose();
    NavFrameScreen::CurrentScreen().ShowNavPage(eUIMarketType, kMarketWeekHeroTab, false);
}

}  // namespace tarnvale
