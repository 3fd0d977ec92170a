#pragma once

#include <string_view>

#include "core/screens/EventScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Json;
class RecyclingList;
class Sprite;
struct HolidayCardData;
struct HttpResponse;
struct MissionActivityData;
struct MissionData;

/// The activity centre: six tabs of sign-in rewards and events, and the client of the activity web service. Each tab
/// has a source file of its own.
class guiRirActivity : public uiGameWnd, public RirActivityScreen {
public:
    enum Tab : int32_t { kNoticeTab, kNewTab, kWeekTab, kMonthTab, kOtherTab, kHolidayTab, _UI_MENU_TAB_MAX_ };
    enum NewTab : int32_t { kLuxuryLogin, kLordTrial, kCastleMass, _UI_MENU_NEW_TAB_MAX_ };
    /// The other sub-tabs of the week are the mission activities of their own number.
    enum WeekTab : int32_t { kSevenDaySign, _UI_MENU_WEEK_TAB_MAX_ = 10 };
    enum MonthTab : int32_t { kMonthSign, kArenaEvent, kDispatchEvent, kDice, _UI_MENU_MONTH_TAB_MAX_ };
    enum OtherTab : int32_t { kInvitation, kNewServer, kLike, kShare, _UI_MENU_OTHER_TAB_MAX_ };
    enum HolidayTab : int32_t { kStamps, _UI_MENU_HOLIDAY_TAB_MAX };

    static constexpr std::string_view __ACTION_LIKE__ = "like";
    static constexpr std::string_view __ACTION_BLINDCONTACT__ = "blindcontact";
    static constexpr std::string_view __ACTION_NEWSERVER_SUBSCRIBE__ = "newserver";
    static constexpr std::string_view __ACTION_GETNSSREWARD__ = "getnewserversubscribereward";
    static constexpr std::string_view __ACTION_RECOMMEND__ = "recommend";
    static constexpr std::string_view __ACTION_GETRECOMMEND_REWARD__ = "getrecommendscoreorreward";
    static constexpr std::string_view __ACTION_COMMAND_GET__ = "commandget";

    /// The badge of a whole tab, or of one of its sub-tabs.
    static constexpr uint32_t BadgeOf(int32_t tab, int32_t subTab = -1) {
        return static_cast<uint32_t>((tab + 1) * 10000 + (subTab + 1) * 100);
    }

    void OnCreate() override;
    void OnUpdate() override;
    /// `subTab` counts for the week, month and other tabs.
    void Show(int32_t tab, int32_t subTab, int32_t) override;
    void Hide(int32_t nData1) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;

    // The web service. These also work while the window has never been shown.
    void RequestOnLogin() override;
    void RequestCommandGet(const std::string& code);
    void RequestRirAction(std::string_view action, const std::string& data1, const std::string& data2,
                          const std::string& data3, bool bLoadingHold);
    static Json AllocBaseParam(std::string_view action);
    void OnRequestRirActionFinish(const HttpResponse& response);
    void OnRequestRirActionFinishNotHold(const HttpResponse& response);

    // For the cells, the hero picker, the kernel and the platform.
    const MissionActivityData* Common_MissionActivity_GetData(int32_t idx) const;
    void Common_MissionActivity_Go();
    void Month_Dice_SelectHeroItem(uint32_t idHeroItem);
    void OnDiceResult(uint32_t uStepAdd, const std::vector<std::shared_ptr<Item>>& listRes) override;
    void Holiday_stamp_OnSharedCallback() override;

private:
    static constexpr uint32_t kNoScore = 0xFFFFFFFF;
    static constexpr uint32_t _UI_TRAIL_MENU_TAB_MAX_ = 5;
    static constexpr uint32_t _UI_SEVEN_DAY_SIGN_MAX_ = 7;

    /// A row of tab buttons with their panels. A sub-tab on the shared mission-activity panel has none of its own.
    struct Menu {
        void Select(int32_t selected) const;

        std::vector<Button*> buttons;
        std::vector<Node*> panels;
    };

    // The frame.
    static Menu BindMenu(const Node* panelParent, const Node* bar, std::initializer_list<std::string_view> panels,
                         size_t count, const std::function<void(int32_t)>& onClick);
    Node* Page(Tab tab, int32_t subTab) const { return _subMenus[tab].panels[subTab]; }
    void UpdateTabVisibility();
    void UpdateNewTab();
    void UpdateWeekTab();
    void UpdateMonthTab();
    void UpdateOtherTab();
    void OnClickBack();
    void OnClickMenuTab(int32_t idx);
    void OnClickMenuNewTab(int32_t idx);
    void OnClickMenuWeekTab(int32_t idx);
    void OnClickMenuMonthTab(int32_t idx);
    void OnClickMenuOtherTab(int32_t idx);
    void OnClickMenuHolidayTab(int32_t idx);

    // Badges.
    static bool HasNewcomerBadge(uint32_t index);
    static bool HasWeekBadge(uint32_t index);
    static bool HasMonthBadge(uint32_t index);
    bool HasOtherBadge(uint32_t index) const;

    // Web replies.
    void ApplyReply(const Json& reply);
    void OnInvitationScore(uint32_t res, const Json& reply);

    // The notice and the newcomers' events.
    void BindNotice();
    void UpdateNoticeUIInfo();
    void OnClickNoticeService();
    void BindNewcomer();
    void New_Login_UpdateUIInfo();
    void New_Login_OnClickLoginRewardGet(uint32_t day);
    void New_Trail_UpdateUIInfo();
    void New_Trail_UpdateActivityTimeInfo();
    void DrawTrialMission(const Node* cell, const MissionData& mission);
    void ShowLockedTrialDay(uint32_t day);
    void ScrollTrialToTop();
    void New_Trail_OnClickScoreTip();
    void New_Trail_OnClickMissionStepReward(uint32_t step);
    void New_Trail_OnClickMenuTab(uint32_t day);
    void New_Trail_OnClickCloseUnlockTotal();
    void New_Trail_OnClickGetReward(uint32_t type);
    void New_Trail_OnClickMissionGo(uint32_t type);
    void New_Mass_UpdateUIInfo();
    void New_Mass_UpdateActivityTimeInfo();
    void New_Mass_OnClickGetReward(uint32_t milestone);
    void New_Mass_OnClickWay(int32_t idx);

    // The week's sign-in and the mission activities.
    void BindWeek();
    void Week_Seven_UpdateUIInfo();
    void Week_Seven_OnClickLoginRewardSlot(uint32_t day);
    void Week_Seven_OnClickLoginRewardSignNow(uint32_t day);
    void Week_Seven_OnClickLoginRewardSignLater(uint32_t day);
    void Common_MissionActivity_UpdateUIInfo(uint32_t type);

    // The month's sign-in and the dice board.
    void BindMonthSign();
    void Month_Accumulate_Sign_UpdateUIInfo();
    void Month_Accumulate_Sign_ContinueLogin();
    void Month_Accumulate_Sign_OnClickStepReward(uint32_t step);
    static bool Month_Accumulate_CanGetStep();
    void BindDice();
    void Month_Dice_UpdateUIInfo(bool bForce);
    void DrawDiceSquares();
    void PlaceDiceMarker();
    void ResetDiceBoard();
    void CancelDiceWalk();
    void Month_Dice_Go();
    void Month_Dice_OnClickDiceBuy();
    void Month_Dice_OnClickStepReward(uint32_t step);
    void DiceGoStep();
    void Month_Dice_Delay_ShowResult();

    // Invitations, the subscription, likes and shares.
    void BindInvitation();
    void BindOther();
    void Other_ForUs_UpdateUIInfo();
    void DrawInvitationScore();
    void Other_ForUs_OnClickForusCopyCode();
    void Other_ForUs_OnClickForusCopyUrl() { Other_ForUs_OnClickForusCopyCode(); }
    void Other_ForUs_OnClickForusScanShared();
    void Other_ForUs_OnClickForusShared(int32_t kind);
    void Other_ForUs_OnClickForusGetPerdayReward();
    void Other_ForUs_OnClickForusBlind();
    void Other_ForUs_OnClickForusGoBBS();
    void Other_NewServer_UpdateUIInfo();
    void Other_NewServer_OnClickSubscribeNewServer();
    void Other_Like_UpdateUIInfo();
    void Other_Like_OnClickLikeGo(uint32_t kind);
    void Month_Shared_UpdateUIInfo();
    void Month_Shared_OnClickStepReward(uint32_t step);
    static bool Month_Shared_CanGetStepReward();

    // The holiday stamps.
    void BindHoliday();
    void Holiday_Stamp_UpdateUIInfo();
    void DrawStampPageBadges();
    int32_t Holiday_Stamp_GetMaxPage() const;
    void Holiday_Stamp_OnClickPageChange(int32_t val);
    void Holiday_Stamp_OnClickStamp(uint32_t page, uint32_t slot);
    void Holiday_Stamp_ShowHolidayDetail(uint32_t type, const Sprite* picture);
    void DrawHolidayChests(const HolidayCardData& holiday);
    void Holiday_Stamp_OnClickCloseHolidayDetail();
    void Holiday_Stamp_OnClickHDLChest(uint32_t chest);
    void Holiday_Stamp_OnClickHDLChestGet(uint32_t chest);

    Menu _menu;
    std::array<Menu, _UI_MENU_TAB_MAX_> _subMenus;
    int32_t _idxMenuTab = kNoticeTab;
    int32_t _idxMenuNewTab = 0;
    int32_t _idxMenuWeekTab = 0;
    int32_t _idxMenuMonthTab = 0;
    int32_t _idxMenuOtherTab = 0;
    int32_t _idxMenuHolidayTab = 0;
    /// The other tab, and its share sub-tab, have been seen in this run, which silences their reminders.
    bool _bForusRP = false;
    bool _bShareRP = false;

    std::string _RIR_TODAY_KEY_ = "VOST_RIR_TODAY";
    std::string _RIR_FSCORE_KEY_ = "VOST_RIR_FSCORE";
    uint32_t _uForusScores = kNoScore;
    /// Shares started from this window in this run.
    uint32_t _idxShared = 0;

    std::vector<Button*> _trialDays;
    uint32_t _idxNewTrailMenuTab = 0;

    std::array<std::shared_ptr<Item>, _UI_SEVEN_DAY_SIGN_MAX_> _arrSevenDayItem;
    Node* _tfCommonMissionActivity = nullptr;
    uint32_t _eCurrentMissionActivityType = eMATAbyssAdventureKill;
    std::vector<const MissionActivityData*> _listCommonMissionActivityDataFilter;

    const Sprite* _sprContinueLoginRewardBGNormal = nullptr;
    const Sprite* _sprContinueLoginRewardBGCurrent = nullptr;

    /// Not clickable from a roll until its result shows.
    Button* _btnMonthDiceGo = nullptr;
    /// The square and lap that are drawn, which trail the record's during a walk.
    uint32_t _uCurrentDiceStep = 0;
    uint32_t _uCurrentDiceLoop = 0;
    /// Squares still to walk.
    uint32_t _uDiceStep = 0;
    std::vector<std::shared_ptr<Item>> _listMonthDiceResult;

    Node* _holidayDetail = nullptr;
    std::vector<const HolidayCardData*> _listHolidayStampType;
    int32_t _idxHolidayStampPage = 0;
    uint32_t _uHolidayDetailType = 0;
};

}  // namespace tarnvale
