#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class InputField;

/// Asks a player who still has an automatic name to choose one.
class guiRename : public uiGameWnd {
public:
    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void OnClickRandomPlayerName();
    void OnClickRename();

private:
    InputField* _txtNewRoleInputName = nullptr;
};

}  // namespace tarnvale
