/*
 * Drives a dungeon run from the ticket to the settlement. Begin takes payment, moves the run's
 * items into the dungeon bag and enters the first level, GoToNextLevel advances within a stage,
 * and End pays out and wipes the run. All three lean on idCopymap: Run refuses while it is 0, and
 * Level and NextInStage go through Run, so Begin must set it before touching the run and End
 * clears it last. Entering a level generates it before sending it, because SendLevel copies the
 * run as it stands at that moment.
 */
#include "sandbox/families/dungeon/Run.h"

#include "data/tables/ActivityConfig.h"
#include "data/tables/MapLevelConfig.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox::dungeon {
namespace {

constexpr uint32_t kInRun = UINT32_MAX;
constexpr uint32_t kNormalMode = 1;
// The position that stands for the level's spawn point.
constexpr uint32_t kNowhere = 999;
constexpr uint32_t kStagePassed = 0;

const MapLevelData* FindLevel(Role& role, uint32_t level) {
    return role.tables.GetMapLevelConfig()->GetMapLevelData(Run(role).getCurrentCopymapType(), level);
}

// An item without a table row counts as ordinary: it stays in the backpack when a run begins and
// goes home when one ends.
uint32_t AdventureFlagOf(const Role& role, const _stItemInfo& item) {
    const ItemData* row = role.tables.GetItemConfig()->GetItemData(item.idData);
    return row ? row->_uAdventureFlag : uint32_t{eIAFNone};
}

void HealEveryone(Role& role) {
    for (const auto& hero : role.data.listMolin) hero->uHPMillionPercent = kFullHealth;
}

void PackForTheRun(Role& role) {
    // The predicate does the move itself: it inserts the item into the other bag, then returns
    // true to have the original erased.
    std::erase_if(role.data.listBackpack, [&](const auto& item) {
        if (AdventureFlagOf(role, *item) == eIAFNone) return false;
        role.DungeonBag().Insert(*item);
        return true;
    });
}

// Ordinary loot goes home, what was for this run only is lost, and the rest waits for the next.
void Unpack(Role& role) {
    std::erase_if(role.data.listAdventureBackpack, [&](const auto& item) {
        const uint32_t flag = AdventureFlagOf(role, *item);
        if (flag == eIAFNone) role.HomeBag().Insert(*item);
        return flag != eIAFForever;
    });
}

void ArriveOnLevel(Role& role, Entry entry) {
    GenerateLevel(role);
    role.data.xCopymapBlockPosition = role.data.yCopymapBlockPosition = kNowhere;
    Restock(role, eShopTypeAdventureTrader);
    SendLevel(role, entry);
}

void RecordPassedStage(Role& role) {
    const _stCopymapInfo& run = Run(role);
    uint16_t& passed = role.data.arrActivityPassStep[run.ucActivity];
    // Replaying a lower level must not undo progress: with 12 on record, finishing level 8 leaves
    // 12.
    passed = std::max(passed, static_cast<uint16_t>(run.uLevel));
    if (run.ucActivity == eActivityTypeForbiddenLand && FindLevel(role, passed + 1u))
        role.RaiseAchievement(eATForbiddenLandLevel, Level(role).uStageLevel);
}

}  // namespace

_stCopymapInfo& Run(Role& role) {
    Require(role.data.idCopymap != 0, "not in a dungeon");
    return role.data.stAdventureCopymapInfo;
}

const MapLevelData& Level(Role& role) {
    return Found(FindLevel(role, Run(role).uLevel), "no such level");
}

const MapLevelData* NextInStage(Role& role) {
    const MapLevelData* next = FindLevel(role, Run(role).uLevel + 1);
    // A stage is a row of consecutive levels with the same uStageLevel. If levels 4 and 5 have 1
    // and level 6 has 2, level 4 leads to 5 and level 5 to null.
    return next && next->uStageLevel == Level(role).uStageLevel ? next : nullptr;
}

void Begin(Role& role, _eActivityType activity, uint32_t level, Entry entry) {
    if (activity == eActivityTypeAbyssLand) {
        role.Pay(eMoneyAbyssLandTicket, 1);
    } else {
        role.Pay(eMoneyForbiddenLandTicket, role.tables.GetActivityConfig()->uForbiddenLanTicketNeed);
    }
    HealEveryone(role);
    // Taken after the ticket is paid, so the record does not include its price.
    role.data.arrCopymapMoneyRecord = role.data.arrMoney;
    PackForTheRun(role);

    role.data.idCopymap = kInRun;
    _stCopymapInfo& run = Run(role) = {};
    run.ucActivity = static_cast<uint8_t>(activity);
    run.uLevel = level;
    SetBit(run.uMask, eCMTSweepChestFlag, entry == Entry::Sweep);
    Restock(role, eShopTypeAdventure);
    ArriveOnLevel(role, entry);
}

void GoToNextLevel(Role& role) {
    // Found refuses at the end of a stage before uLevel is assigned, so a refused request leaves
    // the run on its level.
    Run(role).uLevel = Found(NextInStage(role), "the stage ends here").uMapLevel;
    ArriveOnLevel(role, Entry::NextLevel);
}

void SendLevel(Role& role, Entry entry) {
    _stPlayerData& data = role.data;
    data.ucAdventureMode = kNormalMode;
    data.uHandPortMapLevel = data.uHandPortPosition = 0;
    MSG_INFO_ACTION reply = Action(
        actionCopymapEnter, {.d2 = kNormalMode, .d3 = static_cast<uint32_t>(entry), .d4 = data.idCopymapItemUUID});
    reply.stCopymapInfo = std::make_shared<_stCopymapInfo>(Run(role));
    role.Send(reply);
}

void End(Role& role, uint32_t ending, const Reward& reward) {
    _stPlayerData& data = role.data;
    const uint32_t activity = Run(role).ucActivity;
    // This comes before the reply, whose d4 reports the highest passed level, and before the run
    // is cleared, since the level is read from it.
    if (ending == kStagePassed) RecordPassedStage(role);
    role.SendReward(actionCopymapFinish, {.role = ending, .d2 = activity, .d4 = data.arrActivityPassStep[activity]},
                    reward);

    // Converted before the next line empties the purse; the 64-bit product cannot wrap as a 32-bit
    // one could.
    role.AddMoney(eMoneyCoin, int64_t{role.Money(eMoneyTraderCoin)} * GameDataConfig::_uTraderCoinToCoin);
    for (const uint32_t kind : {eMoneyTraderCoin, eMoneyHerbsCoin}) role.Pay(kind, role.Money(kind));
    HealEveryone(role);
    Unpack(role);
    data.uHandPortMapLevel = data.uHandPortPosition = 0;
    data.stAdventureCopymapInfo = {};
    data.idCopymap = 0;
}

}  // namespace tarnvale::sandbox::dungeon
