/*
 * Exchanges JSON with a web service, Base64-coded on the way out and either coded or plain on the
 * way back, and opens web pages only after checking that the address is http or https with a host.
 */
#include "platform/WebService.h"

#include <algorithm>

#include "core/screens/Screens.h"
#include "data/GameText.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/host/Device.h"
#include "engine/host/Encoding.h"

namespace tarnvale {
namespace {

constexpr uint32_t kTextNoSuchPage = 9031;

}  // namespace

void PostToService(const std::string& root, const Json& request, float timeout, Http::Completion completion) {
    Http::Post({.url = root + "/trov.php", .body = Encoding::ToBase64(request.Dump()), .timeout = timeout},
               std::move(completion));
}

Json DecodeServiceReply(const std::string& body) {
    // A plain JSON object starts with a brace, which is not in the Base64 alphabet, so the body
    // itself is parsed instead.
    const Json reply = Json::Parse(Encoding::ToValidUtf8(Encoding::FromBase64(body).value_or(body))).value_or(Json());
    return reply.IsObject() ? reply : Json();
}

bool IsWebAddress(std::string_view address) {
    // The unsigned type matters: as signed chars, UTF-8 bytes above 127 would be negative and
    // count as blanks.
    if (std::ranges::any_of(address, [](unsigned char letter) { return letter <= ' '; })) return false;
    const std::string lower = ToLower(address);
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (lower.starts_with(scheme)) return lower.size() > scheme.size() && lower[scheme.size()] != '/';
    }
    return false;
}

bool OpenWebAddress(const std::string& address) {
    if (IsWebAddress(address)) return Device::OpenUrl(address);
    Log::Warning("refused to open \"{0}\": not a web address", address);
    return false;
}

void OpenConfiguredPage(const std::string& address, std::string_view path) {
    if (address.empty()) return Screens().Manager().ShowTips(GameTxt(kTextNoSuchPage), Color::White());
    OpenWebAddress(address + std::string(path));
}

}  // namespace tarnvale
