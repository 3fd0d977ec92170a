#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Player;

/// Chooses the god weapon that goes into battle or, shown with the arena and 1, that of the arena's defence team.
class guiSelectGodWeapon : public uiGameWnd {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;

    _eGodEquipmentType GetCurrentEquipGodWeaponType() const;
    void OnClickGodWeapon(uint32_t idx);
    void OnClickInstall() { Install(_currentSelect); }
    void OnClickUnInstall() { Install(eGodEquipmentNone); }

private:
    bool IsDefenceMode() const { return _currentActivity == eActivityTypePVP && _nExtData2 == 1; }
    void Install(_eGodEquipmentType type);
    void UpdateDetails(const Player& player);

    _eActivityType _currentActivity = eActivityTypeCampaign;
    int32_t _nExtData2 = 0;
    _eGodEquipmentType _currentSelect = eGodEquipmentSlot0;
};

}  // namespace tarnvale
