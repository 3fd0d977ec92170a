// The web service: its roots, purchase verification and the log upload.

#include "core/app/GameApplication.h"
#include "core/base/OutLog.h"
#include "core/base/Settings.h"
#include "core/screens/Screens.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/host/Encoding.h"
#include "engine/host/Http.h"
#include "engine/host/HttpLog.h"
#include "engine/host/Prefs.h"
#include "model/Player.h"
#include "net/session/Network.h"

namespace tarnvale {
namespace {

// Talks to the web service over HTTP and keeps the root address that its requests go to.
// SetUrlRoot stores a region's root, and GetUrlRoot picks the one in force. RequestPay posts a
// purchase; its reply comes back through OnRequestPayFinish, where a failed exchange can have the
// purchases checked again and a good one goes on to ApplyPayVerdict. RequestSendLog posts the
// captured log without handling a reply.
constexpr const char* kRegionUrlKey = "VOST_REGION_URL";
constexpr const char* kRegionSourceKey = "VOST_REGION_SOURCE";
constexpr uint32_t kMaxPayRetries = 9;

// A reply that cannot be understood neither confirms nor refuses: the purchase keeps waiting for verification.
void ApplyPayVerdict(const std::string& body) {
    const std::optional<Json> verdict = Json::Parse(Encoding::FromBase64(body).value_or(""));
    if (!verdict || !verdict->IsObject()) return Log::Error("the purchase verification's reply is unreadable");
    // SUCCESS passes in upper or lower case; a readable object with another result counts as a
    // refusal and is reported to the channel.
    if (!EqualsIgnoreCase((*verdict)["result"].Text(), "SUCCESS")) return Screens().Channel().OnChannelIAPResult(false);
    const std::optional<int32_t> idIAP = ParseNumber<int32_t>((*verdict)["idIAP"].Text());
    if (!idIAP) return Log::Error("the purchase verification's reply names no purchase");
    Screens().Purchase().OnVerifyIAPFinish(*idIAP);
}

std::string CapturedLog() {
    std::string text;
    for (uint32_t line = 0; line < OutLog::GetLogLines(); ++line) text += OutLog::GetLogLinesTxt(line) + "\r\n";
    return text;
}

}  // namespace

std::string Network::GetGobalUrl() const {
    return CurrentSettings().service;
}

void Network::SetUrlRoot(const std::string& url) {
    _strRootUrl = url;
    Prefs::SetString(kRegionUrlKey, url);
    // Saved beside the root so that GetUrlRoot can tell after a restart whether the root came from
    // the service now in the settings.
    Prefs::SetString(kRegionSourceKey, GetGobalUrl());
    Prefs::Save();
}

std::string Network::GetUrlRoot() {
    if (Screens().Channel().IsChinaChannel()) return CurrentSettings().ChinaService();
    // A stored root holds only for the service that named it.
    const bool sameService = Prefs::GetString(kRegionSourceKey, GetGobalUrl()) == GetGobalUrl();
    if (_strRootUrl.empty() && sameService) _strRootUrl = Prefs::GetString(kRegionUrlKey);
    return _strRootUrl;
}

void Network::RequestPay(const std::string& productid, const std::string& iaptoken, const std::string& orderid,
                         const std::string& storeId, bool bRetry) {
    const Player* player = LocalPlayer();
    if (!player) return;
    const Json body = Json::Object{{"rc", "pay"},
                                   {"pkgname", Screens().Channel().getPackageName()},
                                   {"idplayer", player->GetRoleId()},
                                   {"productid", productid},
                                   {"iaptoken", iaptoken},
                                   {"orderid", orderid},
                                   {"platform", Screens().Channel().GetDownloadChannelInfo()},
                                   {"storeId", storeId},
                                   {"idserver", _idServer}};
    Http::Post({GetUrlRoot() + "/pay.php", body.Dump()},
               [self = Handle<Network>(this)](const auto& request, const auto& response) {
                   // The reply can arrive after this object is gone; the handle is tested first,
                   // and such a reply is dropped.
                   if (self) self->OnRequestPayFinish(request, response);
               });
    if (bRetry) Screens().ScreenTip().ShowNetworkLoading(true);
}

void Network::OnRequestPayFinish(const HttpRequest& request, const HttpResponse& response) {
    if (!LocalPlayer()) return;
    Screens().ScreenTip().ShowNetworkLoading(false);
    // An error page may quote the purchase token, which stays out of the log.
    HttpResponse loggable = response;
    loggable.body = Format("({0} bytes withheld)", response.body.size());
    if (!OnRequestFinish(request, loggable, eRequestPayFailed)) return;
    _uPayFailedTimes = 0;
    // Reads the original response, as the copy made for the log has lost its body.
    ApplyPayVerdict(response.body);
}

bool Network::OnRequestFinish(const HttpRequest& request, const HttpResponse& response, eNetworkError error) {
    if (response.IsSuccess()) return true;
    LogFailure(response);
    OnNetworkError(error);
    return false;
}

void Network::OnNetworkError(eNetworkError error) {
    // Failures 1 to 9 in a row each call CheckIAPLost; the tenth and later ones do not, until a
    // successful exchange sets the count back to 0. The order of the && keeps other errors out of
    // the count.
    if (error == eRequestPayFailed && ++_uPayFailedTimes <= kMaxPayRetries) Screens().Purchase().CheckIAPLost();
    if (error == eLoginRequestError) ++_uRequestContinueTimes;
}

void Network::RequestSendLog() {
    if (!AccountScreen::IsScreenBound()) return;
    std::string account;
    std::string password;
    // GetAccount fills both strings together; the password is not put in the body.
    Screens().Account().GetAccount(account, password);
    const Json body = Json::Object{{"rc", "trovlog"},
                                   {"pkgname", Screens().Channel().getPackageName()},
                                   {"uuid", Screens().Account().GetUUID()},
                                   {"playerid", LocalPlayer() ? LocalPlayer()->GetRoleId() : 0},
                                   {"account", account},
                                   {"log", CapturedLog()}};
    const std::string root = GetUrlRoot();
    // While the region's root is unknown, the log goes to the global service, so it can be sent
    // before a region is set.
    Http::Post({(root.empty() ? GetGobalUrl() : root) + "/trov.php", EncodeBase64(body.Dump())});
}

std::string Network::EncodeBase64(const std::string& code) {
    return Encoding::ToBase64(code);
}

std::string Network::DecodeBase64(const std::string& code) {
    const std::optional<std::string> bytes = Encoding::FromBase64(code);
    if (!bytes) throw std::invalid_argument("not Base64");
    return Encoding::ToValidUtf8(*bytes);
}

// XORs each byte with the key, repeated over the data's length: with a key of 3 bytes, byte 4 uses
// key byte 4 % 3 = 1. The same call on the result restores the data. An empty key returns the data
// unchanged, and testing for it in the loop condition avoids a modulo by zero.
std::string Network::ASCIIOR_ENC(const std::string& data) {
    const std::string& key = CurrentSettings().signingKey;
    std::string scrambled = data;
    for (size_t i = 0; i < scrambled.size() && !key.empty(); ++i) scrambled[i] ^= key[i % key.size()];
    return scrambled;
}

}  // namespace tarnvale
