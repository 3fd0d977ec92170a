#pragma once

#include "core/screens/EventScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class RecyclingList;
class Sprite;
class uiValueTo;
struct AchievementData;
struct MissionData;

/// The daily and weekly missions with their score chests, and the achievements.
class guiMissionAchievement : public uiGameWnd, public MissionAchievementScreen {
public:
    enum Tab : int32_t { kDaily, kWeekly, kAchievements, _UI_MENU_TAB_MAX_ };
    static constexpr size_t _UI_MISSION_STEP_MAX_ = 5;

    void OnCreate() override;
    void OnUpdate() override;
    /// `nData1` is the tab.
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    /// `index` is a tab.
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;

    void OnClickMenuTab(int32_t idx);
    /// Opens a chest that is due, and previews any other.
    void OnClickMissionStepReward(uint32_t idx, bool uOpen = false);
    /// These lead to where the work is done, and answer whether the window may close.
    bool OnClickMissionGo(uint32_t eMainType, uint32_t uSubType);
    bool OnClickAchievementGo(uint32_t type);

    void ShowDayMissionScoreEffect(uint32_t uS, uint32_t uToS) override;
    void DelayScoreEffect();

    const MissionData* GetMissionDataByIndex(size_t i) const;
    const AchievementData* GetAchieventmentDataByIndex(size_t i) const;
    /// Both periods count their score in the same stars.
    static const Sprite* GetMissionIcon(uint32_t type);
    _eMissionMainType GetCurrentMissionMainType() const { return _idxMenuTab == kDaily ? eMMTNormal : eMMTWeek; }

private:
    void UpdateMissions();
    void UpdateLeaveTime();
    void FillTabList(RecyclingList* list, size_t count);

    std::vector<Button*> _arrMenuTab;
    Node* _tfMission = nullptr;
    Node* _tfAchievement = nullptr;
    uiValueTo* _txtScore = nullptr;

    int32_t _idxMenuTab = kDaily;
    /// Whether a tab's list starts from the top when it is next drawn.
    std::array<bool, _UI_MENU_TAB_MAX_> _arrShowFlag{};
    std::vector<const MissionData*> _listMissionData;
    std::vector<const AchievementData*> _listAchievementData;
    int32_t _nS = 0;
    int32_t _nToS = 0;
};

}  // namespace tarnvale
