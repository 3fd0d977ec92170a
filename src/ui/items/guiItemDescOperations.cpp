// What the buttons of the description dialog do. None waits for its reply.
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/ShopDataConfig.h"
#include "map/screens/guiMapBlockEvent.h"
#include "ui/framework/Ui.h"
#include "ui/heroes/guiHeroSelect.h"
#include "ui/items/ItemRules.h"
#include "ui/items/guiItemDesc.h"

namespace tarnvale {
namespace {

// Bounds the climb in OnClickRelicEquipmentMaxPreview, so it cannot run on through a long stretch
// of consecutive ids.
constexpr uint32_t kMostPreviewLevels = 49;
constexpr Color kRefusalColor{1, 0, 0, 1};

}  // namespace

void guiItemDesc::OnClickNotEquipmentUse(int32_t num) {
    if (!RequireFreeSlots() || !_itemShow) return;
    const _stItemInfo& info = *_itemShow->GetInfo();
    if (_itemShow->GetData()->isPack())
        Net()->Request_Action(actionItemUnpack, info.idData, num == 0 ? info.usOverlay : num);
    OnClickClose();
}

void guiItemDesc::OnClickReplace() {
    // Passes on the three words as the hero window gave them: hero, relic or equipment, and slot.
    Gui()->ShowWnd(eUIEquipmentReplaceType, _uExtData1, _uExtData2, _uExtData3);
    OnClickClose();
}

// Callers must have checked _itemShow. The second word is left out, since the choice of window
// already tells relic from equipment.
void guiItemDesc::OpenForItem(eUIGameWndType window) {
    Gui()->ShowWnd(window, _itemShow->GetID(), _uExtData1, _uExtData3);
    OnClickClose();
}

void guiItemDesc::OnClickStrengthen() {
    if (!_itemShow) return;
    OpenForItem(_itemShow->GetData()->isRelicEquipment() ? eUIRelicEquipmentStrengthenType
                                                         : eUIEquipmentStrengthenType);
}

void guiItemDesc::OnClickRelicEquipmentReset() {
    if (_itemShow) OpenForItem(eUIRelicEquipmentResetType);
}

void guiItemDesc::OnClickUnEquipment() {
    if (!RequireFreeSlots() || !_itemShow) return;
    if (const ItemData& row = *_itemShow->GetData(); row.isRelicEquipment() || row.isEquipment()) {
        // The slot goes first and the hero's id last. Taking an item off returns it to the
        // backpack, hence the slot check above.
        Net()->Request_Action(row.isEquipment() ? actionEquimentUnmount : actionRelicEquipmentUnmount, _uExtData3, 0, 0,
                              0, 0, _uExtData1);
    }
    OnClickClose();
}

void guiItemDesc::OnClickUnEmbed() {
    if (!RequireFreeSlots()) return;
    // Needs no item: the god weapon's number and the gem slot are enough to name the gem.
    Net()->Request_Action(actionGodEquipmentUnEmbedGem, _uExtData1, _uExtData3);
    OnClickClose();
}

void guiItemDesc::OnClickDrop() {
    if (!_itemShow) return;
    Net()->Request_Action(actionItemDelete, _itemShow->GetID());
    OnClickClose();
}

void guiItemDesc::OnClickBuyOne() {
    if (!LocalPlayer()) return;
    if (!Gui()->IsWndShow(eUIMapBlockEventType)) return Buy(1);
    // While the dungeon trader's window is open, the purchase is its business. PriceOf shows the
    // discounted price there, whereas Buy counts with the table price.
    Gui()->GetMapBlockEventWnd()->onAdventureWantBuy(_itemShow.get(), _uExtData1);
    OnClickClose();
}

void guiItemDesc::OnClickBuyAll() {
    // The second word is how many are left in the shop; at 0 the click does nothing.
    if (_uExtData2 != 0) Buy(_uExtData2);
}

void guiItemDesc::Buy(uint32_t amount) {
    if (!RequireFreeSlots()) return;
    const ShopData* good = Tables()->GetShopConfig()->GetShopData(_uExtData1);
    if (!good) return;
    // Worked out in 64 bits, because 50,000 times 100,000 is 5,000,000,000, more than 32 bits
    // hold.
    const uint64_t price = uint64_t{good->_uPrice} * amount;
    const uint32_t owned = LocalPlayer()->GetMoney(good->_uPriceType);
    if (owned >= price) {
        Net()->Request_Action(actionShopBuy, _uExtData1, amount);
    } else if (good->_uPriceType == eMoneyDiamond) {
        // The diamond's money type serves as the item id in the help window. With a price of 300
        // and 120 owned, it is told that 180 are missing. Naming the shop as opener lets that
        // window close the shop when the player goes elsewhere.
        Gui()->ShowWnd(eUIHelpGotoType, eUIShopType, eMoneyDiamond, static_cast<int32_t>(price - owned));
    } else {
        Gui()->ShowTips(GameTxt(eGTDShopReflashTalk, MoneyName(good->_uPriceType)), kRefusalColor, true);
    }
    OnClickClose();
}

void guiItemDesc::OnClickRelicEquipmentMaxPreview() {
    if (!_itemShow) return;
    const uint32_t idShown = _itemShow->GetInfo()->idData;
    // Climbs while the next id has a row: from 103 with rows up to 110 it ends at 110, and with no
    // row 104 it stays at 103.
    uint32_t idBest = idShown;
    while (idBest < idShown + kMostPreviewLevels && ItemRow(idBest + 1)) ++idBest;
    OnClickClose();
    Gui()->ShowWnd(eUIItemDescType);
    // Fills the dialog rather than this object, which may be a side panel embedded in another
    // window.
    Gui()->GetItemDescWnd()->ShowItemInfo(idBest, 1);
}

void guiItemDesc::OnClickSummon() {
    const Player* player = LocalPlayer();
    if (!player || _nSoulSummmAmount <= 0) return;
    // The whole batch must fit: 98 heroes and 3 summons with a cap of 100 are refused, and the
    // chosen amount stays.
    if (player->GetMolinAmount() + _nSoulSummmAmount > player->GetHeroSlotsCap())
        return Gui()->ShowTip(kRefusalColor, GameTxt(eGTDHeroSlotsNeed), true);
    if (_idSoulStone != Tables()->GetMarketConfig()->idDIYSoulStone)
        return Net()->Request_Action(actionMolinSummonBySoulStone, _idSoulStone, _nSoulSummmAmount);
    // This stone lets the player choose the hero, so nothing is sent yet; the selection window
    // gets the stone's id and the list of heroes.
    Gui()->ShowWnd(eUIHeroSelectType, eUIItemDescType, _idSoulStone);
    Gui()->GetHeroSelectWnd()->ShowSelectLib(Tables()->GetItemConfig()->vecDIYHeroItemLib);
}

void guiItemDesc::OnSoulStoneSummonVoulmeChange(float value) {
    if (_nSoulSummonMax == 0) return;
    // Turns the slider's share back into a number: 0.5 of a maximum of 10 is 5.
    _nSoulSummmAmount = FloatToInt(static_cast<float>(_nSoulSummonMax) * value);
    UpdateSoulStoneSummonUIInfo();
}

void guiItemDesc::OnClickSoulStoneSummonDec() {
    ChooseSummons(_nSoulSummmAmount - 1);
}

void guiItemDesc::OnClickSoulStoneSummonAdd() {
    ChooseSummons(_nSoulSummmAmount + 1);
}

// The dec and add buttons both end here, and the clamp stops them at 0 and at the maximum. The
// early return also avoids dividing by 0.
void guiItemDesc::ChooseSummons(int32_t amount) {
    if (_nSoulSummonMax == 0) return;
    _nSoulSummmAmount = std::clamp(amount, 0, _nSoulSummonMax);
    // Choosing 4 of 10 puts the slider at 0.4. The texts are not redrawn here; that is left to
    // OnSoulStoneSummonVoulmeChange, which listens to the slider.
    _sliderSummon->SetValue(static_cast<float>(_nSoulSummmAmount) / static_cast<float>(_nSoulSummonMax));
}

}  // namespace tarnvale
