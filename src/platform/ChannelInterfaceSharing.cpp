// Sharing a screenshot, and reward videos.

#include <fstream>

#include "platform/ChannelInterface.h"
#include "platform/Screenshot.h"
#include "platform/ads/guiKXAd.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

constexpr float kFilePollSeconds = 0.1f;

// The ad window may not exist, which counts as no ad.
bool HasHouseAd() {
    return Gui()->GetKXAd() && Gui()->GetKXAd()->IsAdReady();
}

}  // namespace

void ChannelInterface::SharedScreentshot() {
    // The capture waits for the end of the frame, so that the frame is complete when it is read.
    AtEndOfFrame([this] {
        if (CaptureScreenshot()) ShareOnceWritten();
    });
}

// Shares the picture if its file opens, and otherwise books itself again in 0.1 seconds.
void ChannelInterface::ShareOnceWritten() {
    const std::string path = ScreenshotPath();
    if (!IsFileUnavailable(path)) return CallAndroidVoidFunc("UCKXShared", GetShareExtendTxt(), path);
    Log::Warning("file locked");
    Invoke("ShareOnceWritten", kFilePollSeconds, [this] { ShareOnceWritten(); });
}

// Tries to open the file for reading and closes it at once. A missing file counts as unavailable,
// just like a locked one.
bool ChannelInterface::IsFileUnavailable(const std::string& path) {
    return !std::ifstream(path);
}

// The channel text carries no invitation code and so needs no player. Elsewhere the code is the
// role id as eight hexadecimal digits: role 255 gives 000000ff.
std::string ChannelInterface::GetShareExtendTxt() {
    if (IsChinaChannel()) return "【Tarnvale】新人1088抽豪礼！一起玩吧！";
    if (!LocalPlayer()) return {};
    return Format("【Tarnvale】新人1088抽豪礼！一起玩吧，招募中输入我的邀请码【{0:x8}】即可领取大礼包",
                  LocalPlayer()->GetRoleId());
}

void ChannelInterface::OnSharedFinishCallback(const std::string&) {
    if (Player* player = LocalPlayer()) player->OnSharedReward();
}

// A ready house ad settles the answer without a call to the activity.
bool ChannelInterface::IsRewardVideoReady(bool bIncludeOwn) {
    if (IsChinaChannel()) return false;
    return (bIncludeOwn && HasHouseAd()) || CallAndroidFuncB("IsRewardVideoReady");
}

void ChannelInterface::ShowRewardVideo(bool bIncludeOwn) {
    if (IsChinaChannel()) return;
    // Follows the same preference as IsRewardVideoReady. Pass both the same bIncludeOwn, or the
    // video shown may not be the one found ready.
    if (bIncludeOwn && HasHouseAd()) return Gui()->GetKXAd()->ShowAD(true);
    CallAndroidVoidFunc("ShowRewardVideo");
}

void ChannelInterface::OnRewardVideoFinish() {
    if (Player* player = LocalPlayer()) player->OnVideoReward();
}

}  // namespace tarnvale
