// Dungeon runs.

#include "core/kernel/replies/Reply.h"
#include "map/BlockTypes.h"

namespace tarnvale::replies {
namespace {

// Applies server replies about dungeon runs. Most handlers unpack the reply's numbered fields and
// forward them to the player model, which carries out the change to the run. Some table entries
// also name a step that shows the rewards, and for a cleared block that step picks the window by
// block type. The entry modes tell a sweep from a normal entry, and a new run from the next level
// or a resumed one.
enum EnterMode : uint32_t { kResume = 0, kNewRun = 1, kNextLevel = 2, kSweep = 3 };

// Until this map level even coins get the full reward dialog.
constexpr uint32_t kCoinDialogMapLevel = 2;

void Enter(Reply& r) {
    const uint32_t mode = r.msg.uData3;
    if (mode == kSweep) return r.player.AdventureSweep(r.msg);
    // Resuming has no test of its own: it is the case where both flags are false.
    r.player.AdventureForReady(r.msg, mode == kNewRun, mode == kNextLevel, false);
}

void UseItem(Reply& r) {
    r.player.UseItem(r.msg.idRole);
}

void Relive(Reply& r) {
    r.player.ReliveAdventureTeam(r.msg.idRole, r.msg.uData1);
    Screens().Manager().HideWnd(eUIAdventureResultType);
}

void ShowMonsterLoot(Reply& r) {
    const uint32_t func = r.msg.idRole;
    Screens().Manager().ShowWnd(eUICommonType);
    Screens().Common().ShowRewardResult(r.rewards, GameTxt(eGTDGetResourceByExchange), eGTDGetResourceByExchange, func,
                                        r.msg.uData4, r.msg.uData5);
    if (func == eBFTMonsterKey) Screens().Nolve().ShowCollectKey();
}

void ShowBlockLoot(Reply& r) {
    // A block without loot opens no window at all.
    if (r.rewards.empty()) return;
    const auto func = static_cast<_eBFuncType>(r.msg.idRole);
    // The monster types must form one unbroken range, with the key monster inside it, or
    // ShowMonsterLoot would not get to show its key.
    if (func >= eBFTMonsterNormal && func <= eBFTMonsterMax) return ShowMonsterLoot(r);

    // With a highest map level of 0 or 1 coins open the dialog. From 2 on they go to the drop
    // list.
    const bool firstCoins = func == eBFTCoin && r.player.GetMaxMapLev() < kCoinDialogMapLevel;
    if (firstCoins || func == eBFTKingMine || func == eBFTAcolyte) {
        OpenRewardDialog(r.rewards);
    } else {
        Screens().Manager().ShowDropItemPopList(r.rewards, func, r.msg.uData4, r.msg.uData5, true);
    }
    // Reached after the dialog and after the drop list, but not for monster loot, which has
    // returned above.
    Screens().ScreenTip().AddDelayCollect(r.rewards);
    Screens().ScreenTip().ShowDelayCollect();
}

void FuncClear(Reply& r) {
    r.player.AdventureClearBlock(r.msg.idRole, r.msg.uData2, r.msg.uData3);
}

void InstallRune(Reply& r) {
    r.player.OnGetRune(r.rewards, r.msg.idRole);
}

void RemainsChestSelect(Reply& r) {
    r.player.AdventureRemainsChestOpen(r.msg.idRole, r.msg.uData2, r.msg.uData3, r.msg.uData4, r.msg.uData5);
}

void Finish(Reply& r) {
    r.player.AdventureForFinish(r.msg.idRole, r.msg.uData2, r.msg.uData3, r.msg.uData4);
}

void ShowSweepRewards(Reply& r) {
    ShowRewardsTitled(r, eGTDSweepGetRewardTitle);
}

void SweepRuneSelect(Reply& r) {
    r.player.AdventureSweepRuneSelectContinue(r.msg.uData1, r.msg.uData2, r.msg.uData3);
}

// InstallRune already passes the rewards to the player model, so its reward step is Nothing. The
// sweep reward is the reverse case, with nothing to do but show it.
constexpr Handler kHandlers[] = {
    {actionCopymapEnter, Enter},
    {actionCopymapUseItem, UseItem},
    {actionCopymapRelive, Relive},
    {actionCopymapFuncClear, FuncClear, ShowBlockLoot},
    {actionCopymapInstallRune, InstallRune, Nothing},
    {actionCopymapRemainsChestSelect, RemainsChestSelect},
    {actionCopymapFinish, Finish},
    {actionCopymapSweepGetReward, Nothing, ShowSweepRewards},
    {actionSweepRuneSelect, SweepRuneSelect},
};

}  // namespace

HandlerTable DungeonHandlers() {
    return kHandlers;
}

}  // namespace tarnvale::replies
