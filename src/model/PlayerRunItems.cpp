// The consumables, relics and runes that the player carries in a dungeon run.
#include <algorithm>
#include <set>

#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/StatusDataConfig.h"
#include "model/Item.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "model/PlayerBookkeeping.h"

namespace tarnvale {

using namespace bookkeeping;

namespace {

constexpr float kPercent = 100;
constexpr uint32_t kTopCardStars = 3;

// Reads the counter that UseItem raises; the effects of consumables are worked out from it on
// demand.
uint32_t Uses(const Player& player, _eItemConsumeType kind) {
    return player._playerdata->stAdventureCopymapInfo.arrConsumeItemTimes[kind];
}

/// The fraction that all uses of a consumable add up to; none before its first use.
std::optional<float> ConsumableBonus(const Player& player, _eItemConsumeType kind) {
    const ItemData* row = Tables()->GetItemConfig()->_arrConsumeItemData[kind];
    // No result, as opposed to a bonus of 0, lets getAdventureShopItemAddonAttr tell that there is
    // nothing to apply.
    if (!row || Uses(player, kind) == 0) return std::nullopt;
    // The row holds a percentage, and uses add up instead of multiplying: 20 percent used 3 times
    // gives 0.6.
    return static_cast<float>(row->_effectData0) / kPercent * static_cast<float>(Uses(player, kind));
}

/// Null outside a run, and while the player is still being built.
const ItemPackage* RunBackpack(const Player& player) {
    return player.isInCopymap() ? player.GetBackPackage() : nullptr;
}

// Gives 0 outside a run, so callers need no check of their own.
uint32_t CarriedAmount(const Player& player, _eItemType type) {
    const ItemPackage* backpack = RunBackpack(player);
    return backpack ? backpack->GetItemAmountByItemType(type) : 0;
}

// The idx counts items of the given type, not positions in the whole backpack. Outside a run the
// result is null.
Item* CarriedItem(const Player& player, _eItemType type, uint32_t idx) {
    const ItemPackage* backpack = RunBackpack(player);
    return backpack ? backpack->GetItemByTypeIdx(type, idx) : nullptr;
}

template <class List, class Predicate>
uint32_t CountIf(const List& list, Predicate predicate) {
    return static_cast<uint32_t>(std::ranges::count_if(list, predicate));
}

/// Gods count as every race.
uint32_t TeamMembersOfRace(const Player& player, _eRaceType race) {
    return CountIf(SavedTeam(player, player._currentActivity), [&](const Molin* hero) {
        return hero->GetData()->uRace == race || hero->GetData()->uRace == eRaceGod;
    });
}

// Counts distinct races among the explorers. A god is a race of its own here, unlike in
// TeamMembersOfRace: two humans and a god make 2.
uint32_t ExplorerRaces(const Player& player) {
    std::set<uint32_t> races;
    for (const Molin* hero : Explorers(player)) races.insert(hero->GetData()->uRace);
    return static_cast<uint32_t>(races.size());
}

bool IsPurpleRemains(const std::shared_ptr<Item>& item) {
    // An item without a data row is not counted.
    const ItemData* row = item->GetData();
    return row && row->_uType == eItemTypeRemains && row->_uQualityLev >= eItemQualityPurple;
}

/// The item's own progress; one that gives a status cannot stack it beyond the status's limit.
uint32_t OwnProgress(const Item& item) {
    // One field serves several purposes, depending on the kind of item; here it is read as the
    // progress.
    const uint32_t progress = item._info->uUnionETimeOrSExpOrRAttrIdOrActiveTimes;
    if (item.GetData()->_effectType != eRRLEFStatus) return progress;
    const StatusData* status = Tables()->GetStatusConfig()->GetStatusData(item.GetData()->_effectData0);
    // With a limit of 5, a progress of 8 counts as 5. A status that has no row gives 0.
    return status ? std::min<uint32_t>(status->_uOverlayMax, progress) : 0;
}

}  // namespace

// Takes one item out of the backpack, whatever its type. Consumables are also counted, and that
// count is what makes their effect last after the item is gone.
void Player::UseItem(uint32_t idData) {
    const ItemData* row = Tables()->GetItemConfig()->GetItemData(idData);
    if (!row) return;
    GetBackPackage()->TakeItem(idData, 1);
    // The subtype indexes the counters below, so it has to be in range. Other items end here,
    // already taken.
    if (row->_uType != eItemTypeConsume || row->_subType >= eItemConsumeMax) return;
    ++_playerdata->stAdventureCopymapInfo.arrConsumeItemTimes[row->_subType];
    Screens().MapBlockEvent().OnAdventureShopItemUseEffect(row);
}

float Player::GetAdventureMoveSpeedAddon() const {
    // Callers get a plain 0 when the shoes have not been used.
    return ConsumableBonus(*this, eItemConsumeMoveShoes).value_or(0);
}

// One use is enough, and further uses change nothing.
bool Player::isAdventureTrapProtectedShoes() const {
    return Uses(*this, eItemConsumeProtectedShoes) > 0;
}

std::optional<RoleAttr> Player::getAdventureShopItemAddonAttr() const {
    const std::optional<float> bonus = ConsumableBonus(*this, eItemConsumeAddAttackPercent);
    if (!bonus) return std::nullopt;
    RoleAttr attr;
    attr.SetVal(eRAAttackAllPer, *bonus);
    return attr;
}

// Adds up the effect values of the carried items whose effect type equals func, scaled by 100: two
// items with values 3 and 5 give 800. An item counts by its effect, whether it is a relic or a
// rune.
float Player::GetRemainsRuneAddonW(_eRemainsRuneLikeEffectFunction func) const {
    float total = 0;
    for (const auto& item : GetBackPackage()->_listItem) {
        const ItemData* row = item->GetData();
        if (row && row->_effectType == static_cast<uint32_t>(func))
            total += static_cast<float>(row->_effectData0) * kPercent;
    }
    return total;
}

uint32_t Player::GetRemainsAmount() const {
    return CarriedAmount(*this, eItemTypeRemains);
}

Item* Player::GetRemainsByIdx(uint32_t idx) const {
    return CarriedItem(*this, eItemTypeRemains, idx);
}

uint32_t Player::GetAdventureRuneAmount() const {
    return CarriedAmount(*this, eItemTypeRune);
}

Item* Player::GetAdventureRuneByIdx(uint32_t idx) const {
    return CarriedItem(*this, eItemTypeRune, idx);
}

// Tells how many times an item's strengthening applies now. Conditions on the team, the explorers
// or the backpack are counted afresh at each call, so nothing has to be updated when a hero dies
// or a relic is found. The remaining conditions use the progress stored in the item. Outside a
// run, or for an item without data, the result is 0.
uint32_t Player::GetRemainsRuneStrengthenTimes(const Item* item) const {
    const ItemPackage* backpack = RunBackpack(*this);
    if (!backpack || !item || !item->GetData()) return 0;
    switch (item->GetData()->_nStrengthenCondition) {
        // Without a condition the effect applies exactly once.
        case eRRSCTNone: return 1;
        case eRRSCTTeamRaceHuman: return TeamMembersOfRace(*this, eRaceHuman);
        case eRRSCTTeamRaceBleast: return TeamMembersOfRace(*this, eRaceBeast);
        case eRRSCTTeamRaceShadow: return TeamMembersOfRace(*this, eRaceShadow);
        case eRRSCTPurpleRemainsAmount: return CountIf(backpack->_listItem, IsPurpleRemains);
        case eRRSCTAdventureTeamLifeAmount:
            // Dead explorers drop out of the count, so the effect weakens as the party shrinks.
            return CountIf(Explorers(*this), [](const Molin* hero) { return !hero->_info->isAdventureDead(); });
        case eRRSCTTotalRemainsAmount: return GetRemainsAmount();
        case eRRSCTAdventureRaceAmount: return ExplorerRaces(*this);
        case eRRSCTAdventureSkillStar23Amount: return 0;
        case eRRSCTFirstSkillPoolStars3Amount:
            return CountIf(_listSkillCardInfo, [](const auto& card) { return card->uStar >= kTopCardStars; });
        // Conditions that cannot be derived from the player's state end up here, such as the
        // number of shop purchases, whose progress is kept in the item itself.
        default: return OwnProgress(*item);
    }
}

}  // namespace tarnvale
