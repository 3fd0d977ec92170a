/*
 * Feeds small in-memory tables to the table set and checks the economy configs built from them. A
 * test typically describes rows with TableText, passes them to LoadTables under their table names
 * and reads the result through Tables(). Row numbers start at 1, an id left unset in column 0 is
 * the row number, and a list given to Column fills that column downwards from row 1. Expected
 * errors are matched in the order they were reported; a "Load Data Failed!" among them tells a
 * failed step from a bad cell that was merely passed over.
 */
#include "TableTest.h"
#include "data/tables/ActivityConfig.h"
#include "data/tables/DroptableDataConfig.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/GuildConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "data/tables/MolinMissionConfig.h"
#include "data/tables/PetConfig.h"
#include "data/tables/RankRecordRewardConfig.h"
#include "data/tables/ShopDataConfig.h"
#include "data/tables/StrengthenConfig.h"
#include "data/tables/XGameplayDataConfig.h"

namespace tarnvale {

namespace {

using EconomyTables = TableTest;
using testing::FieldsAre;

// The stray type 55 costs only its own row of m_config_open. No m_config is supplied, so reading
// its row 1 fails step 0, yet the PVP lock read before it stays usable.
TEST_F(EconomyTables, LocksSurviveAStrayTypeAndEmptySettings) {
    LoadTables({{"m_config_open", TableText(8).Row({{0, 55}}).Row({{0, eSLockPVP}, {2, 10}, {6, "Open"}})}});
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("open, row 1, column 0"), HasSubstr("m_config, row 1"), "Load Data Failed!0"));
    const GameDataConfig& game = *Tables()->GetGameConfig();
    EXPECT_THAT(game.arrLock_Condition[eSLockPVP], ElementsAre(10, 0, 0, 0));
    EXPECT_EQ(game.arrLock_Tips[eSLockPVP].GetText(), "Open");
    EXPECT_EQ(game.arrLock_Tips[eSLockShop].GetText(), "");
}

TEST_F(EconomyTables, SettingsSitInTheirRows) {
    TableText settings(18);
    // Rows carry their own number, so an expected value tells which row was read: 26 comes from
    // row 26, and 1500 from column 3 of row 150.
    for (int row = 1; row <= 150; ++row) settings.Row({{2, row}, {3, row * 10}, {17, row}});
    // These rows are read as pairs joined by '-', unlike row 45, which uses '~'.
    for (const int row : {32, 38, 40, 41}) settings.Set(row, {2, Format("1-{0}", row)});
    LoadTables({{"m_config_open", TableText()}, {"m_config", settings.Set(45, {2, "2~9"})}});
    const GameDataConfig& game = *Tables()->GetGameConfig();
    // Held in double precision, where 18 / 100 is not the single-precision 0.18.
    EXPECT_EQ(game._fRestrainDamageAddon.GetVal(), 0.18);
    EXPECT_NE(game._fRestrainDamageAddon.GetVal(), 0.18f);
    EXPECT_EQ(game._fRaceEquipmentAddon.GetVal(), 0.19);
    EXPECT_EQ(game._fOneSkillCardTime.GetVal(), 25.0);
    EXPECT_EQ(game._uKOSkillEnergy, 26u);
    EXPECT_EQ(game.stInitHero[1].uKey2, 41u);
    EXPECT_EQ(game.stTwoInitEnergyStage.uKey2, 9u);
    EXPECT_EQ(game._listPlayerExp.back(), 1500u);
    // The first index counts from zero while rows count from one, hence the 13 of row 13.
    EXPECT_EQ(game._arrIntroductionTeamId[12][4], 13u);
}

TEST_F(EconomyTables, ItemsAreSortedIntoTheirLists) {
    LoadTables({{"m_item", TableText(34)
                               .Row({{0, 30100}, {1, 6}})
                               .Row({{0, 30101}, {1, 6}})
                               .Row({{1, 3}, {2, 4}})
                               .Row({{1, 3}, {2, 4}})
                               .Row({{1, 3}, {2, 10}})
                               .Row({{1, 2}, {11, 4}, {16, 1003}})
                               .Row({{0, 6}})}});
    // Subtype 10 is reported but does not fail the step: item 5 can still be looked up by id
    // below.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("row 5, column 2")));
    const ItemDataConfig& items = *Tables()->GetItemConfig();
    EXPECT_THAT(items.GetRelicEquipmentList(), ElementsAre(items.GetItemData(30100)));
    // Rows 3 and 4 share type 3 and subtype 4. The array ends up with the later one, while the
    // lookup on the next line returns the earlier one.
    EXPECT_EQ(items._arrConsumeItemData[4]->_id, 4u);
    EXPECT_EQ(items.GetItemDataByTypeAndSubType(3, 4)->_id, 3u);
    EXPECT_TRUE(items.GetItemData(5));
    // Row 7 repeats id 6, and the id must still lead to the same item that hero 1003 finds through
    // row 6.
    EXPECT_EQ(items.GetHeroStoneByHeroId(1003), items.GetItemData(6));
    EXPECT_THAT(items.vecDIYHeroItemLib, ElementsAre(6));
}

TEST_F(EconomyTables, APreviewListsItemsThenGroupMembers) {
    LoadTables({{"m_item", TableText(34).Row().Row().Row()},
                {"m_droptable", TableText(23)
                                    .Row({{1, 1}, {3, "1;2"}, {4, 1000000}, {5, 1000001}, {6, 99}, {22, "1;5;300"}})
                                    .Row({{0, 1000000}, {3, "3;4"}})}});
    const DroptableData& drops = *Tables()->GetDroptableConfig()->GetDroptableData(1);
    // Columns 3 and 22 both give item 1, so the amount is 2 + 5 = 7.
    EXPECT_EQ(drops.GetItemOverlayAmount(1), 7u);
    EXPECT_EQ(drops.listDropItem.back().uRate, 300u);
    // Direct items come first, although group 1000000 sits in column 4, ahead of the second item
    // in column 22. The group's "3;4" comes out as 3, 1, 4; group 1000001 has no row and adds
    // nothing.
    EXPECT_THAT(drops.GetPreview(), ElementsAre(FieldsAre(1, 2, 0), FieldsAre(1, 5, 0), FieldsAre(3, 1, 4)));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unknown item 99"), "GetDropItemViewAmount"));
}

TEST_F(EconomyTables, ActivitiesOpenByWeekdayAndScoresReachSteps) {
    LoadTables({{"m_activity",
                 TableText(39).Row({{2, 8}, {3, 1}, {12, 1}, {18, 1}, {28, "1~3"}}).Column(32, {"0", "100", "300"})}});
    const ActivityConfig& activities = *Tables()->GetActivityConfig();
    // The cells in columns 12 and 18 open days 1 and 7, and day 0 answers like day 7. Day 32 is no
    // weekday and has to read as closed.
    for (const uint32_t day : {0, 1, 7}) EXPECT_TRUE(activities.GetData(8, 1, day)) << day;
    for (const uint32_t day : {3, 6, 32}) EXPECT_FALSE(activities.GetData(8, 1, day)) << day;
    EXPECT_EQ(activities.listTowerAcitivtyDataFilter.size(), 1u);
    // The thresholds are 0, 100 and 300. A score of 250 has passed index 1 but not index 2, and
    // exactly 300 already counts as reaching index 2.
    EXPECT_EQ(activities.GetPvpStep(250), 1);
    EXPECT_EQ(activities.GetPvpStep(300), 2);
}

TEST_F(EconomyTables, GuildBossesTakeTurns) {
    LoadTables({{"m_guild", TableText(19).Row({{1, 1}, {3, 500}}).Row().Row({{1, 3}})},
                {"m_guildboss", TableText(9)
                                    .Row({{1, 3}, {2, 1}, {8, 2}})
                                    .Column(9, {"1~1", "2~3"})
                                    .Column(10, {"1", "2"})
                                    .Column(11, {"3", "4"})}});
    const GuildConfig& guild = *Tables()->GetGuildConfig();
    EXPECT_EQ(guild.GetLevelData(1)->fABProductSpeedAddon, 0.05f);
    // The blank row 2 ends the levels, so level 3 below it is not read.
    EXPECT_FALSE(guild.GetLevelData(3));
    EXPECT_TRUE(guild.GetBossData(7, 1));
    EXPECT_FALSE(guild.GetBossData(3, 1));
    // Column 8 holds the number of reward columns, here 2. Columns 10 and 11 each become one inner
    // list, read downwards.
    EXPECT_THAT(guild.arrBossWeekRewardEveryLevel, ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4)));
}

TEST_F(EconomyTables, TheMarketAndItsPools) {
    TableText summons(25);
    // Column 1 alternates between 9 and 8 over seven rows, giving pool 9 four rows and pool 8
    // three.
    for (int row = 0; row < 7; ++row) summons.Row({{1, 9 - row % 2}, {3, row}});
    summons.Column(26, {"10", "50", "100"}).Column(27, {"501", "0", "502"});
    LoadTables({{"m_market", TableText(71)
                                 .Row({{1, 2}, {6, "pack"}, {14, 1}})
                                 .Row({{1, 8}, {2, 3}, {6, "pack"}})
                                 .Row({{1, 2}, {14, 1}})
                                 .Set(1, {54, 7})},
                {"m_market_plus", summons}});
    const MarketDataConfig& market = *Tables()->GetMarketConfig();
    // Rows 1 and 2 share this product id, and the earlier one is returned.
    EXPECT_EQ(market.GetDataByProductId("pack")->_id, 1u);
    EXPECT_EQ(market.GetDataByFundType(3)->_id, 2u);
    EXPECT_EQ(market.GetDataByTypeAndIndex(2, 1, 1)->_id, 3u);
    EXPECT_THAT(market._arrFundIAPRewardDroptable[9], ElementsAre(7, 0, 0));
    // Pools keep the order in which they first appear, so 9 stands before 8.
    EXPECT_EQ(market._listSpinPool[0].id, 9u);
    EXPECT_EQ(market.GetPool(8)->listData.size(), 3u);
    // The 0 in row 2 of column 27 ends the list, so the pair 100 and 502 is not reached.
    EXPECT_EQ(market.listSpinTimeReward.size(), 1u);
}

TEST_F(EconomyTables, AMissionChainEndsAtItsFirstGap) {
    TableText missions(33);
    for (const int mainType : {1000, 1, 1001, 1, 1003, 2001}) missions.Row({{1, mainType}});
    LoadTables({{"m_mission", missions.Set(1, {20, 2}).Column(22, {"8", "9", "10"})}});
    const MissionDataConfig& config = *Tables()->GetMissionConfig();
    // The main line counts up from 1000: 1000 and 1001 are there, 1002 is absent, so 1003 is not
    // counted. The extra line lacks its first number, 2000, so 2001 alone gives 0.
    EXPECT_EQ(config.GetLineMissionDataAmount(eLMTMainLine), 2u);
    EXPECT_EQ(config.GetLineMissionDataAmount(eLMTExtraLine), 0u);
    EXPECT_EQ(config.GetMissionDataByIndex(eMMTWeek, 1)->_id, 4u);
    // Column 20 limits the list to two rewards, which leaves out the 10.
    EXPECT_THAT(config._arrListScoreStepRewardDroptable[eMMTWeek], ElementsAre(8, 9));
}

TEST_F(EconomyTables, TheLapCountMovesTheTournamentColumns) {
    const std::vector<std::string> oneToTen = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    LoadTables({{"m_mission_activity", TableText(40)
                                           .Row({{3, "1;3"}, {4, 2}, {25, 21}})
                                           .Column(15, oneToTen)
                                           .Column(16, {"1", "2"})
                                           .Column(19, {"1", "3"})
                                           .Column(29, oneToTen)}});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("row 7, column 29")));
    const MissionActivityConfig& config = *Tables()->GetMissionActivityConfig();
    EXPECT_EQ(config.vecDiceReward.size(), 3u);
    EXPECT_EQ(config.uTournamentDayHour, 21u);
    EXPECT_EQ(config.arrPersonTournamentScore.back(), 6u);
    EXPECT_EQ(config.arrRaceActivityWin[eActivityTypeExpedition], 9u);
    // Weeks 5 and 7 lie four above the 1 and 3 of column 3. Week 1 itself stays closed, so the
    // cell does not simply list open weeks.
    for (const uint32_t week : {1, 5, 6, 7}) EXPECT_EQ(config.GetData(0, 0)->isOpen(week), week == 5 || week == 7);
}

TEST_F(EconomyTables, ShopsAndRankingsPassOverStrayRows) {
    LoadTables(
        {{"m_shop", TableText(15).Row().Row({{2, 2}, {4, 501}}).Row({{2, 7}, {4, 1}}).Row({{1, 9}, {2, 2}, {4, 502}})},
         {"m_rankreward", TableText(10).Row({{1, 19}, {9, 1000}}).Row({{1, 18}})}});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("m_shop, row 3"), HasSubstr("m_rankreward, row 1")));
    const ShopDataConfig& shops = *Tables()->GetShopConfig();
    // The lookup goes by column 1, while the index counts within shop 2: item 501 has index 0 and
    // item 502 has index 1.
    EXPECT_EQ(shops.GetShopData(9)->_idxData, 1u);
    EXPECT_EQ(shops.GetShopDataByIndex(2, 0)->_idItem, 501u);
    EXPECT_FALSE(shops.GetShopDataByIndex(7, 0));
    EXPECT_THAT(shops._listReflashCostDiamond, IsEmpty());
    EXPECT_EQ(Tables()->GetRankRewardConfig()->_listData[18].size(), 1u);
    // The ranking row with type 19 is left out of the lists, but the unit in its column 9 is still
    // read.
    EXPECT_EQ(Tables()->GetRankRewardConfig()->uRankPowerUnit, 1000u);
}

TEST_F(EconomyTables, StrengthenLevelsAccumulate) {
    TableText table(10);
    for (int level = 0; level < 3; ++level) table.Row({{2, 1}, {3, level}, {5, 100 * (level + 1)}});
    for (int level = 0; level < 150; ++level) table.Row({{2, 2}, {3, level}, {5, 1}});
    LoadTables({{"m_strengthen", table}});
    // Costs of 100, 200 and 300 add up to thresholds of 100, 300 and 600. Meeting a threshold
    // exactly grants the level, and 9000 stops at 3, the number of rows.
    for (const auto& [experience, level] : {std::pair{99u, 0u}, {100, 1}, {299, 1}, {300, 2}, {9000, 3}}) {
        EXPECT_EQ(Tables()->GetStrengthenConfig()->GetStrengthenLevel(1, experience), level);
    }
    // 150 levels at a cost of 1 would all be affordable with 1000, but the result is capped at
    // 100.
    EXPECT_EQ(Tables()->GetStrengthenConfig()->GetStrengthenLevel(2, 1000), 100u);
}

TEST_F(EconomyTables, SomeListsEndAtZeroAndPetsKeepTheirIdInColumnOne) {
    LoadTables(
        {{"m_heromission", TableText(16).Row().Column(14, {"10", "20", "0", "40"})},
         {"m_xgameplay", TableText(16).Row({{7, 2}}).Column(8, {"1", "2", "3"}).Column(16, {"5", "10", "0", "20"})},
         {"m_pet", TableText(16).Row({{0, ""}, {1, 4}})}});
    EXPECT_THAT(Tables()->GetMolinMissionConfig()->listReflashCost, ElementsAre(10, 20));
    // Column 7 holds the count 2, which drops the 3. The list on the next line ends at its 0
    // instead.
    EXPECT_THAT(Tables()->GetXGameplayDataConfig()->listTicketCostDiamonds, ElementsAre(1, 2));
    EXPECT_THAT(Tables()->GetXGameplayDataConfig()->listGuessNumerMailNotify, ElementsAre(5, 10));
    EXPECT_TRUE(Tables()->GetPetConfig()->GetPetData(4));
}

TEST_F(EconomyTables, PeakSettingsWithoutAWinRewardLieOneColumnEarlier) {
    const TableText table = TableText(20).Row({{9, 9}, {10, 10}, {16, "1~3"}, {18, 18}});
    XGameplayData narrow;
    EXPECT_TRUE(narrow.LoadData(SourceOf({{"m_xgameplay", table}})));
    EXPECT_EQ(narrow.uGuessBaseDiamond, 9u);
    EXPECT_THAT(narrow.listDayRankRange, ElementsAre(FieldsAre(1, 3)));
    EXPECT_THAT(narrow.listSeasonRankReward, ElementsAre(18));

    XGameplayDataConfig wide;
    // The rows differ from the first table only in column 16, now a plain number instead of a
    // pair. Column 9 is then the win reward, and the base diamonds are read from column 10.
    EXPECT_TRUE(wide.LoadData(SourceOf({{"m_xgameplay", TableText(table).Set(1, {16, 16})}})));
    EXPECT_EQ(wide.idPeakWinDroptable, 9u);
    EXPECT_EQ(wide.uGuessBaseDiamond, 10u);
    EXPECT_THAT(wide.listDayRankReward, ElementsAre(18));
}

TEST_F(EconomyTables, NotesBelowARowOfKindZeroAreNotRead) {
    // A note in the id column could not be read as a number, so the absence of errors shows that
    // reading stopped at row 2. The width of 71 suits the market table, and the same rows serve
    // all three loaders.
    const TableText table = TableText(71).Row({{1, 1}}).Row().Row({{0, "a note"}});
    LoadTables({{"m_market", table}, {"m_guild", table}, {"m_maplevelconfig", table}});
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(Tables()->GetMarketConfig()->GetDataAmount(), 1);
    EXPECT_TRUE(Tables()->GetGuildConfig()->GetLevelData(1));
}

}  // namespace

}  // namespace tarnvale
