/*
 * Defines the item record and the table that owns all such records. The record answers questions
 * about its kind from its type and subtype, while the table offers lookups that go through indexes
 * and a few ready-made lists. Those lists and the lookups lead back to the same stored records, so
 * the main list must stay unchanged in size once it is loaded. Base attributes become available
 * after the final linking step.
 */
#pragma once

#include "data/IDataConfig.h"

namespace tarnvale {

/// A kind of item.
struct ItemData {
    const std::string& getName() const { return gtName.GetText(); }
    const std::string& getDesc() const { return gtDesc.GetText(); }
    const std::string& getTypeName() const { return gtType.GetText(); }

    bool isEquipment() const { return _uType == eItemTypeEquip; }
    bool isRelicEquipment() const { return _uType == eItemTypeRelicEquipment; }
    // Covers three separate types: remains, skill cards and runes.
    bool isAdventureSpecailItem() const {
        return IsRemainsItem() || isAdventureSkillCardItem() || _uType == eItemTypeRune;
    }
    bool isAdventureSkillCardItem() const { return _uType == eItemTypeSkillCard; }
    bool IsRemainsItem() const { return _uType == eItemTypeRemains; }
    bool isGem() const { return _uType == eItemTypeGem; }
    bool isPetStone() const { return _uType == eItemTypePetStone; }
    bool isMolinPiece() const { return _uType == eItemTypeMaterial && _subType == 1; }
    bool isConsumeItem() const { return _uType == eItemTypeConsume; }
    bool isPack() const { return _uType == eItemTypePack; }
    bool isLifeHours() const { return _uLifeHours != 0; }
    // Quality 0 gives level 1, and quality 4 gives level 5.
    uint32_t GetGemLev() const { return _uQualityLev + 1; }

    const RoleAttr* GetBaseAttr() const { return _attrBase; }
    /// The icon, or a race emblem in place of a missing one.
    const Sprite* GetIcon() const;

    uint32_t _id = 0;
    uint32_t _uType = 0;  ///< An `_eItemType`.
    // Its meaning depends on the type. For a consumable it is the slot in `_arrConsumeItemData`,
    // and for a material the value 1 marks a Molin piece.
    uint32_t _subType = 0;
    GameText gtName;
    GameText gtDesc;
    GameText gtType;
    std::string _icon;
    std::string _template;
    uint32_t _uSellCoin = 0;
    KXFloat _fOnekeyDiamond;  ///< Diamonds a piece.
    uint32_t _uUseLimitLevel = 0;
    uint32_t _uQualityLev = 0;
    uint32_t _uOverlayCnt = 0;  ///< The most items in one stack.
    uint32_t _uCoolGroupID = 0;
    uint32_t _uCoolDownTimeSec = 0;
    uint32_t _effectType = 0;
    uint32_t _effectData0 = 0;  ///< For a hero stone, the hero's table id.
    uint32_t _effectCondition = 0;
    uint32_t _effectTarget = 0;
    uint32_t _nStrengthenCondition = 0;
    uint32_t _uEquipmentProfessionType = 0;
    uint32_t _idAttrBase = 0;
    DataPairUint _pairRandomAttr;
    uint32_t _idSuitAttr = 0;
    uint32_t _idHalfSuitAttr = 0;
    // Filled from two neighbouring columns, one pair from each.
    std::array<DataPairUint, 2> _arrComposeMaterialAndCnt;
    uint32_t _idDecomposeDroptable = 0;
    uint32_t _idxAdventureQuickSlot = 0;
    uint32_t _uAdventureFlag = 0;  ///< An `_eItemAdventureFlag`.
    uint32_t _uLifeHours = 0;
    uint32_t _uEquipmentExtraPower = 0;
    std::vector<uint32_t> _listLackGoto;  ///< Where to obtain it: `_eHelpGotoType` values.
    uint32_t _uRemainBaseScore = 0;
    // Not owned by the item. It is null until OnLoadingFinish looks up `_idAttrBase`.
    const RoleAttr* _attrBase = nullptr;
};

/// Every kind of item ("cfg/m_item").
class ItemDataConfig : public IDataConfig {
public:
    bool LoadData(const TableSource& source) override;
    void WriteCfgText(CfgTextWriter& writer) const override;
    void OnLoadingFinish(const TableSet& tables) override;

    const ItemData* GetItemData(uint32_t id) const { return _byId.Find(_listData, id); }
    const ItemData* GetHeroStoneByHeroId(uint32_t idHero) const { return _stoneByHero.Find(_listData, idHero); }
    const ItemData* GetItemDataByTypeAndSubType(uint32_t type, uint32_t subType) const;
    const std::vector<const ItemData*>& GetRelicEquipmentList() const { return _listRelicEquipments; }

    // Owns the records. Adding or removing one after loading could move the others and leave the
    // pointer lists below dangling.
    std::vector<ItemData> _listData;
    std::vector<const ItemData*> _listRelicEquipments;  ///< Each relic at its first level.
    std::vector<const ItemData*> _listRemainsBlue;
    // A slot stays null when no item in the table has that subtype, so callers have to check it.
    std::array<const ItemData*, eItemConsumeMax> _arrConsumeItemData{};  ///< By `_eItemConsumeType`.
    std::vector<uint32_t> vecDIYHeroItemLib;                             ///< The hero stones a free choice offers.

private:
    // Needs `_listData` to be complete, because it stores the addresses of its elements.
    void Classify(size_t position, const TableRow& row);

    RowIndex _byId;
    // Stores positions in `_listData`, not pointers, under a key built from type and subtype in
    // that order.
    RowIndex _byKind;
    RowIndex _stoneByHero;
};

}  // namespace tarnvale
