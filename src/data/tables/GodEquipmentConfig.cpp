/*
 * Loads the god weapons' levels and finds them by weapon type and level together. The first row
 * also triggers reading the weapons' names and descriptions, which belong to a weapon and not to a
 * level. Attributes come from another table, so OnLoadingFinish links them once loading is done.
 */
#include "data/tables/GodEquipmentConfig.h"

#include "data/ColumnReader.h"
#include "data/TableSet.h"

namespace tarnvale {

namespace {

GodEquipmentData ReadLevel(const TableRow& row) {
    return {
        .uGodEquipmentType = row.UInt(1),
        .uLevel = row.UInt(2),
        .idSkill = row.UInt(3),
        .idAttr = row.UInt(4),
        .uUpgradeCost = row.UInt(5),
        .idBreakMaterial = row.UInt(6),
        .uBreakMaterial = row.UInt(7),
        .uBlessingMax = row.UInt(8),
        .uUnlockAbyssLandLevel = row.UInt(9),
        .uEmbedSlotMax = row.UInt(10),
    };
}

}  // namespace

bool GodEquipmentConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_godequipment");
    for (const TableRow& row : csv.Records()) {
        const GodEquipmentData level = ReadLevel(row);
        // Type and level form one key, since a level number recurs for each weapon. GetData must
        // build the key in the same order.
        _byTypeAndLevel.Append(_listData, RowIndex::Key(level.uGodEquipmentType, level.uLevel), level);
        _uMaxLevel = std::max(_uMaxLevel, level.uLevel);
        if (row.IsFirst()) {
            FillFromColumn(_listGodWeaponName, csv, 11, &TableRow::Text);
            FillFromColumn(_listGodWeaponDesc, csv, 12, &TableRow::Text);
        }
    }
    return csv.isValid();
}

void GodEquipmentConfig::WriteCfgText(CfgTextWriter& writer) const {
    // Both arrays have eGodEquipmentSlotMax entries, so one index covers a weapon's name and its
    // description.
    for (size_t index = 0; index < _listGodWeaponName.size(); ++index)
        writer.Record(_listGodWeaponName[index], _listGodWeaponDesc[index]);
}

void GodEquipmentConfig::OnLoadingFinish(const TableSet& tables) {
    for (GodEquipmentData& level : _listData) level.pAttr = tables.GetAttr(level.idAttr);
}

const GodEquipmentData* GodEquipmentConfig::GetData(uint32_t type, uint32_t level) const {
    return _byTypeAndLevel.Find(_listData, RowIndex::Key(type, level));
}

}  // namespace tarnvale
