/*
 * Loads the strengthen levels, keyed by quality and level together, and works out from an
 * experience total which level a piece has reached. The experience needed is stored level by level
 * and not as a running total, so the total is spent step by step.
 */
#include "data/tables/StrengthenConfig.h"

#include "data/ColumnReader.h"

namespace tarnvale {

namespace {

constexpr uint32_t kMaxLevel = 100;

StrengthenData ReadLevel(const TableRow& row) {
    // The bonus is written in hundredths: 25 becomes 0.25. Dividing by 100.0 and not by 100 keeps
    // the fraction.
    return {
        .uEquipmentQuality = row.UInt(2),
        .uStrengthenLev = row.UInt(3),
        .uBeMaterialExp = row.UInt(4),
        .uStrengthenExpNeed = row.UInt(5),
        .uNewAttrFlag = row.UInt(7),
        .fAttrAddon = row.UInt(8) / 100.0,
    };
}

}  // namespace

bool StrengthenConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_strengthen");
    for (const TableRow& row : csv.Records()) {
        const StrengthenData level = ReadLevel(row);
        _byQualityAndLevel.Append(_listData, RowIndex::Key(level.uEquipmentQuality, level.uStrengthenLev), level);
        // This value applies to the whole table and stands in its first row only.
        if (row.IsFirst()) _fBlackCoinExp = row.Float(9);
    }
    return csv.isValid();
}

const StrengthenData* StrengthenConfig::GetStrengthenData(uint32_t quality, uint32_t level) const {
    return _byQualityAndLevel.Find(_listData, RowIndex::Key(quality, level));
}

// A quality and level without a row are worth 0 experience.
uint32_t StrengthenConfig::QueryMaterialExpValue(uint32_t quality, uint32_t level) const {
    const StrengthenData* row = GetStrengthenData(quality, level);
    return row ? row->uBeMaterialExp : 0;
}

// With needs of 100, 150 and 200 from level 0 on, a total of 300 pays for two levels and leaves
// 50, so the result is 2. The climb ends at a missing row, at a need of 0 or at `kMaxLevel`.
uint32_t StrengthenConfig::GetStrengthenLevel(uint32_t quality, uint32_t experience) const {
    uint32_t level = 0;
    for (; level < kMaxLevel; ++level) {
        const StrengthenData* row = GetStrengthenData(quality, level);
        // Comparing before subtracting keeps the unsigned total from wrapping below zero.
        if (!row || row->uStrengthenExpNeed == 0 || row->uStrengthenExpNeed > experience) break;
        experience -= row->uStrengthenExpNeed;
    }
    return level;
}

}  // namespace tarnvale
