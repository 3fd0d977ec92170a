/*
 * Answers small questions about a dungeon run from the player's data and the data tables, and
 * keeps no state of its own. The dead heroes are filtered out of the list of those taken along. A
 * shop row found by OfferAt can go on to DiscountedPrice, with the fraction from
 * AdventureShopDiscount. StackedStrength and RaceStrength return nullopt for an item outside their
 * conditions, so a caller can try one after the other.
 */
#include "map/screens/RunRules.h"

#include <algorithm>
#include <cmath>

#include "core/base/ExchangeSort.h"
#include "data/DataManager.h"
#include "data/GameTextIds.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MapLevelConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/ShopDataConfig.h"
#include "model/Molin.h"
#include "model/Player.h"

namespace tarnvale {

// The reference leads into the player's own data and is not const, so a write through it changes
// the run itself.
_stCopymapInfo& RunOf(const Player& player) {
    return player.GetPlayerData()->stAdventureCopymapInfo;
}

// The pointers are borrowed from the roster and hold only while it keeps those heroes.
std::vector<Molin*> RunHeroes(const Player& player) {
    std::vector<Molin*> heroes;
    for (const auto& hero : player._listMolin) {
        if (hero->GetInfo()->isAdventureTeamer()) heroes.push_back(hero.get());
    }
    return heroes;
}

std::vector<Molin*> DeadRunHeroes(const Player& player) {
    std::vector<Molin*> heroes = RunHeroes(player);
    std::erase_if(heroes, [](const Molin* hero) { return !hero->GetInfo()->isAdventureDead(); });
    return heroes;
}

float RunHpFraction(const Molin& hero) {
    return static_cast<float>(hero.GetInfo()->uHPMillionPercent.GetVal() / GameDataConfig::_fHPMillionPercent);
}

// A level without a row counts as the end, so the last level in the table gives false.
bool StageGoesOn(const _stCopymapInfo& run) {
    const MapLevelConfig* levels = Tables()->GetMapLevelConfig();
    const MapLevelData* current = levels->GetMapLevelData(run.getCurrentCopymapType(), run.uLevel);
    const MapLevelData* next = levels->GetMapLevelData(run.getCurrentCopymapType(), run.uLevel + 1);
    return current && next && next->uStageLevel == current->uStageLevel;
}

// The upper 16 bits of the stored entry are the row's id: 0x00070002 gives row 7. The slot is not
// checked against the array.
const ShopData* OfferAt(const Player& player, _eShopType shop, size_t slot) {
    const ShopData* good =
        Tables()->GetShopConfig()->GetShopData(player.GetPlayerData()->arrShopInfo[shop][slot] >> 16);
    return good && good->_idItem != 0 ? good : nullptr;
}

// The addon counts ten-thousandths, so 1500 gives 0.15.
float AdventureShopDiscount(const Player& player) {
    return player.GetRemainsRuneAddonW(eRRLEFAdventureShopNotDiamondDiscountP) / 10000.0f;
}

// Fractions round up: a price of 99 at a discount of 0.15 comes to 84.15 and is charged as 85.
uint32_t DiscountedPrice(const ShopData& good, float discount) {
    if (good._uPriceType == eMoneyDiamond) return std::max(good._uPrice, 1u);
    // The server prices in single precision too.
    return FloatToUInt(std::max(std::ceil((1.0f - discount) * static_cast<float>(good._uPrice)), 1.0f));
}

void SortByQuality(ItemList& items) {
    ExchangeSort(items, [](const auto& a, const auto& b) { return a->GetItemQualityLev() < b->GetItemQualityLev(); });
}

// A count of zero is still an answer here; nullopt means that the item has none of these
// conditions.
std::optional<RuneStrength> StackedStrength(const Player& player, const Item& item) {
    const auto told = [&](uint32_t idText) {
        return RuneStrength{player.GetRemainsRuneStrengthenTimes(&item), idText};
    };
    switch (item.GetData()->_nStrengthenCondition) {
        case eRRSCTTeamRaceHuman:
        case eRRSCTTeamRaceBleast:
        case eRRSCTTeamRaceShadow: return told(eGTDRemainChestHas1);
        case eRRSCTPurpleRemainsAmount:
        case eRRSCTTotalRemainsAmount:
        case eRRSCTAdventureRaceAmount:
        case eRRSCTAdventureSkillStar23Amount: return told(eGTDRemainChestHas2);
        case eRRSCTAdventureTeamLifeAmount: return told(eGTDRemainChestHas3);
        default: return std::nullopt;
    }
}

// The race is found by offset, so the conditions from Human to Shadow must stay contiguous and in
// the order of _eRaceType. Empty places in the line-up are skipped, and a line-up without that
// race gives zero, not nullopt.
std::optional<RuneStrength> RaceStrength(const Player& player, const Item& item, _eActivityType activity) {
    const uint32_t condition = item.GetData()->_effectCondition;
    if (condition < eRRLECHumanRaceKOKill || condition > eRRLECShadowRaceKOSkill) return std::nullopt;
    const auto race = static_cast<_eRaceType>(eRaceHuman + (condition - eRRLECHumanRaceKOKill));
    RuneStrength strength{0, eGTDRemainChestHas1};
    for (uint32_t position = 0; position < kTeamSlots; ++position) {
        const Molin* hero = player.GetMolin(player.GetPlayerData()->GetTeamSettting(activity, position));
        if (hero && hero->GetData() && hero->GetData()->uRace == race) ++strength.times;
    }
    return strength;
}

}  // namespace tarnvale
