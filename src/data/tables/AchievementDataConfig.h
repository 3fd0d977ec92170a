#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// An achievement and its steps.
struct AchievementData {
    static constexpr size_t kSteps = 50;

    const std::string& getName() const { return gtName.GetText(); }
    const std::string& getDesc() const { return gtDesc.GetText(); }
    const Sprite* GetIcon() const;

    uint32_t _id = 0;
    uint32_t _uType = 0;  ///< An `_eAchievementType`.
    uint32_t _uGuideScore = 0;
    GameText gtName;
    GameText gtDesc;
    std::array<uint32_t, kSteps> _arrData{};  ///< The target of each step; 0 for a step it does not have.
    std::array<uint32_t, kSteps> _arrReward{};
    std::string _icon;
};

/// The achievements ("cfg/m_achievement").
class AchievementDataConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;

    uint32_t GetDataAmount() const { return static_cast<uint32_t>(_listData.size()); }
    const AchievementData* GetDataByIndex(size_t index) const { return RowAt(_listData, index); }
    const AchievementData* GetData(uint32_t type) const { return _byType.Find(_listData, type); }

    std::vector<AchievementData> _listData;

private:
    RowIndex _byType;
};

}  // namespace tarnvale
