/*
 * Runs a client against a scripted server on the test's own thread and collects what the client
 * logs. Deliver is the basic step: it sends one message and advances the scene once so that the
 * client applies it. The greeting, the clock and the player record are all sent through it, and
 * EnterGame chains them into a full login.
 */
#include "support/GameFixture.h"

#include "core/base/AudioManager.h"
#include "core/base/OutLog.h"
#include "engine/host/Http.h"
#include "engine/host/Prefs.h"
#include "net/transport/SocketManager.h"

namespace tarnvale {

GameFixture::GameFixture() : scene(std::in_place) {
    Log::SetPrintThreshold(LogType::Exception);
    // Flushes entries left by earlier tests before this listener exists, so they are not counted
    // here.
    Log::Deliver();
    _listener = Log::Listen([this](const LogEntry& entry) {
        if (entry.type == LogType::Error) errors.push_back(entry.text);
        if (entry.type == LogType::Exception) exceptions.push_back(entry.text);
    });
    screens.servers[kServerId] = {
        .idserver = kServerId, .idunion = kServerId, .szIP = "127.0.0.1", .uPort = server.Port()};
    record.idRole = kRoleId;
    record.uLevel = 10;
    App();
    Net();
    scene->Advance();
}

GameFixture::~GameFixture() {
    // Late entries must reach the listener before the check below.
    Log::Deliver();
    EXPECT_EQ(exceptions, std::vector<std::string>());
    AudioManager::ReleaseInstance();
    scene.reset();
    Http::Reset();
    SocketManager::ReleaseInstance();
    MessageCenter::ReleaseInstance();
    GameKernel::ReleaseInstance();
    OutLog::ClearLogLines();
    Prefs::Close();
}

void GameFixture::Deliver(MSG_INFO& message) {
    server.Send(message);
    scene->Advance();
}

MSG_INFO_ACTION GameFixture::Action(uint32_t code, uint32_t idRole, std::array<uint32_t, 5> words) {
    MSG_INFO_ACTION action;
    action.usAction = code;
    action.idRole = idRole;
    // The five fields are assigned in order from the array; words left out are 0.
    std::tie(action.uData1, action.uData2, action.uData3, action.uData4, action.uData5) = std::tuple_cat(words);
    return action;
}

void GameFixture::SetServerTime(uint32_t seconds) {
    MSG_INFO_FEEL heartbeat;
    heartbeat.uTime = seconds;
    Deliver(heartbeat);
}

// The greeting has to be applied before the login is read, and Next throws if no login has come.
MSG_INFO_CONNECT GameFixture::Greet() {
    if (!server.Accept()) throw std::runtime_error("the client has not connected");
    Deliver(MSG_INFO_CONNECT_RESPONSE());
    return server.Next<MSG_INFO_CONNECT>();
}

void GameFixture::SendPlayerRecord() {
    SetServerTime(kNow);
    for (const eActionFlag code :
         {actionRoleEnterMapI, actionRoleEnterMapII, actionRoleEnterMapIII, actionRoleEnterMapIV}) {
        // The third word is 1 only in the last part and 0 in the three before it. Each part
        // carries its own copy of `record`, so a test must change `record` before this call.
        MSG_INFO_ACTION part = Action(code, kRoleId, {0, kNow, code == actionRoleEnterMapIV});
        part.stPlayerData = std::make_shared<_stPlayerData>(record);
        Deliver(part);
    }
}

void GameFixture::EnterGame() {
    Net()->Connect(kServerId);
    Greet();
    Net()->Request_SelectRole(kRoleId);
    SendPlayerRecord();
    // Drops the frames of the login, so that a test reads only what follows. Exceptions are kept,
    // unlike errors, and still fail the test.
    while (server.NextFrame()) {
    }
    screens.Take();
    errors.clear();
}

}  // namespace tarnvale
