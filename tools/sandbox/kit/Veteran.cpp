/*
 * Turns a role into one that is far into the game. MakeVeteran raises its levels until the
 * features unlock, then adds heroes with a ready team, then money and items. What is added is
 * chosen by walking the game's tables, so new rows there are picked up without a change here.
 */
#include "data/tables/CampaignLevelConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "sandbox/kit/Kit.h"
#include "sandbox/kit/RoleLife.h"

namespace tarnvale::sandbox {
namespace {

// About a match for the stage that the veteran has reached.
constexpr uint32_t kLeadStep = 8;
constexpr uint32_t kLeadLevel = 80;
constexpr uint32_t kEliteStep = 4;
constexpr uint32_t kBenchLevel = 30;
constexpr uint32_t kSpareCopies = 3;
constexpr uint32_t kSummonsMade = 100;
constexpr uint32_t kStackSize = 20;
constexpr size_t kMostItems = 250;

void OpenEveryFeature(Role& role) {
    _stPlayerData& data = role.data;
    for (const auto& needs : role.tables.GetGameConfig()->arrLock_Condition) {
        // A level that nobody can reach keeps a feature switched off.
        if (needs[GameDataConfig::kLockPlayerLevel] > role.tables.GetGameConfig()->_uPlayerMaxLevel) continue;
        if (needs[GameDataConfig::kLockMapLevel] > role.tables.GetCampaignLevelConfig()->_uMaxLevel) continue;
        // Each value only rises, so the role ends at the highest need of the reachable features:
        // needs of level 20 and 35 leave it at 35 or more.
        data.uLevel = std::max(data.uLevel, needs[GameDataConfig::kLockPlayerLevel]);
        data.uCampaignLevel = std::max(data.uCampaignLevel, needs[GameDataConfig::kLockMapLevel]);
        data.ucVipLevel =
            static_cast<uint8_t>(std::max<uint32_t>(data.ucVipLevel, needs[GameDataConfig::kLockVipLevel]));
    }
    // The lines from here on copy the levels, so they must follow the loop that settles them.
    data.usPlayerLevelRewardStep = static_cast<uint16_t>(data.uLevel);
    data.uLearnMask = UINT32_MAX;
    data.arrFunctionOpenMask.fill(UINT32_MAX);
    data.uSpinTotalTimes = kSummonsMade;
    data.uLastGotIdleRewardTime -= Calendar::kSecondsPerHour;
    role.RaiseAchievement(eATPlayerLevel, data.uLevel);
    role.RaiseAchievement(eATCampaign, data.uCampaignLevel);
    role.SetTrials({eLTMTPlayerLevelReach0}, data.uLevel);
}

uint32_t AddTrainedHero(Role& role, uint32_t kind, uint32_t step, uint32_t level) {
    const MolinDataConfig& heroes = *role.tables.GetMolinConfig();
    const auto hero = role.AddHero(kind, kEliteStep);
    // The step is held to what a hero of this elite step can reach, and the level cap below is
    // looked up by that step, counted from 1.
    hero->ucStepLev = static_cast<uint8_t>(std::min(step, heroes.GetMaxStep(kEliteStep)));
    // Some levels short of the cap, so that there is still something to upgrade.
    const uint32_t cap = AtOrLast(heroes._listMolinStepMaxLevel, hero->ucStepLev - 1);
    // A cap of 50 allows level 45, so a lead gets 45 instead of 80, while a bench hero keeps its
    // 30.
    hero->usLevel = static_cast<uint16_t>(std::min(level, cap - cap / 10));
    return hero->id;
}

// One of every kind in the book, a strong team among them, and copies to awaken or dismiss.
void AddHeroes(Role& role) {
    std::vector<uint32_t> kinds;
    for (const MolinData& row : role.tables.GetMolinConfig()->_listData) {
        if (row.ucHeroFlag != 0) kinds.push_back(row.id);
    }
    auto& team = role.data.arrTeamSetting[eTeamDefault];
    // Spreads the leads over the book. With 40 kinds and a team of 5 the stride is 8, so leads are
    // sought from positions 0, 8, 16, 24 and 32. The minimum of 1 covers a book with fewer kinds
    // than the team has slots.
    const size_t stride = std::max<size_t>(kinds.size() / team.size(), 1);
    size_t leads = 0;
    for (size_t i = 0; i < kinds.size(); ++i) {
        // The book also lists heroes that no team may take.
        const bool mayFight = role.tables.GetMolinConfig()->GetData(kinds[i])->ucHeroFlag == 1;
        // A kind that may not fight does not use up a slot; the next one that may takes it.
        if (mayFight && i >= leads * stride && leads < team.size()) {
            team[leads++] = AddTrainedHero(role, kinds[i], kLeadStep, kLeadLevel);
        } else {
            AddTrainedHero(role, kinds[i], kEliteStep, kBenchLevel);
        }
    }
    // Three copies of each: step 4 takes the kind at index 1, step 2 the one at index 3 and step 1
    // the one at index 2, so the three groups differ in kind.
    for (const uint32_t step : {kEliteStep, 2u, 1u}) {
        for (uint32_t copy = 0; copy < kSpareCopies; ++copy)
            role.AddHero(At(kinds, step == kEliteStep ? 1 : step + 1), step);
    }
    for (size_t slot = 0; slot < team.size(); ++slot) role.data.arrPVPTeamInfo[slot]->id = team[slot];
    SetBit(role.data.uMyFlag, ePvpTeamAutoSet);
    // Counts the heroes held, so it has to come after the last AddHero.
    role.data.usMolinSlotExtendSize = static_cast<uint16_t>(role.data.listMolin.size());
    role.UpdateResonance();
}

uint32_t AmountToHold(const ItemData& row) {
    // Ids below kMoneyKinds are money, which AddWealth gives in its own loop, so they must not be
    // counted again here.
    if (row._id < kMoneyKinds || row.isLifeHours()) return 0;
    switch (row._uType) {
        case eItemTypeEquip: return 1;
        // Only relics whose id is a multiple of 100 are given: 4200 yields one, 4201 none.
        case eItemTypeRelicEquipment: return row._id % 100 == 0 ? 1 : 0;
        case eItemTypePack: return row._subType == kFramePack ? 0 : kStackSize;
        case eItemTypeHeroSoulStone: return 5 * kStackSize;
        case eItemTypeMaterial:
        case eItemTypeGem:
        case eItemTypePetStone: return kStackSize;
        default: return 0;
    }
}

void AddWealth(Role& role) {
    Reward wealth(role.world);
    for (uint32_t kind = eMoneyDiamond; kind < kMoneyKinds; ++kind) {
        const bool isProgress =
            kind == eMoneyExp || kind == eMoneyTrialScore || kind == eMoneyLuxuryPass || kind == eMoneyVipPoints;
        const bool isOfARun = kind == eMoneyTraderCoin || kind == eMoneyHerbsCoin;
        // Progress counters and the coins of a single run are left alone, as are kinds without a
        // row in the item table.
        if (isProgress || isOfARun || !role.tables.GetItemConfig()->GetItemData(kind)) continue;
        const bool isTicket = kind == eMoneyAbyssLandTicket || kind == eMoneyForbiddenLandTicket;
        wealth.Add(kind, isTicket ? 50 : (kind == eMoneyCoin || kind == eMoneyEssence ? 20'000'000 : 50'000));
    }
    for (const ItemData& row : role.tables.GetItemConfig()->_listData) {
        // Once the reward holds 250 entries the remaining rows are passed over, so the order of
        // the table decides what is left out. No amount exceeds the item's own stack limit.
        if (wealth.items.size() < kMostItems) wealth.Add(row._id, std::min(AmountToHold(row), StackLimit(row)));
    }
    role.Give(wealth);
}

}  // namespace

void MakeVeteran(Role& role) {
    OpenEveryFeature(role);
    AddHeroes(role);
    AddWealth(role);
}

}  // namespace tarnvale::sandbox
