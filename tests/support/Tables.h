#pragma once

// Tables for tests: the sample game's, or a few cells written in place.
#include <map>
#include <string>
#include <vector>

#include "data/TableSource.h"
#include "engine/base/Format.h"

namespace tarnvale {

/// A plain table written cell by cell: `TableText(34).Row({{0, 5001}, {3, "Sword"}})`.
class TableText {
public:
    struct Cell {
        template <class Value>
        Cell(size_t at, const Value& value) : column(at), text(ToText(value)) {}
        size_t column;
        std::string text;
    };

    /// The first `zeroColumns` cells of each row added by `Row` hold "0" unless it says otherwise.
    explicit TableText(size_t zeroColumns = 0) : _zeroColumns(zeroColumns) {}

    /// Adds a record. Its column 0 is its row number unless given.
    TableText& Row(const std::vector<Cell>& cells = {});
    /// Writes a list down a column from row 1, adding empty rows as needed.
    TableText& Column(size_t column, const std::vector<std::string>& cells);
    TableText& Set(size_t row, const Cell& cell);

    /// With a header and CR LF line ends.
    std::string ToString() const;

private:
    size_t _zeroColumns;
    std::vector<std::vector<std::string>> _rows;
};

/// Plain tables by name ("m_item").
using TableTexts = std::map<std::string, TableText, std::less<>>;

/// Serves the tables enciphered; any other is absent.
TableSource SourceOf(TableTexts tables);

/// Replaces what `Tables()` holds by these tables. The others become empty, without a word in the log.
void LoadTables(const TableTexts& tables);

/// Opens the baked assets, unless they are open, and loads the sample game into `Tables()`. Needs the target `content`.
void LoadSampleTables();

}  // namespace tarnvale
