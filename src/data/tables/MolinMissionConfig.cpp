/*
 * Loads the dispatch missions and indexes them by id, and takes the refresh costs and the price
 * per second from further columns of the same table on the first record.
 */
#include "data/tables/MolinMissionConfig.h"

#include "data/ColumnReader.h"

namespace tarnvale {

namespace {

// Bounds the scan for refresh costs when no 0 turns up.
constexpr int32_t kMaxRefreshCosts = 101;

MolinMissionData ReadMission(const TableRow& row) {
    return {
        .id = row.UInt(0),
        .uStar = row.UInt(1),
        .idPool = row.UInt(2),
        .uMissionTime = row.UInt(3),
        .uMolinAmount = row.UInt(4),
        .arrRaceCondition = row.UInts<3>(5),
        .arrQualityCondition = row.UInts<3>(8),
        .idRewardDroptable = row.UInt(11),
        .gtDesc = row.Text(12),
    };
}

}  // namespace

bool MolinMissionConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_heromission");
    for (const TableRow& row : csv.Records()) {
        _byId.Append(_listData, row.UInt(0), ReadMission(row));
        if (row.IsFirst()) ReadSettings(csv);
    }
    return csv.isValid();
}

void MolinMissionConfig::ReadSettings(const CsvReader& csv) {
    // This list ends at a 0, not at an empty cell.
    for (int32_t row = 1; row <= kMaxRefreshCosts; ++row) {
        const uint32_t cost = csv.Row(row).UInt(14);
        // Costs of 10, 20 and 0 give a list of two entries; a 0 in the first row leaves it empty,
        // so callers must check before taking the last entry.
        if (cost == 0) break;
        listReflashCost.push_back(cost);
    }
    fQuickDiamondCostPerSecond = csv.Row(1).Float(15);
}

void MolinMissionConfig::WriteCfgText(CfgTextWriter& writer) const {
    for (const MolinMissionData& mission : _listData) writer.Record(mission.gtDesc);
}

}  // namespace tarnvale
