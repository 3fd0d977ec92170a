#pragma once

#include <map>

#include "data/IDataConfig.h"

namespace tarnvale {

/// One level of a dungeon.
struct MapLevelData {
    uint32_t ucCopymapType = 0;
    uint32_t uMapLevel = 0;  ///< The level's number within its kind, from 1.
    uint32_t uStageLevel = 0;
    uint32_t uHeroLimitLevel = 0;
    uint32_t idSceneSkinTemplate = 0;
    uint32_t uCopymapLevel = 0;  ///< The level's position within its stage, from 0.
    uint32_t idBoss = 0;
    uint32_t idBossDroptableId = 0;
};

/// The dungeons' levels and settings ("cfg/m_maplevelconfig", "cfg/m_maplevelconfig_plus").
class MapLevelConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;

    const MapLevelData* GetMapLevelData(uint32_t kind, uint32_t level) const;
    /// The first level of the same stage.
    const MapLevelData* GetStageLevelBegin(uint32_t kind, uint32_t level) const;
    /// The first level of the next stage, when it is at most nine levels on.
    const MapLevelData* GetStageLevelNext(uint32_t kind, uint32_t level) const;

    /// By `_eCopymapType`: the levels of each stage.
    std::array<std::map<uint32_t, std::vector<MapLevelData>>, eCopymapMax> _arrData;
    /// By `_eCopymapType`: the levels by number.
    std::array<std::map<uint32_t, const MapLevelData*>, eCopymapMax> _arrDataKey;
    float fTrapDamagePercent = 0;
    uint32_t uRemainsChestCost = 0;
    std::array<uint32_t, 5>
        arrKingdomFoundDamageRP{};    ///< The chance, in percent, that each search of a king mine hurts.
    float fKingdomFoundDamageRP = 0;  ///< How much, as a fraction of maximum HP.
    DataPairUint dpAcolyteMoveEffect;
    uint32_t idMysteryBlockMineCostItem = 0;
    std::array<DataPairUint, 3> arrMysteryBlockMineReward;
    std::vector<DataPairUint> listAbyssLandArea;  ///< First and last level.
    std::vector<uint32_t> listAbyssRewardItemPreview;
    std::vector<GameText> listAbyssLandName;
    std::vector<DataPairUint> listForbiddenLandArea;        ///< First and last level.
    std::vector<DataPairUint> listForbidenLandItemPreview;  ///< Item id, count.
    std::vector<GameText> listForbiddenLandName;
    std::vector<GameText> listForbiddenLandDesc;
    uint32_t _uMaxMapLevel = 0;

private:
    void ReadLevel(const TableRow& row);
    void ReadAreas(const CsvReader& csv);
    void ReadBossReward(const TableRow& row);
    void ReadMineRules(const CsvReader& csv);
    void NumberLevels();

    /// By `_eCopymapType`: the stages in the order they first appear.
    std::array<std::vector<uint32_t>, eCopymapMax> _stageOrder;
};

}  // namespace tarnvale
