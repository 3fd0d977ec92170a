/*
 * Answers the game's calls to its host by looking up the method name in a table of functions.
 * Constants of type Implements fill that table during static initialization, here and in other
 * source files. Simple questions are answered at once from the current settings. Sign-in, sign-out
 * and quitting open a host dialog instead, and the account results return to the channel through
 * CallBack on a later frame.
 */
#include "platform/host/DesktopActivity.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "core/base/Settings.h"
#include "core/screens/Screens.h"
#include "data/GameText.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/host/Device.h"
#include "engine/host/Encoding.h"
#include "platform/ChannelInterface.h"
#include "platform/host/HostDialog.h"

namespace tarnvale {
namespace {

using Arguments = DesktopActivity::Arguments;

// Sixteen bytes become 32 hexadecimal digits.
constexpr size_t kUserIdBytes = 16;
constexpr uint32_t kTextCommunityGroup = 9032;

// The map is a local static, so it exists as soon as the first Implements constant needs it. The
// order in which source files initialize their constants is unspecified, and a plain global could
// be used before its construction.
std::map<std::string, DesktopActivity::Method>& Methods() {
    static std::map<std::string, DesktopActivity::Method> methods;
    return methods;
}

std::string Flag(bool yes) {
    return yes ? "1" : "0";
}

std::string Quit(DesktopActivity&, const Arguments&) {
    Device::RequestQuit();
    return {};
}

std::string AskToQuit(DesktopActivity&, const Arguments&) {
    // An open dialog takes the request as its own dismissal, so the quit question appears only
    // when no dialog was open.
    if (!CloseHostDialog()) ShowHostDialog("layouts/platform/HostQuit", [] { Device::RequestQuit(); });
    return {};
}

// The setting is a comma-separated list, compared without regard to case or surrounding spaces:
// "apple, wechat" supports "WeChat".
std::string SupportsSignIn(DesktopActivity&, const Arguments& arguments) {
    return Flag(std::ranges::any_of(Split(CurrentSettings().signIns, ','), [&](const std::string& platform) {
        return EqualsIgnoreCase(Trim(platform), arguments.at(0));
    }));
}

std::string SignIn(DesktopActivity& host, const Arguments& arguments) {
    const std::string& platform = arguments.at(0);
    if (platform == ChannelInterface::_GUEST_) return {};  // The client has signed the guest in by itself.
    // The platform and user id are copied because the dialog is answered after this call and its
    // arguments are gone. The id is fetched here, so it exists even if the player then cancels.
    const auto report = [platform, user = host.UserId()](ChannelInterface& bridge) {
        if (platform == ChannelInterface::_WECHAT_) return bridge.OnWXLoginSuccess(user);
        if (platform == ChannelInterface::_APPLE_) return bridge.OnAppleLogin(user);
        bridge.OnPlatformLoginSuccess(platform + user);
    };
    // On the China channel there is no other way in, so cancelling leaves the game.
    ShowHostDialog(
        "layouts/platform/HostSignIn", [&host, report] { host.CallBack(report); },
        [] {
            if (CurrentSettings().china) Device::RequestQuit();
        });
    return {};
}

std::string ShowChannelAccount(DesktopActivity& host, const Arguments& arguments) {
    // Any request other than for the account info window is treated as a sign-in.
    if (ParseNumber<int32_t>(arguments.at(0)) != eAccountWndInfo) return SignIn(host, {"CHANNEL"});
    ShowHostDialog("layouts/platform/HostSignOut",
                   [&host] { host.CallBack([](ChannelInterface& bridge) { bridge.AccountLogout({}); }); });
    return {};
}

std::string JoinCommunity(DesktopActivity&, const Arguments& arguments) {
    Device::SetClipboard(arguments.at(0));
    Screens().Manager().ShowTips(GameTxt(kTextCommunityGroup), Color::White());
    return {};
}

const DesktopActivity::Implements kMethods[] = {
    {"GetDownloadChannelInfo", [](auto&&...) { return CurrentSettings().channel; }},
    {"IsChinaChannel", [](auto&&...) { return Flag(CurrentSettings().china); }},
    {"ChinaChannelGetName", [](auto&&...) { return std::string("Desktop "); }},
    {"getMarketUrl", [](auto&&...) { return CurrentSettings().storeUrl; }},
    {"PrivacyAgreePass", [](auto&&...) { return Flag(false); }},
    {"IsRewardVideoReady", [](auto&&...) { return Flag(CurrentSettings().videoReady); }},
    {"IsPlatformLoginSupport", SupportsSignIn},
    {"PlatformLogin", SignIn},
    {"ChinaChannelShowAccountWnd", ShowChannelAccount},
    {"UCOnekeyQQGrounp", JoinCommunity},
    {"UCQuitApp", AskToQuit},
    {"ChinaChannelQuitApp", Quit},
};

}  // namespace

DesktopActivity::Implements::Implements(const std::string& name, Method method) {
    // A name registered twice keeps the method registered last.
    Methods()[name] = std::move(method);
}

std::string DesktopActivity::Call(const std::string& method, const Arguments& arguments) {
    if (const auto found = Methods().find(method); found != Methods().end()) return found->second(*this, arguments);
    Log::Info("desktop host: nothing to do for {0}", method);
    return {};
}

// The channel is looked up when the callback runs, not when it is queued.
void DesktopActivity::CallBack(std::function<void(ChannelInterface&)> callback) {
    // Counted in frames, because game time stands still while a fight is paused.
    AtEndOfFrame([this, callback] { AtEndOfFrame([callback] { callback(*Channel()); }); });
}

const std::string& DesktopActivity::UserId() {
    if (!_userId.empty()) return _userId;
    const bool persistent = !Device::DataFolder().empty();
    const std::filesystem::path file = Device::DataFolder() / "platform-user";
    // A missing or empty file fails the read, and a new id is made below. Without a data folder
    // the id lasts only as long as this object.
    if (persistent && std::ifstream(file) >> _userId) return _userId;

    _userId = Encoding::ToHex(Encoding::SecureRandomBytes(kUserIdBytes));
    if (persistent) {
        std::ofstream out(file);
        // The file must exist before its permissions can be set, and they are narrowed to the
        // owner before the id is written into it.
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        out << _userId << '\n';
    }
    return _userId;
}

}  // namespace tarnvale
