/*
 * Loads the pets and their growth rules from one table: a row describes a pet, while the rules
 * stand in further columns and are read once, on the first record. The id index then serves
 * GetPetData.
 */
#include "data/tables/PetConfig.h"

#include "data/ColumnReader.h"
#include "data/TableIcons.h"

namespace tarnvale {

namespace {

// The id is in the second column, not the first. Record selection, the index key and PetData::_id
// share this constant so that they stay in step.
constexpr int32_t kIdColumn = 1;

PetData ReadPet(const TableRow& row) {
    return {
        ._id = row.UInt(kIdColumn),
        ._gtName = row.Text(2),
        ._idPiece = row.UInt(3),
        ._uQuality = row.UInt(4),
        ._idAttrBase = row.UInt(5),
        ._icon = row.String(6),
        ._szTemplate = row.String(7),
        ._fModelScale = row.Float(8),
        ._fUIModelScale = row.Float(9),
        ._gtDesc = row.Text(10),
        ._gtStory = row.Text(11),
    };
}

}  // namespace

const Sprite* PetData::GetIcon() const {
    return IconOrEmblem(_icon);
}

bool PetConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_pet");
    for (const TableRow& row : csv.Records(kIdColumn)) {
        _byId.Append(_listData, row.UInt(kIdColumn), ReadPet(row));
        if (row.IsFirst()) ReadSettings(csv);
    }
    return csv.isValid();
}

void PetConfig::ReadSettings(const CsvReader& csv) {
    // Single values stand in row 1, and the lists have their own columns from 16 to 24. Their
    // lengths come from the data and can differ, so check a list's own size before indexing it.
    const TableRow first = csv.Row(1);
    idUpgradeMateril = first.UInt(12);
    uUpgradeMaterialExp = first.UInt(13);
    idBreakMaterial = first.UInt(14);
    idFriendlyMaterial = first.UInt(15);
    vecLevelExpNeed = ReadLoopRowEndZero(csv, 16);
    vecBreakMaterialNeed = ReadLoopRowEndZero(csv, 17);
    vecFriendlyMaterialNeed = ReadLoopRowEndZero(csv, 18);
    vecLevelAttrAddonW = ReadLoopRowEndZero(csv, 19);
    vecFriendlyLevelAttrAddonW = ReadLoopRowEndZero(csv, 20);
    vecUpgradeAndAwakenPieceNeed = ReadLoopRowEndZero(csv, 21);
    vecAwakenAttrAddonW = ReadLoopRowEndZero(csv, 22);
    vecEveryStarStoneSlotOpenAmount = ReadLoopRowEndZero(csv, 23);
    vecEveryStarBlindMolinActiveStars = ReadLoopRowEndZero(csv, 24);
}

void PetConfig::WriteCfgText(CfgTextWriter& writer) const {
    for (const PetData& pet : _listData) writer.Record(pet._gtName, pet._gtDesc, pet._gtStory);
}

}  // namespace tarnvale
