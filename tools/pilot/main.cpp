/*
 * Reads the options, builds a pilot and feeds it commands line by line from a script or standard
 * input, printing each answer as JSON. With a tour folder, a Tour looks at the screen whenever the
 * pilot reports a change. The exit status is 0 for a clean run, 1 if a command failed or the
 * client logged an exception, and 2 if an exception reached main.
 */
#include <fstream>
#include <iostream>

#include "core/base/Settings.h"
#include "pilot/Pilot.h"
#include "pilot/Tour.h"

int main(int argc, char** argv) try {
    using namespace tarnvale;
    PilotOptions options;
    std::string role = "fresh";
    std::filesystem::path script;
    std::filesystem::path tourFolder;
    bool stopAtFailure = false;
    const CommandLine line =
        ParseCommandLine(argc, argv, "Drives the whole client off screen; docs/pilot.md lists the commands.",
                         {{"--role", "how the sandbox makes new roles: fresh or veteran", &role},
                          {"--seed", "fixes every random roll", &options.seed},
                          {"--now", "where the simulated clock starts, in seconds since 1970", &options.now},
                          {"--real-name", "the sandbox asks for real-name registration", &options.realName},
                          {"--tour", "a folder for a picture of each new screen", &tourFolder},
                          {"--stop", "end at the first command that fails", &stopAtFailure},
                          {"script", "the commands; standard input by default", &script}});
    if (line.exitStatus) return *line.exitStatus;
    if (role != "fresh" && role != "veteran") throw std::runtime_error("--role is fresh or veteran");
    options.veteran = role == "veteran";
    options.ownService = line.Has("--service");
    // Copied before the pilot is built, because its constructor overwrites this setting.
    if (line.Has("--profile")) options.profile = CurrentSettings().profile;

    std::ifstream file(script);
    // Without a script the stream fails to open too, which is fine because standard input is read
    // instead.
    if (!script.empty() && !file) throw std::runtime_error("cannot read " + script.string());
    Pilot pilot(options);
    // Held by a shared pointer so that copies of the handler use one tour and its one list of
    // complaints.
    if (!tourFolder.empty())
        pilot.onScreenChanged.Add([&, tour = std::make_shared<Tour>(tourFolder)] { tour->Look(pilot); });
    // The failure test comes before getline, so no further command is read after a stop.
    for (std::string command;
         !(stopAtFailure && pilot.HasFailed()) && std::getline(script.empty() ? std::cin : file, command);) {
        // Blank lines and comments print nothing. endl flushes, so a program at the other end of a
        // pipe gets each answer at once.
        if (const Json answer = pilot.Execute(command); !answer.IsNull()) std::cout << answer.Dump() << std::endl;
    }
    return pilot.HasFailed() ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << "tarnvale-pilot: " << error.what() << '\n';
    return 2;
}
