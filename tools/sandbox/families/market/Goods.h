#pragma once

#include "data/tables/MarketDataConfig.h"
#include "sandbox/kit/Role.h"

// What the market's families share: who may have a row, and what having it means.
namespace tarnvale::sandbox {

const MarketDataConfig& MarketOf(const Role& role);

// Whether the role may buy or claim the row now.
bool IsOnSale(const Role& role, const MarketItemData& row);
// Books a row as the client will and sends reply 31, followed by the VIP level that it brings.
void Deliver(Role& role, const MarketItemData& row);

// The quality step of the chosen week hero or, for the race offer, of the best hero; 0 without one.
uint32_t WeekOfferQuality(const Role& role, bool race);
bool TakesPartInWeekOffers(const _stMolinInfo& hero);

// The pass points that are missing to rise so many levels, or to the top.
uint32_t PassPointsFor(const Role& role, uint32_t levels);

// Brings the VIP level in line with the points, and answers whether it rose.
bool RaiseVipLevel(Role& role);
void AnnounceVipLevel(Role& role);

}  // namespace tarnvale::sandbox
