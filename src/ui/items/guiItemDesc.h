#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class RoleAttr;
class Slider;
struct ItemData;
struct MolinData;

/// Describes an item or a skill, and offers what can be done with the item where it was tapped. It shows the state of
/// the moment it was filled. The storage and the run's backpack each embed one more as a side panel.
class guiItemDesc : public uiGameWnd {
public:
    static constexpr size_t _UI_MAX_EQUIPMENT_MAIN_ATTR_LINE_ = 2;
    static constexpr size_t _UI_MAX_RELICEQUIPMENT_ATTR_LINE_ = 6;
    static constexpr size_t _UI_SKILL_UPGRADELEV_ = 3;
    static constexpr size_t _UI_SKILL_UPGRADESTARS_ = 3;

    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    bool IsPopAnimationEffect() override { return true; }
    void OnClickClose() override;

    /// The three words are, from a hero: its id, 0 for a relic or 1 for equipment, and the slot; from a shop: the
    /// good's id and how many are left; from a god weapon: its number, 0 and the gem slot.
    void ShowItemInfo(Item* item, eUIGameWndType eFromUI, uint32_t uData1 = 0, uint32_t uData2 = 0, uint32_t uData3 = 0,
                      Item* itemCompare = nullptr);
    /// A description with no operation.
    void ShowItemInfo(uint32_t idData, uint32_t uOvelay);
    void ShowSkillInfo(IMolin* m, const MolinData* md, const SkillData* sk, uint32_t uData = 0, bool bCanLearn = false,
                       bool bShowUpgrade = false, bool bShowStarsUpgrade = false);
    /// The text with its numbers and per-cent signs coloured.
    static std::string GetSkillColorText(const std::string& szTxt);

    void ShowSoulStoneSummon(uint32_t idItemData);
    void UpdateSoulStoneSummonUIInfo();

    /// 0 opens the whole stack.
    void OnClickNotEquipmentUse(int32_t num);
    void OnClickReplace();
    void OnClickStrengthen();
    void OnClickUnEquipment();
    void OnClickUnEmbed();
    void OnClickBuyOne();
    void OnClickBuyAll();
    void OnClickDrop();
    void OnClickRelicEquipmentReset();
    void OnClickRelicEquipmentMaxPreview();
    void OnClickSummon();
    void OnSoulStoneSummonVoulmeChange(float value);
    void OnClickSoulStoneSummonDec();
    void OnClickSoulStoneSummonAdd();

private:
    void ShowPanel(const Node* panel);
    void ShowOperation(std::string_view button, bool shown = true);
    void DrawHeader(const ItemData& row);
    void DrawRelic(const ItemData& row);
    void DrawEquipment(const ItemData& row);
    void DrawMainAttrs(const RoleAttr& main, const ItemData& row);
    void DrawPlain(const ItemData& row);
    void DrawPrice();
    void DrawSkillLevels(const IMolin* hero, const SkillData& skill, bool bShowUpgrade);
    void DrawSkillStars(const SkillData& skill);
    std::string PlainDescription(const ItemData& row) const;
    /// The race of the hero that wears the item, when it is the item's own; else 0.
    uint32_t MatchedRace() const;
    std::string RaceLine() const;
    void ShowWornOperations(bool canStrengthen);

    void OpenForItem(eUIGameWndType window);
    void Buy(uint32_t amount);
    void ChooseSummons(int32_t amount);

    Node* _tfInfo = nullptr;
    Node* _tfOperations = nullptr;
    Node* _tfEquipment = nullptr;
    Node* _tfRelic = nullptr;
    Node* _tfPlain = nullptr;
    Node* _tfSummon = nullptr;
    Node* _tfSkill = nullptr;
    Button* _btnSlot = nullptr;
    Slider* _sliderSummon = nullptr;

    std::shared_ptr<Item> _itemShow;
    eUIGameWndType _eFromUI = eUIItemDescType;
    uint32_t _uExtData1 = 0;
    uint32_t _uExtData2 = 0;
    uint32_t _uExtData3 = 0;
    uint32_t _idSoulStone = 0;
    int32_t _nSoulSummmAmount = 0;
    int32_t _nSoulSummonMax = 0;
};

/// Opens the description dialog for an item.
void DescribeItem(Item* item, eUIGameWndType opener, uint32_t uData1 = 0, uint32_t uData2 = 0, uint32_t uData3 = 0);

}  // namespace tarnvale
