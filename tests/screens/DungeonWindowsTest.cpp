/*
 * Checks the price and area rules by plain calls, then drives the windows of a run through a
 * signed-in client. Many window tests first enter a level against the sandbox and then divert
 * outgoing messages, so that a click can be judged by the text Sent() returns. From that point no
 * request is answered, and the client shows only what it does by itself. Each reading of Sent()
 * empties the record, so an expectation covers everything since the previous reading, including
 * clicks that should have sent nothing.
 */
#include <gmock/gmock.h>

#include "core/app/GameApplication.h"
#include "core/base/Settings.h"
#include "data/GameTextIds.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MapLevelConfig.h"
#include "data/tables/ShopDataConfig.h"
#include "map/BlockTypes.h"
#include "map/screens/RunEntry.h"
#include "map/screens/RunRules.h"
#include "map/screens/guiAbyssLand.h"
#include "map/screens/guiMapBlockEvent.h"
#include "map/screens/guiNolve.h"
#include "map/screens/uiControlMapView.h"
#include "model/Molin.h"
#include "net/transport/SocketManager.h"
#include "support/ClientFixture.h"
#include "support/TempFolder.h"
#include "ui/framework/Ui.h"
#include "ui/framework/guiCommon.h"

namespace tarnvale {
namespace {

const std::string kEvent = "Window(MapBlockEvent)/Image(Context)/";
const std::string kSlots = "Window(Nolve)/Image (L)/Image (My)/Grid (MyTeam)/";

// The discount is the share taken off. Half of 15 is 7.5, which comes out as 8; a share of 1 would
// give 0 and one of 1.4 would give -6, and both are raised to 1. Diamonds stay at 15 even at one
// half.
TEST(DungeonRules, ADiscountNeverGoesBelowOneAndSparesDiamonds) {
    const std::tuple<uint32_t, float, uint32_t> cases[] = {{eMoneyCoin, 0, 15},
                                                           {eMoneyCoin, 0.5f, 8},
                                                           {eMoneyCoin, 1, 1},
                                                           {eMoneyCoin, 1.4f, 1},
                                                           {eMoneyDiamond, 0.5f, 15}};
    for (const auto& [money, discount, price] : cases)
        EXPECT_EQ(DiscountedPrice({._uPriceType = money, ._uPrice = 15}, discount), price) << discount;
}

// The areas cover levels 1 to 4 and 5 to 6, and a step counts the levels passed. Step 3 leads to
// level 4, still in area 0, and step 4 to level 5, in area 1. Step 6 leads to level 7, which no
// area holds, so the fallback 8 is returned.
TEST(DungeonRules, TheCurrentAreaHoldsTheNextLevel) {
    std::vector<DataPairUint> areas(2);
    areas[0].uKey1 = 1, areas[0].uKey2 = 4;
    areas[1].uKey1 = 5, areas[1].uKey2 = 6;
    for (const auto& [step, area] : {std::pair{0u, 0u}, {3, 0}, {4, 1}, {6, 8}})
        EXPECT_EQ(CurrentArea(areas, step, 8), area) << step;
    // One of four levels passed gives 25 percent. Six passed is more than the area holds, and the
    // result is capped at 100.
    EXPECT_EQ(AreaProgress(areas[0], 1), 25);
    EXPECT_EQ(AreaProgress(areas[0], 6), 100);
}

class DungeonWindows : public ClientFixture {
protected:
    // The hook sits in a singleton and captures this fixture, so it must be cleared before the
    // fixture is gone. A derived destructor runs before its base's, so no later send can reach the
    // dead object.
    ~DungeonWindows() override { SocketManager::Instance()->divertSends = nullptr; }

    // Returns without waiting for the level, so a test can look at a refusal or at the request
    // itself.
    static void AskToEnter() {
        Gui()->ShowWnd(eUIAbyssLandType);
        Gui()->GetAbyssLandWnd()->OnClickGo();
    }

    /// Enters the first level of the Abyss Land; from then on requests go no further than `Sent`.
    void Enter() {
        // Entering needs the server's answer, so the sends are diverted only after the level is up
        // and has run for a second.
        SignIn();
        AskToEnter();
        Do("wait \"Window(Nolve)\"\nrun 1");
        Divert();
    }

    // Just two commands are written down; others leave no trace in Sent().
    void Divert() {
        SocketManager::Instance()->divertSends = [this](eProtocalCommand command, const Bytes& body) {
            if (command == _MSG_ACTION) Note<MSG_INFO_ACTION>(body);
            if (command == _MSG_COPYMAP) Note<MSG_INFO_COPYMAP_ACTION>(body);
        };
    }

    std::string Sent() { return std::exchange(_sent, {}); }
    bool Shows(const std::string& path) const { return pilot->FindShowing(path) != nullptr; }
    static _stPlayerData& Data() { return *LocalPlayer()->GetPlayerData(); }
    static guiMapBlockEvent& Open(int32_t kind, int32_t x = 0, int32_t y = 0) {
        Gui()->ShowWnd(eUIMapBlockEventType, kind, x, y);
        return *Gui()->GetMapBlockEventWnd();
    }

private:
    // Appends the action and its two values with no separator, so two messages in a row read like
    // "0(17 0)80(1 0)". The message type has to match the command, since the body is decoded by
    // it.
    template <class Message>
    void Note(const Bytes& body) {
        Message message;
        message.DebuffFromClient(body);
        _sent += Format("{0}({1} {2})", message.usAction, message.uData1, message.uData2);
    }

    std::string _sent;
};

TEST_F(DungeonWindows, AGarbledLayoutLoadsEmptyAndCanBeLeft) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const fs::path sound = CurrentSettings().assets;
    const fs::path garbled = folder.Path() / "assets";
    fs::copy(sound, garbled, fs::copy_options::recursive);
    // The copy is complete except for this one scene, so whatever goes wrong afterwards comes from
    // the layout.
    folder.Write("assets/scene/m_scene1.csv", "\x01,,&&&\rnot a level");

    // The sandbox keeps reading the sound one.
    Start();
    // The path is switched only around the restart: the sandbox has already started with the sound
    // folder, and the new client starts with the garbled one.
    CurrentSettings().assets = garbled;
    pilot->RestartClient();
    CurrentSettings().assets = sound;
    Do("signin");
    AskToEnter();
    Do("wait \"Window(Nolve)\"\n"
       "tap \"Window(Nolve)/Image (RB)/Button (1)\"\n"
       "tap \"Window(AdventureResult)/Image(Context)/Image (Info)/Button (op)/Button(Stop)\"\n"
       "wait \"Window(AbyssLand)\"");
    EXPECT_EQ(App()->GetGameMap(), nullptr);
    EXPECT_FALSE(Gui()->IsWndShow(eUILoadingType) || Gui()->IsWndShow(eUINolveType));
}

TEST_F(DungeonWindows, EntryNeedsATicketAndRoom) {
    SignIn();
    // Diverted before the first attempt, so that even the accepted request never reaches the
    // server.
    Divert();
    LocalPlayer()->SetMoney(eMoneyAbyssLandTicket, 0);
    AskToEnter();
    EXPECT_TRUE(Gui()->IsWndShow(eUIHelpGotoType));

    LocalPlayer()->SetMoney(eMoneyAbyssLandTicket, 1);
    ItemPackage& bag = *LocalPlayer()->GetBackPackage();
    // The bag needs 150 free slots: 149 are refused here and 150 pass below. The empty Sent()
    // covers this attempt and the one without a ticket.
    bag.SetOpenSize(bag.GetItemAmount() + 149);
    AskToEnter();
    EXPECT_EQ(Sent(), "");
    bag.SetOpenSize(bag.GetItemAmount() + 150);
    AskToEnter();
    // Acceptance sends two messages, and only the start of the second is compared. The heroes are
    // counted with no reply possible, so the client must have put the team together itself.
    EXPECT_TRUE(Sent().starts_with("0(17 0)80("));
    EXPECT_EQ(RunHeroes(*LocalPlayer()).size(), 15u);
}

// One label cannot say both, so an open area is worded as the first area's label is, a locked one by its own.
TEST_F(DungeonWindows, AnOpenAreaShowsHowFarItIsExploredAndALockedOneSaysSo) {
    SignIn();
    const MapLevelConfig& config = *Tables()->GetMapLevelConfig();
    // The step is the first level of the area at index 1, which makes that area open while the one
    // at index 2 is still ahead. Labels use the same indexes.
    const std::tuple<eUIGameWndType, _eActivityType, uint32_t, std::string> windows[] = {
        {eUIAbyssLandType, eActivityTypeAbyssLand, config.listAbyssLandArea[1].uKey1,
         "Window(AbyssLand)/Image(Context)/Image (Info)/Image (lands)/Image ({0})/TextMeshPro Text (percent)"},
        {eUIForbiddenLandType, eActivityTypeForbiddenLand, config.listForbiddenLandArea[1].uKey1,
         "Window(ForbiddenLand)/Image(Context)/Image (Info)/Image (land)/Cell ({0})/TextMeshPro Text(percent)"}};
    for (const auto& [window, activity, step, label] : windows) {
        Data().arrActivityPassStep[activity] = static_cast<uint16_t>(step);
        Gui()->ShowWnd(window);
        const auto status = [&](int area) { return pilot->Showing(Format(label, area))->Require<Text>()->PlainText(); };
        EXPECT_THAT(status(1), testing::EndsWith("% explored")) << label;
        EXPECT_EQ(status(2), "Locked") << label;
        Gui()->HideWnd(window);
    }
}

TEST_F(DungeonWindows, ASlotActsOnTheHeroItShows) {
    Enter();
    Do("wound 0 1\nrun 1");
    EXPECT_TRUE(Shows(kSlots + "uiMolinSlot118 (4)/Image (dead)"));
    // The fallen hero is drawn in slot 4, so a long press there must choose that hero and not
    // whoever holds index 4 in some other order.
    const IMolin* fallen = DeadRunHeroes(*LocalPlayer()).front();
    Gui()->GetNolveWnd()->OnLongClickTeamer(4);
    EXPECT_EQ(LocalPlayer()->GetExploreAvater(), fallen);
}

TEST_F(DungeonWindows, OffersWithoutARowCannotBeTaken) {
    Enter();
    const ItemData* rune = Tables()->GetItemConfig()->GetItemDataByTypeAndSubType(eItemTypeRune, 0);
    // Only the middle offer has a row. Confirming slot 0 must send nothing, so the single message
    // read after both clicks belongs to slot 1 and carries its index and id.
    RunOf(*LocalPlayer()).arrCurrentCopymapRuneSelect = {0, rune->_id, 0};
    guiMapBlockEvent& dialog = Open(kBlockEventRuneChoice);
    EXPECT_FALSE(Shows(kEvent + "Image (SelectRune)/Image (op)/Image (0)"));
    dialog.OnClickSelectRuneConfirm(0);
    dialog.OnClickSelectRuneConfirm(1);
    EXPECT_EQ(Sent(), Format("7(1 {0})", rune->_id));

    // The trader's highlight stays on a slot that has gone, and so does the selection box: the server refuses what
    // is no longer offered.
    LocalPlayer()->SetMoney(eMoneyTraderCoin, 1000);
    auto& offers = Data().arrShopInfo[eShopTypeAdventureTrader];
    // The upper 16 bits of an offer hold the id that a purchase sends. It is read now because the
    // offers are wiped later.
    const uint32_t second = offers[1] >> 16;
    const std::string name = kEvent + "Image (Trader)/TextMeshPro Text (name)";
    offers[0] = 0;
    guiMapBlockEvent& trader = Open(eBFTTrader);
    EXPECT_FALSE(Shows(kEvent + "Image (Trader)/SelectItem"));
    trader.OnClickTraderBuy();
    EXPECT_EQ(Sent(), "") << "nothing is chosen yet";
    EXPECT_EQ(pilot->Showing("Window(Common)/CommonTip/Image(Context)/Image(Tips)/TextMeshPro Text(desc)")
                  ->Require<Text>()
                  ->GetText(),
              GameTxt(eGTDTraderEmptyTip));
    // The tip is closed before the trader is used again.
    Do(R"x(tap "Window(Common)/CommonTip/Image(Context)/Image(Tips)/Hint")x");
    trader.OnClickTraderSlots(1);
    const std::string chosen = pilot->Showing(name)->Require<Text>()->GetText();
    EXPECT_FALSE(chosen.empty());
    // With every offer gone, the reopened dialog still shows the chosen name, and buying still
    // sends the remembered id.
    offers.fill(0);
    Open(eBFTTrader).OnClickTraderBuy();
    EXPECT_FALSE(Shows(kEvent + "Image (Trader)/Image (Items)/ItemSlot118 (1)"));
    EXPECT_EQ(pilot->Showing(name)->Require<Text>()->GetText(), chosen);
    EXPECT_EQ(Sent(), Format("35({0} 1)", second));

    // The chest has no other way out, so there an empty card can be chosen.
    RunOf(*LocalPlayer()).arrCurrentCopymapRemainsSelect = {};
    OpenDialog(eCDTRemainsChest);
    Do("expect \"Window(Common)/RemiansChest/Image(Context)/Image (op)/Image (0)/TextMeshPro Text(name)\" \"\"");
    Do("tap \"Window(Common)/RemiansChest/Image(Context)/Image (op)/Image (0)/Button (select)\"");
    EXPECT_EQ(Sent(), "8(0 0)");
}

TEST_F(DungeonWindows, ARefusedRevivalDoesNotBlockTheNext) {
    Enter();
    const ShopData* feather = OfferAt(*LocalPlayer(), eShopTypeAdventure, 0);
    const auto item = Item::ForDisplay(feather->_idItem);
    // This is more than a query: each call asks to buy the feather and then looks whether the
    // revive choice appeared. The shop window must be open before it is called.
    const auto offersChoice = [&] {
        Gui()->GetMapBlockEventWnd()->onAdventureWantBuy(item.get(), feather->_idShop);
        return Shows(kEvent + "Image (AdventureShop)/Image (reliveop)");
    };
    guiMapBlockEvent& shop = Open(kBlockEventAdventureShop);
    EXPECT_FALSE(offersChoice()) << "nobody has fallen";
    Do("wound 0 1");
    ASSERT_TRUE(offersChoice());
    // The request is diverted, so its reply never comes and the choice stays blocked. Opening the
    // shop again ends that wait, which keeps an unanswered request from locking the player out.
    shop.OnClickASRORelive();
    EXPECT_FALSE(offersChoice()) << "the reply is still due";
    Open(kBlockEventAdventureShop);
    EXPECT_TRUE(offersChoice());
}

TEST_F(DungeonWindows, TheKingsMineHurtsUntilItsTableRunsOut) {
    Enter();
    auto& config = const_cast<MapLevelConfig&>(*Tables()->GetMapLevelConfig());
    config.arrKingdomFoundDamageRP.fill(100);
    config.fKingdomFoundDamageRP = 0.6f;
    // One search is made per table entry, and each sends action 2. The search after the last entry
    // sends action 5 instead and closes the dialog.
    for (size_t search = 0; search < config.arrKingdomFoundDamageRP.size(); ++search) {
        Open(eBFTKingMine, 20, 20).OnClickKingMineSearch();
        EXPECT_EQ(Sent(), "2(0 0)");
    }
    // The hero is left with exactly 1 health and no result window appears, so the mine can wear a
    // hero down but does not kill.
    EXPECT_EQ(LocalPlayer()->GetTeamMemberByIdx(0)->GetHp(), 1u);
    EXPECT_FALSE(Gui()->IsWndShow(eUIAdventureResultType));
    Open(eBFTKingMine, 20, 20).OnClickKingMineSearch();
    EXPECT_EQ(Sent(), "5(0 0)");
    EXPECT_FALSE(Gui()->IsWndShow(eUIMapBlockEventType));
}

TEST_F(DungeonWindows, TheTimeLimitEndsTheLevelOnce) {
    SignIn();
    EnterRun(eActivityTypeForbiddenLand, {eMoneyForbiddenLandTicket, 1}, eUIForbiddenLandType);
    Do("wait \"Window(Nolve)\"\nrun 1");
    Divert();
    Data().ucAdventureMode = eAdventureModeLimitTimeChest;
    Do("wait \"Window(Nolve)/Image (modelimittime)\" 1");
    EXPECT_EQ(Sent(), "");
    // Moving the start back by 60 stands in for waiting. The client then runs for two more
    // seconds, and a request repeated in that time would read "5(0 0)5(0 0)", so the exact match
    // proves a single one.
    RunOf(*LocalPlayer()).uBeginTime -= 60;
    Do("run 2");
    EXPECT_EQ(Sent(), "5(0 0)");
    EXPECT_FALSE(Shows("Window(Nolve)/Image (modelimittime)"));
}

TEST_F(DungeonWindows, ATileWithoutAPictureLeavesNoOldOneShowing) {
    Enter();
    Node* view = pilot->FindShowing("Window(Nolve)/Image (minimap)/minmapview/Content/Scroll Rect/minmapview");
    Node* floors = view->Require("Content/blocks");
    // Without tiles drawn earlier there would be no old picture to show through, and the check at
    // the end would pass for nothing.
    ASSERT_GT(floors->ChildCount(), 0);
    view->Require<uiControlMapView>()->FreeAllBlockImg();
    // The null stands for the missing picture. No floor tile may be active afterwards, whether
    // newly made or left from before.
    view->Require<uiControlMapView>()->CreateMinMapBlock(1, 1, nullptr, 1, floors);
    EXPECT_TRUE(std::ranges::none_of(floors->Children(), &Node::IsActiveSelf));
}

TEST_F(DungeonWindows, BothMapsTurnAsAWholeAndLeaveEachTileAsItsTemplateMadeIt) {
    Enter();
    Gui()->ShowWnd(eUIMapType);
    for (const std::string path :
         {"Window(Nolve)/Image (minimap)/minmapview/Content/Scroll Rect/minmapview",
          "Window(Map)/Image(Context)/Image(Info)/minmapview/Content/Scroll Rect/minmapview"}) {
        const Node* view = pilot->FindShowing(path);
        ASSERT_NE(view, nullptr) << path;
        // The turn of 45 degrees belongs to the shared Content node. Tiles must keep an identity
        // rotation, or they would be turned twice.
        EXPECT_NEAR(view->Require("Content")->LocalEuler().z, 45, 1e-3f) << path;
        std::vector<Node*> tiles = view->Require("Content/blocks")->Children();
        // Objects join the floor tiles in one list, so their sizes are compared with the first
        // floor tile's too.
        std::ranges::copy(view->Require("Content/objects")->Children(), std::back_inserter(tiles));
        ASSERT_FALSE(tiles.empty()) << path;
        for (const Node* tile : tiles) {
            EXPECT_EQ(tile->LocalRotation(), Quat()) << path << " " << tile->Name();
            EXPECT_EQ(tile->Size(), tiles[0]->Size()) << path << " " << tile->Name();
        }
    }
    EXPECT_NE(pilot->FindShowing("Window(Map)/Image(Context)/Image(Info)/minmapview/Content/Scroll Rect/minmapview/"
                                 "Content/objects/mmb_26_25"),
              nullptr)
        << "the avatar";
}

TEST_F(DungeonWindows, TheLevelBannerFadesInWhiteAndGoes) {
    Enter();
    const std::string banner = "Window(Nolve)/LevelTips";
    Gui()->GetNolveWnd()->ShowLevelTips("Again");
    const Text* text = pilot->Showing(banner + "/TextMeshPro Text")->Require<Text>();
    // The banner starts as white with zero alpha, so only its opacity changes while it fades in.
    // It is fully opaque after 1 second and gone by 3.1.
    EXPECT_EQ(text->GetColor(), (Color{1, 1, 1, 0}));
    Do("run 1");
    EXPECT_EQ(text->GetColor(), Color::White());
    Do("run 2.1");
    EXPECT_FALSE(Shows(banner));
}

TEST_F(DungeonWindows, ATalkersNameCarriesNoMarkup) {
    Enter();
    _stTalkInfo line;
    // The tag must come out as literal characters in front of the name, so a talker cannot restyle
    // the chat line.
    line.szTalker = "<size=90>Eve";
    line.szContext = "hello";
    Gui()->GetNolveWnd()->AddChatMsg(eCCWorld, line);
    Do("expect \"Window(Nolve)/Chat/Text (0)\" \"<size=90>Eve:hello\"");
}

}  // namespace
}  // namespace tarnvale
