#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/GameEnums.h"
#include "map/RunModes.h"
#include "model/Item.h"

// What several of the dungeon's windows ask about a run.
namespace tarnvale {

class Molin;
class Player;
struct ShopData;
struct _stCopymapInfo;

/// The kinds of the block event dialog that belong to no block.
inline constexpr int32_t kBlockEventRuneChoice = 0;
inline constexpr int32_t kBlockEventAdventureShop = 100;

_stCopymapInfo& RunOf(const Player& player);
/// The heroes taken along, in roster order.
std::vector<Molin*> RunHeroes(const Player& player);
std::vector<Molin*> DeadRunHeroes(const Player& player);
float RunHpFraction(const Molin& hero);
/// Whether the level after the run's current one belongs to the same stage.
bool StageGoesOn(const _stCopymapInfo& run);

/// The row on offer in a slot of a dungeon's shop; null when there is none or it sells nothing.
const ShopData* OfferAt(const Player& player, _eShopType shop, size_t slot);
/// The fraction that the carried relics take off the adventure shop's prices.
float AdventureShopDiscount(const Player& player);
/// At least 1. Prices in diamonds are never reduced.
uint32_t DiscountedPrice(const ShopData& good, float discount);

/// Best first.
void SortByQuality(ItemList& items);

/// How strong a relic or rune would be now, and the game text that says so.
struct RuneStrength {
    uint32_t times = 0;
    uint32_t idText = 0;
};
/// For one that stacks by a state of the run.
std::optional<RuneStrength> StackedStrength(const Player& player, const Item& item);
/// For one that waits for a race's finishing blow: the heroes of that race in the activity's line-up.
std::optional<RuneStrength> RaceStrength(const Player& player, const Item& item, _eActivityType activity);

}  // namespace tarnvale
