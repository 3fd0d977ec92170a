/*
 * Follows purchases, free gifts, funds, ads, shares and reminders through a signed-in client and
 * checks that each is granted once and survives lost replies and restarts. A payment is first
 * stored in the preferences as waiting, then verified over Http, and cleared when the grant
 * arrives; the tests break that path at different points and let it resume. Requests either reach
 * the sandbox, which judges them by its own copy of the player record, or are held back and
 * compared as a list. Tests that need both copies to agree must change both before they act.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/base/Settings.h"
#include "core/screens/Screens.h"
#include "data/tables/MarketDataConfig.h"
#include "engine/host/Device.h"
#include "engine/host/Http.h"
#include "engine/host/Prefs.h"
#include "model/ItemPackage.h"
#include "net/transport/SocketManager.h"
#include "platform/ChannelInterface.h"
#include "platform/Screenshot.h"
#include "platform/SnsManager.h"
#include "platform/account/StoredAccount.h"
#include "platform/ads/guiKXAd.h"
#include "platform/notifications/NotificationManager.h"
#include "platform/store/MyIAPManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/kit/World.h"
#include "support/ClientFixture.h"
#include "ui/framework/Ui.h"
#include "ui/framework/guiCommon.h"
#include "ui/shop/Funds.h"
#include "ui/shop/Purchases.h"
#include "ui/shop/guiLimitPack.h"
#include "ui/shop/guiMarket.h"

namespace tarnvale {
namespace {

/// An action's code and its first data word.
using SentList = std::vector<std::pair<uint32_t, uint32_t>>;

constexpr uint32_t kLunch = 10;
// The checks count on these figures: a single purchase raises uTotalIAP from 0 to 6 and the
// diamonds by 60, so a second grant would show in both.
constexpr uint32_t kLunchPrice = 6;
constexpr uint32_t kLunchDiamonds = 60;
constexpr uint32_t kDailyGift = 9;

class PurchasesTest : public ClientFixture {
protected:
    void SetUp() override { SignIn(); }

    static _stPlayerData& Data() { return *LocalPlayer()->GetPlayerData(); }
    // The waiting product is stored encrypted, so it has to be decrypted before it can be
    // compared. An empty result means that no purchase is waiting.
    static std::string WaitingProduct() { return StoredAccount::Decrypt(Prefs::GetString("KXGAME_CIAP_PRODUCTID")); }

    /// What `act` sends, kept from the sandbox.
    static SentList Withheld(const std::function<void()>& act) {
        SentList sent;
        // Decodes each message as an action and keeps its code and first word. The hook refers to
        // the local list, so it is cleared before the list is returned.
        SocketManager::Instance()->divertSends = [&](eProtocalCommand, const Bytes& bytes) {
            MSG_INFO_ACTION action;
            action.DebuffFromClient(bytes);
            sent.emplace_back(action.usAction, action.uData1);
        };
        act();
        SocketManager::Instance()->divertSends = nullptr;
        return sent;
    }

    /// Changes the record on both sides.
    void Edit(const std::function<void(_stPlayerData&)>& change) {
        change(Data());
        // The sandbox's record has to follow, since it decides on requests while the windows show
        // the client's copy. The role is looked up by the client's id.
        pilot->Server().Edit([&](sandbox::World& world) { change(world.EditRole(Data().idRole)->data); });
    }

    void DismissReward() { Do("wait \"Window(Common)/CommonReward\" 5\nrun 2\ntap 640,690\nrun 1"); }

    /// Pays in the store, and lets no frame pass after it.
    void PayForLunch() {
        Purchaser()->BuyProductEx(kLunch);
        pilot->Showing("Host/Panel/Button (Yes)")->Require<Button>()->onClick.Fire();
    }

    // Takes the diamonds from before the payment. The first restart has to finish the waiting
    // purchase; the second shows that finishing it cleared the stored state and nothing is granted
    // again.
    void ExpectOneLunchAfterRestart(uint32_t diamondsBefore) {
        for (int restarts = 0; restarts < 2; ++restarts) {
            Do("restart\nsignin\nrun 2");
            EXPECT_EQ(LocalPlayer()->GetDiamond(), diamondsBefore + kLunchDiamonds);
            EXPECT_EQ(Data().uTotalIAP, kLunchPrice);
            EXPECT_EQ(WaitingProduct(), "");
            Do("mirror");
        }
    }
};

TEST_F(PurchasesTest, APaymentSurvivesAClientKilledBeforeVerification) {
    const uint32_t diamonds = LocalPlayer()->GetDiamond();
    PayForLunch();
    // Drops the verification request that is under way, so the payment is made but its answer
    // never arrives.
    Http::Reset();

    // It is on the disk already, and not in the clear.
    std::ifstream file(CurrentSettings().profile / "prefs.json");
    // The key name must be there while the product's id must not, which shows that the entry is
    // written at once and its value is encrypted.
    const std::string stored(std::istreambuf_iterator<char>(file), {});
    EXPECT_TRUE(Contains(stored, "KXGAME_CIAP_TOKEN"));
    EXPECT_FALSE(Contains(stored, "iap_nolve"));
    ExpectOneLunchAfterRestart(diamonds);
}

TEST_F(PurchasesTest, AGrantThatTheClientNeverHeardOfIsNotRepeated) {
    const uint32_t diamonds = LocalPlayer()->GetDiamond();
    PayForLunch();
    // The four stored entries are copied while the purchase still waits, because the run below
    // completes it and clears them.
    std::map<std::string, std::string> waiting;
    for (const std::string name : {"STOREID", "PRODUCTID", "TOKEN", "ORDERID"})
        waiting["KXGAME_CIAP_" + name] = Prefs::GetString("KXGAME_CIAP_" + name);
    pilot->Run(1);
    ASSERT_EQ(Data().uTotalIAP, kLunchPrice);

    // Puts the entries back, as if the client had stopped before it heard of the grant. After the
    // restart it asks again with the same order, which must not pay a second time.
    for (const auto& [key, value] : waiting) Prefs::SetString(key, value);
    ExpectOneLunchAfterRestart(diamonds);
}

TEST_F(PurchasesTest, AWaitingPurchaseOutlastsAFreeGiftAndHoldsUpTheNext) {
    PayForLunch();
    Http::Reset();
    // The free gift goes through while the paid purchase waits. It must use up its own allowance
    // without clearing the stored product.
    BuyOrClaim(MarketTable().GetData(kDailyGift));
    pilot->Run(3);
    EXPECT_EQ(PurchasesLeft(*MarketTable().GetData(kDailyGift)), 0u);
    EXPECT_EQ(WaitingProduct(), MyIAPManager::iap_slimit_1);

    // A new purchase is held up by the waiting one and sends nothing. The attempt sets the old one
    // going again instead, so the total reaches the price of one lunch.
    EXPECT_EQ(Withheld([] { Purchaser()->BuyProductEx(1); }), SentList());
    pilot->Run(1);
    EXPECT_EQ(Data().uTotalIAP, kLunchPrice);
}

TEST_F(PurchasesTest, NothingIsGrantedWithoutAVerifiedPayment) {
    // Tries three ways past the store: two bare grant requests and a finished purchase with an
    // empty string where proof of payment belongs. The last one is stored as waiting but is not
    // granted.
    Net()->Request_Action(actionIAPGet, 1, kLunch);
    Net()->Request_Action(actionIAPGetForTestOrFree, kLunch);
    Purchaser()->OnBuyProductFinish("iap_nolve_condition_128_google", "order", "", "iap_nolve_condition_128_google");
    pilot->Run(2);
    EXPECT_EQ(Data().uTotalIAP, 0u);
    EXPECT_EQ(WaitingProduct(), MyIAPManager::iap_condition_128);

    std::string log;
    const auto listener = Log::Listen([&](const LogEntry& entry) { log += entry.text; });
    // A server error is logged with its status and reason but without the body, which can carry a
    // token. The purchase must go on waiting, so it can be tried again.
    Net()->OnRequestPayFinish({}, {HttpState::Finished, 500, "Oops", "bad token tok-3141"});
    pilot->Run(0.1f);
    EXPECT_THAT(log, testing::HasSubstr("500-Oops"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("tok-3141")));
    EXPECT_EQ(WaitingProduct(), MyIAPManager::iap_condition_128);
}

TEST_F(PurchasesTest, ATestAccountPaysWithTokensEvenWhereThereIsAStore) {
    const uint32_t idRole = LocalPlayer()->GetRoleId();
    // Both records get 10 tokens, since the client checks the balance and the sandbox takes the
    // price. The lunch costs 6, which leaves the 4 checked below.
    pilot->Server().Edit([&](sandbox::World& world) { world.EditRole(idRole)->data.uVirtualCoin = 10; });
    Data().uVirtualCoin = 10;
    Purchaser()->BuyProductEx(kLunch);
    Do("tap \"Dialog(KXPay)/Widget/Image(BG)/Button(GO)\"\nrun 1\ncheck uVirtualCoin == 4\nmirror");
}

TEST_F(PurchasesTest, AChannelOrderIsSentAgainUntilItIsRefusedSixTimes) {
    // An order without an orderid cannot be told from another, so it is not kept for a second try.
    Channel()->OnChannelIAP(R"({"productid":"iap_nolve_gems_1"})");
    EXPECT_FALSE(Channel()->CheckIAPLost());

    Channel()->OnChannelIAP(R"({"productid":"iap_nolve_gems_1","orderid":"lost on the way"})");
    // Loses the first sending. CheckIAPLost on the purchaser finds the kept order and sends it
    // again, and the grant then removes it.
    Http::Reset();
    EXPECT_TRUE(Purchaser()->CheckIAPLost());
    pilot->Run(1);
    EXPECT_EQ(Data().uTotalIAP, 6u);
    EXPECT_FALSE(Channel()->CheckIAPLost());

    Channel()->OnChannelIAP(R"({"productid":"unknown","orderid":"refused"})");
    // After 4.5 seconds of refusals the order is still kept, and it takes the further 2 seconds to
    // give it up. Both waits depend on the pace of the retries, so a change to that pace means
    // changing them too.
    pilot->Run(4.5f);
    EXPECT_TRUE(Channel()->CheckIAPLost());
    Http::Reset();
    pilot->Run(2);
    EXPECT_FALSE(Channel()->CheckIAPLost());
}

TEST_F(PurchasesTest, ADoubleTapAsksOnceAndAFullBackpackAsksNothing) {
    const auto tapTwice = [] {
        Gui()->GetMarketWnd()->OnClickMarketItemBuy(kLunch);
        Gui()->GetMarketWnd()->OnClickMarketItemBuy(kLunch);
    };
    // Both taps fall in the same frame, before any answer can arrive, so the second has to be
    // stopped on the client.
    EXPECT_EQ(Withheld(tapTwice), (SentList{{actionIAPWant, kLunch}}));
    // Time passes so that the block on repeated taps cannot be the reason for the silence tested
    // next.
    pilot->Run(3);

    constexpr uint32_t kGear = 2111;
    ItemPackage& bag = *LocalPlayer()->GetBackPackage();
    // Fills the bag until fewer than 20 slots are free. Each piece is a fresh copy with its own
    // id, and the upper bound on ids ends the loop even if the bag never fills.
    for (uint32_t id = 1'000'000; id < 1'010'000 && bag.GetEmptySlotAmount() >= 20; ++id) {
        const auto gear = std::make_shared<_stItemInfo>(*Item::ForDisplay(kGear)->GetInfo());
        gear->idItem = id;
        bag.AddItemEx(gear);
    }
    ASSERT_EQ(bag.GetEmptySlotAmount(), 19u);
    const std::function<void()> attempts[] = {
        tapTwice,
        [] { Gui()->GetMarketWnd()->OnClickMarketItemBuy(kDailyGift); },
        [] { Gui()->GetMarketWnd()->OnClickBuyMonthcard(0); },
        [] { Gui()->GetMarketWnd()->OnClickWeekGetReward(0); },
        [] { ClaimAllFundSteps(eMarketItemFundTypeCampaign); },
    };
    // With 19 free slots all five ways to buy or claim must stop before sending, and the player
    // gets a dialog instead.
    for (const auto& attempt : attempts) EXPECT_EQ(Withheld(attempt), SentList());
    EXPECT_TRUE(Gui()->GetCommonWnd()->isAnyDialogShow());
}

TEST_F(PurchasesTest, BuyingAQueuedPackOpensTheNextOneAndNoOther) {
    guiLimitPack& window = *Gui()->GetLimitPackWnd();
    window.AddNewActivePack(33);
    window.AddNewActivePack(32);
    window.CheckShowNewActivePack();
    // Pack 33 is bought while 32 is still queued, so the update must move on to 32, whose text the
    // script expects.
    LocalPlayer()->OnIAP(33);
    window.UpdateUIInfo();
    Do("expect \"Window(LimitPack)/Image(Context)/Skin (1)/TextMeshPro Text (name2)\" \"Road Money\"");

    EXPECT_EQ(Withheld([&] {
                  window.OnClickSelectRace(-1);
                  // The choice wraps at both ends: one back from 0 gives 4, and one forward from 4
                  // gives 0 again. The second result also shows that the window moved on without
                  // waiting for an answer.
                  window.OnClickSelectRace(1);
              }),
              (SentList{{actionChangeIAPPackRace, 4}, {actionChangeIAPPackRace, 0}}));
}

TEST_F(PurchasesTest, TheWeekPacksFollowTheDayTheyWereOpenedOn) {
    const std::string panel = "\"Window(WeekPack)/Image(Context)/Image (week)/";
    const std::string button = "\"Window(NavFrame)/Image(Context)/Image (L)/Menu(L)/Button (";
    // Moves the role's creation back by three days, so the week packs depend on a known age.
    Edit([](_stPlayerData& data) { data.uRoleCreateTime -= 3 * Calendar::kSecondsPerDay; });
    Gui()->UpdateWnd(eUINavFrame);
    Do("gone " + button + "4)\" 1");  // Not before the first purchase's three gifts are taken.
    // Sets three neighbouring flags at once, beginning at eIAPFirstRewardStep1, one for each gift
    // of the first purchase.
    Edit([](_stPlayerData& data) { data.uWelfareFlag |= 0b111u << eIAPFirstRewardStep1; });
    Gui()->UpdateWnd(eUINavFrame);
    Do("wait " + button + "4)/new\" 1\ntap " + button + "4)\"");
    Do("expect " + panel + "TextMeshPro Text (des2)\" \"Morning Ration\"");
    Do("contains " + panel + "TextMeshPro Text (time)\" \"2天13小时\"");
    // 259200 seconds are three days, more than the 2 days and 13 hours left. The open window has
    // to stop at 00:00 instead of running below zero.
    Do("clock 259200\nrun 1\ncontains " + panel + "TextMeshPro Text (time)\" \"00:00\"");
    Do("tap \"Window(WeekPack)/Image(Context)/Button (close)\"\ntap " + button + "5)\"");
    Do("expect " + panel + "TextMeshPro Text (des2)\" \"Market Day\"");
    Do("tap " + panel + "Button(buy)\"\ntap \"Host/Panel/Button (Yes)\"\nwait " + panel + "Image (empty)\" 5");
}

TEST_F(PurchasesTest, AnEmptiedFundStartsAgainFurtherOnAndUnbought) {
    Edit([](_stPlayerData& data) {
        // Progress of 115 with the fund bought makes every step of the first round claimable, so
        // one tap can empty it.
        data.arrActivityPassStep[eActivityTypeTower] = 115;
        data.uFundIAPMask = 1u << eMarketItemFundTypeTower;
    });
    const std::string fund = "\"Window(Market)/Image(Context)/Image (fund)/";
    Screens().NavFrame().ShowNavPage(eUIMarketType, guiMarket::kFundTab);
    Do("tap " + fund + "Image (Menu)/Button (1)\"\ntap " + fund + "Button(Onekey)\"");
    DismissReward();
    // The emptied fund begins again with its first goal at 110. Progress of 115 already reaches
    // that one, so a single free step is ready without buying.
    EXPECT_EQ(FundGoal(eMarketItemFundTypeTower, 0), 110u);
    EXPECT_EQ(ClaimableFundSteps(eMarketItemFundTypeTower).free, 1u);
    Do("tap " + fund + "Button(Onekey)\"");
    DismissReward();
    // The purchase does not carry over: the paid flags are empty and the buy button is back.
    Do("check arrFundIAPGotFlag.1 == 0\nwait " + fund + "Button(buy)\" 1\nmirror");
}

TEST_F(PurchasesTest, TheFreeSummonsEndInAPackThatIsSoldOnce) {
    Edit([](_stPlayerData& data) { data.ucCampaignLevelRewardStep = UINT8_MAX; });
    const std::string pack = "\"Window(Spin100)/Image(Context)/Image (Info)/Image (iap)";
    // The mark is set just before the price is tapped, so the later "was+10" counts what the pack
    // itself brings.
    Do("tap \"Window(World)/Image(Context)/Button (Spin100)\"\nmark\ntap " + pack + "/Price\"");
    Do("tap \"Host/Panel/Button (Yes)\"\ngone " + pack + "\" 5\ncheck items.60 == was+10\nmirror");
}

TEST_F(PurchasesTest, OnlyAnAdShownForARewardIsUsedUpAndPays) {
    guiKXAd& ads = *Gui()->GetKXAd();
    ASSERT_TRUE(ads.IsAdReady());
    ads.OnRequestAD_Finish({HttpState::Finished, 200, "", R"({"result":"success","adcontextlist":"[[1]]"})"});
    // An empty list with forceshow still puts an ad on screen. Shown without a reward at stake, it
    // must close without sending anything.
    ads.OnRequestAD_Finish(
        {HttpState::Finished, 200, "", R"({"result":"success","adcontextlist":"[]","forceshow":"1"})"});
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_EQ(Withheld([&] { ads.OnClickClose(); }), SentList());
    // Ads are still in stock, so asking for more must not start a download.
    ads.RequestAD();
    EXPECT_EQ(Http::PendingCount(), 0u);

    // A first sign-in fetches the server list twice, and each time brings the ad.
    for (int held = 2; held > 0; --held) {
        Channel()->ShowRewardVideo(true);
        // The reward requests are held back, so the sandbox counts neither of them. That is why
        // the final check finds 1 and not 3.
        EXPECT_EQ(Withheld([&] { ads.OnClickGo(); }), (SentList{{actionADReward, 0}}));
    }
    EXPECT_FALSE(ads.IsAdReady());
    // With the stock used up, the reward video comes from the host's dialog instead, and this one
    // does reach the sandbox.
    Channel()->ShowRewardVideo(true);
    Do("tap \"Host/Panel/Button (Yes)\"\nrun 1\ncheck ucTodayAdRewardTimes == 1\nmirror");
}

TEST_F(PurchasesTest, AnAdOpensOnlyAWebAddressAndClosesEitherWay) {
    guiKXAd& ads = *Gui()->GetKXAd();
    // Empties the stock so that the unit added next is the one shown. The rewards this would claim
    // are kept from the sandbox.
    const auto drain = [&] {
        Withheld([&] {
            while (ads.IsAdReady()) {
                ads.ShowAD(true);
                ads.OnClickClose();
            }
        });
    };
    std::vector<std::string> opened;
    // The opener writes to a local list, so it is reset before the test ends. The first two
    // addresses must close the ad without reaching it.
    Device::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "https://example.org/game"}) {
        drain();
        ads.AddUnit("org.example.game", address, "Try it");
        ads.ShowAD(false);
        ASSERT_TRUE(ads.IsShowing());
        ads.OnClickGo();
        EXPECT_FALSE(ads.IsShowing()) << address;
    }
    Device::SetUrlOpener({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/game"});
}

TEST_F(PurchasesTest, AScreenshotIsSharedOnlyOnceItIsWritten) {
    pilot->Drawing();
    // A directory in the file's place makes the write fail. Six seconds later there must still be
    // no share dialog, and removing the directory lets the next attempt succeed.
    std::filesystem::create_directory(ScreenshotPath());
    Channel()->SharedScreentshot();
    pilot->Run(6);
    EXPECT_EQ(pilot->FindShowing("Host"), nullptr);

    std::filesystem::remove(ScreenshotPath());
    Channel()->SharedScreentshot();
    Do("tap \"Host/Panel/Button (Yes)\"\nrun 1\ncheck ucTodayShareTimes == 1\nmirror");
    EXPECT_GT(std::filesystem::file_size(ScreenshotPath()), 0u);
}

TEST_F(PurchasesTest, PlainSharesGoThroughTheHostAndAFailedDownloadKeepsNoFace) {
    SnsManager::_instance->CommonShare("Join me");
    Do("tap \"Host/Panel/Button (Yes)\"\nrun 1");
    EXPECT_EQ(Device::GetClipboard(), "Join me");

    pilot->Drawing();
    SnsManager::_instance->Common_ScreenshotUpload();
    // The count is 1 after both shares, the first answered with Yes and the second with No, and
    // the picture is on the disk even though its dialog was declined.
    Do("tap \"Host/Panel/Button (No)\"\nrun 1\ncheck ucTodayShareTimes == 1");
    EXPECT_GT(std::filesystem::file_size(ScreenshotPath()), 0u);

    const auto person = std::make_shared<stFriend>();
    SnsManager::_instance->DownloadFaceTexture(person, Net()->GetUrlRoot() + "/face.png");
    pilot->Run(1);
    // The download brings no usable picture, so the friend's texture must stay null rather than
    // hold an empty one.
    EXPECT_EQ(person->_texture, nullptr);
}

TEST_F(PurchasesTest, RemindersFallIntoDaytimeAndEndWhenThePlayerReturns) {
    const auto service = std::make_shared<RecordedNotifications>();
    auto* manager = Node::Create("Reminders")->AddComponent<NotificationManager>(service);
    Calendar::SetLocalOffset(0);
    const std::pair<DateTime, std::vector<std::string>> cases[] = {
        {{2026, 3, 1, 14, 30}, {"1 18:30:00", "2 14:30:00", "4 14:30:00"}},
        {{2026, 3, 1, 19, 15}, {"2 10:15:00", "2 19:15:00", "4 19:15:00"}},
        {{2026, 3, 1, 2, 0}, {"1 10:00:00", "2 10:00:00", "4 10:00:00"}},
    };
    for (const auto& [pausedAt, expected] : cases) {
        Calendar::SetClock([seconds = pausedAt.ToSeconds()] { return seconds * 1000; });
        manager->OnApplicationPause(true);
        // A second pause without a return in between must not add a second set of reminders.
        manager->OnApplicationPause(true);
        std::vector<std::string> times;
        for (const auto& [number, reminder] : service->scheduled)
            times.push_back(Format("{0} {1}", reminder.fireTime.day, Calendar::TimeOfDay(reminder.fireTime)));
        EXPECT_EQ(times, expected);
        manager->OnApplicationPause(false);
        // Gaining focus follows the return from a pause, and neither event may leave a reminder or
        // schedule a new one.
        manager->OnApplicationFocus(true);
        EXPECT_TRUE(service->scheduled.empty());
    }
    Calendar::SetLocalOffset(std::nullopt);
}

}  // namespace
}  // namespace tarnvale
