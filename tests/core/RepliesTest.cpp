/*
 * Delivers server replies to a player with known balances and items and checks what they change in
 * the data, show on the screens or ask of the server. The fixture fills the player record and
 * enters the game; a test then builds a message, usually with Action, delivers it and reads the
 * result back from Data, LocalPlayer, Kernel or the captured screen lines. Since screens.Take also
 * empties its list, lines from one step don't show up in the next. The last test sweeps the action
 * codes up to 220 with extreme words.
 */
#include "core/KernelFixture.h"
#include "data/DataManager.h"
#include "data/tables/MolinDataConfig.h"
#include "engine/base/Json.h"
#include "map/BlockTypes.h"
#include "support/FightTables.h"

namespace tarnvale {
namespace {

class Replies : public KernelFixture {
protected:
    Replies() {
        // Set before EnterGame, since the tests count from these figures: 100 diamonds, 1000 coins
        // and three rings. Rings do not stack, so each has an item id of its own, which lets a
        // test tell them apart.
        record.arrMoney[eMoneyDiamond] = 100;
        record.arrMoney[eMoneyCoin] = 1000;
        record.listBackpack = {Stack(1, kRing, 1), Stack(2, kRing, 1), Stack(3, kRing, 1)};
        EnterGame();
    }

    static uint32_t Owned(uint32_t idData) { return LocalPlayer()->GetBackPackage()->QueryItemAmount(idData); }

    // A reply with every record that any code carries.
    static MSG_INFO_ACTION FullAction(uint32_t code, uint32_t word) {
        MSG_INFO_ACTION reply = Action(code, word, {word, word, word, word, word});
        reply.stRoleBase = Entry(word);
        reply.arrPvpBC = {Entry(word), Entry(word)};
        reply.stGuildInfo = std::make_shared<_stGuildInfo>();
        reply.stRoleInfo = std::make_shared<_stRoleInfo>();
        reply.stCopymapInfo = std::make_shared<_stCopymapInfo>();
        reply.listUInt = {word, word};
        return reply;
    }

    // Two messages are needed: the first creates guild 55 with a member count of 2, the second
    // brings the members and names the same guild in uData1. In uKeyValue the billions stand for
    // the job and the rest for the score, so the founder's 2000000000 is a score of 0.
    void FoundGuild() {
        MSG_INFO_ACTION created = Action(actionGuildCreate);
        created.stGuildInfo = std::make_shared<_stGuildInfo>();
        created.stGuildInfo->idGuild = 55;
        created.stGuildInfo->ucMemCnt = 2;
        Deliver(created);
        MSG_INFO_RANK_LIST members;
        members.ucRankType = eRTGuildMemberListResult;
        members.uData1 = 55;
        members.listRankInfo = {Entry(kRoleId, 2000000000), Entry(200001, 77)};
        Deliver(members);
    }
};

TEST_F(Replies, RewardsAreBookedAndListedWithoutLossesOrHeroStones) {
    MSG_INFO_ACTION reply = Action(actionADReward);
    // Slot 0 is no currency, so its 50 must not be listed. The loss of 30 diamonds is booked but
    // not listed.
    reply.arrMoneyChangeVal[0] = 50;
    reply.arrMoneyChangeVal[eMoneyDiamond] = -30;
    // More than 16 bits hold and more than the stack limit of 9999, yet it is listed as one entry,
    // 5x70000.
    reply.arrMoneyChangeVal[eMoneyCoin] = 70000;
    // The two potion stacks merge into 5001x5, while the rings stay two entries. Item 7777 has no
    // table row and is left out, as is the hero stone.
    reply.arrItemList = {Stack(51, kPotion, 2), Stack(52, kRing, 1), Stack(53, 7777, 1),
                         Stack(54, kPotion, 3), Stack(55, kRing, 1), Stack(56, kHeroStone, 1)};
    Deliver(reply);
    EXPECT_EQ(screens.Take(), Lines{"rewards [] 5x70000 5001x5 5002x1 5002x1"});
    EXPECT_EQ(LocalPlayer()->GetDiamond(), 70u);
    EXPECT_EQ(LocalPlayer()->GetCoin(), 71000u);
    EXPECT_EQ(Owned(kPotion), 5u);
    EXPECT_EQ(Data().ucTodayAdRewardTimes, 1);
    EXPECT_EQ(server.Next<MSG_INFO_ACTION>().usAction, actionMolinSummon);
}

TEST_F(Replies, EachCodeShowsItsRewardsInItsOwnWay) {
    const std::tuple<eActionFlag, uint32_t, Lines> cases[] = {
        {actionOnekeyExchange, 0, {"rewards [<8141>] 5x9"}},
        {actionGetPlayerLevelReward, 0, {}},
        {actionIdleGet, 0, {}},
        {actionCopymapFuncClear, eBFTMonsterKey, {"rewards [<8141>] 5x9", "key"}},
        {actionCopymapFuncClear, eBFTCoin, {"rewards [] 5x9"}},
        {actionCopymapFuncClear, eBFTBreakBox, {"drops 5x9"}},
    };
    for (const auto& [code, role, expected] : cases) {
        MSG_INFO_ACTION reply = Action(code, role);
        reply.arrMoneyChangeVal[eMoneyCoin] = 9;
        Deliver(reply);
        EXPECT_EQ(screens.Take(), expected) << code << " " << role;
    }
    // Without any gain not even an empty reward window appears, though the same code showed one
    // above.
    Deliver(Action(actionOnekeyExchange));
    EXPECT_EQ(screens.Take(), Lines());
}

TEST_F(Replies, EachWordLandsInItsOwnField) {
    using Fields = std::map<std::string, uint32_t>;
    // One reply and its effect. The role 7 used in most rows and the words 11 to 15 all differ, so
    // the value found in a field tells which part of the message it came from: 12 is the second
    // word.
    struct Case {
        uint32_t code;
        uint32_t role;
        Fields fields;
        // The balance is put back to 100 before a case, so a row without a figure here expects the
        // diamonds untouched.
        uint32_t diamonds = 100;
    };
    // The order counts, because the cases share one player. Code 176 clears the targets that 175
    // and 179 have set, and code 182 adds bit 4 to the mask 3 left by 184: 3 + 16 = 19.
    const Case cases[] = {
        {28, 7, {{"ucVipLevel", 12}}},
        {34, 7, {{"uMarketActivePackNewMask", 12}}},
        {39, 7, {{"usPlayerLevelRewardStep", 7}}},
        {40, 7, {{"uWeekLoginRewardGotFlag", 14}}},
        {44, 7, {{"uMyFlag", 12}}, 13},
        {47, 7, {{"ucSpinCurrentRace", 7}}, 11},
        {51, 7, {{"uSpinTotalTimesRewardGetStep", 12}}},
        {57, 7, {{"usMolinSlotExtendSize", 7}}, 11},
        {84, 7, {{"ucTodayExpeditionRewardGotStep", 7}}},
        {88, 7, {{"ucPeakPvpTickets", 7}, {"ucTodayPeakTicketBuyTimes", 11}, {"uPvpTickets", 0}}, 12},
        {89, 7, {{"uPvpStepRewardGotMask", 7}}},
        {93, 7, {{"usTodayQuickIdleTimes", 1}}, 7},
        {105, 7, {}, 11},
        {115, 7, {{"uNewChapterRewardMask", 7}}},
        {124, 7, {{"uMyFlag", 7}}},
        {165, 7, {{"uMonthLoginDayRewardStep", 7}}},
        {166, 7, {{"uAccumulateLoginDayRewardStep", 7}}},
        {167, 7, {{"uAccumulateSharedRewardStep", 7}}},
        {170, 7, {{"ucMarketEquipmentCurrentRace", 7}}},
        {175, 7, {{"idPeakTarget", 12}, {"ucPeakPvpTickets", 13}}},
        {177, 7, {{"usPeakPvpRank", 11}}},
        {179, 7, {{"idPeakGuessTarget", 7}}},
        {176, 7, {{"idPeakGuessTarget", 0}, {"idPeakTarget", 0}}},
        {181, 7, {{"ucDiceLoopTimes", 13}, {"ucDiceStep", 14}}, 12},
        {183, 7, {}, 7},
        {184, 3, {{"uDiceLoopRewardMask", 3}}},
        {182, 4, {{"uDiceLoopRewardMask", 19}}},
        {192, 7, {{"ucTournamentChestRewardStep", 12}}},
        {193, 7, {{"ucCampaignSupplyGotStep", 12}}},
        {195, 7, {{"usSpeedBowTodayBuyTimes", 1}, {"usSpeedBowLeaveTimes", 7}}, 11},
        {196, 1, {{"uWelfareFlag", 1 << 13}}},
        {198, 7, {{"uWeekHeroFreeGotMask", 128}}},
        {199, 7, {{"uWeekRaceFreeGotMask", 128}}},
        {201, 2, {}, 11},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.code);
        LocalPlayer()->SetMoney(eMoneyDiamond, 100);
        Kernel()->OnMsgCallback(_MSG_ACTION, Action(each.code, each.role, {11, 12, 13, 14, 15}));
        const Json after = Data().ToJson();
        for (const auto& [name, value] : each.fields) EXPECT_EQ(after[name].Text(), std::to_string(value)) << name;
        EXPECT_EQ(LocalPlayer()->GetDiamond(), each.diamonds);
    }
}

TEST_F(Replies, OnlyTheFirstShareOfADayCountsAsADayOfSharing) {
    for (int share = 0; share < 2; ++share) Deliver(Action(actionShareReward));
    EXPECT_EQ(Data().ucTodayShareTimes, 2);
    EXPECT_EQ(Data().uSharedTimes, 1u);
    EXPECT_EQ(Data().arrAchievementData[eATShereDaytimes], 1u);
    EXPECT_EQ(Data().arrMissionData[eMMTNormal][eDMTShare], 2u);

    Deliver(Action(actionSpin1000Get, 2));
    EXPECT_EQ(Data().uWelfareFlag, 0u);
}

TEST_F(Replies, AShopPurchaseSetsTheBalanceAndIgnoresTheMoneyChanges) {
    MSG_INFO_ACTION reply = Action(actionShopBuy, 1, {1, kPotion, 1, eMoneyCoin, 400});
    // The last word already gives the balance after the purchase, 400 from 1000. Booking the -600
    // on top of it would charge the price twice.
    reply.arrMoneyChangeVal[eMoneyCoin] = -600;
    reply.arrItemList = {Stack(9, kPotion, 4)};
    Deliver(reply);
    EXPECT_EQ(LocalPlayer()->GetCoin(), 400u);
    EXPECT_EQ(Owned(kPotion), 4u);
    EXPECT_EQ(screens.Take(), Lines{"rewards [<8128>] 5001x4"});
}

TEST_F(Replies, DispatchMissionsAreRefreshedAssignedAndPaidForWithoutWrapping) {
    Data().arrMolinMission[1].uMissionFinishTime = 0xFFFFFFFF;
    // The words become the missions of the slots, the last one, 15, landing in slot 4. A role of
    // all ones must neither count as a refresh nor cost diamonds.
    Deliver(Action(actionMolinMissionReflash, 0xFFFFFFFF, {11, 12, 13, 14, 15}));
    EXPECT_EQ(Data().arrMolinMission[1].uMissionFinishTime, 0u);
    EXPECT_EQ(Data().arrMolinMission[4].idMission, 15);
    EXPECT_EQ(Data().usTodayMolinMissionReflashTimes, 0u);
    EXPECT_EQ(LocalPlayer()->GetDiamond(), 100u);

    Deliver(Action(actionMolinMissionAssign, 2, {7, 8, 9, kNow, 60}));
    EXPECT_EQ(Data().arrMolinMission[2].arrMolinId, (std::array<uint32_t, 3>{7, 8, 9}));
    Deliver(Action(actionMolinMissionFinish, 2, {0, 21, 0, 61}));
    EXPECT_EQ(Data().arrMolinMission[2].idMission, 21);
    EXPECT_EQ(LocalPlayer()->GetDiamond(), 0u);
}

// The summon material can be the hero coin itself: each gain is measured against the balance before the reply.
TEST_F(Replies, SummonGainsAreMeasuredBeforeEitherBalanceIsSet) {
    struct Gains : SpinResultScreen {
        void SetShowItemResult(const ItemList& items, const std::string&) override {
            for (const auto& item : items) seen.emplace_back(item->GetInfo()->idData, item->GetInfo()->usOverlay);
        }
        std::vector<std::pair<uint32_t, uint32_t>> seen;
    } gains;
    // A reference into the loaded table, so that the change reaches the handler; the list is
    // emptied again at the end.
    auto& materials = fight_tables::Edit(Tables()->GetMolinConfig())._listMolinDecomposeMaterial;
    materials = {DataPairUint::Alloc(eMoneyMolinCoin, 1)};
    LocalPlayer()->SetMoney(eMoneyMolinCoin, 5);
    Deliver(Action(actionMolinSpin, 0, {0, 0, 0, 20, 20}));
    EXPECT_EQ(LocalPlayer()->GetMoney(eMoneyMolinCoin), 20u);
    // Both new balances are 20 and the old one is 5, hence 15 twice. Measured after the first had
    // been set, the second gain would be 0.
    const std::vector<std::pair<uint32_t, uint32_t>> expected{{eMoneyMolinCoin, 15}, {eMoneyMolinCoin, 15}};
    EXPECT_EQ(gains.seen, expected);
    materials.clear();
}

TEST_F(Replies, StrengtheningUsesUpOnlyTheItemsAfterItsChangeList) {
    MSG_INFO_ACTION reply = Action(actionEquipmentStrengthen);
    // The first number says how many item ids belong to the change list. Here 9 is more than the
    // two that follow, so nothing is used up.
    reply.listUInt = {9, 1, 2};
    Deliver(reply);
    EXPECT_EQ(Owned(kRing), 3u);
    // One changed item, number 1, then 2 and 3 as material: two of the three rings go and item 1
    // stays.
    reply.listUInt = {1, 1, 2, 3};
    Deliver(reply);
    EXPECT_EQ(Owned(kRing), 1u);
    EXPECT_TRUE(LocalPlayer()->GetBackPackage()->GetItem(1));
}

// Without a place a player counts as the last of the arena's 500, and an undecided peak round leads to the next.
TEST_F(Replies, AFightResultReportsThePlacesGainedOrOpensTheNextPeakRound) {
    constexpr uint32_t kUndecided = 0xFFFFFFFF;
    // Place before, place after and the change shown: 500 - 37 = 463 for a newcomer, 37 - 500 =
    // -463 for one who drops out.
    const std::tuple<uint16_t, uint32_t, std::string> places[] = {
        {0, 37, "place 463"}, {37, 0, "place -463"}, {40, 37, "place 3"}, {37, 37, "place 0"}};
    for (const auto& [before, after, change] : places) {
        Data().usPVPRank = before;
        Data().uPVPScore = 1000;
        Deliver(Action(actionChallengeFinish, eActivityTypePVP, {0, 0, 1, after, 1010}));
        EXPECT_EQ(screens.Take(), Lines{"result True score 10 " + change}) << before << " " << after;
        EXPECT_TRUE(screens.IsWndShow(eUIBattleResultType));
        screens.HideAllWnd();
    }

    Data().idPeakTarget = 42;
    Data().usPVPRank = 37;
    for (const uint32_t round : {eActivityTypePeakPVPI, eActivityTypePeakPVPII}) {
        Deliver(Action(actionChallengeFinish, round, {0, 0, 1, kUndecided}));
        EXPECT_EQ(screens.Take(), Lines()) << round;
        EXPECT_TRUE(screens.IsWndShow(eUISelectTeamType));
        EXPECT_FALSE(screens.IsWndShow(eUIBattleResultType));
        screens.HideAllWnd();
    }
    Deliver(Action(actionChallengeFinish, eActivityTypePeakPVPIII, {0, 0, 1, kUndecided}));
    EXPECT_TRUE(screens.IsWndShow(eUIBattleResultType));
    EXPECT_EQ(Data().usPVPRank, 37);
}

TEST_F(Replies, AShortListOfArenaTargetsEmptiesTheOtherSlots) {
    // The 9s show up any slot that the reply fails to clear; the expected array holds 2001 and
    // four zeros.
    Data().arrPVPTargets.fill(9);
    MSG_INFO_ACTION reply = Action(actionReflashPvpTargets, 0, {0, 1});
    reply.arrPVPTargets[0] = std::make_shared<_stRoleSynch>();
    reply.arrPVPTargets[0]->idRole = 2001;
    Deliver(reply);
    EXPECT_EQ(Data().arrPVPTargets, (std::array<uint32_t, 5>{2001}));
    EXPECT_EQ(Kernel()->GetPvpTargetInfo(1), nullptr);
}

TEST_F(Replies, GuildJobsKeepTheScoreAndEndWithTheMembership) {
    FoundGuild();
    EXPECT_EQ(Data().ucGuildJob, eGuildJobLeader);
    EXPECT_EQ(server.Next<MSG_INFO_ACTION>().uData1, 55u);
    Deliver(Action(actionGuildWSetAdmin, 200001, {1}));
    // 77 plus one billion for the admin job: the score must outlive the change of job.
    EXPECT_EQ(Kernel()->GetGuildInfo()->GetGuildMember(200001)->uKeyValue, 1000000077u);

    Deliver(Action(actionGuildWApplyJoin));
    EXPECT_EQ(Kernel()->GetGuildApplyAmount(), 0u);
    Deliver(Action(actionGuildWKickMember, 200001, {1}));
    EXPECT_EQ(Kernel()->GetGuildInfo()->ucMemCnt, 1);
    EXPECT_EQ(Kernel()->_listGuildBlog.at(0)->uOption, static_cast<uint32_t>(eGOPKick));

    for (const eActionFlag end : {actionGuildWKickMember, actionGuildWBreak}) {
        FoundGuild();
        Deliver(Action(end, kRoleId));
        EXPECT_EQ(Data().idGuild + Data().ucGuildJob, 0u);
        EXPECT_EQ(Kernel()->GetGuildInfo(), nullptr);
        EXPECT_FALSE(screens.IsWndShow(eUIGuildLobbyType));
    }
}

TEST_F(Replies, GuildNoticesTouchOnlyWhatIsLoaded) {
    // A refusal carries no guild record, which a reason of 0 would bring (that one reads as a success).
    const std::pair<uint32_t, Lines> refusals[] = {{1, {"tip <8139>"}}, {2, {"tip <8010>"}}, {3, {}}};
    for (const auto& [reason, tip] : refusals) {
        Deliver(Action(actionGuildCreate, 0, {0, reason}));
        EXPECT_EQ(screens.Take(), tip) << reason;
    }

    // Another player joins while the own guild has not arrived: his application goes, nothing else is there to change.
    auto apply = std::make_shared<_stGuildApply>();
    apply->idPlayer = 200001;
    Kernel()->AddGuildApply(apply);
    MSG_INFO_ACTION joined = Action(actionGuildWApplyAccept, 0, {0, 55});
    joined.stRoleBase = Entry(200001);
    Deliver(joined);
    EXPECT_EQ(Kernel()->GetGuildApplyAmount(), 0u);
    EXPECT_EQ(Kernel()->GetGuildInfo(), nullptr);
    EXPECT_EQ(Data().idGuild, 0u);

    FoundGuild();
    MSG_INFO_ACTION other = Action(actionGuildWGetInfo);
    other.stGuildInfo = std::make_shared<_stGuildInfo>();
    other.stGuildInfo->idGuild = 56;
    Deliver(other);
    EXPECT_EQ(Kernel()->GetGuildInfo()->idGuild, 55u);

    const size_t logged = Kernel()->_listGuildBlog.size();
    // Up to level 4 and down to 3: the level follows both notices, but the log grows by one entry.
    Deliver(Action(actionGuildWLevelExpTC, 4, {900}));
    Deliver(Action(actionGuildWLevelExpTC, 3, {100}));
    EXPECT_EQ(Kernel()->GetGuildInfo()->ucLevel, 3);
    EXPECT_EQ(Kernel()->_listGuildBlog.size(), logged + 1);

    Kernel()->GetGuildInfo()->ucMemCnt = 0;
    Deliver(Action(actionGuildWKickMember, 200001, {1}));
    EXPECT_EQ(Kernel()->GetGuildInfo()->ucMemCnt, 0);
}

TEST_F(Replies, ABitNumberOutOfRangeSkipsOnlyItsOwnStep) {
    Deliver(Action(actionIAPFirstRewardPack, 0xFFFFFFF1));  // would wrap round to bit 0
    EXPECT_EQ(Data().uWelfareFlag, 1u << eIAPFirstGot);
    // A 32-bit mask ends at bit 31, so 33 must set nothing, and 31 is the last number that still
    // counts.
    Deliver(Action(actionGetVipLevelReward, 33));
    Deliver(Action(actionGetVipLevelReward, 31));
    EXPECT_EQ(Data().uVipLevelRewardMask, 1u << 31);
}

TEST_F(Replies, ExactlyTheUnappliedCodesAreLoggedAndNoWordBreaksAHandler) {
    const std::set<uint32_t> unapplied = {0,   1,   2,   3,   4,   5,   6,   7,   8,   13,  15,  16,  17,  18,
                                          21,  22,  32,  52,  56,  58,  63,  80,  83,  97,  112, 116, 118, 119,
                                          121, 122, 123, 135, 138, 139, 151, 152, 153, 171, 173, 185, 186, 187,
                                          202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 220};
    for (uint32_t code = 0; code <= 220; ++code) {
        if (code >= actionRoleEnterMapI && code <= actionRoleEnterMapIV) continue;
        // 40 is too large for a bit number in a 32-bit mask; 0x80000000 and 0xFFFFFFFF turn
        // negative when read as signed.
        for (const uint32_t word : {0u, 1u, 40u, 0x80000000u, 0xFFFFFFFFu}) {
            errors.clear();
            const int refreshes = screens.refreshes;
            ASSERT_NO_THROW(Kernel()->OnMsgCallback(_MSG_ACTION, FullAction(code, word))) << code << " " << word;
            Log::Deliver();
            // The expected count is a bool: exactly one such line for an unapplied code, none for
            // the others. Clearing the errors before each call keeps the counts apart.
            EXPECT_EQ(std::ranges::count(errors, Format("OnMsgCallback_Action CMD1008 ACTION{0}", code)),
                      unapplied.contains(code))
                << code;
            EXPECT_EQ(screens.refreshes > refreshes, code < actionServerMessageTip || code > actionServerMessageUrl)
                << code;
        }
    }
}

}  // namespace
}  // namespace tarnvale
