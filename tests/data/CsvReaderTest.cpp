/*
 * Checks how text becomes rows, cells and typed numbers, and how packing treats it. Plain hands
 * text to the reader as it stands, while the last test sends it through PackTable and the reader's
 * default handling. Cells outside the grid read as empty text, but numeric reads of unfit cells
 * throw TableError.
 */
#include "data/CsvReader.h"

#include "TableTest.h"
#include "data/ColumnReader.h"
#include "pack/TablePacker.h"

namespace tarnvale {

namespace {

CsvReader Plain(std::string text) {
    return CsvReader::FromBytes("t", std::move(text), false);
}

// The lone line feed after the last carriage return counts as a fourth row. Quotes do not protect
// a comma, so row 2 has three cells.
TEST(CsvReader, CutsRowsAtCarriageReturnsOnly) {
    const CsvReader csv = Plain("id,name\r\n12,a\r\n13,\"b,c\"\r\n");
    EXPECT_EQ(csv.getRowCount(), 4);
    EXPECT_EQ(csv.getData(1, 0), "12");
    EXPECT_EQ(csv.getData(2, 1), "\"b");
    EXPECT_EQ(csv.getColCount(2), 3);
    EXPECT_EQ(csv.getData(1, 5) + csv.getData(-1, 0) + csv.getData(3, 0) + csv.getData(4, 0), "");
    EXPECT_EQ(csv.GetDataByIdAndName(12, "name"), "a");
    EXPECT_EQ(Plain("id\n1\n2\n").getRowCount(), 1);
}

TEST(CsvReader, StopsOrSkipsAtARowWithoutId) {
    const CsvReader csv = Plain("id,list\r\n1,5\r\n0,0\r\n,7\r\n4,\r\n5,9");
    // Column 0 reads 1, 0, blank, 4, 5. Records stops at the 0, whereas RowsWithId skips the 0 and
    // the blank.
    EXPECT_EQ(csv.Records().size(), 1u);
    EXPECT_EQ(csv.RowsWithId().size(), 3u);
    // Column 1 reads 5, 0, 7, blank: this helper accepts the 0, the next one stops there.
    EXPECT_EQ(RowsUntilEmpty(csv, 1).size(), 3u);
    EXPECT_EQ(RowsUntilBlank(csv, 1).size(), 1u);
}

TEST(CsvReader, RefusesWhatIsNoNumberInRange) {
    for (const std::string cell : {"", "x", "-1", "1.5", " 1", "4294967296"}) {
        EXPECT_THROW(Plain("h\r\n" + cell).Row(1).UInt(0), TableError) << cell;
    }
    const CsvReader csv = Plain("h\r\n256,65536,nan,1e99,-2.5,1;;2");
    const TableRow row = csv.Row(1);
    EXPECT_THROW(row.Byte(0), TableError);
    EXPECT_THROW(row.UShort(1), TableError);
    EXPECT_THROW(row.Float(2), TableError);
    EXPECT_THROW(row.Float(3), TableError);
    EXPECT_EQ(row.Float(4), -2.5f);
    EXPECT_THROW(row.List(5), TableError);
    EXPECT_THAT(row.SparseList(5), ElementsAre(1, 2));
}

TEST(CsvReader, ForgivesAPairItsShapeButNotItsNumbers) {
    const CsvReader csv = Plain("h\r\n3~5,0,3,3~");
    const TableRow row = csv.Row(1);
    EXPECT_EQ(row.Pair(0, '~').uKey2, 5u);
    EXPECT_EQ(row.Pair(1, '~').uKey1, 0u);
    // A lone 3 has no separator, so the whole pair falls back to zero.
    EXPECT_EQ(row.Pair(2, '~').uKey1, 0u);
    EXPECT_THROW(row.Pair(3, '~'), TableError);
    EXPECT_THROW(row.StrictPair(2, '~'), TableError);
}

TEST(TablePacker, WritesCrLfUnderAFreshKeyStream) {
    EXPECT_EQ(PackTable(std::string(4, '\0')), "\x4a\x93\xbc\xe9");
    EXPECT_EQ(PackTable("id\n1,é\n"), PackTable("id\r\n1,é\r\n"));
    EXPECT_EQ(CsvReader::FromBytes("t", PackTable("id\n1,é\n")).getData(1, 1), "é");
}

}  // namespace

}  // namespace tarnvale
