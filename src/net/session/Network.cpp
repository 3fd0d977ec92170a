// Connecting, logging in and reconnecting.

#include "net/session/Network.h"

#include <set>

#include "battle/GameBattle.h"
#include "core/app/GameApplication.h"
#include "core/base/Settings.h"
#include "core/kernel/GameKernel.h"
#include "core/screens/Screens.h"
#include "data/GameText.h"
#include "engine/base/Log.h"
#include "engine/host/Device.h"
#include "net/transport/SocketManager.h"

namespace tarnvale {
namespace {

// Carries a session from the choice of a server to the choice of a role, and back there after a
// lost connection. OnStart subscribes the handlers, and Process lets them run. Connect opens the
// socket; the server's connect response, not the socket's success, triggers Request_Login, and the
// role list goes either to the kernel or straight to Request_SelectRole. A loss runs through
// _callback_ReconnectCall, AutoReconnect and DelayReconnect to ConnectLastServer, then takes the
// same path with the remembered server and role.
constexpr const char* kDelayReconnect = "DelayReconnect";
constexpr float kReconnectDelay = 1;
constexpr float kReloginDelay = 3;
constexpr const char* kTestAccount = "TEST001";

// Decodes the event into the given message type and hands it to the kernel under the event's own
// command, so OnStart must pair each command with the type that its bytes hold.
template <class Message>
void PassToKernel(const sEvent_NetMessageData& event) {
    Message message;
    message.Debuff(event._eventData);
    Kernel()->OnMsgCallback(event._eventType, message);
}

void Refuse(uint32_t idGameTxt) {
    Screens().Manager().ShowDialogTip(GameTxt(idGameTxt));
}

// A limit of 0 means no limit. The world counts as full only above the limit: with a limit of 500,
// a total of 500 still lets the player in and 501 does not.
bool IsWorldFull(uint32_t idworld) {
    const uint32_t limit = Screens().Account().GetWorldMaxOnline();
    return limit != 0 && limit < Screens().Account().GetWorldTotalOnline(idworld);
}

void ShowConnectError(uint32_t idGameTxt) {
    Screens().Manager().ShowWnd(eUICommonType);
    if (!Screens().Help().IsMainEventRunning()) {
        Screens().Common().ShowCommonInfo(eCDTipLoginRequestError, 0, 0, GameTxt(idGameTxt));
    }
    // Taken down even when the message is suppressed, or the loading display that Connect put up
    // would outlast the failed attempt.
    Screens().ScreenTip().ShowNetworkLoading(false);
}

// The server forgets a fight with the connection.
void AbandonFight() {
    GameBattle* battle = App()->GetGameBattle();
    if (battle && Screens().Manager().IsWndShow(eUIBattleType)) {
        battle->LeaveFighting(false, false);
        battle->LeaveBattle();
    }
    if (Screens().Manager().IsWndShow(eUISelectTeamType)) Screens().SelectTeam().OnClickBack(false);
}

}  // namespace

void Network::OnStart() {
    const auto observe = [this](eProtocalCommand command, Callback_NetMessage_Handle handler) {
        // The id is kept with its command because OnDestroy needs both to unsubscribe; handlers
        // that capture this must not outlive it.
        _observers.emplace_back(command, MessageCenter::Instance()->addObsever(command, std::move(handler)));
    };
    observe(_MSGSCK_CLIENT_CONNECT_SUCCESS, [this](const auto&) { _callback_OnConnectSuccess(); });
    observe(_MSGSCK_CLIENT_CONNECT_FAILED, [this](const auto&) { _callback_OnConnectFailed(); });
    observe(_MSGSCK_CLIENT_CONNECT_OUTTIME, [this](const auto&) { _callback_OnConnectTimeOut(); });
    observe(_MSGSCK_CLIENT_CONNECT_RECONNECTCALL, [this](const auto&) { _callback_ReconnectCall(); });
    observe(_MSGSCK_CONNECT_RESPONSE, [this](const auto&) { _callback_ConnectResponse(); });
    observe(_MSG_ROLELIST, [this](const auto& event) { _callback_Msg_Rolelist(event); });
    observe(_MSG_ACTION, PassToKernel<MSG_INFO_ACTION>);
    observe(_MSG_FEEL, PassToKernel<MSG_INFO_FEEL>);
    observe(_MSG_MAIL, PassToKernel<MSG_INFO_MAIL>);
    observe(_MSG_RANK, PassToKernel<MSG_INFO_RANK_LIST>);
    observe(_MSG_TALK, PassToKernel<MSG_INFO_TALK>);
    observe(_MSG_FRIENDLIST, PassToKernel<MSG_INFO_FRIEND_LIST>);
    observe(_MSG_COPYMAP, PassToKernel<MSG_INFO_COPYMAP_ACTION>);
}

void Network::OnDestroy() {
    for (const auto& [command, observer] : _observers) MessageCenter::Instance()->removeObserver(command, observer);
    SceneSingleton::OnDestroy();
}

void Network::Process() {
    MessageCenter::Instance()->Process();
}

// Follows idunion until a server names itself. With 3 merged into 7 and 7 into 9, it returns 9; if
// 7 points back to 3, the second insert of 3 fails, the loop ends and the result is 0.
uint32_t Network::RecursionLastUnionServer(uint32_t idServer) const {
    for (std::set<uint32_t> visited; visited.insert(idServer).second;) {
        const KXServerInfo* server = Screens().Account().GetServerInfoById(idServer);
        if (!server) return 0;
        if (server->idunion == idServer) return idServer;
        idServer = server->idunion;
    }
    return 0;
}

void Network::Connect(uint32_t idServer) {
    if (SocketManager::Instance()->IsConnected()) return Refuse(eGTDConnectedHas);
    const uint32_t id = RecursionLastUnionServer(idServer);
    const KXServerInfo* server = Screens().Account().GetServerInfoById(id);
    if (!server) return Refuse(eGTDNotServerSelect);
    // Stored before the check for a full world, so ConnectLastServer can try this server again
    // after a refusal.
    _lastserver = *server;
    _bLastServerIsLocal = false;
    _idServer = id;
    if (IsWorldFull(server->idworld)) return Refuse(eGTDServerMaxPlayer);
    SocketManager::Instance()->Connect(server->szIP, server->uPort);
    Screens().ScreenTip().ShowNetworkLoading(true);
}

void Network::ConnectLastServer() {
    if (_bLastServerIsLocal) return ConnectLocalServer();
    // Passes the id alone, so Connect reads the address and any newer merge afresh from the list.
    if (_lastserver) return Connect(_lastserver->idserver);
    Screens().ScreenTip().ShowNetworkLoading(false);
}

void Network::ConnectLocalServer() {
    const Settings& settings = CurrentSettings();
    _bLastServerIsLocal = true;
    Screens().Account().SaveAccount(kTestAccount, settings.localPassword);
    SocketManager::Instance()->Connect(settings.localHost, settings.localPort);
}

void Network::AutoReconnect() {
    SocketManager::Instance()->Close();
    // _callback_ReconnectCall asks for this timer by name, so a second report of a loss during the
    // wait starts no second attempt.
    Invoke(kDelayReconnect, kReconnectDelay, [this] { DelayReconnect(); });
}

void Network::DelayReconnect() {
    // Must be set before the role list arrives, where it lets the last role be selected without
    // asking.
    _bReconnect = true;
    Kernel()->OnReconnectBegin();
    ConnectLastServer();
}

void Network::_callback_OnConnectSuccess() {
    Log::Info("链接成功！");
    // Closing a connection that was lost already reports no loss, which would leave the flag to swallow this one's.
    _bNotAutoReconnect = false;
}

void Network::_callback_OnConnectFailed() {
    Log::Info("链接失败！");
    ShowConnectError(eGTConnectFailed995);
}

void Network::_callback_OnConnectTimeOut() {
    Log::Info("链接超时！");
    ShowConnectError(eGTConnectFailed404);
}

void Network::_callback_ReconnectCall() {
    Log::Info("需要重新链接！");
    if (std::exchange(_bNotAutoReconnect, false)) return;
    SocketManager::Instance()->Close();
    if (IsInvoking(kDelayReconnect)) return;
    // With a player in the game, the fight is given up first. Without one, an open login window
    // ends the matter here; on other screens the reconnect goes ahead.
    if (LocalPlayer()) {
        AbandonFight();
    } else if (Screens().Manager().IsWndShow(eUILoginType)) {
        return;
    }
    Screens().ScreenTip().ShowNetworkLoading(true);
    AutoReconnect();
}

void Network::_callback_ConnectResponse() {
    Log::Info("收到链接成功提示!");
    Request_Login();
}

void Network::_callback_Msg_Rolelist(const sEvent_NetMessageData& event) {
    MSG_INFO_ROLELIST roles;
    roles.Debuff(event._eventData);
    // An empty list goes to the kernel even in a reconnect, as does one that arrives with no role
    // remembered. The list is not searched for the remembered id.
    if (_bReconnect && _idLastRole != 0 && !roles._arrInfo.empty()) return Request_SelectRole(_idLastRole);
    Kernel()->OnMsgCallback(_MSG_ROLELIST, roles);
}

void Network::Request_Login() {
    MSG_INFO_CONNECT login;
    if (!Screens().Account().GetAccount(login.szAccount, login.szPassword)) return;
    login.idServer = _idServer;
    login.szSNSKEY = Screens().Account().GetSNSKey();
    login.szLan = Device::LanguageName();
    Send(login);
}

void Network::Delay_Request_Login() {
    Invoke("Request_Login", kReloginDelay, [this] { Request_Login(); });
}

void Network::Request_SelectRole(uint32_t idRole) {
    // Remembered when asked for, not when confirmed, so a connection lost before the answer still
    // leads back to this role.
    _idLastRole = idRole;
    MSG_INFO_ROLE choice;
    choice.uAction = MSG_INFO_ROLE::kSelect;
    choice.stRoleRegInfo.idRole = idRole;
    Send(choice);
}

void Network::Request_NewRole(const std::string& name, uint8_t ucFace) {
    _idLastRole = 0;  // another account's; a reconnect must not select it
    MSG_INFO_ROLE creation;
    creation.uAction = MSG_INFO_ROLE::kCreate;
    creation.stRoleRegInfo.szName = name;
    creation.stRoleRegInfo.szSNSKey = Screens().Account().GetSNSKey();
    creation.stRoleRegInfo.uFace = ucFace;
    Send(creation);
}

}  // namespace tarnvale
