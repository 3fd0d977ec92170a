#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/host/HostActivity.h"

namespace tarnvale {

class ChannelInterface;

/// Stands in for the phone's activity: it answers from the settings, and shows a plain dialog where a phone would show
/// a screen of its own.
class DesktopActivity : public Component, public HostActivity {
public:
    using Arguments = std::vector<std::string>;
    using Method = std::function<std::string(DesktopActivity&, const Arguments&)>;

    /// A constant of this type in a source file gives the host a method.
    struct Implements {
        Implements(const std::string& name, Method method);
    };

    std::string Call(const std::string& method, const Arguments& arguments) override;

    /// Calls the bridge back on a later frame, as a real activity would.
    void CallBack(std::function<void(ChannelInterface&)> callback);
    /// Who uses this machine, as far as a sign-in platform knows. It is random, and outlives the preferences.
    const std::string& UserId();

private:
    std::string _userId;
};

}  // namespace tarnvale
