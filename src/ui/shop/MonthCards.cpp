/*
 * Finds the market row of either month card and combines the contents of its two drop tables with
 * the time left from the player's record.
 */
#include "ui/shop/MonthCards.h"

#include "data/tables/DroptableDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "platform/store/MyIAPManager.h"
#include "ui/framework/Ui.h"
#include "ui/shop/Purchases.h"
#include "ui/shop/RewardTotals.h"

namespace tarnvale {

const MarketItemData* MonthCard::Row(bool super) {
    return MarketTable().GetDataByProductId(super ? MyIAPManager::iap_supermonthcard : MyIAPManager::iap_monthcard);
}

std::optional<MonthCard> MonthCard::Find(bool super) {
    const MarketItemData* row = Row(super);
    const DroptableData* now = row ? Droptable(row->_idDropTable) : nullptr;
    const DroptableData* daily = row ? Droptable(row->_idDropTableContinue) : nullptr;
    if (!now || !daily) return std::nullopt;
    const _stPlayerData& record = *LocalPlayer()->GetPlayerData();
    const uint32_t expiry = super ? record.uSuperMonthcardExpireTime : record.uMonthcardExpireTime;
    // Taking the smaller of the two keeps the unsigned subtraction from wrapping: expiry 1000
    // gives 600 at time 400 and 0 at time 1600.
    return MonthCard{row, now->GetItemOverlayAmount(eMoneyDiamond), daily->GetItemOverlayAmount(eMoneyDiamond),
                     daily->GetItemOverlayAmount(eMoneyAwakenPotion),
                     expiry - std::min(expiry, Kernel()->GetServerTime())};
}

}  // namespace tarnvale
