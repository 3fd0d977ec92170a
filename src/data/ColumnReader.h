#pragma once

// What the source file of a table class needs to read its columns.
#include <algorithm>
#include <array>
#include <vector>

#include "data/CfgTextWriter.h"
#include "data/CsvReader.h"
#include "data/TableSource.h"

namespace tarnvale {

/// Rows 1 to `count` of a column, each read by an operation of `TableRow`.
template <class Value = uint32_t>
std::vector<Value> ReadColumn(const CsvReader& csv, int32_t column, size_t count,
                              Value (TableRow::*read)(int32_t) const = &TableRow::UInt) {
    std::vector<Value> values;
    for (int32_t row = 1; values.size() < count; ++row) values.push_back((csv.Row(row).*read)(column));
    return values;
}

/// Fills an array from the top of a column.
template <class Value, size_t N>
void FillFromColumn(std::array<Value, N>& values, const CsvReader& csv, int32_t column,
                    Value (TableRow::*read)(int32_t) const = &TableRow::UInt) {
    std::ranges::move(ReadColumn(csv, column, N, read), values.begin());
}

/// The records of a table that also ends at a 0 in column 1. Nothing below its end is looked at.
std::vector<TableRow> RecordsWithKind(const CsvReader& csv);
/// The rows from 1 down to the first whose cell in the column is empty.
std::vector<TableRow> RowsUntilEmpty(const CsvReader& csv, int32_t column);

/// The rows from 1 down to the first whose cell in the column is empty or "0"; `limit` at most.
std::vector<TableRow> RowsUntilBlank(const CsvReader& csv, int32_t column, size_t limit = SIZE_MAX);

}  // namespace tarnvale
