#pragma once

#include "net/wire/HeroRecords.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Molin;
class Player;
class RecyclingList;
class uiRaceMenu;

/// Edits the arena's defence team or the peak arena's three. Nothing is sent until the window closes.
class guiProtectedTeam : public uiGameWnd {
public:
    static constexpr int32_t _UI_MENU_TAB_MAX_ = 3;
    /// The modes, which are also the badges.
    enum Mode : uint32_t { kArena, kPeak };

    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t mode, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;
    void OnClickClose() override;
    void OnSelectRaceMenu(_eRaceType) override { UpdateUIInfo(); }

    // For the hero cells.
    Molin* GetMolinFilter(int32_t idx) const;
    bool isInTeam(uint32_t idHero) const;
    bool isCanSelect(uint32_t idKind) const;
    bool isSlotUnlock(uint32_t slot) const;
    void SelectMolin(uint32_t idHero);

    void OnClickMenuTab(int32_t idx);
    void OnClickPVPTeamerSlot(uint32_t slot);
    void OnClickGodWeapon();

private:
    using Team = std::array<_stMolinInfo, kTeamSlots>;

    bool IsPeak() const { return _nExtData1 != kArena; }
    void SetEditing(bool editing);
    void DrawTeam(const Player& player);
    void DrawGodWeapon(const Player& player);
    void DrawHeroes(const Player& player);
    void Save(const Player& player) const;

    int32_t _nExtData1 = 0;
    int32_t _idxMenu = 0;
    /// The arena uses the first team and leaves the others empty.
    std::array<Team, _UI_MENU_TAB_MAX_> _arrPvpTeamEditInfo;
    uint8_t _ucOldGodWeaponType = 0;
    /// Hero ids.
    std::vector<uint32_t> _listMolinLibSort;

    Node* _teamPanel = nullptr;
    Node* _editPanel = nullptr;
    std::vector<Button*> _tabs;
    std::vector<Button*> _slots;
    RecyclingList* _list = nullptr;
    uiRaceMenu* _raceMenu = nullptr;
};

}  // namespace tarnvale
