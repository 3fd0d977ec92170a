/*
 * Turns the rows of the item table into records held in one list, and files them for lookup by id,
 * by type with subtype and, for hero stones, by hero. Loading takes two passes, first building the
 * records and then classifying them, so that the short lists can keep pointers to records that no
 * longer move. Base attributes come from another table and are linked in a later step, once
 * loading has finished.
 */
#include "data/tables/ItemDataConfig.h"

#include "data/ColumnReader.h"
#include "data/TableIcons.h"
#include "data/TableSet.h"

namespace tarnvale {

namespace {

/// The ids of one relic's levels share all but their last two digits.
constexpr uint32_t kRelicLevelIds = 100;

// Columns map to fields by fixed number, and the initialisers must keep the declaration order of
// ItemData. The pointer to the base attributes has no column and stays null here.
ItemData ReadItem(const TableRow& row) {
    return {
        ._id = row.UInt(0),
        ._uType = row.UInt(1),
        ._subType = row.UInt(2),
        .gtName = row.Text(3),
        .gtDesc = row.Text(4),
        .gtType = row.Text(5),
        ._icon = row.String(6),
        ._template = row.String(7),
        ._uSellCoin = row.UInt(8),
        ._fOnekeyDiamond = row.Double(9),
        ._uUseLimitLevel = row.UInt(10),
        ._uQualityLev = row.UInt(11),
        ._uOverlayCnt = row.UInt(12),
        ._uCoolGroupID = row.UInt(13),
        ._uCoolDownTimeSec = row.UInt(14),
        ._effectType = row.UInt(15),
        ._effectData0 = row.UInt(16),
        ._effectCondition = row.UInt(17),
        ._effectTarget = row.UInt(18),
        ._nStrengthenCondition = row.UInt(19),
        ._uEquipmentProfessionType = row.UInt(20),
        ._idAttrBase = row.UInt(21),
        ._pairRandomAttr = row.Pair(22, '-'),
        ._idSuitAttr = row.UInt(23),
        ._idHalfSuitAttr = row.UInt(24),
        ._arrComposeMaterialAndCnt = {row.Pair(25, ';'), row.Pair(26, ';')},
        ._idDecomposeDroptable = row.UInt(27),
        ._idxAdventureQuickSlot = row.UInt(28),
        ._uAdventureFlag = row.UInt(29),
        ._uLifeHours = row.UInt(30),
        ._uEquipmentExtraPower = row.UInt(31),
        ._listLackGoto = row.OptionalList(32),
        ._uRemainBaseScore = row.UInt(33),
    };
}

}  // namespace

const Sprite* ItemData::GetIcon() const {
    return IconOrEmblem(_icon);
}

bool ItemDataConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_item");
    const std::vector<TableRow> rows = csv.Records();
    _listData.reserve(rows.size());
    for (const TableRow& row : rows) _byId.Append(_listData, row.UInt(0), ReadItem(row));
    // One position serves for both the row and its record, which relies on the first pass adding
    // one record per row in table order.
    for (size_t position = 0; position < rows.size(); ++position) Classify(position, rows[position]);
    return csv.isValid();
}

void ItemDataConfig::Classify(size_t position, const TableRow& row) {
    const ItemData& item = _listData[position];
    _byKind.Add(RowIndex::Key(item._uType, item._subType), position);
    switch (item._uType) {
        case eItemTypeRelicEquipment:
            // An id of 1200 is kept, while 1201 to 1299 leave a remainder and are skipped.
            if (item._id % kRelicLevelIds == 0) _listRelicEquipments.push_back(&item);
            break;
        case eItemTypeConsume:
            // The subtype indexes a fixed array, so one beyond its end is reported against its
            // column instead. The item still stays in the list and in the kind index. Of two items
            // with the same subtype, the later takes the slot.
            if (item._subType < _arrConsumeItemData.size())
                _arrConsumeItemData[item._subType] = &item;
            else
                row.Report(2, "not a kind of consumable");
            break;
        case eItemTypeRemains:
            if (item._uQualityLev == eItemQualityBlue) _listRemainsBlue.push_back(&item);
            break;
        case eItemTypeHeroStone:
            // Stones are indexed by hero whatever their quality, but the library takes just the
            // purple ones of subtype 0, by id rather than by pointer.
            _stoneByHero.Add(item._effectData0, position);
            if (item._subType == 0 && item._uQualityLev == eItemQualityPurple) vecDIYHeroItemLib.push_back(item._id);
            break;
    }
}

void ItemDataConfig::WriteCfgText(CfgTextWriter& writer) const {
    for (const ItemData& item : _listData) writer.Record(item.gtName, item.gtDesc, item.gtType);
}

void ItemDataConfig::OnLoadingFinish(const TableSet& tables) {
    for (ItemData& item : _listData) item._attrBase = tables.GetAttr(item._idAttrBase);
}

const ItemData* ItemDataConfig::GetItemDataByTypeAndSubType(uint32_t type, uint32_t subType) const {
    return _byKind.Find(_listData, RowIndex::Key(type, subType));
}

}  // namespace tarnvale
