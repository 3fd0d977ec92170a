#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tarnvale {

struct HttpRequest {
    std::string url;  // http or https; certificates are verified
    std::string body;
    float connectTimeout = 20;  // real seconds
    float timeout = 60;         // real seconds from the connection to the reply's last byte
};

enum class HttpState { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

const char* NameOf(HttpState state);

struct HttpResponse {
    HttpState state = HttpState::Error;
    int32_t statusCode = 0;
    std::string message;  // the status line's text, or what went wrong
    std::string body;

    bool IsSuccess() const {
        return state == HttpState::Finished && ((statusCode >= 200 && statusCode <= 299) || statusCode == 304);
    }
};

// HTTP without blocking. Everything, the completions included, happens on the thread that calls Pump.
namespace Http {

using Completion = std::function<void(const HttpRequest&, const HttpResponse&)>;
using RequestId = uint64_t;

// The completion runs once, in a later Pump. It must not assume that whoever asked still exists.
RequestId Post(HttpRequest request, Completion completion = {});
// A plain download of what lies at the address, with the default time limits.
RequestId Get(std::string url, Completion completion = {});
// Ends a pending request in the state Aborted.
void Abort(RequestId id);
// Advances the transfers and runs the completions that are due; call it once a frame.
void Pump();
// Requests whose completion has not run yet.
size_t PendingCount();
// Drops every request without completing it.
void Reset();

}  // namespace Http
}  // namespace tarnvale
