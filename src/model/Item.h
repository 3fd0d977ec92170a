#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/RoleAttr.h"
#include "engine/base/Color.h"

namespace tarnvale {

struct _stItemInfo;
struct ItemData;

/// One item: a stack in a backpack, a piece worn by a hero or an entry of a reward list. It binds the server's record
/// to the item table's row and keeps the attributes that the two give.
class Item : public std::enable_shared_from_this<Item> {
public:
    /// An item bound to `info`.
    static std::shared_ptr<Item> FromRecord(std::shared_ptr<_stItemInfo> info);
    /// An entry for a reward list (instance id 0); null when the table lacks `idData`.
    static std::shared_ptr<Item> ForDisplay(uint32_t idData, uint32_t amount = 1);

    /// Binds a record, even one whose data id has no row.
    bool Create(std::shared_ptr<_stItemInfo> info);
    /// Binds a new record of one piece; false when the table lacks `idData`.
    bool Create(uint32_t idItem, uint32_t idData);
    /// A new item with a copy of this one's record.
    std::shared_ptr<Item> Clone() const;
    /// Turns the item into another row of the table; false when there is none.
    bool UpgradeTo(uint32_t idTarget);
    void ReCalaculateAttr();
    void Clear();

    uint32_t GetID() const;
    _stItemInfo* GetInfo() const { return _info.get(); }
    const ItemData* GetData() const { return _itemData; }
    bool IsEmpty() const { return !_info; }
    bool IsSame(const Item* other) const;
    uint32_t GetSellCoin() const { return 1; }

    /// The attributes as worn by a hero of `uRace`, with and without the random ones.
    const RoleAttr* GetAttr(uint32_t uRace = 0) const;
    const RoleAttr* GetMainAttr(uint32_t uRace = 0) const;
    uint32_t GetScore() const { return _uScore; }
    uint32_t GetReplaceScore() const { return _uReplaseScore; }
    void SetReplaceScore(uint32_t score) { _uReplaseScore = score; }
    void SetViewQuality(uint32_t quality) { _uViewQuality = quality; }
    uint32_t GetItemQualityLev() const;
    uint32_t GetRandomAttrAmount() const;
    uint32_t GetRelicEquipmentStrengthenLevel() const;

    /// What `GetCurrentStrengthenUpgradeNeedExp` answers at the highest level.
    static constexpr uint32_t kNoNextLevel = 0xFFFFFFFF;
    uint32_t GetStrengthenLevel() const;
    uint32_t GetCurrentStrengthenUpgradeNeedExp() const;
    uint32_t GetCurrentLevelStrengthenExp() const;
    float GetStrengthenExpPercent() const;
    /// The experience still missing for `uAddLev` more levels.
    uint32_t GetStrengthenUpgradeNeedExp(uint32_t uAddLev) const;
    double GetStrengthenAddon() const;

    static Color GetItemQualityLevColor(uint32_t lev);
    /// `name` as rich text in the colour of a quality level.
    static std::string GetItemColorTxt(const std::string& name, uint32_t levColor);

    std::shared_ptr<_stItemInfo> _info;
    const ItemData* _itemData = nullptr;
    RoleAttr _itemAttrMain;
    RoleAttr _itemAttrMainRaceSame;
    RoleAttr _itemAttr;
    RoleAttr _itemAttrRaceSame;
    uint32_t _uScore = 0;
    uint32_t _uReplaseScore = 0;  ///< Gain over the worn piece; the replace window sorts by it.
    uint32_t _uViewQuality = 0;   ///< The quality a reward preview shows.

private:
    bool Initialize();
    bool IsOfRace(uint32_t uRace) const;
};

using ItemList = std::vector<std::shared_ptr<Item>>;

}  // namespace tarnvale
