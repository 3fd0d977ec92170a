/*
 * Reads the arena's settings from a table whose first row holds the single values, while its lists
 * run down their own columns. Two layouts share the reading code: they agree up to column 8, and
 * from there the guessing columns start at 9 or, after an extra column, at 10.
 */
#include "data/tables/XGameplayDataConfig.h"

#include "data/ColumnReader.h"

namespace tarnvale {

namespace {

constexpr std::string_view kTable = "cfg/m_xgameplay";

// Each list ends at its own first blank cell, so lists from neighbouring columns may differ in
// length.
std::vector<uint32_t> ReadUntilBlank(const CsvReader& csv, int32_t column) {
    return ReadColumn(csv, column, RowsUntilBlank(csv, column).size());
}

}  // namespace

bool XGameplayData::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open(kTable);
    // Checked before the first row is used; on failure the settings stay as they were.
    if (!csv.isValid()) return false;
    ReadSeason(csv);
    ReadGuessingAndRanks(csv, 9);
    return true;
}

void XGameplayData::ReadSeason(const CsvReader& csv) {
    const TableRow first = csv.Row(1);
    uAreaMaxServer = first.UInt(1);
    uAreaSelectPvpRankTopAmount = first.UInt(2);
    uServerJoinLimitOpenDays = first.UInt(3);
    uMondayHourBegin = first.UInt(4);
    uSundayHourEnd = first.UInt(5);
    uPerdayFreeTickets = first.UInt(6);
    uPerdayBuyTicketTimes = first.UInt(7);
    // One price for each ticket that can be bought in a day, so the number of purchases must be
    // read first.
    listTicketCostDiamonds = ReadColumn(csv, 8, uPerdayBuyTicketTimes);
}

void XGameplayData::ReadGuessingAndRanks(const CsvReader& csv, int32_t column) {
    const TableRow first = csv.Row(1);
    uGuessBaseDiamond = first.UInt(column);
    uGuessOneMoreDiamond = first.UInt(column + 1);
    idGuessNotRightDroptable = first.UInt(column + 2);
    uGuessDaysBeginFromSeasonStart = first.UInt(column + 3);
    uGuessNumberModBC = first.UInt(column + 4);
    idGuessTargetNotifyDroptable = first.UInt(column + 5);
    listGuessNumerMailNotify = ReadUntilBlank(csv, column + 6);
    // A cell such as "1~3" becomes the pair 1 and 3.
    for (const TableRow& row : RowsUntilBlank(csv, column + 7)) listDayRankRange.push_back(row.Pair(column + 7, '~'));
    listDayRankReward = ReadUntilBlank(csv, column + 8);
    listSeasonRankReward = ReadUntilBlank(csv, column + 9);
}

// Does not call the base version, which would take column 9, here the reward for a win, as the
// start of the guessing columns.
bool XGameplayDataConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open(kTable);
    if (!csv.isValid()) return false;
    ReadSeason(csv);
    idPeakWinDroptable = csv.Row(1).UInt(9);
    ReadGuessingAndRanks(csv, 10);
    for (int32_t ladder = 0; ladder < eXGRTMax; ++ladder) {
        // Each ladder takes two columns, ranks and then rewards: 20 and 21 for the first, 22 and
        // 23 for the second.
        arrXGameplayRankRange[ladder] = ReadLoopRowEndZero(csv, 20 + 2 * ladder, '~');
        arrXGameplayRankRewardDroptable[ladder] = ReadLoopRowEndZero(csv, 21 + 2 * ladder);
    }
    return true;
}

}  // namespace tarnvale
