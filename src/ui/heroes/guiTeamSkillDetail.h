#pragma once

#include "model/IRole.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class IPlayer;

/// Explains a line-up before a fight: which race beats which, the bond it reaches, and its heroes' skills.
class guiTeamSkillDetail : public uiGameWnd {
public:
    /// The first value of `Show`.
    enum Side : int32_t { kOwnTeam, kOpponent };

    void OnCreate() override;
    void Show(int32_t side, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    void OnClickTab(uint32_t tab);

    /// Heroes, and the side that keeps them alive.
    struct Lineup {
        std::shared_ptr<IPlayer> side;
        UnitList heroes;
    };
    /// The team that an opponent fields in an activity; empty without a record.
    static Lineup OpponentLineup(const std::shared_ptr<_stRoleInfo>& record, _eActivityType activity);

private:
    enum Tab : uint32_t { kRaces, kSkills, _UI_TAB_MAX_ };

    void UpdateRacePage(uint32_t bond);
    void DrawSkillCell(const Node* cell, IMolin& hero);

    int32_t _nExtData1 = kOwnTeam;
    uint32_t _idxMenuTab = kRaces;
    std::vector<Button*> _tabs;
};

}  // namespace tarnvale
