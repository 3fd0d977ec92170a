// The course of a dungeon run and the health of its explorers.
#include <algorithm>

#include "battle/VirtualMolin.h"
#include "core/app/GameApplication.h"
#include "core/base/ExchangeSort.h"
#include "core/base/GobalFun.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/GameText.h"
#include "data/GameTextIds.h"
#include "data/tables/ActivityConfig.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MapLevelConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "map/BlockTypes.h"
#include "map/GameMap.h"
#include "model/Item.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "model/PlayerBookkeeping.h"
#include "net/session/Network.h"
#include "net/wire/ActionFlag.h"
#include "net/wire/Messages.h"

namespace tarnvale {

using namespace bookkeeping;

namespace {

// Carries a dungeon run from entry to finish. The start pays the ticket, heals the roster and
// moves adventure items to their own backpack; the finish exchanges the run's coins, brings loot
// back and clears the run. The map's level record and the record in the player data are one object
// during a Forbidden Land or Abyss Land run, so changes through either are seen by both. Hero
// health exists twice, as a live fraction and as stored millionths, and the health methods here
// copy one into the other.
constexpr uint32_t kFullHpMillionths = 1000000;
/// The `idCopymap` of a Forbidden Land or Abyss Land run.
constexpr uint32_t kAdventureRun = 0xFFFFFFFF;
constexpr char kHealEffect[] = "fx/AddHP001";

/// How a run ended.
enum RunEnd : uint32_t { kLevelPassed = 0, kReturnedToTown = 1 };
/// Entries of the world hub.
enum HubFunction : int32_t { kHubForbiddenLand = 6, kHubAbyssLand = 9 };

// The result is a reference into the player data, so whatever callers write through it changes the
// player's own record.
_stCopymapInfo& Run(const Player& player) {
    return player._playerdata->stAdventureCopymapInfo;
}

_eActivityType ActivityOf(const _stCopymapInfo& run) {
    return static_cast<_eActivityType>(run.ucActivity);
}

/// The record of the level on the map; null outside a dungeon.
_stCopymapInfo* RunOnMap() {
    const GameMap* map = App()->GetGameMap();
    return map ? map->GetCopymapInfo() : nullptr;
}

// Copies the live health into the stored form, so a hero at a fraction of 0.25 is stored as
// 250000.
void StoreHp(Molin& hero) {
    hero._info->uHPMillionPercent = FloatToUInt(hero.GetHpPercent() * kFullHpMillionths);
}

// Sets both forms of the health together. If only one were set, the next copy between them would
// bring the old value back.
void RestoreHp(Molin& hero) {
    hero._info->uHPMillionPercent = kFullHpMillionths;
    hero.SetHpPercent(1);
}

void CloseEntryWindows() {
    ManagerScreen& manager = Screens().Manager();
    if (manager.IsWndShow(eUIForbiddenLandType)) manager.HideWnd(eUIForbiddenLandType);
    if (manager.IsWndShow(eUIAbyssLandType)) {
        Screens().SelectTeam().OnCopymapEnter();
        manager.HideWnd(eUIAbyssLandType);
    }
}

// Activities other than the two handled here reopen nothing, and neither does a call made while
// the common window is showing.
void ReopenEntryWindow(_eActivityType activity) {
    if (Screens().Manager().IsWndShow(eUICommonType)) return;
    if (activity == eActivityTypeForbiddenLand) Screens().World().OnClickWorldrFunc(kHubForbiddenLand);
    if (activity == eActivityTypeAbyssLand) {
        Screens().World().OnClickWorldrFunc(kHubAbyssLand);
        Screens().Manager().ShowWnd(eUIAbyssLandType);
    }
}

// The price is taken whole or not at all: with 2 tickets held and a price of 3, the balance stays
// at 2 and the caller carries on without being told.
void PayIfAffordable(Player& player, _eMoneyType type, uint32_t price) {
    if (player.GetMoney(type) >= price) Pay(player, type, price);
}

void BeginRun(Player& player, _eActivityType activity) {
    if (activity == eActivityTypeAbyssLand) PayIfAffordable(player, eMoneyAbyssLandTicket, 1);
    if (activity == eActivityTypeForbiddenLand) {
        PayIfAffordable(player, eMoneyForbiddenLandTicket, Tables()->GetActivityConfig()->uForbiddenLanTicketNeed);
    }
    // Every hero on the roster is healed, not just the team, since others may join during the run.
    for (const auto& hero : player._listMolin) RestoreHp(*hero);
    // The snapshot of the balances is taken after the ticket step, so the order of these lines
    // decides what it holds.
    player._playerdata->arrCopymapMoneyRecord = player._playerdata->arrMoney;

    ItemPackage& normal = *player._arrBackpack[eBackpackTypeNormal];
    // The loop walks a copy of the list because RemoveEntry changes the original. The copy also
    // keeps each item alive between leaving one backpack and entering the other.
    for (const auto& item : ItemList(normal._listItem)) {
        // Items without a table row have no adventure flag to read, so they stay where they are.
        if (!item->GetData() || item->GetData()->_uAdventureFlag == eIAFNone) continue;
        normal.RemoveEntry(item.get());
        player._arrBackpack[eBackpackTypeAdventure]->AddItem(item.get());
    }
}

void BringLootHome(Player& player) {
    ItemPackage& carried = *player._arrBackpack[eBackpackTypeAdventure];
    for (const auto& item : ItemList(carried._listItem)) {
        const ItemData* row = item->GetData();
        // The flag decides between three outcomes. Items marked eIAFForever stay in the adventure
        // backpack, those marked eIAFNone move to the normal one, and the rest are removed and go
        // nowhere.
        if (!row || row->_uAdventureFlag == eIAFForever) continue;
        carried.RemoveEntry(item.get());
        if (row->_uAdventureFlag == eIAFNone) player._arrBackpack[eBackpackTypeNormal]->AddItem(item.get());
    }
}

void ExchangeRunCoins(Player& player) {
    // The balance is read before it is set to zero below, and its 64-bit type keeps the product
    // from wrapping at 32 bits. At a rate of 10, 30 trader coins would become 300 coins.
    const uint64_t traderCoins = player.GetMoney(eMoneyTraderCoin);
    Earn(player, eMoneyCoin, traderCoins * GameDataConfig::_uTraderCoinToCoin);
    player.SetMoney(eMoneyTraderCoin, 0);
    // Herbs coins are not exchanged; what is left of them ends with the run.
    player.SetMoney(eMoneyHerbsCoin, 0);
}

void RecordPassedLevel(Player& player, _eActivityType played, _eCopymapType kind, uint32_t level) {
    StoreAt(player._playerdata->arrActivityPassStep, played, level);
    const MapLevelData* passed = Tables()->GetMapLevelConfig()->GetMapLevelData(kind, level);
    const MapLevelData* next = Tables()->GetMapLevelConfig()->GetMapLevelData(kind, level + 1);
    // A stage counts as finished when the next level belongs to another one. If level 10 is in
    // stage 1 and level 11 in stage 2, passing level 10 records stage 1, while passing level 9
    // records nothing.
    if (played == eActivityTypeForbiddenLand && passed && next && passed->uStageLevel != next->uStageLevel) {
        player.SetAchievementData(eATForbiddenLandLevel, passed->uStageLevel);
    }
}

void CloseHandPortal(_stPlayerData& record) {
    record.uHandPortMapLevel = record.uHandPortPosition = 0;
}

void ForgetPosition(_stPlayerData& record) {
    record.xCopymapBlockPosition = record.yCopymapBlockPosition = Player::_COPYMAP_SCENE_INIT_XY_;
}

void CountInForbiddenLand(Player& player, _eMissionActivityType mission) {
    if (ActivityOf(Run(player)) == eActivityTypeForbiddenLand) player.MissionActivityAddMissionData(mission, 1);
}

void CountClearedBlock(Player& player, _eBFuncType func) {
    _stCopymapInfo& run = Run(player);
    // Monster blocks are recognised by a predicate and leave early, so the switch below deals with
    // the other kinds only.
    if (IsMonsterFunc(func)) {
        player.AddRemainsRuneSKeyValue(eRRSCTWinAdventureBattle, 1);
        CountInForbiddenLand(player, eMATAbyssAdventureKill);
        // A monster that is not the normal kind is logged as elite or above, bosses included; a
        // boss also sets its own bit in the run's mask.
        const bool normal = func == eBFTMonsterNormalCheck;
        run.AddCopymapLogData(normal ? eCLTKillNormalMonsterAmount : eCLTKillEliteAboveMonsterAmount, 1);
        if (func == eBFTMonsterBoss) run.uMask |= Bit(eCMTKillLevelBoss);
        return;
    }
    switch (func) {
        case eBFTNextLevel:
            player.AddRemainsRuneSKeyValue(eRRSCTPassMapLevel, 1);
            run.AddCopymapLogData(eCLTLevels, 1);
            break;
        case eBFTChestNormal:
        case eBFTChestMiddle:
        case eBFTChestLarge:
            player.AddRemainsRuneSKeyValue(eRRSCTOpenChest, 1);
            CountInForbiddenLand(player, eMATAbyssAdventureChest);
            run.AddCopymapLogData(eCLTOpenChestsAmount, 1);
            break;
        case eBFTBreakBox:
            player.AddRemainsRuneSKeyValue(eRRSCTBreakThings, 1);
            CountInForbiddenLand(player, eMATAbyssAdventureBreak);
            run.AddCopymapLogData(eCLTBreakThingAmount, 1);
            break;
        case eBFTGatherHerbs:
        case eBFTGatherMine: run.AddCopymapLogData(eCLTGatherAmount, 1); break;
        case eBFTOpenHiddenArea: run.AddCopymapLogData(eCLTHiddenAreaAmount, 1); break;
        case eBFTKingMine: run.AddCopymapLogData(eCLTKingMineAmount, 1); break;
        case eBFTShrine: player.AddRemainsRuneSKeyValue(eRRSCTShrineTimes, 1); break;
        // Kinds not listed are cleared without being counted.
        default: break;
    }
}

void JoinSavedTeam(Player& player, _eActivityType activity, Molin* hero) {
    // A hero who is already in the saved team or the current one must not take a second slot.
    if (std::ranges::count(SavedTeam(player, activity), hero) > 0 || player.GetTeamMember(hero->GetId())) return;
    for (uint32_t position = 0; position < kTeamSlots; ++position) {
        // A stored id of 0 marks a free slot, and the first one is used: with ids 7, 0 and 9 the
        // hero goes to position 1. When no slot is free the team stays as it is.
        if (player._playerdata->GetTeamSettting(activity, position, 0) != 0) continue;
        player._playerdata->SetTeamSetting(activity, position, hero->GetId(), 0);
        return;
    }
}

}  // namespace

// With bNew the run is paid for and prepared, with bNext only the position is forgotten, and with
// neither a saved run resumes where the player stood. bSweep stops before the map is entered.
void Player::AdventureForReady(const MSG_INFO_ACTION& msg, bool bNew, bool bNext, bool bSweep) {
    std::shared_ptr<_stCopymapInfo> run = msg.stCopymapInfo;
    if (!run) return;
    const _eActivityType activity = ActivityOf(*run);
    if (!bSweep) CloseEntryWindows();
    _playerdata->ucAdventureMode = static_cast<uint8_t>(msg.uData2);
    if (bNew || bNext) ForgetPosition(*_playerdata);
    if (bNew) BeginRun(*this, activity);
    // A level that is merely swept has had its start costs handled by now and must not open a map
    // or replace the run record.
    if (bSweep) return;

    const bool adventure = GobalFun::isAdventureCopymap(activity);
    _playerdata->idCopymapItemUUID = msg.uData4;
    // Both adventure activities share one marker instead of a map id. AdventureForFinish looks for
    // it to decide whether the player's run record has to be reset.
    _playerdata->idCopymap = adventure ? kAdventureRun : run->idCopymap;
    CloseHandPortal(*_playerdata);
    if (adventure) {
        // The map and the player work on one record.
        Run(*this) = *run;
        // This pointer shares ownership with the player data but points at the record inside it,
        // so the player data stays alive for as long as the map holds the record.
        run = std::shared_ptr<_stCopymapInfo>(_playerdata, &Run(*this));
    }
    SetGameActivity(activity);
    App()->EnterCopymap(run);
}

void Player::AdventureSweep(const MSG_INFO_ACTION& msg) {
    if (!msg.stCopymapInfo) return;
    ForgetPosition(*_playerdata);
    const uint32_t last = msg.stCopymapInfo->uLevel;
    const MapLevelData* first =
        Tables()->GetMapLevelConfig()->GetStageLevelBegin(msg.stCopymapInfo->getCurrentCopymapType(), last);
    if (!first) return;
    // The first level of the stage starts the run and the last one enters the map. For a stage
    // beginning at 11 and a sweep to 13, level 11 pays, 12 passes by and 13 opens. If both are the
    // same level, one call does everything.
    for (uint32_t level = first->uMapLevel; level <= last; ++level) {
        const bool begins = level == first->uMapLevel;
        AdventureForReady(msg, begins, begins, level != last);
    }
}

void Player::AdventureSweepRuneSelectContinue(uint32_t uData1, uint32_t uData2, uint32_t uData3) {
    _stCopymapInfo* level = RunOnMap();
    if (!level) return;
    level->arrCurrentCopymapRuneSelect = {uData1, uData2, uData3};
    // Three zeros mean there is no rune to choose, so the sweep goes on to ask for its chest
    // reward if the run's mask has that flag.
    if (uData1 != 0 || uData2 != 0 || uData3 != 0) {
        ShowRuneChoice(*this);
    } else if (HasBit(Run(*this).uMask, eCMTSweepChestFlag)) {
        Net()->Request_Action(actionCopymapSweepGetReward);
    }
}

void Player::AdventureClearBlock(uint32_t uFunc, uint32_t idxFuncBlock, uint32_t uFuncBlockExtData) {
    _stCopymapInfo* level = RunOnMap();
    if (!level) return;
    // The index comes from the caller and is checked before it is used. The clearing is counted
    // below even when the index is out of range.
    if (InRange(level->arrCopymapBlockData, idxFuncBlock)) {
        level->arrCopymapBlockData[idxFuncBlock] = uFuncBlockExtData;
        level->clearBlock(static_cast<int32_t>(idxFuncBlock));
    }
    CountClearedBlock(*this, static_cast<_eBFuncType>(uFunc));
}

void Player::OnGetRune(const ItemList&, uint32_t uSystemFlag) {
    if (uSystemFlag == 0) {
        // Only a rune with system flag 0 ends the pending choice; emptying the record keeps the
        // same three from being offered again.
        if (_stCopymapInfo* level = RunOnMap()) level->arrCurrentCopymapRuneSelect = {};
        VirtualMolin* caster = GetVirtualMolin();
        const uint32_t effects = caster ? caster->RemainsRuneLikeActiveByCondition(eRRLECOnGet) : 0;
        // When one of the triggered effects restores health, the team's new health is stored and
        // sent at once.
        if (HasBit(effects, eRRLEFHPRecoveryPercent)) SaveAdventureTeamHP(true);
    }
    CalaculateTeamAttr(false);
}

void Player::AdventureRemainsChestOpen(uint32_t uHCoin, uint32_t idRemain1, uint32_t idRemain2, uint32_t idRemain3,
                                       uint32_t) {
    // The value is the new balance, not a gain, so it replaces the old one.
    SetMoney(eMoneyHerbsCoin, uHCoin);
    Run(*this).arrCurrentCopymapRemainsSelect = {idRemain1, idRemain2, idRemain3};
    Run(*this).AddCopymapLogData(eCLTRemainsChestAmount, 1);
    CountInForbiddenLand(*this, eMATAbyssAdventureRemains);
    if (Screens().Manager().IsWndShow(eUINolveType)) Screens().Nolve().CheckRemainsChest(false);
}

void Player::AdventureForFinish(uint32_t type, uint32_t uActivity, uint32_t, uint32_t uLevel) {
    // The activity is read first because the run record may be reset further down, and the entry
    // window to reopen depends on it.
    const _eActivityType played = ActivityOf(Run(*this));
    if (type == kReturnedToTown)
        PayIfAffordable(*this, eMoneyDiamond, Tables()->GetGameConfig()->_uReturnCityCostDiamond);
    if (type == kLevelPassed) {
        RecordPassedLevel(*this, played, _stCopymapInfo::getCopymapType(static_cast<_eActivityType>(uActivity)),
                          uLevel);
    }
    ExchangeRunCoins(*this);
    for (const auto& hero : _listMolin) RestoreHp(*hero);
    CloseHandPortal(*_playerdata);
    BringLootHome(*this);
    // This test has to come before the id is set to 0, or an adventure run could no longer be told
    // from others and its record would remain.
    if (_playerdata->idCopymap == kAdventureRun) Run(*this) = _stCopymapInfo();
    _playerdata->idCopymap = 0;
    App()->LeaveNolve(false);
    ReopenEntryWindow(played);
}

void Player::ReliveAdventureTeam(uint32_t uDiamonds, uint32_t uVideoFlag) {
    SetMoney(eMoneyDiamond, uDiamonds);
    // A revival by video leaves a mark in the run's mask; one without it changes only the balance
    // and the health.
    if (uVideoFlag != 0) Run(*this).uMask |= Bit(eCMTReliveFlag);
    for (Molin* hero : Explorers(*this)) RestoreHp(*hero);
    // Those who fell in a fight have left the fighting team.
    SetGameActivity(ActivityOf(Run(*this)));
    PlayAnim(eMolinAnimIdle, true);
    PlayFX(kHealEffect);
}

void Player::SetAdventureTeamHP() {
    for (uint32_t position = 0; position < kTeamSlots; ++position) {
        // Copies stored health to the live team, the opposite direction to SaveAdventureTeamHP.
        // The cast yields null for an empty slot or a member that is not a Molin, and such slots
        // are skipped.
        if (auto* hero = dynamic_cast<Molin*>(GetTeamMemberByIdx(position))) {
            hero->SetHpPercent(HpFraction(hero->_info->uHPMillionPercent));
        }
    }
}

void Player::SaveAdventureTeamHP(bool bMsg) {
    const _stCopymapInfo* level = RunOnMap();
    // Outside a dungeon nothing is stored or sent, whatever bMsg says.
    if (!level) return;
    for (Molin* hero : SavedTeam(*this, ActivityOf(*level))) StoreHp(*hero);
    if (bMsg) Net()->Request_CopymapAction(this, true, eCAMove);
}

void Player::AdventureReliveMolin(uint32_t idM) {
    const _eActivityType activity = ActivityOf(Run(*this));
    if (Molin* hero = GetMolin(idM)) {
        hero->Relive(1);
        hero->_info->uHPMillionPercent = kFullHpMillionths;
        // The hero joins before the save below, because that save covers the heroes of the saved
        // team only.
        JoinSavedTeam(*this, activity, hero);
        Screens().Manager().ShowDialogTip(GameTxt(eCTDReliveHero, hero->GetData()->getName()));
        PlayFX(kHealEffect);
    }
    SaveAdventureTeamHP(true);
    SetGameActivity(activity);
}

void Player::AdventureTeamAddHP(float fAddPercent) {
    for (Molin* hero : Explorers(*this)) {
        // Fallen heroes are left out, so this healing cannot bring anyone back.
        if (hero->_info->isAdventureDead()) continue;
        // A revival adds its share to the health left, so the hero ends with that health and the share.
        hero->Relive(fAddPercent);
        StoreHp(*hero);
    }
    PlayFX(kHealEffect);
    SaveAdventureTeamHP(true);
}

bool Player::isAdventureTeamerAllDead() const {
    // A fallen team and an empty one give the same answer: with no hero flagged as a team member
    // the result is true.
    return std::ranges::none_of(_listMolin, [](const auto& hero) {
        return hero->_info->isAdventureTeamer() && !hero->_info->isAdventureDead();
    });
}

Molin* Player::GetExploreAvater() const {
    // The hero flagged as avatar comes first, then the front of the saved team, then the first
    // hero of the roster.
    for (const auto& hero : _listMolin) {
        if (hero->_info->isAdventureAvater()) return hero.get();
    }
    const std::vector<Molin*> team = SavedTeam(*this, ActivityOf(Run(*this)));
    return team.empty() ? GetMolinByIdx(0) : team.front();
}

void Player::SetExploreAvater(uint32_t idM) {
    // Setting the flag on every hero keeps at most one avatar. An id that matches nobody clears
    // them all.
    for (const auto& hero : _listMolin) hero->_info->SetAdventureAvater(hero->_info->id == idM);
    Net()->Request_Action(actionAdventureSetAvater, idM);
    RebuildAvatar(*this);
}

std::vector<std::shared_ptr<Molin>> Player::GetAdventureList(uint32_t uLimitLev, uint32_t uAmountNeed,
                                                             bool bClearAdventureFlag) {
    std::vector<std::shared_ptr<Molin>> fit;
    for (const auto& hero : _listMolin) {
        // The flag is cleared before the fitness test, so heroes who do not qualify lose it too.
        if (bClearAdventureFlag) hero->_info->setAdventureTeamer(false);
        if (hero->GetLevel() >= uLimitLev && hero->GetStepLev() > 1) fit.push_back(hero);
    }
    ExchangeSort(fit, [](const auto& a, const auto& b) { return a->GetPower() < b->GetPower(); });
    // The order from the sort decides who is cut. The minimum stops resize from padding with null
    // pointers: with 3 fit heroes and 5 asked for, the list has 3 entries.
    fit.resize(std::min<size_t>(fit.size(), uAmountNeed));
    return fit;
}

}  // namespace tarnvale
