/*
 * Collects rows from row 1 down to an end marker, which each function tests in its own way.
 */
#include "data/ColumnReader.h"

namespace tarnvale {

std::vector<TableRow> RecordsWithKind(const CsvReader& csv) {
    std::vector<TableRow> rows;
    for (int32_t row = 1; csv.Row(row).Id(0) != 0 && csv.Row(row).UInt(1) != 0; ++row) rows.push_back(csv.Row(row));
    return rows;
}

std::vector<TableRow> RowsUntilEmpty(const CsvReader& csv, int32_t column) {
    std::vector<TableRow> rows;
    for (int32_t row = 1; !csv.Row(row).IsEmpty(column); ++row) rows.push_back(csv.Row(row));
    return rows;
}

std::vector<TableRow> RowsUntilBlank(const CsvReader& csv, int32_t column, size_t limit) {
    std::vector<TableRow> rows;
    // The limit is tested first, so a limit of 0 reads no row and a full list looks no further.
    for (int32_t row = 1; rows.size() < limit && !csv.Row(row).IsBlank(column); ++row) rows.push_back(csv.Row(row));
    return rows;
}

}  // namespace tarnvale
