#pragma once

#include <cstdint>
#include <optional>

namespace tarnvale {

struct MarketItemData;

/// What the month card or the super month card gives.
struct MonthCard {
    static const MarketItemData* Row(bool super);
    /// Nothing when its row or one of its drop tables is missing. It needs a player.
    static std::optional<MonthCard> Find(bool super);

    const MarketItemData* row;
    uint32_t diamondsNow;
    uint32_t diamondsDaily;
    uint32_t potionsDaily;
    /// 0 unless the player's card is active.
    uint32_t secondsLeft;
};

}  // namespace tarnvale
