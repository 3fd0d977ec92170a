/*
 * Checks what the client keeps about an account between runs, such as the stored sign-in, the
 * chosen server and the last notice, along with the age rule, the input checks of the account
 * windows and the colour of the ping. The fixture derives from AccountState itself, so tests call
 * its methods and set its fields directly. Preferences and settings outlive a single test, so its
 * destructor closes the one and resets the other.
 */
#include <gtest/gtest.h>

#include "core/base/Settings.h"
#include "engine/host/Calendar.h"
#include "engine/host/Prefs.h"
#include "platform/WebService.h"
#include "platform/account/guiKXAccount.h"
#include "platform/login/uiServerCellCallback.h"

namespace tarnvale {
namespace {

class AccountStateTest : public testing::Test, public AccountState {
protected:
    ~AccountStateTest() override {
        Prefs::Close();
        CurrentSettings() = {};
    }

    /// Lists servers 1, 2, ... with these numbers of players, and returns the one chosen.
    uint32_t Choose(const std::vector<uint32_t>& online) {
        ClearServerListInfo();
        for (const uint32_t players : online) AddServerInfo({.idserver = GetServerAmount() + 1, .uOnlineNum = players});
        OnServerListFinish();
        return GetSelectServerId();
    }
};

TEST_F(AccountStateTest, KeepsTheStoredFormatAndDistrustsAnotherKey) {
    SaveAccount("wanderer", "密码 secret");
    EXPECT_EQ(Prefs::GetString("KXGAME_ACCOUNT"),
              "XmyWvV4Z7wEbPocAAM0Kca7iqUNNjGAp");  // As OpenSSL's own tool enciphers it.
    std::string account;
    std::string password;
    ASSERT_TRUE(GetAccount(account, password));
    EXPECT_EQ(password, "密码 secret");

    // Under another key the stored text no longer yields an account, and both strings come back
    // empty rather than with leftovers.
    CurrentSettings().accountKey = "zzzz";
    EXPECT_FALSE(GetAccount(account, password));
    EXPECT_EQ(account + password, "");
}

TEST_F(AccountStateTest, DeletingThePreferencesSparesAPaidPurchase) {
    SaveAccount("wanderer", "password");
    Prefs::SetString("KXGAME_CIAP_TOKEN", "paid");
    DeleteAllPreferences();
    EXPECT_FALSE(HasAccount());
    EXPECT_EQ(Prefs::GetString("KXGAME_CIAP_TOKEN"), "paid");
    EXPECT_FALSE(Prefs::HasKey("KXGAME_CIAP_ORDERID"));
}

TEST_F(AccountStateTest, ChoosesTheStoredServerOrTheNewestWithRoom) {
    _uWorldMaxOnline = 3000;
    EXPECT_EQ(Choose({}), 0u);
    Prefs::DeleteAll();
    // Server 2 is the newest below the limit of 3000, since server 3 is exactly full. In the next
    // list it stays chosen although it is over the limit itself, because it is stored by then.
    // When the list shrinks to one full server, that one is taken.
    EXPECT_EQ(Choose({10, 2999, 3000}), 2u);
    EXPECT_FALSE(isNewServerOpen());
    EXPECT_EQ(Choose({10, 5000, 0, 0}), 2u);
    EXPECT_TRUE(isNewServerOpen());
    EXPECT_EQ(Choose({4000}), 1u);
}

TEST_F(AccountStateTest, ANoticeIsNewWhenItsFirstTwentyCharactersChange) {
    SetNotice("一二三四五六七八九十一二三四五六七八九十 first");
    SetNotice("一二三四五六七八九十一二三四五六七八九十 second");
    // Too short to be compared, this one leaves the stored start alone. The last notice differs in
    // the twentieth character, which also shows that characters are counted and not bytes.
    SetNotice("too short to count");
    EXPECT_FALSE(IsNoticeNew());
    SetNotice("一二三四五六七八九十一二三四五六七八九〇 third");
    EXPECT_TRUE(IsNoticeNew());
}

TEST_F(AccountStateTest, CountsTheAgeByTheDateInChina) {
    EXPECT_EQ(GetAge(), 20);
    SetAntiRule(1);
    EXPECT_EQ(GetAge(), 0);
    SetBrithday(20080315);
    // One second before midnight in China, which is eight hours ahead of this UTC time; the next
    // second is the eighteenth birthday.
    _uGameServerTime = static_cast<uint32_t>(DateTime{2026, 3, 14, 15, 59, 59}.ToSeconds());
    EXPECT_EQ(GetAge(), 17);
    ++_uGameServerTime;
    EXPECT_EQ(GetAge(), 18);
    SetBrithday(20990101);
    EXPECT_EQ(GetAge(), 0);
}

TEST(AccountInput, AcceptsAndRefuses) {
    struct Rule {
        std::function<bool(const std::string&)> accepts;
        std::vector<std::string> good;
        std::vector<std::string> bad;
    };
    // A recovery address may also be a text of eleven characters, which is how "any 11 here"
    // passes.
    const Rule rules[] = {
        {guiKXAccount::IsHandPhone, {"13800138000", "19999999999"}, {"12800138000", "1380013800", "1380013800a"}},
        {guiKXAccount::IsRecoveryAddress,
         {"a.b-c@mail.example.org", "any 11 here"},
         {"abc", "a@b", "a@example.museum"}},
        {guiKXAccount::IsIdentityNumber,
         {std::string(18, '1'), std::string(15, '1'), std::string(17, '1') + "X", "x"},
         {std::string(17, '1'), ""}},
        {IsWebAddress,
         {"http://127.0.0.1:80", "HTTPS://example.org/a?b"},
         {"", "http://", "file:///etc/passwd", "mailto:a@example.org", "http://a b", "-http://a"}},
    };
    for (const Rule& rule : rules) {
        for (const std::string& text : rule.good) EXPECT_TRUE(rule.accepts(text)) << text;
        for (const std::string& text : rule.bad) EXPECT_FALSE(rule.accepts(text)) << text;
    }
}

TEST(ServerCell, ColoursThePing) {
    EXPECT_EQ(uiServerCellCallback::PingText(0), "");
    // Times of 120 and 520 still belong to the better colour; one more changes it.
    for (const auto& [time, color] : {std::pair{120u, "34900E"}, {121, "D9A80C"}, {520, "D9A80C"}, {521, "F32D19"}}) {
        EXPECT_EQ(uiServerCellCallback::PingText(time),
                  Format("<size=18><color=#{0}>{1}ms</color></size>", color, time));
    }
}

}  // namespace
}  // namespace tarnvale
