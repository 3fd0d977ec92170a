/*
 * Loads the hero table and the growth rules, and answers lookups on both. LoadData fills the hero
 * list first, then the steps, the levels and the remaining settings; the levels depend on the step
 * count, so that order matters. Links to attribute sets wait for OnLoadingFinish, which has the
 * other tables at hand. The book holds pointers into the hero list, so that list must not grow or
 * be reordered once it is loaded.
 */
#include "data/tables/MolinDataConfig.h"

#include <span>

#include "data/ColumnReader.h"
#include "data/TableSet.h"
#include "data/tables/SkillDataConfig.h"
#include "engine/assets/Sprite.h"

namespace tarnvale {

namespace {

MolinData ReadHero(const TableRow& row) {
    return {
        .idxAuto = row.UInt(0),
        .id = row.UInt(1),
        .gtName = row.Text(2),
        .eProfession = row.Enum<_eProfession>(3),
        .ucEquipmentProfessionType = row.Enum<_eEquipmentProfessionType>(4),
        .uRace = row.Enum<_eRaceType>(5),
        .uRestrainRace = row.Enum<_eRaceType>(6),
        .ucHeroFlag = row.UInt(7),
        .idBornAttr = row.UInt(8),
        .uAttackSpeedMS = row.UInt(9),
        .arrSkillMainId = row.UInts<eSkillTypeMax>(10),
        .listExtActiveSkillId = row.OptionalList(14, 2),
        .listExtPassiveSkillId = row.OptionalList(15, 2),
        .szIcon = row.String(16),
        .szTemplate = row.String(17),
        .fModelScale = row.Float(18),
        .fUIScale = row.Float(19),
        .fRunAudioWidget = row.Float(20),
        .gtDesc = row.Text(21),
        .gtStory = row.Text(22),
        .arrTypes = {row.Text(23), row.Text(24), row.Text(25)},
    };
}

// Borrows the first hero's attribute set and attack speed; fields not named here keep their
// defaults. With ucHeroFlag at 0 it stays out of the book, and with no main skills GetRealSkillId
// gives 0 for its slots.
MolinData VirtualHero(const MolinData& firstHero) {
    return {
        .id = MolinDataConfig::_idVirtualMolin,
        .gtName = GameText("VirtualMolin"),
        .ucEquipmentProfessionType = eEquipmentProfessionPower,
        .idBornAttr = firstHero.idBornAttr,
        .uAttackSpeedMS = firstHero.uAttackSpeedMS,
        .szTemplate = "characters/player/VirtualMolin",
        .fModelScale = 1,
    };
}

}  // namespace

uint32_t MolinData::GetRealSkillId(uint32_t slot, uint32_t step, uint32_t level, uint32_t star) const {
    // The slot is checked before it serves as an index, so one past the end gives 0 just like an
    // empty one.
    if (slot >= arrSkillMainId.size() || arrSkillMainId[slot] == 0) return 0;
    return SkillData::MakeId(arrSkillMainId[slot], level, star);
}

const Sprite* MolinData::GetIcon() const {
    return LoadSprite(szIcon);
}

bool MolinDataConfig::LoadData(const TableSource& source) {
    const CsvReader heroes = source.Open("cfg/m_role");
    if (!heroes.isValid()) return false;
    ReadHeroes(heroes);

    const CsvReader rules = source.Open("cfg/m_roleplus");
    if (!rules.isValid()) return false;
    ReadSteps(rules);
    ReadLevels(rules);
    ReadSettings(rules);
    return true;
}

void MolinDataConfig::ReadHeroes(const CsvReader& csv) {
    for (const TableRow& row : csv.Records()) {
        if (row.Id(1) == 0) continue;
        const MolinData hero = ReadHero(row);
        // The virtual hero is built from the first row, so that row needs a nonzero id; a skipped
        // row does not get here.
        if (row.IsFirst()) _byId.Append(_listData, _idVirtualMolin, VirtualHero(hero));
        _byId.Append(_listData, hero.id, hero);
    }
    // The pointers are taken in a second pass, since appending to the vector could move heroes
    // collected earlier.
    for (const MolinData& hero : _listData) {
        if (hero.ucHeroFlag != 0) _book.push_back(&hero);
    }
}

void MolinDataConfig::ReadSteps(const CsvReader& csv) {
    _uMolinMaxStep = csv.Row(1).UInt(1);
    // ReadLevels takes the last entry of a list with this many rows, which an empty list does not
    // have.
    if (_uMolinMaxStep == 0) csv.Row(1).Fail(1, "too few steps");
    for (uint32_t step = 1; step <= _uMolinMaxStep; ++step) {
        const TableRow row = csv.Row(step);
        _listMolinStepName.push_back(row.Text(2));
        _listMolinStepMax.push_back(row.UInt(3));
        _listMolinStepUpgradeMaterialType.push_back(row.UInt(4));
        _listMolinStepUpgradeNeedCnt.push_back(row.UInt(5));
        _listMolinStepUpgradeNeedStep.push_back(row.UInt(6));
        _listMolinQualityAddonPI.push_back(row.DoublePerMyriad(7));
        _listMolinStepAddonPI.push_back(row.DoublePerMyriad(8));
        _listMolinDecomposeCoin.push_back(row.UInt(9));
        _listMolinDecomposeMaterial.push_back(row.ColumnPair(10));
    }
}

void MolinDataConfig::ReadLevels(const CsvReader& csv) {
    FillFromColumn(_arrListMolinSkillUpgradeLevel, csv, 12, &TableRow::List);
    _listMolinStepMaxLevel = ReadColumn(csv, 13, _uMolinMaxStep);
    // The last step's cap is the overall cap and sets how many rows the level columns have: a last
    // entry of 200 means 200 factors and 200 costs per material.
    _uMolinMaxLevel = _listMolinStepMaxLevel.back();
    const std::vector<double> levelFactors = ReadColumn(csv, 14, _uMolinMaxLevel, &TableRow::DoublePerMyriad);
    _listMolinLevelAddonPI.assign(levelFactors.begin(), levelFactors.end());
    FillFromColumn(_arrMolinCostMaterilId, csv, 15);
    int32_t column = 16;
    // Four materials use columns 16 to 19. A fifth would run into column 20, which ReadSettings
    // reads.
    for (auto& costs : _listMolinLevelCost) costs = ReadColumn(csv, column++, _uMolinMaxLevel);
}

void MolinDataConfig::ReadSettings(const CsvReader& csv) {
    FillFromColumn(_arrRelicEquipmenUnlockStep, csv, 20);
    // The row number equals the race's enum value. Entries below eRaceHuman stay empty, and
    // WriteCfgText skips them too.
    for (int32_t race = eRaceHuman; race < eRaceMax; ++race) _arrMolinRaceName[race] = csv.Row(race).Text(21);
    _uResetMolinCostDiamond = csv.Row(1).UInt(22);
    FillFromColumn(_arrMolinRaceFetters, csv, 23);
    _uRollbackCostDiamond = csv.Row(1).UInt(24);
    FillFromColumn(_arrRollbackRaceHeroId, csv, 25);
}

void MolinDataConfig::WriteCfgText(CfgTextWriter& writer) const {
    for (const MolinData& hero : _listData) {
        writer.Record(hero.gtName, hero.gtDesc, hero.gtStory);
        writer.RecordAll(hero.arrTypes);
    }
    writer.RecordAll(_listMolinStepName);
    // An empty race name takes no id.
    for (const GameText& race : std::span(_arrMolinRaceName).subspan(eRaceHuman)) {
        if (!race.GetOrgText().empty()) writer.Record(race);
    }
}

void MolinDataConfig::OnLoadingFinish(const TableSet& tables) {
    // The heroes are changed in place, so the pointers in the book stay valid. Until this runs,
    // attrBorn is null.
    for (MolinData& hero : _listData) hero.attrBorn = tables.GetAttr(hero.idBornAttr);
}

uint32_t MolinDataConfig::GetMaxStep(uint32_t bornStep) const {
    // Step n sits at entry n - 1. A step of 0 wraps to 4294967295, past the end of the list, and a
    // missing entry gives 0.
    const uint32_t* highest = RowAt(_listMolinStepMax, bornStep - 1);
    return highest ? *highest : 0;
}

std::string MolinDataConfig::GetQualityName(uint32_t step) const {
    const GameText* name = RowAt(_listMolinStepName, step - 1);
    return name ? name->GetText() : std::string();
}

}  // namespace tarnvale
