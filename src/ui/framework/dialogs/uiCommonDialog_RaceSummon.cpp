/*
 * Lets the player trade summoning stones for heroes of one race. OnCreate wires a single and a
 * ten-fold button for each race found in the layout, UpdateUIInfo fills in those races and hides
 * the ten-fold button when stones are short, and OnClickSummonRace checks the stock again before
 * it asks the server.
 */
#include "ui/framework/dialogs/uiCommonDialog_RaceSummon.h"

#include "data/tables/MarketDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/heroes/HeroDisplay.h"

namespace tarnvale {
namespace {

constexpr int32_t kBatch = 10;

const LayoutComponent<uiCommonDialog_RaceSummon> kComponent("uiCommonDialog_RaceSummon");

uint32_t StoneId() {
    return Tables()->GetMarketConfig()->idSelectRaceSummonStone;
}

// Needs a local player; both callers check for one first.
bool HasStones(int32_t amount) {
    // Widening to 64 bits avoids comparing a signed with an unsigned number.
    return int64_t{LocalPlayer()->GetBackPackage()->QueryItemAmount(StoneId())} >= amount;
}

}  // namespace

void uiCommonDialog_RaceSummon::OnCreate() {
    for (int32_t race = 0; race < eRaceMax; ++race) {
        const std::string path = Format("Image(Context)/Image(Info)/Image (grid)/Button ({0})", race);
        // The entry of a missing race stays null, and UpdateUIInfo skips it.
        if (!GetNode()->Find(path)) continue;
        _arrRaceButton[race] = OnClick(path, [this, race] { OnClickSummonRace(race, 1); })->GetNode();
        OnClick(path + "/Button (ten)", [this, race] { OnClickSummonRace(race, kBatch); });
    }
    CloseOnClick("");
    CloseOnClick("Image(Context)/Image(BG)/Button");
}

void uiCommonDialog_RaceSummon::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiCommonDialog::Show(nData1, nData2, nData3);
    UpdateUIInfo();
}

void uiCommonDialog_RaceSummon::UpdateUIInfo() {
    // The player is tested in the loop condition because HasStones dereferences it.
    for (int32_t race = 0; LocalPlayer() && race < eRaceMax; ++race) {
        const Node* button = _arrRaceButton[race];
        if (!button) continue;
        SetText(button, "TextMeshPro Text (name)", RaceName(race));
        SetSprite(button, "Image", guiManager::GetRaceImg(race));
        SetShown(button, "Button (ten)", HasStones(kBatch));
    }
}

void uiCommonDialog_RaceSummon::OnClickSummonRace(int32_t idx, int32_t amount) {
    if (!LocalPlayer()) return;
    if (HasStones(amount))
        Net()->Request_Action(actionMolinSummonBySoulStone, StoneId(), amount, idx);
    else
        Gui()->ShowDialogTip(GameTxt(eGTDSummonItemLess));
    // Closes in both cases, also when only the tip about missing stones was shown.
    OnClickClose();
}

}  // namespace tarnvale
