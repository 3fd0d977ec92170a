#include "data/tables/XGameplayDataConfig.h"

#include "data/ColumnReader.h"

namespace tarnvale {

namespace {

std::vector<uint32_t> ReadUntilBlank(const CsvReader& csv, int32_t column) {
    return ReadColumn(csv, column, RowsUntilBlank(csv, column).size());
}

}  // namespace

bool XGameplayDataConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_xgameplay");
    if (!csv.isValid()) return false;
    ReadSettings(csv);
    ReadRankRewards(csv);
    return true;
}

void XGameplayDataConfig::ReadSettings(const CsvReader& csv) {
    const TableRow first = csv.Row(1);
    uAreaMaxServer = first.UInt(1);
    uAreaSelectPvpRankTopAmount = first.UInt(2);
    uServerJoinLimitOpenDays = first.UInt(3);
    uMondayHourBegin = first.UInt(4);
    uSundayHourEnd = first.UInt(5);
    uPerdayFreeTickets = first.UInt(6);
    uPerdayBuyTicketTimes = first.UInt(7);
    listTicketCostDiamonds = ReadColumn(csv, 8, uPerdayBuyTicketTimes);
    idPeakWinDroptable = first.UInt(9);
    uGuessBaseDiamond = first.UInt(10);
    uGuessOneMoreDiamond = first.UInt(11);
    idGuessNotRightDroptable = first.UInt(12);
    uGuessDaysBeginFromSeasonStart = first.UInt(13);
    uGuessNumberModBC = first.UInt(14);
    idGuessTargetNotifyDroptable = first.UInt(15);
    listGuessNumerMailNotify = ReadUntilBlank(csv, 16);
}

void XGameplayDataConfig::ReadRankRewards(const CsvReader& csv) {
    for (const TableRow& row : RowsUntilBlank(csv, 17)) listDayRankRange.push_back(row.Pair(17, '~'));
    listDayRankReward = ReadUntilBlank(csv, 18);
    listSeasonRankReward = ReadUntilBlank(csv, 19);
    for (int32_t ladder = 0; ladder < eXGRTMax; ++ladder) {
        arrXGameplayRankRange[ladder] = ReadLoopRowEndZero(csv, 20 + 2 * ladder, '~');
        arrXGameplayRankRewardDroptable[ladder] = ReadLoopRowEndZero(csv, 21 + 2 * ladder);
    }
}

}  // namespace tarnvale
