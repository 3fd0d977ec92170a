/*
 * Walks a player through a list of daily gifts, with a second claim for holders of a month card,
 * and below it points to the chapter rewards and later to a pack. Standing reads the player's
 * progress anew for each caller, so the buttons, the day cells and the red point follow the same
 * rules. Show counts the chapter summons before it calls UpdateUIInfo, because UpdateOffer only
 * reads those totals. The claim buttons just send a request to the server; no player data is
 * changed here.
 */
#include "ui/shop/guiSpin100.h"

#include "data/tables/CampaignLevelConfig.h"
#include "data/tables/DroptableDataConfig.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "ui/framework/ServerDay.h"
#include "ui/framework/Ui.h"
#include "ui/items/ItemRules.h"
#include "ui/shop/MonthCards.h"
#include "ui/shop/Purchases.h"
#include "ui/shop/RewardTotals.h"

namespace tarnvale {
namespace {

const WindowClass<guiSpin100> kWindow("layouts/shop/Spin100");

constexpr uint32_t kSummonsPerDay = 10;
constexpr uint32_t kTutorialSummons = 10;
constexpr uint32_t kFirstSummonItem = 60;
constexpr uint32_t kLastSummonItem = 62;
// With six or fewer days over, the list still starts at day 0; from the seventh on it starts at
// the current day.
constexpr uint32_t kDaysBeforeScrolling = 6;
constexpr size_t kPackSlots = 2;

const GameDataConfig& Game() {
    return *Tables()->GetGameConfig();
}

/// Where a player stands today.
struct Standing {
    // Takes a snapshot, so build a new one after the player's data changes. A day past the end of
    // the gate list gets gate 0, which locks nobody out, and the bounds check keeps the index
    // valid.
    explicit Standing(const Player& player) {
        const _stPlayerData& data = *player.GetPlayerData();
        const std::vector<uint32_t>& gates = Game()._listSpin1000LimitMapLevel;
        day = data.usFreeSpin1000Times;
        over = day >= Game()._listSpin1000Reward.size();
        gate = day < gates.size() ? gates[day] : 0;
        locked = player.GetMaxMapLev() < gate;
        freeTaken = data.uWelfareFlag & GobalFun::GetBitsMask(eSpin1000Free);
        cardTaken = data.uWelfareFlag & GobalFun::GetBitsMask(eSpin1000IAP);
        hasCard = data.uSuperMonthcardExpireTime >= Kernel()->GetServerTime();
    }

    uint32_t day, gate;
    bool over, locked, freeTaken, cardTaken, hasCard;
};

// May be null when the table has no such row, which is why UpdateOffer tests it before reading the
// limit or the price.
const MarketItemData* PackRow() {
    return MarketTable().GetData(Game().idSpin1000Pack);
}

uint32_t CardDailyDiamonds() {
    const std::optional<MonthCard> card = MonthCard::Find(true);
    return card ? card->diamondsDaily : 0;
}

// Adds up the amounts of items 60 to 62, both ends included; anything else in the drop table is
// ignored. A table with 5 of item 60 and 3 of item 62 gives 8.
uint32_t SummonsIn(uint32_t idDroptable) {
    RewardTotals reward;
    reward.AddDroptable(idDroptable);
    uint32_t summons = 0;
    for (uint32_t id = kFirstSummonItem; id <= kLastSummonItem; ++id) summons += reward.AmountOf(id);
    return summons;
}

}  // namespace

// Keeps the ten cells filled near the end of the list. With 30 days the last page starts at 20, so
// 6 claimed gives 0, 7 gives 7 and 25 gives 20. The min stops the unsigned subtraction from
// wrapping when there are fewer than ten days.
uint32_t guiSpin100::FirstShownDay(uint32_t days, uint32_t claimed) {
    const uint32_t lastPage = days - std::min(days, _UI_TICKET_CELL_);
    if (lastPage < claimed) return lastPage;
    return claimed > kDaysBeforeScrolling ? claimed : 0;
}

void guiSpin100::OnCreate() {
    _info = Require("Image(Context)/Image (Info)");
    for (const char* path :
         {"", "Image(BG)/Button", "Image(Context)/Button(Close)", "Image(Context)/Image (Info)/Button (tomorrow)"}) {
        CloseOnClick(path);
    }
    // This button only displays the map level that is still needed, so it never reacts to a click.
    _info->Require<Button>("Button (lock)")->SetInteractable(false);
    ResetButton(_info->Require<Button>("Button (get)"), [this] { OnClickGet(); });
    ResetButton(_info->Require<Button>("Button (continue)"), [this] { OnClickContinue(); });
    ResetButton(_info->Require<Button>("Image (campaign)"), [this] { OnClickCampaignGO(); });
    ResetButton(_info->Require<Button>("Image (iap)"), [this] { OnClickCampaignBuy(); });
}

void guiSpin100::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    UpdateSpin100Data();
    UpdateUIInfo();
    _fShowPass = 0;
}

// Runs two things: the time left today, and a count-up of the title from 0 to the total while
// _fShowPass goes from 0 to 1. At 0.5 the title reads 544. The clamp makes the last step land
// exactly on 1088, after which the early return saves the work.
void guiSpin100::OnUpdate() {
    if (Text* countdown = _info->Require<Text>("Button (tomorrow)/Time"); countdown->IsRunning()) {
        FormatFill(countdown, GobalFun::FormatLeaveTime(SecondsLeftToday(), true));
    }
    if (_fShowPass >= 1) return;
    _fShowPass += Time::Delta();
    for (const char* label : {"Image (title)/Shadow", "Image (title)/Count"}) {
        FormatFill(_info, label, FloatToUInt(Clamp01(_fShowPass) * _TOTAL_FREE_SPIN_));
    }
}

// Both totals start with the ten tutorial summons, so they count as received from the outset.
// Rewards below the player's step are the claimed ones: with 10, 5 and 20 summons and step 2, the
// amount is 45 and the got total 25.
void guiSpin100::UpdateSpin100Data() {
    uCampaignAmount = uCampaignGot = kTutorialSummons;
    if (!LocalPlayer()) return;
    const std::vector<DataPairUint>& rewards = Tables()->GetCampaignLevelConfig()->_listCampaignLevelRewaard;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const uint32_t summons = SummonsIn(rewards[i].uKey2);
        uCampaignAmount += summons;
        if (i < LocalPlayer()->GetPlayerData()->ucCampaignLevelRewardStep) uCampaignGot += summons;
    }
}

// Recounts first, since it can be asked while the window has not been shown. Unclaimed chapter
// rewards that hold no summons don't matter, because only the two totals are compared.
bool guiSpin100::isSpin100GotAll() {
    if (!LocalPlayer()) return false;
    UpdateSpin100Data();
    return uCampaignGot >= uCampaignAmount && Standing(*LocalPlayer()).over;
}

void guiSpin100::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    UpdateClaimButtons(*LocalPlayer());
    UpdateDays(*LocalPlayer());
    if (HasPurchaseManager()) UpdateOffer();
}

// Shows one of four buttons: locked, free claim, card claim, or tomorrow. The card claim comes up
// only after the free one is taken. Once all days are over, tomorrow stays without its countdown.
void guiSpin100::UpdateClaimButtons(const Player& player) {
    const Standing today(player);
    const bool open = !today.over && !today.locked;
    SetShown(_info, "Button (lock)", !today.over && today.locked);
    FormatFill(_info, "Button (lock)/TextMeshPro Text", today.gate);
    SetShown(_info, "Button (get)", open && !today.freeTaken);
    SetShown(_info, "Button (continue)", open && today.freeTaken && !today.cardTaken);
    SetShown(_info, "Button (continue)/new", today.hasCard);
    SetShown(_info, "Button (continue)/Tip", !today.hasCard);
    FormatFill(_info, "Button (continue)/Tip", CardDailyDiamonds());
    SetShown(_info, "Button (tomorrow)", today.over || (open && today.freeTaken && today.cardTaken));
    SetShown(_info, "Button (tomorrow)/Time", !today.over);
}

void guiSpin100::UpdateDays(const Player& player) {
    const Standing today(player);
    // The day counter doesn't include today's gift, so the flag adds it: day 7 with the gift taken
    // makes 8 days and the text 80/1088.
    const uint32_t daysTaken = today.day + today.freeTaken;
    FormatFill(_info, "Total", kSummonsPerDay, Format("{0}/{1}", daysTaken * kSummonsPerDay, _TOTAL_FREE_SPIN_));

    const std::vector<uint32_t>& rewards = Game()._listSpin1000Reward;
    uint32_t day = FirstShownDay(static_cast<uint32_t>(rewards.size()), today.day);
    const std::vector<Node*> cells = RequireAll(_info, "Image (list)/Cell ({0})", _UI_TICKET_CELL_);
    for (const Node* cell : cells) {
        Button* slot = cell->Require<Button>("ItemSlot118");
        const bool last = cell == cells.back();
        // The tenth cell always previews the final reward, whichever days the others show. With an
        // empty list the subtraction wraps to a huge index, and the range check below then hides
        // the slot.
        const size_t entry = last ? rewards.size() - 1 : day;
        SetShown(slot, entry < rewards.size());
        if (entry < rewards.size()) UpdateRewardSlot(rewards[entry], {&slot, 1});
        last ? SetText(cell, "Day", GameTxt(eGTLastDay)) : FormatFill(cell, "Day", day + 1);
        // The increment must run for every cell, as it also moves the next cell on by a day.
        SetShown(cell, "Image (Got)", day++ < daysTaken);
    }
}

// The two entries exclude each other: the pack can appear only when every chapter summon has been
// claimed. It also needs a limit index and no purchase so far, so it disappears once bought.
void guiSpin100::UpdateOffer() {
    const bool earning = uCampaignGot < uCampaignAmount;
    SetShown(_info, "Image (campaign)", earning);
    SetText(_info, "Image (campaign)/Count", Format("{0}/{1}", uCampaignGot, uCampaignAmount));

    const MarketItemData* pack = PackRow();
    const bool offered = !earning && pack && pack->_uLimitIndex != 0 && PurchasesMade(*pack) == 0;
    SetShown(_info, "Image (iap)", offered);
    if (!offered) return;
    SetText(_info, "Image (iap)/Price", PriceText(*pack));
    UpdateRewardSlot(pack->_idDropTable, RequireAll<Button>(_info, "Image (iap)/ItemSlot118 ({0})", kPackSlots));
}

// The card claim lights the dot only for players who hold the card; for the others that button
// leads to a purchase, not to a gift.
bool guiSpin100::IsRedPointLogic(uint32_t) {
    if (!LocalPlayer()) return false;
    const Standing today(*LocalPlayer());
    return !today.over && !today.locked && (!today.freeTaken || (today.hasCard && !today.cardTaken));
}

void guiSpin100::OnClickGet() {
    if (RequireFreeSlots()) Net()->Request_Action(actionSpin1000Get, 0);
}

// One button does two jobs. Without a valid card it starts the purchase of one; with it, it sends
// the same action as OnClickGet, but with 1 instead of 0 to ask for the card's gift.
void guiSpin100::OnClickContinue() {
    if (!LocalPlayer() || !RequireFreeSlots()) return;
    if (!Standing(*LocalPlayer()).hasCard) return BuyProduct(MonthCard::Row(true));
    Net()->Request_Action(actionSpin1000Get, 1);
}

// During an adventure the player gets just a tip and this window stays open.
void guiSpin100::OnClickCampaignGO() {
    if (App()->IsInAdventure()) return Gui()->ShowDialogTip(GameTxt(eGTDSpin100Tip));
    OnClickClose();
    Gui()->ShowWnd(eUIChapterRewardType);
}

void guiSpin100::OnClickCampaignBuy() {
    if (HasPurchaseManager() && RequireFreeSlots()) BuyProduct(PackRow());
}

}  // namespace tarnvale
