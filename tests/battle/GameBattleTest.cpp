// Setting fights up, ending them, and what each activity reports.

#include <gmock/gmock.h>

#include "core/screens/Screens.h"
#include "data/tables/CampaignLevelConfig.h"
#include "data/tables/RobotConfig.h"
#include "engine/scene/Node.h"
#include "net/wire/ActionFlag.h"
#include "support/FightFixture.h"

namespace tarnvale {
namespace {

using namespace fight_tables;
using testing::ElementsAre;
using Shown = std::array<int32_t, 3>;

// Keeps the first three arguments of the latest ShowWnd call, so a test sees which window a fight
// ended on. An earlier call is overwritten, and a table entry such as {37} compares as {37, 0, 0}.
struct Windows : ManagerScreen, PvpScreen {
    void ShowWnd(eUIGameWndType type, int32_t nData1, int32_t nData2, int32_t) override {
        last = {type, nData1, nData2};
    }
    uint32_t GetRevengeLogId() override { return 55; }
    Shown last{};
};

// Begin starts a fight; a test then ends it with LeaveFighting or lets FinishFight run it out, and
// reads the report.
class Battles : public FightFixture {
protected:
    static constexpr uint32_t kLevel = 12;

    void Begin(std::shared_ptr<_stRoleInfo> opponent, _eActivityType activity = eActivityTypeCampaign) {
        SetUpFight(std::move(opponent), activity, kLevel, kLevel);
        BeginFight();
        // Throws away what the set-up and the start sent, so that the next read holds only the
        // fight's own messages.
        TakeSentActions();
    }
    static std::shared_ptr<_stRoleInfo> Robot(uint32_t id) { return Tables()->GetRobotConfig()->GetRobotData(id); }
    // Empties the queue of sent actions, so it answers once for a fight; a second call would find
    // no report and fail. With none left it returns a blank action instead of reading the front of
    // an empty vector.
    SentAction Report() {
        std::vector<SentAction> sent = TakeSentActions();
        std::erase_if(sent, [](const SentAction& one) { return one.action != actionChallengeFinish; });
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? SentAction{} : sent.front();
    }
    // The second data word tells the outcome: 0 is a plain loss and 1 a plain win, while graded
    // fights and some activities use other numbers.
    uint32_t ResultWord() { return Report().data[1]; }

    Windows _windows;
};

TEST_F(Battles, EachActivityHasItsSceneItsReportAndItsNextWindow) {
    const struct {
        int32_t activity;
        const char* scene;
        // Sent when the fight is lost. A 9 goes with today's count being lowered by one, and
        // activity 15 reports 1 whether won or lost.
        uint32_t lossWord;
        Shown next;
    } cases[] = {
        {0, "pve001", 0, {13, 0, 31}}, {1, "pvp", 0, {37}},           {2, "pve006", 9, {36, 2}},
        {3, "pve003", 9, {36, 3}},     {4, "pve002", 9, {36, 4}},     {5, "pve005", 9, {36, 5}},
        {6, "pve004", 9, {36, 6}},     {7, "pve006", 0, {40}},        {8, "tower", 0, {13, 8, 2}},
        {9, "tower", 0, {34}},         {12, "tower", 0, {34}},        {13, "pve010", 0, {12}},
        {14, "pvebattle02", 0, {7}},   {15, "pve010", 1, {44}},       {16, "pve001", 0, {12}},
        {17, "pvebattle02", 0, {7}},   {18, "pve001", 0, {36, 18}},   {19, "pve001", 0, {12}},
        {20, "tower", 0, {38, 0}},     {21, "tower", 0, {13, 21, 2}}, {22, "pvp", 0, {12}},
        {24, "pvp", 0, {12}},
    };
    for (const auto& c : cases) {
        for (const bool win : {true, false}) {
            SCOPED_TRACE(testing::Message() << "activity " << c.activity << (win ? " won" : " lost"));
            const auto activity = static_cast<_eActivityType>(c.activity);
            const auto record = PlayerRecord({kHuman});
            record->arrActivityPassStep.fill(1);
            record->arrActivityTodayTimes.fill(2);
            Player& player = SignIn(record);
            App()->ShowGameScene(eGSTWorld);
            Begin(RoleRecord({{kBeast, 9}}), activity);
            EXPECT_EQ(Battle()._sLastBattleScene, std::string("prefabs/battlescene/") + c.scene);
            player.AddBattleDamage(321);
            Battle().LeaveFighting(win);

            const bool dungeon = activity == 14 || activity == 17;
            const uint32_t detail = activity == 1 ? 55 : activity == 15 ? 321 : 0;
            // A lost activity 2 gives {12, 9, 0, 0, 2000}; a won 14 gives {2, 1, 0, 0, 2000},
            // because a dungeon fight sends 2 in place of the level.
            const SentAction expected{
                actionChallengeFinish,
                static_cast<uint32_t>(activity),
                {dungeon ? 2 : kLevel, win ? 1 : c.lossWord, detail, 0, activity == 15 ? 0u : 2000u}};
            EXPECT_EQ(Report(), expected);
            // The count starts at 2. A loss reported as 9 takes it to 1; a win, or a loss with
            // another word, leaves it alone.
            EXPECT_EQ(record->arrActivityTodayTimes[activity], !win && c.lossWord == 9 ? 1 : 2);

            // Only a dungeon fight leaves before its result window is closed.
            EXPECT_EQ(App()->GetCurrentGameSceneType(), dungeon ? eGSTWorld : eGSTBattle);
            Battle().LeaveBattle();
            EXPECT_EQ(_windows.last, c.next);
            EXPECT_EQ(App()->GetCurrentGameSceneType(), eGSTWorld);
        }
    }
}

TEST_F(Battles, AWholeFightRunsToItsResult) {
    for (const auto& [idAttr, word] : {std::pair{kWeakAttr, 1u}, {kBruteAttr, 0u}}) {
        Player& player = SignIn({kHuman, kBeast, kAssassin, kGodMage});
        Begin(MonsterRecord({kBeast, kShadow}, idAttr));
        ASSERT_TRUE(FinishFight(60));
        EXPECT_EQ(ResultWord(), word);
        EXPECT_EQ((word ? Opponent() : player).GetLiveTeamerNum(), 0u);
        Battle().LeaveBattle();
    }
}

TEST_F(Battles, AnEmptyOpponentIsBeatenTwoSecondsAfterTheStart) {
    SignIn({kHuman});
    Begin(MonsterRecord({}, 0));
    // FinishFight goes on with the same fight, so the two calls add up to 2.1 seconds and the end
    // falls between 1.9 and that.
    EXPECT_FALSE(FinishFight(1.9f));
    EXPECT_TRUE(FinishFight(0.2f));
    EXPECT_EQ(ResultWord(), 1u);
}

TEST_F(Battles, TimeRunsOutOnlyAfterTheTenthLevelAndEvenOnAWonFight) {
    SignIn({kHuman}, 10);
    Begin(MonsterRecord({kBeast}, kWallAttr));
    Battle()._fBattleTime = 89;
    EXPECT_FALSE(FinishFight(3));
    Battle().LeaveFighting(false, true);

    SignIn({kHuman}, 11);
    Begin(MonsterRecord({kBeast}, kWallAttr));
    Battle()._fBattleTime = 89;
    // Even with the whole enemy team down at 89 the result is 0: the clock runs out before the win
    // is settled.
    KillAll(Opponent());
    Run(5);
    EXPECT_EQ(ResultWord(), 0u);
}

// The word is the number of kills but at least 1, so two kills give 2 and none gives 1, although
// LeaveFighting is told the fight was lost. Leaving by hand overrides the kills: four of them
// still report 0.
TEST_F(Battles, AGradedFightIsWonByItsKillsUnlessLeftByHand) {
    const struct {
        uint32_t kills;
        bool byHand;
        uint32_t word;
    } cases[] = {{0, false, 1}, {1, false, 1}, {2, false, 2}, {4, false, 4}, {5, false, 5}, {4, true, 0}};
    for (const auto& [kills, byHand, word] : cases) {
        SignIn({kHuman});
        Begin(Robot(kGradedRobot));
        for (uint32_t i = 0; i < kills; ++i) Kill(Unit(Opponent(), i));
        Battle().LeaveFighting(false, byHand);
        EXPECT_EQ(ResultWord(), word) << kills << " kills";
    }
}

TEST_F(Battles, AnEscortIsLostWithItsWard) {
    for (const bool wardFalls : {false, true}) {
        Player& player = SignIn({kHuman, kBeast});
        Begin(Robot(kProtectRobot));
        Battle().SetProtectedMission(player.GetMolin(2));
        if (wardFalls) Kill(*player.GetMolin(2));
        Battle().LeaveFighting(true);
        EXPECT_EQ(ResultWord(), wardFalls ? 0u : 1u);
    }
}

TEST_F(Battles, ADungeonFightInWhichBothTeamsFallIsWon) {
    Player& player = SignIn({kHuman});
    Begin(MonsterRecord({kBeast}, kWallAttr), eActivityTypeAbyssLand);
    // Neither side has anyone left when the fight next runs, so the outcome rests on the rule for
    // a tie, which in this activity favours the player.
    KillAll(player);
    KillAll(Opponent());
    ASSERT_TRUE(FinishFight(3));
    EXPECT_EQ(ResultWord(), 1u);
}

TEST_F(Battles, TheExpeditionCarriesWoundsOverAndDropsTheFallen) {
    const auto record = PlayerRecord({kHuman, kBeast, kShadow});
    record->listMolin[0]->uExpiditionHPMillionPercent = 250000;
    Player& player = SignIn(record);
    Begin(RoleRecord({kBeast, kBeast}), eActivityTypeExpedition);
    Kill(Unit(player, 1));
    Unit(Opponent(), 1).SetHpPercent(0.5f);
    // Taken out of the team after the wound is set, so that index 1 still means the second beast.
    // A removed opponent is reported with 0, like a fallen one.
    Opponent().RemoveCurrentTeamerForBattleSetting(&Unit(Opponent(), 0));
    Battle().LeaveFighting(false);

    const std::vector<SentAction> sent = TakeSentActions();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], (SentAction{actionSetHPInfo, 1, {250000, 0, 1000000}}));
    EXPECT_EQ(sent[1], (SentAction{actionSetHPInfo, 19, {0, 500000}}));
    EXPECT_EQ(sent[2].action, 80u);
    EXPECT_EQ(sent[3].action, actionChallengeFinish);
    // The fallen second hero leaves a 0 in its slot and the third keeps its own place; the setting
    // does not close up.
    EXPECT_THAT(record->arrTeamSetting[eTeamExpedition], ElementsAre(1, 0, 3, 0, 0));

    Battle().LeaveBattle();
    Begin(RoleRecord({kBeast}), eActivityTypeExpedition);
    Battle().LeaveFighting(true);
    EXPECT_THAT(TakeSentActions().at(1).data, testing::Each(1000000));
}

// The scale is a double: there 0.7f of a million is 699999.99, which single precision rounds up to 700000.
TEST_F(Battles, HealthIsReportedInMillionthsInDoublePrecision) {
    SignIn({kHuman});
    Begin(RoleRecord({kBeast, kBeast}), eActivityTypeExpedition);
    Unit(Opponent(), 1).SetHpPercent(0.7f);
    ASSERT_EQ(Unit(Opponent(), 1).GetHpPercent(), 0.7f);
    Battle().LeaveFighting(false);
    EXPECT_EQ(TakeSentActions().at(1), (SentAction{actionSetHPInfo, 19, {1000000, 699999}}));
}

TEST_F(Battles, TheGuildBossKeepsItsSharedHealth) {
    SignIn({kHuman});
    // The last two arguments serve here as current and maximum health. Starting the fight must not
    // fill the boss up: it begins at a quarter.
    SetUpFight(MonsterRecord({kBeast}, kBornAttr), eActivityTypeGuildBoss, 250000, 1000000);
    BeginFight();
    EXPECT_EQ(Unit(Opponent(), 0).GetMaxHp(), 1000000u);
    EXPECT_EQ(Unit(Opponent(), 0).GetHp(), 250000u);
}

TEST_F(Battles, TheFirstArenaTeamBecomesTheDefence) {
    const auto record = PlayerRecord({kHuman, kBeast});
    record->arrPVPTeamInfo = EmptyHeroSlots();
    SignIn(record);
    Begin(RoleRecord({kBeast}), eActivityTypePVP);
    Battle().LeaveFighting(false);
    EXPECT_EQ(record->uMyFlag, 8u);
    EXPECT_EQ(record->arrPVPTeamInfo[1]->idMolin, kBeast);
}

TEST_F(Battles, AnUnusableSetUpIsCancelledAndTheNextOneWorks) {
    SignIn({kHuman});
    App()->ShowGameScene(eGSTWorld);
    const auto monsters = MonsterRecord({kBeast}, kWeakAttr);
    EXPECT_FALSE(Battle().StartBattleSetting(eActivityTypeCampaign, nullptr));
    EXPECT_FALSE(Battle().StartBattleSetting(eActivityTypeGuildBoss, monsters, 0, 0));
    // Levels 7 to 9 are fought on a scene that is missing, one without lights and one that lacks a standing point.
    for (const uint32_t level : {7, 8, 9}) {
        EXPECT_FALSE(Battle().StartBattleSetting(eActivityTypeCampaign, monsters, level));
        // Standing points must not outlive a refused set-up, or the next one would start with them
        // in its list.
        EXPECT_TRUE(Battle()._listPosition.empty());
    }
    EXPECT_EQ(App()->GetCurrentGameSceneType(), eGSTWorld);
    // With no set-up in place neither this nor LeaveBattle may have an effect: no fight starts and
    // the scene stays.
    Battle().StartBattleNow();
    EXPECT_FALSE(Battle().IsBattle());
    Battle().LeaveBattle();
    EXPECT_EQ(App()->GetCurrentGameSceneType(), eGSTWorld);

    Begin(monsters);
    EXPECT_TRUE(FinishFight());
}

TEST_F(Battles, AHeroMovedInTheTeamSelectionTakesItsNewRow) {
    Player& player = SignIn({kHuman});
    SetUpFight(MonsterRecord({kBeast}, kWeakAttr));
    IMolin& hero = Unit(player, 0);
    EXPECT_TRUE(hero.IsFrontBattlePosition());
    // The old place is cleared before the new one is taken. Slot 0 is in the front row and slot 3
    // is not.
    Battle().OnBattleTeamSettingRemove(0);
    Battle().OnBattleTeamSettingChange(&hero, 3, false, 1);

    EXPECT_FALSE(hero.IsFrontBattlePosition());
    EXPECT_EQ(hero.GetTransform()->Name(), "m1");
    EXPECT_EQ(hero.GetPosition(), Battle()._listPosition[3]->Position());
    // Child 1 of a standing point is switched on where the hero stands and off at the point it
    // left.
    EXPECT_FALSE(Battle()._listPosition[0]->Child(1)->IsActiveSelf());
    EXPECT_TRUE(Battle()._listPosition[3]->Child(1)->IsActiveSelf());

    Battle().LeaveBattleSetting();
    EXPECT_EQ(Battle().GetTarget(), nullptr);
    EXPECT_EQ(hero.GetTransform(), nullptr);
}

TEST_F(Battles, TheTestLoopFightsAgainWithoutReporting) {
    struct Selection : SelectTeamScreen {
        void OnClickFight() override { ++fights; }
        int fights = 0;
    } selection;
    SignIn({kHuman});
    Battle().SetBattleTestLoop(2);
    for (int round = 0; round < 2; ++round) {
        Begin(Robot(kToughRobot), eActivityTypeTower);
        Battle().LeaveFighting(true);
        EXPECT_TRUE(TakeSentActions().empty());
    }
    // Two rounds need one restart: the first asks for it, the second ends the test mode and opens
    // the analysis window.
    EXPECT_EQ(selection.fights, 1);
    EXPECT_FALSE(Battle().IsBattleTestMode());
    EXPECT_EQ(_windows.last[0], eUIBattleResultAnalysisType);
}

}  // namespace
}  // namespace tarnvale
