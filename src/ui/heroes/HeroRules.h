#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/base/ExchangeSort.h"

// The rules behind the hero windows, apart from any node.
namespace tarnvale {

class Molin;
class Player;

/// The player's heroes that `keep` accepts, in the player's order.
std::vector<Molin*> HeroesOf(const Player& player, const std::function<bool(Molin&)>& keep);
std::vector<uint32_t> IdsOf(const std::vector<Molin*>& heroes);
/// The owned hero whose id is at a position of a list; null past either end.
Molin* OwnedHeroAt(const std::vector<uint32_t>& ids, int32_t index);

/// An exchange sort, highest `rank` first. Each rank is taken once, which matters with hundreds of heroes.
template <class Rank>
void SortHeroes(std::vector<Molin*>& heroes, Rank rank) {
    std::vector<std::pair<std::invoke_result_t<Rank, const Molin&>, Molin*>> ranked;
    for (Molin* hero : heroes) ranked.emplace_back(rank(*hero), hero);
    ExchangeSort(ranked, [](const auto& a, const auto& b) { return b.first > a.first; });
    for (size_t i = 0; i < heroes.size(); ++i) heroes[i] = ranked[i].second;
}

// Levelling.

/// Amounts by cost kind; 0 for a kind that costs nothing or is no money.
using LevelCosts = std::array<uint32_t, 4>;

/// What the level-up button offers.
struct LevelUpOffer {
    static constexpr uint32_t kMany = 10;

    uint32_t levels = 1;
    LevelCosts costs{};
};

/// False when the table knows no cap for the hero's step or no price for its level.
bool IsInLevelTable(const Molin& hero);
bool IsAtLevelCap(const Molin& hero);
LevelCosts CostOfLeaving(uint32_t level);
LevelUpOffer OfferLevelUp(const Player& player, const Molin& hero);
/// The first money that falls short of the costs, and by how much.
std::optional<std::pair<uint32_t, uint32_t>> FirstShortage(const Player& player, const LevelCosts& costs);

// Awakening.

/// What awakening from a step takes. A step outside the table takes nothing and cannot be left.
struct AwakenNeed {
    enum Type : uint32_t { kNone, kSameKind, kSameRace };

    explicit AwakenNeed(uint32_t fromStep);
    /// Whether a hero is of the right kind or race and step, whatever its level, lock and equipment.
    bool Matches(const Molin& main, const Molin& material) const;

    uint32_t type;
    uint32_t count;
    uint32_t step;
};

/// One proposed awakening.
struct _stOnekeyAwakenPair {
    uint32_t idMolin = 0;
    std::vector<uint32_t> listMaterial;
    bool bSelect = true;
    uint32_t uTargetStep = 0;
};

uint32_t MaxStepOf(const Molin& hero);
/// Whether awakening would make a second mythic hero of this kind, which is rarely what a player wants.
bool WouldRepeatMythic(const Player& player, const Molin& hero);
std::vector<Molin*> AwakenCandidates(const Player& player);
std::vector<Molin*> CandidatesWithMaterials(const Player& player, bool onlyUsable);
/// Same-kind pairs, ticked; or when there is none, race pairs, unticked.
std::vector<_stOnekeyAwakenPair> PairForAwakening(const Player& player);

/// Lets three taps in a row unlock a hero.
class TapUnlock {
public:
    /// A tap on any other hero starts the count again.
    void NoteTap(uint32_t idHero);
    /// Counts a tap on a locked hero and tells the player; true when it has unlocked it.
    bool Tap(Molin& hero);

private:
    uint32_t _idLockMolinClick = 0;
    uint32_t _uLockMolinClickTimes = 0;
};

/// Changes the record at once, and tells the player and the server.
void SetHeroLocked(Molin& hero, bool locked);

}  // namespace tarnvale
