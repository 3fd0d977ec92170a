// The market's weekly offers: seven steps, reached by the quality of a chosen hero or of the best one.

#include "core/base/ExchangeSort.h"
#include "data/tables/DroptableDataConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "model/Molin.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/heroes/guiHeroSelect.h"
#include "ui/items/ItemRules.h"
#include "ui/shop/Purchases.h"
#include "ui/shop/RewardTotals.h"
#include "ui/shop/guiMarket.h"

namespace tarnvale {
namespace {

constexpr uint32_t kLeastBornStep = 4;
// The tab index that selects the race offer. Any other value of _idxWeekHeroTab is handled as the
// hero offer.
constexpr int32_t kRaceOffer = 1;
constexpr const char* kLockSprite = "<sprite=49>";

// Reads one of the parallel config lists. An index past the end gives 0, which the callers treat
// as an absent entry, so lists may differ in length: with five entries, index 6 yields 0 rather
// than reading out of bounds.
uint32_t EntryOf(const std::vector<uint32_t>& list, size_t index) {
    return index < list.size() ? list[index] : 0;
}

struct WeekStep {
    uint32_t quality;
    uint32_t idGiftDroptable;
    const MarketItemData* pack;
    /// Copies of the hero's own card in the pack.
    uint32_t cards;
    bool giftTaken;
};

// Gathers one step from parallel lists that share the step as index. The race and the hero offer
// have separate lists and separate taken masks, so claiming a gift in one leaves the other
// untouched. The race offer has no card amount; its 0 makes ItemsOf fill both pack slots from the
// droptable. Needs a local player, as the record is dereferenced without a check.
WeekStep StepOf(bool race, uint32_t step) {
    const MarketDataConfig& market = MarketTable();
    const _stPlayerData& record = *LocalPlayer()->GetPlayerData();
    const uint32_t taken = race ? record.uWeekRaceFreeGotMask : record.uWeekHeroFreeGotMask;
    return {EntryOf(race ? market.vecWeekRaceQualityCondition : market.vecWeekHeroQualityCondition, step),
            EntryOf(race ? market.vecWeekRaceFreeDroptable : market.vecWeekHeroFreeDroptable, step),
            market.GetData(EntryOf(race ? market.vecWeekRaceIAPPack : market.vecWeekHeroIAPPack, step)),
            race ? 0 : EntryOf(market.vecWeekHeroIAPSelfAmount, step), (taken & GobalFun::GetBitsMask(step)) != 0};
}

// Accepts null, so the result of a hero lookup can be passed straight in.
bool TakesPart(const Molin* hero) {
    return hero && hero->GetInfo()->ucBornStep >= kLeastBornStep;
}

std::vector<Molin*> Participants(const Player& player) {
    std::vector<Molin*> heroes;
    for (uint32_t i = 0; i < player.GetMolinAmount(); ++i) {
        if (TakesPart(player.GetMolinByIdx(i))) heroes.push_back(player.GetMolinByIdx(i));
    }
    return heroes;
}

// Compares quality step first and level second: step 6 at level 10 beats step 5 at level 90. On a
// full tie the hero listed first wins. Without a participant the result is null, which callers
// must check.
Molin* BestHero(const Player& player) {
    const std::vector<Molin*> heroes = Participants(player);
    const auto best = std::ranges::max_element(
        heroes, {}, [](const Molin* hero) { return std::pair(hero->GetStepLev(), hero->GetLevel()); });
    return best != heroes.end() ? *best : nullptr;
}

// Null for an unknown droptable. DrawWeekStep relies on that to hide the slot.
std::shared_ptr<Item> PreviewItem(uint32_t idDroptable, int32_t index) {
    const DroptableData* drop = Droptable(idDroptable);
    return drop ? Share(drop->GetDropItemView(index)) : nullptr;
}

/// The gift, then the two things of the pack.
std::array<std::shared_ptr<Item>, 3> ItemsOf(const WeekStep& step, const Molin& hero) {
    const uint32_t contents = step.pack ? step.pack->_idDropTable : 0;
    const ItemData* card = Tables()->GetItemConfig()->GetHeroStoneByHeroId(hero.GetData()->id);
    const std::shared_ptr<Item> gift = PreviewItem(step.idGiftDroptable, 0);
    // The hero's card takes the first pack slot and pushes the droptable's first entry into the
    // second. With cards = 3 the slots show the gift, the card times 3 and entry 0; with cards =
    // 0, or no card for this hero, they show the gift, entry 0 and entry 1.
    if (card && step.cards != 0) return {gift, Item::ForDisplay(card->_id, step.cards), PreviewItem(contents, 0)};
    return {gift, PreviewItem(contents, 0), PreviewItem(contents, 1)};
}

}  // namespace

void guiMarket::BindWeekHero() {
    const Node* page = _pages[kWeekHeroTab];
    _weekTabs = BindMenu(page, _UI_WEEKHERO_MENU_TAB_MAX_, &guiMarket::OnClickWeekHeroMenuTab);
    Bind(kWeekHeroTab, "Image (Reward)/Image (info)/Image (0)/Button (change)", [this] { OnClickChangeWeekHero(); });
    _weekCells = RequireAll(page, "Image (Reward)/List/Context/uiWeekExclusiveCell ({0})", _UI_WEEK_STEP_MAX_);
    // The buy handlers are attached here, not in DrawWeekStep, so a redraw doesn't touch them.
    // They capture the step by value and look up the tab when pressed.
    for (uint32_t step = 0; step < _weekCells.size(); ++step)
        _weekCells[step]->Require<Button>("Button (buy)")->onClick.Add([this, step] { OnClickWeekHeroBuy(step); });
}

// Tells whether a step's gift is reached but not yet taken, for a badge on either offer. It stops
// at the first such step.
bool guiMarket::HasWeekGift(bool race) {
    if (!CheckSystemOpen(eSWeekHeroRace)) return false;
    const Player& player = *LocalPlayer();
    const Molin* chosen = player.GetMolin(player.GetPlayerData()->idWeekHero);
    // The hero offer is measured by the chosen hero, as long as that hero is owned and takes part.
    // The race offer, and a missing or unfit choice, fall back on the player's highest quality.
    const uint32_t quality = !race && TakesPart(chosen) ? chosen->GetStepLev() : player._uMaxHeroQuality;
    const auto& steps = race ? MarketTable().vecWeekRaceQualityCondition : MarketTable().vecWeekHeroQualityCondition;
    for (uint32_t step = 0; step < steps.size(); ++step) {
        if (quality >= steps[step] && !StepOf(race, step).giftTaken) return true;
    }
    return false;
}

void guiMarket::UpdateWeekHeroUIInfo() {
    const Node* page = _pages[kWeekHeroTab];
    const Node* info = page->Require("Image (Reward)/Image (info)");
    SelectTab(_weekTabs, _idxWeekHeroTab);
    for (int32_t i = 0; i < std::ssize(_weekTabs); ++i) SetShown(info, Format("Image ({0})", i), i == _idxWeekHeroTab);

    const Player& player = *LocalPlayer();
    // A reference into the player record, so the assignment below changes the record itself.
    uint32_t& idWeekHero = player.GetPlayerData()->idWeekHero;
    Molin* best = BestHero(player);
    // A saved id that matches no owned hero is replaced by the best one. The id is written locally
    // before the request goes out, so the next redraw finds the hero and doesn't send the request
    // again.
    if (best && !player.GetMolin(idWeekHero)) {
        idWeekHero = best->GetId();
        SelectWeekHero(idWeekHero);
    }
    // The race offer follows the best hero whatever was chosen; the hero offer follows the choice.
    // Without a hero the method ends here, before the reward area is shown.
    Molin* hero = _idxWeekHeroTab == kRaceOffer ? best : player.GetMolin(idWeekHero);
    if (!hero) return;
    SetShown(page, "Image (Reward)", true);
    SetShown(page, "TextMeshPro Text(time)", true);

    UpdateHeroSlot(info->Require<Button>("uiMolinSlot118"), hero);
    Text* quality = info->Require<Text>("TextMeshPro Text (maxquality)");
    quality->SetText(Tables()->GetMolinConfig()->GetQualityName(hero->GetStepLev()));
    quality->SetColor(GetHeroQualityColor(hero->GetStepLev()));
    for (uint32_t step = 0; step < _weekCells.size(); ++step) DrawWeekStep(step, *hero);
    FormatFill(page, "TextMeshPro Text(time)", OfferTimeText(Kernel()->GetWeekEndLeaveTime()));
}

void guiMarket::DrawWeekStep(uint32_t step, const Molin& hero) {
    const Node* cell = _weekCells[step];
    const WeekStep offer = StepOf(_idxWeekHeroTab == kRaceOffer, step);
    // Reaching the quality exactly is enough: a hero at step 5 opens a step that asks for 5.
    const bool locked = hero.GetStepLev() < offer.quality;
    const bool bought = offer.pack && LocalPlayer()->isIAPLimit(offer.pack->_id);

    const Node* condition = cell->Require("uiMolinSlot100 (cond)");
    SetSprite(condition, "Icon", hero.GetData()->GetIcon());
    SetSprite(condition, "Color", guiManager::GetHeroSlotQualityBG(offer.quality));
    SetSprite(condition, "Race", guiManager::GetRaceImg(hero.GetData()->uRace));
    SetShown(condition, "Lock", locked);
    SetText(cell, "Quality", Tables()->GetMolinConfig()->GetQualityName(offer.quality));

    Button* gift = cell->Require<Button>("Image (free)/uiSlot (0)");
    const std::array slots{gift, cell->Require<Button>("Image (iap)/uiSlot (0)"),
                           cell->Require<Button>("Image (iap)/uiSlot (1)")};
    const auto items = ItemsOf(offer, hero);
    // Slot 0 is the free gift and has its own taken state. The other two come from one purchase,
    // so they share the bought state.
    for (size_t i = 0; i < slots.size(); ++i) {
        SetShown(slots[i], items[i] != nullptr);
        ShowItemSlot(slots[i], items[i]);
        SetShown(slots[i]->GetNode(), "Got", slots[i] == gift ? offer.giftTaken : bought);
        SetShown(slots[i]->GetNode(), "Lock", locked);
    }
    const bool claimable = !offer.giftTaken && !locked;
    SetShown(gift->GetNode(), "new", claimable);
    // The claim action is set just for a claimable gift. Other gifts keep the button as
    // ShowItemSlot left it.
    if (claimable) ResetButton(gift, [this, step] { OnClickWeekGetReward(step); });

    Button* buy = cell->Require<Button>("Button (buy)");
    // Set on each draw in both directions, because the same cells serve both tabs and a step may
    // be locked in one and open in the other.
    uiButtonDisable::Of(buy)->SetDisable(locked || bought);
    if (offer.pack) SetText(buy->GetNode(), kLabel, (locked ? kLockSprite : "") + PriceText(*offer.pack));
    SetShown(cell, "Image (got)", offer.giftTaken && bought);
}

void guiMarket::OnClickWeekHeroMenuTab(int32_t idx) {
    _idxWeekHeroTab = idx;
    UpdateUIInfo();
}

void guiMarket::OnClickChangeWeekHero() {
    if (!LocalPlayer()) return;
    std::vector<Molin*> heroes = Participants(*LocalPlayer());
    // Heroes at level 0 count as participants for the offer but can't be picked here. If nobody
    // remains, the selection window stays closed.
    std::erase_if(heroes, [](const Molin* hero) { return hero->GetLevel() == 0; });
    if (heroes.empty()) return;
    ExchangeSort(heroes, [](const Molin* a, const Molin* b) { return a->GetStepLev() < b->GetStepLev(); });
    Gui()->ShowWnd(eUIHeroSelectType, GetUIType());
    Gui()->GetHeroSelectWnd()->ShowMyHeroList(heroes);
}

// Sends the choice without touching the local record. UpdateWeekHeroUIInfo, which needs the new id
// at once, writes it before calling this.
void guiMarket::SelectWeekHero(uint32_t idHero) {
    Net()->Request_Action(actionSetWeekHeroId, idHero);
}

// The step index means the same in both offers, so the visible tab decides which action carries
// it.
void guiMarket::OnClickWeekGetReward(uint32_t idx) {
    if (!RequireFreeSlots()) return;
    Net()->Request_Action(_idxWeekHeroTab == kRaceOffer ? actionGetWeekRaceFreeReward : actionGetWeekHeroFreeReward,
                          idx);
}

void guiMarket::OnClickWeekHeroBuy(uint32_t idx) {
    // The step is read again at the press, so one handler buys from whichever offer is on show.
    if (HasPurchaseManager() && RequireFreeSlots()) BuyProduct(StepOf(_idxWeekHeroTab == kRaceOffer, idx).pack);
}

}  // namespace tarnvale
