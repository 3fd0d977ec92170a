/*
 * Finds the default folders from the program's location and the environment, and holds the one
 * settings object that the whole process shares.
 */
#include "core/base/Settings.h"

#include <algorithm>
#include <cstdlib>

namespace tarnvale {

std::filesystem::path DefaultAssetFolder() {
    std::error_code error;
    // With the program at /opt/game/bin/client the prefix is /opt/game. A failed read gives an
    // empty path, and the result is then relative to the working directory.
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const auto installed = prefix / "share/tarnvale/assets";
    return std::filesystem::is_directory(installed, error) ? installed : prefix / "assets";
}

std::filesystem::path DefaultProfileFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "tarnvale";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/tarnvale";
}

Settings& CurrentSettings() {
    static Settings settings;
    return settings;
}

bool CommandLine::Has(const std::string& flag) const {
    return std::ranges::find(given, flag) != given.end();
}

}  // namespace tarnvale
