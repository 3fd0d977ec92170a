#pragma once

#include <cstdlib>
#include <iostream>

#include "pilot/Pilot.h"

namespace tarnvale {

/// The whole client, signed in once for all inputs. It is never destroyed: libFuzzer leaves through exit().
inline Pilot& SignedInClient() {
    static Pilot& pilot = *[] {
        Log::SetPrintThreshold(LogType::Exception);
        auto* made = new Pilot({.veteran = true});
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
