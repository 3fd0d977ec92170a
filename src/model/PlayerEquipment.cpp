// The player's equipment, relics and god equipment.
#include <numeric>
#include <utility>

#include "core/base/AudioManager.h"
#include "data/DataManager.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/GodEquipmentConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "model/Item.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "model/PlayerBookkeeping.h"

namespace tarnvale {

using namespace bookkeeping;

namespace {

/// A piece worn by the hero `idM` or, when that is 0, lying in the backpack.
Item* FindPiece(const Player& player, uint32_t idM, uint32_t idItem) {
    // Callers get null both for an unknown hero and for a piece that is not there, so one check
    // covers both.
    if (idM == 0) return player.GetBackPackage()->GetItem(idItem);
    const Molin* hero = player.GetMolin(idM);
    return hero ? hero->GetEquipmentById(idItem) : nullptr;
}

/// Takes `piece` out of the backpack and puts `worn` (or nothing) in. The result keeps the piece alive.
std::shared_ptr<Item> TradeWithBackpack(ItemPackage& backpack, Item& piece, Item* worn) {
    // The backpack may hold the last reference, so this one is taken before the entry is removed.
    std::shared_ptr<Item> taken = piece.shared_from_this();
    backpack.RemoveEntry(&piece);
    backpack.AddItem(worn);
    return taken;
}

template <class Table>
bool HasSlot(const Table& table, uint32_t uGEType, uint32_t idxSlot) {
    // The outer index is tested first, and only when it is valid does the second test read the
    // row.
    return InRange(table, uGEType) && InRange(table[uGEType], idxSlot);
}

}  // namespace

void Player::MolinMountEquipment(uint32_t idM, uint32_t idEquipemnt) {
    Molin* hero = GetMolin(idM);
    Item* piece = GetBackPackage()->GetItem(idEquipemnt);
    if (!hero || !piece || !piece->GetData()) return;
    // The slot follows from the piece's own table row, not from the caller, so a piece can only go
    // where its kind belongs.
    const uint32_t slot = piece->GetData()->_subType;
    if (slot >= eItemEquipMax) return;
    // The old piece goes into the backpack as the new one leaves it. The temporary pointer lives
    // until the end of the statement, which keeps the new piece alive until SetEquipment has
    // received it.
    hero->SetEquipment(slot, TradeWithBackpack(*GetBackPackage(), *piece, hero->GetEquipment(slot)).get());
    hero->RecalaculateAttr(true);
    CalaculateTeamAttr(false);
}

void Player::MolinUnmountEquipment(uint32_t idM, uint32_t uEquipmentType) {
    Molin* hero = GetMolin(idM);
    if (!hero || uEquipmentType >= eItemEquipMax) return;
    // The piece enters the backpack before the slot is emptied, since the slot may hold the last
    // reference to it.
    GetBackPackage()->AddItem(hero->GetEquipment(uEquipmentType));
    hero->SetEquipment(uEquipmentType, nullptr);
    hero->RecalaculateAttr(true);
    CalaculateTeamAttr(false);
}

void Player::EquipmentStrengthen(uint32_t idM, uint32_t idEquipment, uint32_t uExp,
                                 const std::vector<uint32_t>& listChange) {
    Item* piece = FindPiece(*this, idM, idEquipment);
    if (!piece) return;
    // The level is read before the new experience is stored, because the weekly count below needs
    // the difference.
    const uint32_t levelBefore = piece->GetStrengthenLevel();
    piece->_info->uUnionETimeOrSExpOrRAttrIdOrActiveTimes = uExp;
    for (uint32_t change : listChange) {
        // Each change packs a slot in its high half and an attribute id in its low half:
        // 0x00020015 puts 21 in slot 2. A low half of 0 leaves the slot alone.
        if (LowHalf(change) != 0) StoreAt(piece->_info->arrRandomAttrId, HighHalf(change), LowHalf(change));
    }
    piece->ReCalaculateAttr();
    if (Molin* hero = GetMolin(idM)) hero->RecalaculateAttr(true);

    CountDaily(*this, eDMTStrengthenEquipment);
    const uint32_t level = piece->GetStrengthenLevel();
    // The comparison also guards the unsigned subtraction. Going from level 3 to 5 counts 2, and
    // experience that gives no new level counts nothing.
    if (level > levelBefore) CountWeekly(*this, eWMTEquipmentUpgradeTimes, level - levelBefore);
    CountAchievement(*this, eATStrengthenMaster);
    CountTrials(*this, {eLTMTEquipmentStrengthen1, eLTMTEquipmentStrengthen29, eLTMTEquipmentStrengthen38});
}

void Player::RelicEquipmentMount(uint32_t idM, uint32_t idxSlot, uint32_t idEquipment) {
    Molin* hero = GetMolin(idM);
    Item* relic = GetBackPackage()->GetItem(idEquipment);
    // Here the caller names the slot, so it is checked against the number of relic slots before
    // anything moves.
    if (!hero || !relic || idxSlot >= eRelicEquipMax) return;
    hero->SetRelicEquipment(idxSlot,
                            TradeWithBackpack(*GetBackPackage(), *relic, hero->GetRelicEquipment(idxSlot)).get());
}

void Player::RelicEquipmentUnmount(uint32_t idM, uint32_t idxSlot) {
    Molin* hero = GetMolin(idM);
    if (!hero || idxSlot >= eRelicEquipMax) return;
    GetBackPackage()->AddItem(hero->GetRelicEquipment(idxSlot));
    hero->SetRelicEquipment(idxSlot, nullptr);
}

void Player::RelicEquipmentUpgrade(uint32_t idM, uint32_t idEquipment) {
    Item* relic = FindPiece(*this, idM, idEquipment);
    if (!relic || !relic->GetData()) return;
    // The costs come from the relic's present row, so they are paid before UpgradeTo changes it.
    for (const DataPairUint& cost : relic->GetData()->_arrComposeMaterialAndCnt) Pay(*this, cost.uKey1, cost.uKey2);
    // The next grade is the row with the following id, so relic 301 becomes 302.
    relic->UpgradeTo(relic->_info->idData + 1);
}

void Player::RelicEquipmentReset(uint32_t idM, uint32_t idEquipment, uint32_t idResetTarget) {
    Item* relic = FindPiece(*this, idM, idEquipment);
    if (!relic) return;
    const DataPairUint& cost = Tables()->GetGameConfig()->stGodEquipmentResetCost;
    Pay(*this, cost.uKey1, cost.uKey2);
    relic->UpgradeTo(idResetTarget);
    // The hero's attributes are only marked as outdated here. For a relic in the backpack there is
    // no wearer to mark.
    if (Molin* hero = GetMolin(idM)) hero->SetAttrNeedCalculate();
}

void Player::GodEquipmentActive(uint32_t uGEType) {
    StoreAt(_playerdata->arrGodEquipmentLevel, uGEType, 1);
    ResetGodEquipmentAttr();
}

void Player::GodEquipmentUpgrade(uint32_t uGEType, uint32_t uLevel, uint32_t uGodES) {
    auto& levels = _playerdata->arrGodEquipmentLevel;
    // The check comes before the balance is touched, so an unknown type changes nothing at all.
    if (!InRange(levels, uGEType)) return;
    StoreAt(levels, uGEType, uLevel);
    SetMoney(eMoneyGodEquipmentStone, uGodES);
    // The total starts at eGodEquipmentSlot0, which leaves entries before it out of the
    // achievement.
    SetAchievementData(eATGodWeaponTotalLevel, std::accumulate(levels.begin() + eGodEquipmentSlot0, levels.end(), 0u));
    CountDaily(*this, eDMTGodEquipmentUpgrade);
    ResetGodEquipmentAttr();
}

void Player::GodEquipmentBreak(uint32_t uGEType, uint32_t uLevel) {
    if (!InRange(_playerdata->arrGodEquipmentLevelBreak, uGEType)) return;
    if (const auto* row = Tables()->GetGodEquipmentConfig()->GetData(uGEType, uLevel)) {
        // One id column serves both kinds of material: ids below eMoneyMax are currencies and are
        // paid from the balance, higher ones are items taken from the backpack.
        if (row->idBreakMaterial < eMoneyMax) {
            Pay(*this, row->idBreakMaterial, row->uBreakMaterial);
        } else {
            GetBackPackage()->TakeItem(row->idBreakMaterial, row->uBreakMaterial);
        }
    }
    _playerdata->arrGodEquipmentLevelBreak[uGEType] = static_cast<uint8_t>(uLevel);
}

uint32_t Player::GodEquipmentBlessing(uint32_t uGEType, uint32_t idxSlot, uint32_t idHero) {
    if (!HasSlot(_playerdata->arrGodEquipmentBlessing, uGEType, idxSlot)) return 0;
    const uint32_t idBefore = std::exchange(_playerdata->arrGodEquipmentBlessing[uGEType][idxSlot], idHero);
    // The result is the hero the change concerns. Placing hero 15 over hero 12 returns 15, while
    // clearing the slot with 0 returns 12. An invalid slot gives 0.
    return idHero != 0 ? idHero : idBefore;
}

void Player::GodEquipmentEmbed(uint32_t uGEType, uint32_t idxSlot, uint32_t idGemData) {
    // The slot is checked first so that no gem is used up for a place that does not exist.
    if (!HasSlot(_playerdata->arrGodEquipmentGem, uGEType, idxSlot)) return;
    Audio()->Play(AudioUI, "ui_embed");
    GetBackPackage()->TakeItem(idGemData, 1);
    _playerdata->arrGodEquipmentGem[uGEType][idxSlot] = static_cast<uint8_t>(idGemData);
    ResetGodEquipmentAttr();
}

void Player::GodEquipmentUnEmbed(uint32_t uGEType, uint32_t idxSlot) {
    if (!HasSlot(_playerdata->arrGodEquipmentGem, uGEType, idxSlot)) return;
    // A gem id of 0 stands for an empty slot; the attributes are then rebuilt without the gem.
    _playerdata->arrGodEquipmentGem[uGEType][idxSlot] = 0;
    ResetGodEquipmentAttr();
}

}  // namespace tarnvale
