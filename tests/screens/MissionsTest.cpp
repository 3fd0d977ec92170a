/*
 * Runs mission, achievement, milestone, hero dispatch, idle reward and online reward windows
 * inside a signed-in client and checks what they show, where their buttons lead and what they
 * send. A typical test writes straight into the client's player record or a config row, opens a
 * window through Gui(), acts by a Do script or a direct handler call, then reads the window's
 * nodes. That order matters, because windows take their contents from the record and the tables
 * when they are shown or updated. The two MissionRules tests at the end need no client and check
 * plain calculations on their own inputs.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/screens/FeatureLocks.h"
#include "data/tables/AchievementDataConfig.h"
#include "data/tables/ActivityConfig.h"
#include "data/tables/CampaignLevelConfig.h"
#include "data/tables/GuildConfig.h"
#include "data/tables/IdleConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/MolinMissionConfig.h"
#include "data/tables/VipConfig.h"
#include "engine/controls/RecyclingList.h"
#include "map/screens/GuideTask.h"
#include "map/screens/guiAbyssLand.h"
#include "model/Molin.h"
#include "net/transport/SocketManager.h"
#include "net/wire/Messages.h"
#include "support/ClientFixture.h"
#include "ui/events/EventUi.h"
#include "ui/events/MissionRules.h"
#include "ui/events/guiActivity.h"
#include "ui/events/guiCampaignSupply.h"
#include "ui/events/guiChapterReward.h"
#include "ui/events/guiHeroMission.h"
#include "ui/events/guiIdleReward.h"
#include "ui/events/guiMainMission.h"
#include "ui/events/guiMissionAchievement.h"
#include "ui/events/guiWeekonline.h"
#include "ui/framework/uiGameCell.h"
#include "ui/heroes/HeroRules.h"

namespace tarnvale {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Every test starts from a signed-in player, so the helpers may dereference LocalPlayer() without
// a check. They are static, which lets lambdas and loops use them without holding the fixture.
class Missions : public ClientFixture {
protected:
    void SetUp() override { SignIn(); }

    // Hands out the live client record, not a copy. A write here changes what the windows read,
    // but it does not tell the sandbox, so it suits checks on the client's side alone.
    static _stPlayerData& Data() { return *LocalPlayer()->GetPlayerData(); }
    // Paths are relative to the window's Image(Context) node. The result of GetWnd is dereferenced
    // at once, so the window must already exist when this is called.
    static Node* At(eUIGameWndType window, const std::string& path) {
        return Gui()->GetWnd(window)->GetNode()->Require("Image(Context)/" + path);
    }
    static std::string Label(eUIGameWndType window, const std::string& path) {
        return At(window, path)->Require<Text>()->PlainText();
    }

    /// How many requests an action sends; they are kept from the sandbox.
    static int Requests(const std::function<void()>& action) {
        int count = 0;
        // The hook captures the local counter by reference. It has to be cleared before the
        // function returns, or a later send would write to a dead variable.
        SocketManager::Instance()->divertSends = [&](eProtocalCommand, const Bytes&) { ++count; };
        action();
        SocketManager::Instance()->divertSends = nullptr;
        return count;
    }
};

TEST_F(Missions, EveryGoButtonLeadsToItsWindow) {
    // kNowhere borrows eWndMax, the end of the window enumeration, as a mark for a type whose
    // button must lead to no window and return false.
    constexpr auto kCampaign = eUISelectTeamType, kTower = eUIKingTowerType, kHeroes = eUIHeroListType,
                   kEvents = eUIRirActivityType, kArena = eUIPvpType, kNowhere = eWndMax;
    // The outer index is the tab and the inner index is the type number handed to the handler, so
    // the order of entries is the data under test. Inserting an entry shifts the expectation of
    // every later type in that tab.
    const std::vector<eUIGameWndType> lists[] = {
        {kNowhere, eUISpinType, eUIGuildListType, kCampaign, kTower, kHeroes, kHeroes, kEvents, eUIExpeditionType,
         kArena, eUIShopType, eUIInbornType, eUIGodWeaponType, kEvents},
        {eUIExpeditionType, eUIShopType, kArena, kEvents, kCampaign, eUIWorldType, kTower, kTower, kHeroes, kHeroes,
         eUIActivityType, eUISpinType, kHeroes},
        {kNowhere,
         kArena,
         kArena,
         kHeroes,
         kCampaign,
         eUIExpeditionType,
         eUIWorldType,
         eUIWorldType,
         eUISpinType,
         kHeroes,
         eUIShopType,
         kEvents,
         kHeroes,
         eUIGodWeaponType,
         eUIInbornType,
         eUIForbiddenLandType,
         eUISpinType,
         kCampaign,
         kTower,
         kTower,
         kTower,
         kTower,
         kTower,
         eUIHeroMissionType,
         eUIForbiddenLandType,
         eUISpinType}};
    guiMissionAchievement& window = *Gui()->GetMissionAchievement();
    for (uint32_t tab = 0; tab < std::size(lists); ++tab) {
        for (uint32_t type = 0; type < lists[tab].size(); ++type) {
            SCOPED_TRACE(Format("tab {0}, type {1}", tab, type));
            const eUIGameWndType target = lists[tab][type];
            // Everything is hidden first, so a target left open by the previous round cannot make
            // this one pass.
            Gui()->HideAllWnd();
            // The achievements tab has its own handler that takes just a type; the other tabs
            // share one that takes the tab as well. Both report whether the player was led away.
            const bool left = tab == guiMissionAchievement::kAchievements ? window.OnClickAchievementGo(type)
                                                                          : window.OnClickMissionGo(tab, type);
            EXPECT_EQ(left, target != kNowhere);
            // A target without a window object is judged by the return value alone, since there is
            // nothing whose visibility could be asked.
            if (!left || !Gui()->GetWnd(target)) continue;
            EXPECT_TRUE(Gui()->IsWndShow(target));
            Do("run 0.1");
            // Team selection is left by its own helper; when that reports false, the target is a
            // different window and is simply hidden.
            if (!LeaveTeamSelection()) Gui()->HideWnd(target);
        }
    }
    // The same arena task that leads to its window for the veteran must be refused at level 1, so
    // the button depends on the player's level and not on the task type alone.
    Data().uCampaignLevel = Data().uLevel = 1;
    EXPECT_FALSE(window.OnClickMissionGo(eMMTNormal, eDMTPVP));
}

TEST_F(Missions, TheStoryLeadsToThePlaceItNamesOrElseToTheCampaign) {
    // Maps the function a story step opens to the window where it lives. The lookup below uses
    // at(), which throws for a missing key, so a new kind of lock in the mission table needs an
    // entry here.
    const std::map<uint32_t, eUIGameWndType> places = {
        {eSLockPVP, eUIPvpType},           {eSLockExpedition, eUIExpeditionType},
        {eSLockActivity, eUIActivityType}, {eSLockTower, eUIKingTowerType},
        {eSLockShop, eUIShopType},         {eSLockHeroMisson, eUIHeroMissionType}};
    // Kept because the locked pass overwrites the level with 1, and the open pass of the same step
    // has to get it back.
    const uint32_t veteranLevel = Data().uCampaignLevel;
    // Walks the main line from its first step until the table returns null, so added steps are
    // covered without touching the test.
    for (uint16_t step = MissionDataConfig::kMainLineBegin;
         const MissionData* row = Tables()->GetMissionConfig()->GetLineMissionData(step); ++step) {
        for (const bool locked : {true, false}) {
            // With the functions open, just the steps of type eMLMTOpenFunc name a place in _data.
            // The other steps are checked in the locked pass alone.
            if (!locked && row->_type != eMLMTOpenFunc) continue;
            SCOPED_TRACE(row->getName());
            Data().arrLineMission[eLMTMainLine] = step;
            // The mask is emptied in both passes, which leaves the level as the one difference
            // between locked and open.
            Data().arrFunctionOpenMask.fill(0);
            Data().uCampaignLevel = Data().uLevel = locked ? 1 : veteranLevel;
            Gui()->HideAllWnd();
            Gui()->ShowWnd(eUIMainMissionType);
            Do("tap \"Window(MainMission)/Image(Context)/Image (MissionInfo)/Button (Go)\"");
            // A locked function sends the player to the campaign's team selection instead.
            // LeaveTeamSelection then clears that window away before the next round.
            EXPECT_TRUE(Gui()->IsWndShow(locked ? eUISelectTeamType : places.at(row->_data)));
            LeaveTeamSelection();
        }
    }
}

TEST_F(Missions, TheMilestonesLeadFromTeamSelectionBackToIt) {
    Data().ucCampaignLevelRewardStep = UINT8_MAX;
    // The milestones are opened on top of the campaign's team selection. Go must close them and
    // uncover that selection, so that Back from there reaches the world and does not bring the
    // milestones up again.
    OpenWorldFunction(guiWorld::kCampaign);
    Gui()->ShowWnd(eUIChapterRewardType);
    Do("tap \"Window(ChapterReward)/Image(Context)/Image (Info)/Button(Go)\"\n"
       "tap \"Window(SelectTeam)/Image(Context)/Button(Back)\"\nwait \"Window(World)\" 1");
    EXPECT_FALSE(Gui()->IsWndShow(eUIChapterRewardType));
}

TEST_F(Missions, WithEveryMilestoneClaimedTheStripShowsNothingAndTheFooterSaysSo) {
    const auto& milestones = Tables()->GetCampaignLevelConfig()->_listCampaignLevelRewaard;
    // The step counts claimed milestones, so a value equal to the list's size means none is left.
    // The campaign level is set to the last milestone's own level to keep the record consistent
    // with that.
    Data().ucCampaignLevelRewardStep = static_cast<uint8_t>(milestones.size());
    Data().uCampaignLevel = milestones.back().uKey1;
    Gui()->ShowWnd(eUIChapterRewardType);
    const Node* info = At(eUIChapterRewardType, "Image (Info)");
    for (size_t k = 0; k < guiChapterReward::_UI_CHAPTER_REWARD_SHOW_MAX_; ++k) {
        const Node* cell = info->Require(Format("Image(List)/Cell ({0})", k));
        // The cell itself stays active and its parts are hidden one by one. Testing the cell alone
        // would therefore not notice leftovers of an earlier milestone.
        EXPECT_TRUE(cell->IsActiveSelf());
        for (const char* part : {"Image", "Image (1)", "Image (notopen)", "TextMeshPro Text", "Grid (Items)/uiSlot (0)",
                                 "Grid (Items)/uiSlot (1)"})
            EXPECT_FALSE(cell->Require(part)->IsActiveSelf()) << k << " " << part;
    }
    // The footer swaps its texts: the level to reach gives way to the notice that everything is
    // taken, while the Go button remains.
    EXPECT_FALSE(info->Require("TextMeshPro Text (maplev)")->IsActiveSelf());
    EXPECT_TRUE(info->Require("Button(Go)")->IsActiveSelf());
    EXPECT_TRUE(info->Require("TextMeshPro Text (getnow)")->IsActiveSelf());
}

TEST_F(Missions, AVeiledActivityIsRefusedWithTheOpeningTextAsItStands) {
    Data().uCampaignLevel = 999;
    Gui()->ShowWnd(eUIActivityType);
    // Only a cell whose activity the table lacks keeps its veil while selected.
    for (int cell = 0; cell < 5; ++cell)
        At(eUIActivityType, Format("Image (type)/Grid/Cell ({0})/Image (cloud)", cell))->SetActive(true);
    // The handler is called directly, so the refusal has to come from its own check of the veil
    // and cannot depend on the button being out of reach.
    static_cast<guiActivity*>(Gui()->GetWnd(eUIActivityType))->OnClickActivityEnter();
    const Node* tip = pilot->FindShowing("Window(Common)/CommonTip");
    ASSERT_NE(tip, nullptr);
    // The tip has to equal the table's text exactly, with nothing filled in or added.
    EXPECT_EQ(tip->Require<Text>("Image(Context)/Image(Tips)/TextMeshPro Text(desc)")->GetText(),
              GameTxt(eGTDActivityOpenNeedTime));
    EXPECT_FALSE(Gui()->IsWndShow(eUIActivityInfoType));
}

TEST_F(Missions, GoButtonsDoNotOpenTheHubOverADungeonRun) {
    Gui()->ShowWnd(eUIAbyssLandType);
    // Enters the run through the window's own handler. The script then waits for the run's window
    // and lets a second pass, so the tap below happens inside a running dungeon.
    Gui()->GetAbyssLandWnd()->OnClickGo();
    Do("wait \"Window(Nolve)\"\nrun 1");
    // At level 1 the story's Go button would normally lead to team selection, which makes a
    // missing team selection below the effect of the run and not of the story step.
    Data().uCampaignLevel = 1;
    Gui()->ShowWnd(eUIMainMissionType);
    Do("tap \"Window(MainMission)/Image(Context)/Image (MissionInfo)/Button (Go)\"");
    EXPECT_FALSE(Gui()->IsWndShow(eUISelectTeamType));
    EXPECT_TRUE(Gui()->IsWndShow(eUINolveType));
}

TEST_F(Missions, AHeroPickedByHandTakesOnlyASlotThatItFits) {
    // The window reads its conditions from the table row of the mission in the first slot, so that
    // row is rewritten in place before the window opens. It then has two places: the first for a
    // god, the second for a human, with no quality asked of either.
    auto& row =
        const_cast<MolinMissionData&>(*Tables()->GetMolinMissionConfig()->GetData(Data().arrMolinMission[0].idMission));
    row.uMolinAmount = 2;
    row.arrRaceCondition = {eRaceGod, eRaceHuman, 0};
    row.arrQualityCondition = {};
    OpenWorldFunction(guiWorld::kHeroMission);
    Do("tap \"Window(HeroMission)/Image(Context)/Image (Info)/Image (Mission)/Image(List)/List/Context/"
       "uiHeroMissionCell (0)/Button(Assign)\"");
    const auto tap = [this](const std::string& path) {
        Do("tap \"Window(HeroMission)/Image(Assign)/Image(Context)/" + path + "\"");
    };
    // Takes an index into the filtered hero list, not a hero id. Asking for the selection by id
    // keeps the check independent of which place the hero was put in.
    const auto chosen = [window = Gui()->GetHeroMission()](int32_t idx) {
        return window->IsHeroInSelect(window->GetHeroFilter(idx)->GetId());
    };
    // The veteran's first heroes are human.
    for (const int idx : {0, 1}) tap(Format("Image (Info)/Image(List)/List(MolinSlots)/Content/CELL {0}", idx));
    // The first human skips the god's place and takes the second one. The next human then finds
    // just the god's place free and is turned away, although the team is not full.
    EXPECT_TRUE(chosen(0));
    EXPECT_FALSE(chosen(1));
    // Tapping the filled place, index 1, takes the hero out again. It also confirms that the human
    // went to the second place and not the first.
    tap("Image (Top)/Grid (Team)/uiMolinSlot100 (1)");
    EXPECT_FALSE(chosen(0));
}

TEST_F(Missions, ClaimableTasksComeFirstAndClaimedOnesLast) {
    // The two writes make one task of each extreme: progress of 7 makes the arena task claimable,
    // and the bit at the login task's index marks that one as already claimed.
    Data().arrMissionData[eMMTNormal][eDMTPVP] = 7;
    Data().arrMissionScoreGotMask[eMMTNormal] = 1u << eDMTLogin;
    const auto missions = ListMissions(Data(), eMMTNormal);
    EXPECT_EQ(missions[0]->_type, eDMTPVP);
    // An order by claim state alone would not fix who comes second, so this also pins the order of
    // the tasks behind the arena.
    EXPECT_EQ(missions[1]->_type, eDMTSummon);
    EXPECT_EQ(missions.back()->_type, eDMTLogin);

    // A step equal to kSteps means that no step remains. Such an achievement moves to the end but
    // is not dropped, which is why the list must stay as long as the table.
    Data().arrAchievementStep[eATNolveFans] = AchievementData::kSteps;
    const auto achievements = ListAchievements(Data());
    EXPECT_EQ(achievements.size(), Tables()->GetAchievementConfig()->GetDataAmount());
    EXPECT_EQ(achievements.back()->_uType, eATNolveFans);
}

TEST_F(Missions, AnAchievementCellLeftWithoutAnEntryNeitherClaimsNorGoes) {
    // Progress this high makes the cell offer its Get button. The ASSERT below makes sure of it,
    // since a cell that had nothing to claim would prove nothing.
    Data().arrAchievementData.fill(999999);
    Gui()->ShowWnd(eUIMissionAchievementType, guiMissionAchievement::kAchievements);
    const Node* cell =
        At(eUIMissionAchievementType, "Image (Info)/Image (Achievement)/Image(List)/List/Content/CELL 100");
    ASSERT_TRUE(cell->Require("Button(Get)")->IsActiveSelf());
    // Binds the cell to an index far past the list, as a recycled cell can be, so its buttons no
    // longer have an entry to act on.
    cell->Require<uiGameCell>()->ScrollCellIndex(9999);
    // Firing onClick runs the handlers without a tap, so they are reached even where the cell has
    // hidden its buttons. Each one has to notice the missing entry itself.
    EXPECT_EQ(Requests([&] {
                  for (const char* button : {"Button(Get)", "Button(Go)", "Grid(rewards)/Slot (0)"})
                      cell->Require<Button>(button)->onClick.Fire();
              }),
              0);
    EXPECT_TRUE(Gui()->IsWndShow(eUIMissionAchievementType));
}

// The achievement window counts a step without a goal as reached, and the hub's banner points at it the same way.
TEST_F(Missions, TheBannerPointsAtAnAchievementWhoseStepHasNoGoal) {
    // Clears the field: achievements at their last step and score masks full of ones leave neither
    // achievements nor tasks to compete for the banner.
    for (const AchievementData& row : Tables()->GetAchievementConfig()->_listData)
        Data().arrAchievementStep[row._uType] = AchievementData::kSteps;
    Data().arrMissionScoreGotMask.fill(~0u);
    const auto banner = [] { return NextGuideTask(*LocalPlayer()); };
    // Moves the story on until the banner shows a task of positive weight. The body stores the
    // step before the condition asks again, so the loop stops with the record on that very step.
    // If the table ends first, the ASSERT below fails.
    for (uint16_t step = MissionDataConfig::kMainLineBegin;
         Tables()->GetMissionConfig()->GetLineMissionData(step) && !(banner() && banner()->weight > 0); ++step)
        Data().arrLineMission[eLMTMainLine] = step;
    ASSERT_TRUE(banner() && banner()->source == kGuideMainLine && banner()->weight > 0);

    // The arena's achievement can be pointed at just when the arena is open and its row has a
    // guide score, so both are secured before the goal is touched.
    ASSERT_TRUE(CheckSystemOpen(eSLockPVP));
    auto* arena = const_cast<AchievementData*>(Tables()->GetAchievementConfig()->GetData(eATPvpTimes));
    ASSERT_TRUE(arena && arena->_uGuideScore != 0);
    constexpr size_t kStep = 3;
    // exchange puts 0 in the shared table row and returns the old goal. The goal is written back
    // right after the banner is computed and before the checks, so a failing check cannot leave
    // the row changed.
    const uint32_t goal = std::exchange(arena->_arrData[kStep], 0);
    // The record's step doubles as the index of the next goal, so a step of 3 makes the zeroed
    // entry the current one.
    Data().arrAchievementStep[eATPvpTimes] = kStep;
    const auto task = banner();
    arena->_arrData[kStep] = goal;
    // The achievement has to win against the story task of positive weight set up above. With a
    // goal of 0 its progress already suffices, so the task counts as done.
    EXPECT_EQ(task->source, kGuideAchievement);
    EXPECT_EQ(task->target, 0);
    EXPECT_TRUE(task->IsDone());
}

TEST_F(Missions, TheWeeklyTabCountsDownToTheEndOfTheWeekAtOnce) {
    Gui()->ShowWnd(eUIMissionAchievementType, guiMissionAchievement::kWeekly);
    // No frame runs between opening the window and reading the label, so the countdown must be
    // written on opening and not by the first update. Only the end is compared because the label
    // puts its own words before the time.
    EXPECT_TRUE(Label(eUIMissionAchievementType, "Image (Info)/Image (Mission)/Image (time)/TextMeshPro Text")
                    .ends_with(GobalFun::FormatLeaveTime(Kernel()->GetWeekEndLeaveTime(), false)));
}

TEST_F(Missions, CountDownsSpeakInUnitWordsUnlessTheirWindowAsksForTheShortForm) {
    // One unit word is enough, because a countdown may leave out the larger units when little time
    // is left.
    const auto worded = [](const std::string& text) {
        return std::ranges::any_of(std::array{"天", "小时", "分", "秒"},
                                   [&](const char* unit) { return text.find(unit) != std::string::npos; });
    };
    const std::pair<eUIGameWndType, const char*> labels[] = {
        {eUICampaignSuppyType, "Image (Info)/TextMeshPro Text (time)"},
        {eUIPvpType, "Arena/Time"},
        {eUIShopType, "Image (Info)/Time"},
        {eUIHeroMissionType, "Image (Info)/Image (Mission)/TextMeshPro Text (leavetime)"},
    };
    // The labels are read straight after opening, without a frame in between. Each window is
    // hidden again so the next one opens on its own.
    for (const auto& [window, path] : labels) {
        Gui()->ShowWnd(window);
        EXPECT_TRUE(worded(Label(window, path))) << window << ": " << Label(window, path);
        Gui()->HideWnd(window);
    }
}

TEST_F(Missions, AStoryReadAgainFinishesNothingAndTheEndedLineStaysOnItsLastStep) {
    const uint32_t steps = Tables()->GetMissionConfig()->GetLineMissionDataAmount(eLMTMainLine);
    // One past the last step, the state of a player who has finished the whole line. The window
    // must then fall back to the last step instead of looking up a row that does not exist.
    Data().arrLineMission[eLMTMainLine] = static_cast<uint16_t>(MissionDataConfig::kMainLineBegin + steps);
    Gui()->ShowWnd(eUIMainMissionType);
    // Adding 5 before dividing by 6 rounds the page count up: 13 steps give 18 / 6 = 3 pages, 12
    // steps give 2. Both places in the label take the same number, since the window opens on the
    // last page.
    EXPECT_EQ(Label(eUIMainMissionType, "Image (Main)/TextMeshPro Text (page)"), Format("{0}/{0}", (steps + 5) / 6));
    EXPECT_FALSE(At(eUIMainMissionType, "Image (MissionInfo)/Button (Finish)")->IsActiveSelf());
    // The last page shows only the steps left over and goes no further.
    EXPECT_FALSE(At(eUIMainMissionType, "Image (Main)/Button (next)")->Require<Button>()->IsInteractable());
    EXPECT_TRUE(At(eUIMainMissionType, "Image (Main)/Button (pre)")->Require<Button>()->IsInteractable());
    for (uint32_t cell = 0; cell < 6; ++cell) {
        // Counts the cells on the last page. With 13 steps it is 12 % 6 + 1 = 1; with 12 it is 11
        // % 6 + 1 = 6, where a plain steps % 6 would wrongly expect an empty page.
        EXPECT_EQ(At(eUIMainMissionType, Format("Image (Main)/Image (Grid)/Cell ({0})", cell))->IsActiveSelf(),
                  cell < (steps - 1) % 6 + 1)
            << cell;
    }

    Do("tap \"Window(MainMission)/Image(Context)/Image (MissionInfo)/Button (talk)\"\nrun 1.1");
    // Closing the talk is the moment a story could be reported as finished. For a line that has
    // ended it must hide the talk and send nothing.
    EXPECT_EQ(Requests([] { Gui()->GetMainMissionWnd()->OnClickMissionTalkClose(); }), 0);
    EXPECT_FALSE(At(eUIMainMissionType, "Image (MissionTalk)")->IsActiveSelf());
}

TEST_F(Missions, OneKeyDispatchTakesTheLeastAwakenedHeroThatFitsAndIsAtHome) {
    // The filter accepts everyone, so the choice below starts from the complete list of heroes.
    const std::vector<Molin*> heroes = HeroesOf(*LocalPlayer(), [](Molin&) { return true; });
    MolinMissionData mission{.uMolinAmount = 2};
    // Conditions are matched by place: the first asks for a beast of at least step 3, the second
    // for any race of at least step 5.
    mission.arrRaceCondition = {eRaceBeast, MolinMissionData::kAnyRace};
    mission.arrQualityCondition = {3, 5};
    const std::vector<uint32_t> team = ChooseDispatchTeam(mission, heroes);
    ASSERT_EQ(team.size(), 2u);
    EXPECT_EQ(LocalPlayer()->GetMolin(team[0])->GetData()->uRace, eRaceBeast);
    // The place asks for 3 but gets 4, so the condition is a lower bound and the nearest hero
    // above it will do.
    EXPECT_EQ(LocalPlayer()->GetMolin(team[0])->GetStepLev(), 4u);
    EXPECT_GE(LocalPlayer()->GetMolin(team[1])->GetStepLev(), 5u);
    // One place that nobody can fill empties the whole answer; a partial team is not returned.
    mission.arrQualityCondition[1] = 99;
    EXPECT_TRUE(ChooseDispatchTeam(mission, heroes).empty());

    // A hero's id in a mission slot does not yet count as assigned. The slot's finish time has to
    // be set too, because that is what marks the mission as under way.
    Data().arrMolinMission[2].arrMolinId[0] = team[0];
    EXPECT_FALSE(guiHeroMission::IsMolinAssign(team[0]));
    Data().arrMolinMission[2].uMissionFinishTime = 1;
    EXPECT_TRUE(guiHeroMission::IsMolinAssign(team[0]));
}

TEST_F(Missions, TheBadgeOfALockedSupplyIsLitUntilThePlayerHasLooked) {
    constexpr uint8_t kMonthCardStep = 3;
    guiCampaignSupply& window = *Gui()->GetCampaignSupplyWnd();
    // With three steps taken, the step at index 3 is the next one, and that is the step handed to
    // OnClickGet below.
    Data().ucCampaignSupplyGotStep = kMonthCardStep;
    EXPECT_TRUE(window.IsRedPointLogic(kAnyBadge));
    Gui()->ShowWnd(eUICampaignSuppyType);
    // Opening the window is what puts the badge out; nothing was claimed in between.
    EXPECT_FALSE(window.IsRedPointLogic(kAnyBadge));
    // Without a month card the claim stays on the client and leads to a shop window instead. Which
    // one depends on uTotalIAP: the recommendation while it is 0, the market once something was
    // bought.
    EXPECT_EQ(Requests([&] { window.OnClickGet(kMonthCardStep); }), 0);
    EXPECT_TRUE(Gui()->IsWndShow(eUIIapRecommendType));
    Data().uTotalIAP = 1;
    window.OnClickGet(kMonthCardStep);
    EXPECT_TRUE(Gui()->IsWndShow(eUIMarketType));
    window.SetRPAgain();
    EXPECT_TRUE(window.IsRedPointLogic(kAnyBadge));

    // A card whose expiry equals the current server time still counts as valid, so this claim is
    // sent.
    Data().uMonthcardExpireTime = Kernel()->GetServerTime();
    EXPECT_EQ(Requests([&] { window.OnClickGet(kMonthCardStep); }), 1);
}

TEST_F(Missions, AClosedTrialCountsDownToTheStartOfItsNextDay) {
    const uint32_t today = Kernel()->GetWeekDay();
    ActivityData row;
    // The remainder binds tighter than the shift, so the day wraps within the week before it
    // becomes a bit: on day 4 the trial opens on day (4 + 5) % 7 = 2. Five days ahead means the
    // rest of today plus four whole days.
    row.uWeekOpenBits = 1u << (today + 5) % 7;
    EXPECT_EQ(guiActivity::GetOffsetTime(row), SecondsLeftToday() + 4 * Calendar::kSecondsPerDay);
    row.uWeekOpenBits = 1u << today;
    EXPECT_EQ(guiActivity::GetOffsetTime(row), 0u);
}

TEST_F(Missions, TheSandboxPaysNothingThatIsNotEarned) {
    // Stores the current values that the later checks call "was". It must come before the
    // requests, or the comparison would include their effect.
    Do("mark");
    Net()->Request_Action(actionMissionGetScores, eMMTNormal, eDMTPVP);
    Net()->Request_Action(actionMissionGetScores, eMMTLordTrial, 0);
    Net()->Request_Action(actionGetMissionScoreRewardStep, eMMTNormal, 0);
    Net()->Request_Action(actionGetAchievementReward, eATNolveFans, 1);
    Net()->Request_Action(actionMainLineMissionReward, eLMTMainLine, MissionDataConfig::kMainLineBegin + 1);
    Net()->Request_Action(actionGetNewChapterReward, 20);
    Net()->Request_Action(actionCampaignSupplyGetReward, 2);
    Net()->Request_Action(actionMolinMissionFinish, 0, 1);
    Net()->Request_Action(actionMolinMissionAssign, 0, 0xABCDEF);
    // The login task is the one earned here. Asked for twice, it must pay once, which is why the
    // score ends at exactly 10.
    Net()->Request_Action(actionMissionGetScores, eMMTNormal, eDMTLogin);
    Net()->Request_Action(actionMissionGetScores, eMMTNormal, eDMTLogin);
    Do("run 1\ncheck arrMissionScores.0 == 10\ncheck arrMoney.1 == was\ncheck arrLineMission.0 == was\nmirror");
    // A refused request must not bring up a reward or a notice, and the attempted dispatch must
    // not have started the mission.
    EXPECT_FALSE(Gui()->IsWndShow(eUICommonType));
    EXPECT_EQ(Data().arrMolinMission[0].uMissionFinishTime, 0u);
}

TEST_F(Missions, TheIdleSummaryCapsTheTimeAndRoundsItsBonusesApart) {
    // These rows belong to the shared tables and are edited in place. Their old values are kept
    // and written back at the end.
    auto& vip = const_cast<VipData&>(*LocalPlayer()->GetVipData());
    auto& idle = const_cast<IdleConfig&>(*Tables()->GetIdleConfig());
    // Rates are stored from map level 1 at index 0, so the level is raised to at least 1 before 1
    // is subtracted. The ASSERT guards the upper end, and it comes before any row is changed.
    const uint32_t level = std::max(LocalPlayer()->GetMaxMapLev(), 1u);
    ASSERT_LE(level, idle.listIdleCoinPerMinEveryMapLevels.size());
    float& coinRate = idle.listIdleCoinPerMinEveryMapLevels[level - 1];
    const VipData vipBefore = vip;
    const float coinBefore = coinRate;
    vip._uIdleTimeAddonMin = 60;
    // The cap in seconds is the base plus the VIP's extra hour. A base of 600 minutes, for
    // instance, gives 660 * 60 = 39600.
    const uint32_t cap = (idle.uIdleOfflineBaseMinutes + 60) * 60;

    auto guild = Kernel()->_myGuildInfo = std::make_shared<_stGuildInfo>();
    guild->ucLevel = 1;
    auto& guildLevel = const_cast<GuildLevelData&>(*Tables()->GetGuildConfig()->GetLevelData(1));
    const float guildBefore = guildLevel.fABProductSpeedAddon;
    guildLevel.fABProductSpeedAddon = 0.155f;

    MSG_INFO_ACTION reply;
    // The counted idle time in seconds: 5400 is one hour and a half, the text in `counted` below.
    reply.uData4 = 5400;
    for (uint32_t kind : {1u, 2u, 5u}) reply.arrMoneyChangeVal[kind] = 10;
    Gui()->ShowWnd(eUIIdleRewardType);
    guiIdleReward& window = *Gui()->GetIdleRewardWnd();
    // Sets the start of the idle time to `ago` seconds before now and returns the label that
    // results. The subtraction runs in 64 bits, so a negative value can place the start in the
    // future without wrapping.
    const auto time = [&](int64_t ago) {
        reply.idRole = static_cast<uint32_t>(int64_t{Kernel()->GetServerTime()} - ago);
        window.ShowInfo(reply);
        return Label(eUIIdleRewardType, "Image (Info)/TextMeshPro Text (time)");
    };
    const std::string full = GobalFun::FormatLeaveTime(cap, false), counted = "1小时30分";
    // The cap applies just beyond the limit: one second over shows the full cap and its hours,
    // while exactly the cap still shows the counted time.
    EXPECT_THAT(time(cap + 1), AllOf(HasSubstr(full), HasSubstr(std::to_string(cap / 3600))));
    EXPECT_THAT(time(cap), AllOf(HasSubstr(counted), Not(HasSubstr(full))));
    EXPECT_THAT(time(-100), HasSubstr(counted)) << "a start in the future counts as a minute";

    // 0.155 of a bonus: the VIP label rounds up, the guild label truncates.
    vip._fIdleAddon = 0.155f;
    window.ShowInfo(reply);
    EXPECT_THAT(Label(eUIIdleRewardType, "Image (Info)/Button (vipaddon)/TextMeshPro Text"), HasSubstr("16"));
    EXPECT_THAT(Label(eUIIdleRewardType, "Image (Info)/Button (guildaddon)/TextMeshPro Text"), HasSubstr("15"));
    // The rate and the rate with its bonus are each cut to a whole number: 401.9 -> 401 -> 501.25 -> 501.
    vip._fIdleAddon = 0.25f;
    coinRate = 401.9f;
    window.ShowInfo(reply);
    // The guild's bonus of 0.155 is still set but does not enter this figure: 401 * 1.405 would
    // show 563.
    EXPECT_THAT(Label(eUIIdleRewardType, "Image (Info)/TextMeshPro Text (coin)"), HasSubstr("501"));
    // Without the first cut the result would be 401.9 * 1.25 = 502.375 and show 502, so this tells
    // one rounding from two.
    EXPECT_THAT(Label(eUIIdleRewardType, "Image (Info)/TextMeshPro Text (coin)"), Not(HasSubstr("502")));

    // Three kinds of gain still fill ten cells, seven of them empty.
    EXPECT_EQ(At(eUIIdleRewardType, "Image (Info)/Image(List)/List")->Require<RecyclingList>()->Count(), 10);
    // The filter has entries at 0 to 2 for the three kinds in the reply. Index 3 belongs to an
    // empty cell and must yield null.
    EXPECT_NE(window.GetFilterItem(2), nullptr);
    EXPECT_EQ(window.GetFilterItem(3), nullptr);

    // A player without a guild has no level to look up; the label must then fall back to 0 instead
    // of keeping the 15 from before.
    Kernel()->_myGuildInfo.reset();
    window.ShowInfo(reply);
    EXPECT_THAT(Label(eUIIdleRewardType, "Image (Info)/Button (guildaddon)/TextMeshPro Text"), HasSubstr("0"));
    vip = vipBefore;
    coinRate = coinBefore;
    guildLevel.fABProductSpeedAddon = guildBefore;
}

TEST_F(Missions, TheOnlineBarFillsByStepsWithHalfAStepAhead) {
    // The steps wait for 1, 5, 10, 20, 30, 45, 60, 90, 120, 180 and 240 minutes.
    const struct {
        uint32_t minutes, claimedMask;
        float bar;
        bool badge;
    } cases[] = {
        {0, 0, 0.5f / 11, false},
        {125, 0b11, 9.5f / 11, true},
        {125, 0b111111111, 9.5f / 11, false},
        {300, 0b11111111111, 1, false},
    };
    Gui()->ShowWnd(eUIWeekOnlineType);
    guiWeekonline& window = *Gui()->GetWeekOnlineWnd();
    for (const auto& c : cases) {
        // The record keeps seconds, the cases minutes. UpdateUIInfo must follow the two writes,
        // since the window stays open across the cases.
        Data().arrMissionActivityData[eMATWeekRirAcitityOpen] = c.minutes * 60;
        Data().arrMissionActivityRewardGotMask[eMATWeekRirAcitityOpen] = c.claimedMask;
        window.UpdateUIInfo();
        EXPECT_FLOAT_EQ(At(eUIWeekOnlineType, "Image (Info)/Image (bar)/Image")->Require<Image>()->FillAmount(), c.bar)
            << c.minutes;
        EXPECT_THAT(Label(eUIWeekOnlineType, "Image (Info)/TextMeshPro Text (tip)"),
                    HasSubstr(std::to_string(c.minutes)));
        EXPECT_EQ(window.IsRedPointLogic(0), c.badge) << c.minutes;
        for (uint32_t step = 0; step < guiWeekonline::_WEEK_ONLINE_STEP_; ++step) {
            const std::string cell = Format("Image (Info)/Image (steps)/Cell ({0})/", step);
            const bool claimed = (c.claimedMask >> step & 1) != 0;
            EXPECT_EQ(At(eUIWeekOnlineType, cell + "ItemSlot118/Image (got)")->IsActiveSelf(), claimed);
            // The badge is expected in just one case, the one at 125 minutes, so the bound of nine
            // reached steps can be written as a plain number.
            EXPECT_EQ(At(eUIWeekOnlineType, cell + "new")->IsActiveSelf(), c.badge && !claimed && step < 9);
        }
    }
}

TEST(MissionRules, TheMilestoneStripStartsTwoBeforeTheNextToClaim) {
    CampaignLevelConfig table;
    // Eight milestones at levels 10 to 80, with showcase flags on index 2 (level 30) and index 6
    // (level 70).
    for (uint32_t level = 10; level <= 80; level += 10) table._listCampaignLevelRewaard.push_back({level, 0});
    table._listCampaignLevelRewardGoodFlag = {0, 0, 1, 0, 0, 0, 1, 0};
    const struct {
        uint32_t level;
        size_t claimed;
        std::optional<size_t> first, showcase;
        // With 5 claimed, the next is index 5 at level 60 and the strip starts at 3; with 0
        // claimed the start stays at 0. Level 55 cannot claim it yet, level 70 can. The showcase
        // is the next flagged milestone above the player's level, so at 70 none is left. With all
        // 8 claimed, both indices are empty.
        bool claimable;
    } cases[] = {{20, 0, 0, 2, true}, {55, 5, 3, 6, false}, {70, 5, 3, {}, true}, {80, 8, {}, {}, false}};
    for (const auto& each : cases) {
        const MilestoneView view(table, each.level, each.claimed);
        EXPECT_EQ(std::tie(view.first, view.showcase, view.claimable),
                  std::tie(each.first, each.showcase, each.claimable))
            << "level " << each.level;
    }
}

TEST(MissionRules, HurryingCostsWholeDiamondsAndAtLeastOne) {
    // The product is cut down and then raised to at least 1: 0.5 becomes 0 and then 1, 1.5 becomes
    // 1 rather than 2, and 5.5 becomes 5.
    EXPECT_EQ(QuickFinishPrice(0.5f, 1), 1u);
    EXPECT_EQ(QuickFinishPrice(0.5f, 3), 1u);
    EXPECT_EQ(QuickFinishPrice(0.5f, 11), 5u);
}

}  // namespace
}  // namespace tarnvale
