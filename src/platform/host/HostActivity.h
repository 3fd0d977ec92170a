#pragma once

#include <string>
#include <vector>

namespace tarnvale {

/// The program that hosts the game, reached by method name. What it has to report later, it reports through the
/// callbacks of `ChannelInterface`.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    /// The method's answer, empty when it has none. Throws when the call fails.
    virtual std::string Call(const std::string& method, const std::vector<std::string>& arguments) = 0;
};

}  // namespace tarnvale
