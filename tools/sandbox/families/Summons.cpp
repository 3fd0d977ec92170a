// The summoning altar, wishes and hero stones.
#include "data/tables/MarketDataConfig.h"
#include "sandbox/families/market/Goods.h"
#include "sandbox/kit/Kit.h"
#include "sandbox/kit/Summoning.h"

namespace tarnvale::sandbox {
namespace {

using Entry = _stMarketSpinData;

// An entry of this type gives an item: idMix is then the item and uQuality its amount, not a hero
// and a step.
constexpr uint32_t kItemEntry = 2;
// Luck points at which a summon comes from the high quality pool, if the kind has one.
constexpr uint32_t kLuckForHighPool = 100;
constexpr uint32_t kTen = 10;
// The step at which a wished hero arrives.
constexpr uint32_t kWishStep = 4;
constexpr uint32_t kRareStep = 2;
constexpr uint32_t kTutorialStep = 3;
// Measured against uSpinTotalTimes, which summons of every kind and opened hero stones raise.
constexpr uint32_t kTutorialSummons = 12;
// The luck that the summoner's achievement counts for a hero of step 1, 2 and above.
constexpr uint32_t kCommonLuck = 10;
constexpr uint32_t kUncommonLuck = 100;
constexpr uint32_t kRareLuck = 1000;

const std::vector<Entry>& Pool(const Role& role, uint32_t id) {
    return Found(MarketOf(role).GetPool(id), "no such summon pool").listData;
}

bool OwnsKind(const Role& role, uint32_t kind) {
    return std::ranges::any_of(role.data.listMolin, [kind](const auto& hero) { return hero->idMolin == kind; });
}

// The third hero's card must add to the energy of the first two, and it is then moved to the back row.
bool SuitsFirstLessons(const Role& role, uint32_t kind) {
    const MolinDataConfig& heroes = *role.tables.GetMolinConfig();
    const MolinData* hero = heroes.GetData(kind);
    // The first starting hero sets the race that the new hero must share.
    const MolinData* first = heroes.GetData(role.tables.GetGameConfig()->stInitHero[0].uKey1);
    return hero && first && hero->uRace == first->uRace && hero->eProfession == eProfessionMage;
}

// The lessons need two new kinds, and then ten heroes with a further kind at step 2 and few long reveals.
Entry DrawForTutorial(Role& role, uint32_t summonsMade) {
    const std::vector<Entry>& pool = Pool(role, MarketOf(role).arrSpinNormalPoolId[eMarketSpinTypeNormal]);
    const auto draw = [&](auto suits) {
        // Items and heroes that do not suit weigh 0; the others keep their rate from the pool.
        return role.world.PickWeighted(
            pool, [&](const Entry& each) { return each.ucType != kItemEntry && suits(each) ? each.uRate : 0; });
    };
    if (summonsMade <= 2) {
        const uint32_t step = summonsMade < 2 ? kTutorialStep : kRareStep;
        const Entry* entry = draw([&](const Entry& each) {
            return !OwnsKind(role, each.idMix) &&
                   (summonsMade == 0 ? SuitsFirstLessons(role, each.idMix) : each.uQuality == kRareStep);
        });
        // If no entry meets the lesson's wish, a new kind of any sort will do. If the player owns
        // every kind in the pool, the general rule below decides.
        if (!entry) entry = draw([&](const Entry& each) { return !OwnsKind(role, each.idMix); });
        if (entry) return {.idMix = entry->idMix, .uQuality = step};
    }
    const bool last = summonsMade + 1 == kTutorialSummons;
    const Entry* entry = draw([&](const Entry& each) {
        return last ? each.uQuality > kTutorialStep && !OwnsKind(role, each.idMix) : each.uQuality <= kTutorialStep;
    });
    // When the rule finds nobody, any hero of the pool is taken, so a tutorial summon fails only
    // for a pool without heroes.
    return Found(entry ? entry : draw([](const Entry&) { return true; }), "the summon pool has no heroes");
}

Entry DrawFromPools(Role& role, uint32_t kind) {
    const MarketDataConfig& market = MarketOf(role);
    uint32_t& luck = role.data.arrSpinLuckPoints[kind];
    // This summon's points count before the test. At 10 points each, the tenth summon reaches 100
    // and is itself the lucky one. Luck then returns to 0, and points above 100 are not carried
    // over.
    luck += market.arrSpinOneLuckyPoint[kind];
    // Without a high quality pool the luck is kept and the normal pool is used.
    const bool lucky = luck >= kLuckForHighPool && market.GetPool(market.arrSpinHighQualityPoolId[kind]);
    if (lucky) luck = 0;
    const std::vector<Entry>& pool =
        Pool(role, lucky ? market.arrSpinHighQualityPoolId[kind] : market.arrSpinNormalPoolId[kind]);
    return Found(role.world.PickWeighted(pool, &Entry::uRate), "the summon pool is empty");
}

Entry Draw(Role& role, uint32_t kind) {
    _stPlayerData& data = role.data;
    if (kind != eMarketSpinTypeNormal) return DrawFromPools(role, kind);
    // Tutorial summons come before wishes and pools and add no luck.
    if (data.uSpinTotalTimes < kTutorialSummons) return DrawForTutorial(role, data.uSpinTotalTimes);
    const uint32_t period = MarketOf(role).uSpinWishHeroMaxTime;
    // The 1 stands for the summon being made: with a period of 10, the wish falls on the 10th, the
    // 20th and so on. Spin raises the counter only for heroes from the normal altar, so an item
    // does not use up a place.
    if (period != 0 && (data.uSpinTotalTimesForWish + 1) % period == 0) {
        // An empty wish slot may be picked too, and the summon then comes from the pools. A
        // granted wish leaves the luck as it was.
        const uint32_t wished = data.arrSpinWishHero[role.world.Between(0, data.arrSpinWishHero.size() - 1)];
        if (wished != 0) return {.idMix = wished, .uQuality = kWishStep};
    }
    return DrawFromPools(role, kind);
}

// Has to run before the draws: the requested kind gets its first lookup here, through At, while
// DrawFromPools later indexes its arrays with it directly.
void PayForSpin(Role& role, uint32_t kind, bool withTickets, uint32_t times) {
    const MarketDataConfig& market = MarketOf(role);
    // Tickets go one to a summon, whereas ten summons for money have a price of their own.
    if (withTickets) return role.Bag().Take(At(market.arrSpinTicket, kind), times);
    const uint32_t price = At(times == 1 ? market.arrSpinOneCostDiamond : market.arrSpinTenCostDiamond, kind);
    Require(price > 0, "this summon is not for sale");
    role.Pay(kind == eMarketSpinTypeGuild ? eMoneyGuild : eMoneyDiamond, price);
}

// Ten at once count for the trials whatever the kind. Wish summons score in no tournament, and
// guild summons score only in the guild's.
void ScoreSpin(Role& role, uint32_t kind, uint32_t times) {
    if (times == kTen) role.CountTrials({eLTMTSummonTen9, eLTMTSummonTen18, eLTMTSummonTen28, eLTMTSummonTen49});
    if (kind == eMarketSpinTypeWish) return;
    if (kind == eMarketSpinTypeGuild) return role.ScoreGuildTournament(eGTRTGuildSpinOneType, times);
    const bool normal = kind == eMarketSpinTypeNormal;
    role.ScoreTournament(normal ? ePTRTSpinOneType : ePTRTSpinRaceType, times);
    role.ScoreGuildTournament(normal ? eGTRTSpinOneType : eGTRTSpinRaceType, times);
}

void Spin(Role& role, Request& request) {
    const uint32_t kind = request.d1;
    const uint32_t times = request.d4;
    Require(times == 1 || times == kTen, "one summon or ten");
    // Room is needed for the full number, although some draws may turn out to be items: what comes
    // is not known before payment.
    RequireOrTell(role.data.listMolin.size() + times <= role.HeroSlots(), "There is no room for more heroes.");
    PayForSpin(role, kind, request.d3 != 0, times);

    MSG_INFO_ACTION reply = Action(actionMolinSpin, {.role = kind, .d2 = request.d3, .d3 = times});
    Reward items(role.world);
    // The total goes up in the loop header so that items, which leave through continue, count as
    // well. Each draw of a ten thus sees its own number, and a new player's first ten walks
    // through the tutorial steps 0 to 9.
    for (uint32_t i = 0; i < times; ++i, ++role.data.uSpinTotalTimes) {
        const Entry entry = Draw(role, kind);
        if (entry.ucType == kItemEntry) {
            // An amount of 0 in the table still gives one item.
            items.Add(entry.idMix, std::max(entry.uQuality, 1u));
            continue;
        }
        const uint32_t step = SummonInto(reply, role, entry.idMix, entry.uQuality).ucStepLev;
        role.CountAchievement(eATSpinOQiTotalValue, step == 1 ? kCommonLuck : (step == 2 ? kUncommonLuck : kRareLuck));
        if (kind == eMarketSpinTypeNormal) ++role.data.uSpinTotalTimesForWish;
        // Only kinds marked in the table advance the reward track that ClaimTrackStep pays out.
        if (MarketOf(role).arrSpinAddSpinTime[kind] != 0) ++role.data.uSpinTotalTimesForReward;
    }
    ScoreSpin(role, kind, times);
    SendSummoned(role, reply);
    // Fewer heroes than summons means that some draws were items, and those go out in a message of
    // their own.
    if (reply.listMolin.size() < times) role.SendReward(actionMolinSpinForWishItem, {}, items);
}

void OpenHeroStones(Role& role, Request& request) {
    const ItemData& stone = Found(role.tables.GetItemConfig()->GetItemData(request.d1), "no such item");
    Require(stone._uType == eItemTypeHeroStone, "not a hero stone");
    // The client asks once for each record it got, and the first answer uses them all.
    const uint32_t count = role.Bag().Count(stone._id);
    if (count == 0) return;
    role.Bag().Take(stone._id, count);
    // Opened stones also use up tutorial summons, as Draw goes by this total.
    role.data.uSpinTotalTimes += count;
    MSG_INFO_ACTION reply = Action(actionMolinSummon, {.role = stone._id});
    // The stone's row names the hero in _effectData0, and the stone's quality is the step the hero
    // arrives at.
    for (uint32_t i = 0; i < count; ++i) SummonInto(reply, role, stone._effectData0, stone._uQualityLev);
    SendSummoned(role, reply);
}

void SetWish(Role& role, Request& request) {
    // Only heroes of the wish pool are accepted, so a slot cannot be emptied by a request unless
    // the pool itself lists 0.
    Require(std::ranges::count(Pool(role, MarketOf(role).idWishHeroPoolId), request.d2, &Entry::idMix) > 0,
            "that hero cannot be wished for");
    At(role.data.arrSpinWishHero, request.d1) = static_cast<uint16_t>(request.d2);
}

// The picker offers only heroes of a slot's own race and cannot fill an empty slot, so every race starts with some.
void FillWishes(Role& role) {
    // One race for each wish slot. The first pass indexes this by slot, so it must be at least as
    // long as the player's wish list.
    constexpr std::array kRaces{eRaceHuman, eRaceHuman,  eRaceHuman,  eRaceBeast,  eRaceBeast,
                                eRaceBeast, eRaceShadow, eRaceShadow, eRaceShadow, eRaceGod};
    auto& wishes = role.data.arrSpinWishHero;
    const _stMarketSpinPool* pool = MarketOf(role).GetPool(MarketOf(role).idWishHeroPoolId);
    // The first pass keeps to each slot's race; the second fills what is still empty with heroes
    // of any race.
    for (const bool anyRace : {false, true}) {
        for (size_t slot = 0; pool && slot < wishes.size(); ++slot) {
            for (const Entry& entry : pool->listData) {
                const MolinData* hero = role.tables.GetMolinConfig()->GetData(entry.idMix);
                // The wishes are counted afresh for each entry, so a hero placed a moment ago is
                // not placed in a second slot.
                const bool suits =
                    hero && (anyRace || hero->uRace == kRaces[slot]) && std::ranges::count(wishes, hero->id) == 0;
                // The first suitable entry wins, because a filled slot is left alone. This also
                // keeps the second pass from replacing the first one's choices.
                if (wishes[slot] == 0 && suits) wishes[slot] = static_cast<uint16_t>(hero->id);
            }
        }
    }
}

}  // namespace

void RegisterSummons(Rules& rules) {
    rules.actions.Add(actionMolinSpin, Spin);
    rules.actions.Add(actionMolinSummon, OpenHeroStones);
    rules.actions.Add(actionMolinSpinSetWishHero, SetWish);
    rules.newRole.Add(FillWishes);
}

}  // namespace tarnvale::sandbox
