#pragma once

#include "ui/framework/uiGameCell.h"

namespace tarnvale {

/// The cell of every item grid. It has no owner: whenever it draws or is tapped, it asks which window is showing.
class uiBackpackCellCallback : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override;
    virtual Item* GetItem(int idx);
    virtual void OnClickEvent(uint32_t idMix);
    void OnClick(uint32_t idItem) { OnClickEvent(idItem); }
    void OnClickMaterial(const Item* item);
    void OnClickDecMaterial(const Item* item);

private:
    void DrawAsMaterial(Button* slot, const std::shared_ptr<Item>& item);
};

/// A relic of the run in the backpack window, with its description.
class uiRemainsItemCellCallback : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override;
};

/// A rune is drawn the same way.
class uiRuneItemCellCallback : public uiRemainsItemCellCallback {};

}  // namespace tarnvale
