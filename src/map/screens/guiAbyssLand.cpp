/*
 * Shows how far the player has come in the Abyss Land and starts a run from there. The number of
 * passed steps drives the display: it picks the current area, the cells on show, each area's lock
 * and progress, and the level whose hero limit is quoted. OnCreate looks up the cells and labels
 * once, and UpdateUIInfo refills them whenever the window is shown or refreshed. Entering is
 * handed to EnterRun.
 */
#include "map/screens/guiAbyssLand.h"

#include "data/tables/MapLevelConfig.h"
#include "map/screens/RunEntry.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

// Both the cost label and EnterRun take the ticket from here, so the price shown and the price
// handed over agree.
constexpr RunTicket kTicket{eMoneyAbyssLandTicket, 1};
constexpr size_t kAreasShown = 6;
constexpr size_t kAreaPictures = 8;

const WindowClass<guiAbyssLand> kWindow("layouts/map/AbyssLand");

}  // namespace

void guiAbyssLand::OnCreate() {
    InitRichInfo();
    CloseOnClick("Image(Context)/Button(Back)");
    OnClick("Image(Context)/Button(Back)/Button (Tip)", [this] { OnClickTip(); });
    OnClick("Image(Context)/Image (Info)/Button (Go)", [this] { OnClickGo(); });
    OnClick("Image(Context)/Image (Info)/Button (remains)", [this] { OnClickRemainsBook(); });
    const Node* info = Require("Image(Context)/Image (Info)");
    _txtAdventureCost = info->Require<Text>("Button (Go)/TextMeshPro Text (cost)");
    _txtAdventureLevelTip = info->Require<Text>("TextMeshPro Text (tip)");
    _arrAbyssLand = RequireAll(info, "Image (lands)/Image ({0})", _UI_MAX_CELL_);
    _arrAbyssLandStatus = RequireAll<Text>(info, "Image (lands)/Image ({0})/TextMeshPro Text (percent)", _UI_MAX_CELL_);
    // There are fewer pictures than cells, so the numbering wraps: cell 7 takes picture 08 and
    // cell 8 takes picture 01 again.
    for (size_t i = 0; i < _arrAbyssLand.size(); ++i)
        SetSprite(_arrAbyssLand[i], "", guiManager::LoadIcon(Format("icon\\Img_1_905_{0:D2}", i % kAreaPictures + 1)));
}

void guiAbyssLand::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    UpdateUIInfo();
}

void guiAbyssLand::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    if (!IsShowing() || !player) return;
    UpdateRichInfo();
    // Counts the steps already passed, so the next level to play is one higher.
    const uint32_t step = player->GetPlayerData()->arrActivityPassStep[eActivityTypeAbyssLand];
    FormatFill(_txtAdventureLevelTip, HeroLevelLimit(eCopymapAbyssLand, step + 1));
    FormatFill(_txtAdventureCost, player->GetMoney(kTicket.money), kTicket.amount);

    const auto& areas = Tables()->GetMapLevelConfig()->listAbyssLandArea;
    const size_t current = CurrentArea(areas, step, _UI_MAX_CELL_ - 1);
    // The cells on show are a run of six that ends at the current area, or at the sixth cell early
    // on: current area 2 shows cells 0 to 5, and current area 7 shows cells 2 to 7.
    const size_t end = std::max(current + 1, kAreasShown);
    for (size_t i = 0; i < _arrAbyssLand.size(); ++i) {
        const bool shown = i + kAreasShown >= end && i < end;
        _arrAbyssLand[i]->SetActive(shown);
        if (shown && i < areas.size()) UpdateArea(i, step, i == current);
    }
}

// Needs an index within listAbyssLandArea. The lists of names and previews may be shorter and are
// checked here. Progress is cut and not rounded, so 99.6 is passed on as 99 and an unfinished area
// does not read as complete.
void guiAbyssLand::UpdateArea(size_t index, uint32_t step, bool current) {
    const MapLevelConfig& config = *Tables()->GetMapLevelConfig();
    const DataPairUint& area = config.listAbyssLandArea[index];
    const Node* cell = _arrAbyssLand[index];
    if (index < config.listAbyssLandName.size()) SetText(cell, kLabel, config.listAbyssLandName[index].GetText());
    SetShown(cell, "Image (noselect)", !current);
    // Each label holds the locked wording; the first also holds the open one, since one text cannot say both.
    ShowAreaStatus(_arrAbyssLandStatus[index], _arrAbyssLandStatus[0], _arrAbyssLandStatus[index],
                   IsAreaLocked(area, step), std::trunc(AreaProgress(area, step)));

    const auto& previews = config.listAbyssRewardItemPreview;
    const auto preview = index < previews.size() ? Item::ForDisplay(previews[index]) : nullptr;
    SetShown(cell, "Slot", preview != nullptr);
    if (preview) ShowItemSlot(cell->Require<Button>("Slot"), preview);
}

void guiAbyssLand::OnClickGo() {
    EnterRun(eActivityTypeAbyssLand, kTicket, eUIAbyssLandType);
}

void guiAbyssLand::OnClickTip() {
    Gui()->ShowWnd(eUICommonType, eCDTTextDesc, eAbyssLandSystemTip);
}

void guiAbyssLand::OnClickRemainsBook() {
    Gui()->ShowWnd(eUIRemainsType);
}

}  // namespace tarnvale
