#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// The global numbers of the game ("cfg/m_config") and the feature locks ("cfg/m_config_open").
class GameDataConfig : public IDataConfig {
public:
    /// The second index of `arrLock_Condition`.
    enum LockCondition { kLockPlayerLevel, kLockMapLevel, kLockVipLevel, kLockAnnounceStyle, kLockConditions };
    static constexpr size_t kPlayerLevels = 150;
    static constexpr size_t kFaces = 50;
    static constexpr size_t kIntroductionTeams = 13;

    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;

    bool IsCloseEnemyAutoSkill() const { return _uEnemyCloseAutoUseSkill != 0; }

    uint32_t _uMaxMapLevel = 0;
    uint32_t _uInitCoin = 0;
    uint32_t _uInitDiamond = 0;
    uint32_t _uInitEssence = 0;
    uint32_t _idNewMailDroptable = 0;
    uint32_t _uInitPvpScore = 0;
    float _fPvpKValue = 0;
    uint32_t _uChangeNameCostDiamond = 0;
    uint32_t _uReturnCityCostDiamond = 0;
    uint32_t _uReliveCostDiamond = 0;
    uint32_t _uDefaultBackpackSize = 0;
    uint32_t _uMolinDefaultSlots = 0;
    uint32_t _uMolinSlotsMax = 0;
    uint32_t _uMolinExtendSlotsOneTime = 0;
    std::vector<uint32_t> _listMolinExtendCostDiamond;
    uint32_t _uGameAttackMS = 0;
    uint32_t _uPlayerMaxLevel = 0;
    // These six hold doubles, and the arithmetic they enter runs in double precision up to where its result is kept.
    KXFloat _fRestrainDamageAddon;
    KXFloat _fRaceEquipmentAddon;
    uint32_t _uAdRewardMaxTimesPerday = 0;
    uint32_t _idAdRewardDroptable = 0;
    uint32_t _uPerdayShareRewardTimesMax = 0;
    uint32_t _uSharRewardDiamonds = 0;
    uint32_t _uKOSkillEnergy = 0;
    uint32_t _uInitSkillCardNum = 0;
    KXFloat _fOneSkillCardTime;  ///< Seconds.
    uint32_t _uSkillCardMaxStars = 0;
    uint32_t _uSkillCardMaxInBattle = 0;
    uint32_t _uEnemyCloseAutoUseSkill = 0;
    uint32_t idLoginRewardBegin = 0;
    uint32_t uLoginRewardMaxLoop = 0;
    DataPairUint stLoginRewardSignCost;  ///< Money kind, amount.
    uint32_t idMonthLoginRewardBegin = 0;
    std::vector<uint32_t> listAccumulateLoginRewardStep;
    uint32_t idAccumulateLoginRewardBegin = 0;
    std::vector<uint32_t> listSharedRewardStep;
    uint32_t idSharedRewardBegin = 0;
    DataPairUint stGodEquipmentResetCost;    ///< Money kind, amount.
    KXFloat _fSkillCommonCoolTime;           ///< Milliseconds.
    std::array<DataPairUint, 2> stInitHero;  ///< The hero's table id comes first.
    DataPairUint stTwoInitEnergyStage;       ///< The map levels between which a battle starts with full energy.

    /// By `_eSystemLockType`; a function absent from the table is open and has empty texts.
    std::array<std::array<uint32_t, kLockConditions>, eSLockTypeMax> arrLock_Condition{};
    std::array<GameText, eSLockTypeMax> arrLock_Tips;        ///< Announces that the function has opened.
    std::array<GameText, eSLockTypeMax> arrLockAndFuncTips;  ///< Shown when the locked function is tapped.

    std::vector<uint32_t> _listPlayerExp;          ///< Entry k: experience from level k to the next.
    std::vector<uint32_t> _listPlayerLevelReward;  ///< Entry k: drop table for reaching level k + 1.
    std::array<std::string, kFaces> _arrFace;      ///< Image names below "icon/".
    std::vector<uint32_t> _listSoulResonanceOpenLevel;
    uint32_t _uSpeedBowBuyOneTimes = 0;
    std::vector<uint32_t> _listSpeedBowBuyCost;
    uint32_t idSpin1000Pack = 0;
    std::vector<uint32_t> _listSpin1000Reward;
    std::vector<uint32_t> _listSpin1000LimitMapLevel;
    std::array<GameText, kIntroductionTeams> _arrIntroductionTeamName;
    std::array<std::array<uint32_t, 5>, kIntroductionTeams> _arrIntroductionTeamId{};

    static constexpr float _fBattleMaxTime = 90;
    static constexpr KXFloat _fHPMillionPercent{1000000};
    static constexpr uint32_t _uTraderCoinToCoin = 10;
    static constexpr KXFloat _fFrontWarriorDamagePercent{0.8};

private:
    void ReadLock(const TableRow& row);
    void ReadSettings(const CsvReader& csv);
    void ReadLists(const CsvReader& csv);
};

}  // namespace tarnvale
