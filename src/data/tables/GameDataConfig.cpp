/*
 * Loads the feature locks and then the global settings, two tables of different shape. The lock
 * table has one row per lock type, which serves as the array index. The settings table holds
 * single values down one column, each found by its fixed row number, and lists in the columns to
 * the right. LoadData stops at the first table that fails, so settings are not read without valid
 * locks. WriteCfgText later hands the loaded texts to the writer.
 */
#include "data/tables/GameDataConfig.h"

#include <span>

#include "data/ColumnReader.h"

namespace tarnvale {

bool GameDataConfig::LoadData(const TableSource& source) {
    const CsvReader locks = source.Open("cfg/m_config_open");
    if (!locks.isValid()) return false;
    for (const TableRow& row : locks.Records()) ReadLock(row);

    const CsvReader settings = source.Open("cfg/m_config");
    if (!settings.isValid()) return false;
    // Row 1 holds the first setting, so a blank value there is taken as an empty table and
    // reported before any setting is read.
    if (settings.Row(1).IsEmpty(2)) {
        settings.Row(1).Report(2, "not a setting: the table is empty");
        return false;
    }
    ReadSettings(settings);
    ReadLists(settings);
    return true;
}

void GameDataConfig::ReadLock(const TableRow& row) {
    const uint32_t type = row.UInt(0);
    // The type indexes three fixed arrays, so a value past their end is reported and its row
    // dropped.
    if (type >= eSLockTypeMax) return row.Report(0, "not a lock type");
    // Fills the four conditions from columns 2 to 5, in the order of LockCondition.
    arrLock_Condition[type] = row.UInts<kLockConditions>(2);
    arrLock_Tips[type] = row.Text(6);
    arrLockAndFuncTips[type] = row.Text(7);
}

// Settings are found by position alone: a row inserted into the table shifts every later one into
// the wrong field. Rows 42 to 44 are not read. The separator also differs by row, '-' for costs
// and heroes but '~' for the energy stage.
void GameDataConfig::ReadSettings(const CsvReader& csv) {
    constexpr int32_t kValue = 2;
    const auto number = [&](int32_t row) { return csv.Row(row).UInt(kValue); };

    _uMaxMapLevel = number(1);
    _uInitCoin = number(2);
    _uInitDiamond = number(3);
    _uInitEssence = number(4);
    _idNewMailDroptable = number(5);
    _uInitPvpScore = number(6);
    _fPvpKValue = csv.Row(7).Float(kValue);
    _uChangeNameCostDiamond = number(8);
    _uReturnCityCostDiamond = number(9);
    _uReliveCostDiamond = number(10);
    _uDefaultBackpackSize = number(11);
    _uMolinDefaultSlots = number(12);
    _uMolinSlotsMax = number(13);
    _uMolinExtendSlotsOneTime = number(14);
    _listMolinExtendCostDiamond = csv.Row(15).List(kValue);
    _uGameAttackMS = number(16);
    _uPlayerMaxLevel = number(17);
    _fRestrainDamageAddon = csv.Row(18).DoublePercent(kValue);
    _fRaceEquipmentAddon = csv.Row(19).DoublePercent(kValue);
    _uAdRewardMaxTimesPerday = number(20);
    _idAdRewardDroptable = number(21);
    _uPerdayShareRewardTimesMax = number(22);
    _uSharRewardDiamonds = number(23);
    _uInitSkillCardNum = number(24);
    _fOneSkillCardTime = csv.Row(25).Double(kValue);
    _uKOSkillEnergy = number(26);
    _uSkillCardMaxStars = number(27);
    _uSkillCardMaxInBattle = number(28);
    _uEnemyCloseAutoUseSkill = number(29);
    idLoginRewardBegin = number(30);
    uLoginRewardMaxLoop = number(31);
    stLoginRewardSignCost = csv.Row(32).StrictPair(kValue, '-');
    idMonthLoginRewardBegin = number(33);
    listAccumulateLoginRewardStep = csv.Row(34).List(kValue);
    idAccumulateLoginRewardBegin = number(35);
    listSharedRewardStep = csv.Row(36).List(kValue);
    idSharedRewardBegin = number(37);
    stGodEquipmentResetCost = csv.Row(38).StrictPair(kValue, '-');
    _fSkillCommonCoolTime = csv.Row(39).Double(kValue);
    // Two rows make one array: row 40 gives the first hero and row 41 the second.
    stInitHero = {csv.Row(40).StrictPair(kValue, '-'), csv.Row(41).StrictPair(kValue, '-')};
    stTwoInitEnergyStage = csv.Row(45).StrictPair(kValue, '~');
}

void GameDataConfig::ReadLists(const CsvReader& csv) {
    // These columns share rows with the settings but have no relation to them; row 1 is simply
    // where each list begins.
    _listPlayerExp = ReadColumn(csv, 3, kPlayerLevels);
    _listPlayerLevelReward = ReadColumn(csv, 4, kPlayerLevels);
    FillFromColumn(_arrFace, csv, 5, &TableRow::String);
    _listSoulResonanceOpenLevel = ReadLoopRowEndZero(csv, 6);
    _uSpeedBowBuyOneTimes = csv.Row(1).UInt(7);
    _listSpeedBowBuyCost = ReadLoopRowEndZero(csv, 8);
    idSpin1000Pack = csv.Row(1).UInt(9);
    _listSpin1000Reward = ReadLoopRowEndZero(csv, 10);
    _listSpin1000LimitMapLevel = ReadLoopRowEndZero(csv, 11);
    FillFromColumn(_arrIntroductionTeamName, csv, 12, &TableRow::Text);
    int32_t row = 1;
    // Team k comes from row k + 1 and takes five ids from columns 13 to 17, so the last team,
    // index 12, uses row 13.
    for (auto& team : _arrIntroductionTeamId) team = csv.Row(row++).UInts<5>(13);
}

void GameDataConfig::WriteCfgText(CfgTextWriter& writer) const {
    // Index 0 is left out here and in the team names below, so 12 of the 13 names are written.
    for (int32_t type = 1; type < eSLockTypeMax; ++type) writer.Record(arrLock_Tips[type], arrLockAndFuncTips[type]);
    writer.RecordAll(std::span(_arrIntroductionTeamName).subspan(1));
}

}  // namespace tarnvale
