/*
 * Runs a bar of race tabs with an optional capacity label. A tap stores the race, then tells the
 * owning window, whose own refresh has to call UpdateUIInfo; with no window set, the bar redraws
 * itself at once.
 */
#include "ui/heroes/uiRaceMenu.h"

#include "data/GameTextIds.h"
#include "data/tables/GameDataConfig.h"
#include "ui/framework/Ui.h"

namespace tarnvale {

namespace {

const LayoutComponent<uiRaceMenu> kComponent("uiRaceMenu");

}  // namespace

// Needs a local player, which UpdateUIInfo checks first. With a maximum of 300 and a default of
// 100, the button shows until the bought extension reaches 200.
void uiRaceMenu::DrawCapacity(Text* label, Node* add) {
    const Player& player = *LocalPlayer();
    const GameDataConfig& game = *Tables()->GetGameConfig();
    FormatFill(label, player.GetMolinAmount(), player.GetHeroSlotsCap());
    if (add)
        SetShown(add, player.GetPlayerData()->usMolinSlotExtendSize < game._uMolinSlotsMax - game._uMolinDefaultSlots);
}

void uiRaceMenu::OnCreate() {
    const Node* bar = GetNode();
    for (int32_t race = 0; race < eRaceMax; ++race) {
        const Node* tab = bar->Require(Format("Button ({0})", race));
        // The position in this list is the race number, and UpdateUIInfo relies on that to mark
        // the picked tab.
        _arrRaceSelect.push_back(tab->Require("select"));
        tab->Require<Button>()->onClick.Add([this, race] { OnClickRaceMenu(race); });
    }
    // The label and the buttons below are optional, so a layout without them still works as a
    // plain row of tabs.
    _txtAllCap = bar->Find<Text>("TextMeshPro Text(cap)");
    _btnCapAdd = bar->Find("Button (Add)");
    if (_btnCapAdd) {
        _btnCapAdd->Require<Button>()->onClick.Add([] { Gui()->ShowWnd(eUICommonType, eCDTExtendMolinSlotsCap); });
    }
    if (Button* tip = bar->Find<Button>("Button (tip)")) {
        tip->onClick.Add([] { Gui()->ShowWnd(eUICommonType, eCDTTextDesc, eGTDRaceTip); });
    }
}

void uiRaceMenu::OnClickRaceMenu(int32_t race) {
    _eCurrentSelectRace = static_cast<_eRaceType>(race);
    _uiNotify ? _uiNotify->OnSelectRaceMenu(_eCurrentSelectRace) : UpdateUIInfo();
}

void uiRaceMenu::UpdateUIInfo() {
    if (!GetNode()->IsActiveSelf() || !LocalPlayer()) return;
    for (int32_t race = 0; Node * mark : _arrRaceSelect) SetShown(mark, race++ == _eCurrentSelectRace);
    if (_txtAllCap) DrawCapacity(_txtAllCap, _btnCapAdd);
}

}  // namespace tarnvale
