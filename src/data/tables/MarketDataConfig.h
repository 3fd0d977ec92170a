/*
 * Declares the market entries, the summon pools and the table object that owns both along with
 * their settings. Entries can be reached by id, position, product, fund or group, and pools by id.
 * Settings are public members filled during loading, many of them arrays indexed by fund, board or
 * kind of summon. The lookups refer to the stored lists, which should therefore not change
 * afterwards.
 */
#pragma once

#include <string_view>

#include "data/IDataConfig.h"

namespace tarnvale {

/// Something sold for real money.
struct MarketItemData {
    const Sprite* GetIcon() const;

    uint32_t _id = 0;
    uint32_t _eType = 0;     ///< An `eMarketItemType`.
    uint32_t _uSubType = 0;  ///< For a fund, its `eMarketItemFundType`.
    GameText _gtTitle;
    GameText _gtDesc;
    uint32_t _uRMBCost = 0;  ///< 0: claimed by a game action instead of bought.
    std::string _szProductId;
    uint32_t uConditionPreIAPValue = 0;
    std::string _szBannerIcon;
    // No column fills this field, so loaded entries all hold 1.
    uint32_t _uConditionLimitPackSkinType = 1;
    uint32_t _uConditionType = 0;  ///< An `_eMarketConditionType`.
    uint32_t uConditionData = 0;
    uint32_t _uConditionPackLifeSeconds = 0;
    uint32_t uConditionPackShowWeight = 0;
    // Together with `_eType` it forms the key under which the entry is grouped.
    uint32_t _uLimitType = 0;  ///< An `_eMarketLimitType`.
    uint32_t _uLimitTimes = 0;
    uint32_t _uLimitIndex = 0;  ///< The slot of the player's record that counts the purchases.
    uint32_t _idDropTable = 0;
    uint32_t _uContinueDays = 0;
    uint32_t _idDropTableContinue = 0;
    uint32_t _idFirstTimeRewardDropTable = 0;
    uint32_t uDiscountShowValue = 0;
};

/// An entry of a summon pool.
struct _stMarketSpinData {
    uint32_t ucType = 0;
    uint32_t idMix = 0;  ///< A hero or an item.
    uint32_t uQuality = 0;
    uint32_t uRate = 0;  ///< Its weight in the pool.
};

// Gathers the summon rows that share an id, in table order. An entry's chance depends on the other
// weights in the list, so a weight means little by itself.
struct _stMarketSpinPool {
    uint32_t id = 0;
    std::vector<_stMarketSpinData> listData;
};

/// The market, funds and slot game ("cfg/m_market") and summoning ("cfg/m_market_plus").
class MarketDataConfig : public IDataConfig {
public:
    // Gives a fixed number of slots, one for each value of an enumeration, with a list of its own
    // length in each.
    template <size_t N>
    using Lists = std::array<std::vector<uint32_t>, N>;
    using BySpinType = std::array<uint32_t, eMarketSpinTypeMax>;

    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;

    // The count is cast to a signed number, so callers can compare it with an int32_t without
    // mixing signs.
    int32_t GetDataAmount() const { return static_cast<int32_t>(_listData.size()); }
    const MarketItemData* GetData(uint32_t id) const { return _byId.Find(_listData, id); }
    // Takes a position in table order, unlike GetData, which takes the entry's id.
    const MarketItemData* GetDataByIndex(size_t index) const { return RowAt(_listData, index); }
    const MarketItemData* GetDataByProductId(std::string_view productId) const;
    const MarketItemData* GetDataByFundType(uint32_t fund) const;
    const MarketItemData* GetDataByTypeAndIndex(uint32_t type, uint32_t limitType, size_t index) const;
    const _stMarketSpinPool* GetPool(uint32_t id) const;

    // Owns the entries. Pointers returned by the lookups last as long as this list is left alone.
    std::vector<MarketItemData> _listData;
    uint32_t _idNewCondPackReward = 0;
    uint32_t _uLuxurySuperAddPasscardLevel = 0;
    uint32_t _uLuxuryLevelCostDiamond = 0;
    // The slot is the fund's number, the same one that `_uSubType` holds in a fund's entry. The
    // two lists that follow are indexed in the same way.
    Lists<eMarketItemFundMax> _arrFundConditionStep;
    Lists<eMarketItemFundMax> _arrFundFreeRewardDroptable;
    Lists<eMarketItemFundMax> _arrFundIAPRewardDroptable;
    uint32_t _uFundAdvanceOpenDaysFromCreate = 0;
    // Fixed in the code rather than read from the table, so changing it takes a rebuild.
    static constexpr float _fLuxuryAddonExpPercent = 0.5f;
    std::vector<uint32_t> _listNotWeekendPack;
    std::vector<uint32_t> _listWeekendPack;
    uint32_t _uMatrixSlotGameResetCostDiamond = 0;
    // The slot is the board's number, here and in the three members that follow.
    Lists<eMSGTypeMax> _arrMatrixSlotRewardDroptable;
    Lists<eMSGTypeMax> _arrMatrixSlotRate;
    Lists<eMSGTypeMax> _arrMatrixSlotPack;
    std::array<DataPairUint, eMSGTypeMax> arrMatrixCost;

    // Holds one pool for each id, so a search may stop at the first match.
    std::vector<_stMarketSpinPool> _listSpinPool;
    uint32_t uRaceResetCostDiamond = 0;
    uint32_t uWishUnlockMapLevel = 0;
    uint32_t idDIYSoulStone = 0;
    uint32_t idSelectRaceSummonStone = 0;
    // The slot is the kind of summon, and the other `BySpinType` members share this indexing.
    BySpinType arrSpinOneCostDiamond{};
    BySpinType arrSpinTenCostDiamond{};
    BySpinType arrSpinTicket{};
    BySpinType arrSpinOneLuckyPoint{};
    BySpinType arrSpinAddSpinTime{};  ///< Not 0 when the kind counts towards `listSpinTimeReward`.
    BySpinType arrSpinNormalPoolId{};
    BySpinType arrSpinHighQualityPoolId{};
    Lists<eMarketSpinTypeMax> arrSpinExtData;
    uint32_t uSpinWishHeroMaxTime = 0;
    uint32_t idWishHeroPoolId = 0;
    // Both halves of a stored step are above 0, since reading stops at the first zero.
    std::vector<DataPairUint> listSpinTimeReward;  ///< Total summons, reward.
    std::vector<uint32_t> listIapRewardDroptable;
    // The four hero lists come from columns 37 to 40 and the three race lists from 41 to 43. The
    // race lists have no counterpart to the amount.
    std::vector<uint32_t> vecWeekHeroQualityCondition;
    std::vector<uint32_t> vecWeekHeroFreeDroptable;
    std::vector<uint32_t> vecWeekHeroIAPPack;
    std::vector<uint32_t> vecWeekHeroIAPSelfAmount;
    std::vector<uint32_t> vecWeekRaceQualityCondition;
    std::vector<uint32_t> vecWeekRaceFreeDroptable;
    std::vector<uint32_t> vecWeekRaceIAPPack;
    GameText gtRateDesc;

private:
    void ReadFunds(const CsvReader& csv);
    void ReadSlotGame(const CsvReader& csv);
    // Runs once per summon row, whereas the other readers here run once per table.
    void ReadPoolEntry(const TableRow& row);
    void ReadSummonRules(const CsvReader& csv);
    void ReadSummonOffers(const CsvReader& csv);

    RowIndex _byId;
    // Filled after `_listData` is complete. It has to be rebuilt if that list ever changes.
    RowGroups<MarketItemData> _byTypeAndLimit;
};

}  // namespace tarnvale
