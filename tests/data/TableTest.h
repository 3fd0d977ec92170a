#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "support/Tables.h"

namespace tarnvale {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Starts with empty tables and keeps the errors that are logged.
class TableTest : public testing::Test {
protected:
    TableTest() {
        DataManager::ReleaseInstance();
        Log::SetPrintThreshold(LogType::Exception);
        Log::Deliver();
        _listener = Log::Listen([this](const LogEntry& entry) {
            if (entry.type >= LogType::Error) _errors.push_back(entry.text);
        });
    }

    /// The errors since the last call.
    std::vector<std::string> TakeErrors() {
        Log::Deliver();
        return std::exchange(_errors, {});
    }

private:
    std::vector<std::string> _errors;
    std::shared_ptr<Log::Receiver> _listener;
};

}  // namespace tarnvale
