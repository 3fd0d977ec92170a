#pragma once

#include "engine/animation/Tween.h"
#include "ui/framework/uiGameCell.h"

namespace tarnvale {

/// The cell of every hero grid: the theme's templates "hero-cell" and "hero-card-cell". It does not know its list; it
/// finds the window that feeds it by which one is showing.
class uiMolinSlotCellCallback : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override;
    static IMolin* GetMolin(int idx);
    void OnClick(IMolin* hero) { OnClickEvent(hero); }
    virtual void OnClickEvent(IMolin* hero);
    void OnClickLongTime(IMolin* hero);

    // For the feeding window's marks.

    /// A mark that the cell lacks is skipped.
    void ShowMark(std::string_view name, bool shown) const;
    bool HasMark(std::string_view name) const { return GetNode()->Find(name) != nullptr; }
    void SetPicturesGray(bool gray) const;
    void ShowHealth(float fraction) const;
    void EnableLongPress(IMolin* hero);
    /// Grows from nothing, later entries after earlier ones.
    void PopIn(int idx);

private:
    Tween _lastSequence;
};

}  // namespace tarnvale
