/*
 * Loads the talent tree, one record per node level, and finds records by node type and level. The
 * cost of a reset is a single value taken from the first row. OnLoadingFinish links each record to
 * its attributes, so GetAttr returns null before that.
 */
#include "data/tables/InbornConfig.h"

#include "data/ColumnReader.h"
#include "data/TableIcons.h"
#include "data/TableSet.h"

namespace tarnvale {

namespace {

// The upgrade cost spreads over two columns, while each of the four conditions is a pair within
// one cell, split at '~'.
InbornData ReadNode(const TableRow& row) {
    return {
        .uTreeType = row.UInt(1),
        .uType = row.UInt(2),
        .uLevel = row.UInt(3),
        .stUpgradeCost = row.ColumnPair(4),
        .arrUpgradeCondition = {row.Pair(6, '~'), row.Pair(7, '~'), row.Pair(8, '~'), row.Pair(9, '~')},
        .idAttr = row.UInt(10),
        .idInStatus = row.UInt(11),
        .idRune = row.UInt(12),
        .gtName = row.Text(13),
        .gtDesc = row.Text(14),
        ._icon = row.String(15),
    };
}

}  // namespace

const Sprite* InbornData::GetIcon() const {
    return IconOrEmblem(_icon);
}

bool InbornConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_inborn");
    for (const TableRow& row : csv.Records()) {
        const InbornData node = ReadNode(row);
        // The tree type is not part of the key, so node types must differ across trees as well.
        _byTypeAndLevel.Append(_listData, RowIndex::Key(node.uType, node.uLevel), node);
        // Taken over all nodes, so a particular node may have fewer levels.
        _uInbornMaxLevel = std::max(_uInbornMaxLevel, node.uLevel);
        if (row.IsFirst()) _uInbornRsetCostDiamond = row.UInt(16);
    }
    return csv.isValid();
}

void InbornConfig::WriteCfgText(CfgTextWriter& writer) const {
    for (const InbornData& node : _listData) writer.Record(node.gtName, node.gtDesc);
}

void InbornConfig::OnLoadingFinish(const TableSet& tables) {
    for (InbornData& node : _listData) node._attr = tables.GetAttr(node.idAttr);
}

const InbornData* InbornConfig::GetData(uint32_t type, uint32_t level) const {
    return _byTypeAndLevel.Find(_listData, RowIndex::Key(type, level));
}

}  // namespace tarnvale
