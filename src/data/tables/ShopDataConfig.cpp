/*
 * Reads the shop offers into one list, then groups them by kind of shop, so that an offer can be
 * found by id or by kind and position. The groups hold pointers into `_listData`, so they are
 * filled after the last row is in; growing that list later could leave them dangling.
 */
#include "data/tables/ShopDataConfig.h"

#include "data/ColumnReader.h"

namespace tarnvale {

namespace {

constexpr size_t kMaxRefreshCosts = 101;

ShopData ReadOffer(const TableRow& row) {
    return {
        ._idShop = row.UInt(1),
        ._eType = row.UInt(2),
        ._idxSlot = row.UInt(3),
        ._idItem = row.UInt(4),
        ._uItemCnt = row.UInt(5),
        ._uMapLevelMin = row.UInt(6),
        ._uMapLevelMax = row.UInt(7),
        ._uPlayerLevelMin = row.UInt(8),
        ._uPlayerLevelMax = row.UInt(9),
        ._uPriceType = row.UInt(10),
        ._uPrice = row.UInt(11),
        ._uDiscount = row.UInt(12),
    };
}

}  // namespace

bool ShopDataConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_shop");
    for (const TableRow& row : csv.Records()) {
        if (row.UInt(4) == 0) continue;
        const ShopData offer = ReadOffer(row);
        // The kind becomes an index into `_listDataFilter` below, so an offer with a kind out of
        // range is reported and left out.
        if (offer._eType < eShopTypeMax)
            _byId.Append(_listData, offer._idShop, offer);
        else
            row.Report(2, "not a kind of shop");
        if (row.IsFirst())
            _listReflashCostDiamond = ReadColumn(csv, 14, std::min(RowsUntilEmpty(csv, 14).size(), kMaxRefreshCosts));
    }
    for (ShopData& offer : _listData) {
        // The size before the push is the offer's own position: 0 for the first of its kind, 1 for
        // the second.
        offer._idxData = GetShopItemAmount(offer._eType);
        _listDataFilter[offer._eType].push_back(&offer);
    }
    return csv.isValid();
}

uint32_t ShopDataConfig::GetShopItemAmount(uint32_t type) const {
    return type < eShopTypeMax ? static_cast<uint32_t>(_listDataFilter[type].size()) : 0;
}

// An unknown kind has an amount of 0, so no index passes and the array is not touched.
const ShopData* ShopDataConfig::GetShopDataByIndex(uint32_t type, size_t index) const {
    return index < GetShopItemAmount(type) ? _listDataFilter[type][index] : nullptr;
}

}  // namespace tarnvale
