#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/Item.h"

// Rules and texts that several item windows share.
namespace tarnvale {

class Node;
class RecyclingList;
struct _stItemInfo;

/// Item rows up to this id stand for the money of the same number.
inline constexpr uint32_t kLastCurrencyId = 29;
/// A relic's data id is its family times this, plus its level.
inline constexpr uint32_t kRelicIdsPerFamily = 100;
/// The free backpack slots without which no reward may be claimed.
inline constexpr uint32_t _COMMON_REWARD_NEED_SLOTS_ = 20;

const ItemData* ItemRow(uint32_t idData);
/// The balance of a currency, or the count of an item in the current backpack; 0 without a player.
uint32_t OwnedAmount(uint32_t idData);
/// Whether the backpack has the room that gaining items asks for; if not, the player is told.
bool RequireFreeSlots();
/// The currencies that item lists show, which leaves out those that only measure progress.
std::vector<uint32_t> ListedCurrencies();

/// The entries of the current backpack whose row passes the test, in backpack order.
ItemList BackpackItems(bool (*wanted)(const ItemData&));
Item* EntryAt(const ItemList& list, int32_t idx);
/// Currency entries are made anew with every redraw, so they are recognised by their data id.
bool IsSameEntry(const Item* shown, const Item* entry);
/// The list's entry for what was shown before, else its first, else null.
Item* KeepSelection(const ItemList& list, const Item* shown);
std::shared_ptr<Item> Share(Item* item);
/// Redraws a list where it stands when its length is unchanged, else from the top.
void RefreshList(RecyclingList* list, size_t count);
/// Redraws the storage or, failing that, the hero window, for dialogs that changed what they show.
void RefreshItemOpener();

/// A currency's picture followed by `amount`.
std::string MoneyLabel(uint32_t kind, const std::string& amount);
std::string MoneyName(uint32_t kind);

/// The attributes of a set that are not zero, in order; none for null.
std::vector<int32_t> KindsOf(const RoleAttr* attr);
std::string AttrName(const RoleAttr& attr, int32_t kind);
/// "Attack +12".
std::string AttrGain(const RoleAttr& attr, int32_t kind);
/// "+12" in the colour of a good value.
std::string AttrBonus(const RoleAttr& attr, int32_t kind);

/// The description of a relic's skill, or else the relic's own.
const std::string& RelicEffect(const ItemData& relic);
/// Fills the lines "Image (n)" below `lines`, as the layouts' templates "relic-lines" and "random-lines" make them.
void DrawRelicAttrs(const Node* lines, const Item& relic, size_t count);
void DrawRandomAttrs(const Node* lines, const _stItemInfo& info);

}  // namespace tarnvale
