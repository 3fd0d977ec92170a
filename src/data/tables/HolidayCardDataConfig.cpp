/*
 * Loads the holiday cards, one per row, and indexes them by the type in the first column. Their
 * three texts go to the text writer card by card.
 */
#include "data/tables/HolidayCardDataConfig.h"

#include "data/ColumnReader.h"

namespace tarnvale {

namespace {

// The reward slots take columns 1 to 3, so the pack follows in column 4. The initialisers must
// keep the order of the struct's fields.
HolidayCardData ReadCard(const TableRow& row) {
    return {
        .uType = row.UInt(0),
        .arrHolidayRewardSlot = row.UInts<3>(1),
        .idHolidayPack = row.UInt(4),
        ._gtTitle = row.Text(5),
        ._gtSubTitle = row.Text(6),
        ._gtDesc = row.Text(7),
        .uCNFlag = row.UInt(8),
    };
}

}  // namespace

bool HolidayCardDataConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_holidaycard");
    for (const TableRow& row : csv.Records()) _byType.Append(_listData, row.UInt(0), ReadCard(row));
    return csv.isValid();
}

void HolidayCardDataConfig::WriteCfgText(CfgTextWriter& writer) const {
    for (const HolidayCardData& card : _listData) writer.Record(card._gtTitle, card._gtSubTitle, card._gtDesc);
}

}  // namespace tarnvale
