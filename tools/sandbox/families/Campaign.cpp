// The campaign's fights and the idle income that grows with them.
#include "data/tables/CampaignLevelConfig.h"
#include "data/tables/IdleConfig.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// One piece of equipment falls for every two full hours of idle time; IdleIncome turns the hours
// left over into a chance of one more.
constexpr uint32_t kSecondsPerIdlePiece = 2 * Calendar::kSecondsPerHour;
// Integer division by this makes steps: levels 0 to 29 allow only green pieces, and level 30 is
// the first to allow the quality above.
constexpr uint32_t kLevelsPerQuality = 30;
// The tutorial's first collection must show something, however soon it comes.
constexpr uint32_t kFirstIdleSeconds = 10 * Calendar::kSecondsPerMinute;

const CampaignLevelData& LevelOf(const Role& role, const Fight& fight) {
    return Found(role.tables.GetCampaignLevelConfig()->GetLevelData(fight.target), "no such campaign level");
}

// LevelOf is called here only for its check that the level exists, which matters after the last
// level, whose successor has no row. The target must be exactly one above the level reached, so
// levels can be neither skipped nor repeated.
void BeginLevel(Role& role, const Fight& fight) {
    LevelOf(role, fight);
    Require(!fight.sweep && fight.target == role.data.uCampaignLevel + 1, "not the next campaign level");
}

// A lost fight leaves the reward as it was. The level reached is not raised here.
void FinishLevel(Role& role, Fight& fight) {
    if (fight.winFlag) fight.reward.Roll(LevelOf(role, fight).idRewardDroptable);
}

// The uses of the lent heroes are never given back.
void BorrowHelpHero(Role& role, Request& request) {
    uint8_t& used = role.data.ucTowerHelpHeroMask;
    // The request carries the whole new mask, not just the bit to add, so every bit already set
    // must come back. With 0101 used, 0111 is accepted and 0011 is refused, because it would give
    // a use back. The upper bound keeps the cast below from cutting bits off.
    Require(request.d1 <= UINT8_MAX && (request.d1 & used) == used, "not a further use of a help hero");
    used = static_cast<uint8_t>(request.d1);
}

void BuySpeedBow(Role& role, Request&) {
    const GameDataConfig& game = *role.tables.GetGameConfig();
    // The price is looked up with the count from before this purchase, so the first of the day
    // pays entry 0. Past the end of the list the last price goes on applying.
    role.Pay(eMoneyDiamond, AtOrLast(game._listSpeedBowBuyCost, role.data.usSpeedBowTodayBuyTimes++));
    role.data.usSpeedBowLeaveTimes += game._uSpeedBowBuyOneTimes;
    role.Send(actionSpeedBowBuy, {.role = role.data.usSpeedBowLeaveTimes, .d1 = role.Money(eMoneyDiamond)});
}

// Any piece of the best quality that the campaign level allows.
void AddIdleEquipment(Role& role, Reward& reward, uint32_t pieces) {
    // This is a ceiling, not a demand: at level 65, 65 / 30 = 2 allows green and the two qualities
    // above it. If the table has no equipment of the highest quality, the best one below it is
    // used.
    const uint32_t highest = eItemQualityGreen + role.data.uCampaignLevel / kLevelsPerQuality;
    std::vector<const ItemData*> best;
    for (const ItemData& row : role.tables.GetItemConfig()->_listData) {
        if (!row.isEquipment() || row._uQualityLev > highest) continue;
        // One pass is enough: a better row empties the list and then enters it as the first, an
        // equal row joins it, and a worse one is dropped.
        if (!best.empty() && row._uQualityLev > best[0]->_uQualityLev) best.clear();
        if (best.empty() || row._uQualityLev == best[0]->_uQualityLev) best.push_back(&row);
    }
    // Each piece is picked anew, so the same item can come more than once. Without any fitting row
    // nothing is added.
    for (uint32_t i = 0; i < pieces && !best.empty(); ++i) reward.Add((*role.world.Pick(best))->_id);
}

// The tutorial goes on to equip the best hero, so that one gets a plain piece for every slot.
void AddFirstOutfit(Role& role, Reward& reward) {
    const auto& heroes = role.data.listMolin;
    // Among heroes of equal step the first in the list wins. A role without heroes leaves `kind`
    // null, and then no row below matches.
    const auto best = std::ranges::max_element(heroes, {}, [](const auto& hero) { return hero->ucStepLev; });
    const MolinData* kind = best == heroes.end() ? nullptr : role.tables.GetMolinConfig()->GetData((*best)->idMolin);
    for (const ItemData& row : role.tables.GetItemConfig()->_listData) {
        if (kind && row.isEquipment() && row._uQualityLev == eItemQualityGreen &&
            row._uEquipmentProfessionType == static_cast<uint32_t>(kind->ucEquipmentProfessionType))
            reward.Add(row._id);
    }
}

// Works out the income for a given span without looking at the clock, so the callers decide on
// limits and on what the span means. Both the normal and the bought collection come through here,
// and therefore both count for the two achievements.
Reward IdleIncome(Role& role, uint32_t seconds) {
    const IdleConfig& idle = *role.tables.GetIdleConfig();
    float bonus = role.Vip()._fIdleAddon;
    // The hooks start from the VIP share and can change it, so they have to run before the first
    // rate is worked out.
    role.world.rules.idleBonus.Run(role, bonus);
    const auto earned = [&](const std::vector<float>& rates, uint32_t period) {
        // Level 0 earns like level 1; without the max, 0 - 1 would wrap round to a huge index. The
        // division comes last and in floating point, so parts of a period count: a rate of 10 a
        // minute with a bonus of 0.5 gives 10 * 1.5 * 90 / 60 = 22.5 for 90 seconds, before the
        // conversion.
        return FloatToUInt(AtOrLast(rates, std::max(role.data.uCampaignLevel, 1u) - 1) * (1.0 + bonus) * seconds /
                           period);
    };
    Reward reward(role.world);
    reward.Add(eMoneyCoin, earned(idle.listIdleCoinPerMinEveryMapLevels, Calendar::kSecondsPerMinute));
    reward.Add(eMoneyEssence, earned(idle.listIdleEssencePerMinEveryMapLevels, Calendar::kSecondsPerMinute));
    reward.Add(eMoneyExp, earned(idle.listIdleExpPerMinEveryMapLevels, Calendar::kSecondsPerMinute));
    reward.Add(eMoneyBlackCoin, earned(idle.listIdleBlackCoinPerHourEveryMapLevels, Calendar::kSecondsPerHour));
    // Five hours are 18000 seconds: 18000 / 7200 gives 2 sure pieces, and the remaining 3600
    // seconds stand for a chance of 3600 in 7200 of a third.
    AddIdleEquipment(
        role, reward,
        seconds / kSecondsPerIdlePiece + role.world.Chance(seconds % kSecondsPerIdlePiece, kSecondsPerIdlePiece));
    role.CountAchievement(eATIdleCollectOfCoin, reward.money[eMoneyCoin]);
    role.CountAchievement(eATIdleCollectOfEssence, reward.money[eMoneyEssence]);
    return reward;
}

void CollectIdle(Role& role, Request&) {
    // The new period starts now, whatever is credited below, so time beyond the cap is lost and
    // not saved for the next collection.
    const uint32_t began = std::exchange(role.data.uLastGotIdleRewardTime, role.world.Now());
    const uint32_t cap = (role.tables.GetIdleConfig()->uIdleOfflineBaseMinutes + role.Vip()._uIdleTimeAddonMin) *
                         Calendar::kSecondsPerMinute;
    const bool first = !std::exchange(role.State("idleCollected"), true).IsTrue();
    // The max stands outside the min, so that the first collection gets its minimum in any case.
    // After 40 seconds the first collection counts 600 and a later one 40; with a cap of 28800, an
    // absence of 36000 seconds counts 28800.
    const uint32_t seconds = std::max(std::min(role.world.Now() - began, cap), first ? kFirstIdleSeconds : 0);
    Reward reward = IdleIncome(role, seconds);
    if (first) AddFirstOutfit(role, reward);

    const uint32_t coin = reward.money[eMoneyCoin];
    // The weekly and trial counts are kept here and not in IdleIncome, so a bought quick
    // collection does not advance them.
    role.CountWeekly(eWMTIdleGetCoin, coin);
    role.CountTrials({eLTMTCollectIdle8});
    role.SendReward(actionIdleGet, {.role = began, .d2 = coin, .d4 = seconds}, reward);
}

void BuyQuickIdle(Role& role, Request&) {
    const IdleConfig& idle = *role.tables.GetIdleConfig();
    // The count from before this purchase serves both the limit and the two lists. With a limit of
    // 3, the values 0, 1 and 2 pass, and the third purchase reads entry 2, or the last one of a
    // shorter list.
    const uint32_t bought = role.data.usTodayQuickIdleTimes++;
    RequireOrTell(bought < role.Vip().uPerdayQuickIdleTimes, "No quick collections are left today.");
    role.Pay(eMoneyDiamond, AtOrLast(idle.vecQuickIdleCostDiamond, bought));
    // The start of the running idle period is left alone, so a quick collection comes on top of
    // what is still gathering, and the offline cap does not apply to it.
    const Reward reward = IdleIncome(role, AtOrLast(idle.vecQuickIdleMinutes, bought) * Calendar::kSecondsPerMinute);
    role.SendReward(actionBuyQuickIdle, {.role = role.Money(eMoneyDiamond)}, reward);
}

}  // namespace

// The functions above are local to this file, so these entries are the only way to reach them from
// outside.
void RegisterCampaign(Rules& rules) {
    rules.fights.Add(eActivityTypeCampaign, {BeginLevel, FinishLevel});
    rules.actions.Add(actionHelpHeroMask, BorrowHelpHero);
    rules.actions.Add(actionSpeedBowBuy, BuySpeedBow);
    rules.actions.Add(actionIdleGet, CollectIdle);
    rules.actions.Add(actionBuyQuickIdle, BuyQuickIdle);
}

}  // namespace tarnvale::sandbox
