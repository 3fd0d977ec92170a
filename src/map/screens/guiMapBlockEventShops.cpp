// The panels of the block event dialog that sell something.
#include "core/base/ExchangeSort.h"
#include "data/GameTextIds.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MapLevelConfig.h"
#include "data/tables/ShopDataConfig.h"
#include "map/screens/RunRules.h"
#include "map/screens/guiMapBlockEvent.h"
#include "model/Molin.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/items/ItemRules.h"
#include "ui/items/guiItemDesc.h"

namespace tarnvale {
namespace {

// UpdateASROUIInfo walks these slots and not the dead, so a sixteenth dead hero would get no slot
// to be picked from.
constexpr size_t kReliveSlots = 15;

// Sends the request and changes nothing here: money, stock and selections stay as they are. The
// callers do their own checks first.
void Buy(uint32_t idShopData) {
    Net()->Request_Action(actionShopBuy, idShopData, 1);
}

void Refuse(uint32_t idText) {
    Gui()->ShowTip(Color::Green(), GameTxt(idText), true);
}

void TellShortOf(uint32_t money, const Color& color) {
    Gui()->ShowTip(color, GameTxt(eGTDSomethingLess, MoneyName(money)), true);
}

// The sprites count from 0 and the money kinds from 1, so money 3 at price 50 gives
// "<sprite=2>50". The kind must be at least 1, because the subtraction is unsigned and 0 would
// wrap.
std::string PriceText(uint32_t money, uint32_t price) {
    return Format("<sprite={0}>{1}", money - 1, price);
}

/// A row without a count is one piece that never runs out.
uint32_t TraderPiecesLeft(const Player& player, const ShopData& good, size_t slot) {
    if (good._uItemCnt == 0) return 1;
    const auto& bought = player.GetPlayerData()->arrShopItemBuyMask;
    // Each shop type has one mask with a bit per slot, and a set bit means the whole stack is
    // gone. With mask 0b100, slot 2 has 0 left and slot 1 still has its full count. A type beyond
    // the masks counts as not bought.
    return good._eType < bought.size() && (bought[good._eType] >> slot & 1) ? 0 : good._uItemCnt;
}

/// The item on offer, as a stack of the pieces that are left.
std::shared_ptr<Item> Stock(const ShopData* good, uint32_t left) {
    auto item = good ? Item::ForDisplay(good->_idItem) : nullptr;
    if (item) item->GetInfo()->usOverlay = left;
    return item;
}

// The dead don't count, so a run whose living heroes are at full health has no use for healing,
// however many have fallen.
bool IsAnyoneHurt(const Player& player) {
    return std::ranges::any_of(RunHeroes(player), [](const Molin* hero) {
        return !hero->GetInfo()->isAdventureDead() && RunHpFraction(*hero) < 1;
    });
}

// If the run's current level has a row, StageGoesOn decides. Otherwise the next level must have
// one: at level 7 without a row, a row for level 8 is enough.
bool CanSkipLevel(const _stCopymapInfo& run) {
    const MapLevelConfig* levels = Tables()->GetMapLevelConfig();
    const _eCopymapType kind = run.getCurrentCopymapType();
    return levels->GetMapLevelData(kind, run.uLevel) ? StageGoesOn(run)
                                                     : levels->GetMapLevelData(kind, run.uLevel + 1) != nullptr;
}

}  // namespace

void guiMapBlockEvent::BindShops() {
    _tfTrader = BindPanel("Image (Trader)", [this] { OnClickClose(); });
    _arrTraderSlots = RequireAll<Button>(_tfTrader, "Image (Items)/ItemSlot118 ({0})", _UI_TRADER_SHOP_MAX_);
    // The handlers take the index by value, because they run long after the loop variable is gone.
    for (size_t i = 0; i < _arrTraderSlots.size(); ++i)
        ResetButton(_arrTraderSlots[i], [this, i] { OnClickTraderSlots(i); });
    ResetButton(_tfTrader->Require<Button>("Button (buy)"), [this] { OnClickTraderBuy(); });

    // The offer slots get no handlers here. UpdateAdventureShopUIInfo binds them on each redraw,
    // together with the offer they then show.
    _tfAdventureShop = BindPanel("Image (AdventureShop)", [this] { OnClickClose(); });
    _arrAdventureShopSlots =
        RequireAll<Button>(_tfAdventureShop, "Image (Items)/ItemSlot118 ({0})", _UI_ADVENTURE_SHOP_MAX_);

    // This panel lies inside the adventure shop's panel, and its close button takes back the
    // choice of a hero without closing the dialog.
    _tfReliveOption = BindPanel("Image (AdventureShop)/Image (reliveop)", [this] { OnClickASROClose(); });
    _arrReliveSlots =
        RequireAll<Button>(_tfReliveOption, "Image (scroll)/Image (grid)/uiMolinSlot118 ({0})", kReliveSlots);
    ResetButton(_tfReliveOption->Require<Button>("Button (relive)"), [this] { OnClickASRORelive(); });

    _tfCamp = BindPanel("Image (Camp)", [this] { OnClickCloseCamp(); });
    _arrCampCells = RequireAll(_tfCamp, "Image (TeamList)/Image (HeroSlots)/Cell ({0})", kTeamSlots);
    _lvsCampHero = _tfCamp->Require<RecyclingList>("Image(List)/List(MolinSlots)");
    _btnCampExchange = _tfCamp->Require<Button>("Grid (Buttons)/Button (Ok)");
    ResetButton(_btnCampExchange, [this] { OnClickCampExchange(); });
}

// Expects an item made by Stock, whose usOverlay holds the pieces left and not an owned amount.
// The item must not be null; both callers skip empty slots first.
void guiMapBlockEvent::DrawOffer(Button* slot, Item* item) {
    const Node* node = slot->GetNode();
    const uint32_t left = item->GetInfo()->usOverlay;
    UpdateItemSlot(slot, item);
    SetShown(node, "Image (empty)", left == 0);
    SetText(node, "TextMeshPro Text (name)", item->GetData()->getName());
    for (const char* picture : {"", "Icon"}) node->Require<Image>(picture)->SetGray(left == 0);
    SetShown(node, "Overlay", true);
    SetText(node, "Overlay", ToText(left));
}

// The trader

void guiMapBlockEvent::UpdateTraderUIInfo() {
    const Player* player = LocalPlayer();
    if (!player) return;
    std::array<const ShopData*, _UI_TRADER_SHOP_MAX_> goods{};
    std::array<std::shared_ptr<Item>, _UI_TRADER_SHOP_MAX_> items;
    // The rows and their display items are gathered first, side by side, because the selection
    // below needs the pair of the highlighted slot after the drawing loop.
    for (size_t i = 0; i < goods.size(); ++i) {
        goods[i] = OfferAt(*player, eShopTypeAdventureTrader, i);
        if (goods[i]) items[i] = Stock(goods[i], TraderPiecesLeft(*player, *goods[i], i));
    }
    for (size_t i = 0; i < items.size(); ++i) {
        SetShown(_arrTraderSlots[i], items[i] != nullptr);
        if (!items[i]) continue;
        DrawOffer(_arrTraderSlots[i], items[i].get());
        SetShown(_arrTraderSlots[i]->GetNode(), "Select (1)", i == _idxTraderSelect);
    }
    // A highlighted slot that has gone leaves the selection as it was; the server refuses what it no longer offers.
    if (items[_idxTraderSelect]) ShowTraderSelection(*goods[_idxTraderSelect], items[_idxTraderSelect].get());
}

// Besides drawing the detail area, this stores the shop row, price and stock that OnClickTraderBuy
// works from. A purchase therefore concerns the offer last drawn here.
void guiMapBlockEvent::ShowTraderSelection(const ShopData& good, Item* item) {
    _idTraderSelectShop = good._idShop;
    SetShown(_tfTrader, "SelectItem", true);
    _nTraderSelectCost = good._uPrice;
    _nTraderSelectLeaveAmount = item->GetInfo()->usOverlay;
    UpdateItemSlot(_tfTrader->Require<Button>("SelectItem"), item);
    SetText(_tfTrader, "TextMeshPro Text (name)", item->GetData()->getName());
    SetText(_tfTrader, "TextMeshPro Text (desc)", item->GetData()->getDesc());
    FormatFill(_tfTrader, "Button (buy)/TextMeshPro Text (cost)", PriceText(eMoneyTraderCoin, good._uPrice));
}

void guiMapBlockEvent::OnClickTraderSlots(size_t idx) {
    // UpdateTraderUIInfo indexes its arrays with this value unchecked, so an index out of range
    // must not be stored. The redraw then shows the old selection again.
    if (idx < _UI_TRADER_SHOP_MAX_) _idxTraderSelect = idx;
    UpdateUIInfo();
}

void guiMapBlockEvent::OnClickTraderBuy() {
    const Player* player = LocalPlayer();
    if (!player) return;
    // Stock is checked before money, so a sold-out offer is reported as such even to a player who
    // couldn't pay. The amount starts at 0, which also refuses a purchase before an offer has been
    // selected.
    if (_nTraderSelectLeaveAmount == 0) return Refuse(eGTDTraderEmptyTip);
    if (player->GetMoney(eMoneyTraderCoin) < _nTraderSelectCost) return TellShortOf(eMoneyTraderCoin, Color::Red());
    Buy(_idTraderSelectShop);
}

// The adventure shop

void guiMapBlockEvent::UpdateAdventureShopUIInfo() {
    const Player* player = LocalPlayer();
    if (!player) return;
    const float discount = AdventureShopDiscount(*player);
    for (size_t i = 0; i < _arrAdventureShopSlots.size(); ++i) {
        Node* cell = _arrAdventureShopSlots[i]->GetNode();
        const ShopData* good = OfferAt(*player, eShopTypeAdventure, i);
        // The low 16 bits of the entry are the pieces left: 0x00050002 gives 2. The entry is read
        // even where no offer exists, so the list must cover every slot of the panel.
        const uint32_t left = player->GetPlayerData()->arrShopInfo[eShopTypeAdventure][i] & 0xFFFF;
        const auto item = Stock(good, left);
        cell->SetActive(item != nullptr);
        if (!item) continue;
        DrawOffer(_arrAdventureShopSlots[i], item.get());
        // Must follow DrawOffer, which turns the number on even for 0. Here a sold-out offer shows
        // no number, while the trader keeps showing its 0.
        SetShown(cell, "Overlay", left != 0);
        SetShown(cell, "Image (discount)", discount > 0);
        // The handler holds a share of the display item. The local one ends with this pass of the
        // loop, and without that share the raw pointer handed on at a click would dangle.
        const auto open = [this, item, id = good->_idShop] { OnClickAdventureBuyItem(item.get(), id, 1); };
        ResetButton(_arrAdventureShopSlots[i], open);
        ResetButton(cell->Require<Button>("Image (cost)"), open,
                    PriceText(good->_uPriceType, DiscountedPrice(*good, discount)));
    }
}

void guiMapBlockEvent::OnClickAdventureBuyItem(Item* item, uint32_t idShopData, uint32_t uLeaveCnt) {
    const Player* player = LocalPlayer();
    const ShopData* good = Tables()->GetShopConfig()->GetShopData(idShopData);
    if (!player || !good) return;
    // The price is worked out again at the click, since money and discount may have changed since
    // the slot was drawn. Passing the check opens the description and buys nothing yet.
    if (player->GetMoney(good->_uPriceType) < DiscountedPrice(*good, AdventureShopDiscount(*player)))
        return TellShortOf(good->_uPriceType, Color::Green());
    DescribeItem(item, eUIShopType, idShopData, uLeaveCnt);
}

void guiMapBlockEvent::onAdventureWantBuy(const Item* item, uint32_t idShopData) {
    const Player* player = LocalPlayer();
    if (!player || !item || !Tables()->GetShopConfig()->GetShopData(idShopData)) return;
    const ItemData* row = item->GetData();
    // Items that aren't consumables have no condition to meet here and are bought at once.
    // Consumables without a case below end the same way.
    if (!row || !row->isConsumeItem()) return Buy(idShopData);
    switch (row->_subType) {
        case eItemConsumeRelive:
            // A chosen hero means that a revival is still being picked or awaits its reply.
            // Another request is dropped without a message, so it can't replace that hero.
            if (_idARSOSelect != 0) return;
            return DeadRunHeroes(*player).empty() ? Refuse(eGTDNotFoundNeedReliveHero) : ShowASROption(idShopData);
        case eItemConsumeAddHp: return IsAnyoneHurt(*player) ? Buy(idShopData) : Refuse(eGTDNotFoundNeedAddHPHero);
        case eItemConsumeLocalPort:
            return CanSkipLevel(RunOf(*player)) ? Buy(idShopData) : Refuse(eGTDLevelCannotLocalPort);
        case eItemConsumeExchangeHero:
            return RunHeroes(*player).size() > kTeamSlots ? ShowCampUIForItemExchangeHero(idShopData)
                                                          : Refuse(eGTDNotFoundBackupHero);
        default: return Buy(idShopData);
    }
}

// Applies the bought item's effect on this side. Kinds without a case do nothing of their own, but
// the dialog closes after each of them too.
void guiMapBlockEvent::OnAdventureShopItemUseEffect(const ItemData* data) {
    Player* player = LocalPlayer();
    if (!player || !data) return;
    const auto tell = [](uint32_t idText) { Gui()->ShowTips(GameTxt(idText), Color::Green()); };
    switch (data->_subType) {
        // Takes the hero chosen in the revival panel and clears the choice in one step, which lets
        // onAdventureWantBuy accept the next revival.
        case eItemConsumeRelive: player->AdventureReliveMolin(std::exchange(_idARSOSelect, 0)); break;
        case eItemConsumeAddHp:
            // The table holds a percentage and the call takes a fraction: 30 becomes 0.3.
            player->AdventureTeamAddHP(static_cast<float>(data->_effectData0) / 100);
            tell(eGTDReliveAllHeroHP);
            break;
        case eItemConsumeAddAttackPercent:
            player->SetAttrNeedCalculate();
            tell(eGTDAddAllHeroAttack);
            break;
        case eItemConsumeLocalPort: player->TransportNearEnter(); break;
        case eItemConsumeExchangeHero: OnCampExchange(false); break;
        case eItemConsumeMoveShoes: tell(eGTDMoveSpeedAddonTip); break;
        case eItemConsumeProtectedShoes: tell(eGTDTrapNotEffectTip); break;
    }
    OnClickClose();
}

// Whom a bought revival revives

void guiMapBlockEvent::ShowASROption(uint32_t idShopData) {
    _tfReliveOption->SetActive(true);
    _idARSOShopData = idShopData;
    // 0 stands for no choice, so the redraw that follows picks the first of the dead.
    OnClickASROption(0);
}

void guiMapBlockEvent::UpdateASROUIInfo() {
    const Player* player = LocalPlayer();
    if (!player) return;
    const std::vector<Molin*> dead = DeadRunHeroes(*player);
    // Fills in a default just when nothing is chosen, so a redraw keeps the player's pick. This
    // relies on no hero having the id 0.
    if (_idARSOSelect == 0 && !dead.empty()) _idARSOSelect = dead.front()->GetId();
    for (size_t i = 0; i < _arrReliveSlots.size(); ++i) {
        SetShown(_arrReliveSlots[i], i < dead.size());
        if (i >= dead.size()) continue;
        const uint32_t id = dead[i]->GetId();
        UpdateHeroSlot(_arrReliveSlots[i], dead[i], id == _idARSOSelect);
        ResetButton(_arrReliveSlots[i], [this, id] { OnClickASROption(id); });
    }
}

void guiMapBlockEvent::OnClickASROption(uint32_t idHero) {
    _idARSOSelect = idHero;
    UpdateASROUIInfo();
}

// The request names the shop row but not the hero. The choice therefore stays set here, unlike in
// OnClickASROClose, for OnAdventureShopItemUseEffect to read.
void guiMapBlockEvent::OnClickASRORelive() {
    Buy(_idARSOShopData);
    _tfReliveOption->SetActive(false);
}

void guiMapBlockEvent::OnClickASROClose() {
    _idARSOSelect = 0;
    _tfReliveOption->SetActive(false);
}

// The camp

void guiMapBlockEvent::ShowCampUIForItemExchangeHero(uint32_t idShopData) {
    // While this is set, OnClickCampExchange buys the row and OnClickCloseCamp leads back to the
    // shop.
    _idCampForItemShopData = idShopData;
    UpdateUIInfo();
}

void guiMapBlockEvent::UpdateCampUIInfo() {
    const Player* player = LocalPlayer();
    if (!player) return;
    const std::vector<Molin*> team = RunHeroes(*player);
    for (size_t i = 0; i < _arrCampCells.size(); ++i) {
        _arrCampCells[i]->SetActive(i < team.size());
        if (i >= team.size()) continue;
        const uint32_t id = team[i]->GetId();
        Button* slot = _arrCampCells[i]->Require<Button>("uiMolinSlot");
        UpdateHeroSlot(slot, team[i], id == _idCampCurrentSelectHero, team[i]->GetInfo()->isAdventureDead());
        ResetButton(slot, [this, id] { OnClickCampTeamHero(id); });
        slot->GetNode()->Require<Image>("Image (hp)/Image (hpbar)")->SetFillAmount(RunHpFraction(*team[i]));
    }

    // The candidates depend on the selected team hero and must be listed before the default is
    // taken from them and the list is filled with their number.
    ListCampCandidates(*player);
    if (_idCampCurrentSelectNewHero == 0 && !_listCampHeroFilter.empty())
        _idCampCurrentSelectNewHero = _listCampHeroFilter.front();
    FillList(_lvsCampHero, _listCampHeroFilter.size(), true);
    // Both sides of the exchange are needed. The newcomer has a default if there are candidates,
    // so the button mostly waits for a team hero to be picked.
    uiButtonDisable::Of(_btnCampExchange)
        ->SetDisable(_idCampCurrentSelectHero == 0 || _idCampCurrentSelectNewHero == 0);
}

// A candidate is outside the run and shares its data row with no hero who stays. The selected hero
// doesn't count as staying: with A, B and C in the run and A selected, another A may come in but
// another B may not.
void guiMapBlockEvent::ListCampCandidates(const Player& player) {
    std::vector<Molin*> staying = RunHeroes(player);
    std::erase_if(staying, [this](const Molin* hero) { return hero->GetId() == _idCampCurrentSelectHero; });
    std::vector<const Molin*> candidates;
    for (const auto& hero : player._listMolin) {
        const auto sameKind = [&](const Molin* other) { return other->GetData() == hero->GetData(); };
        if (!hero->GetInfo()->isAdventureTeamer() && std::ranges::none_of(staying, sameKind))
            candidates.push_back(hero.get());
    }
    ExchangeSort(candidates, [](const Molin* a, const Molin* b) { return a->GetLevel() < b->GetLevel(); });
    // Keeps ids and not pointers, so GetMolinFilter looks the hero up afresh when a place in the
    // list is asked for.
    _listCampHeroFilter.clear();
    for (const Molin* hero : candidates) _listCampHeroFilter.push_back(hero->GetId());
}

Molin* guiMapBlockEvent::GetMolinFilter(int32_t idx) const {
    const Player* player = LocalPlayer();
    // A negative index turns into a huge one and fails the range check below, so -1 gives null.
    const auto place = static_cast<size_t>(idx);
    return player && place < _listCampHeroFilter.size() ? player->GetMolin(_listCampHeroFilter[place]) : nullptr;
}

void guiMapBlockEvent::OnClickCampTeamHero(uint32_t idHero) {
    const Player* player = LocalPlayer();
    if (!player || !dynamic_cast<Molin*>(player->GetTeamMember(idHero))) return;
    _idCampCurrentSelectHero = idHero;
    // Who may come in depends on who leaves, so the earlier newcomer is dropped. Passing 0 makes
    // the redraw take the first hero of the new list.
    OnClickHeroSlot(0);
}

void guiMapBlockEvent::OnClickHeroSlot(uint32_t idHero) {
    _idCampCurrentSelectNewHero = idHero;
    UpdateUIInfo();
}

void guiMapBlockEvent::OnClickCampExchange() {
    // The row is cleared as the request goes out, so a second press can't buy it again. The dialog
    // stays open until OnAdventureShopItemUseEffect closes it.
    if (_idCampForItemShopData != 0) return Buy(std::exchange(_idCampForItemShopData, 0));
    OnCampExchange(false);
    OnClickClose();
}

void guiMapBlockEvent::OnClickCloseCamp() {
    // Read before closing, so that the answer can't depend on what closing resets.
    const bool fromShop = _idCampForItemShopData != 0;
    OnClickClose();
    if (fromShop) Gui()->ShowWnd(eUIMapBlockEventType, kBlockEventAdventureShop);
}

}  // namespace tarnvale
