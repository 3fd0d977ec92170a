// The rarer turns of a run, played against the sandbox.

#include "battle/MSkill.h"
#include "battle/Skill.h"
#include "battle/VirtualMolin.h"
#include "core/app/GameApplication.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MapLevelConfig.h"
#include "data/tables/ShopDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "map/GameMap.h"
#include "map/GameMapBlock.h"
#include "map/screens/RunEntry.h"
#include "map/screens/RunRules.h"
#include "map/screens/guiMapBlockEvent.h"
#include "map/screens/guiNolve.h"
#include "model/Molin.h"
#include "platform/ChannelInterface.h"
#include "platform/host/HostActivity.h"
#include "sandbox/Sandbox.h"
#include "sandbox/kit/World.h"
#include "support/ClientFixture.h"
#include "ui/battle/guiBattle.h"
#include "ui/framework/Ui.h"
#include "ui/items/guiItemDesc.h"

namespace tarnvale {
namespace {

// This prefix and kRevivals end in a slash so that a child's name can be appended directly.
// kRevive names a button that is itself tapped, so its children are written with a leading slash.
const std::string kEvent = "Window(MapBlockEvent)/Image(Context)/";
const std::string kRevive = "Window(AdventureResult)/Image(Context)/Image (Info)/Button (op)/Button(Relive)";
const std::string kRevivals = "Window(AdventureResult)/Image(RelifeConfirm)/Image(Tips)/Grid (Buttons)/";

// Returns the id of the first rune, in table order, that the predicate accepts. It throws when
// there is none instead of returning 0, because Enter takes 0 to mean that no particular rune is
// wanted.
template <class Test>
uint32_t RuneThat(Test holds) {
    for (const ItemData& row : Tables()->GetItemConfig()->_listData) {
        if (row._uType == eItemTypeRune && holds(row)) return row._id;
    }
    throw std::runtime_error("the sample game has no such rune");
}

// Signs in before each test. Most steps go through the pilot as taps and script lines, while
// Data() reaches straight into the client's own record.
class DungeonEvents : public ClientFixture {
protected:
    void SetUp() override { SignIn(); }

    static _stPlayerData& Data() { return *LocalPlayer()->GetPlayerData(); }
    bool Shows(const std::string& path) const { return pilot->FindShowing(path) != nullptr; }
    void Tap(const std::string& path) { Do("tap \"" + path + "\""); }

    /// Changes the record on both sides.
    void Edit(const std::function<void(_stPlayerData&)>& change) {
        // The callback runs twice, first on the client's record and then on the server's copy of
        // the same role. It should therefore set values that come out the same on both, whatever
        // was done before.
        change(Data());
        pilot->Server().Edit([&](sandbox::World& world) { change(world.EditRole(Data().idRole)->data); });
    }

    /// Enters the Forbidden Land, to be walked by tap, and takes the first rune or the given one.
    void Enter(uint32_t idRune = 0) {
        // Tap control has to be set before the run begins, since the tests move with walk commands
        // and screen taps.
        App()->SetMoveOperatorType(kTapControl, false);
        Tap("Window(World)/Image(Context)/Image (World)/Compmap (6)");
        EnterRun(eActivityTypeForbiddenLand, {eMoneyForbiddenLandTicket, 1}, eUIForbiddenLandType);
        Do("wait \"" + kEvent + "Image (SelectRune)\"");
        // The wanted rune replaces the first offer on both sides once the dialog is up and before
        // slot 0 is confirmed. With idRune at 0 the offers stay as they were dealt.
        if (idRune != 0)
            Edit([&](_stPlayerData& data) { data.stAdventureCopymapInfo.arrCurrentCopymapRuneSelect[0] = idRune; });
        Gui()->GetMapBlockEventWnd()->OnClickSelectRuneConfirm(0);
        Do("run 4");
    }

    // Opens the result window directly after the wounds, so no battle has to be fought and lost.
    void WipeOut() {
        Do("wound 0");
        Gui()->ShowWnd(eUIAdventureResultType, eResultAllDead);
    }

    /// The free revival has cost nothing, and the next one is not free.
    void ExpectOneFreeRevival() {
        // The value "was" comes from an earlier "mark", so a caller must issue that before it taps
        // the revive button.
        Do("gone \"Window(AdventureResult)\" 2\ncheck arrMoney.1 == was");
        EXPECT_TRUE(DeadRunHeroes(*LocalPlayer()).empty());
        WipeOut();
        // After the second wipe the button has lost its video label, and tapping it leads to a
        // confirmation that offers only the paid way.
        EXPECT_FALSE(Shows(kRevive + "/TextMeshPro Text (video)"));
        Tap(kRevive);
        EXPECT_TRUE(Shows(kRevivals + "Button (Cost)"));
        EXPECT_FALSE(Shows(kRevivals + "Button (Free)") || Shows(kRevivals + "Button (Video)"));
        Do("mirror");
    }
};

TEST_F(DungeonEvents, APatronIsRevivedOnceWithoutAVideo) {
    // The total is changed before the run is entered, and on both sides, so client and server
    // judge the revival by the same figure.
    Edit([](_stPlayerData& data) { data.uTotalIAP = 30; });
    Enter();
    WipeOut();
    // The free revival is offered on the button itself, never at a price there.
    EXPECT_TRUE(Shows(kRevive + "/TextMeshPro Text (video)/Image"));
    EXPECT_FALSE(Shows(kRevive + "/TextMeshPro Text (cost)"));
    Do("mark");
    Tap(kRevive);
    ExpectOneFreeRevival();
}

TEST_F(DungeonEvents, AVideoRevivesOnce) {
    // SetActivity receives a raw pointer and the test never takes it back, so the host has static
    // storage and outlives the test body.
    static struct : HostActivity {
        std::string Call(const std::string& method, const std::vector<std::string>&) override {
            // The comparison adds 1 for a request to show a video and 0 for any other call, so the
            // readiness query is not counted.
            videos += method == "ShowRewardVideo";
            return method == "IsRewardVideoReady" ? "1" : "";
        }
        int videos = 0;
    } host;
    Enter();
    Channel()->SetActivity(&host);
    WipeOut();
    Do("mark");
    Tap(kRevive);
    Tap(kRevivals + "Button (Video)");
    EXPECT_EQ(host.videos, 1);
    ExpectOneFreeRevival();
}

TEST_F(DungeonEvents, TheShopChargesTheDiscountedPriceItShows) {
    // The rune must be in force before the shop is opened. The row costs 15 and is shown at 12,
    // and the purse holds exactly 12: charging the full price could not succeed, and charging the
    // shown one leaves 0.
    Enter(RuneThat([](const ItemData& row) { return row._effectType == eRRLEFAdventureShopNotDiamondDiscountP; }));
    Edit([](_stPlayerData& data) { data.arrMoney[eMoneyTraderCoin] = 12; });
    const std::string boots = kEvent + "Image (AdventureShop)/Image (Items)/ItemSlot118 (4)/Image (cost)";
    ASSERT_EQ(OfferAt(*LocalPlayer(), eShopTypeAdventure, 4)->_uPrice, 15u);
    Do("wait \"Window(Nolve)/Image (RB)/Button (2)/new\" 1");
    Tap("Window(Nolve)/Image (RB)/Button (2)");
    Do("contains \"" + boots + "\" 12");
    Tap(boots);
    const std::string buy = "Window(ItemDesc)/Image(Context)/Image (Info)/Button (op)/Button(Buy)";
    Do("contains \"" + buy + "/money/TextMeshPro Text\" 12");
    Tap(buy);
    Do("check arrMoney.19 == 0\nmirror");

    // A diamond price is never discounted, not even up to 1.
    ShopData& good = const_cast<ShopData&>(*OfferAt(*LocalPlayer(), eShopTypeAdventure, 4));
    // The loaded row is changed in place, which is why the const has to be cast away. A price of 0
    // tells the two paths apart: a discount with its floor of one would turn it into 1, while an
    // untouched diamond price still ends in "0".
    good._uPriceType = eMoneyDiamond;
    good._uPrice = 0;
    Tap("Window(Nolve)/Image (RB)/Button (2)");
    DescribeItem(Item::ForDisplay(good._idItem).get(), eUIShopType, good._idShop);
    const std::string cost = pilot->FindShowing(buy + "/money/TextMeshPro Text")->Require<Text>()->PlainText();
    EXPECT_TRUE(cost.ends_with("0")) << cost;
}

TEST_F(DungeonEvents, ARuneGrowsWithEachVictoryAndRemainsShowInTheFight) {
    Enter(RuneThat([](const ItemData& row) { return row._nStrengthenCondition == eRRSCTWinAdventureBattle; }));
    // The purse gets exactly the price of one remains chest, read from the table so that the test
    // follows the sample data.
    Edit(
        [](_stPlayerData& data) { data.arrMoney[eMoneyHerbsCoin] = Tables()->GetMapLevelConfig()->uRemainsChestCost; });
    Tap("Window(Nolve)/Image (remains)/Image (chest)/Button");
    Do("walk 22 24\ntap 640,310");
    Tap("Window(SelectTeam)/Image(Context)/Image (Info)/Button(Go)");
    Do("wait \"Window(Battle)/Battle/Image (remains)/Column (0)/ItemSlot118 (0)\" 5");
    // Slot 0 filled and slot 1 absent together show that the fight lists the single remains just
    // obtained, with no empty slot after it.
    EXPECT_FALSE(Shows("Window(Battle)/Battle/Image (remains)/Column (0)/ItemSlot118 (1)"));
    Do("gone \"Window(Battle)\"\nwalk 21 18\nwalk 18 16");
    Do("expect \"Window(Nolve)/Rune/Rune (0)/Strengthen\" +2\nmirror");
}

TEST_F(DungeonEvents, AnItemCastsItsSkillAndNamesIt) {
    // The god weapon is installed before the run, because its skill is the one borrowed further
    // down.
    Edit([](_stPlayerData& data) { data.ucGodEquipmentInstall = 1; });
    Enter();
    Do("walk 22 24\ntap 640,310");
    Tap("Window(SelectTeam)/Image(Context)/Image (Info)/Button(Go)");
    Do("wait \"Window(Battle)/Battle/Controls\"");

    // No item of the sample game has a skill, so one borrows the god weapon's.
    const auto item = Item::ForDisplay(RuneThat([](const ItemData&) { return true; }));
    const uint32_t idSkill = LocalPlayer()->GetGodEquipmentSkillId();
    // The skill id is written into the shared table row that the item points to, not into the item
    // itself.
    const_cast<ItemData*>(item->GetData())->_effectData0 = idSkill;
    const Skill* skill = nullptr;
    // The skill is looked up afresh on every pass, since it may be null at first. Waiting until it
    // is off cooldown also gives the last check its meaning: a cooldown seen there must have begun
    // with this cast.
    pilot->RunUntil(
        [&] {
            skill = LocalPlayer()->GetVirtualMolin()->GetSkill()->GetSkill(idSkill);
            return skill && !skill->IsInCoolTime();
        },
        30);
    ASSERT_TRUE(skill);
    Gui()->GetBattleWnd()->OnClickItemSkillInstallSlot(item.get());
    Do("run 0.3");
    Do(Format("expect \"Window(Battle)/Battle/Image (itemskillcast)\" \"{0}\"", skill->GetData()->getName()));
    EXPECT_TRUE(skill->IsInCoolTime());
}

TEST_F(DungeonEvents, ALetterCanOnlyBeLeftByReadingIt) {
    Edit([](_stPlayerData& data) { data.arrActivityPassStep[eActivityTypeForbiddenLand] = 2; });
    Enter();
    // The block is found by its function type and the pointer kept, because reading the letter
    // sets that type to eBFTNone and the same lookup could not find it again.
    const GameMapBlock* letter = App()->GetGameMap()->GetGameMapBlock(eBFTDeveloperLetter);
    ASSERT_TRUE(letter);
    // The mark is taken before the letter is opened, so the later comparison measures what reading
    // it paid.
    Do("walk 20 24\nwalk 21 27\nwait \"Window(Nolve)/Image(nearhidden)\" 1\nwalk 22 28\nmark\nrun "
       "2\ntap 640,690");
    Tap(kEvent + "Image (Letter)/Image(BG)/Button");
    Do("check arrMoney.1 > was");
    EXPECT_EQ(letter->_funcType, eBFTNone);
    Do("walk 20 29\ngone \"Window(Nolve)/Image(nearhidden)\" 1\nwalk 20 35");
    Do("check stAdventureCopymapInfo.arrCopymapLogData.1 == 1\nmirror");
}

TEST_F(DungeonEvents, TheCampNeedsBothHeroesAndLeadsBackToTheShopThatOpenedIt) {
    Enter();
    const std::string camp = kEvent + "Image (Camp)/";
    Tap("Window(Nolve)/Image (RB)/Button (2)");
    guiMapBlockEvent& dialog = *Gui()->GetMapBlockEventWnd();
    // Here the camp is opened on top of the shop, so its close button must lead back to the shop.
    // Further down it is opened as a block of its own, and confirming closes the whole window.
    dialog.ShowCampUIForItemExchangeHero(1);
    Tap(camp + "Image(BG)/Button");
    EXPECT_TRUE(Shows(kEvent + "Image (AdventureShop)"));

    Gui()->ShowWnd(eUIMapBlockEventType, eBFTCamp, 1, 1);
    // Nothing is selected yet, so Ok must be disabled. It becomes usable after one hero is picked
    // from the team and one from the list.
    EXPECT_FALSE(pilot->FindShowing(camp + "Grid (Buttons)/Button (Ok)")->Require<Button>()->IsInteractable());
    Tap(camp + "Image (TeamList)/Image (HeroSlots)/Cell (0)/uiMolinSlot");
    Tap(camp + "Image(List)/List(MolinSlots)/Content/CELL 2");
    // The cell number and the filter index count alike, so CELL 2 must select the hero at filter
    // index 2.
    EXPECT_EQ(dialog.GetCampSelectHeroId(), dialog.GetMolinFilter(2)->GetId());
    Tap(camp + "Grid (Buttons)/Button (Ok)");
    Do("gone \"Window(MapBlockEvent)\" 1\nmirror");
}

TEST_F(DungeonEvents, TheChosenPadShowsOnlyOverTheLevel) {
    Enter();
    // Enter has set tap control, so finding kPadControl afterwards shows that the button made the
    // change.
    Gui()->GetNolveWnd()->ShowMoveOperationSelectUI();
    Tap("Window(Nolve)/Image (selectmovetype)/Button (select)");
    EXPECT_EQ(App()->GetMoveOperatorType(), kPadControl);
    EXPECT_TRUE(Shows("Window(Nolve)/Image (movecontroltip)"));
    Do("drag \"Touch/Variable Joystick\" 225,435 0.3\ngone \"Window(Nolve)/Image (movecontroltip)\" 1");

    // The node is fetched while the pad is visible. A window covering the level hides it through
    // opacity alone, so the same pointer serves for both alpha checks.
    const Node* touch = pilot->FindShowing("Touch");
    Tap("Window(Nolve)/Image (L)/Image (My)/Grid (MyTeam)/uiMolinSlot118 (0)");
    Do("run 0.5");
    EXPECT_EQ(touch->Require<CanvasGroup>()->Alpha(), 0);
    Tap("Window(HeroInfo)/Image(Context)/Button(Back)");
    EXPECT_EQ(touch->Require<CanvasGroup>()->Alpha(), 1);
}

}  // namespace
}  // namespace tarnvale
