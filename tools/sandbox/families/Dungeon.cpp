// Runs through the Abyss Land and the Forbidden Land. The client walks and fights, and reports its heroes' health;
// the server keeps track of the blocks that have been used, and hands out what they give.
#include "data/tables/MapLevelConfig.h"
#include "sandbox/families/dungeon/Run.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

using namespace dungeon;
using Report = MSG_INFO_COPYMAP_ACTION;

// Counted over the named heroes only; empty places in the report don't help.
constexpr size_t kLeastExplorers = 5;
// Data word 1 of the exit's action 5, and of action 9.
constexpr uint32_t kFinishStage = 2;
// The client sends the last two when it leaves. A passed stage can't be claimed that way, since
// Leave refuses 0 and only FinishStage uses it.
enum Ending : uint32_t { kStagePassed = 0, kWentHome = 1, kGaveUp = 2 };
// Set from a won fight until its monster's block is reported.
constexpr char kFightWon[] = "dungeonFightWon";

// The hero that walks the map, chosen as the client chooses it before a run.
uint32_t CurrentAvatar(const Role& role) {
    // A hero already marked comes first, then the first of the campaign team that the role still
    // has, then simply the first hero. The last step needs a role with at least one hero.
    for (const auto& hero : role.data.listMolin) {
        if (hero->isAdventureAvater()) return hero->id;
    }
    for (const uint32_t id : role.data.arrTeamSetting[_stPlayerData::GetTeamType(eActivityTypeCampaign)]) {
        if (role.FindHero(id)) return id;
    }
    return role.data.listMolin.front()->id;
}

void MarkAvatar(Role& role, uint32_t id) {
    Require(role.Hero(id).isAdventureTeamer(), "that hero is not on the run");
    // Sets the mark on one hero and takes it from all others in the same pass, so there are never
    // two avatars.
    for (const auto& hero : role.data.listMolin) hero->SetAdventureAvater(hero->id == id);
}

void EnlistExplorers(Role& role, const Report& report, const MapLevelData& level) {
    // The marks of an earlier run must go first, because the loop below uses them to recognise a
    // hero that is named twice.
    for (const auto& hero : role.data.listMolin) hero->setAdventureTeamer(false);
    size_t count = 0;
    for (const uint32_t id : report.arrHeroId) {
        if (id == 0) continue;
        _stMolinInfo& hero = role.Hero(id);
        Require(!hero.isAdventureTeamer() && hero.ucStepLev > 1 && role.HeroLevel(hero) >= level.uHeroLimitLevel,
                "that hero may not enter");
        hero.setAdventureTeamer(true);
        ++count;
    }
    Require(count >= kLeastExplorers, "too few heroes");
    // Comes after the enlisting, since MarkAvatar accepts only a hero that is on the run.
    if (report.uData3 != 0 && report.uData3 != CurrentAvatar(role)) MarkAvatar(role, report.uData3);
}

// A run begins after the last passed level; a sweep repeats that level.
void StartRun(Role& role, const Report& report, Entry entry) {
    // With a run already under way the request is dropped without an error, and that run stays as
    // it is.
    if (role.data.idCopymap != 0) return;
    // Must come before the lookup below, which uses the activity as an index.
    Require(report.uData1 == eActivityTypeAbyssLand || report.uData1 == eActivityTypeForbiddenLand, "no such dungeon");
    const auto activity = static_cast<_eActivityType>(report.uData1);
    // With 12 levels passed, a new run starts at level 13 and a sweep at level 12.
    const uint32_t number = role.data.arrActivityPassStep[activity] + (entry == Entry::Sweep ? 0u : 1u);
    const MapLevelData& level =
        Found(role.tables.GetMapLevelConfig()->GetMapLevelData(_stCopymapInfo::getCopymapType(activity), number),
              "no such level");
    EnlistExplorers(role, report, level);
    Begin(role, activity, number, entry);
}

void Enter(Role& role, const Report& report) {
    StartRun(role, report, Entry::NewRun);
}

void Sweep(Role& role, const Report& report) {
    StartRun(role, report, Entry::Sweep);
}

// A chest for each level that the sweep passed over.
void ClaimSweepReward(Role& role, Request&) {
    Require(HasBit(Run(role).uMask, eCMTSweepChestFlag), "nothing was swept");
    // The flag is taken back before the chests are opened, so one sweep pays once.
    SetBit(Run(role).uMask, eCMTSweepChestFlag, false);
    Reward reward(role.world);
    // Every chest is rolled on its own: at level 12 that makes twelve separate rolls.
    for (uint32_t i = 0; i < Level(role).uCopymapLevel; ++i) reward.Add(LootOf(role, eBFTChestMiddle));
    role.SendReward(actionCopymapSweepGetReward, {}, reward);
}

// Keeps the health and the position. False for a report that was on its way when its level ended.
bool Keep(Role& role, const Report& report) {
    // The first test has to stay first, so that the run is consulted only while there is one.
    if (role.data.idCopymap == 0 || report.usMapLev != Run(role).uLevel) return false;
    for (size_t i = 0; i < report.arrHeroId.size(); ++i) {
        // Ids that find no hero, and heroes that are not on the run, are passed over, so a report
        // can't change their health. Values above full health are cut to it.
        _stMolinInfo* hero = role.FindHero(report.arrHeroId[i]);
        if (hero && hero->isAdventureTeamer())
            hero->uHPMillionPercent = std::min(report.arrHeroHPMillionPercent[i], kFullHealth);
    }
    role.data.xCopymapBlockPosition = report.xLocal;
    role.data.yCopymapBlockPosition = report.yLocal;
    return true;
}

void CountInForbiddenLand(Role& role, _eMissionActivityType mission) {
    if (Run(role).ucActivity == eActivityTypeForbiddenLand) role.CountActivity(mission);
}

// What the client counts when it reads reply 159.
void CountUsedBlock(Role& role, _eBFuncType func) {
    _stCopymapInfo& run = Run(role);
    if (IsMonsterFunc(func)) {
        role.GrowRemains(eRRSCTWinAdventureBattle, 1);
        CountInForbiddenLand(role, eMATAbyssAdventureKill);
        // Everything but a normal monster goes into the elite count, the boss included; the boss
        // also sets its own mark on the run.
        run.AddCopymapLogData(
            func == eBFTMonsterNormalCheck ? eCLTKillNormalMonsterAmount : eCLTKillEliteAboveMonsterAmount, 1);
        if (func == eBFTMonsterBoss) SetBit(run.uMask, eCMTKillLevelBoss);
        return;
    }
    switch (func) {
        case eBFTNextLevel: role.GrowRemains(eRRSCTPassMapLevel, 1); return run.AddCopymapLogData(eCLTLevels, 1);
        case eBFTChestNormal:
        case eBFTChestMiddle:
        case eBFTChestLarge:
            role.GrowRemains(eRRSCTOpenChest, 1);
            CountInForbiddenLand(role, eMATAbyssAdventureChest);
            return run.AddCopymapLogData(eCLTOpenChestsAmount, 1);
        case eBFTBreakBox:
            role.GrowRemains(eRRSCTBreakThings, 1);
            CountInForbiddenLand(role, eMATAbyssAdventureBreak);
            return run.AddCopymapLogData(eCLTBreakThingAmount, 1);
        case eBFTGatherHerbs:
        case eBFTGatherMine: return run.AddCopymapLogData(eCLTGatherAmount, 1);
        case eBFTOpenHiddenArea: return run.AddCopymapLogData(eCLTHiddenAreaAmount, 1);
        case eBFTKingMine: return run.AddCopymapLogData(eCLTKingMineAmount, 1);
        case eBFTShrine: return role.GrowRemains(eRRSCTShrineTimes, 1);
        // Other blocks are still used up and rewarded by ClearBlock; they just have no counter.
        default: return;
    }
}

// Whether the level has a block of that function that has, or has not, been used.
bool HasBlock(Role& role, _eBFuncType func, bool used) {
    return std::ranges::any_of(Run(role).arrCopymapBlockData, [&](uint32_t word) {
        return _stCopymapInfo::getBlockFunc(word) == static_cast<uint32_t>(func) &&
               _stCopymapInfo::isBlockClear(word) == used;
    });
}

void FinishStage(Role& role) {
    Require(!NextInStage(role), "the stage goes on");
    // It asks for an unused boss block, so a level without any boss passes as well.
    RequireOrTell(!HasBlock(role, eBFTMonsterBoss, false), "The master of this level still stands.");
    End(role, kStagePassed, role.Roll(Level(role).idBossDroptableId));
}

void ClearBlock(Role& role, const Report& report) {
    if (!Keep(role, report)) return;
    // A reference into the run, not a copy: `word` keeps pointing at the stored block while it is
    // cleared below.
    auto& words = Run(role).arrCopymapBlockData;
    const auto word = std::ranges::find_if(words, [&](uint32_t each) {
        // Zero words are skipped before their position is read, since they would decode to a
        // position too.
        return each != 0 && _stCopymapInfo::getBlockX(each) == report.xBlock &&
               _stCopymapInfo::getBlockY(each) == report.yBlock;
    });
    // A repeated report of a used block ends here quietly, so its loot is given once.
    if (word == words.end() || _stCopymapInfo::isBlockClear(*word)) return;

    const auto func = static_cast<_eBFuncType>(_stCopymapInfo::getBlockFunc(*word));
    // The exit has two uses. With kFinishStage it ends the run; otherwise it is used up like any
    // other block, and the last line of this function moves on to the next level.
    if (func == eBFTNextLevel && report.uData1 == kFinishStage) return FinishStage(role);
    // The key is not an item: the door opens once a key monster's block on this level has been
    // used.
    if (func == eBFTLockDoor) Require(HasBlock(role, eBFTMonsterKey, true), "the door is locked");
    // Takes the mark away while testing it, so one won fight pays for one monster, and the next
    // needs a fight of its own.
    if (IsMonsterFunc(func)) Require(std::exchange(role.State(kFightWon), {}).IsTrue(), "the monster was not beaten");

    const auto index = static_cast<uint32_t>(word - words.begin());
    Run(role).clearBlock(static_cast<int32_t>(index));
    // Sent after the clearing, so the third data word shows the block as it now stands.
    role.SendReward(actionCopymapFuncClear, {.role = static_cast<uint32_t>(func), .d2 = index, .d3 = *word},
                    LootOf(role, func));
    CountUsedBlock(role, func);
    // Comes last, because the loot and the counts above belong to the level being left.
    if (func == eBFTNextLevel) GoToNextLevel(role);
}

// A run without enlisted heroes also counts as wiped out, as there is nobody left standing.
bool IsWipedOut(const Role& role) {
    return std::ranges::none_of(role.data.listMolin,
                                [](const auto& hero) { return hero->isAdventureTeamer() && !hero->isAdventureDead(); });
}

void Revive(Role& role, const Report& report) {
    // Asked before Keep, which overwrites the health with the client's report. The team may be
    // revived if it was down either before or after that.
    const bool wasWipedOut = IsWipedOut(role);
    if (!Keep(role, report) || !(wasWipedOut || IsWipedOut(role))) return;
    if (report.uData2 != 0) {
        // Uses up the run's own revival mark in place of diamonds.
        ClaimBit(Run(role).uMask, eCMTReliveFlag);
    } else {
        role.Pay(eMoneyDiamond, role.tables.GetGameConfig()->_uReliveCostDiamond);
    }
    for (const auto& hero : role.data.listMolin) {
        if (hero->isAdventureTeamer()) hero->uHPMillionPercent = kFullHealth;
    }
    role.Send(actionCopymapRelive, {.role = role.Money(eMoneyDiamond), .d1 = report.uData2});
}

Reward Chosen(Role& role, const std::array<uint32_t, 3>& offer, const Report& report) {
    // The place and the id must both match the offer. The test against 0 is needed because an
    // emptied offer holds zeros, which an id of 0 would match.
    Require(report.uData2 != 0 && At(offer, report.uData1) == report.uData2, "that was not on offer");
    return Reward(role.world).Add(report.uData2);
}

void ChooseRune(Role& role, const Report& report) {
    if (!Keep(role, report)) return;
    // The offer is emptied as it is read, so each one yields a single rune.
    const Reward rune = Chosen(role, std::exchange(Run(role).arrCurrentCopymapRuneSelect, {}), report);
    role.SendReward(actionCopymapInstallRune, {}, rune);
    // An empty offer makes the client ask for what the sweep has earned.
    if (HasBit(Run(role).uMask, eCMTSweepChestFlag)) role.Send(actionSweepRuneSelect);
}

void OpenRemainsChest(Role& role, const Report& report) {
    if (!Keep(role, report)) return;
    // A reference on purpose: Chosen checks the old offer through it, and the reply below, sent
    // after OfferRemains, reads what stands there by then. A copy would send the old three again.
    const auto& offer = Run(role).arrCurrentCopymapRemainsSelect;
    const Reward remains = Chosen(role, offer, report);
    role.Pay(eMoneyHerbsCoin, role.tables.GetMapLevelConfig()->uRemainsChestCost);
    OfferRemains(role);
    role.SendReward(actionCopymapRemainsChestSelect,
                    {.role = role.Money(eMoneyHerbsCoin), .d2 = offer[0], .d3 = offer[1], .d4 = offer[2]}, remains);
    Run(role).AddCopymapLogData(eCLTRemainsChestAmount, 1);
    CountInForbiddenLand(role, eMATAbyssAdventureRemains);
}

void Leave(Role& role, const Report& report) {
    if (!Keep(role, report)) return;
    // Keep has just stored the reported health, so giving up is judged by the latest state of the
    // team.
    Require(report.uData1 == kWentHome || (report.uData1 == kGaveUp && IsWipedOut(role)), "the run cannot end so");
    // Like the client, the server lets a player go who cannot pay.
    const uint32_t fee = role.tables.GetGameConfig()->_uReturnCityCostDiamond;
    // With a fee of 50, a player with 30 diamonds leaves and keeps them. Giving up costs nothing.
    if (report.uData1 == kWentHome && role.Money(eMoneyDiamond) >= fee) role.Pay(eMoneyDiamond, fee);
    End(role, report.uData1, Reward(role.world));
}

void SetHandPortal(Role& role, Request& request) {
    // Level 0 takes the portal away; otherwise it can only stand on the level the run is on.
    Require(request.d2 == 0 || request.d2 == Run(role).uLevel, "not on that level");
    role.data.uHandPortMapLevel = request.d2;
    role.data.uHandPortPosition = request.d3;
}

void BeginFight(Role& role, const Fight& fight) {
    Require(Run(role).ucActivity == fight.activity, "another dungeon");
}

// The loot comes with the monster's block, and an echoed level would count as a passed one.
void FinishFight(Role& role, Fight& fight) {
    fight.level = 0;
    // Each fight overwrites the mark, so a defeat after a victory takes it away again if the
    // monster's block was not reported in between.
    role.State(kFightWon) = fight.winFlag != 0;
}

}  // namespace

void RegisterDungeon(Rules& rules) {
    rules.dungeon.Add(eCAEnter, Enter);
    rules.dungeon.Add(eCASweep, Sweep);
    // A move needs nothing beyond the storing of health and position, so Keep serves as the
    // handler itself.
    rules.dungeon.Add(eCAMove, Keep);
    rules.dungeon.Add(eCAReliveTeam, Revive);
    rules.dungeon.Add(eCABlockClear, ClearBlock);
    rules.dungeon.Add(eCASelectRune, ChooseRune);
    rules.dungeon.Add(eCARemainsChest, OpenRemainsChest);
    rules.dungeon.Add(eCAExit, Leave);
    rules.actions.Add(actionAdventureSetAvater, [](Role& role, Request& request) { MarkAvatar(role, request.d1); });
    rules.actions.Add(actionCopymapHandportAction, SetHandPortal);
    rules.actions.Add(actionCopymapSweepGetReward, ClaimSweepReward);
    for (const _eActivityType activity : {eActivityTypeAbyssLand, eActivityTypeForbiddenLand})
        rules.fights.Add(activity, {.begin = BeginFight, .finish = FinishFight});
    // A run outlasts the connection: a role that enters in the middle of one is sent its level
    // again.
    rules.entered.Add([](Role& role) {
        if (role.data.idCopymap != 0) SendLevel(role, Entry::Resume);
    });
}

}  // namespace tarnvale::sandbox
