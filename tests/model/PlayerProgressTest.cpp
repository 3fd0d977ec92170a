/*
 * Exercises the player's counters and progress: balances, missions, shops, purchases, funds, arena
 * and campaign results, guild scores, and what a new day, week or season clears. Cases prepare
 * `record` and the tables, call `SignIn`, then play the part of server replies and user actions
 * and check `record`, the `windows` notes and the requests in `sent`. The player works on that
 * same `record`, so some cases change it after signing in to set up their next step. Time stands
 * at `kNow` until `SetServerTime` moves it, and a guild's totals are read from the kernel, after
 * `JoinGuild`.
 */
#include "core/kernel/GameKernel.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/GuildConfig.h"
#include "data/tables/IdleConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "data/tables/RankRecordRewardConfig.h"
#include "data/tables/RobotConfig.h"
#include "engine/base/Json.h"
#include "model/PlayerFixture.h"
#include "net/wire/SocialRecords.h"

namespace tarnvale::player_test {
namespace {

using PlayerProgressTest = PlayerFixture;

TEST_F(PlayerProgressTest, ABalanceNeverWraps) {
    SignIn();
    struct Case {
        uint32_t balance;
        int32_t delta;
        uint32_t expected;
    };
    // A change that would pass either end stops there: 4 - 5 gives 0, and UINT32_MAX - 1 + 5 gives
    // UINT32_MAX. INT32_MIN is included because its negation does not fit in an int32_t, so a
    // plain `-delta` would overflow.
    for (const Case& c : {Case{6, -5, 1}, {4, -5, 0}, {7, INT32_MIN, 0}, {UINT32_MAX - 1, 5, UINT32_MAX}}) {
        player->SetMoney(eMoneyCoin, c.balance);
        player->AddCoin(c.delta);
        EXPECT_EQ(player->GetCoin(), c.expected);
    }
}

TEST_F(PlayerProgressTest, ReplyWordsOutOfRangeChangeNothing) {
    Own(1).arrEquip[0] = *ItemRecord(10, kSword);
    record->listBackpack = {ItemRecord(1, kGem1), ItemRecord(2, kRelic)};
    SignIn();
    const std::string before = record->ToJson().Dump();
    // The first value past each array, and then far ones.
    for (uint32_t far : {0u, 1000u, 0x7FFFFF00u, 0xFFFFFF00u}) {
        // The constant added to `far` is the first index not allowed. The two largest values are
        // there for signed conversions: 0xFFFFFF00 read as an int32_t is -256, which would pass a
        // test against the upper bound alone.
        player->SetMoney(far + 30, 1);
        player->AddMoney(far + 30, 1);
        player->UnlockFaceFrame(far + 50);
        player->SetNewFunctionOpenMask(static_cast<_eSystemLockType>(far + 64));
        player->SetAchievementData(far + 40, 1);
        player->NewActivitySetLordTrialMissionData(far + 50, 1, true);
        player->AddMissionTime(far + 2, 0, 1);
        player->AddMissionTime(0, far + 30, 1);
        player->MissionActivityAddMissionData(far + 20, 1);
        player->MissionActivitySetMissionData(far + 20, 1);
        player->MissionActivityGetReward(far + 20, 1);
        player->MissionActivityGetReward(1, far + 32);
        player->NewActivityGetLordTrialMissionReward(far + 64);
        player->LineMissionOnFinish(far + 2, 1);
        player->OnMissionGetScore(far + 2, 0, 1, 1, 1, 1);
        player->SetPeakPvpProtectTeam(far + 3, 1, 1, 1, 1, 1, 1);
        player->MolinUnmountEquipment(1, far + 4);
        // The hero and relic 2 are real and only the slot is wrong, so the slot has to be checked
        // before the relic leaves the backpack. The gem in the `GodEquipmentEmbed` call below is
        // the same case.
        player->RelicEquipmentMount(1, far + 2, 2);
        player->RelicEquipmentUnmount(1, far + 2);
        player->GodEquipmentActive(far + 9);
        player->GodEquipmentUpgrade(far + 9, 1, 1);
        player->GodEquipmentBreak(far + 9, 1);
        player->GodEquipmentBlessing(far + 9, 0, 1);
        player->GodEquipmentBlessing(1, far + 10, 1);
        player->GodEquipmentEmbed(1, far + 3, kGem1);
        player->GodEquipmentUnEmbed(far + 9, 0);
        player->InbornUpgrade(eMoneyCoin, 1, far + 16, 1);
        player->InbornReset(far + 2, 1);
        player->GuildImmolate(far + 3, 1, 1, 1);
        player->OnShopBuy(far + 99, 1);
        player->OnShopReflash(far + 7, std::vector<uint32_t>(15, 1), 1);
        // Shop 0 exists, but its list is one entry shorter than the 15 used above, and it is
        // refused as a whole.
        player->OnShopReflash(0, std::vector<uint32_t>(14, 1), 1);
        player->ActiveConditionPack(far + 20, 1, 1, 0);
        player->OnFundGetReward(far + 15, 1, 1);
        player->OnIAP(far + 99);
        player->UseItem(far + 999);
        player->ChallengeFinish(static_cast<_eActivityType>(far + 29), 1, 1, 1, 1);
        player->RankRecorderInfoInitialize(far + 19, 1);

        EXPECT_EQ(player->GetMoney(far + 30) + player->GetLineMissionValue(far + 2), 0);
        EXPECT_FALSE(player->IsUnlockFaceFrame(far + 50) || player->IsFundCanGet(far + 15, 0, false) ||
                     player->IsFundGot(far + 15, 0, true) || player->HolidayStampHasCollect(far + 64) ||
                     player->RankRecorderHasReward(far + 19) || player->IsLineMissionCanFinish(far + 2, 1000));
    }
    // Comparing the whole record as text also catches a write that landed in a neighbouring field.
    EXPECT_EQ(record->ToJson().Dump(), before);
    EXPECT_EQ(Contents(), (Stacks{{kGem1, 1}, {kRelic, 1}}));
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(PlayerProgressTest, UnlocksAreAnnouncedInOrderAndMarkedOnce) {
    GameDataConfig& game = Edit(Tables()->GetGameConfig());
    for (int lock : {33, 4, 9}) game.arrLock_Condition[lock] = {5};
    game.arrLock_Tips[33] = game.arrLock_Tips[4] = GameText("Open");
    SignIn();
    EXPECT_FALSE(player->IsNewFunction(eSLockGuildShop));
    // Level 5 opens all three locks. They are announced by ascending index, not in the order they
    // were set up, and lock 9 stays silent because it has no tip text.
    player->SetLevel(5);
    EXPECT_THAT(windows.unlocked, ElementsAre(4, 33));
    EXPECT_TRUE(player->IsNewFunction(eSLockGuildShop));
    player->SetNewFunctionOpenMask(eSLockGuildShop);
    player->SetNewFunctionOpenMask(eSLockGuildShop);
    EXPECT_FALSE(player->IsNewFunction(eSLockGuildShop));
    // The mask is sent as two 32-bit words, low word first: 2 in the second word is bit 32 + 1 =
    // 33. Marking the same function again sends nothing.
    EXPECT_THAT(sent, ElementsAre(Request{153, 0, 2}));
}

TEST_F(PlayerProgressTest, OnlyAConfirmedRenameUsesTheFreeOne) {
    SignIn();
    player->ChangeName("Wren");
    EXPECT_EQ(record->uMyFlag, 0);
    // The flag that spends the free rename is set here and not in `ChangeName`, so a refused name
    // would not use it up.
    player->OnChangeNameSuccess();
    EXPECT_EQ(record->uMyFlag, 1u << eChangeNameFlag);
    EXPECT_EQ(player->GetName(), "Wren");
}

TEST_F(PlayerProgressTest, TheTrialCountsOnlyWhileItIsOpen) {
    SignIn();
    const auto stores = [&](uint32_t loginDays, uint32_t age, bool force) {
        record->uLoginDays = loginDays;
        // `age` counts from `kNow`. The exchange below sets the counter back to 0, so a value left
        // by one call cannot make the next one look stored.
        SetServerTime(kNow + age);
        player->NewActivitySetLordTrialMissionData(eLTMTPlayerLevelReach0, 9, force);
        return std::exchange(record->arrLordTrialMissionData[0], 0) == 9;
    };
    EXPECT_FALSE(stores(2, 0, false));
    // The third login day opens the trial, and the end is inclusive: exactly 7 days still counts,
    // one second more does not. `force` passes both checks.
    EXPECT_TRUE(stores(3, 7 * kDay, false));
    EXPECT_FALSE(stores(3, 7 * kDay + 1, false));
    EXPECT_TRUE(stores(0, 9 * kDay, true));
}

TEST_F(PlayerProgressTest, TournamentsCloseEachEveningAndOnSundayEvening) {
    JoinGuild();
    SignIn();
    // Monday 10:00, Monday 22:00 and Sunday 22:00. The player's 3 points are two on Monday
    // morning, one on Monday evening, when one of the two tournaments has closed, and none on
    // Sunday evening.
    for (uint32_t time : {kNow, kNow + 12 * kHour, kNow + 6 * kDay + 12 * kHour}) {
        SetServerTime(time);
        player->AddPersonTournamentScores(ePTRTRaceTowerPassType, 1);
        player->AddPersonTournamentScores(ePTRTCampaignPassType, 1);
        player->AddGuildTournamentScores(eGTRTGuildMineType, 1);
    }
    EXPECT_EQ(record->uTournamentScore, 3);
    EXPECT_EQ(Kernel()->GetGuildInfo()->uTournamentSocres, 40);
}

TEST_F(PlayerProgressTest, ArenaFightsUseFreeTriesThenTicketsAndKeepTheBest) {
    Own(1);
    MissionActivityConfig& events = Edit(Tables()->GetMissionActivityConfig());
    events.uPvpActivityWinScores = 10;
    events.uPvpActivityLoseScores = 1;
    record->uPvpTickets = 1;
    SignIn();
    player->SetPvpProtectTeam(0, 1, 0, 0, 0, 2);
    // The first fight uses the free try, the second the ticket, and the third finds neither. A
    // fight paid with a ticket is not added to today's times, and the ticket count stays at 0
    // instead of wrapping.
    for (int fight = 0; fight < 3; ++fight) player->Challenge(eActivityTypePVP, 0, 0);
    EXPECT_EQ(record->arrActivityTodayTimes[eActivityTypePVP], 1);
    EXPECT_EQ(record->uPvpTickets, 0);
    EXPECT_EQ(record->uChallengeTime, kNow);

    player->ChallengeFinish(eActivityTypePVP, 0, 1, 900, 1200);
    // The loss lowers the current rank and score to 800 and 1100, while the maxima keep 900 and
    // 1200. The event gets 10 for the win and 1 for the loss.
    player->ChallengeFinish(eActivityTypePVP, 0, 0, 800, 1100);
    EXPECT_EQ(std::tuple(record->usPVPRank, record->usPVPRankMax, record->uPVPScore, record->uPVPScoreMax),
              std::tuple(800, 900, 1100u, 1200u));
    EXPECT_EQ(record->arrMissionActivityData[eMATPvpHonor], 11);
    EXPECT_EQ(record->uChallengeTime, 0);
    // The request repeats the defence set above: the ids 0, 1, 0, 0, 0 in the data words and the
    // last argument, 2, in the role word.
    EXPECT_EQ(sent, std::vector(2, Request{86, 0, 1, 0, 0, 0, 2}));

    // A VIP level without a row gives no free tries: the fight takes a ticket.
    record->arrActivityTodayTimes[eActivityTypePVP] = 0;
    record->uPvpTickets = 1;
    record->ucVipLevel = 200;
    player->Challenge(eActivityTypePVP, 0, 0);
    EXPECT_EQ(record->arrActivityTodayTimes[eActivityTypePVP], 0);
    EXPECT_EQ(record->uPvpTickets, 0);
}

TEST_F(PlayerProgressTest, CampaignWinsGrantHonourAndAnnounceBetterIdleRates) {
    IdleConfig& idle = Edit(Tables()->GetIdleConfig());
    idle.listIdleCoinPerMinEveryMapLevels = {1, 2, 3};
    idle.listIdleEssencePerMinEveryMapLevels = {1, 1, 2};
    Edit(Tables()->GetMissionActivityConfig()).arrRaceActivityWin[eActivityTypeCampaign] = 5;
    Own(1), Own(2), Own(3, kGod);
    record->arrTeamSetting[eTeamDefault] = {1, 2, 0, 3};
    SignIn();
    player->ChallengeFinish(eActivityTypeCampaign, 1, 1, 0, 0);
    EXPECT_EQ(windows.idleTip, 0) << "only one rate rose";
    // Here both rates rise, coins from 2 to 3 and essence from 1 to 2, so the tip appears. Level 3
    // has no entry in the lists and must leave the tip alone.
    player->ChallengeFinish(eActivityTypeCampaign, 2, 1, 0, 0);
    player->ChallengeFinish(eActivityTypeCampaign, 3, 1, 0, 0);  // beyond the idle lists
    player->ChallengeFinish(eActivityTypeCampaign, 4, 0, 0, 0);
    player->ChallengeFinish(eActivityTypeCampaign, 99, 1, 0, 0);
    EXPECT_EQ(windows.idleTip, 2);
    EXPECT_EQ(player->GetMaxMapLev(), 3);
    // Four of the five fights are wins, and a win gives 5 for each team member of the race: 2 x 5
    // for the humans and 5 for the god. The win at level 99 earns honour too, but does not move
    // the campaign past 3.
    EXPECT_EQ(record->arrMissionActivityData[eMATHonorRaceHuman], 4 * 10);
    EXPECT_EQ(record->arrMissionActivityData[eMATHonorRaceGod], 4 * 5);
    EXPECT_EQ(player->GetMolin(3)->_info->uMask, 1);
}

TEST_F(PlayerProgressTest, StagesKeepTheirHighestStep) {
    record->arrActivityPassStep[eActivityTypeTowerShadow] = 9;
    SignIn();
    // Finishing step 4 after step 9 must not lower the record, the achievement or the player's own
    // rank entry.
    player->ChallengeFinish(eActivityTypeTowerShadow, 4, 1, 0, 0);
    EXPECT_EQ(record->arrAchievementData[eATTowerLevelShadow], 9);
    EXPECT_EQ(player->GetMyRankInfo(eRTTowerRaceShadow)->uKeyValue, 9);

    player->ChallengeFinish(eActivityTypeExpedition, 1, 0, 0, 0);
    EXPECT_EQ(record->arrMissionData[eMMTWeek][eWMTExpeditionLoop], 0);
    player->ChallengeFinish(eActivityTypeExpedition, 1, 1, 0, 0);
    // The weekly mission moves with the win alone, while the daily one counts both fights.
    EXPECT_EQ(record->arrMissionData[eMMTWeek][eWMTExpeditionLoop], 1);
    EXPECT_EQ(record->arrMissionData[eMMTNormal][eDMTExpedition], 2);
}

TEST_F(PlayerProgressTest, ALostExpeditionTargetBecomesARobotOfSimilarPower) {
    Tables()->GetRobotConfig()->_listData.push_back({.idRole = 77, .uLevel = 5, .uTeamPower = 1050});
    record->uTeamPower = 1000;
    record->arrExpeditionTarget = {300000, 300001};
    SignIn();
    // Only the slot of the player that failed to load is filled again. Robot 77 fits because its
    // 1050 is close to the player's own power of 1000.
    player->OnRequestPlayerInfoFailed(300001);
    EXPECT_EQ(record->arrExpeditionTarget[0], 300000);
    EXPECT_EQ(record->arrExpeditionTarget[1], 77);
}

TEST_F(PlayerProgressTest, ShopsMarkTheSlotAndOnlyTheRunShopKeepsStock) {
    record->arrShopInfo[eShopTypeNormal][3] = 7 << 16 | 2;
    record->arrShopInfo[eShopTypeAdventure][6] = 8 << 16 | 1;
    SignIn();
    // An entry holds the item in its upper 16 bits and the stock in its lower 16. The second
    // purchase of 8 finds stock 0; taking one more would borrow from the upper half and turn item
    // 8 into item 7.
    for (uint32_t idShop : {7, 8, 8}) player->OnShopBuy(idShop, 1);
    EXPECT_THAT(record->arrShopItemBuyMask, ElementsAre(1 << 3, 0, 0, 0, 0, 1 << 6, 0));
    EXPECT_EQ(record->arrShopInfo[eShopTypeNormal][3], 7 << 16 | 2);
    EXPECT_EQ(record->arrShopInfo[eShopTypeAdventure][6], 8 << 16);
    EXPECT_EQ(record->arrAchievementData[eATShoppingTimes], 1);
}

TEST_F(PlayerProgressTest, PacksAreListedByWeightAndExpiryUntilBought) {
    record->arrMarketActivePackId = {40, 27, 41, 42, 40};
    record->arrMarketActivePackExpireTime = {kNow + 5, kNow, kNow, kNow + 9, kNow - 1};
    record->uHolidayCardFlag = 33;
    SignIn();
    const auto listed = [&] {
        std::vector<uint32_t> ids;
        for (const DataPairUint& pack : player->GetActiveConditionPackList(false)) ids.push_back(pack.uKey1);
        return ids;
    };
    // Weight comes before expiry, as 41 stands ahead of 40 although it ends sooner. A pack that
    // ends exactly now is still listed, so 41 stays, while the second 40, one second past its end,
    // is dropped.
    EXPECT_THAT(listed(), ElementsAre(42, 41, 40));
    EXPECT_THAT(player->GetActiveConditionPackList(true), IsEmpty());
    player->OnIAP(40);
    EXPECT_THAT(listed(), ElementsAre(42, 41));
    EXPECT_TRUE(player->HolidayStampCurrentChestGot(33, 3));
    EXPECT_FALSE(player->HolidayStampCurrentChestGot(33, 0));
    // Stamp 33 is bit 1 of the second word, since 33 = 32 + 1, hence the value 2 there.
    EXPECT_THAT(record->arrHolidayCardCollectMask, ElementsAre(0, 2));
}

TEST_F(PlayerProgressTest, PurchasesExtendTheCardAndOpenTheFund) {
    MarketDataConfig& market = Edit(Tables()->GetMarketConfig());
    market._arrFundConditionStep[0] = {10, 20, 30};
    market._arrFundConditionStep[5] = market._arrFundConditionStep[10] = {1};
    SignIn();
    EXPECT_FALSE(player->isCanGetFirstIAPReward(0));
    player->OnIAP(1);
    player->OnIAP(1);
    // The second purchase adds its 30 days to the end of the first, not to the current time.
    EXPECT_EQ(record->uSuperMonthcardExpireTime, kNow + 60 * kDay);
    EXPECT_TRUE(player->isCanGetFirstIAPReward(Player::kAnyFirstIAPReward));

    // In loop 1 the last step of the previous loop is added to the condition, so the first step
    // needs 30 + 10 = 40 campaign levels. Reaching it opens the free reward, but the paid one also
    // waits for `OnIAP(2)`.
    player->OnNewFundLoop(1, 1);
    record->uCampaignLevel = 39;
    EXPECT_FALSE(player->IsFundCanGet(0, 0, false));
    record->uCampaignLevel = 40;
    EXPECT_TRUE(player->IsFundCanGet(0, 0, false));
    EXPECT_FALSE(player->IsFundCanGet(0, 0, true));
    player->OnIAP(2);
    player->OnFundGetReward(0, 1, 0);
    EXPECT_FALSE(player->IsFundCanGet(0, 0, false));
    EXPECT_TRUE(player->IsFundCanGet(0, 0, true));

    record->arrFundLoginPassDays[5] = record->arrFundLoginPassDays[10] = 1;
    EXPECT_TRUE(player->IsFundCanGet(5, 0, false));
    EXPECT_FALSE(player->IsFundCanGet(10, 0, false)) << "only the seven-day funds count login days";
}

TEST_F(PlayerProgressTest, ANewDayLeavesWhatBelongsToTheWeekAndTheSeason) {
    _stMolinInfo& hero = Own(1);
    hero.uMask = 1 << 3 | 1 << 20 | 1 << 29;
    hero.uExpiditionHPMillionPercent = 0;
    record->uLoginDays = 13;
    record->ucSpinCurrentRace = 3;
    record->uTournamentScore = 44;
    record->uPVPScoreMax = 1500;
    record->uWelfareFlag = 1 << eSpin1000IAP | 1 << eIAPFirstGot | 1 << eIAPFirstRewardStep1;
    record->arrMissionData[eMMTNormal][0] = record->arrMissionData[eMMTWeek][0] = 5;
    record->arrActivityPassStep[20] = 7;
    record->arrActivityPassStep[21] = 8;
    SignIn();
    for (uint32_t idMarket : {3, 4, 5}) player->OnIAP(idMarket);

    // Login day 13 becomes 14, the last of a week of seven, hence bit 6. The day clears bit 3 of
    // the hero's mask and restores full health, while bits 20 and 29 outlive it. Weekly missions
    // and the weekly limit on 4 also stay.
    player->OnNextDayEvent(false, false);
    EXPECT_EQ(record->uWeekLoginRewardGotFlag, 1 << 6);
    EXPECT_EQ(record->arrAchievementData[eATNolveFans], 14);
    EXPECT_EQ(record->ucSpinCurrentRace, 1);
    EXPECT_EQ(record->uTournamentScoreLastSeason, 44);
    EXPECT_EQ(record->uWelfareFlag, 1 << eIAPFirstRewardStep1);
    EXPECT_EQ(record->usFreeSpin1000Times, 1);
    EXPECT_EQ(record->arrMissionData[eMMTNormal][eDMTLogin], 1);
    EXPECT_EQ(record->arrMissionData[eMMTWeek][0], 5);
    EXPECT_EQ(hero.uMask, 1 << 20 | 1 << 29);
    EXPECT_EQ(hero.uExpiditionHPMillionPercent, 1000000);
    EXPECT_FALSE(player->isIAPLimit(3));
    EXPECT_TRUE(player->isIAPLimit(4));
    EXPECT_FALSE(player->isIAPLimit(5)) << "its limit index lies past the counters";

    // The first flag starts a new week and the second a new season. The best arena score survives
    // the week and is cleared by the season.
    player->OnNextDayEvent(true, false);
    EXPECT_EQ(record->arrMissionData[eMMTWeek][0], 0);
    EXPECT_FALSE(player->isIAPLimit(4));
    EXPECT_EQ(record->uPVPScoreMax, 1500);
    player->OnNextDayEvent(false, true);
    EXPECT_EQ(record->uPVPScoreMax, 0);

    player->OnXGameNewSeason(eXGRTDoubleTowerTotal);
    EXPECT_EQ(record->arrActivityPassStep[21], 6);
    EXPECT_EQ(hero.uMask, 1 << 29);
}

TEST_F(PlayerProgressTest, AHandInMissionDrawsOnBothBackpacks) {
    record->arrLineMission = {1000};
    record->listBackpack = {ItemRecord(1, kOre, 3)};
    record->listAdventureBackpack = {ItemRecord(2, kOre, 4)};
    SignIn();
    EXPECT_EQ(player->GetLineMissionValue(eLMTMainLine), 7);
    EXPECT_TRUE(player->IsLineMissionCanFinish(eLMTMainLine, 1000));
    // The mission's value is the sum over both backpacks, 3 + 4, and handing in must take from
    // both: drawing on the first alone would leave 4 behind.
    player->LineMissionOnFinish(eLMTMainLine, 1000);
    EXPECT_EQ(player->GetCurrentLineMissionId(eLMTMainLine), 1001);
    for (const auto& backpack : player->_arrBackpack) EXPECT_EQ(backpack->GetItemAmount(), 0);
}

TEST_F(PlayerProgressTest, RecordsAndLogsAreKeptInOrder) {
    Edit(Tables()->GetRankRewardConfig())._listData[1] = {{}, {._gtFirstBC = GameText("{0} reached {1}")}};
    record->arrRankRecorderRewardMask[1] = 1;
    SignIn();
    player->RankRecorderInfoInitialize(1, 1);
    EXPECT_FALSE(player->RankRecorderHasReward(1));
    auto holder = std::make_shared<_stRankPlayerBase>();
    holder->szName = "Wren";
    // Mask value 1 means the first reward is already taken, so nothing was waiting before this new
    // record. The holder is kept as the same object, not as a copy.
    player->RankRecorderOnNew(1, 40, 1, holder, 1);
    EXPECT_EQ(windows.banner, "Wren reached 40");
    EXPECT_EQ(player->RankRecorderGetPlayerInfo(1, 1), holder.get());
    EXPECT_TRUE(player->RankRecorderHasReward(1));

    const auto log = [](uint32_t id, uint32_t time) {
        auto entry = std::make_shared<_stBattleLog>();
        entry->id = id;
        entry->ucBattleType = eActivityTypePVP;
        entry->uTime = time;
        return entry;
    };
    // The flag marks the full list, which is kept in the order given. A later single entry
    // replaces the one with its id in place, or else goes to the front, giving 3, 1, 2. A list of
    // two without the flag adds nothing.
    player->AddBattleLog({log(1, 0), log(2, 0)}, true);
    player->AddBattleLog({log(2, 9)}, false);
    player->AddBattleLog({log(3, 0)}, false);
    player->AddBattleLog({log(4, 0), log(5, 0)}, false);
    ASSERT_EQ(player->GetBattleLogAmount(eActivityTypePVP), 3);
    EXPECT_EQ(player->GetBattleLogByIndex(eActivityTypePVP, 0)->id, 3);
    EXPECT_EQ(player->GetBattleLogByIndex(eActivityTypePVP, 2)->uTime, 9);
}

TEST_F(PlayerProgressTest, DonationsAndMissionScoresCountForTheGuild) {
    Edit(Tables()->GetGuildConfig()).vecImmolateCost = {{kOre, 2}, {kOre, 9}};
    record->listBackpack = {ItemRecord(1, kOre, 20)};
    JoinGuild();
    SignIn();
    player->GuildImmolate(eGuildImmolateNormal, 5, 0, 0);
    // This kind of donation takes no ore; only the first one paid its 2. The guild score is 5 + 6
    // + 7 = 18, and its match with the 18 ore left is chance.
    player->GuildImmolate(eGuildImmolateCoin, 6, 70, 80);
    player->OnMissionGetScore(eMMTWeek, 0, 1, 30, 7, 9);
    EXPECT_EQ(Contents(), (Stacks{{kOre, 18}}));
    EXPECT_EQ(record->uGuildTodayScore, 18);
    EXPECT_EQ(Kernel()->GetGuildInfo()->uExp, 18);
    EXPECT_EQ(Kernel()->GetGuildInfo()->uTournamentSocres, 10 + 10 + 40);
    EXPECT_EQ(player->GetMoney(eMoneyLuxuryPass), 9);
}

TEST_F(PlayerProgressTest, ThePassLevelIsTheLastStepReachedAndItemTextsAddTheAmount) {
    Edit(Tables()->GetMarketConfig())._arrFundConditionStep[eMarketItemFundTypeLuxuryPass] = {100, 200, 300, 250};
    SignIn();
    // The steps need not ascend, and the level is the last step whose condition is met: 250 points
    // meet step 4 at 250 and give level 4, although step 3 asks for 300.
    for (const auto& [points, level] : {std::pair{0u, 0u}, {99u, 0u}, {100u, 1u}, {249u, 2u}, {250u, 4u}, {999u, 4u}}) {
        player->SetMoney(eMoneyLuxuryPass, points);
        EXPECT_EQ(player->GetLuxuryPasscardLevel(), level) << points;
    }

    player->ShowGetItemPopTxt(kGem1, 12);
    EXPECT_EQ(windows.popText, Tables()->GetItemConfig()->GetItemData(kGem1)->getName() + " +12");
    windows.popText.clear();
    player->ShowGetItemPopTxt(9999, 12);
    EXPECT_EQ(windows.popText, "") << "an item without a row shows nothing";

    // A second item id of 0 means there is no second item, so its count of 5 is ignored.
    player->ShowItemResult(kGem1, 3, 0, 5);
    EXPECT_EQ(windows.rewards, (Stacks{{kGem1, 3}}));
    player->ShowItemResult(kGem1, 3, kOre, 5);
    EXPECT_EQ(windows.rewards, (Stacks{{kGem1, 3}, {kOre, 5}}));
}

TEST_F(PlayerProgressTest, RequestsCarryTheirWordsInPlace) {
    SignIn();
    // The five hero ids fill the data words, while the team and the weapon slot share the role
    // word, one in each 16-bit half.
    player->RequstTeamSet(eTeamAdvanture, eGodEquipmentSlot2, 1, 2, 3, 4, 5);
    player->OnVideoReward();
    player->OnSharedReward();
    // These two belong to a window, and so ask nothing of the server.
    windows.shown.insert(eUIAdventureResultType);
    player->SetHolidayStampShared(true);
    player->OnVideoReward();
    player->OnSharedReward();
    EXPECT_THAT(sent, ElementsAre(Request{80, 1, 2, 3, 4, 5, 0x70003}, Request{94}, Request{95}));

    // Players who have spent 30 get the video's reward without watching it.
    record->uTotalIAP = 29;
    EXPECT_FALSE(player->IsRewardVideoSkip());
    record->uTotalIAP = 30;
    EXPECT_TRUE(player->IsRewardVideoSkip());
}

}  // namespace
}  // namespace tarnvale::player_test
