#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnvale {

struct CrashReport {
    int64_t time = 0;  // seconds since 1970
    std::string text;
    std::filesystem::path file;
};

// The reports that crashed runs left behind, one file each.
namespace CrashReports {

// Names the store's folder.
void Open(const std::filesystem::path& folder);
// From now on a fatal signal writes the call stack to the store before it ends the program.
void CatchFatalSignals();
// Oldest first.
std::vector<CrashReport> List();
void Remove(const CrashReport& report);

}  // namespace CrashReports
}  // namespace tarnvale
