#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/DebugPanel.h"

namespace tarnvale {

// Keeps the last exceptions that the engine reported, and has each new kind uploaded.
class OutLog : public DebugPanel {
public:
    void OnStart() override;
    bool IsShown() const override { return _bRender; }
    void OnGUI(DebugGui& gui) override;

    void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type);
    // Appends one line made of the texts.
    static void LogLog(const std::vector<std::string>& texts);
    static uint32_t GetLogLines();
    static std::string GetLogLinesTxt(uint32_t idx);
    static void ClearLogLines();
    static std::string GetLogTime();

    // Hooks for the battle code, silent in every build.
    static void LogMsg(const std::string& logContext) {}
    static void LogError(const std::string& logContext) {}
    static void Log(const std::string& logContext) {}
    static void LogWarning(const std::string& logContext) {}

    // Sends the captured lines away; set by whoever knows the web service.
    std::function<void()> upload;
    // A developer's switch: draws the lines on screen.
    bool _bRender = false;

private:
    static std::deque<std::string> mLines;
    std::shared_ptr<tarnvale::Log::Receiver> _receiver;
    uint32_t _uLogSendAmount = 0;
    std::string _stactTraceString;
};

}  // namespace tarnvale
