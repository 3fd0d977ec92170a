/*
 * Loads the drop tables and flattens one into a preview list. Each row becomes a table whose
 * entries name either items or, from _DROP_GROUP_ID_BEGIN_ on, other drop tables. OnLoadingFinish
 * stores the table set in every record, because GetPreview looks up both items and groups through
 * it.
 */
#include "data/tables/DroptableDataConfig.h"

#include "data/ColumnReader.h"
#include "data/TableSet.h"
#include "data/tables/ItemDataConfig.h"
#include "engine/base/Log.h"

namespace tarnvale {

namespace {

constexpr int32_t kFirstEntryColumn = 3;
constexpr int32_t kLastEntryColumn = 22;

// The drop type decides what the second number means. The numbers 1001, 3, 2500 give a random
// attribute amount of 3 under type 0, where the third is ignored, but an amount of 3 and a rate of
// 2500 under other types. Numbers left out keep the defaults of _stDropItem; the first must exist.
_stDropItem MakeEntry(const std::vector<uint32_t>& numbers, uint32_t dropType) {
    _stDropItem entry{.idMix = numbers[0]};
    if (dropType == 0) {
        if (numbers.size() > 1) entry.uRandomAttrAmount = numbers[1];
    } else {
        if (numbers.size() > 1) entry.uAmount = numbers[1];
        if (numbers.size() > 2) entry.uRate = numbers[2];
    }
    return entry;
}

DroptableData ReadDroptable(const TableRow& row) {
    DroptableData table{.id = row.UInt(0), .eDropType = row.UInt(1), .eRandomType = row.UInt(2)};
    for (int32_t column = kFirstEntryColumn; column <= kLastEntryColumn; ++column) {
        // Cells holding 0 are skipped, so an entry's position in the list need not match its
        // column.
        if (row.Cell(column) != "0") table.listDropItem.push_back(MakeEntry(row.List(column), table.eDropType));
    }
    return table;
}

}  // namespace

uint32_t DroptableData::GetItemOverlayAmount(uint32_t idItem) const {
    uint32_t amount = 0;
    for (const _stDropItem& entry : listDropItem) {
        // Only direct entries count; an item inside a group adds nothing here.
        if (entry.idMix == idItem) amount += entry.uAmount;
    }
    return amount;
}

std::vector<DropPreviewEntry> DroptableData::GetPreview() const {
    std::vector<DropPreviewEntry> preview;
    // The pointer is null until OnLoadingFinish has run, and the preview is empty until then.
    if (!tables) return preview;
    const auto add = [&](const DropPreviewEntry& entry) {
        if (tables->GetItemConfig()->GetItemData(entry.idItem))
            preview.push_back(entry);
        else
            Log::Error("GetDropItemViewAmount: drop table {0} names the unknown item {1}", id, entry.idItem);
    };

    // Two passes put plain items ahead of group members, whatever their order in the row.
    for (const _stDropItem& entry : listDropItem) {
        if (entry.idMix < _DROP_GROUP_ID_BEGIN_) add({.idItem = entry.idMix, .amount = entry.uAmount});
    }
    for (const _stDropItem& entry : listDropItem) {
        if (entry.idMix < _DROP_GROUP_ID_BEGIN_) continue;
        const DroptableData* group = tables->GetDroptableConfig()->GetDroptableData(entry.idMix);
        if (!group) {
            Log::Error("GetDropItemViewAmount");
            continue;
        }
        // Groups open one level deep: a member's id is looked up as an item even if it lies in the
        // group range. Its amount stays at the preview's default of 1.
        for (const _stDropItem& member : group->listDropItem)
            add({.idItem = member.idMix, .viewQuality = member.uRandomAttrAmount});
    }
    return preview;
}

bool DroptableDataConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_droptable");
    for (const TableRow& row : csv.Records()) _byId.Append(_listData, row.UInt(0), ReadDroptable(row));
    return csv.isValid();
}

void DroptableDataConfig::OnLoadingFinish(const TableSet& tables) {
    // Keeps only an address, so the table set must outlive these records.
    for (DroptableData& table : _listData) table.tables = &tables;
}

}  // namespace tarnvale
