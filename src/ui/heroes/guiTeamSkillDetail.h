#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// Explains a line-up before a fight: which race beats which, the bond it reaches, and its heroes' skills.
class guiTeamSkillDetail : public uiGameWnd {
public:
    /// The first value of `Show`.
    enum Side : int32_t { kOwnTeam, kOpponent };

    void OnCreate() override;
    void Show(int32_t side, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    void OnClickTab(uint32_t tab);

private:
    enum Tab : uint32_t { kRaces, kSkills, _UI_TAB_MAX_ };

    void UpdateRacePage(uint32_t bond);
    void DrawSkillCell(const Node* cell, IMolin& hero);

    int32_t _nExtData1 = kOwnTeam;
    uint32_t _idxMenuTab = kRaces;
    std::vector<Button*> _tabs;
};

}  // namespace tarnvale
