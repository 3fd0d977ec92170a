/*
 * Declares the window for the story's missions and the chapter map, along with the state it keeps
 * between refreshes. The page and the selected step are separate, so a player can leaf through
 * pages without losing the selection. OnCreate fills the button arrays and node pointers, which
 * the drawing methods use without checking, so it has to run before them.
 */
#pragma once

#include "core/screens/EventScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Sprite;

/// The story's chain of missions, and the map of the campaign's chapters.
class guiMainMission : public uiGameWnd, public MainMissionScreen {
public:
    // The last entry is the number of tabs and sets how many tab buttons are bound.
    enum Tab : int32_t { kMainLine, kWorldMap, _UI_MENU_TAB_MAX_ };
    /// Chapter n has the badge `kFirstChapterBadge + n`.
    enum Badge : uint32_t { kMainLineBadge = 100, kWorldMapBadge = 200, kFirstChapterBadge };
    static constexpr uint32_t _UI_MAIN_PAGE_AMOUNT_ = 6;
    static constexpr uint32_t _UI_WORLDMAP_CELL_ = 26;

    void OnCreate() override;
    /// `nData1` is the tab.
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;
    void OnMissionFinish() override;

    void OnClickMenuTab(int32_t idx);
    void OnClickMainPage(int32_t offset);
    void OnClickMainCell(uint32_t idx);
    void OnClickMissionGo();
    void OnClickMissionFinish();
    void OnClickMissionTalk();
    void OnClickMissionTalkClose();
    void OnClickWorldMapCell(uint32_t idx);
    static const Sprite* GetMainMissionPic(uint32_t idx);

private:
    void UpdateMainMissionPageIndex();
    uint32_t StepOfCell(uint32_t idx) const;
    void UpdateMainPage();
    void UpdateMainCell(uint32_t idx);
    void UpdateMissionInfo(_eLineMissionType line, uint32_t idMission);
    void UpdateWorldMap();
    void MissionTalkCountdown();
    void ShowTalkCountdown(int32_t seconds);
    void RequestFinish() const;

    std::vector<Button*> _arrMenuTab;
    std::vector<Button*> _arrMainCell;
    std::vector<Button*> _arrWorldMapCell;
    Node* _tfMissionInfo = nullptr;
    Node* _tfMain = nullptr;
    Node* _tfWorldMap = nullptr;
    Node* _tfMissionTalk = nullptr;
    const Sprite* _sprWorldmapSelf = nullptr;
    const Sprite* _sprWorldmapPoint = nullptr;

    int32_t _idxMenuTab = kMainLine;
    int32_t _idxMainPage = 0;
    uint32_t _idMainMission = 0;
    /// What the detail panel shows.
    _eLineMissionType _eLineMissionInfo = eLMTMainLine;
    uint32_t _idMissionInfo = 0;
    // Seconds until the story may be closed; 0 or less means that it can be closed now.
    int32_t _nMissionTalkCountdown = 0;
    /// False when a story is only read again.
    bool _bFinishAfterTalk = false;
};

}  // namespace tarnvale
