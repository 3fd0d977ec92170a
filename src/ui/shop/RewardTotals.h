#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

struct DroptableData;

const DroptableData* Droptable(uint32_t id);

/// What several rewards come to, item by item, in the order in which the items were first met.
class RewardTotals {
public:
    static RewardTotals OfPaidTrack(uint32_t fund);

    void Add(uint32_t idItem, uint32_t amount);
    /// A missing table adds nothing.
    void AddDroptable(uint32_t idDroptable);
    uint32_t AmountOf(uint32_t idItem) const;
    /// Draws the first totals, and hides the slots that are left over.
    void Draw(uiGameWnd& window, uiGameWnd::Buttons slots) const;

private:
    struct Total {
        uint32_t idItem;
        uint32_t amount;
    };

    std::vector<Total> _totals;
};

}  // namespace tarnvale
