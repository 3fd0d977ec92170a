#pragma once

#include <limits>

#include "core/screens/BattleScreens.h"
#include "ui/framework/uiGameCell.h"

namespace tarnvale {

struct _stPlayerData;
struct _stRankPlayerBase;

/// A row of the arena's ranking, of the peak arena's, or of the entrants to bet on.
class uiPvpCellCallback : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override;
    using uiGameCell::UpdateUIInfo;
    void UpdateUIInfo(const _stRankPlayerBase* info, uint32_t uRank, bool bMy, std::string_view szPicDirBase);
    void OnClickGuess(uint32_t idTarget);
    void OnClickRequestPlayerInfo(uint32_t idRole);

private:
    void DrawBet(const _stRankPlayerBase& info);
};

/// The arena, the peak arena and the bets on its winner. Opponents, the log and the ways into a fight are in
/// guiPvpChallenge.cpp.
class guiPvp : public uiGameWnd, public PvpScreen {
public:
    enum Tab : int32_t { kArenaTab, kPeakTab, kGuessTab, _UI_MENU_TAB_MAX_ };
    enum Badge : uint32_t {
        kArenaBadge = 100,
        kArenaChallengeBadge,
        kArenaDefenceBadge,
        kStepRewardBadge,
        kPeakBadge = 200,
        kPeakChallengeBadge,
        kPeakDefenceBadge,
        kGuessBadge = 300,
    };
    static constexpr uint32_t _UI_PVP_RECORD_LIST_ = 10;

    static bool IsPeakPVPOpen();
    static bool IsPeakSeasonOpen();
    static bool IsPeakPVPJoin();
    /// 0 when betting is over.
    static uint32_t GetPeakPvpGuessLeaveTime();

    void OnCreate() override;
    void OnUpdate() override;
    void Show(int32_t tab, int32_t nData2, int32_t nData3) override;
    void Hide(int32_t nData1) override;
    void UpdateUIInfo() override;
    void UpdateTimeUIInfo();
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;

    int32_t GetMenuIndex() const { return _idxMenuTab; }
    const _stRankPlayerBase* GetRankMemberByIdx(uint32_t idx) const;
    uint32_t GetRegengeLogId() const { return _idRevengeLog; }
    void ShowStepUpgrade(int32_t from, int32_t to);

    uint32_t GetRevengeLogId() override { return GetRegengeLogId(); }
    void OnKillTargetCallback(uint32_t idTarget) override;
    bool OnReachChallengeTargetInfo(const std::shared_ptr<_stRoleInfo>& info) override;
    bool OnReachPeakPVPTargetInfo(const std::shared_ptr<_stRoleInfo>& info) override;
    void SetPVPRecordNew() override;

    void OnClickMenuTab(int32_t idx);
    void OnClickChallenge();
    void OnClickReflashTarget(bool bTip);
    void OnClickChallengeTarget(uint32_t row);
    void OnConfirmChallengeTarget(uint32_t row);
    void OnClickKillTarget(uint32_t row);
    void OnClickReAttackTarget(uint32_t row);
    void OnClickAddTicket();
    void OnClickRecord();
    void OnClickBack();

private:
    /// Free attempts and tickets together.
    static uint32_t AttemptsLeft(const Player& player);

    void DrawTabs();
    void DrawStanding(const _stPlayerData& record);
    void DrawStep(int32_t step);
    void DrawGuessing();
    void DrawGuessState(const _stPlayerData& record);
    uint32_t RankCount() const;

    void BindPanels();
    void DrawTargets(const Player& player);
    void DrawRecords(const Player& player);
    /// Offers a ticket when there is no attempt left.
    bool RequireAttempt();
    /// False, with a tip if asked for, when the last request for opponents was only just sent.
    bool TakeRequestTurn(bool bTip);
    void ChallengePeak(const _stPlayerData& record);

    int32_t _idxMenuTab = kArenaTab;
    uint32_t _uLastRequestTargetTime = 0;
    /// The role whose profile is awaited for a fight.
    uint32_t _idChallengeTarget = 0;
    uint32_t _idRevengeLog = 0;
    int32_t _nLastPVPStep = std::numeric_limits<int32_t>::max();
    std::vector<std::shared_ptr<_stRankPlayerBase>> _listPeakPvpRankOrderByGuess;

    std::vector<Button*> _tabs;
    RecyclingList* _list = nullptr;
    Node* _arenaPanel = nullptr;
    Node* _guessPanel = nullptr;
    Node* _targetPanel = nullptr;
    Node* _recordPanel = nullptr;
    Node* _stepPanel = nullptr;
    std::vector<Node*> _arrPvpTargetList;
    std::vector<std::vector<Node*>> _arrPvpTargetListOptionButton;
    std::vector<Node*> _recordRows;
};

}  // namespace tarnvale
