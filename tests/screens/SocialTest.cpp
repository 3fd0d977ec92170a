/*
 * Checks the social windows of a signed-in client: guild, chat, mail, ranking and player card. A
 * test fills the client's own records by hand, opens a window and reads its labels back, or
 * presses a button and compares the request that would have gone out. The fixture signs in for
 * real and only then diverts sending, so requests end up as short text in Note and are collected
 * with Sent. Records and tables are shared with the client, so tests that change a table put the
 * old values back. The emoji tests look at text layout and drawing through a painter that records.
 */
#include "data/tables/GuildConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "engine/controls/RecyclingList.h"
#include "engine/render/Painter.h"
#include "model/Molin.h"
#include "net/transport/SocketManager.h"
#include "support/ClientFixture.h"
#include "ui/framework/guiCommon.h"
#include "ui/heroes/guiHeroInfo.h"
#include "ui/social/EmojiText.h"
#include "ui/social/SocialUi.h"
#include "ui/social/guiChat.h"
#include "ui/social/guiGuildBoss.h"
#include "ui/social/guiGuildList.h"
#include "ui/social/guiGuildLobby.h"
#include "ui/social/guiMail.h"
#include "ui/social/guiPlayerInfo.h"
#include "ui/social/guiRank.h"

namespace tarnvale {
namespace {

// Holds what a label could mistake for its own: markup tags, format places and emoji codes, one of
// them without a picture. It must come out letter for letter.
const std::string kHostile = "<size=96><color=red>{0}{1}[7][999]</b>";

/// A signed-in client whose requests are noted instead of sent.
class Social : public ClientFixture {
protected:
    // The order matters: the sign-in needs its requests to reach the sandbox, so sending is
    // diverted only afterwards.
    Social() {
        SignIn();
        SocketManager::Instance()->divertSends = [this](eProtocalCommand command, const Bytes& body) {
            Note(command, body);
        };
    }
    // The diversion refers to this object and would outlive it in the shared socket manager.
    ~Social() override { SocketManager::Instance()->divertSends = nullptr; }

    // Turns a request into text: "say ..." for a chat line, "id 7 name x" for a guild search and
    // "45(1 2 3 4)" for other actions. Other commands leave no trace, so an empty Sent() says
    // nothing about them.
    void Note(eProtocalCommand command, const Bytes& body) {
        if (command == _MSG_TALK) {
            MSG_INFO_TALK talk;
            talk.DebuffFromClient(body);
            _sent += "say " + talk.listTalkInfo.at(0)->szContext;
        } else if (command == _MSG_ACTION) {
            MSG_INFO_ACTION a;
            // What is left after the fixed part is the text that some actions carry. For a guild
            // search that is the name in a field of fixed length.
            ByteStreamBuff tail = a.DebuffFromClient(body);
            _sent += a.usAction == actionGuildWSearch
                         ? Format("id {0} name {1}", a.idRole, tail.Read_UTF8String_FixLen(kNameBytes))
                         : Format("{0}({1} {2} {3} {4})", a.usAction, a.uData1, a.uData2, a.uData3, a.uData4);
        }
    }
    // Returns the notes and empties them in one step. Called for its effect alone, it drops what
    // earlier steps have sent.
    std::string Sent() { return std::exchange(_sent, {}); }

    static _stPlayerData& Data() { return *LocalPlayer()->GetPlayerData(); }
    static Node* In(eUIGameWndType window, const std::string& path) {
        return Gui()->GetWnd(window)->GetNode()->Require("Image(Context)/" + path);
    }
    static std::string Read(eUIGameWndType window, const std::string& path) {
        return In(window, path)->Require<Text>()->PlainText();
    }

    // Gives the player and the kernel the same guild id, so both agree on the membership. The
    // kernel owns the record: the returned reference is good only until _myGuildInfo is reset or
    // replaced.
    static _stGuildInfo& JoinGuild() {
        auto guild = Kernel()->_myGuildInfo = std::make_shared<_stGuildInfo>();
        Data().idGuild = guild->idGuild = 7;
        guild->ucLevel = 1;
        return *guild;
    }

    // Opens the loaded table for writing. It is the one the client reads, so a test has to restore
    // what it changes.
    static GuildConfig& GuildTable() { return const_cast<GuildConfig&>(*Tables()->GetGuildConfig()); }

    template <class Record>
    static Record& AddTo(std::vector<std::shared_ptr<Record>>& list) {
        // The list holds pointers, so the returned reference stays valid when the list grows.
        return *list.emplace_back(std::make_shared<Record>());
    }

private:
    std::string _sent;
};

TEST_F(Social, OnlyDigitsThatFitAreSearchedAsAGuildId) {
    Gui()->ShowWnd(eUIGuildListType);
    InputField* field = In(eUIGuildListType, "Image(Search)/NameInput")->Require<InputField>();
    // 4294967295 is the largest number that 32 bits hold and is sent as an id. One more no longer
    // fits, so it goes out as a name with id 0. The 32 letters are too long for a name, and
    // nothing is sent.
    const std::pair<std::string, std::string> cases[] = {{"1003", "id 1003 name "},
                                                         {"4294967295", "id 4294967295 name "},
                                                         {"4294967296", "id 0 name 4294967296"},
                                                         {"-", "id 0 name -"},
                                                         {"1.5", "id 0 name 1.5"},
                                                         {"", "id 0 name "},
                                                         {std::string(32, 'a'), ""}};
    for (const auto& [text, request] : cases) {
        // Lets time pass and drops old notes, so each case is judged by its own search.
        Do("run 7");
        Sent();
        field->SetText(text);
        Gui()->GetGuildListWnd()->OnClickGuildSearch();
        EXPECT_EQ(Sent(), request) << text;
    }
}

TEST_F(Social, ChatSendsCommandsOnlyForModeratorsAndCutsLongLines) {
    Gui()->ShowWnd(eUIChatType, eCCWorld);
    InputField* field = In(eUIChatType, "Image (Info)/Image(List)/Input")->Require<InputField>();
    struct Case {
        bool moderator;
        std::string typed, request;
        bool kept;
    };
    // 254 bytes, to which a case adds a character of three. The 257 bytes are too long, and the
    // cut takes the whole character away instead of leaving a part of it.
    const std::string head(254, 'a');
    // The last value tells whether the typed text stays in the field. Refused commands stay there
    // to be corrected, while sent lines are cleared. The cases build on each other: the second
    // "hello" is dropped because it repeats the first. In GMADD a closing 0 stands for the
    // player's own role id.
    const Case cases[] = {
        {false, "GMADD 1 2 3 0", "", true},
        {false, "GMKICK 5 24", "", true},
        {true, "GMADD 1 2 3 0", Format("45({0} 1 2 3)", Data().idRole), false},
        {true, "GMADD 1 2 3", "", true},
        {true, "hi GMADD 1 2 3 4", "", true},
        {true, "GMKICK 5 24", "154(0 5 0 24)", false},
        {false, "hello", "say hello", false},
        {false, "hello", "", false},
        {false, "GameMaster", "", true},
        {false, head + "天", "say " + head, false},
    };
    for (const Case& c : cases) {
        Do("run 5");
        Data().uMyFlag = c.moderator << eGMFlag;
        field->SetText(c.typed);
        Gui()->GetChatWnd()->OnClickSend();
        EXPECT_EQ(Sent(), c.request) << c.typed;
        EXPECT_EQ(!field->GetText().empty(), c.kept) << c.typed;
    }
    // No time is run here, so the emoji comes right after the last line and must be held back.
    Gui()->GetChatWnd()->OnClickSendEM(3);
    EXPECT_EQ(Sent(), "") << "too soon after the last line";
}

TEST_F(Social, EmojiAreFoundInTheTextAsItIsLaidOut) {
    Gui()->ShowWnd(eUIChatType);
    EmojiText* label = In(eUIChatType, "Image (Info)/Image(List)/Button (EM)/Icon")->Require<EmojiText>();
    label->SetText("<b>天</b> [1 2][63][999][] [0]");
    // A code of one number becomes two placeholders, while "[1 2]" and "[]" stay text. The number
    // 999 gets placeholders too, although it has no picture.
    EXPECT_EQ(label->PlainText(), "天 [1 2]XXXX[] XX");
    std::vector<uint32_t> places;
    for (const auto& [place, emoji] : label->Emoji()) places.push_back(place);
    // Places count characters of the plain text, without tags and with 天 as one. That puts [63] at
    // 7 and [0] at 14. The placeholders of [999] at 9 are not listed.
    EXPECT_EQ(places, (std::vector<uint32_t>{7, 14}));

    // Only the last row is usable. The first is skipped as the heading although it has the right
    // shape, then come an empty line, a row that is too short and one with a letter for a number.
    // The carriage return at the end must not spoil the size.
    const auto atlas =
        EmojiText::ParseAtlas("h\t[9]\t1\t0\t0\t1\n\nshort\t[1]\na\t[2]\t1\tx\t0\t1\nb\t[3]\t1\t0.5\t0\t0.25\r\n");
    ASSERT_EQ(atlas.size(), 1u);
    EXPECT_EQ(atlas.at("[3]").size, 0.25f);
}

/// Keeps what a label draws.
struct RecordingPainter : Painter {
    void Place(const Mat4&, float, const Surroundings&) override {}
    // Keeps the target rectangle only, as the tests ask where a picture goes and not which one it
    // is.
    void DrawSprite(const Sprite*, const Rect&, const Rect& window, const Brush&) override {
        pictures.push_back(window);
    }
    void DrawTriangles(const Sprite*, const Rect&, std::span<const Vec2>, const Brush&) override {}
    void DrawText(const TextLayout& text, Vec2, const Brush&, float, const Color&) override {
        for (const PlacedGlyph& glyph : text.glyphs) drawn.push_back(glyph.character);
    }
    std::vector<uint32_t> drawn;
    std::vector<Rect> pictures;
};

// The placeholder is 10 wide and 12 high. Scaled by 0.7 its width is 7, and twice that gives a
// side of 14: from 2.1 to 16.1 across and from -1 to 13 down, which is centred on half the height,
// 6.
TEST(EmojiPicture, IsASquareTwiceThePlaceholdersScaledWidthCentredOnIt) {
    const Rect picture = EmojiText::PictureBox({{0, 0}, {10, 12}});
    EXPECT_FLOAT_EQ(picture.min.x, 2.1f);
    EXPECT_FLOAT_EQ(picture.max.x, 16.1f);
    EXPECT_FLOAT_EQ(picture.min.y, -1);
    EXPECT_FLOAT_EQ(picture.max.y, 13);
}

TEST_F(Social, AnEmojiIsDrawnInsteadOfBothItsPlaceholders) {
    Gui()->ShowWnd(eUIChatType);
    EmojiText* label = In(eUIChatType, "Image (Info)/Image(List)/Button (EM)/Icon")->Require<EmojiText>();
    label->SetText("a[1]b");
    RecordingPainter painter;
    label->Paint(painter);
    // The text is laid out as "aXXb". Only characters 0 and 3 are drawn as glyphs, and one square
    // picture takes the place of 1 and 2.
    EXPECT_EQ(painter.drawn, (std::vector<uint32_t>{0, 3}));
    ASSERT_EQ(painter.pictures.size(), 1u);
    EXPECT_NEAR(painter.pictures[0].Width(), painter.pictures[0].Height(), 1e-3f);
}

TEST_F(Social, OtherPlayersWordsAreDrawnAsWritten) {
    _stGuildInfo& guild = JoinGuild();
    guild.szName = kHostile;
    // Broken UTF-8, a tag that is not closed and a very long word. No label is compared with it,
    // but the lobby has to open with such a text in place.
    guild.szDesc = "\xFF\xC3<color=" + std::string(240, 'W');
    AddTo(guild.listGuildMember).szName = kHostile;
    AddTo(Kernel()->_listGuildBlog).szOptionName = kHostile;
    AddTo(Kernel()->_arrRankList[eRTPowerRank]).szName = kHostile;
    _stTalkInfo& line = AddTo(Kernel()->_arrChatList[eCCGuild]);
    line.idTalker = 5;
    line.szTalker = kHostile;
    line.szContext = "\xFF[";

    // List cells are named from 100 on. In the guild channel the guild's own event comes first as
    // CELL 100, and the chat line follows as CELL 101.
    const std::pair<eUIGameWndType, const char*> labels[] = {
        {eUIGuildLobbyType, "Image (Info)/Text(GuildName)"},
        {eUIGuildMemberListType, "Image (Info)/Image(List)/List/Content/CELL 100/Text(Name)"},
        {eUIChatType, "Image (Info)/Image(List)/List/Content/CELL 100/Tip/Text"},
        {eUIChatType, "Image (Info)/Image(List)/List/Content/CELL 101/Chat/Text(Name)"},
        {eUIRankType, "Image(List)/List/Content/CELL 100/Text(Name)"}};
    for (const auto& [window, path] : labels) {
        Gui()->ShowWnd(window, window == eUIChatType ? eCCGuild : 0);
        Do("run 0.1");
        // Compares only the beginning, since a label may go on after the name.
        EXPECT_TRUE(Read(window, path).starts_with(kHostile)) << path;
    }
    _stGuildBlog& hit = AddTo(Kernel()->_listGuildBlog);
    hit.uOption = eGOPBossMakeDamage;
    hit.szOptionName = kHostile;
    hit.uData = 5;
    AddTo(Kernel()->arrGuildRankList[eGRTGuildBossRank]).szName = kHostile;
    Gui()->ShowWnd(eUIGuildBossType);
    Gui()->GetGuildBossWnd()->ShowGuildRank();
    Do("run 0.1");
    // The name is put into a sentence together with a number. A format place within the name must
    // not be filled in with the 5.
    EXPECT_EQ(Read(eUIGuildBossType, "Image (Info)/Image (Log)/Text (0)"), kHostile + " dealt 5 damage");
    EXPECT_EQ(Read(eUIGuildBossType, "Image(GuildRank)/Image (Info)/Image(List)/uiGuildListCell (0)/Text(Name)"),
              kHostile);

    _stGuildBlog& find = AddTo(Kernel()->_listGuildBlog);
    find.uOption = eGOPMineLog;
    find.szOptionName = kHostile;
    Gui()->ShowWnd(eUIGuildLobbyType);
    Gui()->GetGuildLobbyWnd()->OnClickGuildMine();
    // The entry names no item, so the sentence ends after "found ".
    EXPECT_EQ(Read(eUIGuildLobbyType, "Image (Mine)/Image (Context)/Image(Info)/Image(Log)/Tip (0)/Text"),
              kHostile + " found ");
    const uint32_t idMember = guild.listGuildMember[0]->idRole = 99;
    Gui()->ShowWnd(eUICommonType, eCDTKickGuildMember, idMember);
    EXPECT_EQ(Gui()->GetCommonWnd()->GetNode()->FindDescendant("TextMeshPro Text(desc)")->Require<Text>()->PlainText(),
              "Remove " + kHostile + " from the guild?");
    Gui()->GetCommonWnd()->CloseDialogs();

    Data().szGuildName = kHostile;
    Gui()->GetPlayerInfoWnd()->RequestPlayerInfo(Data().idRole);
    EXPECT_EQ(Read(eUIPlayerInfoType, "Image(Info)/Text (guild)"), "Guild: " + kHostile);

    // The info window looks the guild up by its id among the search results, so the guild is put
    // there first.
    Kernel()->_listGuildSearch = {Kernel()->_myGuildInfo};
    // The length is given because the text has zero bytes in it and would otherwise end at the
    // first one. The label has to stop there and not show "old".
    guild.szLan = kHostile + std::string("\0old\0", 5);
    Gui()->ShowWnd(eUIGuildInfoType, guild.idGuild);
    EXPECT_EQ(Read(eUIGuildInfoType, "Image (Info)/Grid/TextMeshPro Text (1)/TextMeshPro Text"), kHostile);
}

TEST_F(Social, ADonationWithoutItsRowsIsStillOfferedAndLeftToTheServer) {
    JoinGuild();
    Gui()->ShowWnd(eUIGuildLobbyType);
    guiGuildLobby* hall = Gui()->GetGuildLobbyWnd();
    const Node* cost = In(eUIGuildLobbyType, "Image (Immolate)/Image (Context)/Image(Info)/Item");
    // Opens the donation, presses the button and returns what was sent. The panel has to stay
    // usable whatever the table lacks, as the server decides on the donation.
    const auto offer = [&] {
        Sent();
        hall->OnClickGuildImmolate();
        hall->OnClickImmolateNow();
        EXPECT_TRUE(In(eUIGuildLobbyType, "Image (Immolate)/Image (Context)/Image(Info)")->IsActiveSelf());
        return Sent();
    };
    EXPECT_EQ(offer(), "189(0 0 0 0)");
    // An id without a row in the tables. The reward slot is hidden, but the donation can still be
    // sent. The old list is kept to be put back.
    const std::vector<uint32_t> rewards = std::exchange(GuildTable().vecImmolateDroptable, {987654});
    EXPECT_EQ(offer(), "189(0 0 0 0)");
    EXPECT_FALSE(
        In(eUIGuildLobbyType, "Image (Immolate)/Image (Context)/Image(Info)/Grid (item)/Slot (0)")->IsActiveSelf());
    GuildTable().vecImmolateDroptable = rewards;
    // With no cost at all the cost item is hidden, and the red point must be worked out without
    // one as well.
    const std::vector<DataPairUint> costs = std::exchange(GuildTable().vecImmolateCost, {});
    EXPECT_EQ(offer(), "189(0 0 0 0)");
    EXPECT_FALSE(cost->IsActiveSelf());
    hall->UpdateHelpRedPoint();
    GuildTable().vecImmolateCost = costs;

    // Without a guild the button does nothing, even with the panel still open.
    Kernel()->_myGuildInfo.reset();
    hall->OnClickImmolateNow();
    EXPECT_EQ(Sent(), "");
}

TEST_F(Social, AdministrationStepsThatChangeNothingLeaveTheApplicantsScrolled) {
    JoinGuild();
    Data().ucGuildJob = eGuildJobLeader;
    // Thirty applicants are more than the list can show, which the check on MaxOffset confirms.
    // Without that, no step could lose the position.
    for (uint32_t i = 0; i < 30; ++i) AddTo(Kernel()->_listGuildApply).idPlayer = 100 + i;
    Gui()->ShowWnd(eUIGuildLobbyType);
    guiGuildLobby* hall = Gui()->GetGuildLobbyWnd();
    hall->OnClickAdmin();
    auto* list = In(eUIGuildLobbyType, "Image (Admin)/Image(Info)/List")->Require<RecyclingList>();
    ASSERT_GT(list->MaxOffset().y, 0);
    // Scrolls to the end, takes one step and tells whether the list is still scrolled. A step that
    // rebuilds the list brings it back to the top.
    const auto scrolledAfter = [&](void (guiGuildLobby::*step)()) {
        list->SetOffset(list->MaxOffset());
        (hall->*step)();
        return list->Offset().y > 0;
    };
    // A new guild has emblem 0, join level 0 and the first join setting.
    EXPECT_TRUE(scrolledAfter(&guiGuildLobby::OnClickAdminPreIcon));
    EXPECT_TRUE(scrolledAfter(&guiGuildLobby::OnClickAdminLimitLevelDec));
    EXPECT_TRUE(scrolledAfter(&guiGuildLobby::OnClickAdminJoinTypePre));
    EXPECT_FALSE(scrolledAfter(&guiGuildLobby::OnClickAdminNextIcon));
}

// Opening the boss from the lobby has to close the lobby and leave the home frame closed, so that
// nothing lies over the boss window.
TEST_F(Social, TheBossIsNotHiddenBehindTheHomeFrame) {
    JoinGuild();
    Data().uCampaignLevel = 999;
    Gui()->HideAllWnd();
    Gui()->ShowWnd(eUIGuildLobbyType);
    Gui()->GetGuildLobbyWnd()->OnClickGuildBoss();
    EXPECT_TRUE(Gui()->IsWndShow(eUIGuildBossType));
    EXPECT_FALSE(Gui()->IsWndShow(eUIGuildLobbyType));
    EXPECT_FALSE(Gui()->IsWndShow(eUINavFrame));
}

TEST_F(Social, ABossWithoutAModelIsStillDescribed) {
    JoinGuild();
    // Remembers the old path under the address of the string in the table. That works as long as
    // the table is not loaded anew before the paths are put back.
    std::map<std::string*, std::string> models;
    for (const MolinData& kind : Tables()->GetMolinConfig()->_listData) {
        auto& path = const_cast<std::string&>(kind.szTemplate);
        models[&path] = std::exchange(path, "no/such/model");
    }
    Gui()->ShowWnd(eUIGuildBossType);
    Do("run 0.1");
    EXPECT_NE(Read(eUIGuildBossType, "Image (Info)/TextMeshPro Text (Name)"), "");
    for (const auto& [path, model] : models) *path = model;
}

// The other role is a copy of the player with a new id and a resonance level 9 higher. Its hero is
// a copy of the player's own, so only the level of the owner tells whose hero the window has
// opened.
TEST_F(Social, TheHeroesOnACardBelongToTheRoleShown) {
    const auto other = std::make_shared<_stRoleInfo>(Data());
    ++other->idRole;
    other->usSoulResonanceLevel = Data().usSoulResonanceLevel + 9;
    other->arrPVPTeamInfo[0] = std::make_shared<_stMolinInfo>(*Data().listMolin.front());
    Gui()->ShowWnd(eUIPlayerInfoType);
    Gui()->GetPlayerInfoWnd()->ShowInfo(other);
    Do(R"-(tap "Window(PlayerInfo)/Image(Context)/Image(Info)/Grid(Team)/uiMolinSlot (0)")-");
    const Molin* hero = Gui()->GetHeroInfoWnd()->GetCurrentSelectMolin();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->GetOwner()->GetSoulResonanceLevel(), other->usSoulResonanceLevel);
}

TEST_F(Social, ACardShowsTheGuildLabelWithOrWithoutAGuild) {
    const auto other = std::make_shared<_stRoleInfo>(Data());
    ++other->idRole;
    Gui()->ShowWnd(eUIPlayerInfoType);
    // The empty name comes second, so a label that kept the earlier guild would be noticed.
    for (const std::string guild : {"Dawnwardens", ""}) {
        other->szGuildName = guild;
        Gui()->GetPlayerInfoWnd()->ShowInfo(other);
        EXPECT_TRUE(In(eUIPlayerInfoType, "Image(Info)/Text (guild)")->IsActiveSelf());
        EXPECT_EQ(Read(eUIPlayerInfoType, "Image(Info)/Text (guild)"), "Guild: " + guild);
    }
}

TEST_F(Social, AReusedMemberCellShowsItsOwnMembersAbsence) {
    _stRankPlayerBase& member = AddTo(JoinGuild().listGuildMember);
    // Seconds since the member was last seen. 601 / 60 gives 10 minutes, while 600 still counts as
    // online. Exactly five days, 432000, reads as 4 days, and one second more shows nothing. The
    // order mixes filled and empty texts, so a reused cell must replace what it showed before.
    const std::pair<uint32_t, const char*> cases[] = {
        {601, "10 min ago"}, {600, "Online"}, {432000, "4 days ago"}, {432001, ""}, {0, "Online"}};
    for (const auto& [away, text] : cases) {
        member.uKeyExt1 = Kernel()->GetServerTime() - away;
        Gui()->ShowWnd(eUIGuildMemberListType);
        EXPECT_EQ(
            Read(eUIGuildMemberListType, "Image (Info)/Image(List)/List/Content/CELL 100/TextMeshPro Text (online)"),
            text);
    }
}

TEST_F(Social, TheMineSurvivesALogThatMakesNoSense) {
    JoinGuild();
    // None of these tags names a block, not even "0", so the first block must show no item.
    for (const char* tag : {"", "x", "-1", "0"}) {
        _stGuildBlog& line = AddTo(Kernel()->_listGuildBlog);
        line.uOption = eGOPMineLog;
        line.szTagName = tag;
    }
    Gui()->ShowWnd(eUIGuildLobbyType);
    Gui()->GetGuildLobbyWnd()->OnClickGuildMine();
    EXPECT_FALSE(In(eUIGuildLobbyType, "Image (Mine)/Image (Context)/Image(Info)/Image (blocks)/Block (0)/ItemSlot")
                     ->IsActiveSelf());
    Sent();
    // With the guild gone, a tap on a block must not send a request.
    Kernel()->_myGuildInfo.reset();
    Gui()->GetGuildLobbyWnd()->OnClickMineBlock(0);
    EXPECT_EQ(Sent(), "");
}

TEST_F(Social, BossRankingsKeepTheirTieOrderAndStayWithinAHundredPercent) {
    _stGuildInfo& guild = JoinGuild();
    for (const uint32_t damage : {3, 5, 5, 7}) {
        _stRankPlayerBase& member = AddTo(guild.listGuildMember);
        // Names follow the order of joining: A did 3 damage, B and C did 5, and D did 7.
        member.szName = std::string(1, static_cast<char>('A' + guild.listGuildMember.size() - 1));
        member.uPvpTeamPower = damage;
    }
    // Three guilds for the shares checked below. The first has far more health left than its boss
    // ever had, which gives 0%. The second is at a high level with none left, which gives 100%.
    // The third has 47 parts of a hundred left, so 53% is dealt.
    AddTo(Kernel()->arrGuildRankList[eGRTGuildBossRank]).uBossHP = UINT32_MAX;
    AddTo(Kernel()->arrGuildRankList[eGRTGuildBossRank]).ucBossLev = 200;
    const uint32_t health = GuildTable().GetBossData(Kernel()->GetOpenWeeks(), 0)->uBossHp;
    AddTo(Kernel()->arrGuildRankList[eGRTGuildBossRank]).uBossHP = health / 100 * 47;
    Gui()->ShowWnd(eUIGuildBossType);
    guiGuildBoss* boss = Gui()->GetGuildBossWnd();
    boss->ShowBossDamageRank();
    std::string order;
    for (size_t i = 0; i < 4; ++i) order += boss->GetGuildMemberByBossScoreSort(i)->szName;
    // Sorted from the highest damage down. B and C are equal and come out with the later member
    // first.
    EXPECT_EQ(order, "DCBA");

    boss->ShowGuildRank();
    boss->ShowGuildRank();
    // The ranking is shown twice but asked for once.
    EXPECT_EQ(Sent(), "145(1 0 0 0)");
    const std::string share =
        "Image(GuildRank)/Image (Info)/Image(List)/uiGuildListCell ({0})/TextMeshPro Text (power)";
    EXPECT_EQ(Read(eUIGuildBossType, Format(share, 0)), "0%");
    EXPECT_EQ(Read(eUIGuildBossType, Format(share, 1)), "100%");
    EXPECT_EQ(Read(eUIGuildBossType, Format(share, 2)), "53%");
}

TEST_F(Social, TheBossShareAndHealthBarAreNotCutToHundredths) {
    _stGuildInfo& guild = JoinGuild();
    const uint32_t health = GuildTable().GetBossData(Kernel()->GetOpenWeeks(), guild.ucBossLev)->uBossHp;
    // The fractions below take an eighth and a sixty-fourth of the health, so it must divide by 64
    // for the shares to be exact.
    ASSERT_EQ(health % 64, 0u);
    // An eighth is 12.5 % and a sixty-fourth is 1.5625 %. The 85.9375 % left is what the bar shows
    // as 0.859375.
    const uint32_t left = health - health / 8 - health / 64;  // 14.0625 % dealt
    guild.uBossHP = left;
    _stGuildInfo& ranked = AddTo(Kernel()->arrGuildRankList[eGRTGuildBossRank]);
    ranked.ucBossLev = guild.ucBossLev;
    ranked.uBossHP = left;
    Gui()->ShowWnd(eUIGuildBossType);
    Gui()->GetGuildBossWnd()->ShowGuildRank();
    EXPECT_EQ(Read(eUIGuildBossType,
                   "Image(GuildRank)/Image (Info)/Image(List)/uiGuildListCell (0)/TextMeshPro Text (power)"),
              "14.0625%");
    EXPECT_FLOAT_EQ(In(eUIGuildBossType, "Image (Info)/Image (Hp)/Bar")->Require<Image>()->FillAmount(), 0.859375f);
}

TEST_F(Social, MailsExpireAfterThirtyDaysAndUnknownItemsAreHidden) {
    Kernel()->_listMail.clear();
    _stMailInfo& mail = AddTo(Kernel()->_listMail);
    mail.idMail = 1;
    mail.idItem = 987654;
    // Ages in seconds against a life of 30 * 86400 = 2592000. A mail dated five seconds ahead
    // still shows 30 days and not more, one second before the end shows 0 days, and at the end the
    // label is empty.
    const std::pair<int32_t, const char*> cases[] = {{-5, "30 days left"}, {2591999, "0 days left"}, {2592000, ""}};
    for (const auto& [age, text] : cases) {
        mail.uCreateTime = Kernel()->GetServerTime() - age;
        Gui()->ShowWnd(eUIMailType, 99);
        EXPECT_EQ(Read(eUIMailType, "Image(List)/List/Content/CELL 100/TextMeshPro Text (expire)"), text);
    }
    // There is no mail 99, so the first mail stays the current one. Its item id has no row either:
    // the slot is hidden, and a tap on it must do no harm.
    Gui()->GetMailWnd()->ShowMailInfo(99);
    Gui()->GetMailWnd()->OnClickMailItem();
    EXPECT_EQ(Gui()->GetMailWnd()->GetCurrentMailId(), 1u);
    EXPECT_FALSE(In(eUIMailType, "Image(Info)/Image (addon)/Grid (item)/Slot (0)")->IsActiveSelf());
}

TEST_F(Social, ARankingCellKeepsNothingOfTheRankingBefore) {
    AddTo(Kernel()->_arrRankList[eRTBasePvpRank]).uTeamPower = 77;
    AddTo(Kernel()->_arrRankList[eRTForbiddenLandRank]);
    const std::string cell = "Image(List)/List/Content/CELL 100/";
    Gui()->ShowWnd(eUIRankType);
    Gui()->GetRankWnd()->OnClickTab(2);
    EXPECT_EQ(Read(eUIRankType, cell + "TextMeshPro Text"), "77");
    EXPECT_EQ(Read(eUIRankType, cell + "Image (rank)/TextMeshPro Text"), GameTxt(eGTDNotInRank));
    // The second ranking has a record without a value, so the cell that showed 77 must now be
    // empty.
    Gui()->ShowWnd(eUIRankType, eRTForbiddenLandRank);
    EXPECT_EQ(Read(eUIRankType, cell + "TextMeshPro Text"), "");
}

TEST_F(Social, AGuildCellPastANewerSearchDrawsNothing) {
    auto guild = std::make_shared<_stGuildInfo>();
    guild->idGuild = 5;
    guild->szName = "Old Owls";
    Kernel()->_listGuildSearch = {guild};
    Gui()->ShowWnd(eUIGuildListType);
    const std::string name = "Image(List)/List/Content/CELL 100/Text(Name)";
    ASSERT_EQ(Read(eUIGuildListType, name), "Old Owls");
    Kernel()->_listGuildSearch.clear();
    // Asks the old cell to draw itself from a list that has become empty. It must leave its text
    // alone and not read past the end.
    In(eUIGuildListType, "Image(List)/List/Content/CELL 100")->Require<uiGuildListCellCallback>()->ScrollCellIndex(0);
    EXPECT_EQ(Read(eUIGuildListType, name), "Old Owls");
}

TEST_F(Social, RecordHoldersAreAskedForAgainAfterAReconnect) {
    // Opens the ranking and its rewards and tells whether the record holders were asked for. The
    // number is searched for in the notes, since other requests may go out as well.
    const auto asks = [&] {
        Sent();
        Gui()->ShowWnd(eUIRankType, eRTPowerRank);
        Gui()->GetRankWnd()->OnClickReward();
        return Sent().find(Format("{0}(", int32_t{actionRankRecorderListInfo})) != std::string::npos;
    };
    EXPECT_TRUE(asks());
    EXPECT_FALSE(asks());
    // The reconnect needs real requests, so the diversion is lifted for it and set again
    // afterwards.
    SocketManager::Instance()->divertSends = nullptr;
    Do("mirror");
    SocketManager::Instance()->divertSends = [this](eProtocalCommand command, const Bytes& body) {
        Note(command, body);
    };
    EXPECT_TRUE(asks());
}

TEST_F(Social, TheModeratorsPanelNeedsElevenTapsAndTheRight) {
    guiPlayerInfo* card = Gui()->GetPlayerInfoWnd();
    card->RequestPlayerInfo(12);
    const Node* panel = In(eUIPlayerInfoType, "Image(Info)/Image (GM)");
    Data().uMyFlag = 1 << eGMFlag;
    // Ten taps with the right count up. The eleventh comes without it and must not open the panel,
    // and the next one with the right does. So the right is looked at when the panel would open,
    // and the refusal does not lose the count.
    for (int tap = 0; tap < 10; ++tap) card->OnClickShowGM();
    Data().uMyFlag = 0;
    card->OnClickShowGM();
    EXPECT_FALSE(panel->IsActiveSelf());
    Data().uMyFlag = 1 << eGMFlag;
    card->OnClickShowGM();
    EXPECT_TRUE(panel->IsActiveSelf());
    card->OnClickGMOP(2);
    // The same action as the typed GMKICK, here aimed at role 12, whose card is open.
    EXPECT_EQ(Sent(), "154(0 12 0 3650)");
}

}  // namespace
}  // namespace tarnvale
