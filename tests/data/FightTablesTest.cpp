/*
 * Checks the tables used in fights: heroes, skills, statuses, robots, campaign chapters and
 * dungeon levels. Rows go in through LoadTables and are read back through Tables(); loading again
 * within a test replaces the earlier rows, so one test can run several cases. GrowthRules and
 * Robots supply the supporting rows that the loaders need besides those under test. Many expected
 * values are derived from cells, such as skill ids put together from parts and rates given in
 * ten-thousandths.
 */
#include <sstream>

#include "TableTest.h"
#include "data/CfgTextWriter.h"
#include "data/tables/CampaignLevelConfig.h"
#include "data/tables/MapLevelConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/RobotConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "data/tables/StatusDataConfig.h"
#include "net/wire/PlayerRecords.h"

namespace tarnvale {

namespace {

using FightTables = TableTest;

// Builds a small m_roleplus table to go with m_role. Column 1 of row 1 holds the number of steps
// and has to be filled in, because a blank row there fails the loading step.
TableText GrowthRules() {
    TableText rules(26);
    for (int row = 0; row < 5; ++row) rules.Row();
    return rules.Set(1, {1, 2})
        .Column(2, {"Common", "Rare"})
        .Column(3, {"1", "2"})
        .Column(12, {"1;5"})
        .Column(13, {"2", "4"})
        .Column(14, {"2500"})
        .Column(19, {"1", "2", "3", "4", "5"});
}

TEST_F(FightTables, HeroesFollowTheVirtualOne) {
    LoadTables({{"m_role", TableText(26)
                               .Row({{1, 10}, {7, 1}, {9, 1500}, {11, 12}, {14, 7}, {15, "7;8"}})
                               .Row({{1, ""}})
                               .Row({{1, 10}})
                               .Row({{1, 11}, {7, 2}})},
                {"m_roleplus", GrowthRules()}});
    const MolinDataConfig& heroes = *Tables()->GetMolinConfig();
    // The four are the virtual hero and rows 1, 3 and 4. The row with a blank id is passed over,
    // while the repeated id 10 stays in this list.
    ASSERT_EQ(heroes._listData.size(), 4u);
    EXPECT_EQ(heroes.GetData(MolinDataConfig::_idVirtualMolin)->uAttackSpeedMS, 1500u);
    const MolinData& hero = *heroes.GetData(10);
    // The id is put together from the 12 of column 11, then 03, 2 and a final 1. The row names no
    // KO skill, so the next line gets 0 instead of an id.
    EXPECT_EQ(hero.GetRealSkillId(eSkillTypeActive, 9, 3, 2), 120321u);
    EXPECT_EQ(hero.GetRealSkillId(eSkillTypeKO, 9, 3, 2), 0u);
    EXPECT_THAT(hero.listExtActiveSkillId, IsEmpty());
    EXPECT_THAT(hero.listExtPassiveSkillId, ElementsAre(7, 8));
    EXPECT_EQ(heroes.GetMolinBookDataByIdx(1)->id, 11u);
    // Only steps 1 and 2 exist, so steps 0 and 3 add empty text.
    EXPECT_EQ(heroes.GetQualityName(0) + heroes.GetQualityName(2) + heroes.GetQualityName(3), "Rare");
    EXPECT_EQ(heroes.GetMaxStep(0), 0u);
    // 2500 / 10000 = 0.25, and the rows without a value in column 14 give 0.
    EXPECT_THAT(heroes._listMolinLevelAddonPI, ElementsAre(0.25f, 0, 0, 0));
    // Column 19 offers five costs, but the list has four entries, so the 5 is left out.
    EXPECT_THAT(heroes._listMolinLevelCost[3], ElementsAre(1, 2, 3, 4));
}

TEST_F(FightTables, HeroTextsTakeSixIdsEachThenStepsAndTheNamedRaces) {
    // Only two texts of hero 10 are filled in here, yet its full block of ids is used up.
    LoadTables({{"m_role", TableText(26).Row({{1, 10}, {2, "Ash"}, {21, "Grey"}})},
                {"m_roleplus", GrowthRules().Column(21, {"Human", "", "Shadow"})}});
    std::ostringstream out;
    CfgTextWriter writer(out);
    writer.StartAt(300000);
    Tables()->GetMolinConfig()->WriteCfgText(writer);
    // The virtual hero and hero 10 take 12 ids, the two steps 2, and only the races that have a name one each.
    EXPECT_THAT(out.str(), testing::ContainsRegex("300006,[^,]*,Ash,"));
    EXPECT_THAT(out.str(), testing::ContainsRegex("300012,[^,]*,Common,"));
    EXPECT_THAT(out.str(), testing::ContainsRegex("300014,[^,]*,Human,"));
    EXPECT_THAT(out.str(), testing::ContainsRegex("300015,[^,]*,Shadow,"));
}

TEST_F(FightTables, StepsJoinTheFirstSkillOfTheirLevelAndStar) {
    TableText table(37);
    // Adds one m_skill row. Cells that are not parameters are the same in each row, so differences
    // between the loaded skills come from the id, level, number or area.
    const auto step = [&](uint32_t id, int level, int number, std::string area = "1;2;3;4") {
        table.Row({{1, id},
                   {3, 12},
                   {4, level},
                   {6, number},
                   {13, area},
                   {16, 12000},
                   {26, 0.4},
                   {27, 8000},
                   {30, 2500},
                   {32, "swing"}});
    };
    step(120111, 1, 3);
    step(120111, 1, 1);
    step(150111, 1, 1);
    step(120211, 2, 1, "1;2");
    step(999, 1, 2);
    LoadTables({{"m_skill", table}});
    // The area "1;2" has two numbers where the other rows have four. That is reported, but the
    // skill stays loaded and is found as the next level below.
    EXPECT_THAT(TakeErrors(), ElementsAre("Skill Data range params 120211"));

    const SkillData& skill = *Tables()->GetSkillConfig()->GetSkillData(120111);
    ASSERT_EQ(skill._listSkillStep.size(), 2u);
    EXPECT_EQ(skill._listSkillStep[0]._skillAnim, "");
    EXPECT_EQ(skill._listSkillStep[1]._skillAnim, "swing");
    // Column 16 is in ten-thousandths: 12000 / 10000 = 1.2.
    EXPECT_EQ(skill._listSkillStep[1]._fDamagePercent.GetVal(), 1.2);  // held in double precision
    EXPECT_EQ(skill._fAttackDistance, 1);
    EXPECT_EQ(skill._fCoolTimeSecond, 8000);
    // The 2500 of column 30 is divided by 1000, whereas the cool time above keeps its 8000
    // unchanged.
    EXPECT_EQ(skill._fContinueSecond, 2.5f);
    EXPECT_EQ(skill.GetSkillType(), eSkillTypeActive);
    EXPECT_EQ(skill.GetSkillNextLevel()->GetSkillLevel(), 2u);
    EXPECT_FALSE(skill.GetSkillNextLevel()->GetSkillNextLevel());
    // This skill's row differs from the second row only in its id, so the type follows from the id
    // and not from the 12 in column 3.
    EXPECT_EQ(Tables()->GetSkillConfig()->GetSkillData(150111)->GetSkillType(), eSkillTypeNormal);
}

TEST_F(FightTables, StatusCellsBecomeBitsBandsAndLists) {
    LoadTables({{"m_status", TableText(32)
                                 .Row({{1, 5}, {3, ""}, {13, 1}, {16, 1}, {17, 3}, {23, 45}, {32, "101;102"}})
                                 .Row({{1, 6}, {31, "30-60"}})}});
    const StatusData& first = *Tables()->GetStatusConfig()->GetStatusData(5);
    const StatusData& second = *Tables()->GetStatusConfig()->GetStatusData(6);
    // A blank description is replaced by a label that ends in the status number.
    EXPECT_EQ(first.getDesc(), "状态编码:5");
    // 265 = 256 + 8 + 1, so three conditions are set as separate bits of one number.
    EXPECT_EQ(first._uRemoveConditionFlag, 265u);
    EXPECT_EQ(first._uNormalAttackUseCountRemove, 3u);
    EXPECT_THAT(first._listAssociatedEffectStatus, ElementsAre(101, 102));
    EXPECT_EQ(first._effectHpCondition._fHigh, 100);
    EXPECT_EQ(second._effectHpCondition._fLow, 30);
    EXPECT_TRUE(first.IsBuff());
    EXPECT_FALSE(second.IsBuff());
}

/// Robots of level 2 with these powers, and enough idle ones to hold the card weights.
TableText Robots(const std::vector<uint32_t>& powers) {
    TableText table(38);
    for (const uint32_t power : powers) table.Row({{2, 2}, {5, power}});
    // The fillers have level 1 and a power of exactly 10000. A search for an opponent near 10000
    // that ignored the level would pick one of them.
    for (int filler = 0; filler < 7; ++filler) table.Row({{2, 1}, {5, 10000}});
    return table;
}

TEST_F(FightTables, RobotsAreWholeRoleRecordsAndCanBeCloned) {
    LoadTables({{"m_robot", Robots({50, 60})
                                .Set(1, {9, 1004})
                                .Set(1, {10, 20})
                                .Set(1, {21, 2500})
                                .Column(25, {"3;1005", "3"})
                                .Column(1, {"Ironjaw", "Mossback"})},
                {"m_levelconfig", TableText(10).Row({{2, 1}})}});
    EXPECT_THAT(TakeErrors(), ElementsAre("ROBOT ERROR1"));
    const auto robot = Tables()->GetCampaignLevelConfig()->GetLevelData(1)->GetTargetInfo();
    EXPECT_EQ(robot->szName, "Ironjaw") << "the texts are in the language of the table's names";
    EXPECT_EQ(robot->listMolin[0]->ucStepLev, 1);
    EXPECT_EQ(robot->arrPVPTeamInfo[1]->ucStepLev, 15);
    EXPECT_EQ(robot->arrPeakArenaTeamInfo[2][1]->idMolin, 1004);
    // Pointers are compared here: the team slots and the hero list refer to one record, so a
    // change made through one shows in the others.
    EXPECT_EQ(robot->arrPVPTeamInfo[1], robot->listMolin[1]);
    EXPECT_EQ(robot->arrPeakArenaTeamInfo[2][1], robot->listMolin[1]);

    RobotConfig& robots = *Tables()->GetRobotConfig();
    EXPECT_THAT(robots.GetRobotTeamFixData(1)->vecLevelData, ElementsAre(3, 1005));
    // A lone 3 lacks the second number and leaves the list empty instead of failing the load.
    EXPECT_THAT(robots.GetRobotTeamFixData(2)->vecLevelData, IsEmpty());
    EXPECT_EQ(robots.GetRobotData(1), robot);
    EXPECT_EQ(robot->usPVPRank, 1);
    // There is no robot 99 to copy from, so the call reports failure.
    EXPECT_FALSE(robots.AddCloneData(100, 99, 2));
    // The clone takes over the heroes and fix values of robot 1, but it gets its own id and no PVP
    // rank.
    robots.AddCloneData(100, 1, 2);
    EXPECT_EQ(robots.GetRobotData(100)->listMolin[1]->idMolin, 1004);
    EXPECT_EQ(robots.GetRobotData(100)->idRole, 100u);
    EXPECT_EQ(robots.GetRobotData(100)->usPVPRank, 0);
    EXPECT_EQ(robots.GetRobotTeamFixData(100)->fHPFix, 2.5f);
}

TEST_F(FightTables, TheNarrowestPowerBandGivesTheOpponent) {
    // For a target of 10000 the narrowest band runs from 9000 to 11111, which is 10000 / 0.9
    // rounded down, so 8999 and 11112 lose although listed first. Within that band closeness does
    // not decide: 9500 is picked over an exact 10000 that comes later.
    const std::pair<std::vector<uint32_t>, uint32_t> cases[] = {
        {{8999, 9000}, 9000},  {{11112, 11111}, 11111}, {{3000, 3999}, 3999},
        {{9500, 10000}, 9500}, {{2999, 33333}, 33333},  {{0, 99999, 50}, 99999},
    };
    for (const auto& [powers, picked] : cases) {
        LoadTables({{"m_robot", Robots(powers)}});
        EXPECT_EQ(Tables()->GetRobotConfig()->GetRobotDataNearPower(10000)->uTeamPower, picked);
    }
    // Only the level 1 fillers remain, and their matching power does not make them eligible.
    LoadTables({{"m_robot", Robots({})}});
    EXPECT_FALSE(Tables()->GetRobotConfig()->GetRobotDataNearPower(10000));
}

TEST_F(FightTables, ChaptersMeasureProgress) {
    EXPECT_EQ(Tables()->GetCampaignLevelConfig()->GetChapterPercent(5), 0);
    LoadTables({{"m_levelconfig", TableText(10).Row({{8, 1}}).Row({{8, 50}}).Row({{0, 150}, {8, 100}})}});
    const CampaignLevelConfig& campaign = *Tables()->GetCampaignLevelConfig();
    EXPECT_EQ(campaign.GetChapterPercent(0), 0);
    // Chapters start at levels 1, 50 and 100, so level 25 is (25 - 1) / (50 - 1) of the way
    // through the first.
    EXPECT_EQ(campaign.GetChapterPercent(25), 24.0f / 49);
    // The last chapter has no successor and ends at the highest id, 150: (125 - 100) / (150 - 100)
    // = 0.5.
    EXPECT_EQ(campaign.GetChapterPercent(125), 0.5f);
    EXPECT_EQ(campaign.GetChapterIndex(60), 1u);
}

TEST_F(FightTables, DungeonLevelsAreNumberedStageByStage) {
    TableText levels(38);
    // Kind 1 gets levels 1 and 2 from stage 5 and level 3 from stage 3: stages follow their first
    // appearance, and row 4 joins the stage of row 1. Row 3 has an unknown kind and is reported.
    levels.Row({{1, 1}, {2, 5}}).Row({{1, 1}, {2, 3}}).Row({{1, 3}}).Row({{1, 1}, {2, 5}});
    for (int level = 0; level < 11; ++level) levels.Row({{1, 2}, {2, level / 10}});
    // The blank row ends the table, so the row after it adds no fourth level to kind 1.
    levels.Row().Row({{1, 1}});
    TableText stages(24);
    stages.Row({{1, 1}, {2, 9}}).Row({{1, 1}, {2, 5}, {13, 77}}).Column(18, {"1", "2", "3", "4", "5"});
    LoadTables({{"m_maplevelconfig", levels}, {"m_maplevelconfig_plus", stages}});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("config, row 3, column 1"), HasSubstr("plus, row 1, column 2")));

    const MapLevelConfig& dungeons = *Tables()->GetMapLevelConfig();
    EXPECT_EQ(dungeons.GetMapLevelData(1, 2)->idBossDroptableId, 77u);
    EXPECT_EQ(dungeons.GetStageLevelBegin(1, 2)->uMapLevel, 1u);
    EXPECT_EQ(dungeons.GetStageLevelNext(1, 1)->uStageLevel, 3u);
    EXPECT_FALSE(dungeons.GetStageLevelNext(1, 3));
    // The next stage of kind 2 begins at level 11. It is not found from level 1, ten levels away,
    // but is found from level 2, nine away.
    EXPECT_FALSE(dungeons.GetStageLevelNext(2, 1));
    EXPECT_EQ(dungeons.GetStageLevelNext(2, 2)->uMapLevel, 11u);
    EXPECT_FALSE(dungeons.GetMapLevelData(3, 1));
    EXPECT_EQ(dungeons._uMaxMapLevel, 11u);
    EXPECT_EQ(dungeons.arrKingdomFoundDamageRP[4], 5u);
}

}  // namespace

}  // namespace tarnvale
