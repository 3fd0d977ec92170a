#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/base/Strings.h"
#include "pilot/Pilot.h"

namespace tarnvale {

/// The whole client with its own sandbox, as the pilot runs it. An exception that the client logs fails the test.
class ClientFixture : public testing::Test {
protected:
    ~ClientFixture() override {
        if (pilot) {
            EXPECT_EQ(pilot->Exceptions(), std::vector<std::string>());
        }
    }

    /// Starts the client, which is then at its logo.
    void Start(PilotOptions options = {.veteran = true}) {
        Log::SetPrintThreshold(LogType::Error);
        pilot.emplace(std::move(options));
    }

    void SignIn(PilotOptions options = {.veteran = true}) {
        Start(std::move(options));
        Do("signin");
    }

    /// Runs pilot commands, one a line, and returns the last answer. A failure ends the test.
    Json Do(std::string_view commands) {
        Json last;
        for (const std::string& line : Split(commands, '\n')) {
            if (Json answer = pilot->Execute(line); !answer.IsNull()) last = std::move(answer);
            if (last.Has("error")) throw std::runtime_error(last.Dump());
        }
        return last;
    }

    std::optional<Pilot> pilot;
};

}  // namespace tarnvale
