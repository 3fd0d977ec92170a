#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// A kind of pet.
struct PetData {
    /// The icon, or a race emblem in place of a missing one.
    const Sprite* GetIcon() const;

    uint32_t _id = 0;
    GameText _gtName;
    uint32_t _idPiece = 0;
    uint32_t _uQuality = 0;
    uint32_t _idAttrBase = 0;
    std::string _icon;
    std::string _szTemplate;
    float _fModelScale = 0;
    float _fUIModelScale = 0;
    GameText _gtDesc;
    GameText _gtStory;
};

/// The pets and the rules by which they grow ("cfg/m_pet").
class PetConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;

    const PetData* GetPetData(uint32_t id) const { return _byId.Find(_listData, id); }

    std::vector<PetData> _listData;
    uint32_t idUpgradeMateril = 0;
    uint32_t uUpgradeMaterialExp = 0;
    uint32_t idBreakMaterial = 0;
    uint32_t idFriendlyMaterial = 0;
    std::vector<uint32_t> vecLevelExpNeed;
    std::vector<uint32_t> vecBreakMaterialNeed;
    std::vector<uint32_t> vecFriendlyMaterialNeed;
    std::vector<uint32_t> vecLevelAttrAddonW;
    std::vector<uint32_t> vecFriendlyLevelAttrAddonW;
    std::vector<uint32_t> vecUpgradeAndAwakenPieceNeed;
    std::vector<uint32_t> vecAwakenAttrAddonW;
    std::vector<uint32_t> vecEveryStarStoneSlotOpenAmount;
    std::vector<uint32_t> vecEveryStarBlindMolinActiveStars;

private:
    void ReadSettings(const CsvReader& csv);

    RowIndex _byId;
};

}  // namespace tarnvale
