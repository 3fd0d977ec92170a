/*
 * Draws the description of an item and chooses which operations to offer. DescribeItem opens the
 * dialog and ShowItemInfo fills it: it stores the item, the opener and three words, hides every
 * operation, draws the header and then one of the relic, equipment or plain panels. Those panels
 * switch back on the operations that suit the opener, and a shop adds its price. The click
 * handlers read the same stored fields later, so the meaning of the words depends on _eFromUI.
 * OnCreate must have run first, since it looks up the nodes that the drawing uses.
 */
#include "ui/items/guiItemDesc.h"

#include <cmath>

#include "data/tables/GameDataConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/ShopDataConfig.h"
#include "map/screens/RunRules.h"
#include "model/Molin.h"
#include "ui/framework/Ui.h"
#include "ui/heroes/HeroDisplay.h"
#include "ui/heroes/guiHeroInfo.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

const WindowClass<guiItemDesc> kWindow("layouts/items/ItemDesc");

// Upper limit for one request with an ordinary soul stone; the stone named by idDIYSoulStone is
// held to 1 in ShowSoulStoneSummon.
constexpr int32_t kMostSummons = 10;
/// Equipment up to this quality cannot be strengthened.
constexpr uint32_t kPlainQuality = 1;
constexpr std::string_view kName = "TextMeshPro Text (name)";
constexpr std::string_view kDesc = "TextMeshPro Text (desc)";

/// The race that the server rolled for a good of a shop, or 0.
uint32_t RaceOfGood(uint32_t idShop) {
    const Player* player = LocalPlayer();
    if (!player || !Tables()->GetShopConfig()->GetShopData(idShop)) return 0;
    uint32_t race = 0;
    const auto& shops = player->GetPlayerData()->arrShopInfo;
    for (size_t shop = 0; shop < shops.size(); ++shop) {
        if (shop == eShopTypeAdventure) continue;  // its words count pieces left instead
        // Each word packs the good's id in the upper 16 bits and the race in the lower 16. For
        // example, 0x002A0003 is good 42 with race 3.
        const auto word = std::ranges::find(shops[shop], idShop, [](uint32_t each) { return each >> 16; });
        // The search goes on through the remaining shops, so when two of them list the good, the
        // later one decides.
        if (word != shops[shop].end()) race = *word & 0xFFFF;
    }
    return race;
}

// For display only: Buy works out its cost from the table price.
uint32_t PriceOf(const ShopData& good) {
    const Player* player = LocalPlayer();
    // Only the dungeon trader discounts, and never a diamond price.
    if (!player || !Gui()->IsWndShow(eUIMapBlockEventType) || good._uPriceType == eMoneyDiamond) return good._uPrice;
    return DiscountedPrice(good, AdventureShopDiscount(*player));
}

bool IsHeroInUpgradeMode() {
    return Gui()->GetHeroInfoWnd()->isCanUpgradeMode();
}

// At least 1, because ShowSoulStoneSummon divides by it and a row may hold 0.
uint32_t StonesPerSummon(const ItemData& stone) {
    return std::max(stone._effectData0, 1u);
}

}  // namespace

// The item is tested before the window opens, so a null item or one without a row leaves no blank
// dialog on screen.
void DescribeItem(Item* item, eUIGameWndType opener, uint32_t uData1, uint32_t uData2, uint32_t uData3) {
    if (!item || !item->GetData()) return;
    Gui()->ShowWnd(eUIItemDescType);
    Gui()->GetItemDescWnd()->ShowItemInfo(item, opener, uData1, uData2, uData3);
}

void guiItemDesc::OnCreate() {
    _tfInfo = Require("Image(Context)/Image (Info)");
    _tfOperations = _tfInfo->Require("Button (op)");
    _btnSlot = _tfInfo->Require<Button>("Equipment (0)");
    _tfEquipment = Require("Image(Context)/Image(equipment)");
    _tfRelic = Require("Image(Context)/Image(relicequipment)");
    _tfPlain = Require("Image(Context)/Image (noequipment)");
    _tfSummon = _tfPlain->Require("Image (summon)");
    _tfSkill = Require("Image(Context)/Image (skill)");
    _sliderSummon = _tfSummon->Require<Slider>("Slider(amount)");

    // Ties a button to a member function that takes no argument. Buttons that pass a number, and
    // the slider, are added by hand below.
    const auto bind = [this](const Node* parent, std::string_view name, void (guiItemDesc::*operation)()) {
        parent->Require<Button>(name)->onClick.Add([this, operation] { (this->*operation)(); });
    };
    bind(_tfOperations, "Button(Replace)", &guiItemDesc::OnClickReplace);
    bind(_tfOperations, "Button(Strengthen)", &guiItemDesc::OnClickStrengthen);
    bind(_tfOperations, "Button(UnEquipment)", &guiItemDesc::OnClickUnEquipment);
    bind(_tfOperations, "Button(Buy)", &guiItemDesc::OnClickBuyOne);
    bind(_tfOperations, "Button(BuyAll)", &guiItemDesc::OnClickBuyAll);
    bind(_tfOperations, "Button(Drop)", &guiItemDesc::OnClickDrop);
    bind(_tfOperations, "Button(Summon)", &guiItemDesc::OnClickSummon);
    bind(_tfOperations, "Button(UnEmbed)", &guiItemDesc::OnClickUnEmbed);
    bind(_tfRelic, "Button(Reset)", &guiItemDesc::OnClickRelicEquipmentReset);
    bind(_tfRelic, "Button(MaxPreview)", &guiItemDesc::OnClickRelicEquipmentMaxPreview);
    bind(_tfSummon, "Button (dec)", &guiItemDesc::OnClickSoulStoneSummonDec);
    bind(_tfSummon, "Button (add)", &guiItemDesc::OnClickSoulStoneSummonAdd);
    _tfOperations->Require<Button>("Button(One)")->onClick.Add([this] { OnClickNotEquipmentUse(1); });
    _tfOperations->Require<Button>("Button(All)")->onClick.Add([this] { OnClickNotEquipmentUse(0); });
    _sliderSummon->onValueChanged.Add([this](float value) { OnSoulStoneSummonVoulmeChange(value); });

    // A side panel has neither.
    for (const char* path : {"", "Image(Context)/Image(BG)/Button"}) {
        if (GetNode()->Find<Button>(path)) CloseOnClick(path);
    }
}

void guiItemDesc::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    Gui()->BringToFront(this);
    uiGameWnd::Show(nData1, nData2, nData3);
}

void guiItemDesc::OnClickClose() {
    // A side panel has no window to hide; asking to hide a closed dialog only refreshes the badges.
    Gui()->HideWnd(eUIItemDescType);
}

// Shows exactly one of the four panels. The info block with name, slot and operations goes with
// all of them except the skill panel.
void guiItemDesc::ShowPanel(const Node* panel) {
    _tfInfo->SetActive(panel != _tfSkill);
    for (Node* each : {_tfEquipment, _tfRelic, _tfPlain, _tfSkill}) each->SetActive(each == panel);
}

void guiItemDesc::ShowOperation(std::string_view button, bool shown) {
    SetShown(_tfOperations, button, shown);
}

// Passing eUIItemDescType as the opener matches none of the tests for hero, shop, storage,
// backpack or god weapon. The object from ForDisplay lives until the call ends; after that
// _itemShow is what the handlers use.
void guiItemDesc::ShowItemInfo(uint32_t idData, uint32_t uOvelay) {
    ShowItemInfo(Item::ForDisplay(idData, uOvelay).get(), eUIItemDescType);
}

void guiItemDesc::ShowItemInfo(Item* item, eUIGameWndType eFromUI, uint32_t uData1, uint32_t uData2, uint32_t uData3,
                               Item*) {
    if (!item || !item->GetData()) return;
    // The fields are stored before any drawing, because the draw methods read the item, the opener
    // and the words from them.
    _itemShow = Share(item);
    _eFromUI = eFromUI;
    _uExtData1 = uData1;
    _uExtData2 = uData2;
    _uExtData3 = uData3;

    const ItemData& row = *item->GetData();
    DrawHeader(row);
    _tfSummon->SetActive(false);
    // The draw methods mostly switch buttons on and rely on this reset. Without it, a button
    // offered for the previous item would stay.
    for (Node* button : _tfOperations->Children()) button->SetActive(false);
    if (row.isRelicEquipment()) {
        DrawRelic(row);
    } else if (row.isEquipment()) {
        DrawEquipment(row);
    } else {
        DrawPlain(row);
    }
    if (_eFromUI == eUIShopType) DrawPrice();
}

void guiItemDesc::DrawHeader(const ItemData& row) {
    SetText(_tfInfo, kName, row.getName());
    Node* profession = _tfInfo->Require("TextMeshPro Text (protype)");
    profession->SetActive(row.isEquipment() || row.IsRemainsItem());
    // The profession is an offset from eGTDProfessionType0, so those texts must follow the order
    // of the profession types.
    if (row.isEquipment()) SetText(profession, "", GameTxt(eGTDProfessionType0 + row._uEquipmentProfessionType));
    if (row.IsRemainsItem()) SetText(profession, "", GameTxt(eGTDRemainsItemType));
    UpdateItemSlot(_btnSlot, _itemShow.get());
    // Has to follow UpdateItemSlot, which fills the slot that this changes.
    if (row.isEquipment() || row.isAdventureSpecailItem()) SetShown(_btnSlot->GetNode(), "Overlay", false);
}

// Replacing and taking off need a hero in upgrade mode. Strengthening is also offered from the
// storage, but not during an adventure. An item tapped in the storage outside a run thus gets
// Strengthen alone, if canStrengthen allows it.
void guiItemDesc::ShowWornOperations(bool canStrengthen) {
    const bool worn = _eFromUI == eUIHeroInfoType && IsHeroInUpgradeMode();
    const bool stored = _eFromUI == eUIStoreType && !App()->IsInAdventure();
    ShowOperation("Button(Strengthen)", canStrengthen && (worn || stored));
    ShowOperation("Button(Replace)", worn);
    ShowOperation("Button(UnEquipment)", worn);
}

void guiItemDesc::DrawRelic(const ItemData& row) {
    ShowPanel(_tfRelic);
    const Node* detail = _tfRelic->Require("Scroll/Content");
    SetText(detail, "TextMeshPro Text (effect)", GetSkillColorText(RelicEffect(row)));
    DrawRelicAttrs(detail->Require("Image (Attr)"), *_itemShow, _UI_MAX_RELICEQUIPMENT_ATTR_LINE_);
    ShowWornOperations(true);
    // Unlike Strengthen, a reset from the storage is offered during an adventure too.
    SetShown(_tfRelic, "Button(Reset)",
             _eFromUI == eUIStoreType || (_eFromUI == eUIHeroInfoType && IsHeroInUpgradeMode()));
    // The next level of a relic is the row with the next id. When there is none, the relic is
    // already at its top and there is nothing to preview.
    SetShown(_tfRelic, "Button(MaxPreview)", ItemRow(row._id + 1) != nullptr);
}

uint32_t guiItemDesc::MatchedRace() const {
    const Player* player = LocalPlayer();
    // The first word is a hero's id only when the opener is the hero window; from a shop it is a
    // good's id, so it must not be looked up here.
    const Molin* hero = player && _eFromUI == eUIHeroInfoType ? player->GetMolin(_uExtData1) : nullptr;
    const uint32_t race = _itemShow->GetInfo()->ucRace;
    return hero && hero->GetData() && static_cast<uint32_t>(hero->GetData()->uRace) == race ? race : 0;
}

std::string guiItemDesc::RaceLine() const {
    // Race numbers from eRaceMax upwards count as unknown, which keeps RaceName from being asked
    // about them.
    const auto known = [](uint32_t race) { return race < eRaceMax ? race : 0; };
    // The whole part of the percent that the table wrote: in double precision 0.29 x 100 falls just short of 29, which
    // single precision gives back.
    const int32_t bonus = FloatToInt(static_cast<float>(Tables()->GetGameConfig()->_fRaceEquipmentAddon * 100));
    // Three outcomes: the wearer shares the race and the bonus is in force; the race is known but
    // not matched; or no race is known yet and the text says it is random.
    if (const uint32_t race = MatchedRace()) return GameTxt(eGTDEquipmentRaceEffectDesc, RaceName(race), bonus);
    uint32_t race = known(_itemShow->GetInfo()->ucRace);
    // A good on sale may carry no race of its own, so the one rolled for the shop stands in. From
    // a shop, the first word is the good's id.
    if (race == 0 && _eFromUI == eUIShopType) race = known(RaceOfGood(_uExtData1));
    return race != 0 ? GameTxt(eGTDEquipmentRaceEffectDesc2, RaceName(race), bonus) : GameTxt(eGTDRandomRaceWhenGet);
}

void guiItemDesc::DrawEquipment(const ItemData& row) {
    ShowPanel(_tfEquipment);
    const Node* detail = _tfEquipment->Require("Scroll/Content");
    // Replaces the plain name from DrawHeader, so it must run after it.
    SetText(_tfInfo, kName, Format("{0}({1})", row.getName(), GameTxt(eGTEquipmentQualityName + row._uQualityLev)));
    SetText(detail, kDesc, row.getDesc());
    SetText(detail, "TextMeshPro Text (race)", RaceLine());
    // The attributes are asked for with the matched race, so the numbers agree with what RaceLine
    // says about the bonus.
    DrawMainAttrs(*_itemShow->GetMainAttr(MatchedRace()), row);
    DrawRandomAttrs(detail->Require("Image (RandomAttr)"), *_itemShow->GetInfo());
    ShowWornOperations(row._uQualityLev > kPlainQuality);
}

void guiItemDesc::DrawMainAttrs(const RoleAttr& main, const ItemData& row) {
    RoleAttr bonus = main;
    // Takes the row's base values out of the copy, leaving what the item has beyond them. With 120
    // in total and a base of 100, the line shows the 120 followed by a bonus of 20; with no
    // difference the bonus is left out.
    bonus.UnEquip(row.GetBaseAttr());
    const std::vector<int32_t> kinds = KindsOf(&main);
    for (size_t i = 0; i < _UI_MAX_EQUIPMENT_MAIN_ATTR_LINE_; ++i) {
        Node* line = _tfEquipment->Require(Format("Scroll/Content/Image (Attr)/Image ({0})", i));
        line->SetActive(i < kinds.size());
        if (i >= kinds.size()) continue;
        std::string text = AttrGain(main, kinds[i]);
        if (bonus.GetVal(kinds[i]) != 0) text += " " + AttrBonus(bonus, kinds[i]);
        SetText(line, kName, text);
    }
}

// The first matching case wins: a gem adds its first attribute, a hero stone the race and name of
// its hero, and a stackable good in a shop the amount owned. Anything else gets the table's text
// alone.
std::string guiItemDesc::PlainDescription(const ItemData& row) const {
    if (row.isGem()) {
        const RoleAttr* attr = row.GetBaseAttr();
        const std::vector<int32_t> kinds = KindsOf(attr);
        if (kinds.empty()) return row.getDesc();
        return Format("{0}\r\n\r\n {1} {2} ", row.getDesc(), AttrName(*attr, kinds[0]), AttrBonus(*attr, kinds[0]));
    }
    if (row._uType == eItemTypeHeroStone) {
        // For a hero stone, _effectData0 is the hero's id. If that hero has no row, the race falls
        // back to eRaceUnknow and the name stays empty.
        const MolinData* hero = Tables()->GetMolinConfig()->GetData(row._effectData0);
        return Format("{0}{1}【{2}】", row.getDesc(), RaceName(hero ? hero->uRace : eRaceUnknow),
                      hero ? hero->getName() : std::string());
    }
    if (_eFromUI == eUIShopType && row._uOverlayCnt > 1 && !App()->IsInAdventure())
        return Format("{0}\n{1}{2}", row.getDesc(), GameTxt(eGTHasAmount), OwnedAmount(row._id));
    return row.getDesc();
}

void guiItemDesc::DrawPlain(const ItemData& row) {
    ShowPanel(_tfPlain);
    const Node* detail = _tfPlain->Require("Scroll/Content");
    SetText(detail, kDesc, PlainDescription(row));

    const _stItemInfo& info = *_itemShow->GetInfo();
    Text* lifetime = detail->Require<Text>("TextMeshPro Text (lifetime)");
    SetShown(lifetime, row.isLifeHours() && (_eFromUI == eUIStoreType || _eFromUI == eUIBackpackType));
    if (IsShown(lifetime)) {
        // This field has several uses, and only a row with isLifeHours makes it an expiry time, so
        // it is read inside this test.
        const uint32_t expiry = info.uUnionETimeOrSExpOrRAttrIdOrActiveTimes;
        // Taking the smaller value keeps the unsigned subtraction from wrapping. Expiry 1000 at
        // server time 400 leaves 600; expiry 100 at time 130 leaves 0.
        FormatFill(lifetime, GobalFun::FormatLeaveTime(expiry - std::min(expiry, Kernel()->GetServerTime()), false));
    }

    // Stands before the return below because its opener is the god weapon window, not the storage.
    ShowOperation("Button(UnEmbed)", _eFromUI == eUIGodWeaponInfoType && row.isGem());
    if (_eFromUI != eUIStoreType) return;
    if (row._uType == eItemTypeHeroSoulStone) ShowSoulStoneSummon(row._id);
    ShowOperation("Button(One)", row.isPack());
    // For a single pack the button would do the same as Button(One).
    ShowOperation("Button(All)", row.isPack() && info.usOverlay > 1);
}

void guiItemDesc::DrawPrice() {
    const ShopData* good = Tables()->GetShopConfig()->GetShopData(_uExtData1);
    // Without a row for the good there is no price, and the buy button stays hidden.
    if (!good) return;
    ShowOperation("Button(Buy)");
    SetText(_tfOperations, "Button(Buy)/money/TextMeshPro Text", MoneyLabel(good->_uPriceType, ToText(PriceOf(*good))));
}

// Sets up the summon block with the largest possible amount chosen. ShowItemInfo hides the block
// beforehand, so this has to run after that reset.
void guiItemDesc::ShowSoulStoneSummon(uint32_t idItemData) {
    _idSoulStone = idItemData;
    const ItemData* stone = ItemRow(idItemData);
    if (!stone) return;
    const uint32_t most = idItemData == Tables()->GetMarketConfig()->idDIYSoulStone ? 1 : kMostSummons;
    // With 5 stones per summon, 27 stones allow 5 summons; 90 would allow 18 but are cut to 10.
    _nSoulSummonMax = static_cast<int32_t>(std::min(OwnedAmount(idItemData) / StonesPerSummon(*stone), most));
    _nSoulSummmAmount = _nSoulSummonMax;
    _tfSummon->SetActive(true);
    // The slider runs from 0 to 1 as a share of _nSoulSummonMax. The maximum is set first, because
    // the slider's handler multiplies by it.
    _sliderSummon->SetValue(_nSoulSummonMax > 0 ? 1.0f : 0.0f);
    // Called directly because the slider's handler does nothing when the maximum is 0, and the
    // texts must be right then too.
    UpdateSoulStoneSummonUIInfo();
}

void guiItemDesc::UpdateSoulStoneSummonUIInfo() {
    const ItemData* stone = ItemRow(_idSoulStone);
    if (!LocalPlayer() || !stone) return;
    const uint32_t per = StonesPerSummon(*stone);
    FormatFill(_tfSummon, "Image (cap)/TextMeshPro Text", _nSoulSummmAmount, _nSoulSummonMax);
    // With 5 stones per summon and 3 summons chosen, the values are 15 and 5.
    FormatFill(_tfSummon, "Bar/TextMeshPro Text", per * _nSoulSummmAmount, per);
    _tfSummon->Require<Image>("Bar/Fill")->SetFillAmount(static_cast<float>(_nSoulSummmAmount));
    // Shows all the stones the player owns, not just the stack that was tapped.
    UpdateItemSlot(_btnSlot, Item::ForDisplay(_idSoulStone, OwnedAmount(_idSoulStone)).get());
    // Shown even when no summon is possible; OnClickSummon turns an amount of 0 away.
    ShowOperation("Button(Summon)");
}

}  // namespace tarnvale
