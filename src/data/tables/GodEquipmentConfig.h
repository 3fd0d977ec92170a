/*
 * Declares the god weapon records and the table that owns them, keyed by weapon type and level.
 */
#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// One level of a god weapon.
struct GodEquipmentData {
    uint32_t uGodEquipmentType = 0;
    uint32_t uLevel = 0;
    uint32_t idSkill = 0;
    // Resolved into pAttr by OnLoadingFinish.
    uint32_t idAttr = 0;
    uint32_t uUpgradeCost = 0;
    uint32_t idBreakMaterial = 0;
    uint32_t uBreakMaterial = 0;
    uint32_t uBlessingMax = 0;
    uint32_t uUnlockAbyssLandLevel = 0;
    uint32_t uEmbedSlotMax = 0;
    // Not owned, and null until OnLoadingFinish has run.
    const RoleAttr* pAttr = nullptr;
};

/// The god weapons ("cfg/m_godequipment").
class GodEquipmentConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;
    void OnLoadingFinish(const TableSet& tables) override;

    const GodEquipmentData* GetData(uint32_t type, uint32_t level) const;

    std::vector<GodEquipmentData> _listData;
    std::array<GameText, eGodEquipmentSlotMax> _listGodWeaponName;
    std::array<GameText, eGodEquipmentSlotMax> _listGodWeaponDesc;
    // The highest level over all weapon types together, so a single type may end lower.
    uint32_t _uMaxLevel = 0;

private:
    RowIndex _byTypeAndLevel;
};

}  // namespace tarnvale
