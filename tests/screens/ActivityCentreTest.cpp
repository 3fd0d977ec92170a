#include "data/tables/MissionActivityConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "engine/host/Encoding.h"
#include "engine/host/Http.h"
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

TEST(StepTrack, EachStepIsAnEqualShareOfTheBar) {
    const std::vector<uint32_t> thresholds = {10, 20, 60, 100, 200};
    for (const auto& [value, fill] : {std::pair{0u, 0.0f}, {5u, 0.1f}, {30u, 0.45f}, {200u, 1.0f}, {999u, 1.0f}})
        EXPECT_FLOAT_EQ(StepTrackFill(TrackSteps(thresholds, value, 0), value, 5), fill) << value;
}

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

/// A signed-in client whose requests are noted instead of sent.
class ActivityCentre : public ClientFixture {
protected:
    ActivityCentre() {
        SignIn();
        SocketManager::Instance()->divertSends = [this](eProtocalCommand command, const Bytes& body) {
            if (command != _MSG_ACTION) return;
            MSG_INFO_ACTION action;
            action.DebuffFromClient(body);
            _sent += Format("{0}({1})", action.usAction, action.uData1);
        };
    }
    ~ActivityCentre() override { SocketManager::Instance()->divertSends = nullptr; }

    std::string Sent() { return std::exchange(_sent, {}); }
    static guiRirActivity& Centre() { return *Gui()->GetRirActivity(); }
    static Node* In(const std::string& path) { return Centre().GetNode()->Require("Image(Context)/" + path); }
    static void Click(const std::string& path) { In(path)->Require<Button>()->onClick.Fire(); }
    static void Open(int32_t tab, int32_t subTab = 0) { Gui()->ShowWnd(eUIRirActivityType, tab, subTab); }
    static bool CanRoll() { return In("Image (month)/Image (dice)/Button (Go)")->Require<Button>()->IsInteractable(); }
    static void Roll() { Click("Image (month)/Image (dice)/Button (Go)"); }

private:
    std::string _sent;
};

TEST_F(ActivityCentre, WebRepliesSetFlagsAndFetchMails) {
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
    Open(guiRirActivity::kOtherTab);
    EXPECT_FLOAT_EQ(In("Image (other)/Image (forus)/Image (reward)/Image(Bar)/Bar")->Require<Image>()->FillAmount(),
                    0.6f);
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
    pilot->Run(9);
    EXPECT_FALSE(CanRoll());
    pilot->Run(1.5f);
    EXPECT_TRUE(CanRoll()) << "no reply";

    Roll();
    Centre().OnDiceResult(0, {});
    EXPECT_TRUE(CanRoll()) << "a roll of 0";

    Roll();
    Centre().OnDiceResult(6, {});
    Gui()->HideWnd(eUIRirActivityType);
    Open(guiRirActivity::kMonthTab, guiRirActivity::kDice);
    EXPECT_TRUE(CanRoll()) << "hidden during a walk";
}

TEST_F(ActivityCentre, ALapEndsOnTheFirstSquareAndShowsItsPrizeOnce) {
    for (const uint32_t roll : {3u, 5u}) {
        Record().ucDiceStep = 23;
        Open(guiRirActivity::kMonthTab, guiRirActivity::kDice);
        Roll();
        Centre().OnDiceResult(roll, {Item::ForDisplay(eMoneyCoin, 5)});
        pilot->Run(2.8f);
        EXPECT_FALSE(Gui()->IsWndShow(eUICommonType));
        pilot->Run(0.5f);
        EXPECT_TRUE(Gui()->IsWndShow(eUICommonType));
        Do("run 2\ntap 640,690\nrun 2");
        EXPECT_FALSE(Gui()->IsWndShow(eUICommonType));
        const Node* board = In("Image (month)/Image (dice)/Image (blocks)");
        EXPECT_EQ(board->Require("Image (local)")->LocalPosition(),
                  board->Require("Image (0)")->LocalPosition() + Vec3(0, 30, 0));
    }
}

TEST_F(ActivityCentre, NewcomerCellsWithoutATableEntryAreHidden) {
    auto& table = const_cast<MissionDataConfig&>(*Tables()->GetMissionConfig());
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

TEST_F(ActivityCentre, AfterTheTrialOnlyTheCastleMassIsLeft) {
    Record().uRoleCreateTime -= Tables()->GetMissionConfig()->uLordTrialMissionDayLimit * Calendar::kSecondsPerDay;
    Open(guiRirActivity::kNewTab);
    EXPECT_FALSE(In("Image (new)/Image (Menu)/Button (0)")->IsActiveSelf());
    EXPECT_TRUE(In("Image (new)/Image (newheromass)")->IsActiveInHierarchy());
    EXPECT_FALSE(Centre().IsRedPointLogic(20000));
}

TEST_F(ActivityCentre, TrialMissionsLeadToTheirWindows) {
    const std::pair<const char*, eUIGameWndType> goals[] = {
        {"Strengthen", eUIHeroListType}, {"shop", eUIShopType}, {"Summon", eUISpinType}, {"Share", eUIRirActivityType}};
    for (const auto& [word, window] : goals) {
        Open(guiRirActivity::kNewTab);
        Click("Image (new)/Image (Menu)/Button (1)");
        for (const Node* cell : In("Image (new)/Image (newtrial)/List/Content")->Children()) {
            if (!Contains(cell->Require<Text>("TextMeshPro Text (desc)")->GetText(), word)) continue;
            cell->Require<Button>("Button(Go)")->onClick.Fire();
            break;
        }
        EXPECT_TRUE(Gui()->IsWndShow(window)) << word;
        EXPECT_EQ(Centre().IsShowing(), window == eUIRirActivityType) << word;
    }
    EXPECT_TRUE(In("Image (other)/Image (share)")->IsActiveInHierarchy());
}

TEST_F(ActivityCentre, TheSandboxPaysEachMilestoneOnceAndOnlyWhenReached) {
    SocketManager::Instance()->divertSends = nullptr;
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

    pilot->Server().Edit([id = LocalPlayer()->GetRoleId()](sandbox::World& world) {
        sandbox::Role& role = *world.EditRole(id);
        role.RaiseAchievement(eATSummonEliteHeroAmount, 99);
        role.AddMoney(eMoneyTrialScore, 999);
        role.data.uSharedTimes = 1;
        role.data.ucDiceLoopTimes = 5;
    });
    Do("restart\nsignin\nmark");
    EXPECT_EQ(claimAll(), "1 1 1 16 0");
    Do("check heroCount == was+1\nmark");
    EXPECT_EQ(claimAll(), "1 1 1 16 0");
    Do("check heroCount == was\ncheck arrMoney.1 == was\ncheck items.60 == was\nmirror");
}

}  // namespace
}  // namespace tarnvale
