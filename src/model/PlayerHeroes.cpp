// The growth and release of the player's heroes, and the talents they share.
#include <algorithm>
#include <numeric>

#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/GameTextIds.h"
#include "data/tables/MolinDataConfig.h"
#include "model/Item.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "model/PlayerBookkeeping.h"

namespace tarnvale {

using namespace bookkeeping;

namespace {

// Applies growth, reset and release to heroes and talents, then refreshes what depends on them,
// such as team attributes, the resonance level and mission counts. Level-ups are paid here one
// level at a time, while talent changes arrive with the new balance. Before a hero is released or
// reset, the worn pieces are gathered in a list that keeps them alive after the hero lets go of
// them.
constexpr uint32_t kTalentsPerTab = 8;

/// Takes the price of leaving `level` and counts the step; false when the table has no price for it.
bool PayForLevel(Player& player, uint32_t level) {
    const MolinDataConfig& config = *Tables()->GetMolinConfig();
    const auto& costs = config._listMolinLevelCost;
    // Prices are stored from level 1 on, so leaving level 1 reads entry 0. A level of 0 would wrap
    // to a huge index and fail the range check.
    const uint32_t entry = level - 1;
    // All materials are checked before the first is paid, so a missing price never leaves a level
    // half paid.
    if (!std::ranges::all_of(costs, [&](const auto& prices) { return InRange(prices, entry); })) return false;
    for (size_t material = 0; material < costs.size(); ++material) {
        Pay(player, config._arrMolinCostMaterilId[material], costs[material][entry]);
    }
    CountDaily(player, eDMTUpgradeHero);
    CountWeekly(player, eWMTHeroUpgrade);
    player.SetAchievementData(eATHeroLevel, level);
    CountTrials(player, {eLTMTUpgradeHero6, eLTMTUpgradeHero17, eLTMTUpgradeHero26});
    SetTrials(player, {eLTMTHeroMaxLevel36, eLTMTHeroMaxLevel47}, level);
    return true;
}

/// Equipment first, then relics, each in slot order.
ItemList WornItems(const Molin& hero) {
    ItemList worn(hero._arrEquip.begin(), hero._arrEquip.end());
    worn.insert(worn.end(), hero._arrRelicEquipment.begin(), hero._arrRelicEquipment.end());
    // Empty slots are null in the copied arrays and are dropped, so callers can use each entry
    // without a check.
    std::erase(worn, nullptr);
    return worn;
}

}  // namespace

void Player::MolinUpgrade(uint32_t idM, uint32_t uLevel) {
    if (Molin* hero = GetMolin(idM)) {
        // Each level passed has its own price: going from 4 to 7 pays for leaving 4, 5 and 6. A
        // missing price ends the payments, but the hero still gets the level given by the caller.
        for (uint32_t level = hero->GetLevel(); level < uLevel; ++level) {
            if (!PayForLevel(*this, level)) break;
        }
        hero->SetLevel(uLevel);
        MolinSoulResonance();
    }
    CalaculateTeamAttr(false);
}

void Player::MolinSoulResonance() {
    std::vector<uint16_t> levels;
    for (const auto& hero : _listMolin) levels.push_back(hero->_info->usLevel);
    std::ranges::sort(levels, std::greater());
    // The resonance level is the lowest among the strongest kTeamSlots heroes. With 3 slots and
    // levels 9, 7, 5 and 2 it would be 5. A roster too small to fill the team gives 1.
    _playerdata->usSoulResonanceLevel = levels.size() >= kTeamSlots ? levels[kTeamSlots - 1] : 1;
}

void Player::MolinAwaken(uint32_t idM, uint32_t idMaterial1, uint32_t idMaterial2, uint32_t idMaterial3) {
    Molin* hero = GetMolin(idM);
    if (!hero) return;
    const auto keepAlive = hero->shared_from_this();  // the reply may name it among its own materials
    // The power figures leave most heroes out, so this one's attributes may be stale.
    hero->RecalaculateAttr();
    // A copy is needed, because the hero's own attributes are recalculated before the window
    // compares the two.
    const RoleAttr before = *hero->GetAttr();

    hero->_info->ucStepLev = static_cast<uint8_t>(hero->GetStepLev() + 1);
    for (uint32_t idMaterial : {idMaterial1, idMaterial2, idMaterial3}) {
        // An id of 0 means that this material place was not used.
        if (idMaterial != 0) DeleteMolin(idMaterial);
    }
    CalaculateTeamAttr(false);
    hero->RecalaculateAttr();

    CountWeekly(*this, eWMTHeroAwaken);
    CountTrials(*this, {eLTMTHeroAwaken19, eLTMTHeroAwaken27, eLTMTRHeroAwaken37});
    Screens().Manager().ShowWnd(eUICommonType);
    Screens().Common().ShowAwakenDetail(hero, before);
}

void Player::MolinDecompose(const std::vector<uint32_t>& listU, uint32_t uHeroCoinGet, uint32_t eMaterialType,
                            uint32_t uMaterialGet) {
    ItemList gains{Item::ForDisplay(eMoneyMolinCoin, uHeroCoinGet), Item::ForDisplay(eMaterialType, uMaterialGet)};
    std::erase(gains, nullptr);
    for (uint32_t id : listU) {
        if (const Molin* hero = GetMolin(id)) {
            for (const auto& piece : WornItems(*hero)) {
                gains.push_back(piece);
                // Worn pieces go to the backpack before the hero is deleted, and they also appear
                // among the rewards shown.
                GetBackPackage()->AddItem(piece.get());
            }
        }
        DeleteMolin(id);
    }
    CountTrials(*this, {eLTMTHeroFire46}, static_cast<uint32_t>(listU.size()));
    ShowRewards(gains, eGTDCancelBuildResource);
}

ItemList Player::ResetMolin(uint32_t idM) {
    ItemList worn;
    if (Molin* hero = GetMolin(idM)) {
        // The list is filled before the slots are emptied and is returned, so the pieces live on;
        // putting them somewhere is up to the caller.
        worn = WornItems(*hero);
        for (uint32_t slot = 0; slot < eItemEquipMax; ++slot) hero->SetEquipment(slot, nullptr);
        for (uint32_t slot = 0; slot < eRelicEquipMax; ++slot) hero->SetRelicEquipment(slot, nullptr);
        hero->SetLevel(1);
        MolinSoulResonance();
    }
    // The id leaves the saved teams even when no such hero was found.
    RemoveFromSavedTeams(*this, idM);
    return worn;
}

void Player::InbornUpgrade(uint32_t type, uint32_t uMoney, uint32_t uType, uint32_t uLevel) {
    auto& levels = _playerdata->arrInbornLevel;
    if (!InRange(levels, uType)) return;
    SetMoney(type, uMoney);
    StoreAt(levels, uType, uLevel);
    ResetInbornAttr();

    const uint32_t powerBefore = _uMaxTeamPower;
    CalaculateTeamAttr(false);
    // The tip appears only when the best team power has risen, so a talent that does not help that
    // team stays silent.
    if (_uMaxTeamPower > powerBefore) Screens().ScreenTip().ShowFightValueChange(nullptr, powerBefore, _uMaxTeamPower);
    SetAchievementData(eATInbornTotalLevel, std::accumulate(levels.begin(), levels.end(), 0u));
    CountDaily(*this, eDMTInbornUpgrade);
}

void Player::InbornReset(uint32_t uSubType, uint32_t uDiamondNow) {
    auto& levels = _playerdata->arrInbornLevel;
    // Whole tabs only: 24 levels make tabs 0 to 2, and a higher number is refused before the
    // balance changes.
    if (uSubType >= levels.size() / kTalentsPerTab) return;
    SetMoney(eMoneyDiamond, uDiamondNow);
    // A tab is one run of neighbouring entries, so resetting tab 2 clears entries 16 to 23.
    std::fill_n(levels.begin() + uSubType * kTalentsPerTab, kTalentsPerTab, 0);
    ResetInbornAttr();
    CalaculateTeamAttr(false);
}

}  // namespace tarnvale
