#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class InputField;

/// Asks a player who still has an automatic name to choose one.
class guiRename : public uiGameWnd {
public:
    void OnCreate() override;
    void OnClickRandomPlayerName();
    void OnClickRename();

private:
    InputField* _txtNewRoleInputName = nullptr;
};

}  // namespace tarnvale
