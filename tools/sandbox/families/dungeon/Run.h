#pragma once

#include "data/BlockFunctions.h"
#include "sandbox/kit/Role.h"

namespace tarnvale {
struct MapLevelData;
struct ShopData;
}  // namespace tarnvale

// What the handlers of a dungeon run share.
namespace tarnvale::sandbox::dungeon {

// How the client is to take reply 156.
enum class Entry : uint32_t { Resume = 0, NewRun = 1, NextLevel = 2, Sweep = 3 };

// Run.cpp: the course of a run. These three refuse the request outside one.
_stCopymapInfo& Run(Role& role);
const MapLevelData& Level(Role& role);
// The following level, or null at the end of a stage.
const MapLevelData* NextInStage(Role& role);

void Begin(Role& role, _eActivityType activity, uint32_t level, Entry entry);
void GoToNextLevel(Role& role);
void SendLevel(Role& role, Entry entry);
// Reply 162; `ending` is 0 for a passed stage, else the reason the player gave.
void End(Role& role, uint32_t ending, const Reward& reward);

// Levels.cpp: what the server decides about a level.
// Fills in the layouts, the block words and the offers for the run's current level.
void GenerateLevel(Role& role);
void OfferRemains(Role& role);
Reward LootOf(Role& role, _eBFuncType func);
// The sum, in percent, of that effect over the remains and runes that the role carries.
uint32_t CarriedBonus(Role& role, _eRemainsRuneLikeEffectFunction effect);

// Shops.cpp: the adventure shop and the trader.
void Restock(Role& role, _eShopType shop);
bool IsDungeonGood(const ShopData& row);
// Answers request 35 for such a row.
void Buy(Role& role, const ShopData& row);

}  // namespace tarnvale::sandbox::dungeon
