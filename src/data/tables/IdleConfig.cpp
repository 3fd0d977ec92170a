/*
 * Loads idle income by campaign level and the quick-idle offers. Income rows are stored by
 * position, with no level number read, so a row missing from the table would shift the income of
 * all later levels.
 */
#include "data/tables/IdleConfig.h"

#include "data/ColumnReader.h"

namespace tarnvale {

bool IdleConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_idle");
    for (const TableRow& row : csv.Records()) {
        listIdleCoinPerMinEveryMapLevels.push_back(row.Float(1));
        listIdleEssencePerMinEveryMapLevels.push_back(row.Float(2));
        listIdleExpPerMinEveryMapLevels.push_back(row.Float(3));
        listIdleBlackCoinPerHourEveryMapLevels.push_back(row.Float(4));
        if (row.IsFirst()) ReadSettings(csv);
    }
    return csv.isValid();
}

void IdleConfig::ReadSettings(const CsvReader& csv) {
    const TableRow first = csv.Row(1);
    uIdleOfflineBaseMinutes = first.UInt(10);
    uQuickIdleResetTime = first.UInt(23);
    // One count sizes both lists, so the same index gives an offer's price and its minutes.
    const uint32_t offers = first.UInt(24);
    vecQuickIdleCostDiamond = ReadColumn(csv, 25, offers);
    vecQuickIdleMinutes = ReadColumn(csv, 26, offers);
}

}  // namespace tarnvale
