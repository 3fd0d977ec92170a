/*
 * Tests the activity centre: the arithmetic of its step bars, what its tabs show for a given
 * record, and what its buttons send. The ActivityCentre fixture signs a client in and diverts its
 * action requests into a string, so tests set the client's Record() by hand, open a tab, press
 * buttons and read Sent(). Replies are played in by calling the window's own handlers. Set the
 * record before opening a tab, since opening is what takes it up. The last test removes the
 * diversion and claims rewards from the sandbox itself.
 */
#include "core/base/Settings.h"
#include "data/tables/DroptableDataConfig.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "engine/controls/InputField.h"
#include "engine/host/Encoding.h"
#include "engine/host/Http.h"
#include "engine/host/Prefs.h"
#include "net/transport/SocketManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/kit/World.h"
#include "support/ClientFixture.h"
#include "ui/events/ActivityRules.h"
#include "ui/events/StepTrack.h"
#include "ui/events/guiRirActivity.h"

namespace tarnvale {
namespace {

using activity::Record;

// With five steps each is worth 0.2 of the bar, whatever the distance between thresholds. A value
// of 30 is past 20 and a quarter of the way to 60, so (2 + 0.25) / 5 = 0.45; beyond 200 the bar
// stays full.
TEST(StepTrack, EachStepIsAnEqualShareOfTheBar) {
    const std::vector<uint32_t> thresholds = {10, 20, 60, 100, 200};
    for (const auto& [value, fill] : {std::pair{0u, 0.0f}, {5u, 0.1f}, {30u, 0.45f}, {200u, 1.0f}, {999u, 1.0f}})
        EXPECT_FLOAT_EQ(StepTrackFill(TrackSteps(thresholds, value, 0), value, 5), fill) << value;
}

// The track counts claims over all cycles. With four steps per cycle of 7 and a value of 9, five
// steps are reached: 1, 3, 5, 7 and 8. Three claims leave 7 due in the first cycle, four move the
// display to 8, 10, 12 and 14, and five leave nothing due.
TEST(StepTrack, ARepeatingTrackShowsTheCycleBeingClaimed) {
    const std::vector<uint32_t> thresholds = {1, 3, 5, 7};
    const auto describe = [&](uint32_t claimed) {
        const RepeatingTrack track{thresholds, 7, 9, claimed};
        std::string text;
        for (const TrackStep& step : track.Steps(track.CyclesClaimed()))
            text += Format("{0}{1} ", step.label, step.claimed ? "+" : (step.reached ? "!" : ""));
        return text + (track.CanClaim() ? "due" : "");
    };
    EXPECT_EQ(describe(3), "1+ 3+ 5+ 7! due");
    EXPECT_EQ(describe(4), "8! 10 12 14 due");
    EXPECT_EQ(describe(5), "8+ 10 12 14 ");
}

TEST(StepTrack, LoginDaysPastAWholeCycleCountItsEveryStep) {
    // 29 login days over thresholds 7, 14, 21 and 28 of a 28-day cycle: one whole cycle, one day into the next.
    const std::vector<uint32_t> thresholds = {7, 14, 21, 28};
    for (const auto& [claimed, due] : {std::pair{0u, true}, {3u, true}, {4u, false}}) {
        const RepeatingTrack track{thresholds, 28, 29, claimed};
        EXPECT_EQ(track.StepsReached(), 4u);
        EXPECT_EQ(track.CanClaim(), due) << claimed;
    }
    // 48 days are one cycle of four steps and 20 days more, which pass 7 and 14.
    EXPECT_EQ((RepeatingTrack{thresholds, 28, 48, 4}.StepsReached()), 6u) << "20 days into the second cycle";
}

/// A signed-in client whose requests are noted instead of sent.
class ActivityCentre : public ClientFixture {
protected:
    ActivityCentre() {
        SignIn();
        // Notes each action as its code and first word, such as 181(0), and ignores other kinds of
        // message. The lambda holds a pointer to this fixture while the SocketManager outlives it,
        // so the destructor must take it out again.
        SocketManager::Instance()->divertSends = [this](eProtocalCommand command, const Bytes& body) {
            if (command != _MSG_ACTION) return;
            MSG_INFO_ACTION action;
            action.DebuffFromClient(body);
            _sent += Format("{0}({1})", action.usAction, action.uData1);
        };
    }
    ~ActivityCentre() override { SocketManager::Instance()->divertSends = nullptr; }

    // Empties the note as it returns it, so each check sees the requests since the last one.
    std::string Sent() { return std::exchange(_sent, {}); }
    static guiRirActivity& Centre() { return *Gui()->GetRirActivity(); }
    static Node* In(const std::string& path) { return Centre().GetNode()->Require("Image(Context)/" + path); }
    // Fires the handler directly, without a tap on the screen; Tap goes through the pilot and lets
    // a moment pass.
    static void Click(const std::string& path) { In(path)->Require<Button>()->onClick.Fire(); }
    static void Open(int32_t tab, int32_t subTab = 0) { Gui()->ShowWnd(eUIRirActivityType, tab, subTab); }
    // Clears the other windows and returns to the home page first, so a window found open
    // afterwards was opened by the tap under test.
    static void OpenFromHome(int32_t tab, int32_t subTab = 0) {
        Gui()->HideAllWnd();
        GoToHomePage(kNavPageWorld);
        Open(tab, subTab);
    }
    void Tap(const std::string& path) { Do("tap \"Window(RirActivity)/Image(Context)/" + path + "\"\nrun 0.1"); }
    /// The window has taken the centre's place and can be operated.
    void ExpectArrivalAt(eUIGameWndType window) {
        EXPECT_EQ(Centre().IsShowing(), window == eUIRirActivityType);
        EXPECT_TRUE(Gui()->IsWndShow(window));
        EXPECT_TRUE(Contains(Do("run 0.5\ntappable").Dump(), Gui()->GetWnd(window)->GetNode()->Name()));
        LeaveTeamSelection();
    }
    static bool CanRoll() { return In("Image (month)/Image (dice)/Button (Go)")->Require<Button>()->IsInteractable(); }
    static void Roll() { Click("Image (month)/Image (dice)/Button (Go)"); }

private:
    std::string _sent;
};

TEST_F(ActivityCentre, WebRepliesSetFlagsAndFetchMails) {
    // Each reply is written without its outer braces and the shared result member, which the loop
    // adds before encoding it in Base64. The flags are what uMyFlag must hold afterwards: like
    // types 2 and 3 set bits 8 and 9, while type 4 and a huge one set nothing. A number may come
    // as text, as the res of "2" does, and letter case in the action does not matter.
    const struct {
        const char* reply;
        const char* sent;
        uint32_t flags;
    } cases[] = {
        {R"("action":"LIKE","res":0,"liketype":2)", "124(8)112(0)", 1 << 8},
        {R"("action":"like","res":"2","liketype":"3")", "", 1 << 9},
        {R"("action":"like","res":0,"liketype":4294967290)", "", 0},
        {R"("action":"like","res":0,"liketype":4)", "", 0},
        {R"("action":"like","res":0)", "", 0},
        {R"("action":"blindcontact","res":0,"idmail":4)", "124(5)112(4)", 1 << 5},
        {R"("action":"blindcontact","res":1)", "", 1 << 5},
        {R"("action":"newserver","res":0)", "124(6)", 1 << 6},
        {R"("action":"newserver","res":1)", "", 0},
        {R"("action":"newserver")", "", 0},
        {R"("action":"getnewserversubscribereward","res":0,"idmail":3)", "112(3)", 0},
        {R"("action":"recommend","res":0,"idmail":-1)", "", 0},
        {R"("action":"getrecommendscoreorreward","res":0,"totalscore":600,"listmail":[0,7,0,9])", "112(7)112(9)", 0},
        {R"("action":"getrecommendscoreorreward","res":0,"totalscore":600,"listmail":7)", "", 0},
        {R"("action":"commandget","res":4)", "", 0},
    };
    for (const auto& [reply, sent, flags] : cases) {
        Record().uMyFlag = 0;
        const std::string body = Encoding::ToBase64(std::string(R"({"result":"success",)") + reply + "}");
        Centre().OnRequestRirActionFinishNotHold({HttpState::Finished, 200, "OK", body});
        EXPECT_EQ(Sent(), sent) << reply;
        EXPECT_EQ(Record().uMyFlag, flags) << reply;
    }
    // The replies above left a total score of 600, and the bar shows it as 0.6.
    Open(guiRirActivity::kOtherTab);
    EXPECT_FLOAT_EQ(In("Image (other)/Image (forus)/Image (reward)/Image(Bar)/Bar")->Require<Image>()->FillAmount(),
                    0.6f);
}

TEST_F(ActivityCentre, TheInvitationScoreShowsTheLastOneKnownUntilTheServiceAnswers) {
    const auto score = [] {
        Open(guiRirActivity::kOtherTab);
        return In("Image (other)/Image (forus)/Image (reward)/TextMeshPro Text (score)")->Require<Text>()->PlainText();
    };
    // Stands for a score remembered from an earlier run, stored per role. At campaign level 2 it
    // shows until an answer comes; at level 1 it must give way to 0.
    Prefs::SetInt(Format("VOST_RIR_FSCORE{0}", LocalPlayer()->GetRoleId()), 600);
    Record().uCampaignLevel = 2;
    Centre().RequestOnLogin();
    EXPECT_EQ(score(), "600");
    // A newcomer has no invitation score yet: it asks only for the new-server reward.
    Record().uCampaignLevel = 1;
    Centre().RequestOnLogin();
    EXPECT_EQ(score(), "0");
}

TEST_F(ActivityCentre, AnInvitationCodeMustBeEightHexDigitsOfSomeoneElse) {
    Open(guiRirActivity::kOtherTab);
    auto* field = In("Image (other)/Image (forus)/Image (recommend)/InputField (code)")->Require<InputField>();
    // The player's own code is the role id as eight hex digits, padded with zeros; it is refused
    // in capitals as well as in small letters.
    const std::string own = Format("{0:x8}", LocalPlayer()->GetRoleId());
    const struct {
        std::string code;
        bool asks;
    } cases[] = {{ToUpper(own), false}, {own, false}, {"0000ab", false}, {"0000zz01", false}, {"00000001", true}};
    for (const auto& [code, asks] : cases) {
        // A request that goes out raises the number pending. The second of running time at the end
        // of the round lets it settle before the next count.
        const size_t before = Http::PendingCount();
        field->SetText(code);
        Click("Image (other)/Image (forus)/Image (recommend)/Button (Blind)");
        EXPECT_EQ(Http::PendingCount() > before, asks) << code;
        Do("run 1");
    }
}

TEST_F(ActivityCentre, ASubscriptionNeedsAnElevenCharacterNumberOrAnAddress) {
    Open(guiRirActivity::kOtherTab, 1);
    auto* field = In("Image (other)/Image (newserver)/InputField (Phone)")->Require<InputField>();
    // Length alone makes a number here: eleven letters pass and ten digits do not. The last
    // contact accepted has twelve characters, so it passes by its form as an address, while an
    // ending as long as "toolong" is refused.
    const struct {
        const char* contact;
        bool asks;
    } cases[] = {{"abcdefghijk", true}, {"0123456789", false}, {"ann@vale.io", true},      {"a.b-c@x.y.de", true},
                 {"ann@vale", false},   {"@vale.io", false},   {"ann@vale.toolong", false}};
    for (const auto& [contact, asks] : cases) {
        const size_t before = Http::PendingCount();
        field->SetText(contact);
        Click("Image (other)/Image (newserver)/Button");
        EXPECT_EQ(Http::PendingCount() > before, asks) << contact;
        Do("run 1");
    }
}

TEST_F(ActivityCentre, WebRequestsKeepTheirKeyOrder) {
    const Json request = guiRirActivity::AllocBaseParam("like");
    std::string keys;
    for (const auto& member : request.Members()) keys += member.first + " ";
    EXPECT_EQ(keys, "rc versioncode devid lan publishchannel pkgname action idserver account ");
}

TEST_F(ActivityCentre, TheDiceBoardNeverStaysBlocked) {
    Open(guiRirActivity::kMonthTab, guiRirActivity::kDice);
    Roll();
    EXPECT_EQ(Sent(), "181(0)");
    // Still blocked after 9 seconds and free after 10.5, so a lost reply holds the board for a
    // limited time. A roll of 0 must free it without any wait.
    pilot->Run(9);
    EXPECT_FALSE(CanRoll());
    pilot->Run(1.5f);
    EXPECT_TRUE(CanRoll()) << "no reply";

    Roll();
    Centre().OnDiceResult(0, {});
    EXPECT_TRUE(CanRoll()) << "a roll of 0";

    Roll();
    Centre().OnDiceResult(6, {});
    // Hidden before the walk of six squares is over; opening the board again has to release the
    // button.
    Gui()->HideWnd(eUIRirActivityType);
    Open(guiRirActivity::kMonthTab, guiRirActivity::kDice);
    EXPECT_TRUE(CanRoll()) << "hidden during a walk";
}

TEST_F(ActivityCentre, ALapEndsOnTheFirstSquareAndShowsItsPrizeOnlyWhenTheRollEndsThere) {
    // From square 23 a roll of 3 ends the lap with its last step; a roll of 5 ends it with two steps left over.
    for (const auto& [roll, prize] : {std::pair{3u, true}, std::pair{5u, false}}) {
        SCOPED_TRACE(roll);
        // A lap has 26 squares, 0 to 25, so 23 + 3 ends exactly on square 0 and 23 + 5 would reach
        // square 2, yet the marker must stop at 0 in both cases.
        Record().ucDiceStep = 23;
        Record().ucDiceLoopTimes = 4;
        Open(guiRirActivity::kMonthTab, guiRirActivity::kDice);
        Roll();
        Record().ucDiceLoopTimes = 5;
        Centre().OnDiceResult(roll, {Item::ForDisplay(eMoneyCoin, 5)});
        // At 2.8 seconds the board is free again, but the prize window is not up yet; if there is
        // a prize, it shows within the next half second.
        pilot->Run(2.8f);
        EXPECT_FALSE(Gui()->IsWndShow(eUICommonType));
        EXPECT_TRUE(CanRoll());
        EXPECT_EQ(
            In("Image (month)/Image (dice)/Image (Info)/Image (loop)")->Require<Text>("TextMeshPro Text")->GetText(),
            "5");
        pilot->Run(0.5f);
        EXPECT_EQ(Gui()->IsWndShow(eUICommonType), prize);
        if (prize) Do("run 2\ntap 640,690\nrun 2");
        EXPECT_FALSE(Gui()->IsWndShow(eUICommonType));
        const Node* board = In("Image (month)/Image (dice)/Image (blocks)");
        EXPECT_EQ(board->Require("Image (local)")->LocalPosition(),
                  board->Require("Image (0)")->LocalPosition() + Vec3(0, 30, 0));
    }
}

TEST_F(ActivityCentre, OnlyOpeningTheBoardTakesTheSquareFromTheRecord) {
    const Node* board = In("Image (month)/Image (dice)/Image (blocks)");
    const auto markedAt = [&](int square) {
        return board->Require("Image (local)")->LocalPosition() ==
               board->Require(Format("Image ({0})", square))->LocalPosition() + Vec3(0, 30, 0);
    };
    Record().ucDiceStep = 5;
    Open(guiRirActivity::kMonthTab, guiRirActivity::kDice);
    // A record that moves on while the board is open must not shift the marker: it walks from 5 by
    // 2 to 7, and takes up 10 when the board is opened again.
    Record().ucDiceStep = 10;
    Roll();
    Centre().OnDiceResult(2, {});
    pilot->Run(3);
    EXPECT_TRUE(markedAt(7));
    Open(guiRirActivity::kMonthTab, guiRirActivity::kDice);
    EXPECT_TRUE(markedAt(10));
}

TEST_F(ActivityCentre, TheSignInWeekFollowsTheLoginDaysAndTheLoopLimit) {
    // The table is shared, so the loop limit is put back at the end; the checks in between use
    // EXPECT, which lets the test run on to that line.
    auto& game = const_cast<GameDataConfig&>(*Tables()->GetGameConfig());
    const uint32_t loopsBefore = game.uLoginRewardMaxLoop;
    const auto day = [](uint32_t d) { return Format("Image (week)/Image (sevendaysign)/Days/Cell ({0})/", d); };
    const auto shown = [&](uint32_t d, const std::string& node) { return In(day(d) + node)->IsActiveSelf(); };
    // The day within the week is (days - 1) % 7 and the set is (days - 1) / 7, both from 0: 9 days
    // give the second day of the second set. With a limit of 2 loops, 16 days would need a third
    // set and fall back to the first, while a limit of 0 sets no end. In waiting, bit 0 is the
    // first day, so 0b10 leaves the second day to sign.
    const struct {
        uint32_t loginDays, loops, waiting;  // waiting: the bits of the days not yet signed
        uint32_t finale;                     // the avatar of the last day: tables 707 and 721 have their own
        const char* states;                  // per day: N sign now, L sign later, S signed, W waiting
        bool lastDayLight;
    } cases[] = {
        {1, 2, 0b1, 0, "NWWWWWW", false},
        {9, 2, 0b10, 2, "SNWWWWW", false},      // the second set, whose last table is 714
        {16, 2, 0b10, 0, "SNWWWWW", false},     // past the loop limit: the first set again
        {15, 3, 0b1, 1, "NWWWWWW", false},      // the third set ends with 721
        {15, 0, 0b1, 1, "NWWWWWW", false},      // no limit
        {7, 2, 0b1000000, 0, "SSSSSSN", true},  // the seventh day is due: its own light
        {7, 2, 0b0011000, 0, "SSSLLSS", true},  // nothing due today: the light rests on the last day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loginDays);
        game.uLoginRewardMaxLoop = c.loops;
        Record().uLoginDays = c.loginDays;
        Record().uWeekLoginRewardGotFlag = c.waiting;
        Open(guiRirActivity::kWeekTab, guiRirActivity::kSevenDaySign);
        std::string states;
        for (uint32_t d = 0; d < 7; ++d) {
            states += shown(d, "Button(signnow)")     ? 'N'
                      : shown(d, "Button(signlater)") ? 'L'
                      : shown(d, "Image (sign)")      ? 'S'
                                                      : 'W';
        }
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(shown(6, "Image (light)"), c.lastDayLight);
        for (uint32_t avatar = 0; avatar < 3; ++avatar)
            EXPECT_EQ(shown(6, Format("Avater ({0})", avatar)), avatar == c.finale) << avatar;
    }
    game.uLoginRewardMaxLoop = loopsBefore;
}

TEST_F(ActivityCentre, ActivityStepsListTheClaimableFirstAndTheClaimedLast) {
    // Type 1 counts in the record; its targets rise step by step.
    const MissionActivityConfig& table = *Tables()->GetMissionActivityConfig();
    ASSERT_GE(table.GetDataAmount(1), 4u);
    // The count equals the target of step 2, so steps 0 to 2 are reached, and the mask marks step
    // 0 as claimed. Steps 1 and 2 thus come first, then those from 3 on, and step 0 last.
    Record().arrMissionActivityData[1] = table.GetData(1, 2)->uMAConditionData;
    Record().arrMissionActivityRewardGotMask[1] = 0b1;
    std::vector<uint32_t> order;
    for (const MissionActivityData* step : activity::StepsOfActivity(1)) order.push_back(step->uStep);
    std::vector<uint32_t> expected = {1, 2};
    for (uint32_t step = 3; step < table.GetDataAmount(1); ++step) expected.push_back(step);
    expected.push_back(0);
    EXPECT_EQ(order, expected);
}

TEST_F(ActivityCentre, NewcomerCellsWithoutATableEntryAreHidden) {
    auto& table = const_cast<MissionDataConfig&>(*Tables()->GetMissionConfig());
    // One entry is left in each table. For the login days and the castle it is already claimed, so
    // the high counts in the record have nothing more to earn and neither badge may light.
    table.listLoginDaysLuxuryRewardDroptable.resize(1);
    table._listLordTrialScoreStep.resize(1);
    table.listCastleMassMissionConditionData.resize(1);
    Record().uLoginDays = 7;
    Record().arrAchievementData[eATSummonEliteHeroAmount] = 999;
    Record().uLoginDayLuxuryRewardGotMask = Record().uCastleMassRewardGotMask = 1;
    Open(guiRirActivity::kNewTab);
    for (const int subTab : {1, 2}) Click(Format("Image (new)/Image (Menu)/Button ({0})", subTab));
    for (const char* cell : {"Image (newlogin)/uiLoginRewardCell (6)", "Image (newheromass)/Image (grid)/Cell (1)",
                             "Image (newtrial)/Image (Info)/Image (rewards)/Cell (1)"})
        EXPECT_FALSE(In("Image (new)")->Require(cell)->IsActiveSelf()) << cell;
    EXPECT_FALSE(Centre().IsRedPointLogic(20100));
    EXPECT_FALSE(Centre().IsRedPointLogic(20300));
}

TEST_F(ActivityCentre, NewcomerBadgesCountEntriesBeyondTheDrawnCells) {
    // Everything the tabs draw is claimed; one more entry of each table waits.
    auto& table = const_cast<MissionDataConfig&>(*Tables()->GetMissionConfig());
    // The added entry is the one beyond the cells. For n cells the mask (1 << n) - 1 claims
    // exactly the first n, such as 0b111 for three.
    table.listLoginDaysLuxuryRewardDroptable.resize(activity::kLuxuryLoginDays + 1);
    Record().uLoginDays = activity::kLuxuryLoginDays + 1;
    Record().uLoginDayLuxuryRewardGotMask = (1u << activity::kLuxuryLoginDays) - 1;
    table.listCastleMassMissionConditionData.resize(activity::kCastleMilestones + 1, 1);
    Record().arrAchievementData[eATSummonEliteHeroAmount] = 1;
    Record().uCastleMassRewardGotMask = (1u << activity::kCastleMilestones) - 1;
    Record().uLordTrialStepChestRewardGotMask = (1u << activity::kTrialScoreSteps) - 1;
    // No trial mission may be ready to claim, or the badge could light without the added score
    // step.
    Record().arrLordTrialMissionData = {};
    table._listLordTrialScoreStep.resize(activity::kTrialScoreSteps);
    LocalPlayer()->SetMoney(eMoneyTrialScore, 999999);
    // Taken before the entry is added: the badge must come from that entry and not have been lit
    // already.
    const bool trialBefore = Centre().IsRedPointLogic(20200);
    table._listLordTrialScoreStep.push_back(1);
    for (const uint32_t index : {20100u, 20200u, 20300u}) EXPECT_TRUE(Centre().IsRedPointLogic(index)) << index;
    EXPECT_FALSE(trialBefore);
}

TEST_F(ActivityCentre, AfterTheTrialOnlyTheCastleMassIsLeft) {
    // Moves the creation of the role back by the full length of the trial, which puts the present
    // just past its end.
    Record().uRoleCreateTime -= Tables()->GetMissionConfig()->uLordTrialMissionDayLimit * Calendar::kSecondsPerDay;
    Open(guiRirActivity::kNewTab);
    EXPECT_FALSE(In("Image (new)/Image (Menu)/Button (0)")->IsActiveSelf());
    EXPECT_TRUE(In("Image (new)/Image (newheromass)")->IsActiveInHierarchy());
    EXPECT_FALSE(Centre().IsRedPointLogic(20000));
}

TEST_F(ActivityCentre, EveryTrialMissionLeadsToItsWindow) {
    // Searched from the top, so the order matters: the first text found in the task decides, and
    // the empty one at the end matches whatever is left. A part such as "ummon" fits both a
    // capital and a small first letter.
    const std::pair<const char*, eUIGameWndType> goals[] = {{"Reach player", eUISelectTeamType},
                                                            {"campaign", eUISelectTeamType},
                                                            {"shop", eUIShopType},
                                                            {"Share", eUIRirActivityType},
                                                            {"ummon", eUISpinType},
                                                            {"Tower", eUIKingTowerType},
                                                            {"idle", eUIWorldType},
                                                            {"daily", eUIMissionAchievementType},
                                                            {"guild", eUIGuildListType},
                                                            {"arena", eUIPvpType},
                                                            {"dispatch", eUIHeroMissionType},
                                                            {"expedition", eUIExpeditionType},
                                                            {"Dismiss", eUIHeroFireResetType},
                                                            {"", eUIHeroListType}};
    Record().uLoginDays = 5;
    for (uint32_t type = 0; type < eLTMTMax; ++type) {
        Record().arrLordTrialMissionData.fill(0);
        OpenFromHome(guiRirActivity::kNewTab);
        Click("Image (new)/Image (Menu)/Button (1)");
        // Ten missions share a page: type 23 is cell 3 under button 2.
        Click(Format("Image (new)/Image (newtrial)/Image (Menu)/Button ({0})", type / 10));
        const std::string cell = Format("Image (new)/Image (newtrial)/List/Content/uiLordTrialCell ({0})", type % 10);
        const std::string task = In(cell)->Require<Text>("TextMeshPro Text (desc)")->GetText();
        SCOPED_TRACE(task);
        Tap(cell + "/Button(Go)");
        const auto goal = std::ranges::find_if(goals, [&](const auto& each) { return Contains(task, each.first); });
        ExpectArrivalAt(goal->second);
    }
}

TEST_F(ActivityCentre, EventsAndTheWaysToEliteHeroesLeadToTheirWindows) {
    const std::tuple<int32_t, int32_t, eUIGameWndType> events[] = {
        {guiRirActivity::kWeekTab, 1, eUIWorldType},
        {guiRirActivity::kWeekTab, 5, eUIActivityType},
        {guiRirActivity::kWeekTab, 6, eUIPvpType},
        {guiRirActivity::kWeekTab, 9, eUIPvpType},
        {guiRirActivity::kMonthTab, guiRirActivity::kArenaEvent, eUIPvpType},
        {guiRirActivity::kMonthTab, guiRirActivity::kDispatchEvent, eUIHeroMissionType}};
    for (const auto& [tab, subTab, window] : events) {
        for (const char* button : {"Button (Go)", "Image(List)/List/Content/CELL 104/Button(Go)"}) {
            SCOPED_TRACE(Format("{0} {1} {2}", tab, subTab, button));
            OpenFromHome(tab, subTab);
            Tap(std::string("Image (common_ma)/") + button);
            ExpectArrivalAt(window);
        }
    }
    for (const auto& [way, window] : {std::pair{0, eUIHeroAwakenType}, {1, eUIShopType}, {2, eUISpinType}}) {
        OpenFromHome(guiRirActivity::kNewTab);
        Tap("Image (new)/Image (Menu)/Button (2)");
        Tap(Format("Image (new)/Image (newheromass)/Ways/Button ({0})", way));
        ExpectArrivalAt(window);
    }
}

TEST_F(ActivityCentre, TheChinaChannelHasNoSubscriptionLikesOrVideos) {
    CurrentSettings().china = true;
    Open(guiRirActivity::kOtherTab);
    for (const int subTab : {0, 1, 2, 3})
        EXPECT_EQ(In(Format("Image (other)/Image (Menu)/Button ({0})", subTab))->IsActiveSelf(), subTab % 3 == 0);
    EXPECT_FALSE(Centre().IsRedPointLogic(50300));
    Open(guiRirActivity::kHolidayTab);
    Tap("Image (holiday)/Image (stamp)/page (0)/Image (0)/Image (stamp)");
    EXPECT_FALSE(In("Image (holidaydetail)/Image (info)/Image (chests)/Image (2)")->IsActiveSelf());
    // The setting is global and is put back for the tests that follow.
    CurrentSettings().china = false;
}

TEST_F(ActivityCentre, TheSandboxPaysEachMilestoneOnceAndOnlyWhenReached) {
    SocketManager::Instance()->divertSends = nullptr;
    // Asks for five things and reports the marks the record then holds. Loop reward 4 shows as 16,
    // its bit in the mask, and the last number stays 0 because the client may not give itself that
    // flag.
    const auto claimAll = [this] {
        Net()->Request_Action(actionNewActivityGetCastleMassReward, 0);
        Net()->Request_Action(actionNewActivityGetLordTrialStepReward, 0);
        Net()->Request_Action(actionGetAccumulateSharedReward);
        Net()->Request_Action(actionDiceLoopGetReward, 4);
        Net()->Request_Action(actionSetRIRFlag, eGMFlag);
        Do("run 1");
        return Format("{0} {1} {2} {3} {4}", Record().uCastleMassRewardGotMask,
                      Record().uLordTrialStepChestRewardGotMask, Record().uAccumulateSharedRewardStep,
                      Record().uDiceLoopRewardMask & 0xFFFF, Record().uMyFlag & 1);
    };
    Centre().Month_Dice_SelectHeroItem(Tables()->GetMissionActivityConfig()->vecDiceHeroItemLib.front());
    EXPECT_EQ(claimAll(), "0 0 0 0 0");

    // Edits the server's copy of the role, which the client learns of by signing in again. The
    // role id is captured by value, so it is read before the edit runs. The fifth lap is what
    // makes loop reward 4 due.
    pilot->Server().Edit([id = LocalPlayer()->GetRoleId()](sandbox::World& world) {
        sandbox::Role& role = *world.EditRole(id);
        role.RaiseAchievement(eATSummonEliteHeroAmount, 99);
        role.AddMoney(eMoneyTrialScore, 999);
        role.data.uSharedTimes = 1;
        role.data.ucDiceLoopTimes = 5;
    });
    Do("restart\nsignin\nmark");
    EXPECT_EQ(claimAll(), "1 1 1 16 0");
    // The claims together bring one hero, counted from the mark. The second round must repeat the
    // same marks and pay nothing: heroes, money 1 and item 60 stay as they were.
    Do("check heroCount == was+1\nmark");
    EXPECT_EQ(claimAll(), "1 1 1 16 0");
    Do("check heroCount == was\ncheck arrMoney.1 == was\ncheck items.60 == was\nmirror");
}

}  // namespace
}  // namespace tarnvale
