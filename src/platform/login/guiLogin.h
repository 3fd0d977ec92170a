#pragma once

#include <vector>

#include "core/screens/AccountScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class RecyclingList;
class uiServerCellCallback;

/// The title screen: the chosen server and the start button, the server list, the notice and the role list. The account
/// window opens above it and signs the player in.
class guiLogin : public uiGameWnd, public LoginScreen {
public:
    static constexpr size_t _MAX_ROLE_LIST_ = 10;
    static constexpr size_t _UI_TAB_MAX_ = 3;

    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    /// Shows the chosen server, and closes the server list.
    void UpdateUIInfo() override;

    void OnFetchServerListSuccess();
    /// Connects without a press, until the game has been entered once.
    void CheckNewAccountAutoLoginServer();
    /// Creates a role, selects the only one, or lets the player choose.
    void OnRoleListNotification() override;
    void ExitToLogin();

private:
    void BindMainPanel();
    void BindServerList();
    void BindNotice();
    void BindRoleList();
    void FadeIn();
    void HeroShowTimeFinish();

    void OnClickStartGame();
    void OnClickShowServerListWnd();
    static void OnClickService();
    static void OnClickMoreGame();
    static void OnClickLoginAccountWnd();
    static void OnClickLocalServer();
    void OnClickCloseServerListWnd();
    void OnClickGameNoticeClose();
    void OnClickNotice();
    void OnClickTab(size_t index);
    void ShowRoleList();
    void OnSelectRole(uint32_t idRole);
    void OnClickCloseRoleList();

    Node* _tfLogin = nullptr;
    Node* _tfServer = nullptr;
    Node* _tfLoginNoticeRP = nullptr;
    Node* _tfNewServerRP = nullptr;
    Button* _btnLoginServer = nullptr;
    Node* _tfServerList = nullptr;
    RecyclingList* _lvsServerList = nullptr;
    std::vector<uiServerCellCallback*> _arrServerRecommend;
    Node* _tfGameNotice = nullptr;
    std::vector<Button*> _arrMenuTab;
    Node* _tfRoleList = nullptr;
    std::vector<Node*> _arrRLCell;
};

}  // namespace tarnvale
