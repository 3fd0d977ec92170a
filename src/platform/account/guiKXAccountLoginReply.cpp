// The login reply, and the ping pass that follows it.

#include <algorithm>

#include "core/base/GobalFun.h"
#include "data/GameText.h"
#include "engine/host/Encoding.h"
#include "engine/host/Prefs.h"
#include "platform/ChannelInterface.h"
#include "platform/WebService.h"
#include "platform/account/ReplyFields.h"
#include "platform/account/guiKXAccount.h"
#include "platform/login/guiLogin.h"
#include "ui/framework/Nodes.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {
namespace {

constexpr const char* kLastReplyKey = "KX_ACCOUNT_LAST_SLINFO";

constexpr const char* kPingPass = "StartPing";
constexpr float kPingLookInterval = 0.1f;
constexpr int32_t kPingLooks = 2;
constexpr int32_t kPingJitterBound = 20;

struct Refusal {
    std::string_view message;
    uint32_t idText;
    bool anywhereInMessage = false;
};
constexpr Refusal kRefusals[] = {
    {"accountorpassworderror", eKXAAccountPwdError, true},
    {"ip too more", eKXAIpCreateTooMore, true},
    {"register failed", eKXARegisterAccountFailed, true},
    {"phonereg-signtoken", eKXAPhoneRegSignTokenError},
    {"phonereg-waiting", eKXAPhoneRegWaiting},
    {"phonereg-oneipperday10", eKXAPhoneRegPerIpPerdayMax},
    {"phonereg-database", eKXARegisterAccountFailed},
    {"phonereg-codeerror1", eKXAPhoneRegLoginError1},
    {"phonereg-codeerror2", eKXAPhoneRegLoginError2},
    {"phonereg-codeerror3", eKXAPhoneRegLoginError3},
    {"login error too more", eKXALoginErrorTooMore},
};

KXServerInfo ServerFrom(const Json::Array& values) {
    enum Column { kId, kName, kCreated, kUnread, kUnion, kWorld, kHost, kPort, kOnline, kUpdated, kColumns };
    if (values.size() < kColumns) throw MalformedReply("a server has too few values");
    const auto number = [&](Column column) { return UnsignedValue(values[column]); };
    return {.idserver = number(kId),
            .idname = number(kName),
            .idunion = number(kUnion) != 0 ? number(kUnion) : number(kId),
            .idworld = number(kWorld),
            .szIP = values[kHost].Text(),
            .uPort = number(kPort),
            .uOnlineNum = number(kOnline),
            .szCreateDate = values[kCreated].Text(),
            .uLastUpdateTime = number(kUpdated)};
}

// Kept for the day the service cannot be reached. Base64 hides nothing, so the credentials stay out of it.
void StoreReply(Json reply) {
    reply.Set("account", "").Remove("password");
    Prefs::SetString(kLastReplyKey, Network::EncodeBase64(reply.Dump()));
    Prefs::Save();
}

// The tip shows the reply as it came, Base64 or plain, but a password in it is the player's secret and stays off
// the screen.
std::string ShownBody(const std::string& body) {
    Json reply = DecodeServiceReply(body);
    if (!reply.Has("password")) return body;
    reply.Set("password", "");
    return Encoding::FromBase64(body) ? Network::EncodeBase64(reply.Dump()) : reply.Dump();
}

}  // namespace

// A request that cannot reach the service goes on with the last good reply, whatever it asked for.
void guiKXAccount::Request_LoginAccount_Finish(const HttpRequest& request, const HttpResponse& response) {
    const bool fresh = OnRequestFinish(request, response, eLoginRequestError);
    const std::string text = fresh ? response.body : Prefs::GetString(kLastReplyKey);
    if (text.empty()) return;
    ClearServerListInfo();
    try {
        OnLoginReply(DecodeServiceReply(text), fresh);
    } catch (const MalformedReply& fault) {
        Log::Error("the login reply is malformed: {0}", fault.what());
        ShowCommonTip(Format("{0}{1}", GameTxt(eKXALoginErrorCatch), Literal(ShownBody(response.body))));
    }
}

void guiKXAccount::OnLoginReply(const Json& reply, bool fresh) {
    const std::string result = RequiredField(reply, "result").Text();
    if (result == "success") {
        OnLoginSuccess(reply, fresh);
    } else if (result == "version") {
        ShowCommonDialog(eKXADTLoginNeedUpdateVersion, GameTxt(eKXANewVersionTip, GobalFun::GetVersion()),
                         reply["updateurl"].Text());
    } else if (result == "stop") {
        OnServiceStopped(reply["updatetip"].Text());
    } else if (result == "phonecodesend") {
        ShowTips("手机验证码已发送!", kProgress);
    } else if (result == "deleteaccount") {
        ForgetEverythingAndQuit();
    } else if (result == "error") {
        OnLoginError(reply["message"].Text());
    }
}

void guiKXAccount::OnLoginSuccess(const Json& reply, bool fresh) {
    ReadServers(reply);
    ReadRoles(RequiredField(reply, "rolelist"));
    if (const std::string account = RequiredField(reply, "account").Text(); !account.empty()) {
        const std::string password = RequiredField(reply, "password").Text();
        SaveAccount(account, password);
        ShowGuestLoginAccountPassword(account, password);
    }
    if (reply.Has("notice")) SetNotice(reply["notice"].Text());
    if (reply.Has("qqgrounpid") && reply.Has("qqgrounpkey"))
        Channel()->SetQQGrounpInfo(reply["qqgrounpid"].Text(), reply["qqgrounpkey"].Text());
    if (reply.Has("brithday")) SetBrithday(UnsignedField(reply, "brithday"));
    if (!Channel()->IsChinaChannel()) {
        ApplyAgeGate();
        if (reply.Has("miap")) SetMonthIAP(UnsignedField(reply, "miap"));
    }

    if (_bUnlaw) {
        OnServiceStopped("[999]");
    } else {
        StartPing();
        OnFetchServerListSuccess();
    }
    if (fresh) StoreReply(reply);
    Channel()->OnAccountLoginSuccess();
}

void guiKXAccount::ReadServers(const Json& reply) {
    if (const std::string text = RequiredField(reply, "serverlist").Text(); !text.empty()) {
        const std::optional<Json> servers = Json::Parse(text);
        if (!servers) throw MalformedReply("its server list is not JSON");
        for (const Json& row : servers->Items()) {
            if (KXServerInfo server = ServerFrom(row.Items()); server.uPort != 0) AddServerInfo(std::move(server));
        }
    }
    _uGameServerTime = UnsignedField(reply, "servertime");
    if (reply.Has("unlaw")) _bUnlaw = UnsignedField(reply, "unlaw") != 0;
    if (reply.Has("maxworldonline")) _uWorldMaxOnline = UnsignedField(reply, "maxworldonline");
    if (reply.Has("auditingversion")) _uAuditingVersion = UnsignedField(reply, "auditingversion");
    OnServerListFinish();
}

void guiKXAccount::ReadRoles(const Json& roles) {
    for (const Json& role : roles.Items())
        AddOldRoleInfo({UnsignedField(role, "idserver"), UnsignedField(role, "level"), role["name"].Text()});
}

void guiKXAccount::ShowGuestLoginAccountPassword(const std::string& account, const std::string& password) {
    if (isPhoneLogin() || Channel()->IsCN()) return;
    ShowCommonDialog(eKXADTAccountPasswordTip, GameTxt(eKXAAutoCreateAccountTip, Literal(account), Literal(password)));
}

void guiKXAccount::OnServiceStopped(const std::string& tip) {
    const Json translations = Json::Parse(tip).value_or(Json());
    const std::string reason = translations.Has("cn") ? translations[Channel()->IsCN() ? "cn" : "en"].Text() : tip;
    ShowCommonDialog(eKXADTServerStopTime, GameTxt(eKXAServerStopTip) + reason);
}

void guiKXAccount::OnLoginError(const std::string& message) {
    for (const Refusal& refusal : kRefusals) {
        if (refusal.anywhereInMessage ? !Contains(message, refusal.message) : message != refusal.message) continue;
        if (refusal.idText == eKXAAccountPwdError) OnWrongPassword();
        return ShowCommonTip(GameTxt(refusal.idText));
    }
}

void guiKXAccount::OnWrongPassword() {
    DeleteAllPreferences();
    if (_lastLoginAction != LoginAction::kStored) return;
    // No panel is open during an automatic sign-in, and the player would be left with nothing to press.
    Gui()->UpdateWnd(eUILoginType);
    Channel()->ShowAccountWnd(eAccountWndSignIn);
}

void guiKXAccount::OnFetchServerListSuccess() {
    guiLogin* login = Gui()->GetLoginWnd();
    login->OnFetchServerListSuccess();
    if (GetAge() >= kAdultAge) login->CheckNewAccountAutoLoginServer();
    if (!IsPasswordShown() && !IsAgeGateShown()) OnClickClose();
}

void guiKXAccount::StartPing() {
    _listPingAddress.clear();
    for (const KXServerInfo& server : _listServerInfo) _listPingAddress.try_emplace(server.szIP, server.szIP);
    CancelInvoke(kPingPass);
    Invoke(kPingPass, kPingLookInterval, [this] { LookAtPings(kPingLooks - 1); });
}

// All the times are written, or none.
void guiKXAccount::LookAtPings(int32_t looksLeft) {
    if (!std::ranges::all_of(_listPingAddress, [](const auto& probe) { return probe.second.IsDone(); })) {
        if (looksLeft > 0) Invoke(kPingPass, kPingLookInterval, [=, this] { LookAtPings(looksLeft - 1); });
        return;
    }
    for (KXServerInfo& server : _listServerInfo) {
        if (const auto probe = _listPingAddress.find(server.szIP); probe != _listPingAddress.end())
            server.uPingTime = probe->second.Milliseconds() + GobalFun::GetRandom(1, kPingJitterBound);
    }
    OnServerListPingFinish();
}

void guiKXAccount::OnServerListPingFinish() {
    Gui()->GetLoginWnd()->OnFetchServerListSuccess();
}

}  // namespace tarnvale
