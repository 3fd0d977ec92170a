#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// One stage of a cast: after its preparation it picks targets, deals damage and applies an extra effect.
struct SkillStepData {
    uint32_t _idMain = 0;
    uint32_t _uLevel = 0;
    uint32_t _uStar = 0;
    uint32_t _uStep = 0;
    uint32_t _uPrepareMS = 0;
    _eSkillTargetType _eTargetType = eSTTSelf;
    uint32_t _uTargetAmount = 0;
    _eSkillTargetConditionType _eTargetConditionType = eSTCAuto;
    uint32_t _uTargetConditionParam = 0;
    _eSkillRangeType _eRangeType = eSRTSingle;
    std::array<KXFloat, 4> _arrRangeParam{};
    _eSkillTriggerType _eEffectTriggerType = eSTTNow;
    _eSkillDamageType _eDamageType = eSDTNone;
    KXFloat _fDamagePercent;
    /// Below 1 a fraction of maximum HP, otherwise ten-thousandths of current HP.
    KXFloat _fDamageHPHPPercent;
    _eSkillEffectAddonType _eEffectAddonType = eSEATNone;
    std::array<uint32_t, 4> _arrEffectAddonParams{};
    std::vector<uint32_t> _listEffectAddonParams5;
    std::string _skillAnim;  ///< Empty for step 1, which plays the skill's.
};

/// A skill at one level and star.
struct SkillData {
    static constexpr uint32_t kMainIdFactor = 10000;
    static constexpr uint32_t kLevelFactor = 100;
    static constexpr uint32_t kStarFactor = 10;

    static constexpr uint32_t MakeId(uint32_t idMain, uint32_t level, uint32_t star) {
        return idMain * kMainIdFactor + level * kLevelFactor + star * kStarFactor + 1;
    }

    const std::string& getName() const { return gtName.GetText(); }
    const std::string& getDesc() const { return gtDesc.GetText(); }
    const Sprite* GetIcon() const;
    /// The slot, which the last digit of the main id names.
    _eMolinSkillType GetSkillType() const;
    std::string GetSkillTypeDesc() const;
    uint32_t GetSkillLevel() const { return _listSkillStep.empty() ? 0 : _listSkillStep.front()._uLevel; }
    const SkillData* GetSkillNextLevel() const { return _nextLevel; }

    uint32_t _id = 0;
    _eSkillType _type = eSkillPhysic;
    _eMolinSkillFuncType _funtype = eSkillFuncUnknow;
    float _fAttackDistance = 2;
    float _fCoolTimeSecond = 0;  ///< Milliseconds, despite the name.
    int32_t _nMpConsume = 0;
    _eSkillActiveConditionType _uActiveCondition = eSACTUse;
    float _fContinueSecond = 0;
    uint32_t _idContinueFirstStatus = 0;  ///< On the caster while it casts.
    std::string _skillAnim;
    GameText gtName;
    GameText gtDesc;
    std::string _icon;
    GameText gtUpgradeDesc;
    std::vector<SkillStepData> _listSkillStep;
    const SkillData* _nextLevel = nullptr;
};

/// The skills ("cfg/m_skill"), one row for each step.
class SkillDataConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;

    const SkillData* GetSkillData(uint32_t id) const { return _byId.Find(_listData, id); }

    std::vector<SkillData> _listData;

private:
    RowIndex _byId;
};

}  // namespace tarnvale
