#pragma once

#include "data/RoleAttr.h"
#include "ui/framework/uiGameWnd.h"
#include "ui/heroes/HeroRef.h"

namespace tarnvale {

/// A unit's attributes. Opened from the hero detail window, it also splits them by where they come from.
class guiAttrInfo : public uiGameWnd {
public:
    static constexpr uint32_t _UI_TAB_AMOUNT = 6;

    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    /// The opener calls `ShowHeroInfo` next.
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void ShowHeroInfo(IMolin* unit, bool bHeroInfoWnd);
    void UpdateUIInfo() override;
    void OnClickTab(uint32_t tab);

private:
    void UpdateSource(Molin& hero);
    void UpdateRows();

    HeroRef _currentMolin;
    bool _bHeroInfoWnd = false;
    RoleAttr _attrCurrent;
    uint32_t _idxMenuTab = 0;
    Text* _power = nullptr;
    std::vector<Button*> _tabs;
};

}  // namespace tarnvale
