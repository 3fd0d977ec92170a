// The requests to the account service, and the replies that need no more than a few lines.

#include "data/GameText.h"
#include "engine/base/Log.h"
#include "engine/host/Device.h"
#include "engine/host/Encoding.h"
#include "platform/ChannelInterface.h"
#include "platform/WebService.h"
#include "platform/account/ReplyFields.h"
#include "platform/account/guiKXAccount.h"

namespace tarnvale {
namespace {

constexpr const char* kVersionCode = "100010093";

Json RequestNamed(const char* name) {
    return Json::Object{{"rc", name}, {"pkgname", Channel()->getPackageName()}};
}

// The region root receives passwords and identity numbers, so it may not be less secure than the global one.
bool IsAcceptableRoot(const std::string& root) {
    const auto secure = [](const std::string& address) { return ToLower(address).starts_with("https://"); };
    return IsWebAddress(root) && (secure(root) || !secure(Net()->GetGobalUrl()));
}

}  // namespace

void guiKXAccount::Post(const std::string& root, const Json& request, Http::Completion completion) {
    PostToService(root, request, static_cast<float>(_uRequestTimeout),
                  [self = Handle<guiKXAccount>(this), completion](const auto& sent, const auto& response) {
                      if (!self) return;
                      self->ShowNetworkLoading(false);
                      completion(sent, response);
                  });
    ShowNetworkLoading(true);
}

void guiKXAccount::Ask(const std::string& root, const Json& request, eNetworkError error,
                       void (guiKXAccount::*handler)(const Json&)) {
    Post(root, request, [=, this, name = request["rc"].Text()](const HttpRequest& sent, const HttpResponse& response) {
        if (!OnRequestFinish(sent, response, error)) return;
        try {
            (this->*handler)(DecodeServiceReply(response.body));
        } catch (const MalformedReply& fault) {
            Log::Error("the reply to {0} is malformed: {1}", name, fault.what());
            OnNetworkError(error);
        }
    });
}

bool guiKXAccount::OnRequestFinish(const HttpRequest& request, const HttpResponse& response, eNetworkError error) {
    // A failure's body is logged, and an error page may quote the request with its password.
    HttpResponse loggable = response;
    loggable.body = Format("({0} bytes withheld)", response.body.size());
    if (Net()->OnRequestFinish(request, loggable, error)) return true;
    OnNetworkError(error);
    return false;
}

void guiKXAccount::OnNetworkError(eNetworkError error) {
    const std::string text = GameTxt(eKXAFetchServerListFailed);
    if (error == eLoginRequestError) ShowCommonDialog(eKXADTLoginRequestServerListError, text);
    if (error == eRequestRegionUrlFailed) ShowCommonDialog(eKXADRequestRegionUrlError, text);
}

void guiKXAccount::RequestRegionUrl() {
    Json request = RequestNamed("trovregion");
    request.Set("lan", Device::LanguageName()).Set("publishchannel", Channel()->GetDownloadChannelInfo());
    Ask(Net()->GetGobalUrl(), request, eRequestRegionUrlFailed, &guiKXAccount::Request_RegionUrl_Finish);
}

void guiKXAccount::Request_RegionUrl_Finish(const Json& reply) {
    const std::string root = reply["regionbest"].Text();
    if (reply["result"].Text() != "success" || !IsAcceptableRoot(root)) return OnNetworkError(eRequestRegionUrlFailed);
    SetAntiRule(UnsignedField(reply, "anti"));
    Net()->SetUrlRoot(root);
    Channel()->AccountLoginStart();
}

void guiKXAccount::Request_LoginAccount(const std::string& action, const std::string& openId,
                                        const std::string& openKey) {
    _lastLoginAction = action;
    _lastLoginOpenId = openId;
    _lastLoginOpenKey = openKey;
    const Json request = Json::Object{{"system", "android"},
                                      {"rc", "trovlogin"},
                                      {"pkgname", Channel()->getPackageName()},
                                      {"versioncode", kVersionCode},
                                      {"devid", GetUUID()},
                                      {"lan", Device::LanguageName()},
                                      {"publishchannel", Channel()->GetDownloadChannelInfo()},
                                      {"action", action},
                                      {"openid", openId},
                                      {"openkey", openKey},
                                      {"signtoken", Encoding::ToValidUtf8(Network::ASCIIOR_ENC(GetUUID()))}};
    Post(Net()->GetUrlRoot(), request, [this](const HttpRequest& sent, const HttpResponse& response) {
        Request_LoginAccount_Finish(sent, response);
    });
}

void guiKXAccount::Request_LoginAccountRetry() {
    Request_LoginAccount(_lastLoginAction, _lastLoginOpenId, _lastLoginOpenKey);
}

bool guiKXAccount::isPhoneLogin() const {
    return EqualsIgnoreCase(_lastLoginAction, LoginAction::kPhone);
}

void guiKXAccount::OnPlatformLoginSuccess(const std::string& userId) {
    SaveUUID(userId);
    Request_LoginAccount(LoginAction::kDevice, GetUUID(), {});
}

void guiKXAccount::RequestWXLogin(const std::string& code) {
    Ask(Net()->GetUrlRoot(), RequestNamed("wechatlogin").Set("code", code), eRequestWXLogin,
        &guiKXAccount::OnRequestWechatLoginFinish);
}

void guiKXAccount::OnRequestWechatLoginFinish(const Json& reply) {
    if (RequiredField(reply, "result").Text() != "success") return ShowTips(GameTxt(eKXALoginWeChatFailed), kRefusal);
    Channel()->OnPlatformLoginSuccess(RequiredField(reply, "openid").Text());
}

void guiKXAccount::RequestProtected18(const std::string& account, const std::string& password, const std::string& name,
                                      const std::string& peopleId, const std::string& phone) {
    Json request = RequestNamed("trovanti");
    request.Set("platform", Channel()->GetDownloadChannelInfo()).Set("account", account).Set("password", password);
    request.Set("name", name).Set("peopleid", peopleId).Set("phone", phone);
    Ask(Net()->GetUrlRoot(), request, eRequestPeople18, &guiKXAccount::OnRequestProtected18Finish);
}

void guiKXAccount::RequestAccountForgetGet(const std::string& phoneOrEmail) {
    Json request = RequestNamed("trovaccountgetsms");
    request.Set("lan", Device::LanguageName()).Set("phoneoremail", phoneOrEmail);
    Ask(Net()->GetUrlRoot(), request, eRequestAccountForget, &guiKXAccount::OnRequestAccountForgetFinish);
}

}  // namespace tarnvale
