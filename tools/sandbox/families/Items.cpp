// What is done with the stacks in a backpack: dropping, composing gems and summoning with soul stones.
#include "data/tables/MarketDataConfig.h"
#include "sandbox/kit/Kit.h"
#include "sandbox/kit/Summoning.h"

namespace tarnvale::sandbox {
namespace {

// As an unsigned number this is 4294967293. It arrives in d1 in place of an item and is echoed in
// the reply.
constexpr uint32_t kAllGems = static_cast<uint32_t>(-3);
constexpr uint32_t kGemsPerComposition = 3;
// Also bounds the cost in ComposeFirstStack to 3 to the 9th, or 19683, which fits easily into 32
// bits.
constexpr uint32_t kMostComposedLevels = 9;
constexpr uint32_t kMostSummons = 10;

// The result can be null for an unknown id, and callers use that: ComposeFirstStack asks for the
// following id to learn whether a gem has a next level.
const ItemData* Row(const Role& role, uint32_t idData) {
    return role.tables.GetItemConfig()->GetItemData(idData);
}

void Drop(Role& role, Request& request) {
    role.Bag().Remove(request.d1);
    role.Send(actionItemDelete, {.role = request.d1});
}

// Unlike a reward, composing spends an id only on each stack that it opens.
void GiveComposed(Role& role, uint32_t idData, uint32_t amount) {
    Backpack bag = role.Bag();
    // Open stacks are topped up first, in the order of the bag. With a limit of 100, 10 gems put 5
    // on a stack of 95 and open a new stack for the other 5.
    const uint32_t limit = StackLimit(*Row(role, idData));
    for (const auto& entry : bag.entries) {
        if (entry->idData != idData || entry->usOverlay >= limit) continue;
        const uint32_t added = std::min(amount, limit - entry->usOverlay);
        entry->usOverlay += added;
        amount -= added;
    }
    while (amount > 0) {
        RequireOrTell(bag.FreeSlots() > 0, "Your backpack is full.");
        _stItemInfo stack;
        stack.idItem = role.NextItemId();
        stack.idData = idData;
        stack.usOverlay = std::min(amount, limit);
        amount -= stack.usOverlay;
        bag.Insert(stack);
    }
}

// The client repeats this step by step, and must arrive at the same ids.
bool ComposeFirstStack(Role& role) {
    auto& entries = role.Bag().entries;
    const auto stack = std::ranges::find_if(entries, [&](const auto& entry) {
        const ItemData* row = Row(role, entry->idData);
        // The next level of a gem is the item with the following id. A gem without one is passed
        // over, which lets the repetition in ComposeGems come to an end.
        return row && row->isGem() && entry->usOverlay >= kGemsPerComposition && Row(role, row->_id + 1);
    });
    if (stack == entries.end()) return false;
    // Id and count are copied out first, as erasing the stack invalidates the iterator. The whole
    // stack is removed, and what stays uncomposed is handed back below.
    const uint32_t idData = (*stack)->idData;
    uint32_t rest = (*stack)->usOverlay;
    entries.erase(stack);

    uint32_t levels = 0;
    uint32_t cost = 1;
    // Climbs to the highest level that can be reached, so that cost ends as the number of source
    // gems in one gem of that level: 3 levels up cost 27.
    for (; levels < kMostComposedLevels && Row(role, idData + levels + 1); ++levels) cost *= kGemsPerComposition;
    std::vector<uint32_t> made;
    // Works down from the top and makes at most one gem per level. A stack of 32 with enough
    // levels above it gives one gem 3 levels up for 27 and one 1 level up for 3, and leaves 2.
    for (; levels > 0; --levels, cost /= kGemsPerComposition) {
        if (rest < cost) continue;
        rest -= cost;
        made.push_back(idData + levels);
    }
    // The remainder goes back before the new gems, and those follow from the highest level down.
    // This order decides which new stack draws which id.
    GiveComposed(role, idData, rest);
    for (const uint32_t idMade : made) GiveComposed(role, idMade, 1);
    return true;
}

void ComposeGems(Role& role, Request& request) {
    Require(request.d1 == kAllGems, "only all gems are composed");
    // Read before any composing, so that the reply carries the value from the start of the work.
    const uint32_t serial = role.data.uUUID;
    // The first pass has to succeed, and the passes after it run until no stack qualifies. Repeats
    // are needed because a pass makes one gem per level: with a single level above, 7 gems make
    // one and leave 4, and the next pass makes another and leaves 1.
    Require(ComposeFirstStack(role), "nothing to compose");
    while (ComposeFirstStack(role)) continue;
    role.Send(actionItemCompose, {.role = serial, .d1 = kAllGems, .d3 = role.Bag().FreeSlots()});
}

// Each stone calls an elite hero of the race in data word 3, or with 0 of any race.
void SummonByRaceStone(Role& role, const Request& request) {
    const MarketDataConfig& market = *role.tables.GetMarketConfig();
    const uint32_t times = request.d2;
    Require(times >= 1 && times <= kMostSummons && request.d3 <= eRaceGod, "no such summon");
    RequireOrTell(role.data.listMolin.size() + times <= role.HeroSlots(), "There is no room for more heroes.");
    role.Bag().Take(request.d1, times);
    // Races count from 1 in the request but from eMarketSpinTypeRace0 among the pools, so race 3
    // uses eMarketSpinTypeRace0 + 2. The check of d3 above keeps this index within the known
    // races.
    const uint32_t kind = request.d3 == 0 ? uint32_t{eMarketSpinTypeNormal} : eMarketSpinTypeRace0 + request.d3 - 1;
    const auto& pool = Found(market.GetPool(market.arrSpinHighQualityPoolId[kind]), "no such summon pool").listData;

    MSG_INFO_ACTION reply = Action(actionMolinSummonBySoulStone, {.role = request.d1, .d2 = times});
    for (uint32_t i = 0; i < times; ++i, ++role.data.uSpinTotalTimes) {
        const auto& hero = Found(role.world.PickWeighted(pool, &_stMarketSpinData::uRate), "the summon pool is empty");
        SummonInto(reply, role, hero.idMix, hero.uQuality);
    }
    SendSummoned(role, reply);
}

void SummonBySoulStone(Role& role, Request& request) {
    // The stone with a choice of race is handled apart, as it draws from the market's pools and
    // not from a drop table of its own.
    if (request.d1 == role.tables.GetMarketConfig()->idSelectRaceSummonStone) return SummonByRaceStone(role, request);
    const ItemData& stone = Found(Row(role, request.d1), "no such item");
    const uint32_t times = request.d2;
    Require(stone._uType == eItemTypeHeroSoulStone && times >= 1 && times <= kMostSummons, "no such summon");
    RequireOrTell(role.data.listMolin.size() + times <= role.HeroSlots(), "There is no room for more heroes.");
    // The stone's row says how many make one summon, and 0 counts as 1: two summons at 30 each
    // take 60 stones, ten at 0 take 10.
    const uint32_t spent = times * std::max(stone._effectData0, 1u);
    role.Bag().Take(stone._id, spent);

    MSG_INFO_ACTION reply = Action(actionMolinSummonBySoulStone, {.role = stone._id, .d2 = spent});
    // One roll per summon. The results come back as item stacks, so the loop below calls a hero
    // for each unit of a stack and counts it as a spin.
    const Reward drawn = role.Roll(stone._idDecomposeDroptable, times);
    for (const _stItemInfo& item : drawn.items) {
        const ItemData& hero = *Row(role, item.idData);
        Require(hero._uType == eItemTypeHeroStone, "a soul stone must hold heroes");
        for (uint32_t i = 0; i < item.usOverlay; ++i, ++role.data.uSpinTotalTimes)
            SummonInto(reply, role, hero._effectData0, hero._uQualityLev);
    }
    SendSummoned(role, reply);
}

}  // namespace

void RegisterItems(Rules& rules) {
    rules.actions.Add(actionItemDelete, Drop);
    rules.actions.Add(actionItemCompose, ComposeGems);
    rules.actions.Add(actionMolinSummonBySoulStone, SummonBySoulStone);
}

}  // namespace tarnvale::sandbox
