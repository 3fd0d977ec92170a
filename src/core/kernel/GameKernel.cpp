/*
 * Runs the client's side of a game session: it routes server replies to their handlers, keeps a
 * periodic request going and switches windows when play begins. A role list marks the session as
 * not yet in play, OnEnterGame starts it and OnReconnectBegin suspends it and drops cached data.
 * The `_bEnterGame` flag they share decides whether Process counts online time.
 */
#include "core/kernel/GameKernel.h"

#include "core/app/GameApplication.h"
#include "core/base/GobalFun.h"
#include "core/screens/Screens.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "model/Player.h"
#include "net/session/Network.h"

namespace tarnvale {
namespace {

constexpr float kFeelIntervalMs = 30000;
constexpr uint32_t kNewRoleGameTime = 2;

void RequestOwnGuild(const _stPlayerData& data) {
    // An id of 0 means that the player has no guild, so nothing is requested. The list of
    // applications is asked for only when the player holds a job in the guild.
    if (data.idGuild == 0) return;
    Net()->Request_Action(actionGuildWGetInfo, data.idGuild);
    Net()->Request_Action(actionGuildWGetMemList, data.idGuild);
    if (data.ucGuildJob != eGuildJobNone) Net()->Request_Action(actionGuildWGetApplyList);
}

void ShowFirstWindows(bool bInCopymap) {
    ManagerScreen& windows = Screens().Manager();
    windows.HideWnd(eUILoginType);
    // This check has to come before HideAllWnd, after which the team window would no longer count
    // as shown.
    if (windows.IsWndShow(eUISelectTeamType)) Screens().SelectTeam().OnClickBack(false);
    windows.HideAllWnd();
    windows.ShowWnd(eDialogScreenTip);
    if (bInCopymap) return;  // the server sends the level next, and its map takes over

    Screens().ScreenTip().ShowNetworkLoading(false);
    windows.ShowWnd(eUINavFrame, kNavPageWorld);
    App()->ShowGameScene(eGSTWorld);
    Screens().Help().CheckLearn(false);
}

}  // namespace

void GameKernel::Process() {
    const float dt = Time::Delta();
    if (_bEnterGame) {
        _fTodayOnlineTime += dt;
        _fPassTimeFromLastFeel += dt;
    }
    const Player* player = LocalPlayer();
    if (!player || _fFeelTimeLeave <= 0) return;
    // The countdown is in milliseconds while `dt` is in seconds. Crossing zero sends one request,
    // and the test above then keeps Process quiet until a reply or HurryFeel sets the countdown
    // again.
    _fFeelTimeLeave -= dt * 1000;
    if (_fFeelTimeLeave <= 0) Net()->Request_Feel(GetServerTime(false), player->GetMaxTeamPower());
}

void GameKernel::HurryFeel() {
    // These are milliseconds, less than an ordinary frame, so the next Process will usually send
    // the request.
    _fFeelTimeLeave = static_cast<float>(GobalFun::GetRandom(2, 5));
}

void GameKernel::OnMsgCallback_Feel(const MSG_INFO_FEEL& msg) {
    // The next request is timed from this reply and not from the last request, so a slow server is
    // not sent a second one while the first is pending.
    _fFeelTimeLeave = kFeelIntervalMs;
    _uLastServerFeelTime = msg.uTime;
    _fPassTimeFromLastFeel = 0;
    Player* player = LocalPlayer();
    if (player && player->GetPlayerData() && msg.uFPower != 0) {
        player->MissionActivityAddMissionData(eMATWeekRirAcitityOpen, msg.uFPower);
        // Time online earns rewards with no other reply to light their badges.
        for (const eUIGameWndType window : {eUIWorldType, eUINavFrame, eUINolveType, eUIWeekOnlineType}) {
            if (Screens().Manager().IsWndShow(window)) Screens().Manager().UpdateWnd(window);
        }
    }
    Log::Info("FEEL:{0}", msg.uTime);
}

void GameKernel::OnMsgCallback(eProtocalCommand cmd, const MSG_INFO& result) {
    ++_idMsgCallbackTime;
    // The message type is deduced from the handler's parameter, so each case names only its
    // handler. A result of another type fails the cast and is dropped without a call.
    const auto route = [&]<class Message>(void (GameKernel::*handler)(const Message&)) {
        if (const auto* message = dynamic_cast<const Message*>(&result)) (this->*handler)(*message);
    };
    switch (cmd) {
        case _MSG_ROLELIST: return route(&GameKernel::OnMsgCallback_RoleList);
        case _MSG_RANK: return route(&GameKernel::OnMsgCallback_Rank);
        case _MSG_FRIENDLIST: return route(&GameKernel::OnMsgCallback_FriendList);
        case _MSG_MAIL: return route(&GameKernel::OnMsgCallback_Mail);
        case _MSG_FEEL: return route(&GameKernel::OnMsgCallback_Feel);
        case _MSG_ACTION: return route(&GameKernel::OnMsgCallback_Action);
        case _MSG_TALK: return route(&GameKernel::OnMsgCallback_Talk);
        case _MSG_COPYMAP: return;  // dungeon requests are answered by action replies
        default: Log::Error("OnMsgCallback CMD{0}", static_cast<int32_t>(cmd));
    }
}

void GameKernel::OnMsgCallback_RoleList(const MSG_INFO_ROLELIST& msg) {
    _bEnterGame = false;
    ClearRoleList();
    for (const auto& role : msg._arrInfo) AddRoleListInfo(role);
    Screens().Login().OnRoleListNotification();
}

void GameKernel::OnEnterGame() {
    // The player must exist before the steps below, since LocalPlayer() is dereferenced without a
    // check. `_stPlayerInfo` must already be filled in.
    App()->CreatePlayer(_stPlayerInfo);
    _bEnterGame = true;
    Net()->EndReconnect();
    if (Screens().Account().IsNewAccountAuto()) Screens().Account().SetNewAccountAutoPass();
    RequestOwnGuild(*_stPlayerInfo);
    ShowFirstWindows(LocalPlayer()->isInCopymap());
    Screens().Purchase().CheckIAPLost();
    // The flag is cleared on the first entry and OnReconnectBegin does not set it again, so
    // entering after a reconnect skips this request.
    if (_bFirstEnterGame) Screens().RirActivity().RequestOnLogin();
    _bFirstEnterGame = false;
    Screens().Channel().ChinaChannelSendUserInfo(_stPlayerInfo->uGameTime < kNewRoleGameTime);
}

void GameKernel::OnReconnectBegin() {
    // Online time stops counting here until OnEnterGame sets the flag again. The cached mail,
    // friends, chat, ranks and guild data are emptied so that nothing from the old connection is
    // shown as current.
    _bEnterGame = false;
    _listMail.clear();
    _listFriends.clear();
    _arrChatList = {};
    _arrRankList = {};
    _myGuildInfo.reset();
    _listGuildSearch.clear();
    ResetRankListRequestTime();
}

}  // namespace tarnvale
