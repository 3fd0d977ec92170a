#pragma once

#include "core/screens/SocialScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// Another player's card, with a complaint for everybody and a hidden panel for moderators.
class guiPlayerInfo : public uiGameWnd, public PlayerInfoScreen {
public:
    void OnCreate() override;
    void OnUpdate() override;
    bool IsPopAnimationEffect() override { return true; }

    /// Shows the role's card, at once or when the server has answered.
    void RequestPlayerInfo(uint32_t idRole);
    bool isRequestForShow(uint32_t idRole) override { return idRole == _idLastRequestPlayer; }
    void ShowInfo(const std::shared_ptr<_stRoleInfo>& roleinfo) override;

    void OnClickComplain();
    void OnClickShowGM();
    void OnClickGMOP(size_t idx);
    /// The slots get their working listeners when the heroes are drawn.
    void OnClickTeamer(size_t) {}

private:
    void DrawClock();
    void DrawTeam(const _stRoleInfo& role);

    uint32_t _idLastRequestPlayer = 0;
    uint32_t _idShow = 0;
    uint32_t _uClickGMTimes = 0;

    Node* _tfInfo = nullptr;
    Button* _btnComplainPlayer = nullptr;
    std::vector<Button*> _arrTeamer;
    Node* _tfGMOP = nullptr;
};

}  // namespace tarnvale
