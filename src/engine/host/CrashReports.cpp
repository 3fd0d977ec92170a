/*
 * Keeps crash reports as files in one folder: a signal handler writes one while the program dies,
 * and a later run can list and remove them. Open must come before CatchFatalSignals, since the
 * handler writes to the path that Open prepared.
 */
#include "engine/host/CrashReports.h"

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <ctime>

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"

namespace tarnvale::CrashReports {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExtension = ".crash";
constexpr int kMaxFrames = 64;

fs::path g_folder;
std::string g_ownReport;      // named in advance, since a signal handler must not allocate
char g_signalStack[1 << 16];  // the handler must run after a stack overflow too

void WriteReport(int signalNumber) {
    // Only plain system calls are used for the file, because streams and string building may
    // allocate. Mode 0600 keeps the report to its owner.
    const int file = open(g_ownReport.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const char* name = sigdescr_np(signalNumber);
    if (file >= 0 && write(file, name, std::strlen(name)) > 0 && write(file, "\n", 1) > 0) {
        void* frames[kMaxFrames];
        backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), file);
    }
    // SA_RESETHAND has restored the default action by now, so raising the signal again ends the
    // program by that signal instead of re-entering the handler.
    raise(signalNumber);
}

}  // namespace

void Open(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    g_folder = folder;
    // Time and process id tell runs apart, as in "1700000000-4242.crash".
    g_ownReport = folder / Format("{0}-{1}{2}", std::time(nullptr), getpid(), kExtension);
}

void CatchFatalSignals() {
    void* frame = nullptr;
    backtrace(&frame, 1);  // the first call loads the unwinder
    const stack_t stack{.ss_sp = g_signalStack, .ss_flags = 0, .ss_size = sizeof g_signalStack};
    // Registers the stack for the calling thread only; SA_ONSTACK below is what makes the handler
    // use it.
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = WriteReport;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    for (const int signalNumber : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) sigaction(signalNumber, &action, nullptr);
}

std::vector<CrashReport> List() {
    std::vector<CrashReport> reports;
    std::error_code ignored;
    // A folder that cannot be read gives an empty list, not an exception.
    for (const auto& entry : fs::directory_iterator(g_folder, ignored)) {
        struct stat status {};
        if (entry.path().extension() != kExtension || stat(entry.path().c_str(), &status) != 0) continue;
        // An unreadable report is still listed, with empty text, so that it can be removed.
        reports.push_back({status.st_mtime, ReadFile(entry.path()).value_or(""), entry.path()});
    }
    std::ranges::sort(reports, {}, &CrashReport::time);
    return reports;
}

void Remove(const CrashReport& report) {
    std::error_code ignored;
    fs::remove(report.file, ignored);
}

}  // namespace tarnvale::CrashReports
