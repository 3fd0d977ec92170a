#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/ValueHolders.h"
#include "data/GameText.h"

namespace tarnvale {

class CsvReader;

/// A cell that cannot be read. The message names the table, the row and the column.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Typed access to the cells of one row. A cell that does not hold what is asked for throws `TableError`.
class TableRow {
public:
    TableRow(const CsvReader& table, int32_t row) : _table(&table), _row(row) {}

    /// Whether this is row 1, where tables keep their settings.
    bool IsFirst() const { return _row == 1; }

    std::string_view Cell(int32_t column) const;
    bool IsEmpty(int32_t column) const { return Cell(column).empty(); }
    /// Empty or exactly "0"; for cells that need not be plain numbers.
    bool IsBlank(int32_t column) const { return IsEmpty(column) || Cell(column) == "0"; }
    /// The number in an id cell, 0 when the cell is empty.
    uint32_t Id(int32_t column) const { return IsEmpty(column) ? 0 : UInt(column); }

    uint32_t UInt(int32_t column) const;
    uint16_t UShort(int32_t column) const;
    uint8_t Byte(int32_t column) const;
    int32_t Int(int32_t column) const;
    float Float(int32_t column) const;
    double Double(int32_t column) const;
    /// A fraction written in percent.
    float Percent(int32_t column) const { return Float(column) / 100.0f; }
    /// A fraction written in ten-thousandths.
    float PerMyriad(int32_t column) const { return Float(column) / 10000.0f; }
    /// The same two, for the fractions that are held in double precision.
    double DoublePercent(int32_t column) const { return Double(column) / 100; }
    double DoublePerMyriad(int32_t column) const { return Double(column) / 10000; }
    bool Flag(int32_t column) const { return UInt(column) != 0; }
    std::string String(int32_t column) const { return std::string(Cell(column)); }
    GameText Text(int32_t column) const { return GameText(Cell(column)); }

    template <class Enumeration>
    Enumeration Enum(int32_t column) const {
        return static_cast<Enumeration>(UInt(column));
    }

    /// The numbers of N neighbouring columns.
    template <size_t N>
    std::array<uint32_t, N> UInts(int32_t firstColumn) const {
        std::array<uint32_t, N> values{};
        for (uint32_t& value : values) value = UInt(firstColumn++);
        return values;
    }

    /// Numbers separated by ";"; every part must be one.
    std::vector<uint32_t> List(int32_t column) const;
    /// As `List`, but a cell of fewer than `minLength` characters is an empty list.
    std::vector<uint32_t> OptionalList(int32_t column, size_t minLength = 1) const;
    /// As `List`, passing over empty parts.
    std::vector<uint32_t> SparseList(int32_t column) const;
    /// Reals separated by ";".
    std::vector<double> DoubleList(int32_t column) const;
    /// How many ";"-separated parts the cell has.
    size_t PartCount(int32_t column) const;

    /// Two numbers joined by the separator. A blank cell is (0, 0); so is, with a log line, any other number of parts.
    DataPairUint Pair(int32_t column, char separator) const;
    /// A pair that must be there.
    DataPairUint StrictPair(int32_t column, char separator) const;
    /// A pair written in two neighbouring columns.
    DataPairUint ColumnPair(int32_t firstColumn) const;

    /// Logs a fault of a cell that the table can do without.
    void Report(int32_t column, std::string_view problem) const;
    /// Gives the table up because of a cell.
    [[noreturn]] void Fail(int32_t column, std::string_view problem) const;

private:
    template <class Number>
    Number Parse(std::string_view text, int32_t column) const;
    std::string Describe(int32_t column, std::string_view problem) const;

    const CsvReader* _table;
    int32_t _row;
};

/// A table file cut into cells: rows end at carriage returns, cells at commas, and nothing is quoted.
class CsvReader {
public:
    /// An invalid reader.
    CsvReader() = default;
    /// Reads a built-in resource; logs and stays invalid when there is none.
    CsvReader(std::string_view path, bool bEncrypt);
    /// Reads the bytes of a table; `name` is for error messages.
    static CsvReader FromBytes(std::string_view name, std::string bytes, bool bEncrypt = true);

    bool isValid() const { return _valid; }
    const std::string& GetName() const { return _name; }
    /// The number of rows, the header included.
    int32_t getRowCount() const;
    int32_t getColCount(int32_t row) const;
    /// The cell's text; empty outside the table.
    std::string getData(int32_t row, int32_t column) const { return std::string(Cell(row, column)); }
    std::string_view Cell(int32_t row, int32_t column) const;
    /// The cell under the header `name` in the first row with that id.
    std::string GetDataByIdAndName(uint32_t id, std::string_view name) const;

    TableRow Row(int32_t row) const { return {*this, row}; }
    /// The rows below the header, up to the first whose id is empty or 0.
    std::vector<TableRow> Records(int32_t idColumn = 0) const;
    /// All rows below the header but those whose id is empty or 0.
    std::vector<TableRow> RowsWithId() const;

private:
    void Initialize(std::string bytes, bool bEncrypt);

    std::string _name;
    std::string _text;
    /// Where each cell starts in `_text`, and one more entry past the end.
    std::vector<size_t> _cellStarts;
    /// The first cell of each row, and one more entry past the end.
    std::vector<size_t> _rowStarts;
    bool _valid = false;
};

/// Enciphers or deciphers a whole table file in place, from a fresh cipher state.
void CipherTable(std::string& bytes);

}  // namespace tarnvale
