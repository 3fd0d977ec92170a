/*
 * Cuts a table file into cells and turns them into typed values. Initialize deciphers the bytes if
 * asked and notes where cells and rows start; Cell then answers look-ups with views into that one
 * text. A TableRow is only a pointer to its reader and a row number, so the reader must stay in
 * place and outlive its rows and views. Numbers are converted in Parse and pairs in Pair, and a
 * cell that does not fit ends in Fail, which throws.
 */
#include "data/CsvReader.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "net/wire/Encrypt.h"

namespace tarnvale {

namespace {

constexpr char kListSeparator = ';';
/// How much of a bad cell a message quotes; in a garbled file a cell can be any length.
constexpr size_t kQuotedBytes = 40;

}  // namespace

void CipherTable(std::string& bytes) {
    Encrypt().DecryptBuff(std::span(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()));
}

CsvReader::CsvReader(std::string_view path, bool bEncrypt) : _name(path) {
    if (auto bytes = Assets::Read(path))
        Initialize(std::move(*bytes), bEncrypt);
    else
        Log::Error("{0} not found!", path);
}

CsvReader CsvReader::FromBytes(std::string_view name, std::string bytes, bool bEncrypt) {
    CsvReader reader;
    reader._name = name;
    reader.Initialize(std::move(bytes), bEncrypt);
    return reader;
}

// An empty text still makes a valid table of one row with one empty cell, unlike a missing file,
// which leaves the reader invalid with no rows.
void CsvReader::Initialize(std::string bytes, bool bEncrypt) {
    _valid = true;
    _text = std::move(bytes);
    if (bEncrypt) CipherTable(_text);

    _cellStarts = {0};
    _rowStarts = {0};
    size_t next = 0;
    for (const char character : _text) {
        ++next;
        // The row entry must come first: the size of `_cellStarts` is then the index of the cell
        // about to be added. For "a,b\r\nc" the cells start at 0, 2 and 4, and row 1 starts at
        // cell 2.
        if (character == '\r') _rowStarts.push_back(_cellStarts.size());
        if (character == '\r' || character == ',') _cellStarts.push_back(next);
    }
    _rowStarts.push_back(_cellStarts.size());
    // Cell takes one byte off each length for the separator. The last cell has none, so its end is
    // set one past the text.
    _cellStarts.push_back(_text.size() + 1);
}

int32_t CsvReader::getRowCount() const {
    return _valid ? static_cast<int32_t>(_rowStarts.size()) - 1 : 0;
}

int32_t CsvReader::getColCount(int32_t row) const {
    if (row < 0 || row >= getRowCount()) return 0;
    return static_cast<int32_t>(_rowStarts[row + 1] - _rowStarts[row]);
}

std::string_view CsvReader::Cell(int32_t row, int32_t column) const {
    // A bad row is caught here too, since getColCount gives 0 for it.
    if (column < 0 || column >= getColCount(row)) return {};
    const size_t cell = _rowStarts[row] + column;
    std::string_view text(_text.data() + _cellStarts[cell], _cellStarts[cell + 1] - _cellStarts[cell] - 1);
    // Rows are cut at "\r", so with "\r\n" line ends the "\n" lands in front of the next row's
    // first cell.
    if (column == 0 && text.starts_with('\n')) text.remove_prefix(1);
    return text;
}

std::string CsvReader::GetDataByIdAndName(uint32_t id, std::string_view name) const {
    // Ids are compared as text, so a cell "007" is not found under id 7.
    const std::string wanted = std::to_string(id);
    for (int32_t row = 1; row < getRowCount(); ++row) {
        if (Cell(row, 0) != wanted) continue;
        for (int32_t column = 0; column < getColCount(0); ++column) {
            if (Cell(0, column) == name) return getData(row, column);
        }
    }
    return {};
}

// Needs no bounds check: past the last row the id cell reads as empty, Id gives 0 and the loop
// ends. With ids 1, 2, empty, 4 this returns two rows, where RowsWithId returns three.
std::vector<TableRow> CsvReader::Records(int32_t idColumn) const {
    std::vector<TableRow> rows;
    for (int32_t row = 1; Row(row).Id(idColumn) != 0; ++row) rows.push_back(Row(row));
    return rows;
}

std::vector<TableRow> CsvReader::RowsWithId() const {
    std::vector<TableRow> rows;
    for (int32_t row = 1; row < getRowCount(); ++row) {
        if (Row(row).Id(0) != 0) rows.push_back(Row(row));
    }
    return rows;
}

std::string_view TableRow::Cell(int32_t column) const {
    return _table->Cell(_row, column);
}

template <class Number>
Number TableRow::Parse(std::string_view text, int32_t column) const {
    const std::optional<Number> value = ParseNumber<Number>(text);
    // Infinities and NaN are refused as well, so callers get finite values only.
    if (!value || !std::isfinite(*value)) Fail(column, "not a number in range");
    return *value;
}

uint32_t TableRow::UInt(int32_t column) const {
    return Parse<uint32_t>(Cell(column), column);
}

uint16_t TableRow::UShort(int32_t column) const {
    return Parse<uint16_t>(Cell(column), column);
}

uint8_t TableRow::Byte(int32_t column) const {
    return Parse<uint8_t>(Cell(column), column);
}

int32_t TableRow::Int(int32_t column) const {
    return Parse<int32_t>(Cell(column), column);
}

float TableRow::Float(int32_t column) const {
    return Parse<float>(Cell(column), column);
}

double TableRow::Double(int32_t column) const {
    return Parse<double>(Cell(column), column);
}

std::vector<uint32_t> TableRow::List(int32_t column) const {
    std::vector<uint32_t> values;
    for (const std::string& part : Split(Cell(column), kListSeparator)) values.push_back(Parse<uint32_t>(part, column));
    return values;
}

// With a `minLength` of 2 a lone "0" also counts as no list.
std::vector<uint32_t> TableRow::OptionalList(int32_t column, size_t minLength) const {
    return Cell(column).size() < minLength ? std::vector<uint32_t>() : List(column);
}

std::vector<uint32_t> TableRow::SparseList(int32_t column) const {
    std::vector<uint32_t> values;
    for (const std::string& part : Split(Cell(column), kListSeparator)) {
        if (!part.empty()) values.push_back(Parse<uint32_t>(part, column));
    }
    return values;
}

std::vector<double> TableRow::DoubleList(int32_t column) const {
    std::vector<double> values;
    for (const std::string& part : Split(Cell(column), kListSeparator)) values.push_back(Parse<double>(part, column));
    return values;
}

// Counts separators, not numbers: an empty cell has one part and "1;" has two.
size_t TableRow::PartCount(int32_t column) const {
    return std::ranges::count(Cell(column), kListSeparator) + 1;
}

DataPairUint TableRow::Pair(int32_t column, char separator) const {
    DataPairUint pair;
    try {
        pair.Set(Cell(column), separator);
    } catch (const std::invalid_argument&) {
        // Turned into a TableError here, so that callers have one exception type to catch and the
        // message names the cell.
        Fail(column, "not a pair of numbers");
    }
    return pair;
}

DataPairUint TableRow::StrictPair(int32_t column, char separator) const {
    // Pair lets a blank cell or a wrong number of parts through as (0, 0), so the separator is
    // counted first: "3;4" passes, "" and "3;4;5" do not.
    if (std::ranges::count(Cell(column), separator) != 1) Fail(column, "not a pair of numbers");
    return Pair(column, separator);
}

DataPairUint TableRow::ColumnPair(int32_t firstColumn) const {
    return {UInt(firstColumn), UInt(firstColumn + 1)};
}

void TableRow::Report(int32_t column, std::string_view problem) const {
    Log::Error("{0}", Describe(column, problem));
}

void TableRow::Fail(int32_t column, std::string_view problem) const {
    throw TableError(Describe(column, problem));
}

std::string TableRow::Describe(int32_t column, std::string_view problem) const {
    // The cut counts bytes and may split a multi-byte character, so the decoding and encoding come
    // after it.
    const std::string quoted = EncodeUtf8(DecodeUtf8(Cell(column).substr(0, kQuotedBytes)));
    return Format("{0}, row {1}, column {2}: \"{3}\" is {4}", _table->GetName(), _row, column, quoted, problem);
}

}  // namespace tarnvale
