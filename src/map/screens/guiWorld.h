#pragma once

#include <deque>

#include "core/screens/MapScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// The world page of the home frame, from which the player reaches the game's functions. It also holds the
/// announcements that wait for the player's return.
class guiWorld : public uiGameWnd, public WorldScreen {
public:
    enum Function : int32_t {
        kShop,
        kActivity,
        kExpedition,
        kKingTower,
        kHeroMission,
        kArena,
        kForbiddenLand,
        kGuild,
        kSummon,
        kCampaign,
        kDoubleTower,
        kFunctions
    };
    /// The badges beside those of the functions.
    enum Badge : uint32_t { kIdleBadge = 100, kQuickIdleBadge, kRankBadge, kWeekOnlineBadge };

    /// Which of the six piles stands for that long a wait, if any.
    static std::optional<size_t> IdlePileAfter(int64_t seconds, uint32_t mapLevel);

    void OnCreate() override;
    void OnUpdate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void Hide(int32_t nData1) override;
    void UpdateUIInfo() override;
    void UpdateHelpRedPoint() override;
    bool IsRedPointLogic(uint32_t index) override;
    bool IsGreenPointLogic(uint32_t index) override;

    /// Leaves the home pages for a `Function`, unless it is locked or, with the flag, the tutorial is running.
    void OnClickWorldrFunc(int32_t idx, int32_t nData1 = 0, int32_t bHelpActiveNotJump = false) override;
    void AddChatMsg(int32_t channel, const _stTalkInfo& msg) override;

    /// With a flag above 1 the announcement does not wait.
    void ShowUnlockTips(int32_t iLockType, const std::string& tip, uint32_t uFlag) override;
    void ShowIdleRewardUpTip(uint32_t uMapLevel) { _uIdleRewardUpTip = uMapLevel; }
    void SetIdleRewardUpTip(uint32_t uLevel) override { ShowIdleRewardUpTip(uLevel); }
    /// Shows the next announcement that is due.
    void CheckShowLevelUpgradeTipOrFunUnlcokTip() override;

    void OnClickGetIdle();
    void OnClickQIdle();
    void OnClickRank();
    void OnClickShowChat();
    void OnClickWeekOnline();
    void OnClickSpin100();
    /// `nType` is a `GuideSource`.
    void OnClickMainLineMission(int32_t nType, int32_t nSubType);

private:
    struct OpenTip {
        int32_t lock;
        std::string text;
    };

    void UpdateCoinUI();
    void UpdateMainLineMission();
    void ShowNextOpenTip();
    bool ShowNextLevelReward();

    std::vector<Node*> _arrWorldFuncButton;
    std::vector<Node*> _arrIdlle;
    Node* _tfIdle = nullptr;
    Button* _btnRank = nullptr;
    Button* _btnQuickIdle = nullptr;
    Button* _btnWeekOnline = nullptr;
    Button* _btnSpin100 = nullptr;
    Text* _txtChat = nullptr;
    Node* _tfMainLineMission = nullptr;

    std::deque<OpenTip> _listOpenTip;
    /// The campaign level at which a major function was last announced; nothing more is until the next.
    uint32_t _uLastCheckMapLevel = 0;
    uint32_t _uIdleRewardUpTip = 0;
    int32_t _lastChatChannel = 1;
};

}  // namespace tarnvale
