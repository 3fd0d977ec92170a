#pragma once

#include "ui/framework/dialogs/uiCommonDialog.h"

namespace tarnvale {

class Molin;
class RoleAttr;

/// A hero before and after an awakening, or an upgrade that changed a skill. It is a lasting child of the common
/// window, which closing only hides.
class uiCommonDialog_AwakenDetail : public uiCommonDialog {
public:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowAwakenDetail(Molin* m, const RoleAttr& oldAttr, bool bSkillUnlock, uint32_t idOldSkill,
                          uint32_t idNewSkill);
    /// Ignored until the rows have slid in.
    void OnClickClose() override;

private:
    void ShowHeader(const Molin& hero);
    void ShowHeroAt(Button* slot, Molin& hero, uint32_t step);
    void ShowSkill(Button* slot, uint32_t idSkill);
    void ShowRow(size_t row, const std::string& before, const std::string& after);

    Node* _tfInfo = nullptr;
    Button* _btnSlotOrg = nullptr;
    Button* _btnSlotAwaken = nullptr;
    std::vector<Button*> _arrSkills;
    std::vector<Node*> _arrAwakenAttrCell;
    float _fShowTimePass = 0;
};

}  // namespace tarnvale
