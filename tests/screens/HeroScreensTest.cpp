/*
 * Checks the windows for listing, growing, awakening, resetting and comparing heroes, together
 * with the helper functions behind them, against small rosters built for the purpose. HeroScreens
 * empties the signed-in player's roster and adds heroes to the client alone, so its tests read
 * windows and helpers directly and do not compare with the server. HeroJourney changes the role on
 * the sandbox server, signs in again to load it, and plays scripts that end with mirror. Several
 * tests rewrite the client's tables first, to reach levels, prices or gaps that ordinary data
 * would not give.
 */
#include <chrono>
#include <cmath>

#include "engine/host/Input.h"
#include "engine/scene/Time.h"

#include "data/tables/GameDataConfig.h"
#include "data/tables/InbornConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "model/Molin.h"
#include "sandbox/Sandbox.h"
#include "sandbox/kit/World.h"
#include "support/ClientFixture.h"
#include "ui/battle/guiSelectTeam.h"
#include "ui/framework/Ui.h"
#include "ui/framework/guiCommon.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/heroes/guiAttrInfo.h"
#include "ui/heroes/guiHeroAwaken.h"
#include "ui/heroes/guiHeroFireReset.h"
#include "ui/heroes/guiHeroInfo.h"
#include "ui/heroes/guiHeroList.h"
#include "ui/heroes/guiHeroSelect.h"
#include "ui/heroes/guiInborn.h"
#include "ui/heroes/guiIntroduction.h"
#include "ui/heroes/guiSoulResonance.h"
#include "ui/heroes/guiTeamSkillDetail.h"
#include "ui/heroes/uiMolinSlotCellCallback.h"

namespace tarnvale {
namespace {

// Two kinds of hero of one race: they can serve each other as material where race is enough, but
// not where a copy is asked for.
constexpr uint32_t kHuman = 1001;
constexpr uint32_t kOtherHuman = 1002;

/// A signed-in player without heroes; those that a test adds exist only in the client.
class HeroScreens : public ClientFixture {
protected:
    HeroScreens() {
        SignIn();
        // Loops over a copy of the list, because DeleteMolin takes entries out of the original.
        for (const auto& hero : std::vector(LocalPlayer()->_listMolin)) LocalPlayer()->DeleteMolin(hero->GetId());
    }

    // Ids rise from 5001 in the order of the calls. The player's list owns the hero, so the
    // pointer returned holds until that hero is deleted. Level 1 is the default because a levelled
    // hero is not taken as material.
    Molin* Add(uint32_t kind, uint32_t step, uint32_t level = 1) {
        const auto info = _stMolinInfo::NewInfo();
        info->id = ++_lastId;
        info->idMolin = static_cast<uint16_t>(kind);
        info->ucBornStep = 4;
        info->ucStepLev = static_cast<uint8_t>(step);
        info->usLevel = static_cast<uint16_t>(level);
        const auto& hero = LocalPlayer()->_listMolin.emplace_back(std::make_shared<Molin>(LocalPlayer()));
        hero->Create(info);
        return hero.get();
    }

    // Gives write access to the table that the client itself reads, not to a copy.
    static MolinDataConfig& Growth() { return const_cast<MolinDataConfig&>(*Tables()->GetMolinConfig()); }

    // Asks the list window for index 0, 1, 2 and so on until it gets null, which yields the heroes
    // in the order shown. The window must have been filled before.
    static std::vector<Molin*> Listed() {
        std::vector<Molin*> heroes;
        while (Molin* hero = Gui()->GetHeroListWnd()->GetMolinFilter(std::ssize(heroes))) heroes.push_back(hero);
        return heroes;
    }

private:
    uint32_t _lastId = 5000;
};

TEST_F(HeroScreens, ListOrdersTiesAsTheExchangeSortDoes) {
    Molin* a = Add(kHuman, 6, 50);
    Molin* b = Add(kHuman, 6, 50);
    Molin* c = Add(kHuman, 5, 100);
    Gui()->ShowWnd(eUIHeroListType);
    // By level, an exchange sort of a, b, c swaps a with c and then leaves the tie alone: c, b, a.
    // Sorting that by step swaps c with b and then c with a, giving b, a, c. So the second order
    // builds on the first and not on the order of adding.
    EXPECT_EQ(Listed(), (std::vector{c, b, a}));
    Gui()->GetHeroListWnd()->GetNode()->FindDescendant("Button (sort)")->Require<Button>()->onClick.Fire();
    EXPECT_EQ(Listed(), (std::vector{b, a, c}));
}

TEST_F(HeroScreens, ResonanceOffersOnlyHeroesBelowTheResonanceLevelHighestStepFirst) {
    // None of these is strictly below the resonance level of 20 set below, not even the last one,
    // so the first offer is empty.
    for (const uint32_t level : {60, 50, 40, 30, 20}) Add(kHuman, 3, level);
    // Set high so that campaign progress does not keep the resonance places shut.
    LocalPlayer()->GetPlayerData()->uCampaignLevel = 1000;
    LocalPlayer()->GetPlayerData()->usSoulResonanceLevel = 20;
    const auto offered = [] {
        // Clicks the place again at each call, so the picker is filled from the roster as it is
        // then.
        Gui()->GetSoulResonanceWnd()->OnClickSoulResonanceSlot(0);
        std::vector<Molin*> heroes;
        while (Molin* hero = Gui()->GetHeroSelectWnd()->GetMolinFilter(std::ssize(heroes))) heroes.push_back(hero);
        return heroes;
    };
    Gui()->ShowWnd(eUISoulResonanceType);
    EXPECT_EQ(offered(), std::vector<Molin*>());

    Molin* low = Add(kHuman, 3, 10);
    Molin* lowest = Add(kOtherHuman, 2, 5);
    Molin* stronger = Add(kOtherHuman, 4, 19);
    // The step decides before the level: 4, then 3, then 2.
    EXPECT_EQ(offered(), (std::vector{stronger, low, lowest}));
}

TEST_F(HeroScreens, AnAwakenedResonanceHeroWasCappedOneStepLower) {
    Molin* hero = Add(kHuman, 5);
    LocalPlayer()->GetPlayerData()->arrSoulResonanceId[0] = hero->GetId();
    // Far above any cap, so the level shown for each side is the cap of its step and not the
    // resonance level.
    LocalPlayer()->GetPlayerData()->usSoulResonanceLevel = 60000;
    Gui()->ShowWnd(eUICommonType);
    Gui()->GetCommonWnd()->ShowAwakenDetail(hero, *hero->GetAttr());
    const auto& caps = Growth()._listMolinStepMaxLevel;
    ASSERT_GE(caps.size(), 5u);
    // With equal caps the two sides would look alike and the test would prove nothing. Caps are
    // stored from step 1 at index 0, so steps 4 and 5 are at 3 and 4.
    ASSERT_NE(caps[3], caps[4]);
    for (const auto& [slot, cap] : {std::pair{0, caps[3]}, {1, caps[4]}}) {
        Do(Format(
            R"~(expect "Window(Common)/AwakenDetail/Image(Context)/Image(Info)/uiMolinSlot118 ({0})/TextMeshPro Text(level)" "{1}")~",
            slot, GameTxt(eGTDLevel, cap)));
    }
    // Working out the level before awakening must not leave the hero itself a step lower.
    EXPECT_EQ(hero->GetStepLev(), 5u);
}

TEST_F(HeroScreens, FiveHundredHeroesStayInOrderInAFewCells) {
    // Spreads the heroes over 20 kinds, 9 steps and 40 levels, so there are many ties in level for
    // the later sort keys to settle.
    for (uint32_t i = 0; i < 500; ++i) Add(kHuman + i % 20, 1 + i % 9, 1 + i * 7 % 40);
    Do(R"-(tap "Window(NavFrame)/Image(Context)/Image (Bottom)/Image (Menu)/Button (1)")-");
    for (const auto window : {eUIHeroListType, eUIHeroAwakenType}) {
        Gui()->ShowWnd(window);
        const auto start = std::chrono::steady_clock::now();
        Gui()->UpdateWnd(window);
        // The time is recorded for the report and not checked, as it depends on the machine.
        RecordProperty(Format("refresh_us_{0}", window), (std::chrono::steady_clock::now() - start).count() / 1000);
    }
    Gui()->HideWnd(eUIHeroAwakenType);
    // Scrolls far down, so that cells have to be used again for other heroes before they are
    // counted.
    Do(R"-(wheel "Window(HeroList)/Image(Context)/Panel/List" 40)-");
    ASSERT_EQ(Listed().size(), 500u);
    // With std::greater the check asks for falling order by level, then step, then power; equal
    // neighbours are allowed.
    EXPECT_TRUE(std::ranges::is_sorted(Listed(), std::greater(), [](const Molin* hero) {
        return std::tuple(hero->GetLevel(), hero->GetStepLev(), hero->GetPower());
    }));
    // The cells are the children of the slot's parent. Their number stays bounded however long the
    // list is.
    EXPECT_LE(Gui()->GetHeroListWnd()->GetHelpHeroSlot()->Parent()->ChildCount(), 48);
}

TEST_F(HeroScreens, TenLevelsAreOfferedOnlyFarBehindTheLeaderAndBelowTheCap) {
    LocalPlayer()->GetPlayerData()->SetTeamSetting(eActivityTypeCampaign, 0, Add(kHuman, 10, 149)->GetId());
    // The leader is at 149. From 119 the gap is 30 and one level is offered; from 118 it is 31 and
    // ten are. At step 4 the gap is ample and the cap decides: ten levels from 90 still fit, ten
    // from 91 do not.
    const struct { uint32_t step, level, offered; } cases[] = {{8, 119, 1}, {8, 118, 10}, {4, 90, 10}, {4, 91, 1}};
    for (const auto& each : cases) {
        EXPECT_EQ(OfferLevelUp(*LocalPlayer(), *Add(kHuman, each.step, each.level)).levels, each.offered) << each.level;
    }
    // Too few coins for ten levels bring the offer back to a single one, although the gap and the
    // cap would allow more.
    LocalPlayer()->SetMoney(eMoneyCoin, 100);
    EXPECT_EQ(OfferLevelUp(*LocalPlayer(), *Add(kHuman, 4, 50)).levels, 1u);
}

TEST_F(HeroScreens, AHeroOutsideTheTablesCountsAsFullyGrown) {
    // Leaves steps above 5 without a cap, and on the next line levels from about 20 without a
    // cost. The first hero below meets the one gap, the second the other.
    Growth()._listMolinStepMaxLevel.resize(5);
    Growth()._listMolinLevelCost[0].resize(20);
    for (const Molin* hero : {Add(kHuman, 6, 10), Add(kHuman, 4, 30)}) {
        Gui()->ShowWnd(eUIHeroInfoType, static_cast<int32_t>(hero->GetId()));
        Do(R"-(wait "Window(HeroInfo)/Image(Context)/Info/TextMeshPro Text (maxlevel)" 1)-");
        // Neither hero may be marked as ready to grow, and an attempt to upgrade must end in the
        // tip and not in a request.
        EXPECT_FALSE(Gui()->HasRedPoint(eUIHeroInfoType, 0));
        Gui()->GetHeroInfoWnd()->OnClickUpgrade();
        Do(R"-(contains "Window(Common)/CommonTip/Image(Context)/Image(Tips)/TextMeshPro Text(desc)" "highest level")-");
    }
}

TEST_F(HeroScreens, AReplyForAnotherHeroOpensNoSkillDialog) {
    const Molin* upgraded = Add(kHuman, 4, 2);
    // The window shows a different hero from the one in the reply. Two of the skills are flagged,
    // so the mismatch of heroes is the sole reason for the dialog to stay away.
    Gui()->ShowWnd(eUIHeroInfoType, static_cast<int32_t>(Add(kOtherHuman, 4, 60)->GetId()));
    Gui()->GetHeroInfoWnd()->OnUpgradeSuccess(
        upgraded->GetId(), *upgraded->GetAttr(),
        {upgraded->GetKOSkillId(), upgraded->GetActiveSkillId(0, 1), upgraded->GetPassiveSkillId(0)},
        {true, true, false});
    EXPECT_FALSE(Gui()->IsWndShow(eUICommonType));
}

TEST_F(HeroScreens, AnotherPlayersHeroIsViewOnlyAndMeasuredByItsOwner) {
    auto record = std::make_shared<_stRoleInfo>();
    record->idRole = kFirstPlayerId + 77;
    record->arrInbornLevel[0] = 7;
    // The same info also sits in the local player's list, so the hero has to be told apart by its
    // owner and not by its id.
    record->listMolin.push_back(Add(kHuman, 4)->_info);
    {
        // This owner goes out of scope before the attribute window opens, yet the window must
        // still find the owner's level 7 and not the local player's value.
        const auto side = std::make_shared<IPlayer>();
        side->Create(record);
        Gui()->GetHeroListWnd()->OnClickHeroSlot(side->GetMolinByIdx(0));
    }
    EXPECT_FALSE(Gui()->GetHeroInfoWnd()->isCanUpgradeMode());
    Do(R"-(tap "Window(HeroInfo)/Image(Context)/Info/Button (i)"
          tap "Window(AttrInfo)/Image(Context)/Image (Menu)/Button (5)"
          contains "Window(AttrInfo)/Image(Context)/Image (Menu)/Button (5)/Image (select)/TextMeshPro Text (tip)" "7 /")-");
}

TEST_F(HeroScreens, OnekeyNeverTakesALockedOrLevelledHeroAndLeavesRacePairsUnticked) {
    const Molin* main = Add(kHuman, 4, 30);
    // Neither the locked copy nor the one at level 2 may be used up, so the main hero finds no
    // material.
    Add(kHuman, 4)->GetInfo()->SetLock();
    Add(kHuman, 4, 2);
    EXPECT_TRUE(PairForAwakening(*LocalPlayer()).empty());

    const Molin* raceMain = Add(kHuman, 5, 30);
    // At step 5 two heroes of the same race will do. Such a pairing is suggested but left
    // unticked, so the player has to choose it.
    const std::vector kin{Add(kOtherHuman, 5), Add(kOtherHuman, 5)};
    auto pairs = PairForAwakening(*LocalPlayer());
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(std::tie(pairs[0].idMolin, pairs[0].listMaterial, pairs[0].bSelect),
              std::tuple(raceMain->GetId(), IdsOf(kin), false));

    // One free copy is enough at step 4. The pair it makes comes ticked, and it takes the place of
    // the race pairing instead of joining it.
    Molin* copy = Add(kHuman, 4);
    pairs = PairForAwakening(*LocalPlayer());
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(std::tie(pairs[0].idMolin, pairs[0].listMaterial, pairs[0].bSelect),
              std::tuple(main->GetId(), IdsOf({copy}), true));
}

TEST_F(HeroScreens, ARefreshTicksNothingWhileTheOnekeyPanelIsOpen) {
    // Four equal heroes make two pairs, both ticked when the panel opens. The call below then
    // unticks pair 0.
    for (int i = 0; i < 4; ++i) Add(kHuman, 4);
    guiHeroAwaken& window = *Gui()->GetHeroAwakenWnd();
    Gui()->ShowWnd(eUIHeroAwakenType);
    window.OnClickOpenOnekey();
    window.SetOnekeyAwakenPairSelect(0);
    // The two new heroes make a third pair. The refresh has to add it unticked and leave the
    // player's choice for the first two as it was.
    for (int i = 0; i < 2; ++i) Add(kOtherHuman, 4);
    Gui()->UpdateUIInfo();
    for (const auto& [pair, ticked] : {std::pair(0, false), {1, true}, {2, false}}) {
        EXPECT_EQ(window.GetOnekeyAwakenPair(pair)->bSelect, ticked) << pair;
    }
}

TEST_F(HeroScreens, ASecondMythicHeroAsksFirstAndALostHeroLeavesItsSlot) {
    Add(kHuman, 8);
    // Ids are kept in place of pointers, because the main hero is deleted further down.
    const uint32_t main = Add(kHuman, 7)->GetId();
    const uint32_t material = Add(kOtherHuman, 7)->GetId();
    guiHeroAwaken& window = *Gui()->GetHeroAwakenWnd();
    Gui()->ShowWnd(eUIHeroAwakenType, static_cast<int32_t>(main));
    window.SelectMolin(material);
    // Awakening from step 7 would give a second hero of step 8, so the window asks first and the
    // chosen material stays in its place.
    window.OnClickAwaken(false);
    EXPECT_TRUE(Gui()->IsWndShow(eUICommonType));
    EXPECT_TRUE(window.isMaterialAwakenId(material));

    LocalPlayer()->DeleteMolin(main);
    Gui()->UpdateUIInfo();
    // Without a main hero the material has nothing to serve, so its place is emptied as well,
    // although that hero still exists.
    EXPECT_FALSE(window.isMainAwakenId(main) || window.isMaterialAwakenId(material));
}

TEST_F(HeroScreens, RollbackCountsFollowTheStepListsAndAlwaysEnd) {
    // Index 3 describes the way from step 4 to 5. With two heroes needed, type 1 gives the hero
    // itself plus two copies, 3 and 0; type 2 gives the hero and two of its race, 1 and 2. The
    // last two rows ask for material no lower than the hero being rolled back, which must not send
    // the count round for ever.
    const struct {
        uint32_t type, needStep, self, race;
    } cases[] = {{1, 4, 3, 0}, {2, 4, 1, 2}, {1, 5, 3, 0}, {2, 9, 1, 2}};
    for (const auto& each : cases) {
        Growth()._listMolinStepUpgradeMaterialType[3] = each.type;
        Growth()._listMolinStepUpgradeNeedCnt[3] = 2;
        Growth()._listMolinStepUpgradeNeedStep[3] = each.needStep;
        // Declared inside the loop so that the counts of one case do not carry over into the next.
        uint32_t self = 0;
        uint32_t race = 0;
        guiHeroFireReset::MolinRollback_in(5, self, race, false);
        EXPECT_EQ(std::pair(self, race), std::pair(each.self, each.race)) << each.needStep;
    }
}

TEST_F(HeroScreens, DismissalTakesAtMostThirtyAndNoLockedHero) {
    Molin* locked = Add(kHuman, 1);
    locked->GetInfo()->SetLock();
    // Forty free heroes are more than one dismissal takes, so it is the limit that stops the
    // choice at 30.
    for (int i = 0; i < 40; ++i) Add(kHuman, 1);
    guiHeroFireReset& window = *Gui()->GetHeroFireWnd();
    Gui()->ShowWnd(eUIHeroFireResetType, guiHeroFireReset::kDismiss);
    window.OnClickOnekey();
    EXPECT_EQ(HeroesOf(*LocalPlayer(), [&](Molin& hero) { return window.IsHeroInSelect(hero.GetId()); }).size(), 30u);
    EXPECT_FALSE(window.IsHeroInSelect(locked->GetId()));
}

TEST_F(HeroScreens, MissingTableEntriesAreLeftOut) {
    // Leaves opening levels for places 0 and 1 alone. Place 2 has no level to name, so a tap on
    // its lock opens neither the picker nor a message.
    const_cast<GameDataConfig*>(Tables()->GetGameConfig())->_listSoulResonanceOpenLevel.resize(2);
    Gui()->ShowWnd(eUISoulResonanceType);
    Do(R"-(tap "Window(SoulResonance)/Image(Context)/Image (Info)/Team/Grid/Button (2)/Image (lock)")-");
    EXPECT_FALSE(Gui()->IsWndShow(eUIHeroSelectType) || Gui()->IsWndShow(eUICommonType));

    Gui()->ShowWnd(eUIHeroSelectType, eUISpinType);
    guiHeroSelect& picker = *Gui()->GetHeroSelectWnd();
    // The id without an item is skipped and the next one closes the gap, so the coin is at index 0
    // and the list ends after it.
    picker.ShowSelectLib({999999, eMoneyCoin});
    EXPECT_EQ(picker.GetFilterItem(0)->GetInfo()->idData, uint32_t{eMoneyCoin});
    EXPECT_EQ(picker.GetFilterItem(1), nullptr);
}

TEST_F(HeroScreens, ReadyMarksCountUnusableCopiesButTheBadgeDoesNot) {
    Molin* main = Add(kHuman, 4, 30);
    Add(kOtherHuman, 4);
    // At step 4 a hero of the same race is not enough; it takes a copy of the same kind.
    EXPECT_TRUE(CandidatesWithMaterials(*LocalPlayer(), false).empty());
    Molin* levelled = Add(kHuman, 4, 2);
    // The flag tells whether material has to be usable. Without it the two levelled copies count
    // for each other; with it neither does.
    EXPECT_EQ(CandidatesWithMaterials(*LocalPlayer(), false), (std::vector{main, levelled}));
    EXPECT_TRUE(CandidatesWithMaterials(*LocalPlayer(), true).empty());
    Add(kHuman, 4);
    // The fresh copy serves both levelled heroes, but is no candidate itself, as its possible
    // materials have been levelled.
    EXPECT_EQ(CandidatesWithMaterials(*LocalPlayer(), true), (std::vector{main, levelled}));
}

TEST_F(HeroScreens, OddTablesLeaveThePagesUsable) {
    const Molin* hero = Add(kHuman, 4);
    // Points at a model that does not exist; the page must open without one.
    const_cast<MolinData*>(hero->GetData())->szTemplate = "characters/nobody";
    // With a top level of 0 the progress bar has nothing to divide by and must stay empty.
    Growth()._uMolinMaxLevel = 0;
    Gui()->ShowWnd(eUIHeroInfoType, static_cast<int32_t>(hero->GetId()));
    Do(R"-(tap "Window(HeroInfo)/Image(Context)/Info/Button (i)"
           tap "Window(AttrInfo)/Image(Context)/Image (Menu)/Button (1)")-");
    EXPECT_EQ(Gui()->GetAttrInfoWnd()->GetNode()->FindDescendant("Image (bar)")->Require<Image>()->FillAmount(), 0);

    // Replaces the first upgrade condition of slot 0 in the client's table; the slot must still
    // count as open to upgrade.
    auto& condition = const_cast<InbornData*>(Tables()->GetInbornConfig()->GetData(0, 1))->arrUpgradeCondition[0];
    condition.uKey1 = 16;
    condition.uKey2 = 1;
    EXPECT_TRUE(Gui()->GetInbordWnd()->isSlotCanUpgradeOrActive(0));
}

TEST_F(HeroScreens, TheBookCoversTheRewardThatOpenedIt) {
    const uint32_t idStone = Tables()->GetItemConfig()->GetHeroStoneByHeroId(kHuman)->_id;
    Gui()->ShowWnd(eUICommonType);
    Gui()->GetCommonWnd()->ShowRewardResult({Item::ForDisplay(idStone)}, "");
    // Gives the reward time to finish appearing before its item is clicked.
    Do("run 2");
    Gui()->GetCommonWnd()->OnClickItem(idStone);
    // The taps work only in this order if the book lies on top: its back button first, then the
    // reward underneath.
    Do(R"-(tap "Window(HeroBook)/Image(Context)/Button(Back)"
           tap "Window(Common)/CommonReward")-");
}

TEST_F(HeroScreens, ADragInAFrameWithoutTimeLeavesTheModelTurning) {
    const Molin* hero = Add(kHuman, 4);
    // The newest model is the last child of the layer. The check for a child does not abort, since
    // a fatal assertion cannot be used in a function that returns a value; an empty layer gives a
    // default rotation instead.
    const auto turned = [] {
        const Node* layer = Gui()->GetUI3DLayer();
        EXPECT_GT(layer->ChildCount(), 0);
        return layer->ChildCount() > 0 ? layer->Child(layer->ChildCount() - 1)->LocalRotation() : Quat();
    };
    for (const auto window : {eUIHeroInfoType, eUIHeroBookType}) {
        Gui()->ShowWnd(window, static_cast<int32_t>(window == eUIHeroInfoType ? hero->GetId() : kHuman));
        Do("run 0.5");
        const Quat before = turned();
        const Vec2 middle = ScreenSize() / 2.0f;
        // The pointer is moved before it is pressed, so the drag starts from the middle and not
        // from where the pointer was last.
        Input::Post({InputEvent::Type::PointerMove, middle});
        Input::Post({InputEvent::Type::PointerDown, middle});
        Do("run 0.1");
        // One single frame passes with the scale at 0 while the pointer moves 40 pixels. A speed
        // worked out as distance over time would divide by zero there.
        Time::SetScale(0);
        Input::Post({InputEvent::Type::PointerMove, middle + Vec2(40, 0)});
        pilot->Step();
        Time::SetScale(1);
        Input::Post({InputEvent::Type::PointerMove, middle + Vec2(80, 0)});
        Do("run 0.1");
        Input::Post({InputEvent::Type::PointerUp, middle + Vec2(80, 0)});
        Do("run 1");
        const Quat after = turned();
        // Checked apart from the comparison below, because a rotation that is not a number also
        // differs from the one before and would pass it.
        EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(after.w)) << window;
        EXPECT_NE(after, before) << window;
        Gui()->HideWnd(window);
    }
}

TEST_F(HeroScreens, ACellPastTheListShowsNoHeroAndDoesNothing) {
    Add(kHuman, 4);
    Gui()->ShowWnd(eUIHeroListType);
    auto* cell = Gui()->GetHeroListWnd()->GetHelpHeroSlot()->GetComponent<uiMolinSlotCellCallback>();
    ASSERT_NE(cell, nullptr);
    for (const auto window : {eUIHeroListType, eUIHeroAwakenType, eUIHeroFireResetType, eUIHeroBookType}) {
        Gui()->ShowWnd(window);
        // The roster has a single hero, so index 9999 lies far past the end. The same cell is
        // tried under four windows in turn, and a click must open no hero in any of them.
        cell->ScrollCellIndex(9999);
        cell->GetNode()->Require<Button>("")->onClick.Fire();
        EXPECT_FALSE(Gui()->IsWndShow(eUIHeroInfoType)) << window;
        Gui()->HideWnd(window);
    }
}

TEST_F(HeroScreens, ACellPopsInOnceAfterTheListFillsAndARedrawLetsItGrowOn) {
    Add(kHuman, 4);
    Gui()->ShowWnd(eUIHeroListType);
    const Node* cell = Gui()->GetHeroListWnd()->GetHelpHeroSlot();
    ASSERT_NE(cell, nullptr);
    // No frame has run since the window opened, so the cell is still near the start of its growth.
    // The redraw below must not jump it to full size, and half a second later it has arrived.
    EXPECT_LT(cell->LocalScale().x, 0.5f);
    Gui()->UpdateUIInfo();
    EXPECT_LT(cell->LocalScale().x, 0.5f) << "a redraw that is no refill cuts the pop-in short";
    Do("run 0.5");
    EXPECT_EQ(cell->LocalScale(), Vec3(1));
}

TEST_F(HeroScreens, AFreeRollbackStillNamesItsPrice) {
    Growth()._uRollbackCostDiamond = 0;
    Gui()->ShowWnd(eUIHeroFireResetType, guiHeroFireReset::kRollback);
    // A price of 0 must be written out and not hidden. The label is checked by its ending, so
    // whatever precedes the number does not matter.
    const Node* cost = Gui()->GetHeroFireWnd()->GetNode()->Require("Image(Context)/Altar/Button (rollback)/Cost");
    EXPECT_TRUE(cost->IsActiveInHierarchy());
    EXPECT_TRUE(cost->Require<Text>()->PlainText().ends_with("0")) << cost->Require<Text>()->PlainText();
}

TEST_F(HeroScreens, TheGuidesNewsShowsOnItsButtonWhileItIsLockedAndOnlyIconsOfHeroesNotOwnedGoGrey) {
    auto& locks = const_cast<GameDataConfig*>(Tables()->GetGameConfig())->arrLock_Condition;
    // Shuts the guide itself while one feature inside it has no condition left. The cleared bit
    // marks that feature as not yet opened, which is what makes it news: the word is the number
    // divided by 32, the bit its remainder.
    locks[eSLockIntroduction][0] = 1000;
    locks[eSIntroduction_2] = {};
    LocalPlayer()->GetPlayerData()->arrFunctionOpenMask[eSIntroduction_2 / 32] &= ~(1u << eSIntroduction_2 % 32);
    Gui()->ShowWnd(eUIHeroListType);
    EXPECT_TRUE(
        Gui()->GetHeroListWnd()->GetNode()->Require("Image(Context)/Button(Introduction)/newfun")->IsActiveSelf());

    Gui()->ShowWnd(eUIIntroductionType, 2);
    const Node* member = Gui()
                             ->GetWnd(eUIIntroductionType)
                             ->GetNode()
                             ->Require(
                                 "Image(Context)/Image (Info)/Image (team)/Image (rect)/Image (context)/Image "
                                 "(0)/Image (list)/uiMolinSlot100 (0)");
    // The player owns no heroes here, so the member's icon is grey, while the frame around it
    // keeps its colour.
    EXPECT_TRUE(member->Require<Image>("Icon")->IsGray());
    EXPECT_FALSE(member->Require<Image>()->IsGray());
}

TEST_F(HeroScreens, TabCaptionsTakeTheirFirstColourOnTheSelectedTabOnly) {
    const std::pair<eUIGameWndType, int32_t> windows[] = {
        {eUITeamSkillDetailType, 0}, {eUIBackpackType, 0},
        {eUIGodWeaponInfoType, 0},   {eUISpinType, 0},
        {eUIIntroductionType, 1},    {eUIHeroFireResetType, guiHeroFireReset::kDismiss}};
    for (const auto& [window, open] : windows) {
        Gui()->ShowWnd(window, open);
        int captions = 0;
        for (const uiColorSelecter* colors :
             Gui()->GetWnd(window)->GetNode()->GetComponentsInChildren<uiColorSelecter>()) {
            const Node* tab = colors->GetNode()->Parent();
            // Other texts in these windows use the same component, so a caption counts as a tab
            // only if the tab's parent is the menu.
            if (tab->Parent()->Name() != "Image (Menu)") continue;
            const bool selected = tab->Require("Image (select)")->IsActiveSelf();
            EXPECT_EQ(colors->GetNode()->Require<Text>()->GetColor(), colors->GetColor(selected ? 0 : 1))
                << window << " " << tab->Name();
            ++captions;
        }
        // Guards against a loop that found no tabs and therefore checked nothing.
        EXPECT_GE(captions, 2) << window;
        Gui()->HideWnd(window);
    }
}

TEST_F(HeroScreens, AHeroWithoutAnActiveSkillShowsNoActiveHeading) {
    const Molin* active = Add(kHuman, 4);
    const Molin* passive = Add(kOtherHuman, 4);
    // Changes the entry shared by the whole kind, which is why the two heroes are of different
    // kinds.
    const_cast<MolinData*>(passive->GetData())->arrSkillMainId[eSkillTypeActive] = 0;
    Gui()->ShowWnd(eUISelectTeamType, eActivityTypeCampaign, 1);
    // Chosen in this order into an empty team, so the hero with an active skill is in cell 0 and
    // the other in cell 1.
    for (const Molin* hero : {active, passive}) Gui()->GetSelectTeam()->SelectMolin(hero->GetId());
    Gui()->ShowWnd(eUITeamSkillDetailType, guiTeamSkillDetail::kOwnTeam);
    Do(R"-(tap "Window(TeamSkillDetail)/Image(Context)/Image (Menu)/Button (1)")-");
    const auto heading = [](int cell) {
        return Gui()
            ->GetWnd(eUITeamSkillDetailType)
            ->GetNode()
            ->Require(Format("Image(Context)/Image(Info)/Image (skill)/Context/Image ({0})/TextMeshPro Text "
                             "(activeskill)",
                             cell))
            ->IsActiveSelf();
    };
    EXPECT_TRUE(heading(0));
    EXPECT_FALSE(heading(1)) << "a heading of no skill would name another hero's kind of skill";
}

TEST_F(HeroScreens, AnOpponentFieldsTheTeamOfTheActivityOrNone) {
    auto record = std::make_shared<_stRoleInfo>();
    record->idRole = kFirstPlayerId + 78;
    std::vector<uint32_t> arena;
    std::vector<uint32_t> peak;
    for (size_t i = 0; i < 2 * kTeamSlots; ++i) {
        const _stMolinInfo& info = *Add(i % 2 ? kHuman : kOtherHuman, 4)->_info;
        // The opponent gets copies of the infos, with the same ids as the local heroes.
        record->listMolin.push_back(std::make_shared<_stMolinInfo>(info));
        // The first half defends the arena and the second half the contest, so a lineup taken from
        // the wrong team shows in the ids. The three turns field the same heroes, so one expected
        // list serves them all.
        if (i < kTeamSlots) {
            record->arrPVPTeamInfo[i] = record->listMolin.back();
            arena.push_back(info.id);
        } else {
            for (size_t turn = 0; turn < 3; ++turn)
                record->arrPeakArenaTeamInfo[turn][i - kTeamSlots] = record->listMolin.back();
            peak.push_back(info.id);
        }
    }
    const auto ids = [](const guiTeamSkillDetail::Lineup& lineup) {
        std::vector<uint32_t> heroes;
        for (const auto& hero : lineup.heroes) heroes.push_back(hero->GetId());
        return heroes;
    };
    EXPECT_EQ(ids(guiTeamSkillDetail::OpponentLineup(record, eActivityTypePVP)), arena);
    for (const auto activity : {eActivityTypePeakPVPI, eActivityTypePeakPVPII, eActivityTypePeakPVPIII}) {
        EXPECT_EQ(ids(guiTeamSkillDetail::OpponentLineup(record, activity)), peak) << activity;
    }
    // An opponent without a record yields an empty lineup, which the window can draw as no team.
    EXPECT_TRUE(guiTeamSkillDetail::OpponentLineup(nullptr, eActivityTypePeakPVPI).heroes.empty());
}

/// Turns that a script cannot set up, played against the sandbox.
class HeroJourney : public ClientFixture {
protected:
    HeroJourney() { SignIn(); }

    // Changes the server's role alone and then signs in again, so the client loads the new state.
    // Whatever a test needs from LocalPlayer should be fetched after this call.
    void EditRole(const std::function<void(sandbox::Role&)>& edit) {
        const uint32_t idRole = LocalPlayer()->GetRoleId();
        pilot->Server().Edit([&](sandbox::World& world) { edit(*world.EditRole(idRole)); });
        pilot->Execute("mirror");  // Only to sign in again: the two differ on purpose.
    }

    void OpenList() { Do(R"-(tap "Window(NavFrame)/Image(Context)/Image (Bottom)/Image (Menu)/Button (1)")-"); }
};

TEST_F(HeroJourney, AHeroFarBehindGainsTenLevelsAtOnce) {
    const uint32_t leader = LocalPlayer()->GetPlayerData()->arrTeamSetting[eActivityTypeCampaign][0];
    // Puts the leader at 120. The hero tapped below starts at 30, a gap of 90, so the button
    // offers ten levels and one tap leads to 40.
    EditRole([&](sandbox::Role& role) { role.Hero(leader).usLevel = 120; });
    OpenList();
    Do(R"-(tap "Window(HeroList)/Image(Context)/Panel/List/Content/CELL 6"
           tap "Window(HeroInfo)/Image(Context)/Info/Button(Upgrade)/TextMeshPro Text (10)"
           run 1
           expect "Window(HeroInfo)/Image(Context)/Info/Level" "Lv 40"
           mirror)-");
}

TEST_F(HeroJourney, AShortageOffersPacksAndTheirRewardShowsOnTop) {
    // Pays out exactly what the role owns, which leaves no coins for an upgrade.
    EditRole([](sandbox::Role& role) { role.Pay(eMoneyCoin, role.Money(eMoneyCoin)); });
    OpenList();
    // The first upgrade fails for want of coins and opens the packs. The reward is tapped before
    // that window is closed, so it must lie on top. The second upgrade succeeds and takes the hero
    // from 30 to 31.
    Do(R"-(tap "Window(HeroList)/Image(Context)/Panel/List/Content/CELL 6"
           tap "Window(HeroInfo)/Image(Context)/Info/Button(Upgrade)"
           tap "Window(HelpUse)/Image(Context)/Image (list)/context/cell (0)/Button"
           run 1.5
           tap "Window(Common)/CommonReward"
           tap "Window(HelpUse)/Image(Context)/Image(BG)/Button"
           tap "Window(HeroInfo)/Image(Context)/Info/Button(Upgrade)"
           run 1
           expect "Window(HeroInfo)/Image(Context)/Info/Level" "Lv 31"
           mirror)-");
}

TEST_F(HeroJourney, TheAutoDismissalTipShowsOnceAndSwitchesItOn) {
    Gui()->ShowWnd(eUIHeroFireResetType, guiHeroFireReset::kDismiss);
    // Mark remembers the record, so the check measures the change that the tap on the tip makes.
    // The last tap switches automatic dismissal on.
    Do(R"-(mark
           run 2
           tap "Window(HeroFireReset)/Image(Context)/Altar/Dismiss/Button (tip)"
           check uMyFlag == was+16
           tap "Window(HeroFireReset)/Image(Context)/Altar/Dismiss/Button (autooff)")-");
    // Opens the window again to show that the tip is remembered as seen; mirror then confirms that
    // the server has stored the same.
    Gui()->ShowWnd(eUIHeroFireResetType, guiHeroFireReset::kDismiss);
    Do(R"-(gone "Window(HeroFireReset)/Image(Context)/Altar/Dismiss/Button (tip)" 1
           mirror)-");
}

}  // namespace
}  // namespace tarnvale
