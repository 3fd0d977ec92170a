#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// A kind of hero or creature.
struct MolinData {
    const std::string& getName() const { return gtName.GetText(); }
    const RoleAttr* GetBornAttr() const { return attrBorn; }
    /// Robots take their attributes from step and level like anyone else, so there is no such set.
    const RoleAttr* GetRobotAttr(uint32_t power) const { return nullptr; }
    /// The id of the skill in a slot (`_eMolinSkillType`); 0 for an empty slot. The step plays no part.
    uint32_t GetRealSkillId(uint32_t slot, uint32_t step, uint32_t level, uint32_t star) const;
    const Sprite* GetIcon() const;
    bool IsRestrainRace(int32_t race) const { return race == uRestrainRace; }
    bool IsMagicNormalAttack() const { return eProfession == eProfessionMage; }

    uint32_t idxAuto = 0;
    uint32_t id = 0;
    GameText gtName;
    _eProfession eProfession = eProfessionWarrior;
    _eEquipmentProfessionType ucEquipmentProfessionType = eEquipmentProfessionUnknow;
    _eRaceType uRace = eRaceUnknow;
    _eRaceType uRestrainRace = eRaceUnknow;
    uint32_t ucHeroFlag = 0;  ///< Not 0: in the hero book. 1: also offered by pickers and missions.
    uint32_t idBornAttr = 0;
    const RoleAttr* attrBorn = nullptr;
    uint32_t uAttackSpeedMS = 0;
    std::array<uint32_t, eSkillTypeMax> arrSkillMainId{};
    std::vector<uint32_t> listExtActiveSkillId;
    std::vector<uint32_t> listExtPassiveSkillId;
    std::string szIcon;
    std::string szTemplate;
    float fModelScale = 0;
    float fUIScale = 0;
    float fRunAudioWidget = 0;  ///< The volume of its steps as the exploring avatar.
    GameText gtDesc;
    GameText gtStory;
    std::array<GameText, 3> arrTypes;
};

/// The heroes ("cfg/m_role") and the rules by which they grow ("cfg/m_roleplus").
/// Lists by step or level keep step or level n at entry n - 1.
class MolinDataConfig : public IDataConfig {
public:
    /// The row of each side's invisible caster.
    static constexpr uint32_t _idVirtualMolin = 2147483647;
    static constexpr size_t kCostMaterials = 4;

    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;
    void OnLoadingFinish(const TableSet& tables) override;

    const MolinData* GetData(uint32_t id) const { return _byId.Find(_listData, id); }
    /// The highest step that a hero born at that step can reach.
    uint32_t GetMaxStep(uint32_t bornStep) const;
    uint32_t GetMolinBookAmount() const { return static_cast<uint32_t>(_book.size()); }
    const MolinData* GetMolinBookDataByIdx(size_t index) const { return index < _book.size() ? _book[index] : nullptr; }
    std::string GetQualityName(uint32_t step) const;

    std::vector<MolinData> _listData;
    uint32_t _uMolinMaxStep = 0;
    std::vector<GameText> _listMolinStepName;
    std::vector<uint32_t> _listMolinStepMax;
    /// Who serves to awaken from the step: 0 nobody, 2 any hero of the race, otherwise copies of the hero.
    std::vector<uint32_t> _listMolinStepUpgradeMaterialType;
    std::vector<uint32_t> _listMolinStepUpgradeNeedCnt;
    std::vector<uint32_t> _listMolinStepUpgradeNeedStep;
    std::vector<KXFloat> _listMolinQualityAddonPI;
    std::vector<KXFloat> _listMolinStepAddonPI;
    std::vector<uint32_t> _listMolinDecomposeCoin;
    std::vector<DataPairUint> _listMolinDecomposeMaterial;  ///< Item id, count.
    /// By skill slot; entry k is the hero level at which the skill reaches level k + 1.
    std::array<std::vector<uint32_t>, eSkillTypeMax> _arrListMolinSkillUpgradeLevel;
    std::vector<uint32_t> _listMolinStepMaxLevel;
    uint32_t _uMolinMaxLevel = 0;
    std::vector<KXFloat> _listMolinLevelAddonPI;
    std::array<uint32_t, kCostMaterials> _arrMolinCostMaterilId{};
    std::array<std::vector<uint32_t>, kCostMaterials> _listMolinLevelCost;  ///< By material, then by level.
    std::array<uint32_t, eRelicEquipMax> _arrRelicEquipmenUnlockStep{};
    std::array<GameText, eRaceMax> _arrMolinRaceName;
    uint32_t _uResetMolinCostDiamond = 0;
    std::array<uint32_t, 5> _arrMolinRaceFetters{};  ///< The status of each race-bond level.
    uint32_t _uRollbackCostDiamond = 0;
    std::array<uint32_t, eRaceMax> _arrRollbackRaceHeroId{};

private:
    void ReadHeroes(const CsvReader& csv);
    void ReadSteps(const CsvReader& csv);
    void ReadLevels(const CsvReader& csv);
    void ReadSettings(const CsvReader& csv);

    RowIndex _byId;
    std::vector<const MolinData*> _book;
};

}  // namespace tarnvale
