// Small rules shared by the source files of `Player` and `ItemPackage`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/base/GameEnums.h"

namespace tarnvale {

class Item;
class Molin;
class Player;

namespace bookkeeping {

constexpr uint32_t kMaskBits = 32;
constexpr uint32_t _IAP_CAMPAIGN_SUPPLY_MARKETID_ = 30;

// Indexes and bit numbers come from replies and tables. One that is out of range reads as 0 and writes nothing.

template <class List>
bool InRange(const List& list, size_t index) {
    return index < list.size();
}

template <class List>
typename List::value_type ValueAt(const List& list, size_t index) {
    return InRange(list, index) ? list[index] : typename List::value_type{};
}

template <class List, class Value>
void StoreAt(List& list, size_t index, Value value) {
    if (InRange(list, index)) list[index] = static_cast<typename List::value_type>(value);
}

template <class List>
void AddAt(List& list, size_t index, uint32_t amount) {
    StoreAt(list, index, ValueAt(list, index) + amount);
}

constexpr uint32_t Bit(uint32_t bit) {
    return bit < kMaskBits ? 1u << bit : 0;
}

constexpr bool HasBit(uint32_t mask, uint32_t bit) {
    return (mask & Bit(bit)) != 0;
}

/// The same for a mask that spans several words.
template <class Words>
bool HasWideBit(const Words& words, uint32_t bit) {
    return HasBit(ValueAt(words, bit / kMaskBits), bit % kMaskBits);
}

template <class Words>
void SetWideBit(Words& words, uint32_t bit) {
    if (InRange(words, bit / kMaskBits)) words[bit / kMaskBits] |= Bit(bit % kMaskBits);
}

constexpr uint32_t LowHalf(uint32_t word) {
    return word & 0xFFFF;
}

constexpr uint32_t HighHalf(uint32_t word) {
    return word >> 16;
}

constexpr uint32_t JoinHalves(uint32_t high, uint32_t low) {
    return high << 16 | LowHalf(low);
}

uint32_t ServerNow();
/// Whole days since the role was created.
uint32_t DaysSinceCreation(const Player& player);
bool AreAdvancedFundsOpen(const Player& player);

/// Takes a price, or the whole balance when that is less.
void Pay(Player& player, uint32_t moneyType, uint32_t price);
void Earn(Player& player, uint32_t moneyType, uint64_t amount);

void CountDaily(Player& player, _eDayMissionType mission, uint32_t times = 1);
void CountWeekly(Player& player, _eWeekMissionType mission, uint32_t times = 1);
void CountAchievement(Player& player, _eAchievementType achievement, uint32_t times = 1);
void CountTrials(Player& player, std::initializer_list<_eTrialMissionType> missions, uint32_t times = 1);
void SetTrials(Player& player, std::initializer_list<_eTrialMissionType> missions, uint32_t value);
/// Credits a member's contribution to the player and to the guild.
void AddGuildContribution(Player& player, uint32_t score);

/// The owned heroes in an activity's saved team, in position order.
std::vector<Molin*> SavedTeam(const Player& player, _eActivityType activity);
void RemoveFromSavedTeams(Player& player, uint32_t idHero);
/// The record sent at sign-in carries copies in its defence teams; this puts the heroes' own records in their places.
void ShareDefenceRecords(Player& player);
/// The health fraction that a record keeps in millionths.
float HpFraction(uint32_t millionths);
/// The health fraction that a hero brings to an activity: dungeon runs and the expedition carry wounds over.
float StartingHp(const Molin& hero, _eActivityType activity);

/// The heroes taken along on the dungeon run, dead or alive.
std::vector<Molin*> Explorers(const Player& player);
bool IsBattleRunning();
/// Replaces the avatar's model by that of the hero who now explores.
void RebuildAvatar(Player& player);
/// Opens the choice among the offered runes at the avatar's block.
void ShowRuneChoice(const Player& player);

/// Opens the common window on a reward list; `idTitle` is a game text, or 0.
void ShowRewards(const std::vector<std::shared_ptr<Item>>& items, uint32_t idTitle = 0);

}  // namespace bookkeeping
}  // namespace tarnvale
