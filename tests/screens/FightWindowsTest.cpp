/*
 * Drives the team window, the battle window and the windows around them through a signed-in
 * client, and checks what is drawn as well as what the player's record holds. A typical test puts
 * the record or the tables into a chosen state, opens a window by its type and numbers, taps nodes
 * by path and reads labels or fields back. Order matters: the opponent is set before the window
 * that needs one opens, and tables are changed before a window reads them. Tests that run mirror
 * need client and server to agree, so they prepare through EditRecord; a write through Record
 * reaches the client alone.
 */
#include "data/tables/ActivityConfig.h"
#include "data/tables/CampaignLevelConfig.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/GodEquipmentConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/RobotConfig.h"
#include "data/tables/XGameplayDataConfig.h"
#include "engine/controls/Text.h"
#include "net/transport/SocketManager.h"
#include "net/wire/Messages.h"
#include "sandbox/Sandbox.h"
#include "sandbox/kit/World.h"
#include "support/ClientFixture.h"
#include "ui/battle/FightUi.h"
#include "ui/battle/guiBattle.h"
#include "ui/battle/guiBattleResultAnalysis.h"
#include "ui/battle/guiProtectedTeam.h"
#include "ui/battle/guiRewardPreview.h"
#include "ui/battle/guiSelectTeam.h"
#include "ui/battle/uiSkillCard.h"

namespace tarnvale {
namespace {

// Node paths run from the window's root downwards. kInfo is built from kContext, so it has to stay
// below it: strings at namespace scope in one file are initialised in the order they are written.
const std::string kContext = "Window(SelectTeam)/Image(Context)/";
const std::string kInfo = kContext + "Image (Info)/";
const std::string kResult = "Window(BattleResult)/Image(Context)/Image (FinalResult)/";

// Strips const from the client's own table object and not from a copy, so a write changes what the
// windows read from then on.
template <class Table>
Table& Editable(const Table* table) {
    return const_cast<Table&>(*table);
}

class FightWindows : public ClientFixture {
protected:
    void SetUp() override { SignIn(); }

    /// Changes the record on the server and in the client alike.
    void EditRecord(const std::function<void(_stPlayerData&)>& change) {
        // The callback runs twice, once on the role in the sandbox and once on the client's
        // record, so it must assign values that come out the same on both and must not count its
        // own calls.
        pilot->Server().Edit([&](sandbox::World& world) { change(world.EditRole(LocalPlayer()->GetRoleId())->data); });
        change(Record());
    }
    static _stPlayerData& Record() { return *LocalPlayer()->_playerdata; }
    void Tap(const std::string& path) { Do("tap \"" + path + "\""); }

    // The record holds the level before the one to be fought: opening level 31 stores 30. Level 0
    // would wrap around, as the number is unsigned.
    void OpenCampaign(uint32_t level) {
        EditRecord([&](_stPlayerData& data) { data.uCampaignLevel = level - 1; });
        Gui()->ShowWnd(eUISelectTeamType, eActivityTypeCampaign, level);
    }
    // Takes the opponent that the activity's own row names, so the row must exist; it is
    // dereferenced unchecked. The target has to be in place before ShowWnd, because a window for
    // such an activity does not open without one.
    void OpenLevel(_eActivityType activity, int32_t level) {
        const uint32_t robot = Tables()->GetActivityConfig()->GetData(activity, level)->idTeamOrPowerPercent;
        LocalPlayer()->SetUITempTargetInfo(Tables()->GetRobotConfig()->GetRobotData(robot));
        Gui()->ShowWnd(eUISelectTeamType, activity, level);
    }
    // For activities where the test does not care who the opponent is: robot 1 stands in, and the
    // two numbers go to the window as given.
    void OpenWithRobot(_eActivityType activity, int32_t nData2, int32_t nData3) {
        LocalPlayer()->SetUITempTargetInfo(Tables()->GetRobotConfig()->GetRobotData(1));
        Gui()->ShowWnd(eUISelectTeamType, activity, nData2, nData3);
    }
    // Expects the team window to be open with a team that may fight. It returns with the battle
    // window on show, though cards may not have been dealt yet.
    void StartFight() {
        Tap(kInfo + "Button(Go)");
        pilot->Showing("Window(Battle)");
    }
};

// The last argument is the opponent's power. A fifth more than 1000 is 1200, which is enough,
// while 1199 is not. The rows with 9999 take power out of the question, so there the level or the
// activity alone decides.
TEST(SweepOffer, NeedsAFifthMorePowerAndASuitableLevel) {
    const struct {
        _eActivityType activity;
        int32_t level;
        uint32_t power;
        bool offered;
    } cases[] = {
        {eActivityTypeDoubleTowerA, 5, 1200, true},  {eActivityTypeDoubleTowerA, 5, 1199, false},
        {eActivityTypeTower, 9, 9999, true},         {eActivityTypeTower, 10, 9999, false},
        {eActivityTypeTower, 29, 9999, false},       {eActivityTypeTower, 30, 9999, true},
        {eActivityTypeChonglinQiyuI, 3, 9999, true}, {eActivityTypeChonglinQiyuI, 4, 9999, false},
        {eActivityTypeTowerHuman, 1, 9999, false},   {eActivityTypeCampaign, 1, 9999, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSweepOffered(c.activity, c.level, 3, c.power, 1000), c.offered) << c.activity << " " << c.level;
}

TEST_F(FightWindows, ASweepPassesTheFloorAndOpensTheNext) {
    OpenLevel(eActivityTypeTower, 1);
    Tap(kInfo + "Button(Sweep)");
    pilot->Showing(kResult + "Image (win)");
    // The step stored is the number of the floor just passed, so floor 1 leaves 1 and the next to
    // fight is 2.
    EXPECT_EQ(Record().arrActivityPassStep[eActivityTypeTower], 1);
    // The tap on a bare point dismisses the result. The team window is not opened again by the
    // test, so it must have moved on to floor 2 by itself.
    Do("run 1\ntap 640,690\nexpect \"" + kInfo + "Image (Level)\" \"Floor 2\"");
    // The banner counts down from the new floor, one sign a floor, whatever lies below the first.
    const std::string signs = kContext + "Image (NewTowerLevel)/Image (floor)/Image/";
    for (const auto& [sign, text] : {std::pair{0, "Floor 2"}, {1, "Floor 1"}, {2, "Floor 0"}})
        Do(Format("expect \"{0}Image ({1})/TextMeshPro Text\" \"{2}\"", signs, sign, text));
    // Signs in again and compares the client's record with the server's, which shows that the
    // sweep was booked on both sides.
    Do("mirror");
}

TEST_F(FightWindows, ABorrowedHeroCostsAUseAndDealsFirst) {
    // 0x1F sets the five lowest bits, which leaves the first hero without a use. Borrowing the
    // second one adds the next bit: 0x1F | 0x20 = 0x3F.
    EditRecord([](_stPlayerData& data) { data.ucTowerHelpHeroMask = 0x1F; });
    OpenCampaign(31);
    Tap(kContext + "Image (campaign)/Image (RT)/Button (helphero)");
    Tap(kContext + "Image (HelpHero)/Image (List)/Button (0)");
    Tap(kContext + "Image (HelpHero)/Button (select)");
    // The refused choice leaves the chooser open, so the second hero can be picked straight from
    // the same list.
    EXPECT_EQ(Record().ucTowerHelpHeroMask, 0x1F) << "the first hero has no use left";
    Tap(kContext + "Image (HelpHero)/Image (List)/Button (1)");
    Tap(kContext + "Image (HelpHero)/Button (select)");
    EXPECT_EQ(Record().ucTowerHelpHeroMask, 0x3F);
    ASSERT_TRUE(LocalPlayer()->GetTeamMember(IRole::kTemporaryUnitId));
    EXPECT_EQ(LocalPlayer()->GetTeamMember(IRole::kTemporaryUnitId)->GetLevel(), 50u);

    StartFight();
    // Waits for the first moment at which the hand is not empty, so index 0 is the card dealt
    // first and must belong to the borrowed unit.
    ASSERT_TRUE(pilot->RunUntil([] { return LocalPlayer()->GetSkillCardAmount() > 0; }));
    EXPECT_EQ(LocalPlayer()->GetSkillCardInfoByIdx(0)->idMolin, IRole::kTemporaryUnitId);
    // The fight has to be played out before the result appears, hence the much longer limit than
    // the default.
    pilot->Showing(kResult + "Image (win)", 120);
    Do("mirror");
}

TEST_F(FightWindows, TheTutorialsBorrowingIsFreeAndLeavesTheWindowAsDrawn) {
    EditRecord([](_stPlayerData& data) { data.ucTowerHelpHeroMask = 0; });
    OpenCampaign(5);
    const std::string power = kInfo + "Image (vs)/Text(MyPower)";
    // Taken as a copy before the hero is borrowed, since the same label is read again at the end.
    const std::string before = pilot->Showing(power)->Require<Text>()->PlainText();
    std::vector<uint16_t> sent;
    // Diverted messages do not reach the server. Each one is decoded for its action code, so if
    // the borrowing did send something, the failed comparison below would name it.
    SocketManager::Instance()->divertSends = [&](eProtocalCommand, const Bytes& bytes) {
        MSG_INFO_ACTION action;
        action.DebuffFromClient(bytes);
        sent.push_back(action.usAction);
    };
    // The window's own entry points are called in place of taps, and in this order: the first
    // opens the choice, the second takes the hero.
    Gui()->GetSelectTeam()->HelpClickHelper();
    Gui()->GetSelectTeam()->HelpSelectHelper();
    // The handler refers to the local vector, so it has to be removed before that goes out of
    // scope.
    SocketManager::Instance()->divertSends = nullptr;

    const IMolin* borrowed = LocalPlayer()->GetTeamMember(IRole::kTemporaryUnitId);
    ASSERT_TRUE(borrowed);
    EXPECT_EQ(borrowed->GetData()->id, 1008u);
    EXPECT_EQ(Record().ucTowerHelpHeroMask, 0) << "no use is charged before the tenth level";
    EXPECT_EQ(sent, std::vector<uint16_t>{});
    // The power on show is the one drawn before the hero came; the next redraw counts it.
    EXPECT_EQ(pilot->Showing(power)->Require<Text>()->PlainText(), before);
}

TEST_F(FightWindows, RobotRulesBringInAWardOrReinforcements) {
    // Level 25 brings in a unit to protect, whose level is copied from the opponent's first member
    // and not from the player's side.
    OpenCampaign(25);
    ASSERT_TRUE(Battle()->GetProtectedMission());
    EXPECT_EQ(Battle()->GetProtectedMission()->GetLevel(), Battle()->GetTarget()->GetTeamMemberByIdx(0)->GetLevel());

    // Opening another level sets the battle up anew. Level 15 gives the player no extra unit and
    // puts one hero in the opponent's reserve instead.
    OpenCampaign(15);
    EXPECT_FALSE(LocalPlayer()->GetTeamMember(IRole::kTemporaryUnitId));
    StartFight();
    ASSERT_EQ(Battle()->GetTarget()->GetReverseHeroAmount(), 1u);
    EXPECT_EQ(Battle()->GetTarget()->GetReverseHeroByIndex(0)->GetHpPercent(), 1);
    const Text* kills = pilot->Showing("Window(Battle)/Battle/Image (kills)")->Require<Text>(kLabel);
    // A team has five places, so a sixth kill can be counted only once the hero in reserve has
    // come in and fallen too.
    EXPECT_TRUE(pilot->RunUntil([&] { return kills->GetText() == "x6"; }));
}

TEST_F(FightWindows, OpeningDropsHeroesThatTheActivityBars) {
    auto& teams = Record().arrTeamSetting;
    // The first hero is already fielded in the first turn of the same contest, and 999999 is meant
    // to be an id that the player does not own. Opening the third turn must drop both, while the
    // second hero stays in place 1: gaps are zeroed and the rest do not move up.
    teams[_stPlayerData::GetTeamType(eActivityTypePeakPVPI)] = {teams[eTeamDefault][0]};
    auto& third = teams[_stPlayerData::GetTeamType(eActivityTypePeakPVPIII)] = {teams[eTeamDefault][0],
                                                                                teams[eTeamDefault][1], 999999};
    OpenWithRobot(eActivityTypePeakPVPIII, 1, 0);
    EXPECT_EQ(third, (std::array<uint32_t, 5>{0, teams[eTeamDefault][1]}));
}

TEST_F(FightWindows, LevelRulesReadAHerosOwnLevelAndNotItsResonance) {
    Molin* hero = LocalPlayer()->GetMolin(Record().arrTeamSetting[eTeamDefault][0]);
    ASSERT_TRUE(hero);
    // Resonance lifts the level that GetLevel reports but leaves usLevel alone. The two values
    // drift apart here so that the test can tell which one a rule reads.
    Record().usSoulResonanceLevel = 60;
    Record().arrSoulResonanceId[0] = hero->GetId();

    // A defender at level 1 lights the arena's badge, resonance or not.
    Record().ucGodEquqiupmentPvpInstall = 1;
    // Starts from a dark badge: each defender is raised to at least level 2, and higher ones keep
    // their level. The team shares the heroes' info objects, so a later change to a hero is seen
    // in the defence team without storing it again.
    for (uint32_t slot = 0; slot < kTeamSlots; ++slot) {
        Molin* defender = LocalPlayer()->GetMolinByIdx(slot);
        defender->_info->usLevel = std::max<uint16_t>(defender->_info->usLevel, 2);
        Record().arrPVPTeamInfo[slot] = defender->_info;
    }
    Record().arrPVPTeamInfo[0] = hero->_info;
    EXPECT_FALSE(Gui()->GetProtectTeamWnd()->IsRedPointLogic(0));
    hero->_info->usLevel = 1;
    // Makes sure that resonance really hides the low level; otherwise a badge that read GetLevel
    // would pass as well.
    ASSERT_GT(hero->GetLevel(), 1u);
    EXPECT_TRUE(Gui()->GetProtectTeamWnd()->IsRedPointLogic(0));

    // An activity's level limit keeps the hero out of the saved team and of the edited one.
    Editable(Tables()->GetActivityConfig()->GetData(eActivityTypeTower, 1)).uJoinHeroLevelLimit = 30;
    hero->_info->usLevel = 20;
    OpenLevel(eActivityTypeTower, 1);
    EXPECT_EQ(Record().arrTeamSetting[eTeamDefault][0], 0u);
    // Opening has already emptied the saved place. Choosing the hero by hand must fail too, and
    // the player is told so in the common window.
    Gui()->GetSelectTeam()->SelectMolin(hero->GetId());
    EXPECT_FALSE(Gui()->GetSelectTeam()->isInTeam(hero->GetId()));
    EXPECT_TRUE(Gui()->IsWndShow(eUICommonType));
}

TEST_F(FightWindows, WithoutAnOpponentNoBattleIsSetUp) {
    // The campaign opens first so that the team window is on show; the second opening then has to
    // close it and not merely fail to open it. The target is cleared in between, whatever the
    // first opening left there.
    Gui()->ShowWnd(eUISelectTeamType, eActivityTypeCampaign, 1);
    LocalPlayer()->SetUITempTargetInfo(nullptr);
    Gui()->ShowWnd(eUISelectTeamType, eActivityTypeWorldBoss, 1);
    EXPECT_FALSE(Gui()->IsWndShow(eUISelectTeamType));
    EXPECT_NE(App()->GetCurrentGameSceneType(), eGSTBattle);
}

TEST_F(FightWindows, TheCountDownStartsAfreshAtEveryOpening) {
    const std::string label = kInfo + "Button(Go)/TextMeshPro Text";
    OpenWithRobot(eActivityTypeGuildBoss, 100, 100);
    const std::string fight = pilot->Showing(label)->Require<Text>()->PlainText();
    // The extra hundredth carries the clock past the edge of the second. The count runs from 45,
    // so two seconds leave 43, and in the fresh visit below one second leaves 44.
    pilot->Run(2.01f);
    EXPECT_EQ(pilot->Showing(label)->Require<Text>()->PlainText(), "(43)" + fight);
    // The count left by the last visit is not shown for the first second of the next.
    Gui()->HideWnd(eUISelectTeamType);
    OpenWithRobot(eActivityTypeGuildBoss, 100, 100);
    EXPECT_EQ(pilot->Showing(label)->Require<Text>()->PlainText(), fight);
    pilot->Run(1.01f);
    EXPECT_EQ(pilot->Showing(label)->Require<Text>()->PlainText(), "(44)" + fight);
}

TEST_F(FightWindows, AnUnansweredChallengeLeavesNothingBehind) {
    OpenWithRobot(eActivityTypeGuildBoss, 100, 100);
    // Swallows the challenge so that no answer comes. The diversion ends right after the tap, as
    // nothing else is to be lost.
    SocketManager::Instance()->divertSends = [](eProtocalCommand, const Bytes&) {};
    Tap(kInfo + "Button(Go)");
    SocketManager::Instance()->divertSends = nullptr;
    // The play speed is fixed at 3 while the challenge is pending and must be back at 0 once the
    // window gives up.
    EXPECT_EQ(App()->GetFixPlaySpeed(), 3u);
    // The two runs lie on either side of the 45 seconds that the count allows: after 43 the window
    // still waits, after 46 it is gone.
    pilot->Run(43);
    EXPECT_TRUE(Gui()->IsWndShow(eUISelectTeamType));
    pilot->Run(3);
    EXPECT_FALSE(Gui()->IsWndShow(eUISelectTeamType));
    EXPECT_EQ(App()->GetFixPlaySpeed(), 0u);
    // An answer that arrives after the window gave up must not start a battle.
    Gui()->GetSelectTeam()->OnChallengeCallback();
    EXPECT_FALSE(Battle()->IsBattle());
}

TEST_F(FightWindows, TheStripEndsWithTheCampaign) {
    const uint32_t last = Tables()->GetCampaignLevelConfig()->_uMaxLevel;
    // The level being opened stands on sign 3, so at the last level there is nothing for sign 4.
    // One level further on, sign 3 itself would lie past the end.
    OpenCampaign(last);
    Do(Format("expect \"{0}Image (campaign)/Image (levels)/Image (3)\" \"{1}\"", kContext, last));
    EXPECT_FALSE(pilot->FindShowing(kContext + "Image (campaign)/Image (levels)/Image (4)"));
    OpenCampaign(last + 1);
    EXPECT_FALSE(pilot->FindShowing(kContext + "Image (campaign)/Image (levels)/Image (3)"));
}

TEST_F(FightWindows, TheServerKeepsAGodWeaponsInstallationAndRemoval) {
    EditRecord([](_stPlayerData& data) { data.arrGodEquipmentLevel[1] = data.arrGodEquipmentLevel[3] = 14; });
    const std::string chooser = "Window(SelectGodWeapon)/Image(Context)/Image (Info)/";
    // The second round depends on the first: the weapon installed there is the one removed here.
    for (const auto& [button, kept] : {std::pair{"Button(Install)", 3}, {"Button(UnInstall)", 0}}) {
        OpenCampaign(31);
        Tap(kInfo + "Button (GodWeapon)");
        Tap(chooser + "Image (List)/Context/Cell (3)");
        Tap(chooser + button);
        // Mirror signs in again before the field is read, so the value checked is the one the
        // server kept. It also means the windows have to be opened anew in each round.
        Do("mirror");
        EXPECT_EQ(Record().ucGodEquipmentInstall, kept);
    }
}

TEST_F(FightWindows, AnEmptiedReserveSlotIsSentWithTheNextSave) {
    const uint32_t first = Record().listMolin[2]->id, second = Record().listMolin[3]->id;
    EditRecord([&](_stPlayerData& data) { data.arrTeamSetting[eTeamReverseI] = {first, second}; });
    OpenWithRobot(eActivityTypeAbyssBestialTide, 1, 0);
    // Tapping the occupied place empties it on the screen alone; the record still holds the hero
    // until something causes a save.
    Tap(kInfo + "Image(ListReverse)/ItemSlot118 (0)");
    pilot->Showing(kInfo + "Image(ListReverse)/Image (Slots)/Image (0)/Image (add)");
    EXPECT_EQ(Record().arrTeamSetting[eTeamReverseI][0], first);
    // Changing the main team causes that save, which must carry the emptied place along. The other
    // hero keeps place 1.
    Tap(kInfo + "Image(List)/List(MolinSlots)/Content/CELL 0");
    Do("mirror");
    EXPECT_EQ(Record().arrTeamSetting[eTeamReverseI], (std::array<uint32_t, 5>{0, second}));
}

TEST_F(FightWindows, TheSpeedCyclesUpToTheVipLimitAndRunsTheClock) {
    EditRecord([](_stPlayerData& data) { data.ucVipLevel = 3; });
    OpenCampaign(91);
    StartFight();
    const std::string speed = "Window(Battle)/Battle/Controls/Button (speed)";
    // Starts from x1 and wraps once at the limit, then ends on x3 so that the clock below is
    // measured at the highest speed.
    for (const char* label : {"x2", "x3", "x1", "x2", "x3"})
        Do(Format("tap \"{0}\"\nexpect \"{0}\" {1}", speed, label));
    ASSERT_TRUE(pilot->RunUntil([] { return LocalPlayer()->IsFightingStatus(); }));
    const float before = Battle()->GetLeaveBattleTime();
    pilot->Run(1);
    // The clock counts down, so the earlier reading is the larger. At x3 one second of play takes
    // 1.5 from it; the tolerance covers the frames at either end.
    EXPECT_NEAR(before - Battle()->GetLeaveBattleTime(), 1.5f, 0.05f);
    Tap("Window(Battle)/Battle/Controls/Button (notauto)");
    pilot->Showing(kResult + "Image (win)", 120);
    Do("mirror");
}

TEST_F(FightWindows, GapsInTheTablesLeaveGapsOnTheScreen) {
    EditRecord([](_stPlayerData& data) { data.arrGodEquipmentLevel[1] = 1; });
    // The edits come before the windows open. Clearing the costs leaves no price to ask for, the
    // raised top level claims five levels without rows, and a zero key leaves a chapter step
    // without a reward.
    Editable(Tables()->GetGameConfig())._listSpeedBowBuyCost.clear();
    Editable(Tables()->GetGodEquipmentConfig())._uMaxLevel += 5;
    for (auto& step : Editable(Tables()->GetCampaignLevelConfig())._listCampaignLevelRewaard) step.uKey2 = 0;
    OpenCampaign(91);
    EXPECT_FALSE(pilot->FindShowing(kContext + "Image (campaign)/Button (ChapterReward)/Slot"));
    Tap(kContext + "Image (campaign)/Button (seepbow)");
    EXPECT_FALSE(Gui()->IsWndShow(eUICommonType));
    Tap(kInfo + "Button (GodWeapon)");
    // The weapon's text must still be written although levels up to the claimed top have no rows.
    Do("contains \"Window(SelectGodWeapon)/Image(Context)/Image (Info)/Image (Skill)/Text(Desc)\" \":\"");

    // Without rank ranges the window still opens with its first tab selected, and leaves out the
    // row of rewards.
    Editable(Tables()->GetXGameplayDataConfig()).arrXGameplayRankRange[eXGRTDoubleTowerA].clear();
    Gui()->ShowWnd(eUIDoubleTowerType, 7);
    EXPECT_TRUE(pilot->FindShowing("Window(DoubleTower)/Image(Context)/Image (Menu)/Button (0)/Image (select)"));
    EXPECT_FALSE(pilot->FindShowing("Window(DoubleTower)/Image(Context)/Grid (item)"));
    Gui()->ShowWnd(eUIRewardPreviewType, guiRewardPreview::kFirstContest);
    // The condition has no text without a range, yet the reward itself is still found.
    EXPECT_EQ(Gui()->GetRewardPreview()->GetRewardCondData(0), "");
    EXPECT_NE(Gui()->GetRewardPreview()->GetDroptableId(0), 0u);
}

TEST_F(FightWindows, TheDefenceWeaponIsSavedWhenTheEditorCloses) {
    EditRecord([](_stPlayerData& data) { data.arrGodEquipmentLevel[1] = 1; });
    Gui()->ShowWnd(eUIProtectedTeamType, 0);
    Tap("Window(ProtectedTeam)/Image(Context)/Image (Team)/Button (GodWeapon)");
    Tap("Window(SelectGodWeapon)/Image(Context)/Image (Info)/Button(Install)");
    // Closes the chooser first and the editor second. The installation is saved by closing the
    // editor, so both taps are needed before mirror.
    Tap("Window(SelectGodWeapon)/Image(Context)/Image(BG)/Button");
    Tap("Window(ProtectedTeam)/Image(Context)/Image (Team)/Button");
    // Defence and attack keep their weapons in separate fields; installing one must leave the
    // other at 0.
    Do("mirror\ncheck ucGodEquqiupmentPvpInstall == 1\ncheck ucGodEquipmentInstall == 0");
}

TEST_F(FightWindows, TheSlotsFollowTheHand) {
    OpenCampaign(91);
    StartFight();
    Player& player = *LocalPlayer();
    guiBattle& battle = *Gui()->GetBattleWnd();
    // More than three cards guarantee some on both sides of the one that is played, so the slots
    // behind it have to move up.
    ASSERT_TRUE(pilot->RunUntil([&] { return player.IsFightingStatus() && player.GetSkillCardAmount() > 3; }));
    // The id is copied because playing the card takes it out of the hand.
    const uint32_t played = player.GetSkillCardInfoByIdx(1)->id;
    battle.OnClickUseSkillCard(player.GetSkillCardInfoByIdx(1));
    EXPECT_FALSE(player.GetSkillCardInfo(played));
    for (uint32_t i = 0; i < player.GetSkillCardAmount(); ++i) {
        const uiSkillCard* slot =
            battle.GetSkillCardUI(battle.GetSkillCardPositionById(player.GetSkillCardInfoByIdx(i)->id));
        // The order of the nodes must match the order of the hand: the card that was at index 2 is
        // now at 1, and so is its slot.
        EXPECT_EQ(slot->GetNode()->SiblingIndex(), static_cast<int>(i));
    }

    // A knock-out card whose hero is gone gets no effect, and must show all the same.
    const auto orphan = std::make_shared<SkillCardInfo>();
    // The hand shares the card object, so the id given on the next line is seen there too.
    player._listSkillCardInfo = {orphan};
    orphan->id = 9999;
    battle.UpdateSkillCardInfo();
    pilot->Run(0.2f);
    const Node* slot = battle.GetSkillCardUI(battle.GetSkillCardPositionById(orphan->id))->GetNode();
    EXPECT_TRUE(slot->Require("Image/Image (Card)")->IsActiveInHierarchy());
    // Takes the made-up card out again so that nothing later has to deal with a card without a
    // hero.
    player._listSkillCardInfo.clear();
}

TEST_F(FightWindows, StatisticsOutliveTheOpponentAndDrawItsNameLiterally) {
    // Works on a copy, so the robot's row in the table keeps its name. The new name holds both
    // markup and a placeholder, and must come out unchanged.
    const auto rival = std::make_shared<_stRoleInfo>(*Tables()->GetRobotConfig()->GetRobotData(1));
    rival->szName = "<b>{0}</b>";
    // The opponent lives only until the end of this statement, so the statistics have to keep what
    // they need themselves. False means that the player lost, which puts the win on the target's
    // half.
    Screens().BattleResultAnalysis().AddLastBattleData(LocalPlayer(), GameBattle::CreateTarget(rival).get(), false, 0);
    Gui()->ShowWnd(eUIBattleResultAnalysisType);
    const std::string half = "Window(BattleResultAnalysis)/Image(Context)/Image (Target)/";
    EXPECT_EQ(pilot->Showing(half + "Head/Text(Name)")->Require<Text>()->PlainText(), rival->szName);
    EXPECT_TRUE(pilot->FindShowing(half + "Image (win)"));
    EXPECT_TRUE(pilot->FindShowing(half + "Grid(teamer)/Cell (0)"));

    // A monster side has no head of its own, and its units are not heroes to count.
    const auto monsters = std::make_shared<_stRoleInfo>(*rival);
    // Level 0 is what makes a side count as monsters.
    monsters->uLevel = 0;
    // Drops the first battle so that the window draws the second. The window is already open,
    // hence the explicit redraw.
    Screens().BattleResultAnalysis().ClearLogData();
    Screens().BattleResultAnalysis().AddLastBattleData(LocalPlayer(), GameBattle::CreateTarget(monsters).get(), true,
                                                       0);
    Gui()->GetBattleResultAnalysisWnd()->UpdateUIInfo();
    EXPECT_FALSE(pilot->FindShowing(half + "Head"));
    EXPECT_FALSE(pilot->FindShowing(half + "Grid(teamer)/Cell (0)"));
    EXPECT_TRUE(pilot->FindShowing(half + "Image (lose)"));
    EXPECT_TRUE(pilot->FindShowing("Window(BattleResultAnalysis)/Image(Context)/Image (My)/Grid(teamer)/Cell (0)"));
}

}  // namespace
}  // namespace tarnvale
