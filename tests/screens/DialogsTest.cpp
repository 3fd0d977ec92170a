/*
 * Exercises the common dialogs, the screen overlay, the navigation frame and the hub on a
 * signed-in client that talks to a sandbox server. A test opens a dialog with two data words,
 * presses its button, and then checks the request, the player's record or the nodes on screen. The
 * client and the sandbox keep separate records and tables, so a test whose request really reaches
 * the server changes both sides first. Requests that are only inspected are caught on their way
 * out and never change the server. Script text given to Do performs taps, waits and clock jumps.
 */
#include "core/screens/FeatureLocks.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/IdleConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "engine/assets/Template.h"
#include "engine/host/Device.h"
#include "map/screens/guiWorld.h"
#include "model/Molin.h"
#include "net/transport/SocketManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/kit/World.h"
#include "support/ClientFixture.h"
#include "ui/battle/guiRewardPreview.h"
#include "ui/framework/TournamentProgress.h"
#include "ui/framework/Ui.h"
#include "ui/framework/dialogs/uiCommonDialog_LevelUpTip.h"
#include "ui/framework/dialogs/uiCommonDialog_Reward.h"
#include "ui/framework/dialogs/uiCommonDialog_Tip.h"
#include "ui/framework/guiCommon.h"
#include "ui/framework/guiNavFrame.h"
#include "ui/framework/guiScreenTip.h"

namespace tarnvale {
namespace {

/// An action's code and its first three data words.
using Sent = std::array<uint32_t, 4>;
using SentList = std::vector<Sent>;

class DialogsTest : public ClientFixture {
protected:
    // Runs ahead of every test here, so the helpers below can rely on a local player with a
    // record.
    void SetUp() override { SignIn(); }

    static _stPlayerData& Data() { return *LocalPlayer()->GetPlayerData(); }
    static Node* Common() { return Gui()->GetCommonWnd()->GetNode(); }
    static guiScreenTip& Overlay() { return *Gui()->GetScreenTip(); }

    static uiCommonDialog_Tip* OpenTip(_eCommonDialogType kind, int32_t d1 = 0, int32_t d2 = 0) {
        // The common window has to be up before ShowCommonInfo is called on it. Require then
        // fetches the tip component, so this helper suits only the kinds built on
        // uiCommonDialog_Tip.
        Gui()->ShowWnd(eUICommonType);
        return Gui()->GetCommonWnd()->ShowCommonInfo(kind, d1, d2, "Hello")->Require<uiCommonDialog_Tip>();
    }

    static std::string Description(const uiCommonDialog_Tip* tip) {
        return tip->GetNode()->Require<Text>("Image(Context)/Image(Tips)/TextMeshPro Text(desc)")->GetText();
    }

    /// What OK sends, kept from the sandbox.
    static SentList Confirm(uiCommonDialog_Tip* tip) {
        SentList sent;
        // The hook sees each outgoing message as bytes and reads it as an action, ignoring the
        // command. It writes to a local list, so only what is sent during the click itself is
        // recorded.
        SocketManager::Instance()->divertSends = [&](eProtocalCommand, const Bytes& bytes) {
            MSG_INFO_ACTION action;
            action.DebuffFromClient(bytes);
            sent.push_back({action.usAction, action.uData1, action.uData2, action.uData3});
        };
        tip->OnClickCommonTipsOk();
        // The hook refers to a local variable and must be gone before this method returns.
        SocketManager::Instance()->divertSends = nullptr;
        return sent;
    }

    static ItemList Coins(size_t count) { return ItemList(count, Item::ForDisplay(eMoneyCoin, 5)); }

    /// Changes the record on both sides.
    void Edit(const std::function<void(_stPlayerData&)>& change) {
        // The change runs twice, once for each copy, so it should set fixed values and touch only
        // its argument. The role is looked up afterwards by the local id, which the change must
        // therefore leave alone.
        change(Data());
        pilot->Server().Edit([&](sandbox::World& world) { change(world.EditRole(Data().idRole)->data); });
    }
};

TEST_F(DialogsTest, EachConfirmationSendsItsRequestOnlyWhenItCanBePaid) {
    struct Case {
        _eCommonDialogType kind;
        int32_t d1, d2;
        Sent request;
        bool priced;
    };
    // These counters differ from one another so that each can be recognised in a request: 1 and 2
    // in the two ticket purchases, 3 in the speed bow's and 10 in the slot extension's.
    Data().ucTodayPvpTicketBuyTimes = 1;
    Data().ucTodayPeakTicketBuyTimes = 2;
    Data().usSpeedBowTodayBuyTimes = 3;
    Data().usMolinSlotExtendSize = 10;
    // Words left out of a request are zero, so {105, 1} also demands that the last two data words
    // are 0.
    const Case cases[] = {
        {eCDTSuperPasscardBuyLevel, 0, 0, {105, 1}, true},
        {eCDTShopReflash, 2, 0, {36, 2}, true},
        {eCDTPvpBuyTicket, 50, 0, {88, 1, 0}, true},
        {eCDTExtendMolinSlotsCap, 0, 0, {57, 10}, true},
        {eCDTExpeditionReset, 7, 7, {87}, false},
        {eCDTSignRewardLater, 4, 0, {40, 4, 1}, false},
        {eCDTBuyResources, 60, 3, {41, 60, 3}, true},
        {eCDTComfirmResetSpinRace, 2, 0, {47, 2}, true},
        {eCDTHeroMissionQuick, 3, 20, {64, 3, 1}, true},
        {eCDTKickGuildMember, 77, 0, {132, 77}, false},
        {eCDTInbornReset, 1, 0, {169, 1}, false},
        {eCDTBuyDice, 5, 0, {183, 5}, true},
        {eCDTReflashHeroMission, 30, 0, {61}, false},
        {eCDTSpeedBowBuy, 20, 0, {195, 3}, true},
        {eCDTPeakPvpBuyTicket, 50, 0, {88, 2, 1}, true},
        {eCDTResetMolinForMaterial, 9, 0, {60, 9}, true},
        {eCDTComplainConfirm, 77, 1234, {154, 0, 77, 1234}, false},
        {eCDTBreakGuild, 0, 0, {128}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.kind);
        LocalPlayer()->SetMoney(eMoneyDiamond, 9000);
        EXPECT_EQ(Confirm(OpenTip(each.kind, each.d1, each.d2)), SentList{each.request});
        // Only the client's balance is emptied, which is enough because the client itself holds a
        // priced request back. The unpriced kinds must still send theirs.
        LocalPlayer()->SetMoney(eMoneyDiamond, 0);
        EXPECT_EQ(Confirm(OpenTip(each.kind, each.d1, each.d2)), each.priced ? SentList{} : SentList{each.request});
    }
    // The request carries the 42 diamonds held and not the 100 given to the dialog.
    LocalPlayer()->SetMoney(eMoneyDiamond, 42);
    EXPECT_EQ(Confirm(OpenTip(eCDTResetMatrixSlotGame, 100, 2)), (SentList{{201, 2, 42}}));
    LocalPlayer()->SetMoney(eMoneyDiamond, 0);
    // The reset that sent nothing at 0 diamonds in the loop above goes out for free at this
    // campaign level.
    Data().uCampaignLevel = 100;
    EXPECT_EQ(Confirm(OpenTip(eCDTResetMolinForMaterial, 9)), (SentList{{60, 9}}));
}

// Ten pieces at 0.7 are 7 diamonds on both sides. A single-precision price made them 6.99999988: 6 shown and asked.
TEST_F(DialogsTest, MakingUpAShortfallCostsPriceTimesCountInDoublePrecision) {
    constexpr uint32_t kIron = 7;
    // Returns a reference into the given table set, so assigning to the result changes the price
    // in place. The client and the sandbox each have a set, and both need the new price.
    const auto price = [](const TableSet& tables) -> KXFloat& {
        return const_cast<ItemData*>(tables.GetItemConfig()->GetItemData(kIron))->_fOnekeyDiamond;
    };
    // A copy and not a reference, since the next line overwrites the entry and the end of the test
    // puts this value back.
    const KXFloat kept = price(*Tables());
    price(*Tables()) = 0.7;
    pilot->Server().Edit([&](sandbox::World& world) { price(world.tables) = 0.7; });
    const std::string& name = Tables()->GetItemConfig()->GetItemData(kIron)->getName();

    // One diamond short of 10 * 0.7 = 7: the text has to name 7 as the price and OK has to send
    // nothing.
    Edit([](_stPlayerData& data) { data.arrMoney[eMoneyDiamond] = 6; });
    EXPECT_EQ(Description(OpenTip(eCDTBuyResources, kIron, 10)), GameTxt(eGTDResourceLessDesc, 7, 10, name));
    EXPECT_EQ(Confirm(OpenTip(eCDTBuyResources, kIron, 10)), SentList{});
    Edit([](_stPlayerData& data) { data.arrMoney[eMoneyDiamond] = 7; });
    // Pressed directly and not through Confirm, because this time the sandbox must receive the
    // request and charge for it.
    OpenTip(eCDTBuyResources, kIron, 10)->OnClickCommonTipsOk();
    Do("run 1");
    EXPECT_EQ(Data().arrMoney[eMoneyDiamond], 0u);
    Do("mirror");
    price(*Tables()) = kept;
}

TEST_F(DialogsTest, SigningLaterWithAFullBagSendsNothingAndKeepsTheDialog) {
    ItemPackage& bag = *LocalPlayer()->GetBackPackage();
    // Leaves exactly 19 free places, which this reward counts as too few.
    bag.SetOpenSize(bag.GetItemAmount() + 19);
    uiCommonDialog_Tip* tip = OpenTip(eCDTSignRewardLater, 4);
    EXPECT_EQ(Confirm(tip), SentList{});
    // The refused dialog stays open, while the notice about the bag appears in the common window
    // as well.
    EXPECT_TRUE(tip->GetNode()->IsActiveInHierarchy());
    EXPECT_NE(pilot->FindShowing("Window(Common)/CommonTip"), nullptr);
    EXPECT_EQ(Description(Common()->Require("CommonTip")->Require<uiCommonDialog_Tip>()),
              GameTxt(eGTDBackpackSizeLess));
}

TEST_F(DialogsTest, EveryKindOpensWithItsTextFilledIn) {
    // Walks the enum by number with the last kind included, so a kind added between the two ends
    // is covered without a change here.
    for (int32_t number = eCDTUnknow; number <= eCDTAwakenWaringTip; ++number) {
        SCOPED_TRACE(number);
        const auto kind = _eCommonDialogType{number};
        if (kind == eCDTRemainsChest) continue;  // it needs a dungeon run
        Gui()->ShowWnd(eUICommonType);
        Node* node = Gui()->GetCommonWnd()->ShowCommonInfo(kind, kind == eCDTLevelUpTip ? 17 : 3, 0, "Hello");
        ASSERT_NE(node, nullptr);
        for (const Text* label : node->GetComponentsInChildren<Text>()) {
            // Labels that are switched off are passed over, since a player can't see their text. A
            // brace in a visible one means a placeholder was never filled in.
            if (label->GetNode()->IsActiveInHierarchy()) {
                EXPECT_EQ(label->GetText().find('{'), std::string::npos) << label->GetText();
            }
        }
        // That kind's text is the buying window's.
        if (const auto* tip = node->GetComponent<uiCommonDialog_Tip>(); tip && kind != eCDTBuyResources2) {
            EXPECT_NE(Description(tip), "");
        }
        // Each kind starts without the dialog of the one before. After the last, the empty common
        // window has to disappear by itself.
        node->Destroy();
    }
    Do("gone \"Window(Common)\" 1");
}

TEST_F(DialogsTest, DataWordsThatNameNothingLeaveADialogThatOnlyCloses) {
    for (_eCommonDialogType kind : {eCDTShopReflash, eCDTBuyResources, eCDTComfirmResetSpinRace, eCDTBuyResources2}) {
        // One value below any table index and one far beyond, so both ends of the lookup are tried
        // for each kind.
        for (int32_t d1 : {-1, 999999}) {
            uiCommonDialog_Tip* tip = OpenTip(kind, d1, 1);
            EXPECT_EQ(Description(tip), "");
            EXPECT_EQ(Confirm(tip), SentList{});
            EXPECT_FALSE(Gui()->GetCommonWnd()->isAnyDialogShow());
        }
    }
    // The remains panel of an unknown item shows no slot and closes on a tap.
    const Node* remains = OpenTip(eCDTRemainTips, 999999)->GetNode()->Require("Image(Context)/Image(RemainTips)");
    EXPECT_FALSE(remains->Require("ItemSlot118")->IsActiveSelf());
    EXPECT_EQ(remains->Require<Text>("TextMeshPro Text(name)")->GetText(), "");
    Do("tap \"Window(Common)/CommonTip\"\ngone \"Window(Common)\" 1");
}

TEST_F(DialogsTest, TheNoticeOfAnEndedSessionQuitsUnlessItMayBeTriedAgain) {
    for (int32_t code = 0; code <= 9; ++code) {
        // The second data word is the reason code. Codes 0 and 2 only close the notice, and the
        // other eight ask the device to quit.
        OpenTip(eCDTTextDescNetworkEvent, 502, code)->OnClickCommonTipsOk();
        EXPECT_EQ(Device::IsQuitRequested(), code != 0 && code != 2) << code;
        // The request to quit would otherwise stay set and make the next code look as if it had
        // quit too.
        Device::RequestQuit(false);
    }
}

TEST_F(DialogsTest, TheLevelLimitLeadsToTheHeroListAndNowhereElse) {
    const std::pair<_eCommonDialogType, eUIGameWndType> cases[] = {
        {eCDTHeroLevelLimitGoUpgrade, eUISelectTeamType},
        // The team selection still remembers the arena.
        {eCDTHeroLevelLimitGoUpgradeAdventure, eUIAbyssLandType}};
    for (const auto& [kind, origin] : cases) {
        Gui()->ShowWnd(origin, origin == eUISelectTeamType ? eActivityTypePVP : 0);
        // Closes the arena before OK is pressed, so that finding it open at the end could only
        // mean the dialog had led back to it.
        Gui()->HideWnd(eUIPvpType);
        OpenTip(kind, 40)->OnClickCommonTipsOk();
        EXPECT_TRUE(Gui()->IsWndShow(eUIHeroListType));
        EXPECT_FALSE(Gui()->IsWndShow(origin));
    }
    EXPECT_FALSE(Gui()->IsWndShow(eUIPvpType));
}

TEST_F(DialogsTest, DecomposingAllTakesOnlyTheCommonEquipment) {
    // Counts either group with one test: true gives the equipment up to blue plus, false gives
    // everything else in the bag.
    const auto count = [](bool common) {
        return std::ranges::count_if(LocalPlayer()->GetBackPackage()->_listItem, [common](const auto& item) {
            return common == (item->GetData()->isEquipment() && item->GetItemQualityLev() <= eItemQualityBluePlus);
        });
    };
    // Without any common equipment the later zero would prove nothing.
    ASSERT_GT(count(true), 0);
    const auto others = count(false);
    OpenTip(eCDTStoreOnekeyDecomposeTips)->OnClickCommonTipsOk();
    Do("run 1");
    EXPECT_EQ(count(true), 0);
    // At least as many and not exactly as many, which leaves room for what the decomposing itself
    // puts into the bag.
    EXPECT_GE(count(false), others);
    Do("mirror");
}

TEST_F(DialogsTest, TheLimitedPacksPopUpOnceAnHour) {
    // Signing in by `signin` would close them.
    const auto packsPopUp = [&] {
        // Goes through the login by hand: restart, close the notice if there is one, then enter
        // through the server button. The notice is optional, so it is looked for before it is
        // tapped.
        Do("restart\nwait \"Window(Login)/Login/Image(Server)/Button\"\nrun 3");
        const std::string notice = "Window(Login)/GameNotice/Image(Context)/Image(Tips)/Image(BG)/Button";
        if (pilot->FindShowing(notice)) Do("tap \"" + notice + "\"");
        Do("tap \"Window(Login)/Login/Image(Server)/Button\"\nwait \"Window(NavFrame)\"");
        const bool packs = Gui()->IsWndShow(eUILimitPackType);
        // Comparing two truth values for inequality means exactly one holds: either the packs pop
        // up, or one of the other two windows takes their place.
        EXPECT_NE(packs, Gui()->IsWndShow(eUISpin100Type) || Gui()->IsWndShow(eUIChapterRewardType));
        return packs;
    };
    // SetUp has already signed in once, so an hour has to pass before the packs are due. The
    // second login follows at once and falls within the new hour.
    Do("clock 3600");
    EXPECT_TRUE(packsPopUp());
    EXPECT_FALSE(packsPopUp());
}

TEST_F(DialogsTest, RewardsQueueInOneDialogAndTipsGoBeneathIt) {
    Gui()->ShowWnd(eUICommonType);
    // Three results are shown with no close between them, so the later two have to wait inside the
    // first dialog.
    for (size_t count : {11, 12, 3}) Gui()->GetCommonWnd()->ShowRewardResult(Coins(count));
    const auto dialogs = Common()->GetComponentsInChildren<uiCommonDialog_Reward>();
    ASSERT_EQ(dialogs.size(), 1u);
    uiCommonDialog_Reward* reward = dialogs[0];
    // A higher sibling index lies further in front. The ordinary tip goes behind the waiting
    // rewards, while the top kind goes before them.
    EXPECT_LT(OpenTip(eCDTTextDesc, 1)->GetNode()->SiblingIndex(), reward->GetNode()->SiblingIndex());
    const int top = OpenTip(eCDTTextDescTop, 1)->GetNode()->SiblingIndex();
    EXPECT_GT(top, reward->GetNode()->SiblingIndex());

    const Node* grid = reward->GetNode()->FindDescendant("Grid (Items)");
    std::vector<float> heights;
    for (int list = 0; list < 3; ++list) {
        // The height is read before the close, because closing moves the dialog on to the next
        // list. The ratios belong to 11, 12 and 3 coins, in that order.
        heights.push_back(grid->Size().y / grid->Parent()->Size().y);
        reward->OnClickClose();
    }
    // Each long list doubles the grid again; a short one leaves it as it was.
    EXPECT_EQ(heights, (std::vector<float>{2, 4, 4}));
    // All the coins fly as one effect, which then cleans up after itself.
    const Node* effects = Overlay().GetNode()->Require("Image (Collect)");
    EXPECT_EQ(effects->ChildCount(), 1);
    pilot->Run(4);
    EXPECT_EQ(effects->ChildCount(), 0);
}

TEST_F(DialogsTest, FirstPurchaseGivesOneDayATapAndTheTournamentItsChestAndMail) {
    Edit([](_stPlayerData& data) {
        // The edit reaches the server's record too, as the claims below are real requests that it
        // answers.
        data.uTotalIAP = 6;
        data.uTournamentScore = 60;
    });
    const auto claimGift = [&] {
        Do("tap \"Window(NavFrame)/Image(Context)/Image (L)/Menu(L)/Button (3)\"\n"
           "tap \"Window(Common)/FirstIap/Image(Context)/Image(Info)/Button (Get)\"\n"
           "wait \"Window(Common)/CommonReward\"\nrun 1.2\ntap 640,690");
        // Shifting puts the first step at bit 0, and comparing the whole value also shows that no
        // later step was granted: 0b001 after one tap, 0b011 after the next day's.
        return Data().uWelfareFlag >> eIAPFirstRewardStep1;
    };
    EXPECT_EQ(claimGift(), 0b001u);
    // The spin result covers the navigation frame, so it has to be closed before the tournament
    // button can be tapped.
    const std::string back = "\"Window(SpinResult)/Image(Context)/Button(Back)\"";
    Do("wait " + back + "\ntap " + back);  // The first gift is a hero.
    Do("tap \"Window(NavFrame)/Image(Context)/Image (L)/Menu(L)/Button (0)\"\n"
       "tap \"Window(Common)/Tournament/Image(Context)/Image (Info)/Button (TournamentStep)\"\n"
       "wait \"Window(Common)/CommonReward\"\nrun 1.2\ntap 640,690\n"
       "tap \"Window(Common)/Tournament/Image(Context)/Image (Info)/Button\"\n"
       "check ucTournamentChestRewardStep == 1\nclock 86400\nrun 2");
    // The day that passed brings exactly one tournament mail, and it also makes the second gift
    // available to the claim that follows.
    EXPECT_EQ(std::ranges::count(Kernel()->_listMail, eMailPersonTournament, &_stMailInfo::ucType), 1);
    EXPECT_EQ(claimGift(), 0b011u);
    OpenTip(eCDTExtendMolinSlotsCap)->OnClickCommonTipsOk();
    Do("run 1\ncheck usMolinSlotExtendSize > 0\nmirror");
}

TEST_F(DialogsTest, BeforeAnyPurchaseTheOfferLeadsToTheMonthCards) {
    // The offer depends on nothing having been bought, so a fresh account is a precondition and
    // not a result.
    ASSERT_EQ(Data().uTotalIAP, 0u);
    OpenDialog(eCDTFirstIAP);
    Do(R"~(tap "Window(Common)/FirstIap/Image(Context)/Image(Info)/Button (Buy)"
          wait "Window(Market)/Image(Context)/Image (Monthcards)"
          gone "Window(Common)/FirstIap")~");
}

/// Writes down what a slot's click does, in order.
class ClickLog : public uiGameWnd {
public:
    // Both overrides add a word to the same string, so its text gives the order of the calls as
    // well as their number.
    void OnClickSoundEffect() override { log += "sound "; }
    void OnClickItem(Item*) override { log += "item "; }
    std::string log;
};

TEST_F(DialogsTest, ARewardSlotActsBeforeItsClickSoundWhateverItsLook) {
    OpenDialog(eCDTLevelUpTip, 1, uiCommonDialog_LevelUpTip::kPlayerLevel);
    auto* slot = Common()->Require<Button>("LevelUpTip/Image(Context)/Image(Info)/Grid (Items)/uiSlot (0)");
    // Takes away the button's own visual response, as the order of the two calls must not depend
    // on it.
    slot->SetTransition(false);
    auto* window = Node::Create("ClickLog")->AddComponent<ClickLog>();
    const auto& rewards = Tables()->GetGameConfig()->_listPlayerLevelReward;
    // An entry of 0 is a level without a reward and would leave the slot with nothing to click, so
    // the first other id is used.
    const auto reward = std::ranges::find_if(rewards, [](uint32_t id) { return id != 0; });
    ASSERT_NE(reward, rewards.end());
    window->UpdateRewardSlot(*reward, std::array{slot});
    slot->onClick.Fire();
    EXPECT_EQ(window->log, "item sound ");
}

TEST_F(DialogsTest, AnOverlayWithoutSomeOfItsNodesLosesOnlyTheirEffects) {
    Node* node = LoadTemplate("layouts/framework/ScreenTip")->Build(Gui()->GetNode());
    // The nodes are removed before the component is added, so the overlay never gets to see them.
    for (const char* path : {"loading", "Image (Top)/Image (CollectTag)"}) node->Require(path)->Destroy();
    auto* overlay = node->AddComponent<guiScreenTip>();
    node->SetActive(true);
    overlay->ShowNetworkLoading(true, 3);
    // With no loading node to show, the overlay must not claim to be loading either.
    EXPECT_FALSE(overlay->isNetworkLoading());
    overlay->AddDelayCollect(Coins(2));
    overlay->ShowDelayCollect();
    EXPECT_EQ(node->Require("Image (Collect)")->ChildCount(), 0);
    overlay->ShowTips("Still here", Color::White());
    EXPECT_TRUE(node->Require("Widget/Image (tip)")->IsActiveSelf());
    // This is a second overlay beside the client's own, so the test removes it itself.
    node->Destroy();
}

TEST_F(DialogsTest, AWindowOpenedFromAnotherLiesAboveIt) {
    struct Case {
        eUIGameWndType opener, opened;
    };
    // The dialogs and the describing windows open one another in either direction.
    const Case cases[] = {{eUIRewardPreviewType, eUICommonType}, {eUICommonType, eUIItemDescType},
                          {eUIItemDescType, eUICommonType},      {eUIItemDescType, eUIHelpGotoType},
                          {eUIHelpGotoType, eUIItemDescType},    {eDialogSpinResultType, eUIHeroBookType},
                          {eUIItemDescType, eUIHeroSelectType}};
    const auto show = [](eUIGameWndType type) {
        // Two of the windows need data to have something to show: the preview a contest kind, the
        // help window a shop and a currency. The rest open with zeros.
        const int32_t data1 = type == eUIRewardPreviewType ? guiRewardPreview::kFirstContest
                              : type == eUIHelpGotoType    ? eUIShopType
                                                           : 0;
        Gui()->ShowWnd(type, data1, type == eUIHelpGotoType ? eMoneyDiamond : 0);
        return Gui()->GetWnd(type)->GetNode();
    };
    // The common window and the item description appear in both orders, so no fixed layering can
    // pass. The window opened last has to move to the front.
    for (const auto& [opener, opened] : cases) {
        const Node* below = show(opener);
        const Node* above = show(opened);
        EXPECT_GT(above->SiblingIndex(), below->SiblingIndex()) << opener << " then " << opened;
        // Switches both nodes off so that the next pair starts with neither of its windows
        // showing.
        for (eUIGameWndType type : {opener, opened}) Gui()->GetWnd(type)->GetNode()->SetActive(false);
    }
}

TEST_F(DialogsTest, BannerLinesScrollOneAfterAnother) {
    Overlay().ShowTV("First");
    // Handed in before the second line, yet expected after it.
    Overlay().ShowOqiTV("Third", 2500);
    Overlay().ShowTV("Second");
    const Text* line = Overlay().GetNode()->Require<Text>("Widget/img/Image/txt");
    // 680 and the text's own length, at 100 a second.
    for (const char* text : {"First", "Second", "Third"}) {
        EXPECT_EQ(line->GetText(), text);
        // Crossing 680 takes 6.8 seconds, so 7.8 leaves one second, or 100 units of text, for each
        // line. The next line must already be on screen when the loop looks again.
        pilot->Run(7.8f);
    }
    EXPECT_FALSE(line->GetNode()->IsActiveInHierarchy());
}

TEST_F(DialogsTest, ASkillStarTipKeepsItsTimeAfterTheOneBeforeWasTapped) {
    auto* hero = static_cast<Molin*>(LocalPlayer()->GetMolin(Data().listMolin[0]->id));
    Overlay().ShowSkillExtraUpgradeTip(hero);
    Overlay().ShowSkillExtraUpgradeTip(hero);
    pilot->Run(1.1f);
    // The second tip waits behind the first and begins its own time with this tap, 1.1 seconds
    // after the first one began.
    Overlay().OnClickCloseSkillExtralUpgrade();
    pilot->Run(1.3f);
    // The second tip must last between 1.3 and 1.7 seconds. If the first one's timer were still
    // running, it would end the second 0.2 to 0.6 seconds after the tap, so it would already be
    // gone here.
    EXPECT_TRUE(pilot->FindShowing("ScreentTip/Image (SkillExtraUpgrade)"));
    pilot->Run(0.4f);
    EXPECT_FALSE(pilot->FindShowing("ScreentTip/Image (SkillExtraUpgrade)"));
}

TEST_F(DialogsTest, HubAnnouncesOneMajorFunctionForEachCampaignLevel) {
    guiWorld& hub = *Gui()->GetWorldWnd();
    const auto dismissAnnouncement = [] {
        Node* dialog = Common()->Find("LevelUpTip");
        // An empty string stands for no announcement, which lets the checks below compare text in
        // both cases.
        if (!dialog) return std::string();
        dialog->Destroy();
        return dialog->Require<Text>("Image(Context)/Image(fununlock)/TextMeshPro Text(tip)")->GetText();
    };
    hub.ShowUnlockTips(eSLockSpin, "Summon", 0);
    EXPECT_EQ(dismissAnnouncement(), "Summon");
    hub.ShowUnlockTips(eSLockPVP, "Arena", 0);
    EXPECT_EQ(dismissAnnouncement(), "Arena");
    // Nothing appears for the shop after the arena at this campaign level, but the hub keeps it in
    // mind.
    hub.ShowUnlockTips(eSLockShop, "Shop", 0);
    EXPECT_EQ(dismissAnnouncement(), "");
    // One level more releases the announcement held back above, without ShowUnlockTips being
    // called again.
    ++Data().uCampaignLevel;
    hub.CheckShowLevelUpgradeTipOrFunUnlcokTip();
    EXPECT_EQ(dismissAnnouncement(), "Shop");
}

TEST_F(DialogsTest, HubChatLineTakesNoMarkupFromAName) {
    _stTalkInfo talk;
    // The tag is never closed, so if it were obeyed it would change the size of the message after
    // it. The line has to show it letter by letter.
    talk.szTalker = "<size=90>Al";
    talk.szContext = "hi";
    Gui()->GetWorldWnd()->AddChatMsg(eCCWorld, talk);
    Do("expect \"Window(World)/Image(Context)/Chat\" \"<size=90>Al:hi\"");
}

TEST_F(DialogsTest, ShortTablesLeaveEmptySlotsAndLabels) {
    // The tables are cut before any of the dialogs is built, so each one meets the short table
    // from its first lookup.
    auto& idle = const_cast<IdleConfig&>(*Tables()->GetIdleConfig());
    idle.vecQuickIdleCostDiamond.clear();
    idle.vecQuickIdleMinutes.clear();
    idle.listIdleCoinPerMinEveryMapLevels.resize(2);
    const_cast<GameDataConfig&>(*Tables()->GetGameConfig())._listPlayerLevelReward.clear();
    const_cast<MissionActivityConfig&>(*Tables()->GetMissionActivityConfig()).vecTournamentChestStepReward.clear();
    const_cast<MolinDataConfig&>(*Tables()->GetMolinConfig())._listMolinStepMaxLevel.clear();

    // Quick idle: no minutes to name and, with no price, nothing to buy.
    Gui()->ShowWnd(eUICommonType);
    Gui()->GetCommonWnd()->ShowQuickIdle();
    Do(R"~(expect "Window(Common)/QuickIdle/Image(Context)/TextMeshPro Text(desc)" ""
          gone "Window(Common)/QuickIdle/Image(Context)/Grid (Buttons)/Button (Buy)" 0
          wait "Window(Common)/QuickIdle/Image(Context)/Grid (Buttons)/Button (Cool)" 0)~");
    Gui()->GetCommonWnd()->CloseDialogs();

    // A level without its reward row shows no slot; a map level beyond the income list shows no figures.
    OpenDialog(eCDTLevelUpTip, 5, uiCommonDialog_LevelUpTip::kPlayerLevel);
    Do(R"~(gone "Window(Common)/LevelUpTip/Image(Context)/Image(Info)/Grid (Items)/uiSlot (0)" 0)~");
    Gui()->GetCommonWnd()->CloseDialogs();
    // Map level 5 lies beyond the two income rows kept above, so the coin label stays empty.
    OpenDialog(eCDTLevelUpTip, 5, uiCommonDialog_LevelUpTip::kIdleMapLevel);
    Do(R"~(expect "Window(Common)/LevelUpTip/Image(Context)/Image(idlereward)/Image (Context)/TextMeshPro Text(coin)" "")~");
    Gui()->GetCommonWnd()->CloseDialogs();

    // The tournament's chest track and the home frame's badge need a reward for the step.
    Data().uTournamentScore = 1000000;
    // The score is far above what the step could ask for, so only the missing reward row can make
    // the answer false.
    EXPECT_FALSE(IsTournamentChestReady());
    OpenDialog(eCDTTournament);
    Do(R"~(gone "Window(Common)/Tournament/Image(Context)/Image (Info)/Button (TournamentStep)" 0)~");
    Gui()->GetCommonWnd()->CloseDialogs();

    // Nor does the home frame tell of an income change it cannot work out.
    Gui()->GetNavFrame()->CheckIdleRewardChange();
    Do(R"~(gone "Window(NavFrame)/Image(Context)/Image (Bottom)/Image (idletip)" 0)~");

    // An awakening beyond the step table names no level.
    Gui()->ShowWnd(eUICommonType);
    // The hero is a real one from the record, so only the emptied step table can leave a level
    // without a name.
    auto* hero = static_cast<Molin*>(LocalPlayer()->GetMolin(Data().listMolin[0]->id));
    Gui()->GetCommonWnd()->ShowAwakenDetail(hero, *hero->GetAttr());
    const Node* detail = Common()->FindDescendant("AwakenDetail");
    ASSERT_TRUE(detail);
    for (const Text* label : detail->GetComponentsInChildren<Text>())
        EXPECT_EQ(label->GetText().find("{0}"), std::string::npos);
}

TEST_F(DialogsTest, IconsAndLocksOutsideTheirTablesGiveNothing) {
    const std::pair<const char*, const Sprite*> kNone[] = {
        {"race 6", guiManager::GetRaceImg(6)},
        {"race variant 3", guiManager::GetRaceImg(1, 3)},
        {"stars 4", guiManager::GetStrengthenStars(4)},
        {"card type 7", guiManager::GetSkillCardType(7)},
        {"card type -1", guiManager::GetSkillCardType(-1)},
        {"god weapon 9", guiManager::GetGodWeaponIcon(9, true)},
        {"skill frame 4", guiManager::GetSkillFrame(4)},
        {"dice 7", guiManager::GetDiceIcon(7)},
        {"chest 4", guiManager::GetExpeditionChestSpr(4, 0, 0)},
        {"chest side 2", guiManager::GetExpeditionChestSpr(1, 2, 0)},
    };
    for (const auto& [what, sprite] : kNone) EXPECT_EQ(sprite, nullptr) << what;
    // Though race 6 has no picture, 99 does have one, so a plain upper limit on the number would
    // be wrong.
    EXPECT_NE(guiManager::GetRaceImg(99), nullptr);
    // Frame 0 shares the picture of frame 3, while 4 is already outside.
    EXPECT_EQ(guiManager::GetSkillFrame(0), guiManager::GetSkillFrame(3));
    // The last step has the next chest's picture, whichever was asked for first.
    EXPECT_EQ(guiManager::GetExpeditionChestSpr(1, 0, 15), guiManager::GetExpeditionChestSpr(2, 0, 0));
    // Step 14 still has a picture of its own, so the change to the next chest happens at 15 and
    // not before.
    EXPECT_NE(guiManager::GetExpeditionChestSpr(1, 0, 14), guiManager::GetExpeditionChestSpr(1, 0, 15));
    // Kind 10 is the first without a text of its own, and 9 is the last with one.
    EXPECT_EQ(Gui()->AddScreenTxt(false, "x", Color::White(), {}, 10), nullptr);
    EXPECT_NE(Gui()->AddScreenTxt(false, "x", Color::White(), {}, 9), nullptr);

    // The values just outside the lock range at either end. Such a lock counts as closed and must
    // not bring up the common window to explain itself.
    for (const auto lock : {static_cast<_eSystemLockType>(-1), eSLockTypeMax})
        EXPECT_FALSE(CheckSystemOpen(lock, true));
    EXPECT_FALSE(Gui()->IsWndShow(eUICommonType));
}

TEST(HubTest, TheIdlePileGrowsWithTheWait) {
    // No value means there is no pile at all, which differs from pile 0. The limits don't all work
    // alike: 180 seconds already give pile 1, while 60 and 3600 have to be exceeded.
    const std::pair<int64_t, std::optional<size_t>> cases[] = {{-5, {}}, {60, {}}, {61, 0},   {179, 0}, {180, 1},
                                                               {300, 2}, {600, 3}, {3600, 4}, {3601, 5}};
    for (const auto& [seconds, pile] : cases) EXPECT_EQ(guiWorld::IdlePileAfter(seconds, 10), pile) << seconds;
    // With 9 as the second argument in place of 10, the same 61 seconds go straight to pile 5.
    EXPECT_EQ(guiWorld::IdlePileAfter(61, 9), 5u);
}

}  // namespace
}  // namespace tarnvale
