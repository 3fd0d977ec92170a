/*
 * Checks guild, chat and mail rules between two signed-in players by sending requests as one and
 * reading what reaches the other. The fixture founds the guild before each test and leaves Bob
 * outside it; tests that need him as a member call AdmitBob first. Next decodes messages other
 * than plain actions, and it takes them in order, so earlier ones of a kind have to be read off
 * before the one a test wants.
 */
#include <gtest/gtest.h>

#include "Client.h"
#include "sandbox/families/social/Guild.h"
#include "sandbox/families/social/Mailbox.h"

namespace tarnvale::sandbox {
namespace {

// Two veterans, of whom Ann leads a guild that asks for approval.
class Guildmates : public testing::Test {
protected:
    Guildmates() {
        _stGuildCreateInfo wish;
        wish.szName = "Owls";
        wish.ucApplyType = eGuildApplyNeedCheck;
        ann.SendFrame(DataToBytes(_MSG_ACTION, Action(actionGuildCreate).Buff3(wish).ToArray()));
        idGuild = ann.Await(actionGuildCreate).stGuildInfo->idGuild;
    }

    // Bob's application must wait for Ann, hence no acceptance before she answers. An ASSERT here
    // ends this helper alone, not the test that called it.
    void AdmitBob() {
        bob.Send(actionGuildWApplyJoin, {.d1 = idGuild});
        ASSERT_FALSE(bob.Got(actionGuildWApplyAccept));
        ann.Ask(actionGuildWApplyAccept, {.d1 = bob.record.idRole});
        ASSERT_EQ(bob.Await(actionGuildWApplyAccept).uData2, idGuild);
    }

    // Waits for the command number of a default-made Message and decodes the body that comes with
    // it.
    template <class Message>
    static Message Next(Client& client) {
        Message message;
        message.Debuff(client.Await(message.Command()));
        return message;
    }

    // The clients connect to the sandbox, so it must be declared before them: members are built in
    // this order and destroyed in reverse.
    Sandbox sandbox{TestOptions(true)};
    Client ann{sandbox, "Ann"};
    Client bob{sandbox, "Bob"};
    uint32_t idGuild = 0;
};

TEST_F(Guildmates, OnlyOfficersRunTheGuildAndALeaderWhoLeavesHandsItOver) {
    AdmitBob();
    bob.Send(actionGuildWKickMember, {.d1 = ann.record.idRole});
    bob.Send(actionGuildWSetJoinSetting, {.d1 = eGuildApplyClose});
    EXPECT_FALSE(bob.Got(actionGuildWKickMember));
    EXPECT_FALSE(bob.Got(actionGuildWSetJoinSetting));

    ann.Send(actionGuildWBreak);
    ann.Await(actionGuildWKickMember);
    EXPECT_EQ(bob.Await(actionGuildWSetLeader).uData1, bob.record.idRole);
    EXPECT_EQ(bob.Books().ucGuildJob, eGuildJobLeader);
    EXPECT_EQ(ann.Books().idGuild, 0u);
}

TEST_F(Guildmates, TheBossTakesOneChallengerAtATimeAndPaysAtTheWeeksEnd) {
    AdmitBob();
    const uint32_t health = ann.Ask(actionGuildChallengeBoss).uData5;
    EXPECT_EQ(bob.Await(actionGuildChallengeBoss).stRoleBase->idRole, ann.record.idRole);
    bob.Send(actionGuildChallengeBoss);
    EXPECT_EQ(bob.Await(actionGuildChallengeBossTip).idRole, 0u);

    // After 161 seconds Ann's turn has run out, which frees the boss for Bob.
    sandbox.AdvanceClock(161);
    EXPECT_EQ(ann.Await(actionGuildChallengeBossTip).idRole, ann.record.idRole);
    bob.Ask(actionGuildChallengeBoss);
    bob.Ask(actionChallenge, {.role = eActivityTypeGuildBoss});
    // The damage claimed is the largest a word can hold, yet the result credits no more than the
    // boss's health.
    bob.Ask(actionChallengeFinish, {.role = eActivityTypeGuildBoss, .d2 = 1, .d3 = UINT32_MAX});
    const MSG_INFO_ACTION result = ann.Await(actionGuildChallengeBossResult);
    EXPECT_EQ(result.uData2, health);
    EXPECT_EQ(result.uData4, 1u);

    Next<MSG_INFO_MAIL>(ann);  // the list of the login
    sandbox.AdvanceClock(5 * Calendar::kSecondsPerDay);
    EXPECT_EQ(Next<MSG_INFO_MAIL>(ann).listMailHeader.at(0)->ucType, eMailTypeGuildBoss);
    EXPECT_EQ(ann.Await(actionGuildWGetInfo).stGuildInfo->ucBossLev, 0);
}

TEST_F(Guildmates, TheLastBlockOpensTheNextDepth) {
    sandbox.Edit([&](World& world) {
        Guild guild = *Guild::Find(world, idGuild);
        // Bits 0 to 28 are set, so block 29 is the last one left and block 3 counts as mined.
        // Taking the last must report depth 1 with an empty mask.
        guild.info.uMineLevelMask = (1u << 29) - 1;
        guild.Save();
    });
    ann.Send(actionGuildMining, {.d2 = 3});
    EXPECT_FALSE(ann.Got(actionGuildMining));
    ann.Ask(actionGuildMining, {.d2 = 29});
    const MSG_INFO_ACTION news = ann.Await(actionGuildMiningBC);
    EXPECT_EQ(std::tuple(news.uData2, news.uData4, news.uData5), std::tuple(29u, 1u, 0u));
}

TEST_F(Guildmates, NobodySpeaksAsAnotherOrModeratesWithoutTheRight) {
    for (const uint8_t channel : {eCCSystem, eCCWorld}) {
        MSG_INFO_TALK talk;
        talk.ucChannel = channel;
        talk.listTalkInfo = {std::make_shared<_stTalkInfo>()};
        talk.listTalkInfo[0]->szTalker = "Bob";
        talk.listTalkInfo[0]->szContext = "It was me";
        ann.Send(std::move(talk));
    }
    ann.Ask(actionGuildBlog);  // by now both lines have been handled
    // Lists of another length are passed over. The single line Bob gets must be the world one,
    // under Ann's own name whatever she wrote as the talker.
    MSG_INFO_TALK heard;
    while (heard.listTalkInfo.size() != 1) heard = Next<MSG_INFO_TALK>(bob);
    EXPECT_EQ(heard.ucChannel, eCCWorld);
    EXPECT_EQ(heard.listTalkInfo[0]->szTalker, "Ann");

    ann.Send(actionComplainPlayerTalk, {.d2 = bob.record.idRole, .d4 = 24});
    ann.Send(actionGM, {.d1 = ann.record.idRole, .d2 = eMoneyDiamond, .d3 = 5});
    EXPECT_FALSE(ann.Got(actionGM));
    EXPECT_EQ(bob.Books().uChatLockTime, 0u);
}

TEST_F(Guildmates, AParcelIsTakenOnce) {
    // Reads off the list from the login, so that the next mail message is the one with the parcel.
    Next<MSG_INFO_MAIL>(bob);
    sandbox.Edit([&](World& world) {
        SendMail(*world.EditRole(bob.record.idRole), {.kind = eMailGM, .idItem = eMoneyDiamond, .amount = 7});
    });
    MSG_INFO_MAIL take;
    take.ucAction = MSG_INFO_MAIL::kTakeAttachment;
    take.idMailUnionAmount = Next<MSG_INFO_MAIL>(bob).listMailHeader.at(0)->idMail;
    // Both requests are copies, because the same message is sent twice. The second must bring
    // neither a reply nor another 7.
    bob.Send(MSG_INFO_MAIL(take));
    bob.Send(MSG_INFO_MAIL(take));
    bob.Await(actionMailGetItem);
    EXPECT_FALSE(bob.Got(actionMailGetItem));
    EXPECT_EQ(bob.Books().arrMoney[eMoneyDiamond], bob.record.arrMoney[eMoneyDiamond] + 7);
}

}  // namespace
}  // namespace tarnvale::sandbox
