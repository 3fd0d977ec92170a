/*
 * Sorts the rows of the reward table into one list of steps per ranking, in table order. The
 * number of lists is fixed by eRTRankMax, so a row naming a ranking outside that range is reported
 * and dropped while the load goes on.
 */
#include "data/tables/RankRecordRewardConfig.h"

#include "data/ColumnReader.h"

namespace tarnvale {

namespace {

_stRankRecordReward ReadStep(const TableRow& row) {
    return {
        ._uIndex = row.UInt(2),
        ._uMixData = row.UInt(3),
        ._uRankMaxPlayers = row.UInt(4),
        ._idRewardDroptable = row.UInt(5),
        ._gtDesc = row.Text(6),
        ._gtContinueBC = row.Text(7),
        ._gtFirstBC = row.Text(8),
    };
}

}  // namespace

bool RankRecordRewardConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_rankreward");
    for (const TableRow& row : csv.Records()) {
        if (const uint32_t ranking = row.UInt(1); ranking < _listData.size())
            _listData[ranking].push_back(ReadStep(row));
        else
            row.Report(1, "not a ranking");
        // Read even if the first row's own ranking was rejected, since the unit belongs to the
        // table and not to a step.
        if (row.IsFirst()) uRankPowerUnit = row.UInt(9);
    }
    return csv.isValid();
}

void RankRecordRewardConfig::WriteCfgText(CfgTextWriter& writer) const {
    for (const auto& steps : _listData) {
        for (const _stRankRecordReward& step : steps) writer.Record(step._gtDesc, step._gtContinueBC, step._gtFirstBC);
    }
}

}  // namespace tarnvale
