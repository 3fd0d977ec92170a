// The sign-in chain, the way back to the login window, and what the China channel is told about the role.

#include "core/screens/Screens.h"
#include "engine/base/Json.h"
#include "engine/host/Prefs.h"
#include "net/transport/SocketManager.h"
#include "platform/ChannelInterface.h"
#include "platform/account/guiKXAccount.h"
#include "platform/login/guiLogin.h"
#include "ui/framework/Ui.h"

namespace tarnvale {

// Without a URL root there is nowhere to sign in yet, so the account window asks for the region's
// URL first.
void ChannelInterface::AccountLoginRequestRegionUrl() {
    if (Net()->GetUrlRoot().empty()) return Gui()->GetAccountWnd()->RequestRegionUrl();
    AccountLoginStart();
}

void ChannelInterface::AccountLoginStart() {
    if (IsChinaChannel()) {
        // AccountSwitch brings the new identity itself, so the channel's account screen must not
        // open over it. The flag stays set until AccountLogout clears it.
        if (_bSwitchAccount) return;
        // The loading display stays up until OnPlatformLoginSuccess takes it down.
        Screens().ScreenTip().ShowNetworkLoading(true);
        return ShowAccountWnd(eAccountWndSignIn);
    }
    guiKXAccount* window = Gui()->GetAccountWnd();
    std::string account;
    std::string password;
    // The window opens only when no account is stored. Otherwise the stored one signs in directly.
    if (!window->GetAccount(account, password)) return ShowAccountWnd(eAccountWndSignIn);
    window->Request_LoginAccount(LoginAction::kStored, account, password);
}

void ChannelInterface::ShowAccountWnd(int32_t mode) {
    // The mode goes out as decimal text: eAccountWndSignIn is sent as "1".
    if (IsChinaChannel()) return CallAndroidVoidFunc("ChinaChannelShowAccountWnd", std::to_string(mode));
    Gui()->ShowWnd(eDialogAccountType, mode);
}

void ChannelInterface::PlatformLogin(const std::string& platform) {
    if (platform == _GUEST_) {
        guiKXAccount* window = Gui()->GetAccountWnd();
        // The UUID is cleared before it is asked for, and the result then enters through the same
        // callback as any platform login.
        window->ClearUUID();
        OnPlatformLoginSuccess(window->GetUUID());
    }
    CallAndroidFunc("PlatformLogin", platform);
}

// Takes the session down from the inside out: preferences, map, player, connection, then windows.
// The map is left while the player still exists, and automatic reconnection is turned off before
// the socket closes.
void ChannelInterface::ExitToLogin() {
    DeleteAllPreferences();
    Prefs::Save();
    if (App()->GetGameMap()) App()->LeaveNolve(false);
    App()->DestoryPlayer();
    // Closing is reported as a loss, which must not take a quickly made next connection with it.
    if (SocketManager::Instance()->IsConnected()) Net()->SetNotAutoReconnect();
    SocketManager::Instance()->Close();
    Net()->EndReconnect();
    Kernel()->OnReconnectBegin();
    Gui()->HideAllWnd();
    // Hiding everything takes the tip window too, and the loading display of the sign-in needs it
    // back. The login window is shown before it is told to start over.
    Gui()->ShowWnd(eDialogScreenTip);
    Gui()->ShowWnd(eUILoginType);
    Gui()->GetLoginWnd()->ExitToLogin();
}

void ChannelInterface::AccountLogout(const std::string&) {
    _bSwitchAccount = false;
    ExitToLogin();
}

// The order matters: the flag must be up before the login window returns, and the identity is
// handed over only after ExitToLogin has cleared the old account.
void ChannelInterface::AccountSwitch(const std::string& identity) {
    _bSwitchAccount = true;
    ExitToLogin();
    OnPlatformLoginSuccess(identity);
}

void ChannelInterface::OnPlatformLoginSuccess(const std::string& userId) {
    if (IsChinaChannel()) Screens().ScreenTip().ShowNetworkLoading(false);
    Gui()->GetAccountWnd()->OnPlatformLoginSuccess(userId);
}

void ChannelInterface::OnWXLoginSuccess(const std::string& code) {
    Gui()->GetAccountWnd()->RequestWXLogin(code);
}

void ChannelInterface::OnAppleLogin(const std::string& userId) {
    // The prefix marks where the id came from: "abc" becomes "APPLEabc". An empty id is ignored.
    if (!userId.empty()) OnPlatformLoginSuccess(_APPLE_ + userId);
}

// One null result covers all three reasons for not reporting, so both callers need a single test
// before they add their own fields.
Json ChannelInterface::DescribeRoleToChannel() {
    const Player* player = LocalPlayer();
    const KXServerInfo* server = Screens().Account().GetServerInfoById(Net()->GetServerId());
    if (!player || !server || !IsChinaChannel()) return {};
    return Json::Object{{"ServerID", server->idserver},
                        {"ServerName", GetServerName(server->idname)},
                        {"GameRoleName", player->GetName()},
                        {"GameRoleID", player->GetRoleId()},
                        {"GameUserLevel", player->GetLevel()},
                        {"VipLevel", player->GetPlayerData()->ucVipLevel},
                        {"GameBalance", "0"},
                        {"PartyName", "无"},
                        {"RoleCreateTime", player->GetPlayerData()->uRoleCreateTime}};
}

// Past the null test the player exists, so LocalPlayer() can be used directly. bCreateRole is sent
// as "1" or "0" text.
void ChannelInterface::ChinaChannelSendUserInfo(bool bCreateRole) {
    Json info = DescribeRoleToChannel();
    if (info.IsNull()) return;
    info.Set("PartyId", "0")
        .Set("GameRoleGender", LocalPlayer()->GetName())  // The channel has always been sent the name here.
        .Set("GameRolePower", "0")
        .Set("PartyRoleId", LocalPlayer()->GetRoleId())
        .Set("PartyRoleName", "无")
        .Set("ProfessionId", "1")
        .Set("Profession", "召唤师")
        .Set("Friendlist", "无")
        .Set("createRole", bCreateRole ? "1" : "0");
    CallAndroidVoidFunc("ChinaChannelSendUserInfo", info.Dump());
}

}  // namespace tarnvale
