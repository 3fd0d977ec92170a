/*
 * Checks the lists and clocks that the kernel keeps for the client: server calendar, mail, chat,
 * guild applications, rankings and cached profiles. The fixture enters the game first; its helpers
 * then wrap plain values in server messages and pass them to Deliver, after which the kernel's
 * getters, the recorded screen lines and the frames sent to the server are compared. Where an
 * interval matters, SetServerTime moves the clock, so limits are tested to the second without
 * waiting.
 */
#include "core/KernelFixture.h"
#include "core/base/ExchangeSort.h"

namespace tarnvale {
namespace {

class KernelLists : public KernelFixture {
protected:
    KernelLists() { EnterGame(); }

    void Chat(eChatChannel channel, uint32_t idTalker, const Lines& texts) {
        MSG_INFO_TALK talk;
        talk.ucChannel = channel;
        for (const std::string& text : texts) {
            auto& line = talk.listTalkInfo.emplace_back(std::make_shared<_stTalkInfo>());
            line->idTalker = idTalker;
            line->szContext = text;
        }
        Deliver(talk);
    }

    void NewMail(uint32_t idMail, uint32_t uCreateTime, eMailType kind, const std::string& title = {}) {
        MSG_INFO_MAIL message;
        auto& header = message.listMailHeader.emplace_back(std::make_shared<_stMailHeader>());
        header->idMail = idMail;
        header->uCreateTime = uCreateTime;
        header->ucType = kind;
        header->szTitle = title;
        Deliver(message);
    }

    // Works only for a mail that is already listed, as NewMail leaves it, because the result of
    // GetMail is dereferenced unchecked. The id travels in idMailUnionAmount.
    const _stMailInfo& ReadMail(uint32_t idMail, const std::string& content) {
        MSG_INFO_MAIL message;
        message.ucAction = MSG_INFO_MAIL::kContent;
        message.idMailUnionAmount = idMail;
        message.szContext = content;
        Deliver(message);
        return *Kernel()->GetMail(idMail);
    }
};

TEST_F(KernelLists, DaysAndWeeksTurnAtMidnightEightHoursAheadOfUtc) {
    EXPECT_EQ(Kernel()->GetServerDateTimeString(), "2023-11-15 06:13:20");
    EXPECT_EQ(Kernel()->GetWeekDay(), 3u);
    EXPECT_EQ(Kernel()->GetServerTodayEndTime(), 1700064000u);
    EXPECT_EQ(Kernel()->GetServerMonthEndTime(), 1701360000u);

    // Midnight of Monday, 20 November 2023, at UTC+8: one second earlier the week has 1 second
    // left, and at midnight a full 604800.
    constexpr uint32_t kMonday = 1700409600;
    SetServerTime(kMonday - 1);
    EXPECT_EQ(Kernel()->GetWeekEndLeaveTime(), 1u);
    EXPECT_EQ(Kernel()->GetOpenWeeks(), 1u);
    SetServerTime(kMonday);
    EXPECT_EQ(Kernel()->GetWeekEndLeaveTime(), 604800u);
    EXPECT_EQ(Kernel()->GetOpenWeeks(), 2u);

    // Born at 08:00 local time, 57600 seconds before midnight, so the second day starts after 16
    // hours and not after 24.
    Kernel()->_uServerBornTime = 86400;
    SetServerTime(86400 + 57599);
    EXPECT_EQ(Kernel()->GetServerDays(), 1u);
    SetServerTime(86400 + 57600);
    EXPECT_EQ(Kernel()->GetServerDays(), 2u);
}

TEST_F(KernelLists, MailsAreWordedByKindAndListedNewestFirst) {
    NewMail(1, 100, eMailTypePVPDayReward, "3");
    NewMail(2, 300, eMailRirHolidaySmall);
    NewMail(3, 200, eMailTypeSystem);
    // Times 300, 200 and 100 put mail 1 last, although it came first. Its title "3" is used up as
    // the place in text 609.
    EXPECT_EQ(Kernel()->GetMailByIdx(0)->idMail, 2u);
    EXPECT_EQ(Kernel()->GetMailByIdx(2)->szTitle, "<608>");
    EXPECT_EQ(Kernel()->GetMailByIdx(2)->szContext, "You came 3. <8280>");

    const _stMailInfo& holiday = ReadMail(2, R"({"ent":"a","enc":"b","cnt":"Feast","cnc":"Enjoy"})");
    EXPECT_EQ(holiday.szTitle, "Feast");
    EXPECT_EQ(holiday.szContext, "Enjoy<663> <8280>");
    EXPECT_EQ(holiday.ucFlag, eMFGet);
    EXPECT_EQ(ReadMail(3, R"("ent" "enc")").szContext, R"("ent" "enc" <8280>)");

    // Mail 9 is not in the list and sends nothing. The one frame is a 4 followed by the id 3 in
    // four little-endian bytes.
    Kernel()->DeleteMail(9);
    Kernel()->DeleteMail(3);
    EXPECT_EQ(server.NextFrame()->_data, (Bytes{4, 3, 0, 0, 0}));
    EXPECT_FALSE(server.NextFrame());
}

TEST_F(KernelLists, MailsOfTheSameSecondLieAsAnExchangeSortLeavesThem) {
    RecordList<_stMailInfo> sorted;
    for (uint32_t id = 0; id < 40; ++id) {
        auto mail = std::make_shared<_stMailInfo>();
        // Squares modulo 7 give only 0, 1, 2 and 4, so the 40 mails are full of ties. Sorting
        // after each arrival matters too, since an exchange sort is not stable.
        mail->uCreateTime = id * id % 7;
        Kernel()->AddMail(mail);
        sorted.push_back(mail);
        ExchangeSort(sorted, [](const auto& a, const auto& b) { return a->uCreateTime < b->uCreateTime; });
    }
    EXPECT_EQ(Kernel()->_listMail, sorted);
}

TEST_F(KernelLists, ChatIsFilteredTrimmedAndAnnounced) {
    Chat(eCCWorld, kRoleId, {"<b>mine"});
    EXPECT_EQ(Kernel()->GetChatInfoByIDX(eCCWorld, 0)->szContext, "(b>mine");
    EXPECT_EQ(screens.Take(), Lines());
    Chat(eCCGuild, 5, {"so rude", "hello"});
    EXPECT_EQ(Kernel()->GetChatListAmount(eCCGuild), 1u);
    Chat(static_cast<eChatChannel>(6), 5, {"nowhere"});
    Chat(eCCWorld, 5, Lines(100, "x"));
    // One announcement for a batch, not for a line; the player's own line and the unknown channel
    // 6 gave none.
    EXPECT_EQ(screens.Take(), (Lines{"new chat 4", "new chat 1"}));

    Chat(eCCWorld, 6, Lines(103, "y"));
    // 1 + 100 + 103 lines came in, and the oldest one was trimmed. Index 0 is therefore a line of
    // talker 5, which the complaint blanks without removing it.
    EXPECT_EQ(Kernel()->GetChatListAmount(eCCWorld), 203u);
    Deliver(Action(actionComplainPlayerTalk, 5));
    EXPECT_EQ(Kernel()->GetChatInfoByIDX(eCCWorld, 0)->szContext, "");
    EXPECT_EQ(Kernel()->GetChatInfoByIDX(eCCWorld, 202)->szContext, "y");
}

TEST_F(KernelLists, ApplicationsSentAgainReplaceTheOldOnes) {
    MSG_INFO_RANK_LIST list;
    list.ucRankType = eRTGuildApplyListResult;
    list.listGuildApply = {std::make_shared<_stGuildApply>()};
    Deliver(list);
    // The applicant's id is the same in both deliveries, which makes the second an update.
    list.listGuildApply[0]->uLev = 9;
    Deliver(list);
    ASSERT_EQ(Kernel()->GetGuildApplyAmount(), 1u);
    EXPECT_EQ(Kernel()->GetGuildApplyPlayerInfoByIDX(0)->uLev, 9u);
}

TEST_F(KernelLists, TheLadderTakesBroadcastsAndRenumbersItsPlaces) {
    MSG_INFO_RANK_LIST ladder;
    ladder.ucRankType = eRTBasePvpRank;
    for (uint32_t place = 1; place <= 50; ++place)
        ladder.listRankInfo.push_back(Entry(200000 + place, place * 10, 1000 - place));
    Deliver(ladder);

    MSG_INFO_ACTION broadcast = Action(actionPVPTopBC, 0, {0, 1, 3});
    broadcast.arrPvpBC = {Entry(kRoleId, 25, 998), Entry(100000, 1, 5000)};
    Deliver(broadcast);
    // The player makes 51 rows, and row 200050 drops off. Had p100000 been added as well, 200049
    // would have gone too.
    EXPECT_EQ(Kernel()->GetRankListCnt(eRTBasePvpRank), 50u);
    EXPECT_EQ(Kernel()->GetMyRankInRankList(eRTBasePvpRank), 3u);
    EXPECT_EQ(Kernel()->GetRankMemberByIdx(eRTBasePvpRank, 49)->idRole, 200049u);
    EXPECT_EQ(screens.Take(), Lines{"banner p100007 beat p100000 for place 3"});
}

TEST_F(KernelLists, RankingRequestsWaitForTheirIntervalUntilAReconnect) {
    const auto asks = [&](uint32_t time) {
        SetServerTime(time);
        Kernel()->CheckRequestRankList(eRTPowerRank, 600);
        return server.NextFrame().has_value();
    };
    EXPECT_TRUE(asks(kNow));
    EXPECT_FALSE(asks(kNow + 599));
    EXPECT_TRUE(asks(kNow + 600));
    // The reconnect forgets the time of the last request, so the same second is allowed again.
    Kernel()->OnReconnectBegin();
    EXPECT_TRUE(asks(kNow + 600));

    for (const int32_t page : {-1, 10}) {
        Kernel()->CheckRequestPeakPVPRank(page);
        EXPECT_EQ(Kernel()->GetPeakRankInfoByIdx(page, -1), nullptr);
    }
    EXPECT_FALSE(server.NextFrame());
}

TEST_F(KernelLists, AProfileIsKeptForFifteenMinutes) {
    MSG_INFO_ACTION reply = Action(actionWRequestPlayerInfo, 0, {1});
    reply.stRoleInfo = std::make_shared<_stRoleInfo>();
    reply.stRoleInfo->idRole = 200001;
    Deliver(reply);
    SetServerTime(kNow + 899);
    EXPECT_TRUE(Kernel()->GetPlayerInfoFromPool(200001));
    SetServerTime(kNow + 900);
    EXPECT_FALSE(Kernel()->GetPlayerInfoFromPool(200001));
    EXPECT_EQ(Kernel()->GetPlayerInfoFromPool(kRoleId).get(), &Data());
}

}  // namespace
}  // namespace tarnvale
