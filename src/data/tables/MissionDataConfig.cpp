/*
 * Loads the mission table into a list and finds missions in it by id, by main type or by position
 * in a chain. LoadData reads the rows, picks up the reward settings from extra columns of the same
 * table on the first record, and then groups the finished list by main type. The lookups by type
 * and position rely on that grouping, so they need a completed load.
 */
#include "data/tables/MissionDataConfig.h"

#include "data/ColumnReader.h"

namespace tarnvale {

namespace {

MissionData ReadMission(const TableRow& row) {
    return {
        ._id = row.UInt(0),
        ._eMainType = row.UInt(1),
        ._type = row.UInt(2),
        ._uMapLevelLimit = row.UInt(3),
        ._uLoginDaysLimit = row.UInt(4),
        .uUnlockEffectFlag = row.UInt(5),
        .uGuideScores = row.UInt(6),
        .gtName = row.Text(7),
        .gtDesc = row.Text(8),
        .gtType = row.Text(9),
        .gtDescAfter = row.Text(10),
        .gtTip = row.Text(11),
        .gtCond = row.Text(12),
        ._data = row.UInt(13),
        ._tagData = row.UInt(14),
        ._idDroptable = row.UInt(15),
        ._uScore = row.UInt(16),
    };
}

/// A count in row 1, then that many thresholds and rewards in the two columns after it.
void ReadLadder(const CsvReader& csv, int32_t countColumn, std::vector<uint32_t>& thresholds,
                std::vector<uint32_t>& rewards) {
    const uint32_t count = csv.Row(1).UInt(countColumn);
    thresholds = ReadColumn(csv, countColumn + 1, count);
    rewards = ReadColumn(csv, countColumn + 2, count);
}

}  // namespace

bool MissionDataConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_mission");
    for (const TableRow& row : csv.Records()) {
        _byId.Append(_listData, row.UInt(0), ReadMission(row));
        // Tied to the first record, so a table with no records leaves the settings at their
        // defaults.
        if (row.IsFirst()) ReadSettings(csv);
    }
    // Grouping waits for the complete list, because appending to a vector can move its elements
    // and leave references to them stale.
    for (const MissionData& mission : _listData) _byMainType.Add(mission._eMainType, mission);
    return csv.isValid();
}

void MissionDataConfig::ReadSettings(const CsvReader& csv) {
    // A ladder takes three columns: 17 holds the count, 18 the thresholds and 19 the rewards, so
    // the next one starts at 20.
    ReadLadder(csv, 17, _arrListScoreStep[eMMTNormal], _arrListScoreStepRewardDroptable[eMMTNormal]);
    ReadLadder(csv, 20, _arrListScoreStep[eMMTWeek], _arrListScoreStepRewardDroptable[eMMTWeek]);
    csv.Row(1).UInt(23);  // Unused, but the format asks for a number there.
    listLoginDaysLuxuryRewardDroptable = ReadLoopRowEndZero(csv, 24);
    uCastleMassMissionDayLimit = csv.Row(1).UInt(25);
    ReadLadder(csv, 26, listCastleMassMissionConditionData, listCastleMassMissionRewardDroptbale);
    uLordTrialMissionDayLimit = csv.Row(1).UInt(29);
    ReadLadder(csv, 30, _listLordTrialScoreStep, _listLordTrialScoreStepRewardDroptable);
}

void MissionDataConfig::WriteCfgText(CfgTextWriter& writer) const {
    for (const MissionData& mission : _listData) {
        writer.Record(mission.gtName, mission.gtDesc, mission.gtType, mission.gtDescAfter, mission.gtTip,
                      mission.gtCond);
    }
}

const MissionData* MissionDataConfig::GetMissionDataByType(uint32_t mainType, uint32_t type) const {
    return _byMainType.First(mainType, [type](const MissionData& mission) { return mission._type == type; });
}

// Positions 1000, 1001 and 1003 give a length of 2. The main chain needs a gap before 2000, or the
// count would run on into the extra chain.
uint32_t MissionDataConfig::GetLineMissionDataAmount(uint32_t chain) const {
    const uint32_t begin = chain == eLMTMainLine ? kMainLineBegin : kExtraLineBegin;
    uint32_t length = 0;
    while (GetLineMissionData(begin + length)) ++length;
    return length;
}

}  // namespace tarnvale
