#pragma once

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "pilot/Pilot.h"

namespace tarnvale {

/// The whole client, signed in once for all inputs. It is never destroyed: libFuzzer leaves through exit(). Its
/// data folder still goes at exit, since a long run starts a new process for every job.
inline Pilot& SignedInClient() {
    static Pilot& pilot = *[] {
        Log::SetPrintThreshold(LogType::Exception);
        static std::string folder = std::filesystem::temp_directory_path() / "tarnvale-fuzz-XXXXXX";
        if (!mkdtemp(folder.data())) std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        auto* made = new Pilot({.veteran = true, .profile = folder});
        if (made->Execute("signin").Has("error")) std::abort();
        return made;
    }();
    return pilot;
}

/// An exception that reaches the log is a finding, like a crash.
inline void RequireNoException(const Pilot& pilot) {
    if (!pilot.Exceptions().empty()) std::abort();
}

}  // namespace tarnvale
