#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// A buff, debuff, shield or aura.
struct StatusData {
    const std::string& getName() const { return gtName.GetText(); }
    const std::string& getDesc() const { return gtDesc.GetText(); }
    bool IsBuff() const;
    const RoleAttr* GetAttr() const { return _attr; }
    const Sprite* GetIcon() const;

    uint32_t _id = 0;
    GameText gtName;
    GameText gtDesc;
    GameText gtAddTip;
    GameText gtEffectTip;
    std::string _icon;
    /// Loaded on the first request only, for the assets then open: an icon missing then stays missing.
    mutable const Sprite* _iconSpr = nullptr;
    mutable int _iconGeneration = -1;
    std::string _templateFX;
    uint32_t _uGroundID = 0;      ///< The replacement group; 0 for none.
    uint32_t _uGroundWidget = 0;  ///< The weight within the group.
    bool _bReplaceable = false;
    bool _bOverlay = false;
    uint32_t _uOverlayMax = 0;
    uint32_t _uRemoveConditionFlag = 0;  ///< `_eStatusRemoveCondition` bits.
    uint32_t _uNormalAttackUseCountRemove = 0;
    uint32_t _uEfffectTimesRemove = 0;
    uint32_t _uType = 0;  ///< An `_eStatusType`.
    uint32_t _uContinueMs = 0;
    _eStatusTriggerType _eTriggerType = eStatusTriggerTypeBorn;
    std::array<KXFloat, 3> _arrTriggerParams{};
    uint32_t _idAttr = 0;
    const RoleAttr* _attr = nullptr;
    uint32_t _idRemoveBuff = 0;
    KXFloatRange _effectHpCondition;  ///< The band of HP, in percent, within which it takes effect.
    std::vector<uint32_t> _listAssociatedInitStatus;
    std::vector<uint32_t> _listAssociatedEffectStatus;
};

/// The statuses ("cfg/m_status").
class StatusDataConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;
    void OnLoadingFinish(const TableSet& tables) override;

    const StatusData* GetStatusData(uint32_t id) const { return _byId.Find(_listData, id); }

    std::vector<StatusData> _listData;

private:
    RowIndex _byId;
};

}  // namespace tarnvale
