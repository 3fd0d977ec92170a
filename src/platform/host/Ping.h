#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace tarnvale {

/// Measures the round trip to an IPv4 host without any privilege, by knocking on a TCP port: a refusal is as good an
/// answer as a welcome. A host that stays silent, or a text that is no address, leaves the probe unfinished.
class Ping {
public:
    explicit Ping(const std::string& address);

    bool IsDone() const { return *_milliseconds >= 0; }
    int32_t Milliseconds() const { return *_milliseconds; }

private:
    std::shared_ptr<std::atomic<int32_t>> _milliseconds = std::make_shared<std::atomic<int32_t>>(-1);
};

}  // namespace tarnvale
