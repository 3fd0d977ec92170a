// The player's level, money, purchases and shops.

#include "core/kernel/replies/Reply.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/ShopDataConfig.h"
#include "model/Molin.h"

namespace tarnvale::replies {
namespace {

constexpr uint32_t kFaceFramePack = 3;
constexpr int32_t kVipLevelUpTip = 1;

// These two values are compared with uData5 and decide what OperatorCommand raises.
constexpr uint32_t kGmRaiseSteps = 33;
constexpr uint32_t kGmRaiseLevels = 34;
constexpr uint32_t kGmMaxStep = 15;
constexpr uint32_t kGmMaxLevel = 320;
constexpr uint32_t kGmLevelGain = 10;

// Arrives in idRole of a rename reply; ChangeName ignores any other value.
enum RenameResult : uint32_t { kRenamed = 0, kBadCharacters = 1, kNameTaken = 2 };

// Callers must allow for null, which stands for an id without a row in the item table.
const ItemData* ItemRow(uint32_t id) {
    return Tables()->GetItemConfig()->GetItemData(id);
}

// Level and experience are set as absolute values before the tip check and the channel report, so
// both run with the new ones in place.
void LevelUpgrade(Reply& r) {
    r.player.SetLevel(r.msg.uData1);
    r.player.SetMoney(eMoneyExp, r.msg.uData2);
    Screens().World().CheckShowLevelUpgradeTipOrFunUnlcokTip();
    Screens().Channel().ChinaChannelSendUserInfo(false);
}

void LevelVipUpgrade(Reply& r) {
    // Stores the new level and keeps the old one for the dialog: going from 3 to 4, the record
    // holds 4 and the dialog is given 3.
    const uint8_t previous = std::exchange(r.data.ucVipLevel, r.msg.uData2);
    r.player.SetMoney(eMoneyVipPoints, r.msg.uData3);
    Screens().Manager().ShowWnd(eUICommonType);
    Screens().Common().ShowCommonInfo(eCDTLevelUpTip, previous, kVipLevelUpTip);
}

void ActiveConditionIAPPack(Reply& r) {
    r.player.ActiveConditionPack(r.msg.idRole, r.msg.uData1, r.msg.uData2, r.msg.uData3);
    Log::Error("激活条件礼包{0}", r.msg.uData1);
}

void IAPWant(Reply& r) {
    Screens().Purchase().OnWantIAP(r.msg.idRole);
}

void IAPGet(Reply& r) {
    // With an idRole of 0 nothing is booked and only the sound plays.
    if (r.msg.idRole != 0) {
        r.player.OnIAP(r.msg.idRole);
        r.data.uVirtualCoin = r.msg.uData2;
    }
    PlayUiSound("iap");
}

void IAPFirstRewardPack(Reply& r) {
    // The sum is made in 64 bits so that a huge idRole cannot wrap round to a small bit number and
    // pass the range check. It stays above 31, and SetBit logs and skips it.
    r.SetBit(r.data.uWelfareFlag, uint64_t{r.msg.idRole} + eIAPFirstRewardStep1);
    r.SetBit(r.data.uWelfareFlag, eIAPFirstGot);
}

void GetActiveCondPackReward(Reply& r) {
    r.data.uMarketActivePackNewMask = r.msg.uData2;
}

// Ids below eMoneyMax are money types and the rest are items. Items come as records in the
// message, while money is worked out from the shop row: 3 purchases of 100 give 300. Money without
// a row books nothing and returns an empty list.
ItemList BookShopGoods(Reply& r, const ShopData* row) {
    ItemList goods;
    const uint32_t idGood = r.msg.uData2;
    if (idGood >= eMoneyMax) {
        for (const auto& record : r.msg.arrItemList) {
            // An item without a table row is left out of the display but still goes into the
            // backpack. The display gets its own clone of the record.
            if (ItemRow(record->idData)) goods.push_back(Item::FromRecord(record->Clone()));
            r.Backpack().AddItemEx(record);
        }
    } else if (row) {
        const uint32_t amount = r.msg.uData3 * row->_uItemCnt;
        goods.push_back(Item::ForDisplay(idGood, amount));
        r.player.AddMoney(idGood, static_cast<int32_t>(amount));
    }
    return goods;
}

void ShopBuy(Reply& r) {
    // Slot 0 of the money changes carries this id, not an amount.
    r.data.uUUID = r.msg.arrMoneyChangeVal[0];
    const ShopData* row = Tables()->GetShopConfig()->GetShopData(r.msg.idRole);
    // The balance must be set before the goods are booked. If both concern the same money, a
    // balance of 200 and goods of 50 end at 250; the other way round, the 50 would be overwritten.
    r.SetMoney(r.msg.uData4, r.msg.uData5);
    const ItemList goods = BookShopGoods(r, row);
    r.player.OnShopBuy(r.msg.idRole, r.msg.uData3);
    // Purchases in an adventure shop open no dialog here. A missing row counts as any other shop.
    if (!row || row->_eType != eShopTypeAdventure) OpenRewardDialog(goods, GameTxt(eGTDGetShopItem));
}

void ShopReflash(Reply& r) {
    r.player.OnShopReflash(r.msg.idRole, r.msg.listUInt, r.msg.uData3);
    r.SetDiamonds(r.msg.uData2);
}

// uData1 is the new total of VIP points and uData2 the gain, which is used for display only. With
// 150 and 10 the balance becomes 150 and the dialog shows 10.
void LoginVipPointReward(Reply& r) {
    r.data.ucVipLevel = r.msg.idRole;
    r.player.SetMoney(eMoneyVipPoints, r.msg.uData1);
    r.player.ResetAdventureBackpackSize();
    OpenRewardDialog({Item::ForDisplay(eMoneyVipPoints, r.msg.uData2)});
}

void GetVipLevelReward(Reply& r) {
    r.SetBit(r.data.uVipLevelRewardMask, r.msg.idRole);
}

void GetPlayerLevelReward(Reply& r) {
    r.data.usPlayerLevelRewardStep = r.msg.idRole;
    Screens().World().CheckShowLevelUpgradeTipOrFunUnlcokTip();
}

void LoginRewardSign(Reply& r) {
    r.data.uWeekLoginRewardGotFlag = r.msg.uData4;
    r.SetMoney(r.msg.uData2, r.msg.uData3);
}

// Runs before OnekeyExchange. Hero stones are not put on the reward list, so an exchange that
// brings nothing else opens no dialog.
void ShowExchanged(Reply& r) {
    ShowRewardsTitled(r, eGTDGetResourceByExchange);
}

// A hero chosen in an exchange is paid with one hero's worth of the all-purpose soul stone.
void OnekeyExchange(Reply& r) {
    r.SetDiamonds(r.msg.idRole);
    const ItemData* gained = ItemRow(r.msg.uData2);
    const uint32_t idStone = Tables()->GetMarketConfig()->idDIYSoulStone;
    const ItemData* stone = ItemRow(idStone);
    if (gained && gained->_uType == eItemTypeHeroStone && stone) r.Backpack().TakeItem(idStone, stone->_effectData0);
}

void ShowUnpacked(Reply& r) {
    // The titled form also skips the help screen's check, which can hold back the plain dialog.
    if (r.msg.uData4 != 0) return ShowRewardsTitled(r, eGTLifeItemUnpackTitle);
    ShowRewards(r);
}

// Runs after the contents are booked and shown. A face frame pack unlocks the frame named by its
// _effectData0, and uData3 packs are taken away whatever their type, even when the row is missing.
void ItemUnpack(Reply& r) {
    const ItemData* pack = ItemRow(r.msg.uData2);
    if (pack && pack->_uType == eItemTypePack && pack->_subType == kFaceFramePack)
        r.player.UnlockFaceFrame(pack->_effectData0);
    r.Backpack().TakeItem(r.msg.uData2, r.msg.uData3);
}

void ItemDelete(Reply& r) {
    r.Backpack().DeleteItem(r.msg.idRole);
}

// Coins are added as a gain, whereas diamonds and uMyFlag are replaced by the reply's values.
void BuyCoinPack(Reply& r) {
    r.player.AddCoin(static_cast<int32_t>(r.msg.uData1));
    r.data.uMyFlag = r.msg.uData2;
    r.SetDiamonds(r.msg.uData3);
    OpenRewardDialog({Item::ForDisplay(eMoneyCoin, r.msg.uData1)}, GameTxt(eGTDGetShopItem));
}

void OperatorCommand(Reply& r) {
    for (const auto& hero : r.player._listMolin) {
        _stMolinInfo& info = *hero->GetInfo();
        const uint32_t raised = info.usLevel + kGmLevelGain;
        // Goes up one step at a time and stops at the limit: 14 becomes 15, and 15 stays.
        if (r.msg.uData5 == kGmRaiseSteps && info.ucStepLev < kGmMaxStep) ++info.ucStepLev;
        // A level that would pass the limit is left alone, not cut down to it: 310 becomes 320,
        // but 311 stays 311.
        if (r.msg.uData5 == kGmRaiseLevels && raised <= kGmMaxLevel) hero->SetLevel(raised);
    }
    // Heroes have been raised by this point; an idRole of 0 only leaves out the diamonds and the
    // tip.
    if (r.msg.idRole == 0) return;
    r.SetDiamonds(r.msg.uData2);
    Screens().Manager().ShowTips("成功处理GM指令", Color{0, 1, 0, 1});
}

void ADReward(Reply& r) {
    ++r.data.ucTodayAdRewardTimes;
}

void ShareReward(Reply& r) {
    // The test sees the count before the increment, so only the first share of a day adds to
    // uSharedTimes and the achievement. Later shares still count for the missions below.
    if (r.data.ucTodayShareTimes++ == 0) {
        ++r.data.uSharedTimes;
        r.AddAchievement(eATShereDaytimes, 1);
    }
    r.player.AddMissionTime(eMMTNormal, eDMTShare, 1);
    r.CountTrialMission(eLTMTShare3);
    r.CountTrialMission(eLTMTShare24);
}

// Diamonds and name change only on kRenamed; the refusals show their tip and return first.
void ChangeName(Reply& r) {
    if (r.msg.idRole == kBadCharacters) return ShowDialogTip(eGTDNameHasCannotUseCharacters);
    if (r.msg.idRole == kNameTaken) return ShowDialogTip(eGTDGuildNameIsUsed);
    if (r.msg.idRole != kRenamed) return;
    r.SetDiamonds(r.msg.uData1);
    r.player.OnChangeNameSuccess();
}

void FundNewLoop(Reply& r) {
    r.player.OnNewFundLoop(r.msg.idRole, r.msg.uData1);
}

void FundGetReward(Reply& r) {
    r.player.OnFundGetReward(r.msg.idRole, r.msg.uData2, r.msg.uData3);
}

void BuyLuxuryPassLevel(Reply& r) {
    r.SetDiamonds(r.msg.uData1);
    r.player.SetMoney(eMoneyLuxuryPass, r.msg.uData2);
}

void ChangeIAPPackRace(Reply& r) {
    r.data.ucMarketEquipmentCurrentRace = r.msg.idRole;
}

void SpeedBowBuy(Reply& r) {
    // The purchases are counted locally, while the remaining uses come as an absolute number.
    ++r.data.usSpeedBowTodayBuyTimes;
    r.data.usSpeedBowLeaveTimes = r.msg.idRole;
    r.SetDiamonds(r.msg.uData1);
}

void Spin1000Get(Reply& r) {
    if (r.msg.idRole == 0) r.SetBit(r.data.uWelfareFlag, eSpin1000Free);
    if (r.msg.idRole == 1) r.SetBit(r.data.uWelfareFlag, eSpin1000IAP);
}

void SetWeekHeroId(Reply& r) {
    r.data.idWeekHero = r.msg.idRole;
}

void GetWeekHeroFreeReward(Reply& r) {
    r.SetBit(r.data.uWeekHeroFreeGotMask, r.msg.idRole);
}

void GetWeekRaceFreeReward(Reply& r) {
    r.SetBit(r.data.uWeekRaceFreeGotMask, r.msg.idRole);
}

void MatrixSlotGameSpin(Reply& r) {
    const uint32_t game = r.msg.idRole;
    const auto& costs = Tables()->GetMarketConfig()->arrMatrixCost;
    // Returns before anything is taken or shown, since the game number indexes the cost table
    // next.
    if (!r.InRange(game, costs.size())) return;
    r.Backpack().TakeItem(costs[game].uKey1, costs[game].uKey2);
    Screens().MatrixSlotGame().OnSlotSpinResult(game, r.msg.uData2, r.rewards);
    // Stored last, so during OnSlotSpinResult the record still holds the old mask. SetEntry checks
    // the index again, against this array's own size.
    r.SetEntry(r.data.arrMatrixSlotGameMask, game, r.msg.uData3);
}

void MatrixSlotGameReset(Reply& r) {
    r.SetEntry(r.data.arrMatrixSlotGameMask, r.msg.idRole, 0);
    r.SetDiamonds(r.msg.uData1);
}

// The third field replaces the default ShowRewards. It runs before the handler, so it must not
// rely on anything the handler changes.
constexpr Handler kHandlers[] = {
    {actionLevelUpgrade, LevelUpgrade},
    {actionLevelVipUpgrade, LevelVipUpgrade},
    {actionActiveConditionIAPPack, ActiveConditionIAPPack},
    {actionIAPWant, IAPWant},
    {actionIAPGet, IAPGet},
    {actionIAPFirstRewardPack, IAPFirstRewardPack},
    {actionGetActiveCondPackReward, GetActiveCondPackReward},
    {actionShopBuy, ShopBuy},
    {actionShopReflash, ShopReflash},
    {actionLoginVipPointReward, LoginVipPointReward},
    {actionGetVipLevelReward, GetVipLevelReward},
    {actionGetPlayerLevelReward, GetPlayerLevelReward, Nothing},
    {actionLoginRewardSign, LoginRewardSign},
    {actionOnekeyExchange, OnekeyExchange, ShowExchanged},
    {actionItemUnpack, ItemUnpack, ShowUnpacked},
    {actionItemDelete, ItemDelete},
    {actionBuyCoinPack, BuyCoinPack},
    {actionGM, OperatorCommand},
    {actionADReward, ADReward},
    {actionShareReward, ShareReward},
    {actionChangeName, ChangeName},
    {actionFundNewLoop, FundNewLoop},
    {actionFundGetReward, FundGetReward},
    {actionBuyLuxuryPassLevel, BuyLuxuryPassLevel},
    {actionChangeIAPPackRace, ChangeIAPPackRace},
    {actionSpeedBowBuy, SpeedBowBuy},
    {actionSpin1000Get, Spin1000Get},
    {actionSetWeekHeroId, SetWeekHeroId},
    {actionGetWeekHeroFreeReward, GetWeekHeroFreeReward},
    {actionGetWeekRaceFreeReward, GetWeekRaceFreeReward},
    {actionMatrixSlotGameSpin, MatrixSlotGameSpin, Nothing},
    {actionMatrixSlotGameReset, MatrixSlotGameReset},
};

}  // namespace

HandlerTable PlayerHandlers() {
    return kHandlers;
}

}  // namespace tarnvale::replies
