// TODO(connect ChannelInterface): channel purchases, sharing and reward videos replace this file

#include "platform/ChannelInterface.h"

namespace tarnvale {

// ChannelInterfacePurchases.cpp and ChannelInterfaceSharing.cpp define these same methods, so a
// program can link this file or those two, never both.
void ChannelInterface::ChinaChannelOnWantIAP(const std::string&, uint32_t) {}
void ChannelInterface::OnChannelIAP(const std::string&) {}
void ChannelInterface::OnChannelIAPResult(bool) {}
bool ChannelInterface::CheckIAPLost() {
    // Tells callers that no purchase is waiting for verification.
    return false;
}
void ChannelInterface::DelayIAPRetury() {}

void ChannelInterface::SharedScreentshot() {}
std::string ChannelInterface::GetShareExtendTxt() {
    return {};
}
bool ChannelInterface::IsFileUnavailable(const std::string&) {
    // True means the file cannot be shared.
    return true;
}
void ChannelInterface::OnSharedFinishCallback(const std::string&) {}
bool ChannelInterface::IsRewardVideoReady(bool) {
    // Callers are told there is no video to offer.
    return false;
}
void ChannelInterface::ShowRewardVideo(bool) {}
void ChannelInterface::OnRewardVideoFinish() {}

}  // namespace tarnvale
