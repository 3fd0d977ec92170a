/*
 * Plays the guided lessons against the whole client and checks which step the guide stands at,
 * where its dark mask leaves a hole, and what is saved or sent on the way. A test signs in first,
 * because the helpers reach straight into the running client. It then brings the lesson to a step,
 * either with pilot commands or by activating an event directly, and reads the result from the
 * guide, the mask or the player data. Tests that pass empty options to SignIn replace the
 * fixture's veteran default with a newcomer.
 */
#include "engine/controls/Canvas.h"
#include "map/IGameMap.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "net/transport/SocketManager.h"
#include "net/wire/HeroRecords.h"
#include "support/ClientFixture.h"
#include "ui/battle/FightRules.h"
#include "ui/battle/guiSelectTeam.h"
#include "ui/framework/Ui.h"
#include "ui/framework/dialogs/uiCommonDialog_LevelUpTip.h"
#include "ui/framework/guiCommon.h"
#include "ui/framework/guiScreenTip.h"
#include "ui/framework/tutorial/BlockCollideDestory.h"
#include "ui/framework/tutorial/GuideHighlightmask.h"
#include "ui/framework/tutorial/guiHelp.h"

namespace tarnvale {
namespace {

class Tutorial : public ClientFixture {
protected:
    // These helpers dereference what the client hands out at each call, so they need a started
    // client.
    static guiHelp& Help() { return *Gui()->GetHelpWnd(); }
    static GuideHighlightmask& Mask() { return *Help().GetNode()->Require<GuideHighlightmask>("MASK"); }
    static _stPlayerData& Data() { return *LocalPlayer()->GetPlayerData(); }

    /// A newcomer plays the campaign's lessons and enters the first dungeon run, as far as `until` in its lesson.
    void EnterTheFirstRun(const std::string& until) {
        // The empty braces matter: without an argument the fixture would sign in a veteran.
        SignIn({});
        // Do throws on the first failed command, so a lesson that stalls here ends the test before
        // the second script runs.
        Do(R"script(follow 13
              wait "Window(BattleResult)" 150
              run 1
              tap 640,690
              tap "Window(Spin100)/Image(BG)/Button"
              tap "Window(SelectTeam)/Image(Context)/Image (Info)/Button(Go)")script");
        // `until` is pasted behind the command, so "15 2" becomes "follow 15 2".
        Do("follow " + until);
    }
};

TEST_F(Tutorial, EveryStepHasItsWords) {
    SignIn();
    // eHMEMax is the end of the range and has no lesson of its own; the table of step counts is
    // indexed by the event.
    for (int32_t e = eHMELevel1; e < eHMEMax; ++e) {
        // The limit is strict: a text of size 10 fails and one of 11 passes, so empty or stub
        // entries are caught. The message names event and step.
        for (uint32_t step = 0; step < _arrEventSteps[e]; ++step)
            EXPECT_GT(GameTxt(HelpTextId(_eHelpMainEvent{e}, step)).size(), 10u) << e << "." << step;
    }
}

TEST_F(Tutorial, TapsWaitForTheGuardAndTheNetworkAndComeByThemselves) {
    SignIn({});
    Help().ActiveHelpEvent(eHMELevel1, eHelpLevel1Start);
    // The tap comes after 1.2 of run time, while the countdown label still reads 2, and must
    // change nothing.
    Do("run 1.2\ntap 640,360\nexpect \"HELP/FullTalk/Talk/TextMeshPro Text (time)\" 2");
    EXPECT_EQ(Help().GetCurrentStep(), eHelpLevel1Start);
    // Now 1.2 + 2 = 3.2 have passed, and the same tap moves the lesson on by one step.
    Do("run 2\ntap 640,360");
    EXPECT_EQ(Help().GetCurrentStep(), eHelpLevel1ClickCampaign);

    // The loading display is up just for this one call, so nothing else can hold the finish back.
    // The check after the tap below covers this refusal too.
    Gui()->GetScreenTip()->ShowNetworkLoading(true, 5);
    Help().OnClickFinishEvent();
    Gui()->GetScreenTip()->ShowNetworkLoading(false);
    // Outside the hole nothing can be reached, the frame's pages included.
    Do("tap 385,685\nrun 19");
    EXPECT_EQ(Help().GetCurrentStep(), eHelpLevel1ClickCampaign);
    EXPECT_FALSE(Gui()->IsWndShow(eUIHeroListType));
    // After 19 the step still stood; another 1.2 brings it past the wait, and it finishes without
    // a tap.
    Do("run 1.2");
    EXPECT_EQ(Help().GetCurrentStep(), eHelpLevel1SetTeamer1);
}

TEST_F(Tutorial, NoTapComesByItselfBehindTheAccountDialog) {
    SignIn({});
    Gui()->ShowWnd(eDialogAccountType);
    // This is twice the run that suffices once the dialog is hidden, so the lesson stands still
    // because of the dialog and not because the wait was short.
    Do("run 30");
    EXPECT_TRUE(Help().IsAt(eHMELevel1, eHelpLevel1Start));
    Gui()->HideWnd(eDialogAccountType);
    // Long enough for one step to finish by itself, but not for the next one as well.
    Do("run 15");
    EXPECT_TRUE(Help().IsAt(eHMELevel1, eHelpLevel1ClickCampaign));
}

TEST_F(Tutorial, SendsTheWholeLearnMaskOnce) {
    SignIn({});
    // Two lessons count as learnt beforehand. Finishing eHMELevel2 adds the bit 0b1000, and the
    // message must carry 0b1110, the old bits with the new one.
    Data().uLearnMask = 0b0110;
    std::vector<uint32_t> sent;
    // The lambda holds a reference to the local `sent`, so the diversion has to be taken off again
    // before the test returns.
    SocketManager::Instance()->divertSends = [&](eProtocalCommand, const Bytes& bytes) {
        MSG_INFO_ACTION action;
        action.DebuffFromClient(bytes);
        EXPECT_EQ(action.usAction, actionLearn);
        sent.push_back(action.uData1);
    };
    Help().SetFinishHelpEvent(eHMELevel2);
    // The bit is already set by now, so this second call must send nothing; otherwise `sent` would
    // hold two entries.
    Help().SetFinishHelpEvent(eHMELevel2);
    SocketManager::Instance()->divertSends = nullptr;
    EXPECT_EQ(sent, std::vector<uint32_t>{0b1110});
    // Marking another lesson as finished leaves the running one alone.
    EXPECT_TRUE(Help().IsMainEventRunning());
}

TEST_F(Tutorial, TheCardLessonHoldsTheFightAndEndsWithAKOCard) {
    SignIn({});
    Do("follow 3 8");
    const uint32_t cards = LocalPlayer()->GetSkillCardAmount();
    // The newest card is the last by index. The count is unsigned, so the lesson must have dealt
    // at least one card by this step.
    EXPECT_TRUE(LocalPlayer()->GetSkillCardInfoByIdx(cards - 1)->IsKOCard());
    // With the fight held, time passes without a new card and without a result window.
    Do("run 15");
    EXPECT_EQ(LocalPlayer()->GetSkillCardAmount(), cards);
    EXPECT_FALSE(Gui()->IsWndShow(eUIBattleResultType));
}

TEST_F(Tutorial, TheHoleFollowsItsControlAndTheWordsStayOnScreen) {
    SignIn();
    Help().ActiveHelpEvent(eHMEHelpFuncShop, 0);
    EXPECT_EQ(Mask()._color, (Color{0, 0, 0, 0.75f})) << "the layout leaves the dark layer as it is";
    // The same place and size under another parent is another place.
    for (const Vec2& corner : {Vec2(-590, 320), Vec2(590, 320), Vec2(590, -320), Vec2(-590, -320)}) {
        // The control sits at the origin of its parent, so its own position is the same in all
        // four rounds. The expected centre comes from the parent alone.
        Node* parent = Node::Create("Parent", Help().GetNode());
        parent->SetAnchoredPosition(corner);
        Node* control = Node::Create("Control", parent);
        control->SetSize({60, 60});
        Mask().SetFocus(control);
        Mask().Show();
        EXPECT_LT(glm::distance(Mask().center, corner), 0.1f);
        // Each box of words must lie wholly inside the mask, even with the hole near a corner.
        for (const Image* box : {Mask()._imgBottom, Mask()._imgTop, Mask()._imgRBottom}) {
            const Rect words = box->GetNode()->WorldRect();
            const Rect screen = Mask().GetNode()->WorldRect();
            EXPECT_TRUE(screen.Contains(words.min) && screen.Contains(words.max));
        }
        // The words above the hole must not cover the control they speak of.
        EXPECT_TRUE(Mask()._imgTop->GetNode()->WorldRect().Intersection(control->WorldRect()).IsEmpty());
        // Only the parent moves, and SetFocus is not called again: one step of the client must be
        // enough for the hole to follow.
        parent->SetAnchoredPosition({0, 0});
        pilot->Step();
        EXPECT_LT(glm::length(Mask().center), 0.1f);
    }
    // The last round left its parent at the origin, so the hole is now at the middle of the
    // screen.
    const Vec2 middle = ScreenSize() / 2.0f;
    EXPECT_TRUE(Mask().IsRaycastLocationValid(middle));
    // Before this call the mask takes a tap even inside the hole. Afterwards the hole lets it
    // through, while a point 100 further on both axes is still taken.
    Mask().SetRaycastEnable(true);
    EXPECT_FALSE(Mask().IsRaycastLocationValid(middle));
    EXPECT_TRUE(Mask().IsRaycastLocationValid(middle + 100.0f));
}

TEST_F(Tutorial, AStepPointsAtItsControlEvenWhenTheWindowOfTheControlHasClosed) {
    // The summons' result may be closed by hand in the seconds before the step that leads back from it.
    SignIn();
    Help().ActiveHelpEvent(eHMETenSpin, eHelpTenSpinClickBack);
    ASSERT_FALSE(Gui()->IsWndShow(eDialogSpinResultType));
    // The node is found although its window is closed, and it is the very one that the mask has to
    // focus.
    const Node* back = Gui()->GetNode()->Require("Window(SpinResult)/Image(Context)/Button(Back)");
    EXPECT_EQ(Mask().focus.Get(), back);
    EXPECT_LT(glm::distance(Mask().center, back->BoundsIn(Mask().GetNode()).Center()), 0.1f);
    Do("tap \"HELP/MASK/FRAME\"");
    EXPECT_TRUE(Help().IsAt(eHMETenSpin, eHelpTenSpinClickCampaign));
}

TEST_F(Tutorial, TheFifthHeroIsTheNextOneWhenTheFirstIsOfAKindAlreadyFighting) {
    SignIn({});
    Do("follow 13 4");
    ASSERT_TRUE(Help().IsAt(eHMETenSpin, eHelpTenSpinSetTeamer5));
    guiSelectTeam& team = *Gui()->GetSelectTeam();
    // Four fighters leave room for the fifth that this step asks for.
    ASSERT_EQ(team.GetCurrentTeamerAmount(), 4u);

    // Only two benched heroes of the awaited quality: first a twin of a fighter, then one of a new kind.
    Player& player = *LocalPlayer();
    const auto& row = Data().arrTeamSetting[eTeamDefault];
    const auto fights = [&](const Molin& hero) { return std::ranges::find(row, hero.GetId()) != row.end(); };
    // An id without a hero, such as that of an empty place, yields null and is passed over. Kinds
    // are compared by their shared data, not by hero id.
    const auto kindFights = [&](const Molin& hero) {
        return std::ranges::any_of(row, [&](uint32_t id) {
            const Molin* member = player.GetMolin(id);
            return member && member->GetData() == hero.GetData();
        });
    };
    const Molin* fresh = nullptr;
    // The first benched hero of a kind not yet fighting gets level 2, and the other benched ones
    // get 1, so `fresh` is the one candidate until the twin joins.
    for (const auto& hero : player._listMolin) {
        if (fights(*hero)) continue;
        const bool chosen = !fresh && !kindFights(*hero);
        if (chosen) fresh = hero.get();
        hero->GetInfo()->ucStepLev = chosen ? 2 : 1;
    }
    ASSERT_NE(fresh, nullptr);
    const Molin* fighter = player.GetMolin(*std::ranges::find_if(row, [](uint32_t id) { return id != 0; }));
    ASSERT_NE(fighter, nullptr);
    // The record is copied, so giving the twin its own id and level leaves the fighter's record as
    // it was.
    auto record = std::make_shared<_stMolinInfo>(*fighter->GetInfo());
    record->id = 999999;
    record->ucStepLev = 2;
    auto twin = std::make_shared<Molin>(&player);
    ASSERT_TRUE(twin->Create(record));
    // At the front of the list the twin is met before `fresh`, so a choice that stopped at the
    // first level 2 hero would take the wrong one.
    player._listMolin.insert(player._listMolin.begin(), twin);

    Do("tap \"HELP/MASK/FRAME\"");
    EXPECT_EQ(team.GetCurrentTeamerAmount(), 5u);
    EXPECT_TRUE(team.isInTeam(fresh->GetId()));
    EXPECT_TRUE(Help().IsAt(eHMETenSpin, eHelpTenSpinChallenge));
}

TEST_F(Tutorial, AnOpenedFunctionIsVisited) {
    const std::tuple<_eSystemLockType, _eHelpMainEvent, eUIGameWndType> kVisits[] = {
        {eSLockTower, eHMEHelpFuncTower, eUIKingTowerType},
        {eSLockShop, eHMEHelpFuncShop, eUIShopType},
        {eSLockActivity, eHMEHelpFuncActivity, eUIActivityType},
        {eSLockHeroMisson, eHMEHelpFuncHeroMission, eUIHeroMissionType},
        {eSLockPVP, eHMEHelpFuncPVP, eUIPvpType},
        {eSLockGuildJoin, eHMEHelpFuncGuildOpen, eUIGuildListType},
        {eSLockExpedition, eHMEHelpFuncExpedition, eUIExpeditionType}};
    SignIn();
    for (const auto& [lock, event, window] : kVisits) {
        // Clearing the mask makes the lesson count as not yet learnt, whatever the rounds before
        // have finished.
        Data().uLearnMask = 0;
        Gui()->ShowWnd(eUICommonType);
        Gui()->GetCommonWnd()->ShowQuickIdle();
        OpenDialog(eCDTLevelUpTip, lock, uiCommonDialog_LevelUpTip::kOpenedLock, "Unlocked");
        Do("run 1\ntap \"Window(Common)/LevelUpTip/Image(Context)/Image(fununlock)/Button(Go)\"");
        EXPECT_EQ(Help().GetCurrentHelpEvent(), event);
        // The jump leaves the dialogs that belong to the common window where they were.
        EXPECT_TRUE(Gui()->GetCommonWnd()->GetNode()->Require("QuickIdle")->IsActiveSelf());
        Do("follow\nrun 1");
        EXPECT_TRUE(Gui()->IsWndShow(window)) << event;
        EXPECT_TRUE(Help().IsFinishHelpEvent(event));
        // Closed again, so that the next round starts without this window.
        Gui()->HideWnd(window);
    }
}

TEST_F(Tutorial, TheFirstRunIsNotBegunAgainFromInsideARun) {
    SignIn();
    Data().uLearnMask = 0;
    Data().arrActivityPassStep[eActivityTypeAbyssLand] = 0;
    LocalPlayer()->SetMoney(eMoneyAbyssLandTicket, 2);
    // Confirms that the lesson is due, so the refusal below can come only from being inside a run.
    ASSERT_TRUE(IsFirstRunDue(*LocalPlayer()));
    // A map id other than 0 places the player inside a run. The same call is made again with 0 and
    // then starts the lesson.
    Data().idCopymap = 1;
    Help().OnBattleResultFinish(true);
    EXPECT_NE(Help().GetCurrentHelpEvent(), eHMEFirstAdventure);
    Data().idCopymap = 0;
    Help().OnBattleResultFinish(true);
    EXPECT_EQ(Help().GetCurrentHelpEvent(), eHMEFirstAdventure);
}

TEST_F(Tutorial, ALessonEndsWithTheSession) {
    SignIn();
    Help().ActiveHelpEvent(eHMEHelpFuncShop, 0);
    Do("mirror\nrun 25");
    EXPECT_FALSE(Help().IsMainEventRunning());
    // A lesson that outlived the session would have gone on by itself and opened the shop.
    EXPECT_FALSE(Gui()->IsWndShow(eUIShopType));
}

TEST_F(Tutorial, ThePadReachesTheFirstStopAndIsGivenBack) {
    constexpr int32_t kPad = 1;
    EnterTheFirstRun("15 2");
    Do(R"script(follow
          tap "Window(Nolve)/Image (selectmovetype)/Button (select)"
          drag "Touch/Variable Joystick" 250,440 2)script");
    EXPECT_TRUE(Help().IsAt(eHMEFirstAdventure, eHelpCampaignLv1SomeThingTip));
    // During the lesson the player moves by another way than the pad; the pad is back once the
    // later run has passed.
    EXPECT_NE(App()->GetMoveOperatorType(), kPad);
    Do("run 10");
    EXPECT_EQ(App()->GetMoveOperatorType(), kPad);

    // A fight won inside the run must not start the lesson again.
    Help().OnBattleResultFinish(true);
    EXPECT_TRUE(Help().IsAt(eHMEFirstAdventure, eHelpCampaignLv1SomeThingTip));
}

TEST_F(Tutorial, NoArrowLeadsAwayFromTheChestOfRemains) {
    EnterTheFirstRun("15 11");
    // Counts anew at each call, since arrows may come and go while the lesson runs.
    const auto arrows = [] { return IGameMap::SceneRoot()->GetComponentsInChildren<BlockCollideDestory>().size(); };
    const size_t before = arrows();
    Do("follow\nrun 1");
    EXPECT_TRUE(Help().IsAt(eHMEFirstAdventure, eHelpCampaignLv1NextLevelTip));
    // Fewer arrows are fine, as old ones may vanish; a new one would raise the count.
    EXPECT_LE(arrows(), before);
}

}  // namespace
}  // namespace tarnvale
