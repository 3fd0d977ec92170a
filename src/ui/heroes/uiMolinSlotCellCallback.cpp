/*
 * Fills a hero cell for a grid index and answers its taps without knowing its window. Finding the
 * hero, drawing the marks and handling a tap each look for the first showing window in their own
 * order, then call that window's HeroFeed. A cell is reused for other entries, so ScrollCellIndex
 * first clears the old listeners and the grey pictures and only then lets the feed add its marks.
 */
#include "ui/heroes/uiMolinSlotCellCallback.h"

#include "battle/IMolin.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/heroes/HeroFeeds.h"
#include "ui/heroes/HeroRef.h"
#include "ui/heroes/guiHeroInfo.h"

namespace tarnvale {

namespace {

const LayoutComponent<uiMolinSlotCellCallback> kCell("uiMolinSlotCellCallback");

// Of several windows that show at once, each decision asks the first in an order of its own.
constexpr std::array kEntryOrder{eUIHeroBookType,   eUISelectTeamType,    eUIHeroFireResetType, eUIHeroMissionType,
                                 eUIHeroAwakenType, eUIProtectedTeamType, eUIMapBlockEventType, eUIGodWeaponInfoType};
constexpr std::array kMarkOrder{eUIHeroBookType,      eUISelectTeamType,    eUIProtectedTeamType,
                                eUIHeroFireResetType, eUIHeroMissionType,   eUIHeroListType,
                                eUIHeroAwakenType,    eUIMapBlockEventType, eUIGodWeaponInfoType};
constexpr std::array kClickOrder{eUIHeroBookType,      eUISelectTeamType,    eUIHeroFireResetType,
                                 eUIHeroMissionType,   eUIHeroAwakenType,    eUIHeroListType,
                                 eUIProtectedTeamType, eUIMapBlockEventType, eUIGodWeaponInfoType};

constexpr float kPopStartScale = 0.01f;
constexpr float kPopDelayPerEntry = 0.025f;
constexpr float kPopSeconds = 0.1f;

// When no listed window shows, the fallback is looked up instead. Callers test the result for
// null, as a type may have no feed.
const HeroFeed* FirstShowing(std::span<const eUIGameWndType> order, eUIGameWndType fallback = eWndMax) {
    const auto showing = std::ranges::find_if(order, [](eUIGameWndType type) { return Gui()->IsWndShow(type); });
    return FindHeroFeed(showing != order.end() ? *showing : fallback);
}

/// A card has a star for each colour of quality; a step and its "+" share one.
void DrawStars(const Node* card, uint32_t step) {
    Node* band = card->Find("Stars");
    if (!band) return;
    SetShown(band, true);
    // Halving drops the "+": steps 4 and 5 both give 2, which lights stars 0 to 2. Step 0 still
    // lights one star.
    for (uint32_t i = 0; Node * star : band->Children()) SetShown(star, i++ <= step / 2);
}

}  // namespace

IMolin* uiMolinSlotCellCallback::GetMolin(int idx) {
    // The hero list is the fallback and not part of the order, so any listed window that shows
    // above it supplies the entries.
    const HeroFeed* feed = FirstShowing(kEntryOrder, eUIHeroListType);
    return feed ? feed->entry(idx) : nullptr;
}

void uiMolinSlotCellCallback::ScrollCellIndex(int idx) {
    if (!LocalPlayer()) return;
    IMolin* hero = GetMolin(idx);
    auto* button = Require<uiLongClickButton>("");
    UpdateHeroSlot(button, hero, false, false, Gui()->IsWndShow(eUIHeroListType));
    // Cleared before the null test below, so that an empty cell does not answer for the hero it
    // showed before.
    button->OnLongButtonClick.RemoveAll();
    button->onClick.RemoveAll();
    SetPicturesGray(false);
    GetNode()->SetName(Format("CELL {0}", idx));
    if (!hero) return;

    DrawStars(GetNode(), hero->GetStepLev());
    if (const HeroFeed* feed = FirstShowing(kMarkOrder)) feed->mark(*this, *hero, idx);
    // The reference is resolved at the moment of the tap, and OnClickEvent ignores a null hero.
    ResetButton(button, [this, shown = HeroRef(hero)] { OnClickEvent(shown.Get()); });
}

void uiMolinSlotCellCallback::OnClickEvent(IMolin* hero) {
    const HeroFeed* feed = FirstShowing(kClickOrder);
    if (hero && feed) feed->click(*hero);
}

// A long press opens the hero's details only during team selection, and not while a main help
// event is running.
void uiMolinSlotCellCallback::OnClickLongTime(IMolin* hero) {
    if (!hero || !Gui()->IsWndShow(eUISelectTeamType) || HelpScreen::CurrentScreen().IsMainEventRunning()) return;
    Gui()->ShowWnd(eUIHeroInfoType, static_cast<int32_t>(hero->GetId()), guiHeroInfo::kFromTeamSelection);
}

void uiMolinSlotCellCallback::ShowMark(std::string_view name, bool shown) const {
    if (Node* mark = GetNode()->Find(name)) SetShown(mark, shown);
}

void uiMolinSlotCellCallback::SetPicturesGray(bool gray) const {
    for (const char* name : {"Icon", "Race", "Color"}) {
        if (Image* picture = GetNode()->Find<Image>(name)) picture->SetGray(gray);
    }
}

// The bar lies under the mark's node, so the mark has to be shown for the bar to be seen. A
// fraction of 0.5 fills half.
void uiMolinSlotCellCallback::ShowHealth(float fraction) const {
    ShowMark("Image (hp)", true);
    if (Image* bar = GetNode()->Find<Image>("Image (hp)/Image (hpbar)")) bar->SetFillAmount(fraction);
}

// This adds a listener and removes none. ScrollCellIndex empties the list before each draw, so one
// call per draw leaves one listener.
void uiMolinSlotCellCallback::EnableLongPress(IMolin* hero) {
    Require<uiLongClickButton>("")->OnLongButtonClick.Add(
        [this, shown = HeroRef(hero)] { OnClickLongTime(shown.Get()); });
}

void uiMolinSlotCellCallback::PopIn(int idx) {
    Node* cell = GetNode();
    // One pop-in a cell: a recycled cell may still be growing for its previous entry.
    _lastSequence.Kill();
    // Shrunk at once, so the cell stays tiny through its wait. Entry 4 waits 0.1 seconds and then
    // grows for another 0.1.
    cell->SetLocalScale(kPopStartScale);
    _lastSequence = Tween::Sequence(cell)
                        .Wait(static_cast<float>(idx) * kPopDelayPerEntry)
                        .Append(Tween::Scale(cell, 1.0f, kPopSeconds));
}

}  // namespace tarnvale
