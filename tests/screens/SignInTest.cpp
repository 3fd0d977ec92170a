/*
 * Drives a running client from its account panels into the game and out again, and checks what the
 * player sees, which role enters and what is left in the log and profile. A test starts the
 * client, then either acts as a player does through Tap, Type and Do, or hands a made-up reply
 * straight to the account window with Answer. Time passes in the client when the pilot runs, so a
 * request needs a run or a wait before its result can be read. Settings and the quit flag are
 * shared by the whole process, so the fixture puts them back after a test. ScriptedActivity stands
 * in for the host where a test looks at calls that leave the client.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/app/GameApplication.h"
#include "core/base/Settings.h"
#include "engine/assets/Assets.h"
#include "engine/host/Device.h"
#include "engine/host/Prefs.h"
#include "net/transport/SocketManager.h"
#include "platform/ChannelInterface.h"
#include "platform/WebService.h"
#include "platform/account/guiKXAccount.h"
#include "platform/host/HostActivity.h"
#include "platform/settings/guiSetting.h"
#include "support/ClientFixture.h"
#include "support/TempFolder.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

using testing::HasSubstr;
using testing::Not;

// Relative to the account window: Path() puts "Dialog(KXAccount)/Widget/" in front before the
// lookup.
const std::string kMessage = "Image (Tip)/Widget/Text (tip)";
// The same digits that SignInByPhone types with spaces, so recovery by this number reaches the
// account made there.
const std::string kPhone = "13800138000";

/// Records the calls, and gives the answers that the test has set.
struct ScriptedActivity : HostActivity {
    // The arguments are stored before the throw, so a failing call is still on record. A method
    // without a scripted answer returns an empty string, and a second call to the same method
    // replaces the arguments of the first.
    std::string Call(const std::string& method, const std::vector<std::string>& arguments) override {
        calls[method] = arguments;
        if (method == "Broken") throw std::runtime_error("no such method");
        return answers[method];
    }

    std::map<std::string, std::string> answers;
    std::map<std::string, std::vector<std::string>> calls;
};

// Adds to ClientFixture the account window's paths and the sign-in steps that several tests share.
// The helpers that tap or type need a started client with the panel in question on screen.
class SignInTest : public ClientFixture {
protected:
    // Tests change the channel, the service and the offered sign-ins, and many end with a quit
    // requested. Both live outside the fixture, so without this they would carry over into the
    // next test.
    ~SignInTest() override {
        Device::RequestQuit(false);
        CurrentSettings() = {};
    }

    static guiKXAccount& Window() { return *Gui()->GetAccountWnd(); }
    static std::string Path(const std::string& path) { return "Dialog(KXAccount)/Widget/" + path; }
    // A lookup that may fail: null means not on screen. The helpers that use Showing expect the
    // control to be there.
    bool Shows(const std::string& path) const { return pilot->FindShowing(Path(path)) != nullptr; }
    std::string TextOf(const std::string& path) { return pilot->Showing(Path(path))->Require<Text>()->PlainText(); }
    void Tap(const std::string& path) { Do("tap \"" + Path(path) + "\""); }
    void TapOk() { Tap("Image (Tip)/Widget/Button (Ok)"); }
    // Emptying the field first makes the typed text replace what was there instead of being added
    // to it. The tap then gives the field the focus that the type command writes to. The text goes
    // between quotes unescaped, so it must not hold a quote itself.
    void Type(const std::string& path, const std::string& text) {
        pilot->Showing(Path(path))->Require<InputField>()->SetText("");
        Tap(path);
        Do("type \"" + text + "\"");
    }
    // Entering is judged by the local player coming into being, within a limit of 5. A test that
    // expects false therefore waits out the whole limit.
    bool EntersGame() {
        return pilot->RunUntil([] { return LocalPlayer() != nullptr; }, 5);
    }

    // Which of the two panels opens depends on the settings, so either one ends the wait. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void StartAtPanels(PilotOptions options = {.veteran = true}) {
        Start(std::move(options));
        ASSERT_TRUE(pilot->RunUntil([&] { return Shows("Image (SNSLogin)") || Shows("Image (PhoneLogin)"); }));
    }

    // Goes in behind the network: the window takes the body as a finished request with status 200,
    // and nothing is sent.
    static void Answer(const std::string& body) {
        Window().Request_LoginAccount_Finish({}, {HttpState::Finished, 200, "OK", body});
    }

    // The sandbox writes one text message to a line, with the code as the third word. The loop
    // keeps the code of the last line, so older codes are passed over. Without a file or a line
    // the result is empty.
    static std::string LastCodeSent() {
        std::ifstream messages(CurrentSettings().profile / "sandbox/text-messages.txt");
        std::string code;
        for (std::string line; std::getline(messages, line);) code = Words(line).at(2);
        return code;
    }

    // Asks for a code, reads it from the sandbox and accepts the protocol that follows the login
    // button. The run after the Sms button gives the service time to write the code, which
    // LastCodeSent would otherwise miss. The number is typed with spaces to show that they do no
    // harm.
    void SignInByPhone() {
        Type("Image (PhoneLogin)/account", "138 0013 8000");
        Tap("Image (PhoneLogin)/Button (Sms)");
        pilot->Run(1);
        // Once a code has been asked for, the button stays blocked, so a second tap cannot ask for
        // another at once.
        EXPECT_FALSE(pilot->Showing(Path("Image (PhoneLogin)/Button (Sms)"))->Require<Button>()->IsInteractable());
        Type("Image (PhoneLogin)/password", LastCodeSent());
        Tap("Image (PhoneLogin)/Button (Login)");
        Tap("Image (Protocol)/Button (Ok)");
    }

    // Fills in the identity panel, which must be open already, and runs on for the reply. It does
    // not judge the result, as callers expect both acceptance and refusal.
    void Register(const std::string& identity) {
        Type("Image (Anti)/InputField (Name)", "王小明");
        Type("Image (Anti)/InputField (Id)", identity);
        Tap("Image (Anti)/Button (Ok)");
        pilot->Run(0.5f);
    }

    ScriptedActivity activity;
};

// Follows one guest through sign-in, logout, two refused passwords and a return by password,
// looking for the password in the stored data and in the log. The same role id at the end proves
// that it is the same account.
TEST_F(SignInTest, AGuestComesBackByPasswordWhichIsNeverKeptInTheClear) {
    std::string log;
    // Listening begins before the sign-in, so the log covers the moment the password is made. The
    // listener is declared after the string it appends to and is therefore destroyed before it.
    const auto listener = Log::Listen([&](const LogEntry& entry) { log += entry.text; });
    SignIn();
    std::string account, password;
    ASSERT_TRUE(Window().GetAccount(account, password));
    EXPECT_THAT(Device::GetClipboard(), HasSubstr(password));
    const uint32_t idRole = LocalPlayer()->GetRoleId();

    std::ifstream file(CurrentSettings().profile / "prefs.json");
    // The stored reply is Base64, in which a plain search would miss the password, so its decoded
    // form is added to the raw text of the preferences.
    const std::string kept = std::string(std::istreambuf_iterator<char>(file), {}) +
                             Network::DecodeBase64(Prefs::GetString("KX_ACCOUNT_LAST_SLINFO"));
    // Shows that the stored reply was really found and decoded. Without it the next check would
    // also pass on an empty string.
    EXPECT_THAT(kept, HasSubstr("serverlist"));
    EXPECT_THAT(kept, Not(HasSubstr(password)));

    Channel()->AccountLogout({});
    EXPECT_EQ(LocalPlayer(), nullptr);
    EXPECT_FALSE(Window().HasAccount());
    Tap("Image (SNSLogin)/Grid (mini)/Button (Account)");
    Type("Image (AccountLogin)/account", account);
    // The first password has seven characters and gets text 9021, while the longer wrong one gets
    // 9003. In both cases the window must be left without an account, and OK must lead back to the
    // panel for the next try.
    for (const auto& [wrong, idText] : {std::pair{"7 short", 9021u}, {"not the password", 9003}}) {
        Type("Image (AccountLogin)/password", wrong);
        Tap("Image (AccountLogin)/Button (Login)");
        EXPECT_EQ(TextOf(kMessage), GameTxt(idText));
        EXPECT_FALSE(Window().HasAccount());
        TapOk();
    }
    // The password is emptied first and the account typed last, so the focus ends in the account
    // field. From there Tab has to reach the password field and Enter has to submit, without a tap
    // on the button.
    Type("Image (AccountLogin)/password", "");
    Type("Image (AccountLogin)/account", account);
    Do("key Tab\ntype " + password + "\nkey Enter");
    ASSERT_TRUE(EntersGame());
    pilot->Run(1);
    EXPECT_EQ(LocalPlayer()->GetRoleId(), idRole);
    EXPECT_FALSE(Window().IsShowing());
    // Looked up from the root by its full path, because the window is hidden by now and a search
    // for showing controls would not find the field.
    EXPECT_EQ(Gui()->GetNode()->Require<InputField>(Path("Image (AccountLogin)/password"))->GetText(), "");

    // The password is the body of a failed reply. The log has to name the status and its reason,
    // yet leave the body out.
    Window().Request_LoginAccount_Finish({}, {HttpState::Finished, 500, "Oops", password});
    pilot->Run(0.1f);
    EXPECT_THAT(log, HasSubstr("500-Oops"));
    EXPECT_THAT(log, Not(HasSubstr(password)));
}

// A reconnect remembers a role to select. If that memory outlived the return to the login, the
// second account would be entered with the first one's role. The sandbox is stopped so that the
// exit falls in the middle of such a reconnect.
TEST_F(SignInTest, LeavingForTheLoginDuringAReconnectLetsTheNextAccountPlayItsOwnRole) {
    using Credentials = std::pair<std::string, std::string>;
    // Reads the account of the guest now signed in. It must run before ExitToLogin, which forgets
    // it.
    const auto credentials = [] {
        Credentials kept;
        Window().GetAccount(kept.first, kept.second);
        return kept;
    };
    // Signs in by the account panel, so the panels must be showing, and tells whether the game was
    // entered.
    const auto signInAs = [&](const Credentials& who) {
        Tap("Image (SNSLogin)/Grid (mini)/Button (Account)");
        Type("Image (AccountLogin)/account", who.first);
        Type("Image (AccountLogin)/password", who.second);
        Tap("Image (AccountLogin)/Button (Login)");
        return EntersGame();
    };
    SignIn();
    const Credentials first = credentials();
    Channel()->ExitToLogin();
    Do("signin");  // a new guest, as leaving forgets the stored one
    const Credentials second = credentials();
    const uint32_t secondRole = LocalPlayer()->GetRoleId();
    Channel()->ExitToLogin();
    ASSERT_TRUE(signInAs(first));  // selects the first guest's role, which a reconnect would select again
    // Makes sure that the two guests have different roles, as otherwise the last check could not
    // tell them apart.
    ASSERT_NE(LocalPlayer()->GetRoleId(), secondRole);

    Do("sandbox stop\nrun 2");  // the reconnect begins, and its connect fails
    Channel()->ExitToLogin();
    Do("sandbox start");
    ASSERT_TRUE(signInAs(second));
    EXPECT_EQ(LocalPlayer()->GetRoleId(), secondRole);
}

// The account is saved in a running client and the restart then picks it up. The service does not
// know it, so a dialog comes instead of the game, and after OK the panels must still allow a fresh
// sign-in.
TEST_F(SignInTest, AStoredAccountThatIsRefusedLeadsBackToThePanels) {
    Start();
    StoredAccount().SaveAccount("somebody", "forgotten");
    Do("restart\nwait \"Window(Login)\"");
    TapOk();
    Do("signin");
}

TEST_F(SignInTest, AProfileFollowsItsServiceToAnotherAddress) {
    const TempFolder profile;
    SignIn({.veteran = true, .profile = profile.Path()});
    const uint32_t idRole = LocalPlayer()->GetRoleId();
    // The second start uses the same profile, so the role kept there must come back rather than a
    // new one be made.
    SignIn({.veteran = true, .profile = profile.Path()});
    EXPECT_EQ(LocalPlayer()->GetRoleId(), idRole);
    // The folder is a local and would be gone before the fixture's own members. Ending the client
    // here lets it close while its profile still exists.
    pilot.reset();
}

TEST_F(SignInTest, PlatformsSignInThroughTheHost) {
    // Set before the start, so that the panel is built from it. Guest is not in the list, which is
    // why its button must be missing below.
    CurrentSettings().signIns = "APPLE,WECHAT";
    StartAtPanels();
    EXPECT_FALSE(Shows("Image (SNSLogin)/Grid (mini)/Button (GuestLogin)"));
    // One tick is enough for the three sign-ins: it still holds after ExitToLogin brings the panel
    // back.
    Tap("Image (SNSLogin)/Toggle (Agree)");
    // The start of the UUID tells which platform signed in. For Wechat that is "wx" and not the
    // button's name.
    for (const auto& [button, prefix] : {std::pair{"Grid/Button (Google)", "GOOGLE"},
                                         {"Grid (mini)/Button (Apple)", "APPLE"},
                                         {"Grid (mini)/Button (Wechat)", "wx"}}) {
        Tap(std::string("Image (SNSLogin)/") + button);
        Do("signin");
        EXPECT_TRUE(Window().GetUUID().starts_with(prefix)) << button;
        Channel()->ExitToLogin();
    }
}

// Digits 7 to 14 of an identity number are the date of birth. The first number has month 13 there
// and is refused with a dialog, and OK leads back to the panel. The second has month 03 and is let
// in, which also shows that the final X is accepted.
TEST_F(SignInTest, AnAdultRegistersAndEnters) {
    StartAtPanels({.veteran = true, .realName = true});
    SignInByPhone();
    Register("110101199013011234");
    EXPECT_FALSE(EntersGame());
    TapOk();
    Register("11010119900307123X");
    EXPECT_TRUE(EntersGame());
}

// The birth year in this number is 2015, so the exit panel comes instead of the game. A restart
// must bring the panel back by itself, or starting the client again would be a way round it.
TEST_F(SignInTest, AMinorCanOnlyQuit) {
    StartAtPanels({.veteran = true, .realName = true});
    SignInByPhone();
    Register("110101201503071234");
    EXPECT_TRUE(Shows("Image (Under18Exit)"));
    Do("restart\nwait \"" + Path("Image (Under18Exit)") + "\"\nrun 2");
    // With time given for the login window to open, nothing in it may be tappable. The panel's own
    // button is then used to quit.
    EXPECT_THAT(Do("tappable")["paths"].Dump(), Not(HasSubstr("Window(Login)")));
    Tap("Image (Under18Exit)/Button (Quit)");
    EXPECT_TRUE(Device::IsQuitRequested());
    EXPECT_EQ(LocalPlayer(), nullptr);
}

// The number has no account in this test, so the first request gets the dialog 9017. The second
// one follows at once and gets 9015, which appears in the window's own tip line and not in the
// dialog.
TEST_F(SignInTest, RecoveryWaitsBetweenRequests) {
    StartAtPanels();
    Tap("Image (SNSLogin)/Grid (mini)/Button (Account)");
    Tap("Image (AccountLogin)/Button (Get)");
    Type("Image (AccountForget)/phonenum", kPhone);
    Tap("Image (AccountForget)/Button (Get)");
    EXPECT_EQ(TextOf(kMessage), GameTxt(9017));
    TapOk();
    Tap("Image (AccountForget)/Button (Get)");
    EXPECT_EQ(TextOf("Text (tip)"), GameTxt(9015));
}

// One identity may belong to one account. The first account registers it, a second one tries the
// same and is led to recovery, and the code sent to the phone brings back the first account's
// role.
TEST_F(SignInTest, ATakenIdentityLeadsToRecoveryWhichWritesNoPasswordAnywhere) {
    const std::string identity = "11010119900307123X";
    StartAtPanels({.veteran = true, .realName = true});
    SignInByPhone();
    Register(identity);
    ASSERT_TRUE(EntersGame());
    const uint32_t idRole = LocalPlayer()->GetRoleId();
    std::string account, password;
    Window().GetAccount(account, password);

    pilot->Run(5);
    Channel()->AccountSwitch("somebody else");
    // The same identity again, now for the other account. The OK that follows opens the recovery
    // panel, whose fields are used next.
    Register(identity);
    TapOk();
    Type("Image (AccountForget)/phonenum", kPhone);
    Tap("Image (AccountForget)/Button (Get)");
    EXPECT_EQ(TextOf("Text (tip)"), GameTxt(9016));
    // Signs in with the recovery code by calling the window directly, not through the phone panel.
    Window().Request_LoginAccount(LoginAction::kPhone, kPhone, LastCodeSent());
    ASSERT_TRUE(EntersGame());
    EXPECT_EQ(LocalPlayer()->GetRoleId(), idRole);
    // Walks the whole profile, so a password written to any file below it is found, not just one
    // in the preferences.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CurrentSettings().profile)) {
        if (!entry.is_regular_file()) continue;
        EXPECT_FALSE(Contains(ReadFile(entry).value(), password)) << entry;
    }
}

// Leaving for the login closes windows of the game, but this overlay has to stay open. The sign-in
// at the end shows that the login still works after that.
TEST_F(SignInTest, ExitingToLoginKeepsTheTipOverlay) {
    SignIn();
    Channel()->ExitToLogin();
    EXPECT_TRUE(Gui()->IsWndShow(eDialogScreenTip));
    Do("signin");
}

// The first press opens a dialog, and the presses after it count down on the button itself. After
// nine presses the label shows 10 - 9 = 1, and the tenth sends the request.
TEST_F(SignInTest, DeletingTakesTenPressesAndAFailureOffersARetry) {
    SignIn();
    Channel()->ShowAccountWnd(eAccountWndInfo);
    const std::string button = "Image (AccountInfo)/Button (Unregister)";
    Tap(button);
    TapOk();
    for (int press = 2; press <= 9; ++press) Tap(button);
    EXPECT_EQ(TextOf(button + "/TextMeshPro Text"), "Delete account(1)");

    // With no good reply to go on with, the failure stays on screen.
    Prefs::DeleteKey("KX_ACCOUNT_LAST_SLINFO");
    const std::string root = Net()->GetUrlRoot();
    // A root that leads nowhere makes the tenth press fail. It is put back before OK is tapped, so
    // the retry behind that OK reaches the service, deletes the account and asks to quit.
    Net()->SetUrlRoot(root + "/nowhere");
    Tap(button);
    pilot->Run(1);
    EXPECT_EQ(TextOf(kMessage), GameTxt(9000));
    Net()->SetUrlRoot(root);
    TapOk();
    pilot->Run(0.1f);
    EXPECT_TRUE(Device::IsQuitRequested());
    EXPECT_FALSE(Window().HasAccount());
}

// The first press opens a dialog that must be closed before the count goes on. Presses 1 to 3
// leave the account in place, and the fourth drops it and asks to quit.
TEST_F(SignInTest, SwitchingTakesFourPresses) {
    SignIn();
    Channel()->ShowAccountWnd(eAccountWndInfo);
    for (int press = 1; press <= 4; ++press) {
        Tap("Image (AccountInfo)/Button (Switch)");
        if (press == 1) TapOk();
        EXPECT_EQ(Window().HasAccount(), press < 4);
        EXPECT_EQ(Device::IsQuitRequested(), press == 4);
    }
}

TEST_F(SignInTest, RefusalsAndGarbageGetTheirDialog) {
    StartAtPanels();
    // The start of a good reply, left open after its last comma so that a case can add the rest.
    const std::string success = R"({"result":"success","servertime":1,"rolelist":[],"account":"",)";
    // A case holds the body, the text it must lead to and whether OK then quits. Bodies that
    // cannot be used are shown after text 9012 with the password blanked, and a Base64 body is
    // decoded, blanked and encoded again. An update tip may be plain text or an object keyed by
    // language, from which the English entry is taken.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"<html><b>Bad gateway</b>", GameTxt(9012) + "<html><b>Bad gateway</b>", false},
        {R"({"result":"success"})", GameTxt(9012) + R"({"result":"success"})", false},
        {success + R"("serverlist":"[[1,2]]"})", GameTxt(9012) + success + R"("serverlist":"[[1,2]]"})", false},
        {R"({"result":"success","servertime":1,"account":"g7","password":"hunter22"})",
         GameTxt(9012) + R"({"result":"success","servertime":1,"account":"g7","password":""})", false},
        {Network::EncodeBase64(R"({"result":"success","servertime":1,"account":"g7","password":"hunter22"})"),
         GameTxt(9012) + Network::EncodeBase64(R"({"result":"success","servertime":1,"account":"g7","password":""})"),
         false},
        {R"({"result":"error","message":"sorry, ip too more"})", GameTxt(9004), false},
        {R"({"result":"error","message":"phonereg-codeerror3"})", GameTxt(9027), false},
        {R"({"result":"stop","updatetip":"See example.cn"})", GameTxt(9001) + "See example.cn", true},
        {R"({"result":"stop","updatetip":"{\"cn\":\"维护\",\"en\":\"Repairs\"}"})", GameTxt(9001) + "Repairs", true},
        {R"({"result":"version","updateurl":"mailto:a@example.org"})", GameTxt(9002, "V 1.1.93"), true},
        {R"({"result":"version","updateurl":"https://example.org"})", GameTxt(9002, "V 1.1.93"), true},
        {success + R"("serverlist":"","unlaw":"1"})", GameTxt(9001) + "[999]", true},
    };
    std::vector<std::string> opened;
    // Collects addresses instead of opening them. Two cases offer one, and both show the same text
    // and quit, but only the https address may arrive here.
    Device::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    for (const auto& [body, text, quits] : cases) {
        Answer(body);
        EXPECT_EQ(TextOf(kMessage), text) << body;
        TapOk();
        EXPECT_EQ(Device::IsQuitRequested(), quits) << body;
        // Cleared after each case, as a quit left over from one would let the next pass without
        // asking for its own.
        Device::RequestQuit(false);
    }
    // The opener refers to a local list, so it is removed before that list goes away.
    Device::SetUrlOpener({});
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org"));
}

TEST_F(SignInTest, AFailedOrSlowReplyGetsTheDialog) {
    StartAtPanels();
    // Three failures without a usable status and one finished reply with status 502. They share
    // one text, and the body of the last one is not shown.
    const HttpResponse failures[] = {{HttpState::TimedOut},
                                     {HttpState::ConnectionTimedOut},
                                     {HttpState::Error, 0, "Couldn't connect to server"},
                                     {HttpState::Finished, 502, "Bad Gateway", "password=hunter22"}};
    for (const HttpResponse& failure : failures) {
        Window().Request_LoginAccount_Finish({}, failure);
        EXPECT_EQ(TextOf(kMessage), GameTxt(9000)) << NameOf(failure.state) << " " << failure.statusCode;
        EXPECT_FALSE(Window().HasAccount());
    }

    // Once a sign-in has succeeded, its reply stands in for any request of the kind that cannot reach the service,
    // whether it signs in, asks for a code or deletes the account.
    Prefs::SetString("KX_ACCOUNT_LAST_SLINFO",
                     Network::EncodeBase64(R"({"result":"stop","updatetip":"kept","account":""})"));
    const std::string root = Net()->GetUrlRoot();
    Net()->SetUrlRoot(root + "/nowhere");
    // The kept reply is a refusal with a text of its own, so seeing "kept" proves that this reply
    // was used and not some other success or failure.
    for (const char* action : {LoginAction::kTyped, LoginAction::kSendCode, LoginAction::kDelete}) {
        Window().Request_LoginAccount(action, kPhone, "");
        pilot->Run(1);
        EXPECT_EQ(TextOf(kMessage), GameTxt(9001) + "kept") << action;
    }
    Net()->SetUrlRoot(root);
}

// The three offers, plain http, a file and nothing at all, are refused. They also carry "anti",
// which must not take effect either: a refused reply changes nothing.
TEST_F(SignInTest, ARegionRootMustBeASafeAddress) {
    StartAtPanels();
    const std::string root = Net()->GetUrlRoot();
    CurrentSettings().service = "https://example.org";
    for (const char* offered : {"http://example.org", "file:///tmp", ""}) {
        Window().Request_RegionUrl_Finish(Json::Object{{"result", "success"}, {"regionbest", offered}, {"anti", 1}});
        EXPECT_EQ(TextOf(kMessage), GameTxt(9000));
        EXPECT_EQ(Net()->GetUrlRoot(), root);
        EXPECT_FALSE(Window().IsNeedAnti());
    }
}

// Else the sign-in would wait for a region for ever, with nothing to press.
TEST_F(SignInTest, AnUnreadableRegionReplyAsksAgain) {
    StartAtPanels();
    // The text is not JSON. It goes through the same decoding as a real reply, and the handler
    // must answer with the dialog.
    Window().Request_RegionUrl_Finish(DecodeServiceReply("<html>busy</html>"));
    EXPECT_EQ(TextOf(kMessage), GameTxt(9000));
}

TEST_F(SignInTest, ListsTheServersWithAllPingsOrNone) {
    StartAtPanels();
    Window().SetNewAccountAutoPass();
    // Builds a reply with three servers, where only the third one's host varies. That row writes
    // several numbers as strings, which must be read as well. Its fifth value is "1" where the
    // others have 0, and it resolves to server 1, so the list counts two servers.
    const auto list = [&](const char* lastHost) {
        const std::string servers =
            Format(R"([[1,1001,"",0,0,1,"127.0.0.1",9,0,0],[2,1002,"",0,0,1,"127.0.0.1",0,0,0],)"
                   R"(["3","77777","",0,"1",1,"{0}","9",0,0]])",
                   lastHost);
        Json reply = Json::Object{{"result", "success"}, {"serverlist", servers}, {"servertime", 1}};
        Answer(reply.Set("rolelist", Json::Array{}).Set("account", "").Dump());
        pilot->Run(1.5f);
    };
    // The third host cannot be pinged, so server 1 shows no ping either, although its own address
    // is good. With a proper host in the second round the pings appear.
    list("no address");
    ASSERT_EQ(Window().GetServerAmount(), 2u);
    EXPECT_EQ(Window().GetServerInfoById(1)->uPingTime, 0u);
    EXPECT_EQ(Net()->RecursionLastUnionServer(3), 1u);
    list("127.0.0.1");
    EXPECT_GT(Window().GetServerInfoById(3)->uPingTime, 0u);
    // A reply with nothing in it is no reply: the lists stay, and nothing is said.
    Answer("");
    EXPECT_EQ(Window().GetServerAmount(), 2u);
    EXPECT_FALSE(Shows("Image (Tip)"));

    // Two servers give cells 0 and 1, and no cell 2. Tapping cell 1 stores server id 1, so the
    // cells do not follow the order of the reply.
    Do(R"x(expect "Window(Login)/Login/Image(Server)/Text (name)" "Realm77777"
           tap "Window(Login)/Login/Image(Server)/Button(Select)"
           wait "Window(Login)/Image(ServerList)/Image(Context)/Image(Info)/uiServerCell (0)/Image (new)" 1
           wait "Window(Login)/Image(ServerList)/Image(Context)/Image(Info)/uiServerCell (1)/Image (hot)" 1
           gone "Window(Login)/Image(ServerList)/Image(Context)/Image(Info)/uiServerCell (2)" 1
           tap "Window(Login)/Image(ServerList)/Image(Context)/Image(Info)/uiServerCell (1)"
           expect "Window(Login)/Login/Image(Server)/Text (name)" "Mirror Tarn")x");
    EXPECT_EQ(Prefs::GetInt("KXGAME_SELECT_SERVERID"), 1);
}

TEST_F(SignInTest, SeveralRolesAreOfferedForChoice) {
    SignIn();
    Do("restart\nwait \"Window(Login)/Login/Image(Server)\"\nrun 2");
    // A second role, asked for between the login and the choice of the first.
    Net()->Connect(Window().GetSelectServerId());
    // Asks for the second role as soon as the connection is answered. The observer is removed
    // afterwards, or the next connection would ask for one more.
    const auto second = MessageCenter::Instance()->addObsever(_MSGSCK_CONNECT_RESPONSE,
                                                              [](const auto&) { Net()->Request_NewRole("Second", 3); });
    pilot->Run(1);
    MessageCenter::Instance()->removeObserver(_MSGSCK_CONNECT_RESPONSE, second);

    Do(R"x(restart
           wait "Window(Login)/Login/Image(Server)"
           tap "Window(Login)/Login/Image(Server)/Button"
           tap "Window(Login)/Image (Rolelist)/Widget/Image (info)/Image(BG)/Button")x");
    // Closing the role list without a choice drops the connection, so the next attempt starts from
    // the login again.
    EXPECT_FALSE(SocketManager::Instance()->IsConnected());
    // Cells count from 0, so cell 1 is the second role, and its name in the game proves that the
    // choice was followed.
    Do(R"x(run 3
           tap "Window(Login)/Login/Image(Server)/Button"
           tap "Window(Login)/Image (Rolelist)/Widget/Image (info)/Image (list)/Grid/uiCell (1)/Button")x");
    ASSERT_TRUE(EntersGame());
    EXPECT_EQ(LocalPlayer()->GetName(), "Second");
}

// A host that fails ends the operation that called it, and so does a yes or no that is not a number.
TEST_F(SignInTest, ABadHostEndsTheCallThatReachedIt) {
    Start();
    Channel()->SetActivity(&activity);
    // The arguments end at the first missing one: "a" is passed on, and "c" is dropped together
    // with the gap.
    Channel()->CallAndroidFunc("Gap", "a", std::nullopt, "c");
    EXPECT_THAT(activity.calls["Gap"], testing::ElementsAre("a"));
    EXPECT_THROW(Channel()->CallAndroidFunc("Broken"), std::runtime_error);
    EXPECT_THROW(Channel()->CallAndroidVoidFunc("Broken"), std::runtime_error);
    // Only "1" means yes. An empty answer is a no and does not throw, unlike the "yes" below.
    for (const std::string answer : {"1", "2", ""}) {
        activity.answers["Ask"] = answer;
        EXPECT_EQ(Channel()->CallAndroidFuncB("Ask"), answer == "1") << answer;
    }
    activity.answers["Ask"] = "yes";
    EXPECT_THROW(Channel()->CallAndroidFuncB("Ask"), std::runtime_error);
}

TEST_F(SignInTest, TheChannelDecidesTheRegionUntilTheServiceDoes) {
    Start();
    // The language counts for some channels only: ios is Chinese with simplified Chinese, IOS is
    // not with traditional, and GooglePlay is not even with simplified. An unknown channel is
    // Chinese even in English.
    const std::tuple<const char*, const char*, bool> cases[] = {{"GooglePlay", "ChineseSimplified", false},
                                                                {"ios", "ChineseSimplified", true},
                                                                {"IOS", "ChineseTraditional", false},
                                                                {"unheard of", "English", true}};
    for (const auto& [channel, language, chinese] : cases) {
        CurrentSettings().channel = channel;
        Device::SetLanguageName(language);
        pilot->RestartClient();
        EXPECT_EQ(Channel()->IsCN(), chinese) << channel << " " << language;
    }
    // By the time the panel shows, the service has named the region. The last case started as
    // Chinese, so the change to false comes from the service.
    pilot->Showing(Path("Image (SNSLogin)"), Pilot::kLongWait);
    EXPECT_FALSE(Channel()->IsCN());
}

TEST_F(SignInTest, EachMoveButtonFlipsItsCheckAndTheRefreshMakesThePairAChoiceOfOne) {
    const auto checked = [](const char* button) {
        return Gui()
            ->GetNode()
            ->Require(Format("Window(Setting)/Image(Context)/Options/{0}/check", button))
            ->IsActiveSelf();
    };
    const auto choose = [](bool joystick) {
        auto* settings = static_cast<guiSetting*>(Gui()->GetWnd(eUISettingType));
        joystick ? settings->OnClickJoystick() : settings->OnClickMove();
    };
    // Before a role has entered there is nothing to refresh from: only the button's own check moves.
    StartAtPanels();
    Gui()->ShowWnd(eUISettingType);
    // Pressing the joystick twice flips its check on and off again, while the stored choice stays
    // the joystick both times.
    for (const bool joystick : {true, true, false}) {
        const char* button = joystick ? "Button(JoyStick)" : "Button(ClickMove)";
        const bool before = checked(button);
        choose(joystick);
        EXPECT_NE(checked(button), before) << button;
        EXPECT_EQ(App()->GetMoveOperatorType(), joystick);
        EXPECT_EQ(Prefs::GetInt(SettingKeys::kMoveOperator), joystick);
    }
    Gui()->HideWnd(eUISettingType);

    Do("signin");
    Gui()->ShowWnd(eUISettingType);
    // The repeated presses show that choosing the same way again leaves its check on, now that a
    // refresh follows.
    for (const bool joystick : {true, true, false, false}) {
        choose(joystick);
        EXPECT_EQ(checked("Button(JoyStick)"), joystick);
        EXPECT_EQ(checked("Button(ClickMove)"), !joystick);
    }
}

TEST_F(SignInTest, TheChinaChannelSwitchesAccountsAndHearsOfTheRole) {
    SignIn();
    const uint32_t idRole = LocalPlayer()->GetRoleId();
    activity.answers["IsChinaChannel"] = "1";
    Channel()->SetActivity(&activity);
    Channel()->AccountSwitch("somebody else");
    ASSERT_TRUE(EntersGame());
    EXPECT_NE(LocalPlayer()->GetRoleId(), idRole);
    // Uses contains because indexing the map would add the entry that must be missing.
    EXPECT_FALSE(activity.calls.contains("ChinaChannelShowAccountWnd"));

    // If the host was not told of the role, the list of arguments is empty and at(0) throws, which
    // fails the test.
    const Json info = Json::Parse(activity.calls["ChinaChannelSendUserInfo"].at(0)).value();
    EXPECT_EQ(info.Members().size(), 18u);
    EXPECT_EQ(info["GameRoleID"], Json(LocalPlayer()->GetRoleId()));
    EXPECT_EQ(info["GameRoleGender"].Text(), LocalPlayer()->GetName());

    // Unlike the switch above, a logout hands over to the host's own account window.
    Channel()->AccountLogout({});
    EXPECT_THAT(activity.calls["ChinaChannelShowAccountWnd"], testing::ElementsAre("1"));
}

}  // namespace
}  // namespace tarnvale
