#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// The settings of the peak arena, from a "cfg/m_xgameplay" that has no column for a win's reward and no ladders.
/// The client's own table has both, and is read by `XGameplayDataConfig`.
class XGameplayData : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;

    uint32_t uAreaMaxServer = 0;
    uint32_t uAreaSelectPvpRankTopAmount = 0;
    uint32_t uServerJoinLimitOpenDays = 0;
    uint32_t uMondayHourBegin = 0;
    uint32_t uSundayHourEnd = 0;
    uint32_t uPerdayFreeTickets = 0;
    uint32_t uPerdayBuyTicketTimes = 0;
    std::vector<uint32_t> listTicketCostDiamonds;
    uint32_t uGuessBaseDiamond = 0;
    uint32_t uGuessOneMoreDiamond = 0;
    uint32_t idGuessNotRightDroptable = 0;
    uint32_t uGuessDaysBeginFromSeasonStart = 0;
    uint32_t uGuessNumberModBC = 0;
    uint32_t idGuessTargetNotifyDroptable = 0;
    std::vector<uint32_t> listGuessNumerMailNotify;
    std::vector<DataPairUint> listDayRankRange;  ///< First and last rank.
    std::vector<uint32_t> listDayRankReward;
    std::vector<uint32_t> listSeasonRankReward;

protected:
    void ReadSeason(const CsvReader& csv);
    /// These ten columns follow each other from `column` on.
    void ReadGuessingAndRanks(const CsvReader& csv, int32_t column);
};

/// The settings of the peak arena and the reward ladders of the tower and tide events ("cfg/m_xgameplay").
class XGameplayDataConfig : public XGameplayData {
public:
    bool LoadData(const TableSource& source) override;

    uint32_t idPeakWinDroptable = 0;
    std::array<std::vector<DataPairUint>, eXGRTMax> arrXGameplayRankRange;
    std::array<std::vector<uint32_t>, eXGRTMax> arrXGameplayRankRewardDroptable;
};

}  // namespace tarnvale
