/*
 * Runs the story window with its two tabs: pages of story steps with a detail panel, and a map of
 * chapters whose rewards can be claimed. Progress is read from the player's record and the tables
 * at each refresh, while the window itself keeps only the tab, the page and the selected step.
 * Clicks change that state and redraw through UpdateUIInfo or UpdateMainPage, or send a request to
 * the server. OnMissionFinish then moves the selection on to the new current step. The detail
 * panel remembers the step it shows, and its buttons act on that one.
 */
#include "ui/events/guiMainMission.h"

#include "data/tables/CampaignLevelConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "model/PlayerBookkeeping.h"
#include "ui/events/EventUi.h"
#include "ui/framework/Tabs.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {

using bookkeeping::HasBit;

namespace {

constexpr uint32_t kFirstStep = MissionDataConfig::kMainLineBegin;
constexpr uint32_t kPictures = 26;
constexpr size_t kDetailSlots = 4;
constexpr int32_t kTalkSeconds = 1;
constexpr float kDescriptionTop = 150;
constexpr Vec3 kBattleMarkOffset{0, 40, 0};

const WindowClass<guiMainMission> kWindow("layouts/events/MainMission");

// Gives null for an id without a row; the callers use this to find the end of the line and to hide
// cells.
const MissionData* StepRow(uint32_t id) {
    return Tables()->GetMissionConfig()->GetLineMissionData(id);
}

uint32_t StepCount() {
    return Tables()->GetMissionConfig()->GetLineMissionDataAmount(eLMTMainLine);
}

int32_t PageCount() {
    constexpr uint32_t kPerPage = guiMainMission::_UI_MAIN_PAGE_AMOUNT_;
    // Rounds up, so a last page that is only partly filled counts: 13 steps at 6 a page give (13 +
    // 5) / 6 = 3 pages.
    return static_cast<int32_t>((StepCount() + kPerPage - 1) / kPerPage);
}

uint32_t CurrentStep() {
    return LocalPlayer()->GetCurrentLineMissionId(eLMTMainLine);
}

uint32_t CurrentChapter() {
    return Tables()->GetCampaignLevelConfig()->GetChapterIndex(LocalPlayer()->GetMaxMapLev());
}

bool IsChapterWaiting(uint32_t chapter) {
    // The current chapter counts as reached, and a set bit means that its reward has been taken.
    // In chapter 3 with bits 0 to 2 set, only chapter 3 is waiting.
    return chapter <= CurrentChapter() && !HasBit(LocalRecord()->uNewChapterRewardMask, chapter);
}

bool IsAnyChapterWaiting() {
    for (uint32_t chapter = 0; chapter <= CurrentChapter(); ++chapter) {
        if (IsChapterWaiting(chapter)) return true;
    }
    return false;
}

/// The place that a mission to open a feature asks the player to visit.
std::optional<guiWorld::Function> PlaceBehind(uint32_t lock) {
    // Features without a place of their own give an empty result, and OnClickMissionGo then opens
    // nothing.
    switch (lock) {
        case eSLockPVP: return guiWorld::kArena;
        case eSLockExpedition: return guiWorld::kExpedition;
        case eSLockActivity: return guiWorld::kActivity;
        case eSLockTower: return guiWorld::kKingTower;
        case eSLockShop: return guiWorld::kShop;
        case eSLockHeroMisson: return guiWorld::kHeroMission;
        default: return std::nullopt;
    }
}

}  // namespace

void guiMainMission::OnCreate() {
    const std::string context = "Image(Context)/";
    _tfMissionInfo = Require(context + "Image (MissionInfo)");
    _tfMain = Require(context + "Image (Main)");
    _tfWorldMap = Require(context + "Image (WorldMap)");
    _tfMissionTalk = OnClick(context + "Image (MissionTalk)", [this] { OnClickMissionTalkClose(); })->GetNode();
    // These two pictures are borrowed from the first two map cells in the layout. They must be
    // read here, because UpdateWorldMap later overwrites the pictures of those same cells.
    _sprWorldmapSelf = _tfWorldMap->Require<Image>("Image (0)/Image")->GetSprite();
    _sprWorldmapPoint = _tfWorldMap->Require<Image>("Image (1)/Image")->GetSprite();

    CloseOnClick(context + "Button(Back)");
    OnClick(context + "Image (MissionInfo)/Button (Go)", [this] { OnClickMissionGo(); });
    OnClick(context + "Image (MissionInfo)/Button (Finish)", [this] { OnClickMissionFinish(); });
    OnClick(context + "Image (MissionInfo)/Button (talk)", [this] { OnClickMissionTalk(); });
    OnClick(context + "Image (Main)/Button (pre)", [this] { OnClickMainPage(-1); });
    OnClick(context + "Image (Main)/Button (next)", [this] { OnClickMainPage(1); });
    for (int32_t i = 0; i < _UI_MENU_TAB_MAX_; ++i) {
        // The buttons are stored in the order of their index, so the index that each handler
        // captures also finds its button in the array.
        _arrMenuTab.push_back(
            OnClick(context + Format("Image (Menu)/Image (Menu)/Button ({0})", i), [this, i] { OnClickMenuTab(i); }));
    }
    for (uint32_t i = 0; i < _UI_MAIN_PAGE_AMOUNT_; ++i) {
        _arrMainCell.push_back(
            OnClick(context + Format("Image (Main)/Image (Grid)/Cell ({0})", i), [this, i] { OnClickMainCell(i); }));
    }
    for (uint32_t i = 0; i < _UI_WORLDMAP_CELL_; ++i) {
        _arrWorldMapCell.push_back(
            OnClick(context + Format("Image (WorldMap)/Image ({0})", i), [this, i] { OnClickWorldMapCell(i); }));
    }
}

void guiMainMission::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    // Selects the current step before the tab is drawn, so that opening the window goes back to
    // the player's progress and not to the page last looked at.
    UpdateMainMissionPageIndex();
    OnClickMenuTab(nData1);
}

void guiMainMission::OnMissionFinish() {
    UpdateMainMissionPageIndex();
    UpdateUIInfo();
}

void guiMainMission::UpdateMainMissionPageIndex() {
    // With no steps the upper bound of the clamp below would lie under the lower one, which
    // std::clamp does not allow.
    if (!LocalPlayer() || StepCount() == 0) return;
    // The clamp keeps the selection on an existing step even when the current id lies outside the
    // line, so the last step stays selected if the id has moved past it.
    _idMainMission = std::clamp(CurrentStep(), kFirstStep, kFirstStep + StepCount() - 1);
    // Whole division finds the page: the step 13 places after the first is on page 13 / 6 = 2,
    // counted from 0.
    _idxMainPage = static_cast<int32_t>((_idMainMission - kFirstStep) / _UI_MAIN_PAGE_AMOUNT_);
}

uint32_t guiMainMission::StepOfCell(uint32_t idx) const {
    // The reverse of the page calculation: page 2 and cell 3 give the step 2 * 6 + 3 = 15 places
    // after the first. The result may lie past the last step, so callers check StepRow.
    return kFirstStep + static_cast<uint32_t>(_idxMainPage) * _UI_MAIN_PAGE_AMOUNT_ + idx;
}

void guiMainMission::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    ShowSelectedTab(_arrMenuTab, _idxMenuTab);
    // The detail panel belongs to the story tab and is hidden together with its pages.
    SetShown(_tfMissionInfo, _idxMenuTab == kMainLine);
    SetShown(_tfMain, _idxMenuTab == kMainLine);
    SetShown(_tfWorldMap, _idxMenuTab == kWorldMap);
    if (_idxMenuTab == kMainLine) UpdateMainPage();
    if (_idxMenuTab == kWorldMap) UpdateWorldMap();
    UpdateHelpRedPoint();
}

void guiMainMission::UpdateMainPage() {
    SetText(_tfMain, "TextMeshPro Text (page)", Format("{0}/{1}", _idxMainPage + 1, PageCount()));
    const auto enable = [this](std::string_view button, bool enabled) {
        uiButtonDisable::Of(_tfMain->Require<Button>(button))->SetDisable(!enabled, enabled);
    };
    enable("Button (pre)", _idxMainPage > 0);
    // The page is counted from 0, so the last one is PageCount() - 1. The same limits are checked
    // again in OnClickMainPage.
    enable("Button (next)", _idxMainPage + 1 < PageCount());
    for (uint32_t i = 0; i < _UI_MAIN_PAGE_AMOUNT_; ++i) UpdateMainCell(i);
    // Shows the selected step, which need not be on the page now in view, as turning pages does
    // not change the selection.
    UpdateMissionInfo(eLMTMainLine, _idMainMission);
}

void guiMainMission::UpdateMainCell(uint32_t idx) {
    Node* cell = _arrMainCell[idx]->GetNode();
    const uint32_t step = StepOfCell(idx);
    // Cells beyond the last step are hidden; this happens on a last page that is not full.
    SetShown(cell, StepRow(step) != nullptr);
    if (!StepRow(step)) return;

    const bool selected = step == _idMainMission;
    // The current step counts as begun. Later steps show their name in the other colour and no
    // picture, and OnClickMainCell refuses them.
    const bool begun = step <= CurrentStep();
    SetText(cell, "TextMeshPro Text (name)", Format("{0}-{1}", 1, step - kFirstStep + 1));
    cell->Require<uiColorSelecter>("TextMeshPro Text (name)")->ChangeColor(begun ? 1 : 0);
    SetShown(cell, "Image (select)", selected);
    SetShown(cell, "Image (pic)", begun);
    if (!begun) return;
    SetSprite(cell, "Image (pic)", GetMainMissionPic(step - kFirstStep));
    cell->Require<uiColorSelecter>("Image (pic)")->ChangeColor(selected ? 1 : 0);
}

const Sprite* guiMainMission::GetMainMissionPic(uint32_t idx) {
    // There are pictures for the first 26 steps only, numbered from 1, so index 0 loads number 1
    // and index 26 gives null.
    return idx < kPictures ? guiManager::LoadIcon(Format("icon/MM_Main_{0}", idx + 1)) : nullptr;
}

void guiMainMission::UpdateMissionInfo(_eLineMissionType line, uint32_t idMission) {
    const MissionData* row = StepRow(idMission);
    if (!row) return;
    // Recorded only after the row was found, so the buttons keep acting on the step that is really
    // on view.
    _eLineMissionInfo = line;
    _idMissionInfo = idMission;

    const Node* info = _tfMissionInfo;
    const bool mainLine = line == eLMTMainLine;
    SetShown(info, "Image (next)", mainLine && StepRow(idMission + 1));
    SetText(info, "TextMeshPro Text (next)", row->gtTip.GetText());
    SetText(info, "TextMeshPro Text (title)", row->getName());
    SetText(info, "TextMeshPro Text (type)",
            mainLine ? row->gtType.GetText() : _arrMenuTab[kWorldMap]->GetNode()->Require<Text>(kLabel)->GetText());
    SetText(info, "Image (desc)/TextMeshPro Text", row->gtDesc.GetText());
    SetText(info, "TextMeshPro Text (cond)", row->gtCond.GetText());

    // A step is finished once the current id of its line has passed it. From this and canFinish
    // exactly one of the finish mark, the Finish button and the Go button is shown.
    const bool finished = idMission < LocalPlayer()->GetCurrentLineMissionId(line);
    const bool canFinish = LocalPlayer()->IsLineMissionCanFinish(line, idMission);
    const auto slots = RequireAll<Button>(info, "Grid (item)/Slot ({0})", kDetailSlots);
    UpdateRewardSlot(row->_idDroptable, slots);
    for (const Button* slot : slots) SetShown(slot->GetNode(), "Image (Got)", finished);
    SetShown(info, "Image (finish)", finished);
    // A finished step can have its story read again, provided that there is a text for it.
    SetShown(info, "Button (talk)", finished && mainLine && !row->gtDescAfter.GetText().empty());
    SetShown(info, "Button (Finish)", !finished && canFinish);
    SetShown(info, "Button (Go)", !finished && !canFinish);
}

void guiMainMission::UpdateWorldMap() {
    const uint32_t current = CurrentChapter();
    for (uint32_t i = 0; i < _UI_WORLDMAP_CELL_; ++i) {
        const Node* cell = _arrWorldMapCell[i]->GetNode();
        const bool claimed = HasBit(LocalRecord()->uNewChapterRewardMask, i);
        cell->Require<uiColorSelecter>()->ChangeColor(claimed ? 0 : 1);
        SetSprite(cell, "Image", i == current ? _sprWorldmapSelf : _sprWorldmapPoint);
        SetShown(cell, kLabel, claimed);
        // The marker and the tip exist once for the whole map, so only the cell of the current
        // chapter places them.
        if (i != current) continue;

        // The cell's picture and the marker have different parents, so the position is converted
        // into the map's own space before the offset is added.
        const Vec3 point = _tfWorldMap->InverseTransformPoint(cell->Require("Image")->Position());
        _tfWorldMap->Require("Image (battle)")->SetLocalPosition(point + kBattleMarkOffset);
        // The share is a fraction, so 0.4 is shown as 40.
        const float share = Tables()->GetCampaignLevelConfig()->GetChapterPercent(LocalPlayer()->GetMaxMapLev());
        FormatFill(_tfWorldMap, "TextMeshPro Text (tip)", cell->Require<Text>(kLabel)->GetText(),
                   FloatToInt(share * 100));
    }
}

bool guiMainMission::IsRedPointLogic(uint32_t index) {
    const Player* player = LocalPlayer();
    if (!player) return false;
    // The combined badge asks for the two tabs again through this same method, so it cannot
    // disagree with them.
    if (index == kAnyBadge) return IsRedPointLogic(kMainLineBadge) || IsRedPointLogic(kWorldMapBadge);
    if (index == kMainLineBadge) return player->IsLineMissionCanFinish(eLMTMainLine, CurrentStep());
    if (index == kWorldMapBadge) return IsAnyChapterWaiting();
    // The comparison comes first because the subtraction is unsigned and would wrap for smaller
    // numbers. Index 205 asks about chapter 205 - 201 = 4.
    return index >= kFirstChapterBadge && IsChapterWaiting(index - kFirstChapterBadge);
}

void guiMainMission::UpdateHelpRedPoint() {
    if (!IsShowing()) return;
    SetShown(_arrMenuTab[kMainLine]->GetNode(), "new", IsRedPointLogic(kMainLineBadge));
    SetShown(_arrMenuTab[kWorldMap]->GetNode(), "new", IsRedPointLogic(kWorldMapBadge));
    for (uint32_t i = 0; i < _UI_WORLDMAP_CELL_; ++i)
        SetShown(_arrWorldMapCell[i]->GetNode(), "new", IsRedPointLogic(kFirstChapterBadge + i));
}

void guiMainMission::OnClickMenuTab(int32_t idx) {
    _idxMenuTab = idx;
    UpdateUIInfo();
}

void guiMainMission::OnClickMainPage(int32_t offset) {
    // A step beyond either end leaves the page as it is.
    if (const int32_t page = _idxMainPage + offset; page >= 0 && page < PageCount()) _idxMainPage = page;
    UpdateUIInfo();
}

void guiMainMission::OnClickMainCell(uint32_t idx) {
    const uint32_t step = StepOfCell(idx);
    if (!LocalPlayer() || !StepRow(step) || step > CurrentStep()) return;
    _idMainMission = step;
    Node* description = _tfMissionInfo->Require("Image (desc)/TextMeshPro Text");
    // Puts the text back to its starting height, since the previous description may have been
    // scrolled; the x position is kept.
    description->SetAnchoredPosition({description->AnchoredPosition().x, kDescriptionTop});
    UpdateMainPage();
}

void guiMainMission::OnClickWorldMapCell(uint32_t idx) {
    // Asks only for a chapter that has been reached and not yet claimed; the map is not changed
    // here.
    if (LocalPlayer() && IsChapterWaiting(idx)) Net()->Request_Action(actionGetNewChapterReward, idx);
}

void guiMainMission::OnClickMissionGo() {
    const MissionData* row = StepRow(_idMissionInfo);
    if (!row) return;
    OnClickClose();
    if (LeaveTeamSelection() && Screens().Help().IsMainEventRunning()) return;
    if (_eLineMissionInfo != eLMTMainLine) return;
    // Every type except eMLMTOpenFunc leads to the campaign.
    if (row->_type != eMLMTOpenFunc) return OpenWorldFunction(guiWorld::kCampaign);
    if (const auto place = PlaceBehind(row->_data)) {
        // For these missions `_data` holds the lock of the feature. If it is still locked, the
        // player is taken to the campaign instead.
        const bool open = CheckSystemOpen(static_cast<_eSystemLockType>(row->_data), true);
        OpenWorldFunction(open ? *place : guiWorld::kCampaign);
    }
}

void guiMainMission::OnClickMissionFinish() {
    if (!RequireFreeSlots() || _eLineMissionInfo != eLMTMainLine) return;
    if (!LocalPlayer()->IsLineMissionCanFinish(_eLineMissionInfo, _idMissionInfo)) return;
    const MissionData* row = StepRow(CurrentStep());
    // A step without a closing story is claimed at once; otherwise the request waits until the
    // story is closed.
    if (!row || row->gtDescAfter.GetText().empty()) return RequestFinish();
    OnClickMissionTalk();
    // Has to come after OnClickMissionTalk, which sets the flag to false; the other way round,
    // closing the story would never claim the reward.
    _bFinishAfterTalk = true;
}

void guiMainMission::RequestFinish() const {
    Net()->Request_Action(actionMainLineMissionReward, _eLineMissionInfo, _idMissionInfo);
}

void guiMainMission::OnClickMissionTalk() {
    const MissionData* row = StepRow(_idMissionInfo);
    if (!row) return;
    _bFinishAfterTalk = false;
    SetShown(_tfMissionTalk, true);
    SetText(_tfMissionTalk, kLabel, row->gtDescAfter.GetText());
    ShowTalkCountdown(kTalkSeconds);
}

void guiMainMission::MissionTalkCountdown() {
    // Each tick arranges the next one through ShowTalkCountdown, so the chain ends by itself at 0.
    ShowTalkCountdown(_nMissionTalkCountdown - 1);
}

void guiMainMission::ShowTalkCountdown(int32_t seconds) {
    _nMissionTalkCountdown = seconds;
    SetText(_tfMissionTalk, "TextMeshPro Text (time)", seconds > 0 ? ToText(seconds) : "");
    // Starting from 1, the text reads 1, a second later it is blank, and no further call is made.
    if (seconds > 0) Invoke("MissionTalkCountdown", 1, [this] { MissionTalkCountdown(); });
}

void guiMainMission::OnClickMissionTalkClose() {
    // The story cannot be closed while the countdown runs.
    if (_nMissionTalkCountdown > 0) return;
    SetShown(_tfMissionTalk, false);
    // The flag is cleared as it is read, so closing once sends one request at most.
    if (std::exchange(_bFinishAfterTalk, false)) RequestFinish();
}

}  // namespace tarnvale
