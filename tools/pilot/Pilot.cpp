/*
 * Runs the game client off screen and turns command lines into frames, checks and JSON answers.
 * Execute splits a line, looks the command up by name and calls it with the pilot; waiting
 * commands go through RunUntil, which calls Step for each frame. By default the client talks to a
 * sandbox in the same process: Step then moves both clocks on by one fixed step through SkipTime,
 * and Settle holds the run until the replies are in. With ownService there is no sandbox, and
 * frames follow real time.
 */
#include "pilot/Pilot.h"

#include <chrono>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <thread>

#include "Client.h"
#include "core/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/controls/Canvas.h"
#include "engine/host/Calendar.h"
#include "engine/host/Device.h"
#include "engine/host/Http.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "net/transport/SocketManager.h"
#include "pilot/Commands.h"
#include "sandbox/Sandbox.h"

namespace tarnvale {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kLongestSettling = std::chrono::seconds(30);
constexpr size_t kKeptFrameTimes = 3000;

std::filesystem::path MakeScratchFolder() {
    // mkdtemp writes the unique ending over the X characters in place, so it needs this writable
    // buffer.
    std::string pattern = std::filesystem::temp_directory_path() / "tarnvale-pilot-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

/// Words, or texts in double quotes with \" and \\ inside.
Arguments SplitCommand(const std::string& line) {
    Arguments words;
    std::istringstream in(line);
    // A # where a word would begin ends the command: wait "A B" # note gives the words wait and A
    // B. A # inside a word or in quotes is kept.
    for (std::string word; (in >> std::ws).peek() != '#' && in >> std::quoted(word);) words.push_back(word);
    return words;
}

const Command& FindCommand(const std::string& name) {
    for (const auto family :
         {InputCommands(), SceneCommands(), GameCommands(), TutorialCommands(), DungeonCommands(), MonkeyCommands()}) {
        for (const Command& command : family) {
            if (name == command.name) return command;
        }
    }
    throw CommandFailure("there is no command \"{0}\"", name);
}

/// Several nodes may share a name; this finds the one that is active.
Node* ActiveAt(Node* node, std::span<const std::string> names) {
    if (names.empty()) return node;
    // Later siblings are tried first. A match whose subtree lacks the rest of the path is passed
    // over for the next child of that name.
    for (int i = node->ChildCount() - 1; i >= 0; --i) {
        Node* child = node->Child(i);
        if (!child->IsActiveSelf() || child->Name() != names[0]) continue;
        if (Node* found = ActiveAt(child, names.subspan(1))) return found;
    }
    return nullptr;
}

}  // namespace

float NumberArgument(const std::string& word) {
    const auto number = ParseNumber<float>(word);
    // An infinite or NaN number of seconds would give RunUntil an end that it never reaches.
    if (!number || !std::isfinite(*number)) throw CommandFailure("\"{0}\" is not a number", word);
    return *number;
}

Pilot::Pilot(PilotOptions options) : _options(std::move(options)), _dice(_options.seed) {
    Settings& settings = CurrentSettings();
    // Only a folder made here is kept in _scratch, which the destructor deletes; a given profile
    // stays on disk.
    settings.profile = _options.profile ? * _options.profile : _scratch = MakeScratchFolder();
    Random::Rules().Seed(_options.seed);
    // The complement gives cosmetic rolls a different seed from the rules: 1 becomes
    // 0xFFFFFFFFFFFFFFFE.
    Random::Cosmetic().Seed(~uint64_t{_options.seed});
    Device::SetLanguageName("English");
    Device::SetUrlOpener([](const std::string& url) { Log::Info("would open {0}", url); });
    _listener = Log::Listen([this](const LogEntry& entry) {
        if (entry.type == LogType::Exception) _exceptions.push_back(entry.text);
    });

    if (_options.ownService) {
        _realTime = std::make_unique<FrameTimer>();
    } else {
        std::filesystem::create_directories(settings.profile / "sandbox");
        _sandbox = std::make_unique<sandbox::Sandbox>(sandbox::Options{.data = settings.profile / "sandbox",
                                                                       .seed = _options.seed,
                                                                       .now = _options.now,
                                                                       .manualClock = true,
                                                                       .veteran = _options.veteran,
                                                                       .realName = _options.realName});
        settings.service = _sandbox->ServiceUrl();
        // Read back from the sandbox rather than from the options, because with a kept profile it
        // may start later than asked.
        _clock = _sandbox->Now();
        // The calendar wants milliseconds: 1767751200.5 seconds become 1767751200500.
        Calendar::SetClock([this] { return static_cast<int64_t>(_clock * 1000); });
        Calendar::SetLocalOffset(0);
    }
    // The client comes last, so that it starts with the profile, seeds, service address and clock
    // already set.
    _client = std::make_unique<Client>();
}

Pilot::~Pilot() {
    // The client goes before the sandbox that it is connected to.
    _client.reset();
    _sandbox.reset();
    // The calendar's clock function reads _clock through this pilot, so it must not outlive it.
    Calendar::SetClock({});
    Calendar::SetLocalOffset({});
    std::error_code ignored;
    if (!_scratch.empty()) std::filesystem::remove_all(_scratch, ignored);
}

Json Pilot::Execute(const std::string& line) {
    const Arguments words = SplitCommand(line);
    if (words.empty()) return {};
    Json answer = Json::Object{{"ok", true}};
    try {
        const Command& command = FindCommand(words[0]);
        const Arguments arguments(words.begin() + 1, words.end());
        if (arguments.size() < command.leastArguments || arguments.size() > command.mostArguments) {
            throw CommandFailure("{0} takes {1} to {2} arguments", command.name, command.leastArguments,
                                 command.mostArguments);
        }
        const Json result = command.run(*this, arguments);
        for (const auto& [key, value] : result.Members()) answer.Set(key, value);
    } catch (const std::exception& error) {
        // Any standard exception becomes an answer instead of ending the run; the flag stays set,
        // so HasFailed remembers it.
        _commandFailed = true;
        answer.Set("ok", false).Set("error", error.what()).Set("command", Trim(line));
    }
    onScreenChanged.Fire();
    Log::Deliver();
    return answer;
}

// The simulated clock stands still while the sandbox thinks, which makes a run repeatable.
void Pilot::Settle() {
    const auto settled = [&] {
        const Traffic traffic = SocketManager::Instance()->GetTraffic();
        // With the sandbox stopped no answer can come, so the wait is for the client's connection
        // to close.
        return Http::PendingCount() == 0 && (_sandbox->IsRunning() ? _sandbox->HasAnswered(traffic) : !traffic.open);
    };
    // The deadline is in real time, since the simulated clock does not move in this loop.
    for (const auto deadline = Clock::now() + kLongestSettling; !settled(); Http::Pump()) {
        if (Clock::now() > deadline) throw CommandFailure("the sandbox does not answer");
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void Pilot::Step() {
    const float seconds = _realTime ? _realTime->NextFrame() : Time::kFixedStep;
    // Time moves and replies arrive before the frame, so the client finds them when it advances.
    if (_sandbox) SkipTime(seconds);
    const auto start = Clock::now();
    const auto frame = [&] { _client->Advance(seconds); };
    // The sandbox's world stays locked during the frame, so the server cannot change it halfway
    // through.
    _sandbox ? _sandbox->HoldWhile(frame) : frame();
    // The list grows to 6000 entries before it is cut to the latest 3000, which spares moving them
    // all on every frame.
    if (_frameTimes.size() >= 2 * kKeptFrameTimes)
        _frameTimes.erase(_frameTimes.begin(), _frameTimes.end() - kKeptFrameTimes);
    _frameTimes.push_back(std::chrono::duration<float>(Clock::now() - start).count());
}

void Pilot::SkipTime(double seconds) {
    // What was sent earlier is answered at the old time; the second call waits for what the new
    // time sets off.
    Settle();
    _clock += seconds;
    Server().AdvanceClock(seconds);
    Settle();
}

void Pilot::Run(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Pilot::RunUntil(const std::function<bool()>& done, float seconds) {
    // Half a step is taken off so that rounding cannot add a frame: three fixed steps end at 2.5,
    // so frames start at 0, 1 and 2 and none at 3. The condition is tested before the time, so one
    // that comes true in the last frame still counts.
    for (const float end = Time::RealTime() + seconds - Time::kFixedStep / 2; !done(); Step()) {
        if (Time::RealTime() >= end) return false;
    }
    return true;
}

void Pilot::RestartClient() {
    // The old client is gone before the new one is built, while the sandbox and the clock carry
    // on. Drawing makes the renderer and window again when next needed.
    _client.reset();
    // The renderer's caches are keyed by assets that go with the client.
    _renderer.reset();
    _window.reset();
    _client = std::make_unique<Client>();
}

Node* Pilot::Interface() const {
    return Canvas::Current()->GetNode();
}

Node* Pilot::FindShowing(const std::string& path) const {
    return path.empty() ? Interface() : ActiveAt(Interface(), Split(path, '/'));
}

Node* Pilot::Showing(const std::string& path, float seconds) {
    if (!RunUntil([&] { return FindShowing(path) != nullptr; }, seconds)) {
        // Find tells a node that exists but is hidden from a path that leads nowhere.
        throw CommandFailure(Interface()->Find(path) ? "\"{0}\" is not showing" : "there is no node \"{0}\"", path);
    }
    return FindShowing(path);
}

sandbox::Sandbox& Pilot::Server() const {
    if (!_sandbox) throw CommandFailure("this needs the pilot's own sandbox");
    return *_sandbox;
}

Renderer& Pilot::Drawing() {
    if (!_renderer) {
        // Made on first use, window before renderer, so a run that draws nothing needs neither.
        _window =
            std::make_unique<Window>(Window::Kind::Offscreen, "", CurrentSettings().width, CurrentSettings().height);
        _renderer = std::make_unique<Renderer>();
    }
    return *_renderer;
}

}  // namespace tarnvale
