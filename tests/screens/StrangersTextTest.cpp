// Names and words of other players that the libraries beneath the text layout might take for marks of their own,
// sent by the server as it would send them.
#include <cstdlib>

#include "engine/controls/RecyclingList.h"
#include "engine/render/Renderer.h"
#include "sandbox/Sandbox.h"
#include "sandbox/kit/World.h"
#include "support/ClientFixture.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

const std::string kFFFF = "\xEF\xBF\xBF";
const std::string kFFFE = "\xEF\xBF\xBE";
const std::string kLast = "\xF4\x8F\xBF\xBF";
/// The bytes that would encode the first high surrogate.
const std::string kSurrogate = "\xED\xA0\x80";
const std::string kRightToLeft = "\xE2\x80\xAE";
const std::string kFlag = "\xF0\x9F\x87\xBA\xF0\x9F\x87\xB8";
const std::string kHalfFlag = "\xF0\x9F\x87\xAC";
/// A private-use character that the parser passes through as it is, standing in for U+FFFF to find where it stood.
const std::string kStandIn = "\xEE\x80\x81";

std::string Repeated(std::string_view text, size_t times) {
    std::string out;
    while (times--) out += text;
    return out;
}

/// Each fits a name's 32 bytes.
const std::string kNames[] = {
    "Ash" + kFFFF + "ley",      kFFFE + "Bram",         "Cor" + kLast,
    "Dun" + kSurrogate + "can", kRightToLeft + "Evert", "Fe" + Repeated("\xCC\x81", 14),
    Repeated(kFFFF, 10),
};

/// Each fits a chat line's 256 bytes.
const std::string kWords[] = {
    kFFFF + "first, then a line long enough to wrap in the chat window" + kFFFF + "twice over" + kFFFF,
    kFFFE + " and " + kLast + " and " + kSurrogate + " and " + kRightToLeft + "backwards, under " + kFlag +
        " and half a flag" + kHalfFlag + kFFFF,
    "o" + Repeated("\xCD\x8A", 120),
    Repeated(kFFFF, 80),
};

constexpr uint32_t kChannels[] = {eCCWorld, eCCServer, eCCGuild, eCCSystem};
constexpr uint32_t kFirstStranger = 90'000'001;

class StrangersText : public ClientFixture {
protected:
    StrangersText() {
        SignIn();
        pilot->Drawing();
    }

    void Send(MSG_INFO& message) {
        pilot->Server().Edit([&](sandbox::World& world) { world.Broadcast(message); });
        pilot->Run(0.5f);
    }

    /// Where U+FFFF stood in a label, each glyph drawn there is the replacement character's.
    static void ExpectReplacementsFor(const Text& label) {
        const std::u32string written =
            RichText::Parse(ReplaceAll(label.GetText(), kFFFF, kStandIn), label.Style().rich).characters;
        const TextLayout& layout = label.Layout();
        const PlacedGlyph mark = TextLayout::Make("\xEF\xBF\xBD", label.Style(), Vec2(0)).glyphs.at(0);
        size_t marks = 0;
        // A truncated layout ends in an ellipsis, which stands where the cut fell.
        for (size_t i = 0; i + layout.truncated < layout.glyphs.size(); ++i) {
            const PlacedGlyph& glyph = layout.glyphs[i];
            if (written.at(glyph.character) != U'\uE001') continue;
            EXPECT_TRUE(glyph.font == mark.font && glyph.index == mark.index) << label.GetText();
            ++marks;
        }
        if (!layout.truncated) {
            EXPECT_EQ(marks, std::ranges::count(written, U'\uE001')) << label.GetText();
        }
    }

    /// Draws a frame, then checks the labels below a node that hold U+FFFF, and counts them.
    size_t DrawAndCheck(const Node& below) {
        pilot->Drawing().Draw();
        size_t checked = 0;
        for (const Text* label : below.GetComponentsInChildren<Text>()) {
            if (!label->GetNode()->IsActiveInHierarchy() || !Contains(label->GetText(), kFFFF)) continue;
            ExpectReplacementsFor(*label);
            ++checked;
        }
        if (const char* folder = std::getenv("TARNVALE_TEST_SHOTS"))
            SavePng(pilot->Drawing().Capture(), Format("{0}/{1}.png", folder, ++_shots));
        return checked;
    }

    /// Scrolls the list so that each row shows, drawing it each time.
    void DrawAndCheckEachRow(eUIGameWndType window, const std::string& list) {
        const Node& node = *Gui()->GetWnd(window)->GetNode();
        auto* rows = node.Require<RecyclingList>(list);
        size_t checked = 0;
        for (int first = 0; first < rows->Count(); first += 3) {
            rows->RefillCells(first);
            checked += DrawAndCheck(node);
        }
        EXPECT_GT(checked, 0u) << node.Name();
    }

private:
    int _shots = 0;
};

TEST_F(StrangersText, ChatOnEveryChannelAndNamesInListsAreDrawnWithReplacements) {
    MSG_INFO_FRIEND_LIST friends;
    for (uint32_t i = 0; i < std::size(kNames); ++i) {
        auto& entry = *friends.listFriends.emplace_back(std::make_shared<_stPlatformFriend>());
        entry.idRole = kFirstStranger + i;
        entry.szName = kNames[i];
    }
    Send(friends);
    ASSERT_EQ(Kernel()->GetFriendAmount(eFriendSNSAdd), std::size(kNames));
    // No window lists the friends. Their names are kept as sent, U+FFFF too, so that what the client sends back or
    // looks up is what the server knows. Only bytes that are not UTF-8 are mended on the way in, each to U+FFFD.
    for (uint32_t i = 0; i < std::size(kNames); ++i) {
        const _stPlatformFriend* entry = Kernel()->GetFriend(kFirstStranger + i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->szName, ReplaceAll(kNames[i], kSurrogate, Repeated("\xEF\xBF\xBD", 3))) << i;
    }

    for (const uint32_t channel : kChannels) {
        MSG_INFO_TALK talk;
        talk.ucChannel = static_cast<uint8_t>(channel);
        for (uint32_t i = 0; i < std::size(kNames); ++i) {
            auto& line = *talk.listTalkInfo.emplace_back(std::make_shared<_stTalkInfo>());
            line.uTime = pilot->Server().Now();
            line.idTalker = kFirstStranger + i;
            line.szTalker = kNames[i];
            line.szContext = kWords[i % std::size(kWords)];
        }
        Send(talk);
        EXPECT_GT(DrawAndCheck(*Gui()->GetWnd(eUIWorldType)->GetNode()), 0u);

        Gui()->ShowWnd(eUIChatType, static_cast<int32_t>(channel));
        pilot->Run(0.5f);
        DrawAndCheckEachRow(eUIChatType, "Image(Context)/Image (Info)/Image(List)/List");
        Gui()->HideWnd(eUIChatType);
    }

    Gui()->ShowWnd(eUIRankType, eRTPowerRank);
    pilot->Run(0.5f);
    MSG_INFO_RANK_LIST ranking;
    ranking.ucRankType = eRTPowerRank;
    for (uint32_t i = 0; i < std::size(kNames); ++i) {
        auto& entry = *ranking.listRankInfo.emplace_back(std::make_shared<_stRankPlayerBase>());
        entry.idRole = kFirstStranger + i;
        entry.szName = kNames[i];
        entry.uKeyValue = entry.uTeamPower = 90000 - i;
    }
    Send(ranking);
    ASSERT_EQ(Kernel()->_arrRankList[eRTPowerRank].size(), std::size(kNames));
    DrawAndCheckEachRow(eUIRankType, "Image(Context)/Image(List)/List");
}

}  // namespace
}  // namespace tarnvale
