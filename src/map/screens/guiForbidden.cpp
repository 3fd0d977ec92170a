/*
 * Lists the areas of the Forbidden Land and opens a panel on the chosen one, from which a run can
 * start. Cells and panel both follow from the passed steps: AreaAt turns them into the current
 * area, which decides the cells that can be opened and whether the panel's button is enabled.
 * DescribeArea words the name and status for both places. The first two cells of the layout also
 * serve as samples for the frames and the status texts, so OnCreate must read them before an
 * update changes them.
 */
#include "map/screens/guiForbidden.h"

#include "data/tables/ActivityConfig.h"
#include "data/tables/MapLevelConfig.h"
#include "map/screens/RunEntry.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ButtonWidgets.h"

namespace tarnvale {
namespace {

constexpr size_t kBossRewardSlots = 5;

const WindowClass<guiForbidden> kWindow("layouts/map/ForbiddenLand");

const MapLevelConfig& Config() {
    return *Tables()->GetMapLevelConfig();
}

// Built on each call because the amount comes from a data table, which is not known at compile
// time.
RunTicket Ticket() {
    return {eMoneyForbiddenLandTicket, Tables()->GetActivityConfig()->uForbiddenLanTicketNeed};
}

uint32_t StepOf(const Player& player) {
    return player.GetPlayerData()->arrActivityPassStep[eActivityTypeForbiddenLand];
}

// The last argument is the index of the last cell, which ties the result to the cells that exist.
size_t AreaAt(uint32_t step) {
    return CurrentArea(Config().listForbiddenLandArea, step, guiForbidden::_UI_CELL_MAX_ - 1);
}

// Gives an empty text where the table has fewer entries than there are areas.
std::string TextAt(const std::vector<GameText>& texts, size_t index) {
    return index < texts.size() ? texts[index].GetText() : std::string();
}

}  // namespace

void guiForbidden::OnCreate() {
    InitRichInfo();
    OnClick("Image(Context)/Button(Back)", [this] { OnClickBack(); });
    OnClick("Image(Context)/Button(Back)/Button (Tip)", [this] { OnClickTip(); });
    OnClick("Image(Context)/Image (Info)/Button (remains)", [this] { OnClickRemainsBook(); });
    _arrCell = RequireAll(GetNode(), "Image(Context)/Image (Info)/Image (land)/Cell ({0})", _UI_CELL_MAX_);
    for (size_t i = 0; i < _arrCell.size(); ++i) {
        ResetButton(_arrCell[i]->Require<Button>(), [this, i] { OnClickLand(i); });
        _arrCellTxt.push_back(_arrCell[i]->Require<Text>("TextMeshPro Text(percent)"));
    }
    // The layout has to show cell 0 with the open frame and cell 1 with the locked one. UpdateCell
    // later picks between the two by a bool and overwrites the frames in the cells, so they are
    // saved here first.
    for (size_t i = 0; i < _arrCellSPR.size(); ++i)
        _arrCellSPR[i] = _arrCell[i]->Require<Image>("Image (frame)")->GetSprite();

    _tfGo = Require("Image(Context)/Image (Go)");
    _tfGoInfo = _tfGo->Require("Image(Context)/Image (Info)");
    for (const char* closer : {"", "Image(Context)/Image(BG)/Button"})
        ResetButton(_tfGo->Require<Button>(closer), [this] { OnClickCloseGo(); });
    _arrBossRewardSlots = RequireAll<Button>(_tfGoInfo, "Image (reward)/Grid (item)/Slot ({0})", kBossRewardSlots);
    _btnGo = _tfGoInfo->Require<Button>("Button (Go)");
    ResetButton(_btnGo, [this] { OnClickGo(); });
}

void guiForbidden::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    UpdateUIInfo();
}

void guiForbidden::Hide(int32_t nData1) {
    // Before OnCreate the panel's pointer is still null, hence the check. Closing it here means
    // that the window comes back without an old panel on top.
    if (IsCreated()) OnClickCloseGo();
    uiGameWnd::Hide(nData1);
}

void guiForbidden::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    if (!IsShowing() || !player) return;
    UpdateRichInfo();
    // Bounded by both the cells and the table, since UpdateCell indexes the two without checking.
    for (size_t i = 0; i < std::min(_arrCell.size(), Config().listForbiddenLandArea.size()); ++i)
        UpdateCell(i, StepOf(*player));
    if (_tfGo->IsActiveSelf()) UpdateForbiddenGOUIInfo();
}

// Areas beyond the current one get the locked frame and keep the layout's picture, so their own
// pictures are not loaded until they are reached. The lock sign is decided separately, by
// IsAreaLocked.
void guiForbidden::UpdateCell(size_t index, uint32_t step) {
    const Node* cell = _arrCell[index];
    const bool ahead = index > AreaAt(step);
    SetSprite(cell, "Image (frame)", _arrCellSPR[ahead]);
    if (!ahead) SetSprite(cell, "Image", GetBGSpr(index));
    DescribeArea(cell, index, step, _arrCellTxt[index]);
    SetShown(cell, "Image (lock)", IsAreaLocked(Config().listForbiddenLandArea[index], step));

    const auto& previews = Config().listForbidenLandItemPreview;
    const auto preview =
        index < previews.size() ? Item::ForDisplay(previews[index].uKey1, previews[index].uKey2) : nullptr;
    SetShown(cell, "Slot", preview != nullptr);
    if (preview) ShowItemSlot(cell->Require<Button>("Slot"), preview);
}

// Works on a cell as well as on the panel, because both have children of the same names for the
// title and the percentage.
void guiForbidden::DescribeArea(const Node* land, size_t index, uint32_t step, Text* lockedWording) const {
    const DataPairUint& area = Config().listForbiddenLandArea[index];
    SetText(land, "TextMeshPro Text(name)", TextAt(Config().listForbiddenLandName, index));
    ShowAreaStatus(land->Require<Text>("TextMeshPro Text(percent)"), _arrCellTxt[0], lockedWording,
                   IsAreaLocked(area, step), AreaProgress(area, step));
}

void guiForbidden::UpdateForbiddenGOUIInfo() {
    const Player* player = LocalPlayer();
    // The chosen area indexes the table below, so a table shorter than the cells ends here.
    if (!player || _idxLandGo >= Config().listForbiddenLandArea.size()) return;
    const uint32_t step = StepOf(*player);
    SetSprite(_tfGoInfo, "Image (land)/Image", GetBGSpr(_idxLandGo));
    DescribeArea(_tfGoInfo->Require("Image (land)"), _idxLandGo, step, _arrCellTxt[1]);
    SetText(_tfGoInfo, "TextMeshPro Text (desc)", TextAt(Config().listForbiddenLandDesc, _idxLandGo));

    const bool current = _idxLandGo == AreaAt(step);
    // In the current area the level is the next one to play: after 12 passed steps it is 13. An
    // area already passed takes its level from its own row. The hero limit and the boss rewards
    // follow from this level.
    const uint32_t level = current ? step + 1 : Config().listForbiddenLandArea[_idxLandGo].uKey2.GetVal();
    FormatFill(_btnGo->GetNode(), "TextMeshPro Text (tip)", HeroLevelLimit(eCopymapForbiddenLand, level));
    if (const MapLevelData* row = Config().GetMapLevelData(eCopymapForbiddenLand, level))
        UpdateRewardSlot(row->idBossDroptableId, _arrBossRewardSlots);

    const uint32_t tickets = player->GetMoney(Ticket().money);
    Text* cost = _btnGo->GetNode()->Require<Text>("TextMeshPro Text (cost)");
    FormatFill(cost, tickets, Ticket().amount);
    cost->SetColor(guiManager::GetOverlayColor(tickets >= Ticket().amount));
    // A passed area can be looked at but not entered. OnClickGo names no area to EnterRun, so the
    // button must not be offered for one that is not current.
    uiButtonDisable::Of(_btnGo)->SetDisable(!current);
}

// Loads a picture on first use and keeps it. File numbers start at 01, so index 0 loads the
// picture ending in 01. A load that gives null is tried again on the next call.
const Sprite* guiForbidden::GetBGSpr(size_t idx) {
    if (idx >= _arrForbiddenSPR.size()) return nullptr;
    if (!_arrForbiddenSPR[idx]) _arrForbiddenSPR[idx] = guiManager::LoadIcon(Format("icon\\Img_1_900_{0:D2}", idx + 1));
    return _arrForbiddenSPR[idx];
}

// Lit while the system is open and the tickets suffice for at least one run; the index plays no
// part.
bool guiForbidden::IsRedPointLogic(uint32_t) {
    const Player* player = LocalPlayer();
    return player && guiManager::CheckSystemOpen(eSLockForbidden) &&
           player->GetMoney(Ticket().money) >= Ticket().amount;
}

void guiForbidden::OnClickBack() {
    OnClickClose();
    Gui()->ShowWnd(eUINavFrame);
}

void guiForbidden::OnClickTip() {
    Gui()->ShowWnd(eUICommonType, eCDTTextDesc, eForbiddenLandSystemTip);
}

void guiForbidden::OnClickRemainsBook() {
    Gui()->ShowWnd(eUIRemainsType);
}

// Ignores taps on areas beyond the current one: with area 3 current, 0 to 3 open the panel and 4
// does nothing. The index is stored before the panel is filled, as UpdateForbiddenGOUIInfo reads
// it.
void guiForbidden::OnClickLand(size_t idx) {
    const Player* player = LocalPlayer();
    if (!player || idx > AreaAt(StepOf(*player))) return;
    _idxLandGo = idx;
    _tfGo->SetActive(true);
    UpdateForbiddenGOUIInfo();
    PlayTransformPopAniamtion(_tfGo->Require("Image(Context)"));
}

void guiForbidden::OnClickCloseGo() {
    _tfGo->SetActive(false);
}

void guiForbidden::OnClickGo() {
    EnterRun(eActivityTypeForbiddenLand, Ticket(), eUIForbiddenLandType);
}

}  // namespace tarnvale
