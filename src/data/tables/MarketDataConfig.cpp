/*
 * Loads what the market sells from one table and the summoning rules from another. In both, the
 * rows carry the main entries while the first row also triggers the reading of settings that run
 * down columns of their own. Entries go into one list with an index by id and groups by type and
 * limit, and summon rows are gathered into pools by id. Other lookups scan the lists, so they need
 * no index to be kept in step.
 */
#include "data/tables/MarketDataConfig.h"

#include "data/ColumnReader.h"
#include "data/TableIcons.h"

namespace tarnvale {

namespace {

// Columns map to fields by fixed number. The skin type of a limit pack has no column and keeps its
// default of 1.
MarketItemData ReadEntry(const TableRow& row) {
    row.UInt(9);  // Unused, but the format asks for a number there.
    return {
        ._id = row.UInt(0),
        ._eType = row.UInt(1),
        ._uSubType = row.UInt(2),
        ._gtTitle = row.Text(3),
        ._gtDesc = row.Text(4),
        ._uRMBCost = row.UInt(5),
        ._szProductId = row.String(6),
        .uConditionPreIAPValue = row.UInt(7),
        ._szBannerIcon = row.String(8),
        ._uConditionType = row.UInt(10),
        .uConditionData = row.UInt(11),
        ._uConditionPackLifeSeconds = row.UInt(12),
        .uConditionPackShowWeight = row.UInt(13),
        ._uLimitType = row.UInt(14),
        ._uLimitTimes = row.UInt(15),
        ._uLimitIndex = row.UInt(16),
        ._idDropTable = row.UInt(17),
        ._uContinueDays = row.UInt(18),
        ._idDropTableContinue = row.UInt(19),
        ._idFirstTimeRewardDropTable = row.UInt(20),
        .uDiscountShowValue = row.UInt(21),
    };
}

}  // namespace

const Sprite* MarketItemData::GetIcon() const {
    return IconOrLog(_szBannerIcon);
}

bool MarketDataConfig::LoadData(const TableSource& source) {
    const CsvReader market = source.Open("cfg/m_market");
    // A failure here ends loading before the summon table is opened.
    if (!market.isValid()) return false;
    for (const TableRow& row : RecordsWithKind(market)) {
        _byId.Append(_listData, row.UInt(0), ReadEntry(row));
        // Both calls walk down the sheet by themselves, so running them for later rows would only
        // repeat the work.
        if (row.IsFirst()) {
            ReadFunds(market);
            ReadSlotGame(market);
        }
    }
    // Grouping waits until the list is complete, because a growing vector moves its elements and
    // would invalidate references taken earlier.
    for (const MarketItemData& entry : _listData)
        _byTypeAndLimit.Add(RowIndex::Key(entry._eType, entry._uLimitType), entry);

    const CsvReader summons = source.Open("cfg/m_market_plus");
    for (const TableRow& row : summons.Records()) {
        ReadPoolEntry(row);
        if (row.IsFirst()) {
            ReadSummonRules(summons);
            ReadSummonOffers(summons);
        }
    }
    return summons.isValid();
}

void MarketDataConfig::ReadFunds(const CsvReader& csv) {
    const TableRow first = csv.Row(1);
    _idNewCondPackReward = first.UInt(22);
    _uLuxurySuperAddPasscardLevel = first.UInt(23);
    _uLuxuryLevelCostDiamond = first.UInt(24);
    // A fund takes three columns: fund 0 reads 25 to 27 and fund 1 reads 28 to 30. Ten funds fit
    // before column 55, which holds another setting. The arrays have `eMarketItemFundMax` slots,
    // and those this loop does not reach stay empty.
    for (int32_t fund = 0; fund < eMarketItemFundOpen; ++fund) {
        _arrFundConditionStep[fund] = ReadLoopRowEndZero(csv, 25 + 3 * fund);
        _arrFundFreeRewardDroptable[fund] = ReadLoopRowEndZero(csv, 26 + 3 * fund);
        _arrFundIAPRewardDroptable[fund] = ReadLoopRowEndZero(csv, 27 + 3 * fund);
    }
    _uFundAdvanceOpenDaysFromCreate = first.UInt(55);
    _listNotWeekendPack = ReadLoopRowEndZero(csv, 56);
    _listWeekendPack = ReadLoopRowEndZero(csv, 57);
}

void MarketDataConfig::ReadSlotGame(const CsvReader& csv) {
    _uMatrixSlotGameResetCostDiamond = csv.Row(1).UInt(58);
    // Rewards and rates alternate, while packs and costs have blocks of their own. Board 1 reads
    // columns 61, 62, 66 and 69. The layout has room for three boards, as a fourth would take its
    // rewards from column 65, where the packs begin.
    for (int32_t board = 0; board < eMSGTypeMax; ++board) {
        _arrMatrixSlotRewardDroptable[board] = ReadLoopRowEndZero(csv, 59 + 2 * board);
        _arrMatrixSlotRate[board] = ReadLoopRowEndZero(csv, 60 + 2 * board);
        _arrMatrixSlotPack[board] = ReadLoopRowEndZero(csv, 65 + board);
        arrMatrixCost[board] = csv.Row(1).Pair(68 + board, '~');
    }
}

// A row names its pool by id, so the rows of one pool need not be adjacent. Pools keep the order
// in which they first appear, and entries the order of their rows.
void MarketDataConfig::ReadPoolEntry(const TableRow& row) {
    const uint32_t id = row.UInt(1);
    auto pool = std::ranges::find(_listSpinPool, id, &_stMarketSpinPool::id);
    // Inserting may move the pools, so the iterator is replaced by the one that insert returns.
    if (pool == _listSpinPool.end()) pool = _listSpinPool.insert(pool, {.id = id});
    pool->listData.push_back(
        {.ucType = row.UInt(2), .idMix = row.UInt(3), .uQuality = row.UInt(4), .uRate = row.UInt(5)});
}

// Single values come from row 1. The arrays take one value for each kind of summon, so their order
// in the column must match the enumeration.
void MarketDataConfig::ReadSummonRules(const CsvReader& csv) {
    const TableRow first = csv.Row(1);
    uRaceResetCostDiamond = first.UInt(7);
    uWishUnlockMapLevel = first.UInt(8);
    idDIYSoulStone = first.UInt(9);
    idSelectRaceSummonStone = first.UInt(12);
    FillFromColumn(arrSpinOneCostDiamond, csv, 15);
    FillFromColumn(arrSpinTenCostDiamond, csv, 16);
    FillFromColumn(arrSpinTicket, csv, 17);
    FillFromColumn(arrSpinOneLuckyPoint, csv, 18);
    FillFromColumn(arrSpinAddSpinTime, csv, 19);
    FillFromColumn(arrSpinNormalPoolId, csv, 20);
    FillFromColumn(arrSpinHighQualityPoolId, csv, 21);
    // This column holds a list in each cell, so another reader is passed in place of the default.
    FillFromColumn(arrSpinExtData, csv, 22, &TableRow::SparseList);
    uSpinWishHeroMaxTime = first.UInt(23);
    idWishHeroPoolId = first.UInt(24);
}

void MarketDataConfig::ReadSummonOffers(const CsvReader& csv) {
    for (const TableRow& row : RowsUntilBlank(csv, 26)) {
        const DataPairUint step = row.ColumnPair(26);
        // A zero in either half ends the list: after a step of 50 and 0, any later rows are
        // ignored.
        if (step.uKey1 == 0 || step.uKey2 == 0) break;
        listSpinTimeReward.push_back(step);
    }
    listIapRewardDroptable = ReadLoopRowEndZero(csv, 36);
    vecWeekHeroQualityCondition = ReadLoopRowEndZero(csv, 37);
    vecWeekHeroFreeDroptable = ReadLoopRowEndZero(csv, 38);
    vecWeekHeroIAPPack = ReadLoopRowEndZero(csv, 39);
    vecWeekHeroIAPSelfAmount = ReadLoopRowEndZero(csv, 40);
    vecWeekRaceQualityCondition = ReadLoopRowEndZero(csv, 41);
    vecWeekRaceFreeDroptable = ReadLoopRowEndZero(csv, 42);
    vecWeekRaceIAPPack = ReadLoopRowEndZero(csv, 43);
    gtRateDesc = csv.Row(1).Text(44);
}

// The order of the calls is the order in which the texts reach the writer, with the rate
// description last.
void MarketDataConfig::WriteCfgText(CfgTextWriter& writer) const {
    for (const MarketItemData& entry : _listData) writer.Record(entry._gtTitle, entry._gtDesc);
    writer.Record(gtRateDesc);
}

// Compares product ids one by one in table order.
const MarketItemData* MarketDataConfig::GetDataByProductId(std::string_view productId) const {
    return FirstRow(_listData, [productId](const MarketItemData& entry) { return entry._szProductId == productId; });
}

const MarketItemData* MarketDataConfig::GetDataByFundType(uint32_t fund) const {
    return FirstRow(_listData, [fund](const MarketItemData& entry) {
        // The subtype names a fund just for entries of the fund type, so both fields have to
        // match.
        return entry._eType == eMarketItemTypeFund && entry._uSubType == fund;
    });
}

// The index counts within the group of entries that share type and limit type, not within the
// whole table.
const MarketItemData* MarketDataConfig::GetDataByTypeAndIndex(uint32_t type, uint32_t limitType, size_t index) const {
    return _byTypeAndLimit.At(RowIndex::Key(type, limitType), index);
}

// ReadPoolEntry creates one pool per id, so at most one can match.
const _stMarketSpinPool* MarketDataConfig::GetPool(uint32_t id) const {
    return FirstRow(_listSpinPool, [id](const _stMarketSpinPool& pool) { return pool.id == id; });
}

}  // namespace tarnvale
