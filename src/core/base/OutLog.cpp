/*
 * Turns reported exceptions into a short list of text lines and asks for an upload when the stack
 * trace differs from the last one. The listener feeds `HandleLog`, which stores two lines per
 * exception before it decides about uploading, so the hook finds them in the list. The lines are
 * shared by all instances, but the upload count and the last trace belong to one.
 */
#include "core/base/OutLog.h"

#include "engine/base/Strings.h"
#include "engine/host/Calendar.h"

namespace tarnvale {
namespace {

constexpr size_t kMaxLines = 31;
constexpr uint32_t kMaxUploads = 10;

}  // namespace

std::deque<std::string> OutLog::mLines;

void OutLog::OnStart() {
    _receiver =
        tarnvale::Log::Listen([this](const LogEntry& entry) { HandleLog(entry.text, entry.trace, entry.type); });
    tarnvale::Log::Info("capturing exceptions");
}

void OutLog::OnGUI(DebugGui& gui) {
    for (const std::string& line : mLines) gui.Label(line, Color{1, 0, 0, 1});
}

void OutLog::HandleLog(const std::string& logString, const std::string& stackTrace, LogType type) {
    if (type != LogType::Exception) return;
    LogLog({logString});
    LogLog({stackTrace});
    // Compares with the previous upload's trace only: traces A, B, A upload three times, but A, A
    // once. Past the limit, lines are still kept.
    if (_uLogSendAmount >= kMaxUploads || stackTrace == _stactTraceString) return;
    _stactTraceString = stackTrace;
    ++_uLogSendAmount;
    if (upload) upload();
}

void OutLog::LogLog(const std::vector<std::string>& texts) {
    // Dropping the oldest before appending holds the list at 31 lines, which is 15 whole
    // exceptions and one spare line.
    if (mLines.size() >= kMaxLines) mLines.pop_front();
    mLines.push_back(Join(texts, ", "));
}

uint32_t OutLog::GetLogLines() {
    return static_cast<uint32_t>(mLines.size());
}

std::string OutLog::GetLogLinesTxt(uint32_t idx) {
    return idx < mLines.size() ? mLines[idx] : std::string();
}

void OutLog::ClearLogLines() {
    mLines.clear();
}

std::string OutLog::GetLogTime() {
    const DateTime now = Calendar::LocalNow();
    return Format("[{0:D2}:{1:D2}:{2:D2}:{3:D2}]: ", now.hour, now.minute, now.second, now.millisecond);
}

}  // namespace tarnvale
