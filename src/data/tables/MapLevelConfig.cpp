/*
 * Builds the dungeon levels from two tables and numbers them for lookup. The first table gives the
 * levels, grouped by kind and stage, and the second adds a boss reward to stages that already
 * exist, so their order matters. Numbering comes last, when the groups have stopped growing,
 * because it stores pointers into them. The stage lookups then rely on those numbers having no
 * gaps within a kind.
 */
#include "data/tables/MapLevelConfig.h"

#include "data/ColumnReader.h"

namespace tarnvale {

namespace {

constexpr int32_t kKindColumn = 1;
constexpr int32_t kStageColumn = 2;
// Limits how many level numbers GetStageLevelNext tries beyond the current one.
constexpr uint32_t kStageLookAhead = 9;

// The kind indexes fixed arrays further on, so a row whose kind is out of range is reported and
// left out.
bool HasKnownKind(const TableRow& row) {
    if (row.UInt(kKindColumn) < eCopymapMax) return true;
    row.Report(kKindColumn, "not a kind of dungeon");
    return false;
}

}  // namespace

bool MapLevelConfig::LoadData(const TableSource& source) {
    const CsvReader levels = source.Open("cfg/m_maplevelconfig");
    if (!levels.isValid()) return false;
    for (const TableRow& row : RecordsWithKind(levels)) {
        if (HasKnownKind(row)) ReadLevel(row);
        // The settings share the sheet with the levels but run down their own columns, so they are
        // read once. This happens even when the first row has an unknown kind.
        if (row.IsFirst()) ReadAreas(levels);
    }

    const CsvReader stages = source.Open("cfg/m_maplevelconfig_plus");
    if (!stages.isValid()) return false;
    for (const TableRow& row : RecordsWithKind(stages)) {
        if (HasKnownKind(row)) ReadBossReward(row);
        if (row.IsFirst()) ReadMineRules(stages);
    }
    // Must follow the reading of all levels, since a later push_back could move a level that
    // `_arrDataKey` points to.
    NumberLevels();
    return true;
}

void MapLevelConfig::ReadLevel(const TableRow& row) {
    const uint32_t kind = row.UInt(kKindColumn);
    const uint32_t stage = row.UInt(kStageColumn);
    std::vector<MapLevelData>& levels = _arrData[kind][stage];
    // An empty list means that the stage is new to this kind. Its place is noted here because the
    // map sorts stages by number and forgets the order of the table.
    if (levels.empty()) _stageOrder[kind].push_back(stage);
    // The size is taken before the new level is added, so the first level of a stage gets position
    // 0. The overall number stays 0 until NumberLevels.
    levels.push_back({
        .ucCopymapType = kind,
        .uStageLevel = stage,
        .uHeroLimitLevel = row.UInt(3),
        .idSceneSkinTemplate = row.UInt(4),
        .uCopymapLevel = static_cast<uint32_t>(levels.size()),
        .idBoss = row.UInt(10),
    });
}

void MapLevelConfig::ReadAreas(const CsvReader& csv) {
    fTrapDamagePercent = csv.Row(1).Percent(28);
    uRemainsChestCost = csv.Row(1).UInt(37);
    listAbyssLandArea = ReadLoopRowEndZero(csv, 43, '~');
    listAbyssRewardItemPreview = ReadLoopRowEndZero(csv, 44);
    listAbyssLandName = ReadLoopRowEnd(csv, 45);
    listForbiddenLandArea = ReadLoopRowEndZero(csv, 46, '~');
    listForbidenLandItemPreview = ReadLoopRowEndZero(csv, 47, ';');
    listForbiddenLandName = ReadLoopRowEnd(csv, 48);
    listForbiddenLandDesc = ReadLoopRowEnd(csv, 49);
}

void MapLevelConfig::ReadBossReward(const TableRow& row) {
    auto& stages = _arrData[row.UInt(kKindColumn)];
    // Uses find, as the index operator would create an empty stage for an unknown number. A match
    // gives the same reward to all levels of the stage.
    const auto stage = stages.find(row.UInt(kStageColumn));
    if (stage == stages.end()) return row.Report(kStageColumn, "a stage without levels");
    for (MapLevelData& level : stage->second) level.idBossDroptableId = row.UInt(13);
}

void MapLevelConfig::ReadMineRules(const CsvReader& csv) {
    FillFromColumn(arrKingdomFoundDamageRP, csv, 18);
    fKingdomFoundDamageRP = csv.Row(1).Percent(19);
    dpAcolyteMoveEffect = csv.Row(1).Pair(21, '-');
    idMysteryBlockMineCostItem = csv.Row(1).UInt(22);
    int32_t row = 1;
    // The three rewards stand below one another in rows 1 to 3.
    for (DataPairUint& reward : arrMysteryBlockMineReward) reward = csv.Row(row++).Pair(23, '-');
}

// Numbers run on from stage to stage within a kind and restart at 1 for the next kind. If a kind
// has a stage of 10 levels followed by one of 5, they get 1 to 10 and 11 to 15. Rows of a stage
// that are scattered in the table still get consecutive numbers.
void MapLevelConfig::NumberLevels() {
    for (size_t kind = 0; kind < _arrData.size(); ++kind) {
        uint32_t number = 0;
        for (const uint32_t stage : _stageOrder[kind]) {
            for (MapLevelData& level : _arrData[kind][stage]) {
                level.uMapLevel = ++number;
                _arrDataKey[kind][number] = &level;
            }
        }
        // Holds the highest number over all kinds, so a given kind may end earlier.
        _uMaxMapLevel = std::max(_uMaxMapLevel, number);
    }
}

void MapLevelConfig::WriteCfgText(CfgTextWriter& writer) const {
    writer.RecordAll(listAbyssLandName);
    writer.RecordAll(listForbiddenLandName);
    writer.RecordAll(listForbiddenLandDesc);
}

// Returns null for an unknown kind or number, including level 0, as numbering starts at 1.
const MapLevelData* MapLevelConfig::GetMapLevelData(uint32_t kind, uint32_t level) const {
    if (kind >= _arrDataKey.size()) return nullptr;
    const auto found = _arrDataKey[kind].find(level);
    return found == _arrDataKey[kind].end() ? nullptr : found->second;
}

const MapLevelData* MapLevelConfig::GetStageLevelBegin(uint32_t kind, uint32_t level) const {
    const MapLevelData* current = GetMapLevelData(kind, level);
    // Steps back by the position within the stage: level 13 at position 2 leads to level 11.
    return current ? GetMapLevelData(kind, level - current->uCopymapLevel) : nullptr;
}

// For a stage with levels 11 to 20, a start at 12 reaches 21 on the ninth step and returns it,
// while a start at 11 stops at 20 and gives null.
const MapLevelData* MapLevelConfig::GetStageLevelNext(uint32_t kind, uint32_t level) const {
    const MapLevelData* current = GetMapLevelData(kind, level);
    if (!current) return nullptr;
    for (uint32_t ahead = 1; ahead <= kStageLookAhead; ++ahead) {
        const MapLevelData* next = GetMapLevelData(kind, level + ahead);
        // Numbers have no gaps, so a missing one means that the kind has ended, and the null is
        // passed on.
        if (!next || next->uStageLevel != current->uStageLevel) return next;
    }
    return nullptr;
}

}  // namespace tarnvale
