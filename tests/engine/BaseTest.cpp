/*
 * Pins down the edge cases of the base helpers for formatting, strings, JSON and maths, and of the
 * text code built on them. The later tests follow a string along its way to the screen: Format
 * fills it, RichText::Parse splits it into characters and markup, and TextLayout places glyphs in
 * a box. Malformed input is expected to give a defined result at each stage, such as a replacement
 * character, an unfilled placeholder or an empty parse result.
 */
#include <gtest/gtest.h>

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace tarnvale {
namespace {

TEST(Format, FillsPlaceholdersOnceAndSurvivesStrayBraces) {
    // The pairs cover, in order: repeated and reordered arguments, an inserted "{1}" that is not
    // filled again, braces and indexes without an argument left as they are, grouping by
    // thousands, padding where the minus sign does not count towards the width, 0.25 rounding up
    // to 0.3, and floats printed without needless zeros.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}-{0}-{1}", "a", 2), "2-a-2"},
        {Format("{0}{1}", "{1}", "x"), "{1}x"},
        {Format("{ {0} {2} {x} {", 7), "{ 7 {2} {x} {"},
        {Format("{0:N0} {1:N0} {2:N0}", 1234567, -1000, 999), "1,234,567 -1,000 999"},
        {Format("{0:D2} {1:D3} {2:x8}", 5, -5, 0xBEEFu), "05 -005 0000beef"},
        {Format("{0:F1} {1:f2}", 0.25f, 3), "0.3 3.00"},
        {Format("{0} {1} {2}", 50.0f, 0.05f, 12.5f), "50 0.05 12.5"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Strings, CutsBetweenCharactersAndReplacesInvalidBytes) {
    // 天 takes three bytes, so "a天" needs four and a limit of three leaves only "a".
    EXPECT_EQ(FirstUtf8Bytes("a天b", 3), "a");
    EXPECT_EQ(Utf16Length("a天🙂"), 4u);
    // The emoji is a surrogate pair; with "a" it needs three units, so it is left out whole
    // instead of being split.
    EXPECT_EQ(FirstUtf16Units("a🙂b", 2), "a");
    // An overlong form and a sequence cut short both give one U+FFFD for each of their bytes.
    EXPECT_EQ(DecodeUtf8("\xC0\x80x\xE5\xA4"), U"\uFFFD\uFFFDx\uFFFD\uFFFD");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("é天🙂")), "é天🙂");
}

TEST(Json, KeepsKeyOrderAndRefusesBottomlessNesting) {
    // The string is built with an explicit length because a plain literal would end at its zero
    // byte.
    EXPECT_EQ(Json().Set("z", 1).Set("a", std::string("\0", 1)).Dump(), R"({"z":1,"a":"\u0000"})");
    const Json reply = *Json::Parse(R"({"n":"12","m":7})");
    EXPECT_EQ(reply["n"].Integer(), 12);
    EXPECT_EQ(reply["m"].Text(), "7");
    // Looking up an absent key gives a null value that can itself be indexed, so chained lookups
    // need no checks between them.
    EXPECT_TRUE(reply["absent"]["deeper"].IsNull());
    // The brackets balance, so it is the depth that is refused; a parser recursing 100000 levels
    // could exhaust the stack.
    EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(Math, ConversionsSaturateAndAnglesRoundTrip) {
    // A plain C++ cast is undefined for these three inputs, hence the fixed results: 0 below the
    // range, the maximum above it, 0 for NaN.
    EXPECT_EQ(FloatToUInt(-3.5f), 0u);
    EXPECT_EQ(FloatToInt(1e20f), INT32_MAX);
    EXPECT_EQ(FloatToInt(NAN), 0);
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    // The 250 must come back as 250, not as the equal angle -110.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 250, 40})), Vec3(20, 250, 40)), 1e-2f);
}

TEST(RichText, TagsNestOrStayOpenAndTheRestIsText) {
    const RichText text =
        RichText::Parse("<color=#ff0000>a<color=#00FF00>b</color>c</color></color><size=9999>d<nope><color=x>\r");
    // Unknown tags and a colour that can't be read stay as text, while the carriage return is
    // dropped.
    EXPECT_EQ(text.Plain(), "abcd<nope><color=x>");
    EXPECT_EQ(text.markup[1].color, Color::Green());
    // Markup runs parallel to the characters. Index 2 is "c", where closing green brings back red;
    // by index 3 both colours are closed and the surplus closing tag has done nothing.
    EXPECT_EQ(text.markup[2].color, Color::Red());
    EXPECT_FALSE(text.markup[3].color);
    // The size 9999 is capped at 96.
    EXPECT_EQ(text.markup[3].size, 96);
}

TEST(RichText, NoncharactersAndAStrayPictureMarkReadAsReplacements) {
    // U+FFFC marks the place of a picture. A sprite tag may produce it, but one typed into the
    // source becomes U+FFFD like the noncharacters. The last case holds neighbours of
    // noncharacters that must pass unchanged.
    const std::pair<std::string, std::u32string> cases[] = {
        {"a\xEF\xBF\xBF\xEF\xBF\xBE", U"a\uFFFD\uFFFD"},
        {"\xF4\x8F\xBF\xBF\xF0\x9F\xBF\xBE\xEF\xB7\x90", U"\uFFFD\uFFFD\uFFFD"},
        {"\xEF\xBF\xBC<sprite=3>", U"\uFFFD\uFFFC"},
        {"\xEF\xBF\xBD\xEF\xB7\xB0\xF4\x8F\xBF\xBD", U"\uFFFD\uFDF0\U0010FFFD"},
    };
    for (const auto& [source, expected] : cases) {
        const RichText text = RichText::Parse(source);
        EXPECT_EQ(text.characters, expected) << source;
        // Only the source ending in a sprite tag has a picture, at index 1, after the replaced
        // mark.
        for (size_t i = 0; i < text.markup.size(); ++i)
            EXPECT_EQ(text.markup[i].sprite.has_value(), i == 1 && source.ends_with('>'));
    }
}

TEST(RichText, ALiteralSurvivesBeingNestedInFormats) {
    const std::string name = "<color=#f00>{0}</b>";
    // The name passes through two fills and one parse. The inner call leaves {1} for the outer
    // one, and "unused" would show up if the name's own {0} were filled.
    const std::string line = Format(Format("<b>{0}</b> won {1}", Literal(name)), "unused", 3);
    EXPECT_EQ(RichText::Parse(line).Plain(), name + " won 3");
}

TEST(TextLayout, WrapsThenShrinksThenTruncatesToStayInItsBox) {
    const TextStyle style{.size = 20, .align = TextAlign::Left};
    const char* words = "the quick brown fox jumps";
    // A zero box sets no limits, which gives the size of the text on one line.
    const Vec2 natural = TextLayout::Make(words, style, Vec2(0)).size;

    const TextLayout wrapped = TextLayout::Make(words, style, {natural.x * 0.7f, 100});
    EXPECT_FLOAT_EQ(wrapped.size.y, natural.y * 2);
    // Two lines at full size don't fit a height of 20, so the glyphs have to get smaller before
    // anything is cut.
    const TextLayout shrunk = TextLayout::Make(words, style, {natural.x * 0.8f, 20});
    EXPECT_LT(shrunk.glyphs[0].size, 20);
    EXPECT_FALSE(shrunk.truncated);
    // Ordinary words, one word with no place to break, and nothing but line breaks each overflow
    // the box in a different way.
    for (const std::string& text : {std::string(words), std::string(3000, 'W'), std::string(500, '\n')}) {
        const TextLayout cut = TextLayout::Make(text, style, {60, 20});
        EXPECT_TRUE(cut.truncated);
        EXPECT_LE(cut.size.x, 60.1f);
        EXPECT_LE(cut.size.y, 21);
    }
}

TEST(TextLayout, DrawsNoncharactersAsReplacementsWrappedOrNotInAnyBox) {
    const std::string ffff = "\xEF\xBF\xBF";
    // The characters, counted from 0, where a noncharacter stands.
    const std::pair<std::string, std::vector<uint32_t>> texts[] = {
        {ffff + "at the start of a line long enough to wrap", {0}},
        {"in the middle of" + ffff + "a line long enough to wrap", {16}},
        {"at the end of a line long enough to wrap" + ffff, {40}},
        {ffff + ffff + ffff, {0, 1, 2}},
        {"\xEF\xBF\xBE and \xF4\x8F\xBF\xBF", {0, 6}},
        // Two flags, then half of one, around a U+FFFF.
        {"\xF0\x9F\x87\xBA\xF0\x9F\x87\xB8" + ffff + "\xF0\x9F\x87\xAC\xF0\x9F\x87\xA7 \xF0\x9F\x87\xBA!", {2}},
    };
    for (const bool wrap : {false, true}) {
        const TextStyle style{.wrap = wrap};
        const PlacedGlyph mark = TextLayout::Make("\xEF\xBF\xBD", style, Vec2(0)).glyphs.at(0);
        // Glyph 0 is what a font shows for a character it lacks. If U+FFFD itself mapped to it,
        // the comparisons below would prove nothing.
        ASSERT_NE(mark.index, 0u);
        // No limits, a box too small for anything, and one that suits a few lines.
        for (const Vec2& box : {Vec2(0), Vec2(1), Vec2(200, 60)}) {
            for (const auto& [text, marks] : texts) {
                const TextLayout layout = TextLayout::Make(text, style, box);
                size_t shown = 0;
                // A truncated layout ends in an ellipsis that stands where the cut fell.
                for (size_t i = 0; i + layout.truncated < layout.glyphs.size(); ++i) {
                    const PlacedGlyph& glyph = layout.glyphs[i];
                    const bool marked = std::ranges::count(marks, glyph.character) > 0;
                    // The equality works both ways: a marked character must show the replacement
                    // glyph, and no other character may.
                    EXPECT_EQ(marked, glyph.font == mark.font && glyph.index == mark.index)
                        << text << " at " << glyph.character << " in " << box.x << "x" << box.y;
                    shown += marked;
                }
                // In a limited box the cut may remove marks, so they are counted only where
                // nothing is cut.
                if (box == Vec2(0)) {
                    EXPECT_EQ(shown, marks.size()) << text;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarnvale
