#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace tarnvale {

class Client;
class FrameTimer;
class Node;
class Renderer;
class Window;
namespace sandbox {
class Sandbox;
}

/// Ends a command with "ok": false.
struct CommandFailure : std::runtime_error {
    template <class... Args>
    explicit CommandFailure(std::string_view pattern, const Args&... args)
        : std::runtime_error(Format(pattern, args...)) {}
};

struct PilotOptions {
    bool veteran = false;
    uint32_t seed = 1;
    /// Where the simulated clock starts, in seconds since 1970: a Wednesday morning in the server's zone.
    uint32_t now = 1767751200;
    /// Keeps the client's and the sandbox's data; otherwise they go with the pilot.
    std::optional<std::filesystem::path> profile;
    /// Talks to the service of `CurrentSettings()` in real time instead of starting a sandbox.
    bool ownService = false;
    /// The sandbox asks accounts for real-name registration.
    bool realName = false;
};

/// The whole client off screen, driven by commands. docs/pilot.md lists them.
class Pilot {
public:
    /// Seconds that `wait` waits, and the shorter time that a tap or a check allows for an animation or a reply.
    static constexpr float kLongWait = 60;
    static constexpr float kShortWait = 5;

    explicit Pilot(PilotOptions options);
    ~Pilot();

    /// Null for a blank line or a comment.
    Json Execute(const std::string& line);
    /// Whether a command has failed or the client has logged an exception.
    bool HasFailed() const { return _commandFailed || !_exceptions.empty(); }
    const std::vector<std::string>& Exceptions() const { return _exceptions; }

    /// Runs one frame, after the sandbox has answered everything sent so far.
    void Step();
    void Run(float seconds);
    bool RunUntil(const std::function<bool()>& done, float seconds = kLongWait);
    /// Moves the client's calendar and the sandbox's clock on without running frames.
    void SkipTime(double seconds);
    void RestartClient();

    Node* Interface() const;
    /// The node at a path below the interface root that is showing, or null.
    Node* FindShowing(const std::string& path) const;
    /// Waits briefly for it; throws when it does not show.
    Node* Showing(const std::string& path, float seconds = kShortWait);
    /// Throws with --service.
    sandbox::Sandbox& Server() const;
    Renderer& Drawing();
    Random& Dice() { return _dice; }
    /// The seconds that each frame took to run, most recent last.
    const std::vector<float>& FrameTimes() const { return _frameTimes; }

    /// Runs after every command and every tap of the monkey.
    Event<> onScreenChanged;
    /// The player as `mark` last saw it.
    Json marked;

private:
    void Settle();

    PilotOptions _options;
    std::filesystem::path _scratch;
    std::unique_ptr<sandbox::Sandbox> _sandbox;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<Client> _client;
    std::unique_ptr<FrameTimer> _realTime;
    std::shared_ptr<Log::Receiver> _listener;
    std::vector<std::string> _exceptions;
    std::vector<float> _frameTimes;
    Random _dice;
    double _clock = 0;
    bool _commandFailed = false;
};

}  // namespace tarnvale
