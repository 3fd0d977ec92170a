/*
 * Checks summoning and the matrix board from the pure arithmetic up to the open windows. The first
 * tests call the reward track and the day list directly. The rest sign in through the client
 * fixture, bend the player's data or the shared tables, and then drive windows by direct calls or
 * by scripts given to Do. Where it matters what goes to the server, the socket's divertSends hook
 * catches messages, and it is cleared again before the test ends. Sign-in comes first in these
 * tests, because the player's data is used right after it.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/app/GameApplication.h"
#include "data/DataManager.h"
#include "data/GameText.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/ShopDataConfig.h"
#include "engine/controls/Text.h"
#include "model/Item.h"
#include "model/Player.h"
#include "net/transport/SocketManager.h"
#include "net/wire/Messages.h"
#include "platform/settings/RoleName.h"
#include "support/ClientFixture.h"
#include "ui/framework/guiManager.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/shop/Purchases.h"
#include "ui/shop/SummonTrack.h"
#include "ui/shop/guiMatrixSlotGame.h"
#include "ui/shop/guiSpin.h"
#include "ui/shop/guiSpin100.h"
#include "ui/shop/guiSpinResult.h"

namespace tarnvale {
namespace {

// Builds track steps from their goals alone, leaving the other fields of each pair at their
// defaults.
std::vector<DataPairUint> Steps(std::initializer_list<uint32_t> goals) {
    std::vector<DataPairUint> steps;
    for (const uint32_t goal : goals) steps.emplace_back().uKey1 = goal;
    return steps;
}

// Progress runs from the last claimed goal to the next: 35 summons with 20 claimed are (35 - 20) /
// (50 - 20) = 0.5. Once 100 is claimed the steps repeat on top of it, so the next goal is 100 + 20
// = 120, and 105 summons are 5 / 20 = 0.25 of the way. A goal already reached stays the next one,
// with progress 1, until it is claimed, as 130 summons with 20 claimed show.
TEST(SummonTrack, FollowsTheCycleBeingClaimed) {
    const auto steps = Steps({20, 50, 100});
    const struct {
        uint32_t summons, claimed;
        std::optional<size_t> claimable;
        uint32_t goal;
        float progress;
    } cases[] = {{10, 0, {}, 20, 0.5f},
                 {35, 20, {}, 50, 0.5f},
                 {130, 20, 1, 50, 1},
                 {105, 100, {}, 120, 0.25f},
                 {120, 100, 0, 120, 1}};
    for (const auto& each : cases) {
        const SummonTrack track(steps, each.summons, each.claimed);
        EXPECT_EQ(track.FirstClaimable(), each.claimable) << each.summons;
        EXPECT_EQ(track.NextGoal(), each.goal) << each.summons;
        EXPECT_FLOAT_EQ(track.NextGoalProgress(), each.progress) << each.summons;
    }
}

// Fifty summons pass each goal given here, so only the shape of the steps can hold the reward
// back: none, a single one, or a last goal of zero, which gives the cycle no length to repeat by.
TEST(SummonTrack, OffersNothingWithoutTwoStepsAndALength) {
    for (const auto& steps : {Steps({}), Steps({10}), Steps({0, 0})}) {
        EXPECT_FALSE(SummonTrack(steps, 50, 0).FirstClaimable());
    }
}

// Of 20 days the list stays at the top up to six claimed, starts at day 7 with seven claimed, and
// goes no further than 10 with twelve. A list of four days stays at 0 rather than starting below
// it.
TEST(FreeSummons, ScrollWithTheDaysClaimed) {
    EXPECT_EQ(guiSpin100::FirstShownDay(20, 6), 0u);
    EXPECT_EQ(guiSpin100::FirstShownDay(20, 7), 7u);
    EXPECT_EQ(guiSpin100::FirstShownDay(20, 12), 10u);
    EXPECT_EQ(guiSpin100::FirstShownDay(4, 3), 0u);
}

class Summon : public ClientFixture {
protected:
    // Shows the result window with count copies of one hero, the first on the player's wish list,
    // so the player must be signed in. The window is opened before it is given the result.
    static void Reveal(size_t count, uint8_t step) {
        guiSpinResult::Heroes heroes;
        for (size_t i = 0; i < count; ++i) {
            auto& hero = *heroes.emplace_back(std::make_shared<_stMolinInfo>());
            hero.idMolin = LocalPlayer()->GetPlayerData()->arrSpinWishHero[0];
            hero.ucStepLev = step;
        }
        Gui()->ShowWnd(eDialogSpinResultType);
        Gui()->GetSpinResult()->ShowResult(heroes, eMarketSpinTypeNormal, 0);
    }
};

TEST_F(Summon, ClosingEarlyLeavesNoModelBehind) {
    SignIn();
    Reveal(1, 4);
    // Counted right after the reveal, with no time run in between. Anything the reveal still adds
    // to the layer after the window is hidden would raise the count during the run that follows.
    const int nodes = Gui()->GetUI3DLayer()->ChildCount();
    Gui()->HideWnd(eDialogSpinResultType);
    Do("run 3");
    EXPECT_EQ(Gui()->GetUI3DLayer()->ChildCount(), nodes);
}

TEST_F(Summon, OnlyTenHeroesGetCardsAndStepZeroBurnsToNothing) {
    SignIn();
    // The enum value is a bit's position, not a mask. Or-ing it in keeps the player's other flags.
    LocalPlayer()->GetPlayerData()->uMyFlag |= 1u << eAutoFireLowQualityHero;
    Reveal(12, 0);
    Do(R"~(wait "Window(SpinResult)/Image(Context)/Image (luck)"
           expect "Window(SpinResult)/Image(Context)/Image (luck)" "Luck 10000"
           gone "Window(SpinResult)/Image(Context)/Image (Info)/card (10)/card")~");
}

TEST_F(Summon, SendsNothingThatThePlayerCannotPayForOrKeep) {
    constexpr uint32_t kScroll = 60;
    SignIn();
    Gui()->ShowWnd(eUISpinType);
    Player& player = *LocalPlayer();
    int sent = 0;
    // The hook holds a reference to the local counter while the socket manager outlives this test,
    // so it has to be cleared before the end.
    SocketManager::Instance()->divertSends = [&](auto&&...) { ++sent; };
    // Reads the counter and resets it in one step, so each call reports only on its own click.
    const auto sends = [&](int32_t tab, int32_t times) {
        Gui()->GetSpinWnd()->OnClickMenuTab(tab);
        Gui()->GetSpinWnd()->OnClickSpin(times);
        return std::exchange(sent, 0) > 0;
    };
    // What a refusal put in front of the player, cleared away for the next.
    const auto shown = [&] {
        std::string what;
        // Each tip is hidden once read. Otherwise the search would find the same one again and the
        // loop would not end. Because all the texts are joined, an exact comparison also shows
        // that nothing else appeared.
        while (Node* tip = pilot->FindShowing("Window(Common)/CommonTip")) {
            what += tip->Require<Text>("Image(Context)/Image(Tips)/TextMeshPro Text(desc)")->PlainText();
            tip->SetActive(false);
        }
        if (Gui()->IsWndShow(eUIHelpGotoType)) what += "[where to get]";
        Gui()->HideWnd(eUIHelpGotoType);
        return what;
    };
    // Leaves exactly five scrolls, so ten summons lack five, the number the refusal must name. The
    // five are taken next, and with no scroll left the same click goes through.
    player.GetBackPackage()->TakeItem(kScroll, player.GetBackPackage()->QueryItemAmount(kScroll) - 5);
    EXPECT_FALSE(sends(0, 10)) << "some tickets keep diamonds from paying";
    EXPECT_THAT(shown(), testing::HasSubstr("5 \u00d7 Summon Scroll")) << "the missing tickets are offered";
    player.GetBackPackage()->TakeItem(kScroll, 5);
    EXPECT_TRUE(sends(0, 10));
    player.SetMoney(eMoneyDiamond, 199);
    EXPECT_FALSE(sends(0, 1));
    EXPECT_EQ(shown(), "[where to get]");
    // The diamonds are still at 199, too few for the refusal above, so this tab must be paid from
    // something else. The guild money set next shows what.
    EXPECT_TRUE(sends(2, 1));
    player.SetMoney(eMoneyGuild, 299);
    EXPECT_FALSE(sends(2, 1));
    EXPECT_EQ(shown(), GameTxt(eGTDGuildScoreLess));
    EXPECT_TRUE(sends(1, 1));

    auto& game = const_cast<GameDataConfig&>(*Tables()->GetGameConfig());
    // The table is shared, so the old value is kept to be put back. Without default slots the cap
    // is lower, which keeps the subtraction below from going negative.
    const uint32_t defaultSlots = std::exchange(game._uMolinDefaultSlots, 0);
    // Cleared first so that the cap read next does not include an earlier extension. The new
    // extension then leaves nine free slots, one too few for ten summons: 12 heroes and a
    // remaining cap of 0 give 12 + 9 - 0 = 21.
    player.GetPlayerData()->usMolinSlotExtendSize = 0;
    player.GetPlayerData()->usMolinSlotExtendSize =
        static_cast<uint16_t>(player.GetMolinAmount() + 9 - player.GetHeroSlotsCap());
    EXPECT_FALSE(sends(1, 10));
    // Kept because shown() clears what it reads, and two checks need the same text.
    const std::string full = shown();
    EXPECT_THAT(full, testing::HasSubstr("more hero slots")) << "more room is offered while it can be bought";
    EXPECT_THAT(full, testing::EndsWith(GameTxt(eGTDHeroSlotsNeed)));
    // With the slots back, the next refusal can come only from the backpack, as the exact
    // comparison below requires.
    game._uMolinDefaultSlots = defaultSlots;
    player.GetPlayerData()->usMolinSlotExtendSize = 0;

    // Nineteen places above the present item amount must be refused even for a single summon.
    player.GetBackPackage()->SetOpenSize(player.GetBackPackage()->GetItemAmount() + 19);
    EXPECT_FALSE(sends(1, 1));
    EXPECT_EQ(shown(), GameTxt(eGTDBackpackSizeLess));
    SocketManager::Instance()->divertSends = nullptr;
}

TEST_F(Summon, OnlyPricesThatTicketsOrGuildCoinsPayAreMarkedShort) {
    SignIn();
    Player& player = *LocalPlayer();
    auto& market = const_cast<MarketDataConfig&>(*Tables()->GetMarketConfig());
    // A ticket id of zero leaves the player's current race without a ticket.
    market.arrSpinTicket[eMarketSpinTypeWish + player.GetPlayerData()->ucSpinCurrentRace] = 0;
    player.SetMoney(eMoneyDiamond, 0);
    player.SetMoney(eMoneyGuild, 0);
    Node* cost = Gui()->GetSpinWnd()->GetNode()->Require("Image(Context)/Image (Info)/Image (option)/Button(0)/Cost");
    // Both colours are read before the window is shown, while the price still has its own. They
    // must differ, or the checks below could not tell a marked price from an unmarked one.
    const Color authored = cost->GetComponent<Graphic>()->GetColor();
    const Color shortColour = cost->Require<uiColorSelecter>()->GetColor(1);
    ASSERT_NE(authored, shortColour);

    Gui()->ShowWnd(eUISpinType, 1);
    EXPECT_EQ(cost->GetComponent<Graphic>()->GetColor(), authored) << "a race without a ticket is paid in diamonds";
    Gui()->GetSpinWnd()->OnClickMenuTab(2);
    EXPECT_EQ(cost->GetComponent<Graphic>()->GetColor(), shortColour);
}

// The tables are cut before any window opens. Three drop table entries cover slots 0 to 2, so
// ItemSlot (3) is the first that must be gone.
TEST_F(Summon, WindowsDrawWhatShortTablesGive) {
    SignIn();
    auto& market = const_cast<MarketDataConfig&>(*Tables()->GetMarketConfig());
    market.uSpinWishHeroMaxTime = 0;
    market.listSpinTimeReward.clear();
    market._arrMatrixSlotPack[eMSGGemType].clear();
    market._arrMatrixSlotRewardDroptable[eMSGGemType].resize(3);
    const_cast<ShopDataConfig&>(*Tables()->GetShopConfig())._listReflashCostDiamond.clear();
    Do(R"~(open eUISpinType
           wait "Window(Spin)/Image(Context)/Image (Info)/Image (normal)" 1
           gone "Window(Spin)/Image(Context)/Image (Info)/Image (normal)/Tip" 0
           gone "Window(Spin)/Image(Context)/Image (Exp)" 0
           open eUIShopType
           wait "Window(Shop)/Image(Context)/Image (Info)/Grid/Good (11)" 1
           gone "Window(Shop)/Image(Context)/Image (Info)/Button (Reflash)" 0
           open eUIGemMatrixSlotGameType
           tap "Window(GemMatrixSlotGame)/Image(Context)/Image (Menu)/Button (1)"
           gone "Window(GemMatrixSlotGame)/Image(Context)/Image (Pack)/Cell (0)" 0
           gone "Window(GemMatrixSlotGame)/Image(Context)/Image (Menu)/Button (1)/new" 0
           tap "Window(GemMatrixSlotGame)/Image(Context)/Image (Menu)/Button (2)"
           gone "Window(GemMatrixSlotGame)/Image(Context)/Image (Slot)/Image(List)/ItemSlot (3)" 0)~");
}

TEST_F(Summon, TheHeroBookOpensOverTheResultAndLeavesItsRewardWaiting) {
    SignIn();
    Reveal(10, 1);
    pilot->Showing("Window(SpinResult)/Image(Context)/Button(Back)", 30);
    // The reward is handed over while the result is showing. With the hero book open on top, two
    // more seconds must neither close the result nor bring the reward up.
    Gui()->GetSpinResult()->SetShowItemResult(ItemList{Item::ForDisplay(eMoneyMolinCoin, 5)}, "");
    Do(R"~(run 1
           tap "Window(SpinResult)/Image(Context)/Image (Info)/card (1)/card"
           wait "Window(HeroBook)"
           run 2)~");
    EXPECT_TRUE(Gui()->IsWndShow(eDialogSpinResultType));
    EXPECT_FALSE(pilot->FindShowing("Window(Common)/CommonReward"));
    Do(R"~(tap "Window(HeroBook)/Image(Context)/Button(Back)"
           wait "Window(SpinResult)/Image(Context)/Image (Info)/card (1)/card")~");
}

TEST_F(Summon, TheGemBoardCountsItsCostInTheBackpackAndPricesEveryPack) {
    constexpr std::string_view kBoard = "Window(GemMatrixSlotGame)/Image(Context)/";
    SignIn();
    auto& market = const_cast<MarketDataConfig&>(*Tables()->GetMarketConfig());
    // The reply takes the cost out of the backpack even where its id is also a currency's.
    market.arrMatrixCost[eMSGGemType] = DataPairUint::Alloc(eMoneyCoin, 2);
    Player& player = *LocalPlayer();
    // The two amounts differ so that the cost text tells which was counted: 3/2 comes from the
    // backpack, while the currency would give 1000.
    player.GetBackPackage()->AddItem(eMoneyCoin, 3);
    player.SetMoney(eMoneyCoin, 1000);
    auto& freePack = const_cast<MarketItemData&>(*market.GetData(market._arrMatrixSlotPack[eMSGGemType][0]));
    // The price check is meant for a pack that costs nothing, so the test stops if the table's
    // first pack has a price.
    ASSERT_EQ(freePack._uRMBCost, 0u);
    freePack.uDiscountShowValue = 0;

    Do(Format(R"~(open eUIGemMatrixSlotGameType
                  tap "{0}Image (Menu)/Button (1)"
                  expect "{0}Image (Pack)/Cell (0)/Button (buy)" "{1}"
                  expect "{0}Image (Pack)/Cell (0)/Image (double)/Value" "0%"
                  tap "{0}Image (Menu)/Button (2)")~",
              kBoard, PriceText(freePack)));
    EXPECT_THAT(pilot->Showing(Format("{0}Image (Slot)/Button (Go)/Cost", kBoard))->Require<Text>()->PlainText(),
                testing::EndsWith("3/2"));
    std::vector<std::array<uint32_t, 3>> sent;
    // Set only after the window is open and the tabs are tapped, so the list holds just what the
    // spin sends. Comparing the whole list also shows that one tap sends one message.
    SocketManager::Instance()->divertSends = [&](eProtocalCommand, const Bytes& bytes) {
        MSG_INFO_ACTION action;
        action.DebuffFromClient(bytes);
        sent.push_back({action.usAction, action.uData1, action.uData2});
    };
    Do(Format(R"~(tap "{0}Image (Slot)/Button (Go)")~", kBoard));
    SocketManager::Instance()->divertSends = nullptr;
    EXPECT_EQ(sent, (std::vector<std::array<uint32_t, 3>>{{actionMatrixSlotGameSpin, eMSGGemType, 3}}));
}

TEST_F(Summon, TheBoardsLightVisitsTheCellsOpenBeforeTheSpinThenBlinksTheWin) {
    SignIn();
    Do(R"~(open eUIGemMatrixSlotGameType
           tap "Window(GemMatrixSlotGame)/Image(Context)/Image (Menu)/Button (2)")~");
    // A reference, so the later change reaches the player's own mask. A set bit is a cell already
    // won: bits 0 to 25 are set, then 4, 9 and 17 cleared.
    uint32_t& won = LocalPlayer()->GetPlayerData()->arrMatrixSlotGameMask[eMSGGemType];
    const std::set<uint32_t> open{4, 9, 17};
    won = (1u << 26) - 1;
    for (const uint32_t cell : open) won &= ~(1u << cell);
    Gui()->GetGemMatrixSlotGameWnd()->OnSlotSpinResult(eMSGGemType, 9, {Item::ForDisplay(eMoneyCoin, 5)});
    won |= 1u << 9;  // the reply stores the new mask after the light has started

    // Three open cells and five blinks of the win are 13 steps of a tenth of a second.
    std::set<uint32_t> lit;
    // 67 frames of 0.02 seconds make 1.34, just past the 1.3 of the light, with about five looks
    // at each step. The set must equal the open cells, so a missed cell fails as surely as a wrong
    // one. The reward must still be absent then and show within the next tenth.
    for (int frame = 0; frame < 67; ++frame) {
        pilot->Run(0.02f);
        for (uint32_t cell = 0; cell < 26; ++cell) {
            if (pilot->FindShowing(Format(
                    "Window(GemMatrixSlotGame)/Image(Context)/Image (Slot)/Image(List)/ItemSlot ({0})/Image (Light)",
                    cell)))
                lit.insert(cell);
        }
    }
    EXPECT_EQ(lit, open);
    EXPECT_FALSE(pilot->FindShowing("Window(Common)/CommonReward"));
    pilot->Run(0.1f);
    EXPECT_TRUE(pilot->FindShowing("Window(Common)/CommonReward"));
}

using RoleName = ClientFixture;

TEST_F(RoleName, IsCheckedBeforeItIsSent) {
    SignIn();
    // A result of 0 means the name passes. The limit is not a plain count of characters: sixteen
    // w's pass, yet seven 山 and one w, eight characters, are too long. An empty name has its own
    // message, unlike one of spaces.
    const std::pair<std::string, uint32_t> cases[] = {
        {"", eGTDEnterYourNickName},
        {"  ", eGTDNameHasCannotUseCharacters},
        {std::string(16, 'w'), 0},
        {std::string(17, 'w'), eGTDNameTooLong},
        {"山山山山山山山", 0},
        {"山山山山山山山w", eGTDNameTooLong},
        {"a\"b", eGTDNameHasCannotUseCharacters},
        {GameTxt(eGTNewPlayerDefaultName) + "1", eGTDNameHasCannotUseCharacters}};
    for (const auto& [name, fault] : cases) EXPECT_EQ(FindNameFault(name, eGTDNameBad), fault) << name;
}

}  // namespace
}  // namespace tarnvale
