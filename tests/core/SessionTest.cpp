/*
 * Plays whole sessions against a fake server: connecting, losing and regaining the connection,
 * heartbeats, purchase replies and settings of the running game. A login follows a fixed course,
 * in which Connect opens the connection, Greet takes the client's login, SendRoleList and
 * SendPlayerRecord answer it, and from then on LocalPlayer exists. Several tests break this course
 * by hanging up, closing or leaving a step out. Delays pass in scene->Run, whose argument is in
 * seconds.
 */
#include "battle/GameBattle.h"
#include "core/KernelFixture.h"
#include "core/base/AudioManager.h"
#include "core/base/Settings.h"
#include "engine/host/Http.h"
#include "engine/host/Prefs.h"
#include "net/transport/SocketManager.h"

namespace tarnvale {
namespace {

class Session : public KernelFixture {
protected:
    void SendRoleList() {
        MSG_INFO_ROLELIST roles;
        roles._arrInfo = {std::make_shared<_stRoleSynch>()};
        Deliver(roles);
    }

    Lines PayReply(int32_t status, const std::string& body) {
        Net()->OnRequestPayFinish({}, {.state = HttpState::Finished, .statusCode = status, .body = body});
        return screens.Take();
    }
};

TEST_F(Session, LogsInToTheServerAtTheEndOfTheMergesAndEntersTheGame) {
    // Server 7 has been merged into kServerId, so the login must name that one.
    screens.servers[7] = {.idserver = 7, .idunion = kServerId};
    record.idGuild = 55;
    record.ucGuildJob = eGuildJobAdmin;
    Net()->Connect(7);
    EXPECT_TRUE(screens.waiting);
    const MSG_INFO_CONNECT login = Greet();
    EXPECT_EQ(WithoutFilling(login.szAccount), "guest");
    EXPECT_EQ(login.idServer, kServerId);

    SendRoleList();
    SendPlayerRecord();
    EXPECT_EQ(screens.Take(), (Lines{"role list", "activity login"}));
    EXPECT_EQ(LocalPlayer()->GetRoleId(), kRoleId);
    EXPECT_EQ(screens.showing, (std::set{eUINavFrame, eDialogScreenTip}));
    EXPECT_FALSE(screens.waiting);
    EXPECT_EQ(App()->GetCurrentGameSceneType(), eGSTWorld);
    for (const int code : {136, 138, 139}) EXPECT_EQ(server.Next<MSG_INFO_ACTION>().usAction, code);
}

TEST_F(Session, RefusesUnknownCircularFullAndRepeatedConnects) {
    // 8 and 9 point at each other, so following the merges would never come to an end.
    screens.servers[8] = {.idserver = 8, .idunion = 9};
    screens.servers[9] = {.idserver = 9, .idunion = 8};
    Net()->Connect(99);
    Net()->Connect(8);
    screens.worldLimit = 9;
    Net()->Connect(kServerId);
    EXPECT_FALSE(server.Accept());
    screens.worldLimit = 10;
    Net()->Connect(kServerId);
    Net()->Connect(kServerId);
    EXPECT_EQ(screens.Take(), (Lines{"tip <8172>", "tip <8172>", "tip <8217>", "tip <8171>"}));
}

TEST_F(Session, AFailedConnectIsShownAndNotRetried) {
    // The temporary listener is destroyed with this statement and leaves a port where nobody
    // answers.
    screens.servers[kServerId].uPort = Socket::Listen(0).LocalPort();
    Net()->Connect(kServerId);
    scene->Run(3);
    EXPECT_EQ(screens.Take(), Lines{"dialog 1 <512>"});
    EXPECT_FALSE(screens.waiting);
}

TEST_F(Session, ALostConnectionReconnectsOnceAndPicksTheSameRole) {
    EnterGame();
    const std::weak_ptr<_stPlayerData> first = LocalPlayer()->_playerdata;
    Kernel()->AddChatTV("before");
    screens.showing.insert(eUISelectTeamType);
    server.HangUp();
    scene->Run(0.5f);
    Net()->Request_Action(actionIdleGet);  // a second loss within the second
    EXPECT_TRUE(screens.waiting);
    EXPECT_FALSE(server.Accept());
    screens.showing.clear();
    scene->Run(2);

    Greet();
    SendRoleList();
    EXPECT_EQ(server.Next<MSG_INFO_ROLE>().stRoleRegInfo.idRole, kRoleId);
    SendPlayerRecord();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(Kernel()->GetChatListAmount(eCCSystem), 0u);
    EXPECT_EQ(screens.Take(), Lines{"team closed"});

    SendRoleList();  // the reconnect is over, so this one is the player's to answer
    EXPECT_EQ(screens.Take(), Lines{"role list"});
}

TEST_F(Session, ClosingTheRoleListSkipsOneReconnect) {
    Net()->Connect(kServerId);
    Greet();
    // Must come before Close, because it is the coming loss that is to be skipped. That loss uses
    // the skip up, and the hang-up further down reconnects again.
    Net()->SetNotAutoReconnect();
    SocketManager::Instance()->Close();
    scene->Run(2);
    EXPECT_FALSE(server.Accept());

    Net()->Connect(kServerId);
    Greet();
    server.HangUp();
    scene->Run(2);
    EXPECT_TRUE(server.Accept());
}

TEST_F(Session, ANewRoleReconnectsWithNothingLeftOverFromTheLastSession) {
    Net()->Connect(kServerId);
    Greet();
    // Two things could leak into the next session: the role chosen here, which would be picked
    // again unasked, and the skipped reconnect below, requested only after the loss. The role list
    // shown at the end proves both gone.
    Net()->Request_SelectRole(kRoleId + 1);
    screens.showing.insert(eUILoginType);
    server.HangUp();
    scene->Run(0.5f);
    Net()->SetNotAutoReconnect();  // the role list is closed after the loss
    SocketManager::Instance()->Close();

    Net()->Connect(kServerId);
    Greet();
    Net()->Request_NewRole("Ann", 1);
    SendPlayerRecord();
    screens.Take();
    server.HangUp();
    scene->Run(2);
    Greet();
    SendRoleList();
    EXPECT_EQ(screens.Take(), Lines{"role list"});
}

TEST_F(Session, AReconnectRepeatsTheLocalConnectAndOtherwiseGoesNowhere) {
    // No server was ever chosen, so the failed send has nothing to reconnect to.
    Net()->Request_Feel(0, 0);
    scene->Run(2);
    EXPECT_FALSE(screens.waiting);
    EXPECT_EQ(screens.Take(), Lines());

    // The settings are not the test's own, so the usual port is kept and put back at the end.
    const uint32_t usualPort = std::exchange(CurrentSettings().localPort, server.Port());
    Net()->ConnectLocalServer();
    Greet();
    server.HangUp();
    scene->Run(2);
    EXPECT_TRUE(server.Accept());
    CurrentSettings().localPort = usualPort;
}

TEST_F(Session, LoginNoticesWorkWithoutAPlayer) {
    Net()->Connect(kServerId);
    Greet();
    Deliver(Action(actionKickOtherLogin));
    Deliver(Action(actionUnlaw));
    Deliver(Action(actionLevelUpgrade));
    // Neither the level-up nor this early map entry may show a line or create a player; only the
    // two notices before them open dialogs.
    MSG_INFO_ACTION early = Action(actionRoleEnterMapIV, 0, {0, 0, 1});
    early.stPlayerData = std::make_shared<_stPlayerData>();
    Deliver(early);
    EXPECT_EQ(screens.Take(), (Lines{"dialog 13 text 505", "dialog 13 text 510"}));
    EXPECT_EQ(LocalPlayer(), nullptr);

    Deliver(Action(actionOtherLogoutWaitingReLogin));
    // The new login goes out about three seconds after the notice: nothing at 2.9, sent by 3.1.
    scene->Run(2.9f);
    EXPECT_FALSE(server.NextFrame());
    scene->Run(0.2f);
    EXPECT_EQ(server.Next<MSG_INFO_CONNECT>().idServer, kServerId);
}

TEST_F(Session, AShortBodyIsDroppedAndTheNextMessageStillArrives) {
    EnterGame();
    // Three bytes instead of the 26 that the fixed part of an action takes: a two-byte code and
    // six four-byte words.
    server.Send(_MSG_ACTION, {27, 0, 1});
    Deliver(Action(actionSetWeekHeroId, 42));
    scene->Advance();
    EXPECT_EQ(std::exchange(exceptions, {}).size(), 1u);
    EXPECT_EQ(Data().idWeekHero, 42u);
    EXPECT_EQ(Http::PendingCount(), 1u);  // the log upload
}

TEST_F(Session, OneHeartbeatGoesOutForEachReply) {
    EnterGame();
    scene->Run(29);
    EXPECT_FALSE(server.NextFrame());
    // 69 seconds in all, yet no second heartbeat near 60, because the first has had no reply.
    scene->Run(40);
    EXPECT_NEAR(server.Next<MSG_INFO_FEEL>().uTime, kNow + 30, 1);
    EXPECT_FALSE(server.NextFrame());

    SetServerTime(kNow + 100);
    Deliver(Action(actionChallengePowerCheck));
    EXPECT_EQ(server.Next<MSG_INFO_FEEL>().uTime, kNow + 100);
}

TEST_F(Session, AHeartbeatSetsTheClockAndAddsItsCountToTheWeeklyEvent) {
    EnterGame();
    const uint32_t before = Data().arrMissionActivityData[eMATWeekRirAcitityOpen];
    for (const uint32_t count : {0u, 5u}) {
        MSG_INFO_FEEL feel;
        feel.uTime = kNow + 60;
        feel.uFPower = count;
        Deliver(feel);
    }
    EXPECT_EQ(Data().arrMissionActivityData[eMATWeekRirAcitityOpen], before + 5);
    EXPECT_EQ(Kernel()->GetServerTime(), kNow + 60);
}

TEST_F(Session, RequestsAreWrittenToTheByte) {
    EnterGame();
    Net()->Request_Action(300, 1, 2, 3, 4, 5, 6, "ignored");
    // 300 is 44 + 1 * 256, low byte first. The last number argument, 6, is written right after the
    // code and before 1 to 5. Text without a length is not sent.
    const Bytes header{44, 1, 6, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0};
    EXPECT_EQ(server.NextFrame()->_data, header);

    Net()->Request_Action(300, 1, 2, 3, 4, 5, 6, "abcdef", 4);
    // The list's length, 1, takes the place of the first word, and 0x64636261 in little-endian
    // order is "abcd", so both calls give the same bytes.
    Net()->Request_Action(300, std::vector<uint32_t>{0x64636261}, 2, 3, 4, 5, 6);
    Bytes withTail = header;
    withTail.insert(withTail.end(), {'a', 'b', 'c', 'd'});
    EXPECT_EQ(server.NextFrame()->_data, withTail);
    EXPECT_EQ(server.NextFrame()->_data, withTail);

    Net()->Request_CopymapAction(LocalPlayer(), true, eCABlockClear, 9, 0, 0, 0, 0, 12, 13);
    Net()->Request_CopymapAction(LocalPlayer(), false, eCAMove, 0, 0, 0, 0, 0, 12, Network::kNoBlock);
    const auto cleared = server.Next<MSG_INFO_COPYMAP_ACTION>();
    EXPECT_EQ(std::tuple(cleared.idRole, cleared.xBlock, cleared.yBlock, cleared.uData1),
              std::tuple(kRoleId, 12, 13, 9u));
    // With kNoBlock for one coordinate the other is not sent either: 12 becomes 0.
    EXPECT_EQ(server.Next<MSG_INFO_COPYMAP_ACTION>().xBlock, 0);
}

TEST_F(Session, APurchaseIsConfirmedRefusedOrLeftWaiting) {
    EnterGame();
    // A confirmation needs a success, in upper or lower case, and an id, as text or number. A
    // readable reply without a success refuses the purchase; one that lacks only the id or can't
    // be read shows nothing.
    const std::pair<std::string, Lines> cases[] = {
        {R"({"result":"success","idIAP":"17"})", {"verified 17"}},
        {R"({"result":"SUCCESS","idIAP":18})", {"verified 18"}},
        {R"({"result":"FAIL"})", {"purchase False"}},
        {"{}", {"purchase False"}},
        {R"({"result":"SUCCESS"})", {}},
        {"not JSON", {}},
    };
    for (const auto& [reply, expected] : cases)
        EXPECT_EQ(PayReply(200, Network::EncodeBase64(reply)), expected) << reply;
    EXPECT_EQ(PayReply(200, "not Base64!"), Lines());

    screens.purchaseChecks = 0;
    for (int failure = 0; failure < 12; ++failure) PayReply(500, "");
    // Of twelve failures in a row only nine ask for another check. The 200 that follows, even with
    // an empty body, starts the count again.
    EXPECT_EQ(screens.purchaseChecks, 9);
    PayReply(200, "");
    PayReply(500, "");
    EXPECT_EQ(screens.purchaseChecks, 10);
}

TEST_F(Session, SpeedAndPauseActOnlyInABattle) {
    App()->SetFixPlaySpeed(3);
    App()->PauseGame();
    scene->Advance();
    EXPECT_EQ(Time::Scale(), 1);

    App()->GetGameBattle()->_bBattleStatus = true;
    scene->Advance();
    EXPECT_EQ(Time::Scale(), 0);
    App()->ResumeGame();
    // Resumed after one of its two seconds; speed 3 then shows as a time scale of 1.5.
    App()->PauseGame(2);
    scene->Run(1);
    App()->ResumeGame();
    scene->Run(2);
    EXPECT_EQ(Time::Scale(), 1.5f);
    EXPECT_EQ(App()->GetCurrentPlaySpeed(true), 1u);
}

TEST_F(Session, StoredVolumesCountOnlyInPairs) {
    // These two come from different pairs, so neither counts and the volumes stay at 0.5.
    Prefs::SetFloat(SettingKeys::kSound, 1);
    Prefs::SetInt(SettingKeys::kMusicOn, 0);
    App()->EffectSoundMusicCfg();
    EXPECT_EQ(Audio()->GetVolume(AudioBackground), 0.5f);
    EXPECT_EQ(Audio()->GetVolume(AudioUI), 0.5f);

    Prefs::SetFloat(SettingKeys::kMusic, 0.8f);
    Prefs::SetInt(SettingKeys::kSoundOn, 1);
    App()->EffectSoundMusicCfg();
    EXPECT_EQ(Audio()->GetVolume(AudioBackground), 0);
    EXPECT_EQ(Audio()->GetVolume(AudioTalk), 0.6f);
}

}  // namespace
}  // namespace tarnvale
