#pragma once

#include <optional>

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Sprite;
struct InbornData;

/// The talent page of the home frame: two trees of eight talents that strengthen every hero.
class guiInborn : public uiGameWnd {
public:
    static constexpr uint32_t _UI_TAB_MAX_ = 2;
    static constexpr uint32_t _UI_INBORN_SLOTS_MAX_ = 8;
    static constexpr uint32_t _UI_LINE_MAX_ = 13;
    static constexpr uint32_t _UI_SELECT_ATTR_MAX_ = 4;
    static constexpr uint32_t _UI_CONDITION_MAX_ = 5;

    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsGreenPointLogic(uint32_t index) override;
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;

    void OnClickTab(uint32_t tab);
    void OnClickInbornSlot(uint32_t slot);
    void OnClickUpgrade();
    void OnClickReset();
    void OnClickTip();

    /// Whether the next level of a talent, counted over both trees, can be bought now.
    static bool isSlotCanUpgradeOrActive(uint32_t talent);
    bool isLineShow(uint32_t line) const;
    /// The line that joins two slots of a tree.
    static std::optional<uint32_t> getLineShow(uint32_t a, uint32_t b);
    static const Sprite* GetSlotColor(uint32_t tab);

private:
    uint32_t TalentAt(uint32_t slot) const { return _idxMenuTab * _UI_INBORN_SLOTS_MAX_ + slot; }
    void LayLines();
    void UpdateSlots();
    void UpdateDescription(const InbornData& row);
    void UpdateNextLevel(const InbornData* next);
    /// Answers the lines that lead from prerequisites still unmet.
    std::vector<uint32_t> UpdateConditions(const InbornData* next);
    void UpdateLines(const std::vector<uint32_t>& flashing);

    uint32_t _idxMenuTab = 0;
    uint32_t _idxSelectSlot = 0;
    Node* _info = nullptr;
    std::vector<Button*> _tabs;
    std::vector<Node*> _slots;
    std::vector<Node*> _lines;
};

}  // namespace tarnvale
