#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/GameEnums.h"

namespace tarnvale {

class Item;
class Molin;
class Player;
struct _stItemInfo;
struct ItemData;

/// A backpack: one entry a slot, ordered by data id. It stacks and numbers its entries exactly as the server does, so
/// that both sides agree on instance ids without sending them.
class ItemPackage {
public:
    /// Stand for a data id in `IsItemCanCompose` and `OnItemCompose`.
    static constexpr uint32_t kAllGems = 0xFFFFFFFD;
    static constexpr uint32_t kAllPetStones = 0xFFFFFFFE;

    /// Loads the owner's records of that backpack.
    ItemPackage(Player* p, _eBackpackType type);

    void SetOpenSize(uint32_t size) { _sizeOpen = size; }
    void SetChangeFlag(bool change) { _bChange = change; }
    bool IsChange() const { return _bChange; }

    /// Appends without sorting.
    void UnpackAdd(std::shared_ptr<Item> item);
    /// Inserts an entry in order, whether or not a slot is free.
    void AddItem(Item* item);
    /// Adds a record. A newly gained hero stone or frame pack is handed to the server to be opened at once.
    void AddItem(const std::shared_ptr<_stItemInfo>& info, bool bNewGet);
    /// Adds a record of a reply, which used up one of the server's instance ids.
    void AddItemEx(const std::shared_ptr<_stItemInfo>& info);
    /// Gives (`nAmount` > 0) or takes (< 0) an amount. What does not fit is dropped.
    void AddItem(uint32_t idData, int32_t nAmount, bool bAutoSpawnItemID = false, uint32_t idFix = 0,
                 uint32_t uStime = 0);
    /// Takes up to `amount` pieces.
    void TakeItem(uint32_t idData, uint32_t amount);
    void DeleteItem(uint32_t idItem);
    /// Removes this very entry, which an instance id cannot name: the stacks of one gain share theirs.
    void RemoveEntry(const Item* item);
    /// Advances the owner's instance id counter and returns it.
    uint32_t SpawnUUID();

    uint32_t GetEmptySlotAmount() const;
    uint32_t GetItemAmount() const { return static_cast<uint32_t>(_listItem.size()); }
    Item* GetItemByIdx(uint32_t idx) const;
    uint32_t GetItemAmountByItemType(uint32_t type) const;
    Item* GetItemByTypeIdx(uint32_t type, uint32_t idx) const;
    Item* GetItem(uint32_t idItem) const;
    Item* GetItemByDataID(uint32_t idData) const;
    /// The pieces held of a data id, over all its stacks.
    uint32_t QueryItemAmount(uint32_t idData) const;
    /// The data id of the best gem above a gem level, or 0.
    uint32_t QueryBestGemItem(uint32_t uBaseLev) const;

    /// The best piece for a slot of a hero; null when nothing beats `current`.
    Item* GetBestEquipment(Molin* m, _eItemEquipType type, const Item* current) const;
    /// The best relic that is not in `listUse`; null when nothing beats `current`.
    Item* GetBestRelicEquipment(Molin* m, _eRelicEquipType type, const Item* current,
                                const std::vector<std::shared_ptr<Item>>& listUse = {}) const;

    bool IsItemCanCompose(uint32_t idDataOrAll) const;
    /// Composes three into one. `idLastUUID` is the server's id counter before the new entries.
    void OnItemCompose(uint32_t idDataOrAll, uint32_t amount, uint32_t idLastUUID);

    std::vector<std::shared_ptr<Item>> _listItem;
    uint32_t _sizeOpen = 0;
    uint32_t _sizeMax = 0;
    Player* _owner;
    _eBackpackType _type;
    bool _bChange = true;  ///< Set by every change; the exploration window clears it.

private:
    void GiveAmount(const ItemData& row, uint32_t amount, bool spawnIds, uint32_t idFix, uint32_t expiry);
    bool ComposeFirstStack(uint32_t itemType);
};

}  // namespace tarnvale
