// Layout components for what belongs on one kind of channel only.

#include "platform/ChannelInterface.h"
#include "ui/framework/Nodes.h"

namespace tarnvale {
namespace {

/// Hides its node on the China channel.
class ChinaChannelFix : public Component {
public:
    void OnStart() override {
        if (Channel()->IsChinaChannel()) GetNode()->SetActive(false);
    }
};

/// Hides its node on every other channel.
class SelfChannelFix : public Component {
public:
    void OnStart() override {
        if (!Channel()->IsChinaChannel()) GetNode()->SetActive(false);
    }
};

const LayoutComponent<ChinaChannelFix> kChinaTag("ChinaChannelFix");
const LayoutComponent<SelfChannelFix> kSelfTag("SelfChannelFix");

}  // namespace
}  // namespace tarnvale
