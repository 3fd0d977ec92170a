/*
 * Builds the skills from a table in which a skill may span several rows, one for each step. The
 * row of step 1 creates the skill, and the rows of later steps are attached to it. Once all rows
 * are read, each skill is linked to its next level by a pointer into `_listData`, so that list
 * must not grow or move afterwards.
 */
#include "data/tables/SkillDataConfig.h"

#include <map>
#include <optional>
#include <tuple>

#include "data/ColumnReader.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Log.h"

namespace tarnvale {

namespace {

// An area needs exactly four numbers. With any other count the skill's id is logged and the
// default values stay, but the row is still loaded.
std::array<KXFloat, 4> ReadArea(const TableRow& row, int32_t column) {
    std::array<KXFloat, 4> dimensions{};
    if (row.PartCount(column) == dimensions.size())
        std::ranges::copy(row.DoubleList(column), dimensions.begin());
    else
        Log::Error("Skill Data range params {0}", row.UInt(1));
    return dimensions;
}

SkillStepData ReadStep(const TableRow& row) {
    return {
        ._idMain = row.UInt(3),
        ._uLevel = row.UInt(4),
        ._uStar = row.UInt(5),
        ._uStep = row.UInt(6),
        ._uPrepareMS = row.UInt(7),
        ._eTargetType = row.Enum<_eSkillTargetType>(8),
        ._uTargetAmount = row.UInt(9),
        ._eTargetConditionType = row.Enum<_eSkillTargetConditionType>(10),
        ._uTargetConditionParam = row.UInt(11),
        ._eRangeType = row.Enum<_eSkillRangeType>(12),
        ._arrRangeParam = ReadArea(row, 13),
        ._eEffectTriggerType = row.Enum<_eSkillTriggerType>(14),
        ._eDamageType = row.Enum<_eSkillDamageType>(15),
        ._fDamagePercent = row.DoublePerMyriad(16),
        ._fDamageHPHPPercent = row.Double(17),
        ._eEffectAddonType = row.Enum<_eSkillEffectAddonType>(18),
        ._arrEffectAddonParams = row.UInts<4>(19),
        ._listEffectAddonParams5 = row.OptionalList(23, 2),
    };
}

/// A reach of 0 means none is needed; any other is at least 1.
float Reach(float written) {
    return written > 0 && written < 1 ? 1 : written;
}

// Fills in what the row itself holds; `LoadData` adds the steps and the next level. The duration
// in column 30 is divided by 1000, so 1500 becomes 1.5 seconds, while the cooldown in column 27 is
// kept as written.
SkillData ReadSkill(const TableRow& row) {
    return {
        ._id = row.UInt(1),
        ._type = row.Enum<_eSkillType>(24),
        ._funtype = row.Enum<_eMolinSkillFuncType>(25),
        ._fAttackDistance = Reach(row.Float(26)),
        ._fCoolTimeSecond = row.Float(27),
        ._nMpConsume = row.Int(28),
        ._uActiveCondition = row.Enum<_eSkillActiveConditionType>(29),
        ._fContinueSecond = row.Float(30) / 1000.0f,
        ._idContinueFirstStatus = row.UInt(31),
        ._skillAnim = row.String(32),
        .gtName = row.Text(33),
        .gtDesc = row.Text(34),
        ._icon = row.String(35),
        .gtUpgradeDesc = row.Text(36),
    };
}

// For main id 123, level 4 and star 2 the id is 1230421: dividing by 10000 gives 123, whose last
// digit 3 stands for slot 2, as slots count from 0. A digit of 0 or one above `eSkillTypeMax`
// names no slot.
std::optional<_eMolinSkillType> SlotOf(uint32_t idSkill) {
    const uint32_t digit = idSkill / SkillData::kMainIdFactor % 10;
    if (digit == 0 || digit > eSkillTypeMax) return std::nullopt;
    return static_cast<_eMolinSkillType>(digit - 1);
}

}  // namespace

const Sprite* SkillData::GetIcon() const {
    return LoadSprite(_icon);
}

// An id without a slot counts as a normal skill here, whereas `GetSkillTypeDesc` gives an empty
// text for it.
_eMolinSkillType SkillData::GetSkillType() const {
    return SlotOf(_id).value_or(eSkillTypeNormal);
}

std::string SkillData::GetSkillTypeDesc() const {
    const std::optional<_eMolinSkillType> slot = SlotOf(_id);
    // Relies on the slot names having consecutive text ids from `eSkillType0` on, in the order of
    // `_eMolinSkillType`.
    return slot ? GameTxt(eSkillType0 + static_cast<uint32_t>(*slot)) : std::string();
}

bool SkillDataConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_skill");
    const std::vector<TableRow> rows = csv.Records();
    _listData.reserve(rows.size());
    // A later step finds its skill by main id, level and star, not by the id in its row.
    std::map<std::tuple<uint32_t, uint32_t, uint32_t>, size_t> skillOfStep;
    for (const TableRow& row : rows) {
        if (row.UInt(1) == 0) continue;
        SkillStepData step = ReadStep(row);
        const std::tuple key(step._idMain, step._uLevel, step._uStar);
        // Step 1 has to come before the other steps of its skill, since a step whose key is not
        // yet known is left out.
        if (step._uStep == 1) {
            // The size before the append is the new skill's index. If a key occurs twice, the
            // first skill keeps it and receives the later steps.
            skillOfStep.try_emplace(key, _listData.size());
            _byId.Append(_listData, row.UInt(1), ReadSkill(row));
            _listData.back()._listSkillStep.push_back(std::move(step));
        } else if (const auto skill = skillOfStep.find(key); skill != skillOfStep.end()) {
            // `ReadStep` leaves this unset because in a row of step 1 the same column belongs to
            // the skill.
            step._skillAnim = row.String(32);
            _listData[skill->second]._listSkillStep.push_back(std::move(step));
        }
    }
    // Adding 100 raises the level by one and keeps main id and star: 1230421 leads to 1230521.
    // This waits for the end of the loop, as the next level may stand in a later row.
    for (SkillData& skill : _listData) skill._nextLevel = GetSkillData(skill._id + SkillData::kLevelFactor);
    return csv.isValid();
}

void SkillDataConfig::WriteCfgText(CfgTextWriter& writer) const {
    for (const SkillData& skill : _listData) writer.Record(skill.gtName, skill.gtDesc, skill.gtUpgradeDesc);
}

}  // namespace tarnvale
