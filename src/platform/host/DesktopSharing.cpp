// What the desktop host shows where a phone would share something or play a video.

#include "engine/host/Device.h"
#include "engine/text/RichText.h"
#include "platform/ChannelInterface.h"
#include "platform/host/DesktopActivity.h"
#include "platform/host/HostDialog.h"
#include "ui/framework/Nodes.h"

namespace tarnvale {
namespace {

using Arguments = DesktopActivity::Arguments;

// Sharing on the desktop means copying the text to the clipboard. Only "yes" does this and reports
// a finished share; declining reports nothing. The text is copied into the callback, which
// outlives this call.
std::string OfferToShare(DesktopActivity& host, const std::string& text, const std::string& picture) {
    const Node* dialog = ShowHostDialog("layouts/platform/HostShare", [&host, text] {
        Device::SetClipboard(text);
        host.CallBack([](ChannelInterface& bridge) { bridge.OnSharedFinishCallback({}); });
    });
    SetShown(dialog, "Panel/Picture", !picture.empty());
    FormatFill(dialog, "Panel/Picture", Literal(picture));
    return {};
}

// Agreeing stands for having watched the video, so the reward callback runs only on "yes".
std::string OfferVideoReward(DesktopActivity& host, const Arguments&) {
    ShowHostDialog("layouts/platform/HostVideo",
                   [&host] { host.CallBack([](ChannelInterface& bridge) { bridge.OnRewardVideoFinish(); }); });
    return {};
}

// Needs no dialog: the bridge is asked on a later frame to open the page itself.
std::string ShowMoreGames(DesktopActivity& host, const Arguments&) {
    host.CallBack([](ChannelInterface& bridge) { bridge.OpenMoreGamePage(); });
    return {};
}

// "shareBySms" passes its first argument as both text and picture, so the picture line repeats it,
// while "shareText" passes no picture and hides that line.
const DesktopActivity::Implements kMethods[] = {
    {"UCKXShared", [](auto& host, const Arguments& given) { return OfferToShare(host, given.at(0), given.at(1)); }},
    {"shareBySms", [](auto& host, const Arguments& given) { return OfferToShare(host, given.at(0), given.at(0)); }},
    {"shareText", [](auto& host, const Arguments& given) { return OfferToShare(host, given.at(0), {}); }},
    {"ShowRewardVideo", OfferVideoReward},
    {"ShowMoreGames", ShowMoreGames},
};

}  // namespace
}  // namespace tarnvale
