#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Molin;
struct MolinMissionData;
struct _stMolinMission;

/// The five missions that heroes are sent away on, and the panel in which they are chosen.
class guiHeroMission : public uiGameWnd {
public:
    void OnCreate() override;
    void OnUpdate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;

    void OnClickBack();
    void OnClickGetMissionReward(uint32_t idx);
    void OnClickMissionQuick(uint32_t idx);
    void OnClickReflash();

    // guiHeroMissionAssign.cpp
    void OnClickMissionAssign(uint32_t idx);
    void OnClickAssignTeamerSlot(size_t idx);
    /// Puts a hero into the first empty slot that it fits.
    void OnClickHeroSlot(uint32_t idM);
    void OnClickOnekeySelect();
    void OnClickAssign();
    void OnClickCloseAssign();
    Molin* GetHeroFilter(int32_t idx) const;
    bool IsHeroInSelect(uint32_t idM) const;
    static bool IsMolinAssign(uint32_t idM);

private:
    void UpdateCell(const Node* cell, const _stMolinMission& mission, const MolinMissionData& row);
    void BindAssign();
    void UpdateAssign();
    void UpdateAssignSlot(Button* slot, size_t idx, const MolinMissionData& row);
    const MolinMissionData* AssignRow() const;
    bool IsTeamComplete(const MolinMissionData& row) const;

    Node* _tfMission = nullptr;
    Node* _tfAssign = nullptr;
    std::vector<Node*> _arrCell;
    std::vector<Button*> _arrTeamerSlot;

    uint32_t _idxAssignMission = 0;
    std::array<uint32_t, 3> _arrAssignMissionHeroId{};
    /// The ids of the heroes that are at home.
    std::vector<uint32_t> _listAssignFilter;
};

}  // namespace tarnvale
