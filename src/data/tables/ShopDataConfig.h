#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// An offer of a soft-currency shop.
struct ShopData {
    uint32_t _idShop = 0;
    uint32_t _eType = 0;  ///< An `_eShopType`.
    uint32_t _idxSlot = 0;
    uint32_t _idItem = 0;
    uint32_t _uItemCnt = 0;
    uint32_t _idxData = 0;  ///< The position among the offers of its shop.
    uint32_t _uMapLevelMin = 0;
    uint32_t _uMapLevelMax = 0;
    uint32_t _uPlayerLevelMin = 0;
    uint32_t _uPlayerLevelMax = 0;
    uint32_t _uPriceType = 0;  ///< An `_eMoneyType`.
    uint32_t _uPrice = 0;
    uint32_t _uDiscount = 0;  ///< In tenths; 0 for none.
};

/// The goods of the shops ("cfg/m_shop").
class ShopDataConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;

    const ShopData* GetShopData(uint32_t id) const { return _byId.Find(_listData, id); }
    uint32_t GetShopItemAmount(uint32_t type) const;
    const ShopData* GetShopDataByIndex(uint32_t type, size_t index) const;

    std::vector<ShopData> _listData;
    std::array<std::vector<const ShopData*>, eShopTypeMax> _listDataFilter;
    std::vector<uint32_t> _listReflashCostDiamond;  ///< Further refreshes cost the last entry.

private:
    RowIndex _byId;
};

}  // namespace tarnvale
