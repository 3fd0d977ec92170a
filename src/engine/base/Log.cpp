/*
 * Prints log entries at once and queues them for receivers, which get them later on the thread
 * that calls Deliver. One mutex guards the queue and the receiver list. Separately, a hook on
 * every throw records the call stack for its thread, and CurrentException attaches that record to
 * the entry it writes.
 */
#include "engine/base/Log.h"

#include <execinfo.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace tarnvale {

namespace {

constexpr int kTraceDepth = 16;
// Once this many entries wait, new ones are still printed but no longer queued.
constexpr size_t kMaxUndelivered = 4096;

// Per thread, so threads do not mix their stacks. Each throw overwrites the last record.
thread_local void* throwSite[kTraceDepth];
thread_local int throwSiteDepth = 0;

struct Journal {
    std::mutex mutex;
    std::vector<LogEntry> undelivered;
    std::vector<std::weak_ptr<Log::Receiver>> receivers;
    // Atomic because Write reads it without taking the mutex.
    std::atomic<LogType> threshold = LogType::Info;
    spdlog::logger printer{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};

    Journal() { printer.set_pattern("%T.%e %^%l%$ %v"); }
};

// Never destroyed: threads and other statics may still log while the program ends.
Journal& TheJournal() {
    static Journal& journal = *new Journal;
    return journal;
}

/// One "program(+offset)" a line, which addr2line resolves and which is the same in every run.
std::string ThrowTrace() {
    const std::unique_ptr<char*, decltype(&free)> lines(backtrace_symbols(throwSite, throwSiteDepth), free);
    std::string trace;
    // Frame 0 is the throw hook itself. `lines` is null if the symbols could not be allocated, and
    // the trace is then empty.
    for (int i = 1; lines && i < throwSiteDepth; ++i) {
        std::string_view line = lines.get()[i];
        // Drops the absolute address and then the directory: "/opt/game(+0x1a2b) [0x55d0]" becomes
        // "game(+0x1a2b)".
        line = line.substr(0, line.find(" ["));
        trace.append("  at ").append(line.substr(line.rfind('/') + 1)).append("\n");
    }
    return trace;
}

}  // namespace

void Log::Write(LogType type, std::string text, std::string trace) {
    Journal& journal = TheJournal();
    if (type >= journal.threshold) {
        using namespace spdlog::level;
        // Indexed by LogType, so it must follow that enum's order.
        constexpr level_enum kLevels[] = {info, warn, err, critical};
        journal.printer.log(kLevels[static_cast<int>(type)], trace.empty() ? text : text + "\n" + trace);
    }
    const std::lock_guard lock(journal.mutex);
    // Nothing is queued until someone listens, so a receiver does not get entries written before
    // the first Listen.
    if (!journal.receivers.empty() && journal.undelivered.size() < kMaxUndelivered) {
        journal.undelivered.push_back({type, std::move(text), std::move(trace)});
    }
}

void Log::CurrentException() {
    // Taken first, before another throw on this thread can overwrite the record.
    std::string trace = ThrowTrace();
    try {
        // Rethrowing recovers the exception's type; with none being handled it ends the program.
        throw;
    } catch (const std::exception& error) {
        Write(LogType::Exception, error.what(), std::move(trace));
    } catch (...) {
        Write(LogType::Exception, "unknown exception", std::move(trace));
    }
}

void Log::SetPrintThreshold(LogType type) {
    TheJournal().threshold = type;
}

std::shared_ptr<Log::Receiver> Log::Listen(Receiver receiver) {
    auto token = std::make_shared<Receiver>(std::move(receiver));
    const std::lock_guard lock(TheJournal().mutex);
    // The list holds a weak pointer, so dropping the token is what unsubscribes.
    TheJournal().receivers.push_back(token);
    return token;
}

void Log::Deliver() {
    Journal& journal = TheJournal();
    std::unique_lock lock(journal.mutex);
    if (journal.undelivered.empty()) return;
    std::erase_if(journal.receivers, [](const auto& receiver) { return receiver.expired(); });
    const auto entries = std::exchange(journal.undelivered, {});
    const auto receivers = journal.receivers;
    // Receivers run unlocked, on copies, because one that logs or calls Listen would otherwise
    // deadlock on this mutex. What it logs waits for the next Deliver.
    lock.unlock();
    for (const LogEntry& entry : entries) {
        for (const auto& weak : receivers) {
            // Locking keeps the receiver alive during its call and skips one whose token was
            // released earlier in this delivery.
            if (const auto receiver = weak.lock()) Guarded([&] { (*receiver)(entry); });
        }
    }
}

}  // namespace tarnvale

// The stack is gone by the time an exception is caught, so the linker routes every throw through here to record it.
extern "C" [[noreturn]] void __real___cxa_throw(void* object, void* type, void (*destructor)(void*));
extern "C" [[noreturn]] void __wrap___cxa_throw(void* object, void* type, void (*destructor)(void*)) {
    tarnvale::throwSiteDepth = backtrace(tarnvale::throwSite, tarnvale::kTraceDepth);
    __real___cxa_throw(object, type, destructor);
}
