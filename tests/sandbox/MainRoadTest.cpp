/*
 * Plays a sandbox server as a client would, over the game connection and the HTTP account service,
 * and checks what the player's record holds afterwards. Each test builds its own Sandbox first and
 * then signs clients in to it. The record a Client got at sign-in is the state before, Books()
 * gives the present one, and Edit() sets up on the server what play would take long to reach.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Client.h"

namespace tarnvale::sandbox {
namespace {

// Opens the challenge before finishing it and returns the reply to the finish. The d2 of 4 is the
// grade, and callers pass the level after the last one won.
MSG_INFO_ACTION WinCampaign(Client& client, uint32_t level) {
    client.Ask(actionChallenge, {.role = eActivityTypeCampaign, .d1 = level});
    return client.Ask(actionChallengeFinish, {.role = eActivityTypeCampaign, .d1 = level, .d2 = 4});
}

TEST(Sandbox, TheMainRoadIsStillThereAfterARestart) {
    Sandbox sandbox(TestOptions());
    Client client(sandbox, "Wren");
    ASSERT_EQ(client.record.listMolin.size(), 2u);
    const uint32_t hero = client.record.listMolin[0]->id;
    // No hero of this player has the id 999, so the stored team must keep the first slot alone, as
    // {hero} with four zeros behind it.
    client.Send(actionTeamSet, {.d1 = hero, .d2 = 999});
    client.Send(actionLearn, {.d1 = 6});

    const MSG_INFO_ACTION result = WinCampaign(client, 1);
    EXPECT_EQ(result.uData3, 1u) << "a grade of 4 is no sweep";
    EXPECT_EQ(result.arrMoneyChangeVal[0], static_cast<int32_t>(client.record.uUUID));
    EXPECT_EQ(client.Books().arrMoney[eMoneyCoin],
              client.record.arrMoney[eMoneyCoin] + result.arrMoneyChangeVal[eMoneyCoin]);

    std::set<uint32_t> kinds{client.record.listMolin[0]->idMolin, client.record.listMolin[1]->idMolin};
    // The draws add up to 12, the summon count expected after the restart, and with the two
    // starting heroes they make the 14 of the final list. The first hero of each draw must be of a
    // new kind.
    for (const uint32_t times : {1, 1, 10}) {
        const MSG_INFO_ACTION summoned = client.Ask(actionMolinSpin, {.d3 = 1, .d4 = times});
        ASSERT_EQ(summoned.listMolin.size(), times);
        EXPECT_TRUE(kinds.insert(summoned.listMolin[0]->idMolin).second);
        EXPECT_EQ(summoned.listMolin[0]->ucStepLev == 2, times == 10);
    }
    const MSG_INFO_ACTION idle = client.Ask(actionIdleGet);
    EXPECT_GT(idle.arrMoneyChangeVal[eMoneyEssence], 0);
    EXPECT_FALSE(idle.arrItemList.empty());
    EXPECT_EQ(client.Ask(actionMolinUpgrade, {.role = hero, .d1 = 1}).uData1, 2u);
    client.Ask(actionSpeedBowBuy);

    // The same Sandbox is started again, so whatever the new sign-in reads has to have survived
    // the stop.
    sandbox.Stop();
    EXPECT_TRUE(client.WasDropped());
    sandbox.Start();
    const _stPlayerData kept = Client(sandbox, "Wren").record;
    EXPECT_EQ(kept.idRole, kFirstPlayerId);
    EXPECT_EQ(kept.uCampaignLevel, 1u);
    EXPECT_EQ(kept.uLearnMask, 6u);
    EXPECT_EQ(kept.arrTeamSetting[eTeamDefault], (std::array<uint32_t, 5>{hero}));
    ASSERT_EQ(kept.listMolin.size(), 14u);
    EXPECT_EQ(kept.listMolin[0]->usLevel, 2);
    EXPECT_EQ(kept.arrMissionData[eMMTNormal][eDMTSummon], 12u);
    EXPECT_EQ(std::ranges::count(kept.arrSpinWishHero, 0), 0);
}

// The whole record is compared after each request, so a refusal that had already spent or counted
// something would show. The snapshot is not renewed: one change makes later requests fail too, so
// look at the first code reported.
TEST(Sandbox, ARefusalIsSilentAndUndoesEverything) {
    Sandbox sandbox(TestOptions());
    Client client(sandbox, "Wren");
    sandbox.Edit([](World& world) { world.EditRole(kFirstPlayerId)->data.arrMoney = {}; });
    WinCampaign(client, 1);
    const Json before = client.Books().ToJson();
    // The win at level 1 leaves level 3 one too far, and it has closed its own challenge, so the
    // finish below has none open.
    const std::pair<eActionFlag, Words> requests[] = {{actionChallenge, {.d1 = 3}},
                                                      {actionChallengeFinish, {.d1 = 1, .d2 = 1}},
                                                      {actionChallenge, {.role = 99}},
                                                      {actionMolinSpin, {.d4 = 10}},
                                                      {actionMolinSpin, {.d1 = 7, .d3 = 1, .d4 = 1}},
                                                      {actionMolinUpgrade, {.role = 999, .d1 = 1}},
                                                      {actionTeamSet, {.role = 3, .d1 = 1}},
                                                      {actionPvpSetProtectTeamPeakI, {.d1 = 1, .d2 = 1}},
                                                      {actionGetPlayerLevelReward, {.d1 = 99}},
                                                      {actionItemUnpack, {.d1 = 5, .d2 = 1}}};
    for (const auto& [code, words] : requests) {
        client.Send(code, words);
        EXPECT_FALSE(client.Got(code)) << code;
        EXPECT_EQ(client.Books().ToJson(), before) << code;
    }
}

TEST(Sandbox, StrangersAndBadFramesCostOnlyTheirOwnConnection) {
    Sandbox sandbox(TestOptions());
    Client player(sandbox, "Wren");
    const Json other = SignInOverHttp(sandbox, "guestlogin", "Rook");
    const auto logIn = [&](Client& client, const std::string& password) {
        MSG_INFO_CONNECT login;
        login.szAccount = other["account"].Text();
        login.szPassword = password;
        client.Send(std::move(login));
    };

    Client guesser(sandbox);
    logIn(guesser, "wrong");
    EXPECT_TRUE(guesser.Got(actionLoginErrorPWD) && guesser.WasDropped());

    Client thief(sandbox);
    logIn(thief, other["password"].Text());
    // The login is right this time, but the role belongs to the other player, so entering the map
    // must not follow.
    MSG_INFO_ROLE choice;
    choice.uAction = MSG_INFO_ROLE::kSelect;
    choice.stRoleRegInfo.idRole = player.record.idRole;
    thief.Send(std::move(choice));
    EXPECT_FALSE(thief.Got(actionRoleEnterMapI));
    thief.SendFrame({5, 0, 0xE9, 3, 0});
    EXPECT_TRUE(thief.WasDropped());

    // The first player can still play after the others were dropped. A second sign-in then pushes
    // the old device out, and winning level 2 there shows that progress came along.
    WinCampaign(player, 1);
    Client secondDevice(sandbox, "Wren");
    EXPECT_TRUE(player.Got(actionKickOtherLogin));
    WinCampaign(secondDevice, 2);
}

// Refusals and closed connections are both fine here; what fails the test is a log entry of type
// Error or above.
TEST(Sandbox, WildWordsInAnyActionAreAtWorstRefused) {
    constexpr int kRounds = 8;
    constexpr uint32_t kWords[] = {0, 0, 1, 1, 2, 3, 5, 10, 32, 255, 0x10000, 0x80000000, UINT32_MAX};
    Sandbox sandbox(TestOptions(true));
    // Held in an optional so that emplace can replace a dropped client with a new sign-in.
    std::optional<Client> client(std::in_place, sandbox, "Wren");
    std::vector<eActionFlag> codes;
    sandbox.Edit([&](World& world) {
        for (int code = 0; code < actionCommonMax; ++code) {
            if (world.rules.actions.Find(static_cast<eActionFlag>(code)))
                codes.push_back(static_cast<eActionFlag>(code));
        }
    });
    // Delivers what was logged earlier, so that the listener judges the requests below alone.
    Log::Deliver();
    const auto watch = Log::Listen([](const LogEntry& entry) { EXPECT_LT(entry.type, LogType::Error) << entry.text; });
    Random random(1);
    // Zero and one stand twice among the 13 words and so come up more often. The fixed seed
    // repeats the same choice in each run.
    const auto word = [&] { return kWords[random.Next() % std::size(kWords)]; };
    for (int round = 0; round < kRounds; ++round) {
        for (const eActionFlag code : codes) {
            // Room for a name or a short list. A longer list is malformed, and rightly ends the connection.
            Bytes body = Action(code, {word(), word(), word(), word(), word(), word()}).Buff().ToArray();
            body.resize(body.size() + 2048);
            client->SendFrame(DataToBytes(_MSG_ACTION, body));
            if (client->WasDropped()) client.emplace(sandbox, "Wren");
        }
        Log::Deliver();
    }
}

TEST(Sandbox, TimeBringsNewDaysOnlineAndOffline) {
    Sandbox sandbox(TestOptions(true));
    Client client(sandbox, "Wren");
    WinCampaign(client, client.record.uCampaignLevel + 1);
    // The clock starts twelve hours before the day changes: nothing has come after 43,199 seconds,
    // and one more brings the message. The daily counter is then 0, while the weekly one keeps the
    // win.
    sandbox.AdvanceClock(12 * 3600 - 1);
    EXPECT_FALSE(client.Got(actionDifferentDay));
    sandbox.AdvanceClock(1);
    EXPECT_EQ(client.Await(actionDifferentDay).uData1, 0u);
    EXPECT_EQ(client.Books().arrMissionData[eMMTNormal][eDMTCampaignPass], 0u);
    EXPECT_EQ(client.Books().arrMissionData[eMMTWeek][eWMTCampaignPass], 1u);

    sandbox.DropConnections();
    sandbox.AdvanceClock(4 * 86400);
    Client monday(sandbox, "Wren");
    EXPECT_FALSE(monday.Got(actionDifferentDay));
    // The first day, the change while online and this sign-in make 3, so days spent away are not
    // counted singly.
    EXPECT_EQ(monday.record.uLoginDays, 3u);
    EXPECT_EQ(monday.record.arrMissionData[eMMTWeek][eWMTCampaignPass], 0u);
}

TEST(Sandbox, ExperiencePushesEveryLevel) {
    Sandbox sandbox(TestOptions());
    Client client(sandbox, "Wren");
    sandbox.Edit([](World& world) {
        const std::vector<uint32_t>& needs = world.tables.GetGameConfig()->_listPlayerExp;
        // Pays for two levels with 1 left over. Two messages must come, the first naming level 2
        // and the second carrying 1 in uData2, and the reward of level 3 can then be claimed.
        world.EditRole(kFirstPlayerId)->AddMoney(eMoneyExp, needs[1] + needs[2] + 1);
    });
    EXPECT_EQ(client.Await(actionLevelUpgrade).uData1, 2u);
    EXPECT_EQ(client.Await(actionLevelUpgrade).uData2, 1u);
    EXPECT_EQ(client.Ask(actionGetPlayerLevelReward, {.d1 = 3}).idRole, 3u);
}

TEST(Sandbox, EveryDropTableRollsAndAVeteranHasEverythingOpen) {
    Sandbox sandbox(TestOptions(true));
    Client client(sandbox, "Wren");
    EXPECT_GT(client.record.listBackpack.size(), 20u);
    EXPECT_EQ(std::ranges::count(client.record.arrTeamSetting[eTeamDefault], 0u), 0);
    sandbox.Edit([](World& world) {
        Role& role = *world.EditRole(kFirstPlayerId);
        for (int32_t lock = 0; lock < eSLockTypeMax; ++lock)
            EXPECT_TRUE(role.IsOpen(static_cast<_eSystemLockType>(lock))) << lock;
        EXPECT_FALSE(world.Robots().empty());
        for (const DroptableData& table : world.tables.GetDroptableConfig()->_listData) {
            const Reward reward = role.Roll(table.id, 5);
            EXPECT_TRUE(!reward.items.empty() || reward.money != decltype(reward.money){}) << table.id;
        }
    });
}

TEST(AccountService, GuestsKeepTheirPasswordUntilTheAccountIsDeleted) {
    Sandbox sandbox(TestOptions());
    EXPECT_EQ(CallService(sandbox, Json().Set("rc", "trovregion"))["regionbest"].Text(), sandbox.ServiceUrl());
    Client client(sandbox, "Wren");
    const Json guest = SignInOverHttp(sandbox, "guestlogin", "Wren");
    const std::string account = guest["account"].Text();
    const std::string password = guest["password"].Text();
    // The server list is JSON text inside the JSON reply, hence the second parse; entry 7 of the
    // first server is its port.
    EXPECT_EQ(Json::Parse(guest["serverlist"].Text())->Items().at(0).Items().at(7).Integer(), sandbox.Port());
    EXPECT_EQ(guest["rolelist"].Items().at(0)["name"].Text(), "Wren");
    EXPECT_EQ(SignInOverHttp(sandbox, "autologin", account, password)["account"], Json(""));

    const Json identity = Json()
                              .Set("rc", "trovanti")
                              .Set("account", account)
                              .Set("password", password)
                              .Set("name", "W")
                              .Set("peopleid", "11010119900307123X");
    // The birthday is taken from digits 7 to 14 of the identity number.
    EXPECT_EQ(CallService(sandbox, identity)["brithday"].Integer(), 19900307);
    EXPECT_EQ(SignInOverHttp(sandbox, "deleteaccount", account, "x' OR '1")["message"].Text(),
              "accountorpassworderror");
    EXPECT_EQ(SignInOverHttp(sandbox, "deleteaccount", account, password)["result"].Text(), "deleteaccount");
    EXPECT_TRUE(client.WasDropped());
    EXPECT_EQ(SignInOverHttp(sandbox, "login", account, password)["result"].Text(), "error");
}

TEST(AccountService, APhoneSignsInOnceWithItsCode) {
    Sandbox sandbox(TestOptions());
    const std::string phone = "13800000000";
    EXPECT_EQ(SignInOverHttp(sandbox, "phoneregister", phone)["result"].Text(), "phonecodesend");
    std::string code;
    // Each read overwrites the one before, which leaves the third word of the text, the code.
    sandbox.Edit(
        [&](World& world) { std::ifstream(world.options.data / "text-messages.txt") >> code >> code >> code; });
    // A wrong attempt does not use up the code, but a successful sign-in does.
    EXPECT_EQ(SignInOverHttp(sandbox, "phonelogin", phone, "x")["message"].Text(), "phonereg-codeerror2");
    EXPECT_EQ(SignInOverHttp(sandbox, "phonelogin", phone, code)["account"].Text(), phone);
    EXPECT_EQ(SignInOverHttp(sandbox, "phonelogin", phone, code)["message"].Text(), "phonereg-codeerror1");
}

}  // namespace
}  // namespace tarnvale::sandbox
