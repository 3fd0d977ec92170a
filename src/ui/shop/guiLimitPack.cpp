/*
 * Sells packs that are on offer for a limited time: one given by its id or, for id 0, the active
 * ones page by page. Show chooses between the two, and UpdateUIInfo draws the current pack, or
 * moves on or closes when it is no longer active. Newly activated packs wait in a queue, from
 * which Hide opens the window again for the next one. The list of active packs is fetched anew at
 * each use and may shrink in between, so stored ids and indexes are checked against it.
 */
#include "ui/shop/guiLimitPack.h"

#include "data/tables/DroptableDataConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "engine/animation/Tween.h"
#include "ui/framework/Ui.h"
#include "ui/shop/Purchases.h"
#include "ui/shop/RewardTotals.h"

namespace tarnvale {
namespace {

constexpr size_t kSlots = 5;
constexpr size_t kNewRewardSlots = 4;
/// No race, and the four races.
constexpr int32_t kRaceChoices = 5;
constexpr uint32_t kAnyRacePicture = 99;

const WindowClass<guiLimitPack> kWindow("layouts/shop/LimitPack");

std::vector<DataPairUint> ActivePacks() {
    return LocalPlayer() ? LocalPlayer()->GetActiveConditionPackList(false) : std::vector<DataPairUint>();
}

// No value means that the pack is not among the active ones, which the callers treat as expired.
// In the pairs, uKey1 is the pack and uKey2 its expiry in server time.
std::optional<uint32_t> ExpiryOf(uint32_t idPack) {
    for (const DataPairUint& pack : ActivePacks()) {
        if (pack.uKey1 == idPack) return pack.uKey2;
    }
    return std::nullopt;
}

/// The record's first slot that holds the pack with its welcome reward unclaimed.
std::optional<uint32_t> SlotWithNewReward(uint32_t idPack) {
    // Needs a local player: UpdateUIInfo makes sure of one through CanShowOffers, and the click
    // handler checks for itself.
    const _stPlayerData& record = *LocalPlayer()->GetPlayerData();
    for (uint32_t slot = 0; slot < record.arrMarketActivePackId.size(); ++slot) {
        // The id alone is not enough. If a pack is in slots 1 and 4 and just the bit of slot 4 is
        // set, the result is 4.
        if (record.arrMarketActivePackId[slot] == idPack &&
            (record.uMarketActivePackNewMask & GobalFun::GetBitsMask(slot)))
            return slot;
    }
    return std::nullopt;
}

}  // namespace

void guiLimitPack::OnCreate() {
    _skin = Require("Image(Context)/Skin (1)");
    _newReward = Require("Image(Context)/Image (newreward)");
    _raceSelect = Require("Image(Context)/Image (raceselect)");
    _paging = Require("Image(Context)/Image (more)");
    _slots = RequireAll<Button>(_skin, "Grid/Slot ({0})", kSlots);
    OnClick("Image(Context)/Skin (1)/Button (Get)", [this] { OnClickBuy(); });
    OnClick("Image(Context)/Image (newreward)/Button (Get)", [this] { OnClickGetNewPackReward(); });
    OnClick("Image(Context)/Image (raceselect)/Button (pre)", [this] { OnClickSelectRace(-1); });
    OnClick("Image(Context)/Image (raceselect)/Button (next)", [this] { OnClickSelectRace(1); });
    OnClick("Image(Context)/Image (more)/Button (pre)", [this] { OnClickPre(); });
    OnClick("Image(Context)/Image (more)/Button (next)", [this] { OnClickNext(); });
    CloseOnClick("");
    CloseOnClick("Image(Context)/Skin (1)/Button (close)");
}

void guiLimitPack::Show(int32_t idMarket, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(idMarket, nData2, nData3);
    _bFirstTimeRP = false;
    _idCurrentMarketPack = idMarket;
    _idxCurrentTab = 0;
    // The visibility of this node doubles as the mode: UpdateUIInfo turns to another pack just
    // when it is shown. It therefore has to be set before the first drawing.
    SetShown(_paging, idMarket == 0);
    if (idMarket == 0) return AutoSelectPack();
    UpdateUIInfo();
}

void guiLimitPack::Hide(int32_t nData1) {
    uiGameWnd::Hide(nData1);
    // Comes after the base class has hidden the window, because it may show the same window again
    // at once.
    CheckShowNewActivePack();
}

bool guiLimitPack::IsHasLimitPack() {
    return !ActivePacks().empty();
}

void guiLimitPack::AddNewActivePack(uint32_t idMarket) {
    _bFirstTimeRP = true;
    _listNewActivePack.push_back(idMarket);
}

void guiLimitPack::DeleteNewActivePack(uint32_t idMarket) {
    // Removes all entries with this id, since AddNewActivePack does not keep a pack from being
    // queued twice.
    std::erase(_listNewActivePack, idMarket);
}

void guiLimitPack::CheckShowNewActivePack() {
    if (_listNewActivePack.empty()) return;
    const uint32_t idMarket = _listNewActivePack.front();
    // Taken off before the window opens, so that the next Hide finds the one behind it: with 12
    // and 15 queued, 12 opens now and 15 after it.
    _listNewActivePack.pop_front();
    Gui()->ShowWnd(eUILimitPackType, static_cast<int32_t>(idMarket));
}

void guiLimitPack::AutoSelectPack() {
    const std::vector<DataPairUint> packs = ActivePacks();
    if (packs.empty()) return;
    // If the last of three packs expires while index 2 is open, two are left and the index steps
    // back to 1. If more have gone at once, it starts again at 0. Index 0 is not lowered, because
    // the list is not empty here.
    if (_idxCurrentTab >= packs.size()) --_idxCurrentTab;
    if (_idxCurrentTab >= packs.size()) _idxCurrentTab = 0;
    _idCurrentMarketPack = packs[_idxCurrentTab].uKey1;
    // The player is about to see this pack, so it need not open by itself later.
    DeleteNewActivePack(_idCurrentMarketPack);
    if (ExpiryOf(_idCurrentMarketPack)) UpdateUIInfo();
}

void guiLimitPack::UpdateUIInfo() {
    if (!IsShowing() || !CanShowOffers()) return;
    const size_t packs = ActivePacks().size();
    DrawPaging(packs);
    const MarketItemData* row = MarketTable().GetData(_idCurrentMarketPack);
    if (!row || !ExpiryOf(row->_id)) {
        // Closing may open the window again for the next queued pack, which must then stay.
        if (!_paging->IsActiveSelf() || packs == 0) return OnClickClose();
        // With paging on and packs left, AutoSelectPack picks another one and comes back here to
        // draw it.
        return AutoSelectPack();
    }

    SetShown(_newReward, SlotWithNewReward(row->_id).has_value());
    if (_newReward->IsActiveSelf()) {
        UpdateRewardSlot(MarketTable()._idNewCondPackReward,
                         RequireAll<Button>(_newReward, "Grid/Slot ({0})", kNewRewardSlots));
    }
    DrawPack(*row);
    DrawRaces(*row);
}

void guiLimitPack::DrawPaging(size_t packs) {
    const std::vector<Button*> marks = RequireAll<Button>(_paging, "Image (Menu)/Button ({0})", kMostTabs);
    for (size_t i = 0; i < marks.size(); ++i) SetShown(marks[i], i < packs);
    SelectTab(marks, _idxCurrentTab);
    SetShown(_paging, "Button (pre)", _idxCurrentTab > 0);
    // Packs beyond kMostTabs have no mark, and paging ends there too. OnClickNext uses the same
    // limit, so button and handler agree.
    SetShown(_paging, "Button (next)", _idxCurrentTab + 1 < std::min<size_t>(packs, kMostTabs));
}

void guiLimitPack::DrawPack(const MarketItemData& row) {
    UpdateLeaveTime();
    for (const int label : {1, 2}) SetText(_skin, Format("TextMeshPro Text (name{0})", label), row._gtTitle.GetText());
    Text* value = _skin->Require<Text>("TextMeshPro Text (value1)");
    FormatFill(value, row.uDiscountShowValue);
    // The second label takes the finished text of the first instead of filling a pattern of its
    // own.
    SetText(_skin, "TextMeshPro Text (value2)", value->GetText());
    SetText(_skin, "Button (Get)/TextMeshPro Text", PriceText(row));

    for (size_t i = 0; i < _slots.size(); ++i) {
        Node* slot = _slots[i]->GetNode();
        // A redraw can come while the slots are still growing; the old tweens are ended so that
        // they do not work against the new ones.
        Tween::KillAll(slot);
        slot->SetLocalScale(0.01f);
        // The slots pop up one after another: slot 4 starts 0.4 after slot 0 and is full size at
        // 0.65.
        Tween::Scale(slot, 1, 0.25f).SetDelay(0.1f * static_cast<float>(i));
    }
    UpdateRewardSlot(row._idDropTable, _slots);
}

void guiLimitPack::DrawRaces(const MarketItemData& row) {
    const uint8_t race = LocalPlayer()->GetPlayerData()->ucMarketEquipmentCurrentRace;
    // Race 0 stands for no choice and has its picture under a number of its own.
    const Sprite* picture = guiManager::GetRaceImg(race != 0 ? race : kAnyRacePicture);
    const DroptableData* contents = Droptable(row._idDropTable);
    bool anyEquipment = false;
    for (int32_t i = 0; i < std::ssize(_slots); ++i) {
        // Slots and the table's items are matched by index. A slot without an item, or with
        // something other than equipment, shows no race mark, and one piece of equipment is enough
        // to bring up the race selector.
        const Item* item = contents ? contents->GetDropItemView(i) : nullptr;
        const bool equipment = item && item->GetData()->_uType == eItemTypeEquip;
        if (equipment) item->GetInfo()->ucRace = race;
        SetShown(_slots[i]->GetNode(), "Image (race)", equipment);
        SetSprite(_slots[i]->GetNode(), "Image (race)", picture);
        anyEquipment |= equipment;
    }
    SetShown(_raceSelect, anyEquipment);
    SetSprite(_raceSelect, "Image (race)", picture);
}

void guiLimitPack::OnUpdate() {
    if (EveryNthFrame(kCountDownFrames)) UpdateLeaveTime();
}

void guiLimitPack::UpdateLeaveTime() {
    const std::optional<uint32_t> expiry = ExpiryOf(_idCurrentMarketPack);
    if (!expiry) return;
    // The smaller of the two is subtracted so that the unsigned result cannot wrap: an expiry of
    // 1000 at server time 990 leaves 10, and at 1005 it leaves 0.
    FormatFill(_skin, "TextMeshPro Text (time)", OfferTimeText(*expiry - std::min(*expiry, Kernel()->GetServerTime())));
}

void guiLimitPack::TurnTo(uint32_t idx) {
    _idxCurrentTab = idx;
    // The list may have become shorter than idx. The old id then stays, and UpdateUIInfo finds out
    // whether it is still active.
    if (const std::vector<DataPairUint> packs = ActivePacks(); idx < packs.size())
        _idCurrentMarketPack = packs[idx].uKey1;
    UpdateUIInfo();
}

void guiLimitPack::OnClickPre() {
    if (_idxCurrentTab > 0) TurnTo(_idxCurrentTab - 1);
}

void guiLimitPack::OnClickNext() {
    if (_idxCurrentTab + 1 < std::min<size_t>(ActivePacks().size(), kMostTabs)) TurnTo(_idxCurrentTab + 1);
}

void guiLimitPack::OnClickBuy() {
    BuyOrClaim(MarketTable().GetData(_idCurrentMarketPack));
}

void guiLimitPack::OnClickGetNewPackReward() {
    if (!LocalPlayer()) return;
    // The request names the slot in the player's record, not the pack. Without an unclaimed reward
    // nothing is sent.
    if (const std::optional<uint32_t> slot = SlotWithNewReward(_idCurrentMarketPack))
        Net()->Request_Action(actionGetActiveCondPackReward, *slot);
}

void guiLimitPack::OnClickSelectRace(int32_t idxC) {
    if (!LocalPlayer()) return;
    uint8_t& race = LocalPlayer()->GetPlayerData()->ucMarketEquipmentCurrentRace;
    // Steps round the five choices: 0 and -1 give 4 % 5 = 4, and 4 and +1 give 10 % 5 = 0. Adding
    // kRaceChoices keeps the left side from going negative, since % would keep the sign. The
    // reference changes the player's record at once, before the request goes out.
    race = static_cast<uint8_t>((race + idxC + kRaceChoices) % kRaceChoices);
    Net()->Request_Action(actionChangeIAPPackRace, race);
}

}  // namespace tarnvale
