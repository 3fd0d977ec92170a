/*
 * Drives the contest windows of a signed-in client: reward previews, level info, the peak arena's
 * defending teams and the arena itself. The tests put state into the player or the kernel first,
 * then open or refresh a window, and read the result from the window's getters, the node tree or
 * the player's record. Windows are moved either by direct calls or by script text given to Do,
 * which also lets time pass.
 */
#include "data/tables/MolinDataConfig.h"
#include "model/Molin.h"
#include "support/ClientFixture.h"
#include "ui/battle/ContestUi.h"
#include "ui/battle/guiDoubleTower.h"
#include "ui/battle/guiProtectedTeam.h"
#include "ui/battle/guiPvp.h"
#include "ui/battle/guiRewardPreview.h"

namespace tarnvale {
namespace {

using ContestWindows = ClientFixture;

TEST_F(ContestWindows, EveryPreviewListsItsRowsAndSurvivesWhatIsMissing) {
    SignIn();
    const uint32_t floors = contest::Activities().GetDataAmount(eActivityTypeTower);
    LocalPlayer()->_playerdata->arrActivityPassStep[eActivityTypeTower] = static_cast<uint16_t>(floors + 5);
    struct Case {
        int32_t kind;
        const char* firstRow;
        bool pays;
    };
    // The player is past the last floor, and in no guild.
    for (const Case& c : {Case{0, "", false},
                          {1, "", false},
                          {3, "1", false},
                          {4, "3-5", true},
                          {5, "1", true},
                          {6, "1", true},
                          {7, "1", true},
                          {11, "1", true},
                          {12, "", false},
                          {101, "1", true},
                          {102, "2200(Champion)", true},
                          {201, "1", true}}) {
        Gui()->ShowWnd(eUIRewardPreviewType, c.kind);
        Do("run 0.1");
        // Both getters read row 0, so a preview without rows has to answer with an empty label and
        // drop table 0.
        EXPECT_EQ(Gui()->GetRewardPreview()->GetRewardCondData(0), c.firstRow) << c.kind;
        EXPECT_EQ(Gui()->GetRewardPreview()->GetDroptableId(0) != 0, c.pays) << c.kind;
    }
    Gui()->ShowWnd(eUIDoubleTowerType, 3);
    EXPECT_EQ(Gui()->GetDoubleTowerWnd()->GetCurrentRankType(), eXGRTDoubleTowerA);
}

TEST_F(ContestWindows, StageInfoShowsTheLevelAndItsOpponent) {
    SignIn();
    // The opponent is stored on the player before the window opens, as the open command passes
    // only numbers.
    LocalPlayer()->SetUITempTargetInfo(contest::GuardOf(contest::NextFloorOf(*LocalPlayer(), eActivityTypeTower)));
    // The second opening differs only in 9999 for 1, and the reward picture the first one showed
    // must go.
    Do(R"x(open eUILevelInfoType 8 1 0
        expect "Window(LevelInfo)/Image(Context)/Image (desc)" "King Tower"
        wait "Window(LevelInfo)/Image(Context)/Team/uiMolinSlot (4)"
        wait "Window(LevelInfo)/Image(Context)/Image (reward)"
        open eUILevelInfoType 8 9999 0
        gone "Window(LevelInfo)/Image(Context)/Image (reward)" 0)x");
}

TEST_F(ContestWindows, AKindDefendsInOnlyOneOfThePeakTeams) {
    SignIn();
    const auto& heroes = LocalPlayer()->_listMolin;
    // Looks for two neighbours in the hero list with the same table id: two heroes of one kind
    // with different own ids.
    const auto twin = std::ranges::adjacent_find(heroes, {}, [](const auto& hero) { return hero->GetData()->id; });
    // The next line reads twin[0] and twin[1], so the test has to stop here if there is no such
    // pair.
    ASSERT_NE(twin, heroes.end());
    const uint32_t first = twin[0]->GetId(), second = twin[1]->GetId();
    Gui()->ShowWnd(eUIProtectedTeamType, guiProtectedTeam::kPeak);
    guiProtectedTeam& window = *Gui()->GetProtectTeamWnd();
    window.SelectMolin(first);
    window.OnClickMenuTab(2);
    window.SelectMolin(second);
    EXPECT_FALSE(window.isInTeam(second));
    // Choosing the first hero while tab 2 is open takes it out of the other team, which frees its
    // kind for the second.
    window.SelectMolin(first);
    window.SelectMolin(second);
    window.OnClickClose();
    Do("run 1");
    EXPECT_EQ(LocalPlayer()->_playerdata->arrPeakArenaTeamInfo[0][0]->id, 0u);
    EXPECT_EQ(LocalPlayer()->_playerdata->arrPeakArenaTeamInfo[2][0]->id, second);
}

TEST_F(ContestWindows, ANameIsNeverMarkupAndAnUndefendedRivalBorrowsATeam) {
    SignIn();
    Do("open eUIPvpType\nrun 1");
    // The name is changed in the kernel's cached ranking, so the list shows it only after
    // UpdateUIInfo. It holds both a tag and a placeholder, and neither may be interpreted.
    Kernel()->GetRankMemberByIdx(eRTBasePvpRank, 0)->szName = "<b>{0}</b>";
    Gui()->UpdateUIInfo();
    Do(R"x(expect "Window(PVP)/Image(Context)/Image(List)/List/Content/CELL 100/Text(Name)" "<b>{0}</b>")x");

    const auto rival = std::make_shared<_stRoleInfo>();
    rival->idRole = 777777;
    rival->uLevel = 10;
    rival->uTeamPower = 5000;
    Kernel()->AddPlayerInfoPool(rival);
    Kernel()->arrPVPTargets[0] = rival;
    guiPvp& arena = *Gui()->GetPvpWnd();
    // Nobody has challenged this rival yet, so the arriving info is turned down. After the click
    // on target 0 the same call is accepted.
    EXPECT_FALSE(arena.OnReachChallengeTargetInfo(rival));
    arena.OnClickChallengeTarget(0);
    EXPECT_TRUE(arena.OnReachChallengeTargetInfo(rival));
    EXPECT_FALSE(rival->isPvpTeamInfoEmpty());
    EXPECT_TRUE(Gui()->IsWndShow(eUISelectTeamType));
}

}  // namespace
}  // namespace tarnvale
