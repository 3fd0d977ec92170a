#pragma once

#include <vector>

#include "core/base/GameEnums.h"
#include "engine/scene/Node.h"

namespace tarnvale {

class Text;
class uiGameWnd;

/// The race tabs above a hero grid: the theme's template "race-menu". Race 0 stands for all.
class uiRaceMenu : public Component {
public:
    /// Fills a label with the hero count and the capacity, and shows `add` while more room can be bought.
    static void DrawCapacity(Text* label, Node* add);

    void OnCreate() override;
    /// The window is told of every pick, and refreshes the bar from its own refresh.
    void SetGameWnd(uiGameWnd* window) { _uiNotify = window; }
    void OnClickRaceMenu(int32_t race);
    _eRaceType GetCurrentRaceType() const { return _eCurrentSelectRace; }
    /// Whether a hero of that race belongs in the grid.
    bool Admits(_eRaceType race) const { return _eCurrentSelectRace == eRaceUnknow || _eCurrentSelectRace == race; }
    void UpdateUIInfo();

    uiGameWnd* _uiNotify = nullptr;

private:
    std::vector<Node*> _arrRaceSelect;
    Text* _txtAllCap = nullptr;
    Node* _btnCapAdd = nullptr;
    _eRaceType _eCurrentSelectRace = eRaceUnknow;
};

}  // namespace tarnvale
