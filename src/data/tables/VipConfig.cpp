/*
 * Loads the perks of the VIP levels, found by the level number itself, and the points for
 * consecutive logins, which share the table but form a list of their own.
 */
#include "data/tables/VipConfig.h"

#include "data/ColumnReader.h"

namespace tarnvale {

namespace {

VipData ReadLevel(const TableRow& row) {
    return {
        ._uLevel = row.UInt(1),
        ._uPointsNeed = row.UInt(2),
        ._fIdleAddon = row.Percent(3),
        ._fDayMissionPasscardAddon = row.Percent(4),
        ._fWeekMissionPasscardAddon = row.Percent(5),
        ._uBackpackSlotsAddon = row.UInt(6),
        ._uPvpFreeTimes = row.UInt(7),
        .uPerdayQuickIdleTimes = row.UInt(8),
        ._uFightingSpeed = row.UInt(9),
        ._uIdleTimeAddonMin = row.UInt(10),
        ._uPVPSkipBattle = row.UInt(11),
        ._uShopReflashPerdayLimitTimes = row.UInt(12),
        ._uHeroPackageSize = row.UInt(13),
        ._idRewardPackage = row.UInt(14),
        ._gtDesc = row.Text(15),
    };
}

}  // namespace

bool VipConfig::LoadData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/m_vip");
    for (const TableRow& row : csv.Records()) {
        _byLevel.Append(_listData, row.UInt(1), ReadLevel(row));
        // The login points run down column 17 independently of the levels beside them. Column 16
        // of the first row gives their number, so a 7 there asks for seven entries; reading them
        // once, at the first row, is enough.
        if (row.IsFirst()) _listContinueRewardPoint = ReadColumn(csv, 17, row.UInt(16));
    }
    return csv.isValid();
}

void VipConfig::WriteCfgText(CfgTextWriter& writer) const {
    for (const VipData& level : _listData) writer.Record(level._gtDesc);
}

}  // namespace tarnvale
