/*
 * Runs a game server and a web server on one simulated world inside the calling process. Start
 * builds the world and then both servers, and Stop takes them down, while the tables, rules,
 * clock, random numbers and temporary folder live in Shared and survive a restart. A caller moves
 * time with AdvanceClock, asks HasAnswered whether replies are still due, and uses HoldWhile or
 * Edit to work while the world is locked or to change it.
 */
#include "sandbox/Sandbox.h"

#include <cstdlib>

#include "data/TableSet.h"
#include "data/TableSource.h"
#include "net/transport/SocketManager.h"
#include "sandbox/kit/Rules.h"
#include "sandbox/kit/World.h"
#include "sandbox/server/GameServer.h"
#include "sandbox/server/WebServer.h"

namespace tarnvale::sandbox {
namespace {

// A longer step than this is a jump that the clients' own clocks have not made.
constexpr double kJumpSeconds = 5;

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tarnvale-sandbox-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

}  // namespace

// What outlives a restart.
struct Sandbox::Shared {
    explicit Shared(const Options& options) : clock(options.now, options.manualClock), random(options.seed) {}

    ~Shared() {
        // The error code overload does not throw when a file cannot be deleted, which matters in a
        // destructor.
        std::error_code ignored;
        if (!temporaryFolder.empty()) std::filesystem::remove_all(temporaryFolder, ignored);
    }

    TableSet tables;
    Rules rules;
    Clock clock;
    Random random;
    std::filesystem::path temporaryFolder;
};

// Shared is built from _options, so _options must be declared before _shared in the class.
Sandbox::Sandbox(Options options) : _options(std::move(options)), _shared(std::make_unique<Shared>(_options)) {
    const std::filesystem::path package = _options.assets / "package";
    if (!_shared->tables.LoadAll(TableSource::Folder(package))) {
        throw std::runtime_error("cannot load the tables in " + package.string());
    }
    // Stored in Shared as well, whose destructor deletes the folder; a folder named by the caller
    // is never recorded there and so is kept.
    if (_options.data.empty()) _options.data = _shared->temporaryFolder = MakeTemporaryFolder();
    RegisterFamilies(_shared->rules);
    Start();
}

Sandbox::~Sandbox() {
    Stop();
}

void Sandbox::Start() {
    if (IsRunning()) return;
    // All three are built as locals and stored only at the end, so a failure, such as a port in
    // use, leaves the sandbox stopped. Moving the pointers does not move the world that the
    // servers refer to.
    auto world = std::make_unique<World>(_options, _shared->tables, _shared->rules, _shared->clock, _shared->random);
    auto game = std::make_unique<GameServer>(*world, _options.port);
    // Writing the port back turns 0 into the real one, so a restart listens where the client
    // already expects it.
    _options.port = game->Port();
    auto web = std::make_unique<WebServer>(*world, _options.webPort);
    _options.webPort = web->Port();
    _world = std::move(world);
    _game = std::move(game);
    _web = std::move(web);
}

void Sandbox::Stop() {
    // The reverse of Start: both servers were built on the world, so they go first.
    _web.reset();
    _game.reset();
    _world.reset();
}

std::string Sandbox::ServiceUrl() const {
    return Format("http://127.0.0.1:{0}", _options.webPort);
}

uint32_t Sandbox::Now() const {
    return _shared->clock.Now();
}

void Sandbox::AdvanceClock(double seconds) {
    const uint32_t before = Now();
    _shared->clock.Advance(seconds);
    // Now counts whole seconds, so short frame steps tick the world only when the second changes.
    // A step of exactly 5 is not yet a jump; one of 3600 is.
    if (IsRunning() && Now() != before) _world->Tick(seconds > kJumpSeconds);
}

void Sandbox::DropConnections() {
    if (IsRunning()) _game->DropConnections();
}

bool Sandbox::HasAnswered(const Traffic& client) const {
    // A closed connection has nothing to wait for, while an open one to a stopped sandbox counts
    // as unanswered.
    return !client.open || (IsRunning() && _game->HasAnswered(client));
}

void Sandbox::HoldWhile(const std::function<void()>& work) {
    if (!IsRunning()) return work();
    const auto lock = _world->Lock();
    work();
}

void Sandbox::Edit(const std::function<void(World&)>& change) {
    if (!IsRunning()) throw std::logic_error("the sandbox is stopped");
    _world->Transact([&] { change(*_world); });
}

}  // namespace tarnvale::sandbox
