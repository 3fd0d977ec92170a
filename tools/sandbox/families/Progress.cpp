// A role's own growth: hero levels, level rewards, packs, and the marks that the client keeps on the server.
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

bool CanAffordLevel(const Role& role, uint32_t level) {
    const MolinDataConfig& heroes = *role.tables.GetMolinConfig();
    for (size_t i = 0; i < MolinDataConfig::kCostMaterials; ++i) {
        const std::vector<uint32_t>& prices = heroes._listMolinLevelCost[i];
        if (level <= prices.size() && role.Money(heroes._arrMolinCostMaterilId[i]) < prices[level - 1]) return false;
    }
    return true;
}

void PayForLevel(Role& role, uint32_t level) {
    const MolinDataConfig& heroes = *role.tables.GetMolinConfig();
    for (size_t i = 0; i < MolinDataConfig::kCostMaterials; ++i) {
        const std::vector<uint32_t>& prices = heroes._listMolinLevelCost[i];
        if (level <= prices.size()) role.Pay(heroes._arrMolinCostMaterilId[i], prices[level - 1]);
    }
    role.CountDaily(eDMTUpgradeHero);
    role.CountWeekly(eWMTHeroUpgrade);
    role.RaiseAchievement(eATHeroLevel, level);
    role.CountTrials({eLTMTUpgradeHero6, eLTMTUpgradeHero17, eLTMTUpgradeHero26});
    role.SetTrials({eLTMTHeroMaxLevel36, eLTMTHeroMaxLevel47}, level);
}

// A request for ten levels comes unchecked, and gets as many as the cap and the purse allow.
void UpgradeHero(Role& role, Request& request) {
    _stMolinInfo& hero = role.Hero(request.role);
    const uint32_t cap = AtOrLast(role.tables.GetMolinConfig()->_listMolinStepMaxLevel, hero.ucStepLev - 1);
    const uint32_t from = role.HeroLevel(hero);
    uint32_t level = from;
    for (; level - from < request.d1 && level < cap && CanAffordLevel(role, level); ++level) PayForLevel(role, level);
    Require(level > from, "the hero cannot gain a level");
    hero.usLevel = static_cast<uint16_t>(level);
    role.UpdateResonance();
    role.Send(actionMolinUpgrade, {.role = hero.id, .d1 = level});
}

// The client moves its own step on before it asks, so every level up to the one named is paid.
void ClaimLevelReward(Role& role, Request& request) {
    uint16_t& step = role.data.usPlayerLevelRewardStep;
    Require(request.d1 > step && request.d1 <= role.data.uLevel, "no level reward is due");
    Reward reward(role.world);
    for (; step < request.d1; ++step) reward.Roll(At(role.tables.GetGameConfig()->_listPlayerLevelReward, step));
    role.SendReward(actionGetPlayerLevelReward, {.role = step}, reward);
}

void OpenPacks(Role& role, Request& request) {
    const ItemData& pack = Found(role.tables.GetItemConfig()->GetItemData(request.d1), "no such item");
    const uint32_t count = request.d2;
    Require(pack.isPack() && count > 0 && count <= role.Bag().Count(pack._id), "no such packs");
    Reward reward(role.world);
    if (pack._subType == kFramePack) {
        ++At(role.data.arrFaceFrame, pack._effectData0);
    } else {
        reward.Roll(pack._effectData0, count);
    }
    // The contents first and then the packs, which is the client's order. Data word 3 names an entry that has expired.
    role.SendReward(actionItemUnpack, {.d2 = pack._id, .d3 = count, .d4 = request.d3 != 0}, reward);
    role.Bag().Take(pack._id, count);
}

}  // namespace

void RegisterProgress(Rules& rules) {
    rules.actions.Add(actionMolinUpgrade, UpgradeHero);
    rules.actions.Add(actionGetPlayerLevelReward, ClaimLevelReward);
    rules.actions.Add(actionItemUnpack, OpenPacks);
    rules.actions.Add(actionLearn, [](Role& role, Request& request) { role.data.uLearnMask = request.d1; });
    rules.actions.Add(actionSetOpenFuncMaskBits, [](Role& role, Request& request) {
        role.data.arrFunctionOpenMask = {request.d1, request.d2};
    });
}

}  // namespace tarnvale::sandbox
