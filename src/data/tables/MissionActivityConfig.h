#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// One step of a timed activity.
struct MissionActivityData {
    /// The condition that asks for items held rather than for the activity's counter.
    static constexpr uint32_t kConditionHoldItems = 2;

    bool isOpen(uint32_t serverOpenWeeks) const;

    uint32_t uType = 0;                ///< An `_eMissionActivityType`.
    uint32_t uLoopType = 0;            ///< Progress restarts with 0 each month, with 1 each week.
    std::vector<uint32_t> vecWeekIdx;  ///< The weeks of the four-week cycle in which it is open.
    uint32_t uOpenWeekLimit = 0;
    uint32_t uStep = 0;
    uint32_t uMAConditionType = 0;
    uint32_t uMAConditionId = 0;
    uint32_t uMAConditionData = 0;
    uint32_t idDroptableReward = 0;
    GameText gtName;
    GameText gtTitle;
    GameText gtDesc;
    GameText gtBar;
};

/// The timed activities, the dice board, the tournaments and the campaign supply ("cfg/m_mission_activity").
class MissionActivityConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;

    const MissionActivityData* GetData(uint32_t type, uint32_t step) const;
    uint32_t GetDataAmount(uint32_t type) const { return _byType.Count(type); }

    std::vector<MissionActivityData> _listData;
    std::array<uint32_t, eActivityTypeMax> arrRaceActivityWin{};
    std::array<uint32_t, eActivityTypeMax> arrRaceActivityLose{};
    uint32_t uPvpActivityWinScores = 0;
    uint32_t uPvpActivityLoseScores = 0;
    uint32_t idDiceItem = 0;
    uint32_t uDiceDiamond = 0;
    std::vector<uint32_t> vecDiceLoopStep;
    std::vector<uint32_t> vecDiceLoopRewardDroptable;
    std::vector<uint32_t> vecDiceHeroItemLib;
    std::vector<std::vector<DataPairUint>> vecDiceReward;  ///< By lap: item id, count.
    uint32_t uTournamentDayHour = 0;
    std::vector<uint32_t> vecTournamentChestStepScores;
    std::vector<uint32_t> vecTournamentChestStepReward;
    std::array<GameText, ePTRTMax> arrPersonTournamentRuleName;
    std::array<uint32_t, ePTRTMax> arrPersonTournamentScore{};
    std::vector<DataPairUint> vecPersonTournamentRank;
    std::vector<uint32_t> vecPersonTournamentRandRewardDroptable;
    std::array<GameText, eGTRTMax> arrGuildTournamentRuleName;
    std::array<uint32_t, eGTRTMax> arrGuildTournamentScore{};
    std::vector<DataPairUint> vecGuildTournamentRank;
    std::vector<uint32_t> vecGuildTournamentRandRewardDroptable;
    std::vector<uint32_t> vecCampaignSupplyReward;
    std::vector<uint32_t> vecCampaignSupplyRewardUnlockMarketFlag;  ///< The market entry that unlocks it; 0 is free.
    std::vector<uint32_t> vecCampaignSupplyValue;

private:
    void ReadSettings(const CsvReader& csv);
    void ReadHonourPoints(const CsvReader& csv);
    void ReadDiceBoard(const CsvReader& csv);
    void ReadTournaments(const CsvReader& csv, int32_t first);

    RowGroups<MissionActivityData> _byType;
};

}  // namespace tarnvale
