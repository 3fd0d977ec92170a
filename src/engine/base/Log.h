#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Format.h"

namespace tarnvale {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string text;
    /// For an exception, the call stack where it was thrown.
    std::string trace;
};

/// The log goes to standard error. Any thread may write to it.
namespace Log {

void Write(LogType type, std::string text, std::string trace = {});

template <class... Args>
void Info(std::string_view pattern, const Args&... args) {
    Write(LogType::Info, Format(pattern, args...));
}
template <class... Args>
void Warning(std::string_view pattern, const Args&... args) {
    Write(LogType::Warning, Format(pattern, args...));
}
template <class... Args>
void Error(std::string_view pattern, const Args&... args) {
    Write(LogType::Error, Format(pattern, args...));
}

/// Logs the exception being handled; call it inside a catch block.
void CurrentException();

/// Runs a callback so that an exception ends only that callback, and is logged.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        CurrentException();
    }
}

/// Entries below this type still reach the receivers but are not printed.
void SetPrintThreshold(LogType type);

using Receiver = std::function<void(const LogEntry&)>;
/// Receives entries for as long as the returned token lives.
[[nodiscard]] std::shared_ptr<Receiver> Listen(Receiver receiver);
/// Hands the entries written since the last call to the receivers. The scene calls it every frame, on the main thread.
void Deliver();

}  // namespace Log

}  // namespace tarnvale
