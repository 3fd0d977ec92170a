#pragma once

#include <gtest/gtest.h>

#include "core/app/GameApplication.h"
#include "core/kernel/GameKernel.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "model/Player.h"
#include "net/session/Network.h"
#include "support/FakeScreens.h"
#include "support/ScriptedServer.h"

namespace tarnvale {

// A running client without windows, with a scripted server to talk to. Load the tables first (support/Tables.h).
// An exception that the client logs fails the test unless the test takes it out of `exceptions`.
class GameFixture : public testing::Test {
protected:
    static constexpr uint32_t kServerId = 3;
    static constexpr uint32_t kRoleId = 100007;
    static constexpr uint32_t kNow = 1700000000;  // a Wednesday, 06:13:20 on the server's clock

    GameFixture();
    ~GameFixture() override;

    // Sends a message and runs the fixed step that applies it.
    void Deliver(MSG_INFO& message);
    void Deliver(MSG_INFO&& message) { Deliver(message); }
    static MSG_INFO_ACTION Action(uint32_t code, uint32_t idRole = 0, std::array<uint32_t, 5> words = {});
    void SetServerTime(uint32_t seconds);

    // Answers the client's connect with the greeting, and reads its login.
    MSG_INFO_CONNECT Greet();
    // Sends a heartbeat and `record` in its four parts.
    void SendPlayerRecord();
    // All of it, from the connect until the game is entered and nothing is left to read on either side.
    void EnterGame();

    _stPlayerData& Data() const { return *LocalPlayer()->GetPlayerData(); }

    FakeScreens screens;
    ScriptedServer server;
    _stPlayerData record;
    std::vector<std::string> errors;
    std::vector<std::string> exceptions;
    std::optional<Scene> scene;

private:
    std::shared_ptr<Log::Receiver> _listener;
};

}  // namespace tarnvale
