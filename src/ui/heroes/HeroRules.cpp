/*
 * Answers what the hero windows ask about levelling, awakening and locking, from the player's
 * heroes and the config tables. Levelling runs through OfferLevelUp, which checks the cap and then
 * prices ten levels or one. Awakening starts with AwakenCandidates, which drops heroes that cannot
 * or should not go further; a MaterialIndex over the possible materials then decides which of them
 * can be served, and with whom. TapUnlock alone keeps state between calls, and needs NoteTap
 * before Tap.
 */
#include "ui/heroes/HeroRules.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "data/GameTextIds.h"
#include "data/tables/MolinDataConfig.h"
#include "model/Molin.h"
#include "model/PlayerBookkeeping.h"
#include "ui/framework/Ui.h"
#include "ui/heroes/HeroRef.h"

namespace tarnvale {

using bookkeeping::InRange;
using bookkeeping::ValueAt;

namespace {

/// Ten levels at a time are offered to a hero that trails a leader of at least this level by more than the gap.
constexpr uint32_t kLeaderLevel = 120;
constexpr uint32_t kTrailingGap = 30;
// A hero counts as mythic above this step, so awakening from 7 is the move that makes one.
constexpr uint32_t kLastStepBeforeMythic = 7;
constexpr uint32_t kTapsToUnlock = 3;
constexpr Color kLockTipColor{0, 1, 0, 1};

const MolinDataConfig& Config() {
    return *Tables()->GetMolinConfig();
}

uint32_t LevelCapOf(const Molin& hero) {
    // Steps count from 1 and the list from 0, so step 3 reads entry 2.
    return ValueAt(Config()._listMolinStepMaxLevel, hero.GetStepLev() - 1);
}

bool TrailsCampaignTeam(const Player& player, const Molin& hero) {
    uint32_t top = 0;
    for (const Molin* member : bookkeeping::SavedTeam(player, eActivityTypeCampaign)) {
        top = std::max(top, member->GetLevel());
    }
    // With a leader at 120 a hero at 89 qualifies and one at 90 does not. Testing the leader first
    // also keeps the unsigned subtraction from wrapping for a low team.
    return top >= kLeaderLevel && hero.GetLevel() < top - kTrailingGap;
}

/// What the cost line counts for a level: it stops at the first list that ends there.
LevelCosts ShownCostOfLeaving(uint32_t level) {
    LevelCosts costs = CostOfLeaving(level);
    const auto& lists = Config()._listMolinLevelCost;
    const auto ended = std::ranges::find_if(lists, [level](const auto& list) { return level >= list.size(); });
    // The list that ended and all kinds after it are zeroed, even those that still have a price.
    // If the second list has 200 entries, level 200 shows a cost for the first kind at most.
    std::fill(costs.begin() + (ended - lists.begin()), costs.end(), 0);
    return costs;
}

/// Usable heroes, those the player will miss least first.
std::vector<Molin*> CheapestFirst(std::vector<Molin*> pool) {
    // Every hero of a kind is ranked by the weakest one of that kind in the pool, so the kind
    // moves as a whole.
    std::map<uint32_t, int32_t> lowestPower;
    for (const Molin* hero : pool) {
        int32_t& lowest = lowestPower.try_emplace(hero->GetData()->id, hero->GetPower()).first->second;
        lowest = std::min(lowest, hero->GetPower());
    }
    SortHeroes(pool, [&](const Molin& hero) {
        // SortHeroes puts the highest rank first, so both values are negated: lowest powers of 500
        // and 900 become -500 and -900, and the 500 leads. Widening to 64 bits comes first because
        // negating an unsigned step would wrap.
        return std::pair(-int64_t{MaxStepOf(hero)}, -int64_t{lowestPower[hero.GetData()->id]});
    });
    return pool;
}

/// Heroes grouped by what they are material for, so that no search walks all of them.
class MaterialIndex {
public:
    // Each hero is filed twice, under its kind and under its race, since a main hero may ask for
    // either.
    explicit MaterialIndex(const std::vector<Molin*>& pool) {
        for (const Molin* hero : pool) {
            for (const uint32_t type : {AwakenNeed::kSameKind, AwakenNeed::kSameRace}) {
                _groups[KeyOf(*hero, type, hero->GetStepLev())].push_back(hero);
            }
        }
    }

    /// In the order of the pool. The main hero may be among them.
    std::span<const Molin* const> For(const Molin& main, const AwakenNeed& need) const {
        // The span points into the index, which must outlive it.
        const auto group = _groups.find(KeyOf(main, need.type, need.step));
        return group != _groups.end() ? group->second : std::span<const Molin* const>();
    }

private:
    // Packs family, step and type into one number. Kind 5 at step 6 ends in 13 and race 5 at step
    // 6 in 12, so the lowest bit keeps equal kind and race numbers apart. The fields must stay in
    // line with AwakenNeed::Matches, which makes the same test on two heroes.
    static uint64_t KeyOf(const Molin& hero, uint32_t type, uint32_t step) {
        const bool byKind = type == AwakenNeed::kSameKind;
        const uint64_t family = byKind ? hero.GetData()->id : static_cast<uint32_t>(hero.GetData()->uRace);
        return family << 32 | step << 1 | (byKind ? 1 : 0);
    }

    std::unordered_map<uint64_t, std::vector<const Molin*>> _groups;
};

// Greedy: candidates are served in their order, and each takes the first free materials in the
// order of the pool. One hero never appears in two pairs, whether as main or as material.
std::vector<_stOnekeyAwakenPair> PairUp(const std::vector<Molin*>& candidates, const std::vector<Molin*>& pool,
                                        AwakenNeed::Type type) {
    const MaterialIndex materials(pool);
    std::vector<_stOnekeyAwakenPair> pairs;
    std::unordered_set<uint32_t> taken;
    for (const Molin* main : candidates) {
        const AwakenNeed need(main->GetStepLev());
        if (need.type != type || taken.contains(main->GetId())) continue;
        _stOnekeyAwakenPair pair{main->GetId(), {}, type == AwakenNeed::kSameKind, need.step + 1};
        for (const Molin* material : materials.For(*main, need)) {
            if (material == main || taken.contains(material->GetId())) continue;
            pair.listMaterial.push_back(material->GetId());
            // Heroes are marked as taken only once the pair is complete. A main hero that finds
            // one of two materials is dropped, and that one stays free for the next.
            if (pair.listMaterial.size() < need.count) continue;
            taken.insert(pair.idMolin);
            taken.insert(pair.listMaterial.begin(), pair.listMaterial.end());
            pairs.push_back(pair);
            break;
        }
    }
    return pairs;
}

// Heroes that share a data record count as one kind.
std::set<const MolinData*> MythicKinds(const Player& player) {
    std::set<const MolinData*> kinds;
    for (const auto& hero : player._listMolin) {
        if (hero->GetStepLev() > kLastStepBeforeMythic) kinds.insert(hero->GetData());
    }
    return kinds;
}

// Only the move out of step 7 can repeat: a hero already at step 8 may go on although its own kind
// is in the set.
bool WouldRepeat(const std::set<const MolinData*>& mythicKinds, const Molin& hero) {
    return hero.GetStepLev() == kLastStepBeforeMythic && mythicKinds.contains(hero.GetData());
}

}  // namespace

// The pointers are borrowed from the player's list, so they must not be kept once a reply may have
// deleted heroes. HeroRef or ids serve for that.
std::vector<Molin*> HeroesOf(const Player& player, const std::function<bool(Molin&)>& keep) {
    std::vector<Molin*> heroes;
    for (const auto& hero : player._listMolin) {
        if (keep(*hero)) heroes.push_back(hero.get());
    }
    return heroes;
}

std::vector<uint32_t> IdsOf(const std::vector<Molin*>& heroes) {
    std::vector<uint32_t> ids;
    for (const Molin* hero : heroes) ids.push_back(hero->GetId());
    return ids;
}

Molin* OwnedHeroAt(const std::vector<uint32_t>& ids, int32_t index) {
    return OwnedHero(ValueAt(ids, index));
}

bool IsInLevelTable(const Molin& hero) {
    return InRange(Config()._listMolinStepMaxLevel, hero.GetStepLev() - 1) &&
           std::ranges::all_of(Config()._listMolinLevelCost,
                               [&](const auto& prices) { return InRange(prices, hero.GetLevel() - 1); });
}

// A hero outside the table counts as capped, which stops OfferLevelUp before it looks up any
// price.
bool IsAtLevelCap(const Molin& hero) {
    return !IsInLevelTable(hero) || hero.GetLevel() >= LevelCapOf(hero);
}

LevelCosts CostOfLeaving(uint32_t level) {
    LevelCosts costs{};
    for (size_t kind = 0; kind < costs.size(); ++kind) {
        // Ids from eMoneyMax upwards are no money, so their kind stays 0 and FirstShortage never
        // asks for a balance under such an id.
        if (Config()._arrMolinCostMaterilId[kind] >= eMoneyMax) continue;
        costs[kind] = ValueAt(Config()._listMolinLevelCost[kind], level - 1);
    }
    return costs;
}

// A capped hero gets the default offer, one level at no cost, so callers have to check the cap
// themselves. For a hero at 85 with a leader at 120 and a cap of 100, the prices of levels 85 to
// 94 are added up. If the player cannot pay that sum, the offer falls back to a single level.
LevelUpOffer OfferLevelUp(const Player& player, const Molin& hero) {
    if (IsAtLevelCap(hero)) return {};
    const uint32_t level = hero.GetLevel();
    if (TrailsCampaignTeam(player, hero) && level + LevelUpOffer::kMany <= LevelCapOf(hero)) {
        LevelUpOffer many{LevelUpOffer::kMany};
        for (uint32_t passed = level; passed < level + many.levels; ++passed) {
            std::ranges::transform(many.costs, ShownCostOfLeaving(passed), many.costs.begin(), std::plus());
        }
        if (!FirstShortage(player, many.costs)) return many;
    }
    return {1, ShownCostOfLeaving(level)};
}

std::optional<std::pair<uint32_t, uint32_t>> FirstShortage(const Player& player, const LevelCosts& costs) {
    for (size_t kind = 0; kind < costs.size(); ++kind) {
        const uint32_t money = Config()._arrMolinCostMaterilId[kind];
        if (costs[kind] != 0 && player.GetMoney(money) < costs[kind]) {
            // A cost of 500 against 300 in hand gives 200; the comparison before it rules out
            // wrapping.
            return std::pair(money, costs[kind] - player.GetMoney(money));
        }
    }
    return std::nullopt;
}

// Three parallel lists, all indexed by step minus one, describe the same awakening.
AwakenNeed::AwakenNeed(uint32_t fromStep)
    : type(ValueAt(Config()._listMolinStepUpgradeMaterialType, fromStep - 1)),
      count(ValueAt(Config()._listMolinStepUpgradeNeedCnt, fromStep - 1)),
      step(ValueAt(Config()._listMolinStepUpgradeNeedStep, fromStep - 1)) {}

bool AwakenNeed::Matches(const Molin& main, const Molin& material) const {
    const MolinData& wanted = *main.GetData();
    const MolinData& offered = *material.GetData();
    return (type == kSameKind ? offered.id == wanted.id : offered.uRace == wanted.uRace) &&
           material.GetStepLev() == step;
}

uint32_t MaxStepOf(const Molin& hero) {
    // The limit follows from the step the hero was born with, not from its present one.
    return Config().GetMaxStep(hero.GetInfo()->ucBornStep);
}

bool WouldRepeatMythic(const Player& player, const Molin& hero) {
    return WouldRepeat(MythicKinds(player), hero);
}

std::vector<Molin*> AwakenCandidates(const Player& player) {
    // Collected once for all heroes; calling WouldRepeatMythic for each would walk the whole list
    // every time.
    const auto mythicKinds = MythicKinds(player);
    return HeroesOf(player, [&](const Molin& hero) {
        return AwakenNeed(hero.GetStepLev()).type != AwakenNeed::kNone && hero.GetStepLev() < MaxStepOf(hero) &&
               !WouldRepeat(mythicKinds, hero);
    });
}

// Each candidate is judged on its own, so two of them may count on the same material, unlike in
// PairUp. The search stops as soon as enough others are found, and the hero never counts as its
// own material.
std::vector<Molin*> CandidatesWithMaterials(const Player& player, bool onlyUsable) {
    const MaterialIndex materials(
        HeroesOf(player, [=](Molin& hero) { return !onlyUsable || hero.isCanForMaterial(); }));
    std::vector<Molin*> candidates = AwakenCandidates(player);
    std::erase_if(candidates, [&](const Molin* hero) {
        const AwakenNeed need(hero->GetStepLev());
        uint32_t found = 0;
        return std::ranges::none_of(materials.For(*hero, need),
                                    [&](const Molin* other) { return other != hero && ++found >= need.count; });
    });
    return candidates;
}

std::vector<_stOnekeyAwakenPair> PairForAwakening(const Player& player) {
    const std::vector<Molin*> candidates = AwakenCandidates(player);
    const std::vector<Molin*> usable = HeroesOf(player, &Molin::isCanForMaterial);
    std::vector<_stOnekeyAwakenPair> pairs = PairUp(candidates, usable, AwakenNeed::kSameKind);
    // Race materials can come from many kinds, so here the order of the pool decides which heroes
    // are given up.
    if (pairs.empty()) pairs = PairUp(candidates, CheapestFirst(usable), AwakenNeed::kSameRace);
    // The comparison is the reverse of the one in SortHeroes, so the lowest target step comes
    // first.
    ExchangeSort(pairs, [](const auto& a, const auto& b) { return b.uTargetStep < a.uTargetStep; });
    return pairs;
}

// Only resets the count; Tap does the counting. It must therefore hear of every tap, including
// those on heroes that are not locked.
void TapUnlock::NoteTap(uint32_t idHero) {
    if (std::exchange(_idLockMolinClick, idHero) != idHero) _uLockMolinClickTimes = 0;
}

bool TapUnlock::Tap(Molin& hero) {
    // The first and second tap show the hint, the third falls through, clears the count and
    // unlocks.
    if (++_uLockMolinClickTimes < kTapsToUnlock) {
        Gui()->ShowDialogTip(GameTxt(eGTDHeroLockContinueForUnlock));
        return false;
    }
    _uLockMolinClickTimes = 0;
    SetHeroLocked(hero, false);
    return true;
}

void SetHeroLocked(Molin& hero, bool locked) {
    hero.GetInfo()->SetMask(_stMolinInfo::MaskBit(eMolinLockUnlockMaskBit), locked);
    Gui()->ShowTips(GameTxt(locked ? eGTDLockNow : eGTDUnlockNow), kLockTipColor);
    Net()->Request_Action(actionMolinLockOrUnlock, locked, 0, 0, 0, 0, hero.GetId());
}

}  // namespace tarnvale
