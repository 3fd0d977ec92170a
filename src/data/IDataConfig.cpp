/*
 * Gathers one column of a table into numbers, pairs or texts. RowsUntilEmpty sets how far down
 * each reader goes, and the cells are then converted by ReadColumn or, for pairs, by
 * TableRow::Pair.
 */
#include "data/IDataConfig.h"

#include "data/ColumnReader.h"

namespace tarnvale {

std::vector<uint32_t> IDataConfig::ReadLoopRowEndZero(const CsvReader& csv, int32_t column) {
    return ReadColumn(csv, column, RowsUntilEmpty(csv, column).size());
}

std::vector<DataPairUint> IDataConfig::ReadLoopRowEndZero(const CsvReader& csv, int32_t column, char separator) {
    std::vector<DataPairUint> pairs;
    for (const TableRow& row : RowsUntilEmpty(csv, column)) pairs.push_back(row.Pair(column, separator));
    return pairs;
}

std::vector<GameText> IDataConfig::ReadLoopRowEnd(const CsvReader& csv, int32_t column) {
    return ReadColumn(csv, column, RowsUntilEmpty(csv, column).size(), &TableRow::Text);
}

}  // namespace tarnvale
