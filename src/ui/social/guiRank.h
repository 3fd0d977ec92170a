#pragma once

#include "ui/framework/uiGameCell.h"

namespace tarnvale {

struct _stPlayerData;
struct _stRankPlayerBase;

/// A row of a ranking, in the leaderboards or in the double tower's window.
class uiRankCellCallback : public uiGameCell {
public:
    /// A row's backdrop, and its medal or number.
    static void DrawPlace(const Node* cell, uint32_t uRank, bool bMy, std::string_view szPicDirBase);
    /// Rich text: the name, after that of its server when the account knows it.
    static std::string NameWithServer(const _stRankPlayerBase& info);

    void ScrollCellIndex(int idx) override;
    using uiGameCell::UpdateUIInfo;
    void UpdateUIInfo(eRankType ranktype, const _stRankPlayerBase* info, uint32_t uRank, bool bMy);
    /// For the rankings that span servers.
    void UpdateXGameUIInfo(_eXGameRankType ranktype, const _stRankPlayerBase* info, uint32_t uRank, bool bMy);
    void OnClickRequestPlayerInfo(uint32_t idRole);

private:
    /// Also puts the value label back to what the layout wrote.
    void UpdateCommonUIInfo(const _stRankPlayerBase& info, uint32_t uRank, bool bMy, std::string_view szPicDirBase,
                            bool bXGame);
};

/// A record of the current ranking, with its holder and its reward.
class uiRankRewardCellCallback : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override;
    void OnClickGetRankReward(eRankType type, uint32_t idx);
};

/// The leaderboards, one to a tab, and the rewards for their records.
class guiRank : public uiGameWnd {
public:
    static constexpr uint32_t _UI_TAB_AMOUNT = 9;
    static constexpr std::array<eRankType, _UI_TAB_AMOUNT> _arrRankType{
        eRTMapLevelRank,   eRTPowerRank,       eRTBasePvpRank,  eRTTowerNormalRank,  eRTTowerRaceHuman,
        eRTTowerRaceBeast, eRTTowerRaceShadow, eRTTowerRaceGod, eRTForbiddenLandRank};

    void OnCreate() override;
    /// The ranking to open with also decides which tabs there are.
    void Show(int32_t rankType, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;

    eRankType GetCurrentRankType() const { return _arrRankType[_idxMenuTab]; }
    void OnClickTab(uint32_t idx);
    void OnClickReward();
    void OnClickCloseReward();

private:
    void OfferTabs(uint32_t first, uint32_t last, uint32_t selected);
    void UpdateRankRewardUIInfo();

    uint32_t _idxMenuTab = 0;
    /// Whose record holders have been asked for. Entering the game again makes a new record, with blank holders.
    std::array<std::weak_ptr<_stPlayerData>, eRTRankMax> _arrRequestRankRecoderInfo;

    std::vector<Button*> _arrMenuTab;
    RecyclingList* _lvsRankList = nullptr;
    Node* _tfListEmpty = nullptr;
    uiRankCellCallback* _uiMyRankCell = nullptr;
    Button* _btnReward = nullptr;
    Node* _tfRewardLayer = nullptr;
    RecyclingList* _lvsReward = nullptr;
};

}  // namespace tarnvale
