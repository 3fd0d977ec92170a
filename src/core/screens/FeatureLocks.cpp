/*
 * Decides whether a feature is open by holding the player's level, map level and VIP level against
 * the thresholds in that feature's row of the lock table. CheckSystemOpen stops at the first
 * threshold missed and can explain it in a dialog. IsPeakPVPOpen adds a server-age test and passes
 * no tip, so it refuses silently.
 */
#include "core/screens/FeatureLocks.h"

#include "core/app/GameApplication.h"
#include "core/kernel/GameKernel.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/GameText.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/XGameplayDataConfig.h"
#include "model/Player.h"

namespace tarnvale {

bool CheckSystemOpen(_eSystemLockType type, bool bTip) {
    const Player* player = LocalPlayer();
    // A lock the table does not hold stays closed, and has no tip to give.
    if (!player || type < 0 || type >= eSLockTypeMax) return false;
    const GameDataConfig& config = *Tables()->GetGameConfig();
    // In the order of the lock table's columns.
    const std::pair<uint32_t, eGameTxtIDS> reached[] = {{player->GetLevel(), eGTDUnlockPlayerLevelLimit},
                                                        {player->GetMaxMapLev(), eGTDUnlockMapLevelLimit},
                                                        {player->GetPlayerData()->ucVipLevel, eGTDUnlockVipLevelLimit}};
    // The index pairs each entry of reached with the same column of arrLock_Condition, so
    // reordering one without the other compares the wrong values.
    for (size_t column = 0; column < std::size(reached); ++column) {
        const auto& [value, idReason] = reached[column];
        const uint32_t needed = config.arrLock_Condition[type][column];
        // Meeting a threshold exactly is enough: with 10 needed, level 10 passes and level 9 is
        // refused.
        if (value >= needed) continue;
        if (bTip) {
            Screens().Manager().ShowDialogTip(Format("<color=#C15600>{0}</color>\n\n<size=20><align=left>{1}",
                                                     GameTxt(idReason, needed),
                                                     config.arrLockAndFuncTips[type].GetText()));
        }
        return false;
    }
    return true;
}

bool IsPeakPVPOpen() {
    const uint32_t wait = Tables()->GetXGameplayDataConfig()->uServerJoinLimitOpenDays * Calendar::kSecondsPerDay;
    // The lock test comes first, so without a player the kernel's times are not read.
    return CheckSystemOpen(eSLockPeakPVP) && Kernel()->GetServerTime() >= Kernel()->GetServerBornTime() + wait;
}

}  // namespace tarnvale
