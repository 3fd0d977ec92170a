/*
 * Adds up rewards so that each item gets one slot, however many drop tables it comes from. Amounts
 * go in through Add, directly or by way of AddDroptable, and Draw then puts the sums into a
 * window's slots.
 */
#include "ui/shop/RewardTotals.h"

#include "data/tables/DroptableDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/shop/Purchases.h"

namespace tarnvale {

const DroptableData* Droptable(uint32_t id) {
    return Tables()->GetDroptableConfig()->GetDroptableData(id);
}

RewardTotals RewardTotals::OfPaidTrack(uint32_t fund) {
    RewardTotals totals;
    for (const uint32_t idDroptable : MarketTable()._arrFundIAPRewardDroptable.at(fund))
        totals.AddDroptable(idDroptable);
    return totals;
}

void RewardTotals::Add(uint32_t idItem, uint32_t amount) {
    const auto known = std::ranges::find(_totals, idItem, &Total::idItem);
    // Adding (5, 10), (7, 1) and (5, 20) leaves (5, 30) and (7, 1).
    if (known == _totals.end()) return _totals.push_back({idItem, amount});
    known->amount += amount;
}

void RewardTotals::AddDroptable(uint32_t idDroptable) {
    const DroptableData* drop = Droptable(idDroptable);
    if (!drop) return;
    for (const auto& item : drop->GetDropItemViews()) Add(item->GetInfo()->idData, item->GetInfo()->usOverlay);
}

uint32_t RewardTotals::AmountOf(uint32_t idItem) const {
    const auto known = std::ranges::find(_totals, idItem, &Total::idItem);
    return known != _totals.end() ? known->amount : 0;
}

void RewardTotals::Draw(uiGameWnd& window, uiGameWnd::Buttons slots) const {
    // With 3 totals and 10 slots, slots 0 to 2 are filled and 3 to 9 hidden; totals past the last
    // slot are not drawn.
    for (size_t i = 0; i < slots.size(); ++i) {
        SetShown(slots[i], i < _totals.size());
        if (i < _totals.size()) window.ShowItemSlot(slots[i], Item::ForDisplay(_totals[i].idItem, _totals[i].amount));
    }
}

}  // namespace tarnvale
