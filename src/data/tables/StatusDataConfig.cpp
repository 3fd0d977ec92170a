/*
 * Loads the statuses, each from one row, and answers whether a status is a buff and which icon it
 * shows. Attributes come from another table, so a status keeps only their id at first and gets the
 * pointer in `OnLoadingFinish`. Icons are fetched on demand and kept for one generation of the
 * assets.
 */
#include "data/tables/StatusDataConfig.h"

#include "data/ColumnReader.h"
#include "data/TableSet.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"

namespace tarnvale {

namespace {

// Decides what `IsBuff` answers. A type that is not listed, even a number unknown to the enum, is
// no buff, so a new helpful type has to be added here.
constexpr _eStatusType kBuffs[] = {
    eStatusTypeAddHp,
    eStatusTypeAddMp,
    eStatusTypeAddonAttr,
    eStatusTypeImmunityDebuffer,
    eStatusTypeCaofeng,
    eStatusTypeDamageRecoveryHp,
    eStatusTypeProtectedHp,
    eStatusTypeCaofengHpByAttack,
    eStatusTypeRateXDuntRate,
    eStatusTypeMakeDamageAddonStatusId,
    eStatusTypeMakeDamageExtAddon,
    eStatusTypeSkillcardDoubleTimesGet,
    eStatusTypeCostHpChangeStatusDamageAddon,
    eStatusTypeGoodStatusBornPool,
    eStatusTypeDamageRebound,
    eStatusTypeSelfMagicArea,
    eStatusTypeRecoveryHpByMakerAttackVal,
    eStatusTypeProtectedHpByMakerAttackVal,
    eStatusTypeDamageDec,
    eStatusTypeAttackAddonAndStatusAddonByNormalAttackTimeLoop,
    eStatusTypeDoubleNormalAttackAndDoubleNormalAttackRecoveyHp,
    eStatusTypeMakeDamageExtAddonAndRecoveryHpByExtAddon,
    eStatusTypeKeepLastHP,
};

// Reads ten flags from consecutive columns, 13 to 22 for a status, and joins them into one bit
// mask. The array's order has to match the columns, whatever the values of the enum. Columns 17
// and 18 serve twice: as flags here, and in `ReadStatus` as the counts that belong to those two
// conditions.
uint32_t ReadRemoveConditions(const TableRow& row, int32_t column) {
    constexpr _eStatusRemoveCondition kInColumnOrder[] = {
        eSRCTimeUpSecond,         eSRCDead,       eSRCBeAttack,           eSRCForver,
        eSRCNormalAttackUseCount, eSRCEffectTime, eSRCUseActiveOrKOSkill, eSRCRecoveryHP,
        eSRCInbornRemainRuneLike, eSRCFetters,
    };
    uint32_t bits = 0;
    for (const _eStatusRemoveCondition condition : kInColumnOrder) {
        if (row.Flag(column++)) bits |= condition;
    }
    return bits;
}

// A blank cell means the whole band from 0 to 100, so the status does not depend on HP; "20-50"
// gives 20 and 50.
KXFloatRange ReadHpBand(const TableRow& row, int32_t column) {
    if (row.IsBlank(column)) return {0, 100};
    const DataPairUint band = row.StrictPair(column, '-');
    return {static_cast<float>(band.uKey1), static_cast<float>(band.uKey2)};
}

// A status without a description gets one made from its id, so that it can still be told apart on
// screen. `_attr` stays null here.
StatusData ReadStatus(const TableRow& row) {
    return {
        ._id = row.UInt(1),
        .gtName = row.Text(2),
        .gtDesc = row.IsEmpty(3) ? GameText(Format("状态编码:{0}", row.UInt(1))) : row.Text(3),
        .gtAddTip = row.Text(4),
        .gtEffectTip = row.Text(5),
        ._icon = row.String(6),
        ._templateFX = row.String(7),
        ._uGroundID = row.UInt(8),
        ._uGroundWidget = row.UInt(9),
        ._bReplaceable = row.Flag(10),
        ._bOverlay = row.Flag(11),
        ._uOverlayMax = row.UInt(12),
        ._uRemoveConditionFlag = ReadRemoveConditions(row, 13),
        ._uNormalAttackUseCountRemove = row.UInt(17),
        ._uEfffectTimesRemove = row.UInt(18),
        ._uType = row.UInt(23),
        ._uContinueMs = row.UInt(24),
        ._eTriggerType = row.Enum<_eStatusTriggerType>(25),
        ._arrTriggerParams = {row.Double(26), row.Double(27), row.Double(28)},
        ._idAttr = row.UInt(29),
        ._idRemoveBuff = row.UInt(30),
        ._effectHpCondition = ReadHpBand(row, 31),
        ._listAssociatedInitStatus = row.OptionalList(32),
        ._listAssociatedEffectStatus = row.OptionalList(32),
    };
}

}  // namespace

bool StatusData::IsBuff() const {
    return std::ranges::find(kBuffs, static_cast<_eStatusType>(_uType)) != std::end(kBuffs);
}

const Sprite* StatusData::GetIcon() const {
    // The generation, not the pointer, shows whether the icon was already asked for, since null
    // may be a result too. When the assets change, the sprite of the earlier generation is
    // replaced before it can be returned.
    if (_iconGeneration != Assets::Generation()) {
        _iconGeneration = Assets::Generation();
        _iconSpr = LoadSprite(_icon);
    }
    return _iconSpr;
}

bool StatusDataConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_status");
    for (const TableRow& row : csv.Records()) _byId.Append(_listData, row.UInt(1), ReadStatus(row));
    return csv.isValid();
}

// Descriptions generated from an id are passed to the writer like those from the table.
void StatusDataConfig::WriteCfgText(CfgTextWriter& writer) const {
    for (const StatusData& status : _listData)
        writer.Record(status.gtName, status.gtDesc, status.gtAddTip, status.gtEffectTip);
}

// Runs after loading, when the attribute table can be searched whatever the order in which the
// tables were read. Until then `GetAttr` returns null.
void StatusDataConfig::OnLoadingFinish(const TableSet& tables) {
    for (StatusData& status : _listData) status._attr = tables.GetAttr(status._idAttr);
}

}  // namespace tarnvale
