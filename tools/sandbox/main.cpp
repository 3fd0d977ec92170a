/*
 * Runs the sandbox server from the command line until it is told to stop. Options are parsed and
 * checked first, then Serve starts the server, reports its addresses and waits for a signal.
 * Errors thrown on the way are logged and give exit status 1.
 */
#include <csignal>
#include <cstdio>
#include <random>

#include "engine/base/Log.h"
#include "sandbox/Sandbox.h"

using namespace tarnvale;

namespace {

uint16_t PortOf(uint32_t number) {
    // Without this check 65536 would be cut down to 0, which asks for any free port.
    if (number > UINT16_MAX) throw std::invalid_argument("a port is at most 65535");
    return static_cast<uint16_t>(number);
}

void Serve(const sandbox::Options& options) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Its threads inherit the blocked signals, so it must be created after the mask is set. It is
    // destroyed when the wait below ends.
    sandbox::Sandbox server(options);
    std::printf("ready %s game port %d\n", server.ServiceUrl().c_str(), server.Port());
    // Output to a pipe is buffered, so without the flush a program waiting for the ready line
    // would not see it.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    sandbox::Options options;
    uint32_t port = 5000;
    uint32_t webPort = 5080;
    uint32_t listedPort = 0;
    uint32_t now = 0;
    std::string role = "fresh";
    const CommandLine line =
        ParseCommandLine(argc, argv, "A game server and web service for Tarnvale on 127.0.0.1.",
                         {{"--data", "Folder for accounts and roles", &options.data, true},
                          {"--port", "Game port; 0 takes a free one", &port},
                          {"--web-port", "Web service port; 0 takes a free one", &webPort},
                          {"--listed-port", "Game port to name in the server list, for a relay in front", &listedPort},
                          {"--seed", "Seed of every roll", &options.seed},
                          {"--now", "Start the clock at these seconds since 1970", &now},
                          {"--role", "How new roles start: fresh or veteran", &role},
                          {"--real-name", "Ask accounts for real-name registration", &options.realName}});
    // Set when parsing alone has decided how the program ends, so no server is started.
    if (line.exitStatus) return *line.exitStatus;

    try {
        if (role != "fresh" && role != "veteran") throw std::invalid_argument("--role is fresh or veteran");
        options.veteran = role == "veteran";
        options.assets = CurrentSettings().assets;
        options.port = PortOf(port);
        options.webPort = PortOf(webPort);
        options.listedPort = PortOf(listedPort);
        // The clock option is touched only when given, so that a start at 0 differs from no start
        // time at all.
        if (line.Has("--now")) options.now = now;
        // Without a given seed each start draws its own; pass --seed to repeat the same rolls.
        if (!line.Has("--seed")) options.seed = std::random_device()();
        Serve(options);
    } catch (const std::exception& error) {
        Log::Error("tarnvale-sandbox: {0}", error.what());
        return 1;
    }
}
