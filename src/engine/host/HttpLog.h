/*
 * Turns a response that did not succeed into one log line, as a warning or an error depending on
 * the state the request ended in.
 */
#pragma once

#include "engine/base/Log.h"
#include "engine/host/Http.h"

namespace tarnvale {

/// Logs why a request did not succeed.
inline void LogFailure(const HttpResponse& response) {
    const char* state = NameOf(response.state);
    switch (response.state) {
        // Success is not tested here, so a caller checks IsSuccess first; otherwise even a 200
        // would be logged as a server error.
        case HttpState::Finished:
            return Log::Warning(
                "Request finished Successfully, but the server sent an error. Status Code: {0}-{1} Message: {2}",
                response.statusCode, response.message, response.body);
        case HttpState::Error: return Log::Error("Request Finished with Error! {0}", state);
        case HttpState::Aborted: return Log::Warning("Request Aborted! {0}", state);
        case HttpState::ConnectionTimedOut: return Log::Error("Connection Timed Out! {0}", state);
        case HttpState::TimedOut: return Log::Error("Processing the request Timed Out! {0}", state);
    }
}

}  // namespace tarnvale
