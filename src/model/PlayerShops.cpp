// The player's shops, packs, purchases and funds, and the rewards for videos and shares.
#include <algorithm>
#include <limits>

#include "core/base/ExchangeSort.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/ShopDataConfig.h"
#include "engine/host/Calendar.h"
#include "model/Player.h"
#include "model/PlayerBookkeeping.h"
#include "net/session/Network.h"
#include "net/wire/ActionFlag.h"

namespace tarnvale {

using namespace bookkeeping;

namespace {

/// This pack has a window of its own and is never listed with the others.
constexpr uint32_t kUnlistedPack = 27;
// Doubles as the ceiling for expiry times, since no later time fits into 32 bits.
constexpr uint32_t kNeverExpires = std::numeric_limits<uint32_t>::max();
constexpr uint32_t kFirstIAPRewards = 3;
// Compared with uTotalIAP, which adds up _uRMBCost over the purchases.
constexpr uint32_t kSpendingThatSkipsVideos = 30;

const MarketItemData* MarketRow(uint32_t id) {
    return Tables()->GetMarketConfig()->GetData(id);
}

/// Finds the slot that shows a shop row, and lowers its stock where shops keep one.
uint32_t SellFromSlot(_stPlayerData& record, const ShopData& row) {
    // Used when no slot shows the row, so that the caller still has a bit to set.
    uint32_t sold = row._idxData;
    for (auto& slots : record.arrShopInfo) {
        // A slot packs two numbers: the shop row's id in the high half and its stock in the low
        // half.
        const auto slot = std::ranges::find(slots, row._idShop, HighHalf);
        if (slot == slots.end()) continue;
        // Decrementing the whole value lowers just the stock. The test for a positive stock is
        // needed, because going below 0 would borrow from the id: id 7 with stock 3 becomes id 7
        // with stock 2, but id 7 with stock 0 would turn into id 6.
        if (row._eType == eShopTypeAdventure && LowHalf(*slot) > 0) --*slot;
        sold = static_cast<uint32_t>(slot - slots.begin());
    }
    return sold;
}

// Applies the lasting benefit of a purchase: a fund opens its paid rewards, and a card moves its
// expiry time. Other kinds of items fall through unchanged.
void GrantCardOrFund(_stPlayerData& record, const MarketItemData& row) {
    if (row._eType == eMarketItemTypeFund) {
        record.uFundIAPMask |= Bit(row._uSubType);
    } else if (row._eType == eMarketItemTypeSuperMonthcard) {
        // A card that is still running is extended from its end, and a lapsed one starts now. At
        // server time 5000, an expiry of 1000 counts from 5000 and an expiry of 9000 from 9000.
        // The minimum below keeps the sum from wrapping past kNeverExpires.
        const uint32_t from = std::max(record.uSuperMonthcardExpireTime, ServerNow());
        record.uSuperMonthcardExpireTime =
            from + std::min(row._uContinueDays * Calendar::kSecondsPerDay, kNeverExpires - from);
    } else if (row._eType == eMarketItemTypeMonthCard) {
        // The plain card is bought once and lasts for good, so its row's days are not used.
        record.uMonthcardExpireTime = kNeverExpires;
    }
}

void WithdrawPack(_stPlayerData& record, uint32_t idPack) {
    for (size_t slot = 0; slot < record.arrMarketActivePackId.size(); ++slot) {
        if (record.arrMarketActivePackId[slot] != idPack) continue;
        // An id of 0 marks a free slot, which GetActiveConditionPackList passes over.
        record.arrMarketActivePackId[slot] = 0;
        record.arrMarketActivePackExpireTime[slot] = 0;
    }
    Screens().LimitPack().DeleteNewActivePack(idPack);
}

// The type indexes the tables unchecked, so the caller must have tested it against
// eMarketItemFundMax, as IsFundCanGet does.
bool IsFundStepReached(const Player& player, uint32_t type, uint32_t step) {
    const _stPlayerData& record = *player._playerdata;
    const auto& steps = Tables()->GetMarketConfig()->_arrFundConditionStep[type];
    if (!InRange(steps, step)) return false;
    // Fund types past the seven-day funds have no condition of their own, so nothing ever reaches their steps.
    if (type > eMarketItemFund7DaysEnd) return false;
    if (type >= eMarketItemFund7DaysBegin)
        return AreAdvancedFundsOpen(player) && record.arrFundLoginPassDays[type] >= steps[step];
    // The pass keeps its progress as an amount of money, which OnNewFundLoop resets. That is why
    // no loop offset is needed here.
    if (type == eMarketItemFundTypeLuxuryPass) return player.GetMoney(eMoneyLuxuryPass) >= steps[step];
    const uint32_t progress =
        type == eMarketItemFundTypeTower ? record.arrActivityPassStep[eActivityTypeTower] : record.uCampaignLevel;
    // Tower and campaign progress is not reset between loops, so each finished loop raises the
    // targets by the last step. With steps 10, 20, 30 and one loop done, the first target is 10 +
    // 30 = 40.
    return progress >= steps[step] + steps.back() * record.arrFundLoop[type];
}

}  // namespace

void Player::OnShopBuy(uint32_t idShopData, uint32_t) {
    const ShopData* row = Tables()->GetShopConfig()->GetShopData(idShopData);
    if (!row || !InRange(_playerdata->arrShopItemBuyMask, row->_eType)) return;
    // The bit is the slot's position in the shop, so the mask fits the current offer alone.
    _playerdata->arrShopItemBuyMask[row->_eType] |= Bit(SellFromSlot(*_playerdata, *row));

    // Purchases during a run advance relics and runes. The trader's sales count for nothing, and
    // the ordinary shops count for missions, achievements and trials.
    if (row->_eType == eShopTypeAdventure) {
        AddRemainsRuneSKeyValue(eRRSCTAdventureShoppTimes, 1);
    } else if (row->_eType != eShopTypeAdventureTrader) {
        CountDaily(*this, eDMTShopping);
        CountWeekly(*this, eWMTShopping);
        CountAchievement(*this, eATShoppingTimes);
        CountTrials(*this, {eLTMTShopBuyTimes2, eLTMTShopBuyTimes12, eLTMTShopBuyTimes23, eLTMTShopBuyTimes33,
                            eLTMTShopBuyTimes43});
    }
}

void Player::OnShopReflash(uint32_t uShopType, const std::vector<uint32_t>& listShopInfo, uint32_t uTimes) {
    // A list that is too short is refused as a whole, since the copy below reads eShopSlotsMax
    // entries; surplus entries are ignored.
    if (uShopType >= eShopTypeMax || listShopInfo.size() < eShopSlotsMax) return;
    // The bits refer to slots of the old offer and would show new goods as sold.
    _playerdata->arrShopItemBuyMask[uShopType] = 0;
    std::copy_n(listShopInfo.begin(), size_t{eShopSlotsMax}, _playerdata->arrShopInfo[uShopType].begin());
    StoreAt(_playerdata->arrShopTodayReflashTime, uShopType, uTimes);
}

void Player::ActiveConditionPack(uint32_t idx, uint32_t idPack, uint32_t uExpireTime, uint32_t uMaskNewPack) {
    // The mask covers all packs, so it is stored even when idx names no slot.
    _playerdata->uMarketActivePackNewMask = uMaskNewPack;
    if (!InRange(_playerdata->arrMarketActivePackId, idx)) return;
    StoreAt(_playerdata->arrMarketActivePackId, idx, idPack);
    StoreAt(_playerdata->arrMarketActivePackExpireTime, idx, uExpireTime);
    Screens().LimitPack().AddNewActivePack(idPack);
}

std::vector<DataPairUint> Player::GetActiveConditionPackList(bool bBanner) const {
    std::vector<DataPairUint> packs;
    for (size_t slot = 0; slot < _playerdata->arrMarketActivePackId.size(); ++slot) {
        const uint32_t id = _playerdata->arrMarketActivePackId[slot];
        const uint32_t expiry = _playerdata->arrMarketActivePackExpireTime[slot];
        // A pack is still listed in the very second in which it expires.
        if (id == 0 || id == kUnlistedPack || expiry < ServerNow()) continue;
        const MarketItemData* row = MarketRow(id);
        // The two lists do not overlap: with bBanner come the packs that have a banner icon,
        // without it those that have none. Packs without a row are dropped here, which lets the
        // comparison below use MarketRow unchecked.
        if (row && row->_szBannerIcon.empty() != bBanner) packs.push_back({id, expiry});
    }
    // Not a strict order: a lighter pack that ends sooner also moves ahead.
    ExchangeSort(packs, [&](const DataPairUint& a, const DataPairUint& b) {
        const bool lighter =
            MarketRow(a.uKey1)->uConditionPackShowWeight < MarketRow(b.uKey1)->uConditionPackShowWeight;
        // True means that b should go ahead of a. For banners the earlier expiry alone decides.
        // Otherwise a of weight 1 ending at 500 and b of weight 2 ending at 900 each ask to be
        // swapped, so std::sort, which demands a strict weak order, cannot replace ExchangeSort.
        return (!bBanner && lighter) || b.uKey2 < a.uKey2;
    });
    return packs;
}

// Looks at the slots alone, so a pack whose time has run out still counts until its slot is
// cleared or reused.
bool Player::IsActiveConditionPack(uint32_t idMarketPack) const {
    return std::ranges::count(_playerdata->arrMarketActivePackId, idMarketPack) > 0;
}

// Needs at least one paid purchase. With kAnyFirstIAPReward it tells whether something is left to
// collect, otherwise it asks about one reward.
bool Player::isCanGetFirstIAPReward(uint32_t index) const {
    if (_playerdata->uTotalIAP == 0 || HasBit(_playerdata->uWelfareFlag, eIAPFirstGot)) return false;
    if (index == kAnyFirstIAPReward) return !isFirstIAPAllGot();
    // The three reward flags must stay consecutive, because the index is added to the first.
    return index < kFirstIAPRewards && !HasBit(_playerdata->uWelfareFlag, eIAPFirstRewardStep1 + index);
}

bool Player::isFirstIAPAllGot() const {
    constexpr uint32_t kAll = Bit(eIAPFirstRewardStep1) | Bit(eIAPFirstRewardStep2) | Bit(eIAPFirstRewardStep3);
    return (_playerdata->uWelfareFlag & kAll) == kAll;
}

// The free and the paid reward of a step share its condition; the paid one also needs the fund's
// bit, which GrantCardOrFund sets.
bool Player::IsFundCanGet(uint32_t type, uint32_t step, bool bIAP) const {
    if (type >= eMarketItemFundMax || IsFundGot(type, step, bIAP)) return false;
    return IsFundStepReached(*this, type, step) && (!bIAP || HasBit(_playerdata->uFundIAPMask, type));
}

bool Player::IsFundGot(uint32_t type, uint32_t step, bool bIAP) const {
    return HasBit(ValueAt(bIAP ? _playerdata->arrFundIAPGotFlag : _playerdata->arrFundFreeGotFlag, type), step);
}

// The masks are complete and replace the old ones, so passing 0 clears a fund, as OnNewFundLoop
// does.
void Player::OnFundGetReward(uint32_t eType, uint32_t uFreeMask, uint32_t uIapMask) {
    StoreAt(_playerdata->arrFundFreeGotFlag, eType, uFreeMask);
    StoreAt(_playerdata->arrFundIAPGotFlag, eType, uIapMask);
}

void Player::OnNewFundLoop(uint32_t eTypeMask, uint32_t uLoop) {
    for (uint32_t type = 0; type < eMarketItemFundMax; ++type) {
        if (!HasBit(eTypeMask, type)) continue;
        StoreAt(_playerdata->arrFundLoop, type, uLoop);
        // The paid rewards have to be bought again for the new loop.
        _playerdata->uFundIAPMask &= ~Bit(type);
        _playerdata->arrFundLoginPassDays[type] = 0;
        OnFundGetReward(type, 0, 0);
        if (type == eMarketItemFundTypeLuxuryPass) SetMoney(eMoneyLuxuryPass, 0);
    }
}

uint32_t Player::GetLuxuryPasscardLevel() const {
    const auto& steps = Tables()->GetMarketConfig()->_arrFundConditionStep[eMarketItemFundTypeLuxuryPass];
    // Walks down from the top until a step is affordable, which relies on ascending steps. With
    // steps 10, 20, 30 an amount of 25 gives level 2, and an amount of 9 gives 0.
    auto level = static_cast<uint32_t>(steps.size());
    while (level > 0 && steps[level - 1] > GetMoney(eMoneyLuxuryPass)) --level;
    return level;
}

void Player::OnIAP(uint32_t idMarketItem) {
    const MarketItemData* row = MarketRow(idMarketItem);
    // A free gift says nothing about a paid purchase that still waits for its goods.
    if (!row || row->_uRMBCost != 0) Screens().Channel().OnChannelIAPResult(true);
    // An id without a row has already been reported to the channel as finished, but there is
    // nothing to grant.
    if (!row) return;
    _stPlayerData& record = *_playerdata;
    GrantCardOrFund(record, *row);
    WithdrawPack(record, idMarketItem);
    // This is the counter that isIAPLimit compares with the row's limit.
    if (row->_uLimitType != eMLTUnknow) AddAt(record.arrMarketItemLimit, row->_uLimitIndex, 1);
    record.uMarketItemBuyMask |= Bit(idMarketItem);
    // Besides keeping the total, this unlocks the first-purchase rewards and, from
    // kSpendingThatSkipsVideos on, the skipping of videos.
    record.uTotalIAP += row->_uRMBCost;
    if (idMarketItem == _IAP_CAMPAIGN_SUPPLY_MARKETID_) ++record.ucCampaignSupplyGotStep;
    OnGetHolidayCard(0, idMarketItem);
}

// Items without a row, a limit type or a counter are never limited.
bool Player::isIAPLimit(uint32_t idMarket) const {
    const MarketItemData* row = MarketRow(idMarket);
    const auto& bought = _playerdata->arrMarketItemLimit;
    return row && row->_uLimitType != eMLTUnknow && InRange(bought, row->_uLimitIndex) &&
           bought[row->_uLimitIndex] >= row->_uLimitTimes;
}

// A video watched from the adventure result window belongs to that window, which handles it
// itself. Otherwise the server is asked for the reward.
void Player::OnVideoReward() {
    if (Screens().Manager().IsWndShow(eUIAdventureResultType)) {
        Screens().AdventureResult().OnVideoFinish();
    } else {
        Net()->Request_Action(actionADReward);
    }
}

bool Player::IsRewardVideoSkip() const {
    return _playerdata->uTotalIAP >= kSpendingThatSkipsVideos;
}

// The flag tells whether the holiday stamp was what got shared; in that case the activity's own
// callback takes over and no general share reward is requested.
void Player::OnSharedReward() {
    if (_bHolidayStampShared) {
        Screens().RirActivity().Holiday_stamp_OnSharedCallback();
    } else {
        Net()->Request_Action(actionShareReward);
    }
}

}  // namespace tarnvale
