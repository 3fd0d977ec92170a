#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// A holiday stamp card.
struct HolidayCardData {
    uint32_t uType = 0;
    std::array<uint32_t, 3> arrHolidayRewardSlot{};
    uint32_t idHolidayPack = 0;
    GameText _gtTitle;
    GameText _gtSubTitle;
    GameText _gtDesc;
    uint32_t uCNFlag = 0;  ///< Not 0: offered only on the China channel.
};

/// The holiday cards of the activity centre ("cfg/m_holidaycard").
class HolidayCardDataConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;

    const HolidayCardData* GetData(uint32_t type) const { return _byType.Find(_listData, type); }
    int32_t GetDataAmount() const { return static_cast<int32_t>(_listData.size()); }
    const HolidayCardData* GetDataByIdx(size_t index) const { return RowAt(_listData, index); }

    std::vector<HolidayCardData> _listData;

private:
    RowIndex _byType;
};

}  // namespace tarnvale
