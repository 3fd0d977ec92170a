/*
 * Turns small hand-made tables into what a player reads: game texts, random names, filled labels
 * and attribute descriptions. Rows built in memory go through LoadTables and come back through
 * Tables(), GameTxt or GetDesc, so each expected string follows from the few rows above it. The
 * label test takes its format from a parsed template instead, and the closing arithmetic test
 * needs no tables, so it does without the fixture.
 */
#include "TableTest.h"
#include "data/RoleAttr.h"
#include "data/languageSwitch.h"
#include "engine/assets/Template.h"
#include "engine/controls/Canvas.h"
#include "engine/controls/Text.h"
#include "engine/scene/Scene.h"

namespace tarnvale {

namespace {

using Texts = TableTest;

// Puts the id in column 0 and the text in column 2; column 1 stays unset.
TableText TextTable(const std::vector<std::pair<uint32_t, std::string>>& texts) {
    TableText table;
    for (const auto& [id, text] : texts) table.Row({{0, id}, {2, text}});
    return table;
}

TEST_F(Texts, TheFirstTableWinsAndOwnsTheLowIds) {
    LoadTables({{"m_gametext_plus", TextTable({{1, "first"}, {0, "none"}, {500, "A<end>B~{0}"}})},
                {"m_gametext", TextTable({{1, "second"}, {9999, "low"}, {10000, "high"}})}});
    EXPECT_EQ(GameTxt(1), "first");
    // The stored "<end>" becomes a line break, "~" becomes a comma and {0} becomes 7.
    // GetCodeGameText below hands out the same row untouched.
    EXPECT_EQ(GameTxt(500, 7), "A\nB,7");
    EXPECT_EQ(GameTxt(10000), "high");
    // Id 9999 stands only in the second table and counts as absent, while 10000 from that table is
    // found.
    EXPECT_EQ(Tables()->GetGameText(9999, "absent"), "absent");
    EXPECT_EQ(Tables()->GetCodeGameText(500), "A<end>B~{0}");
    EXPECT_EQ(Tables()->GetGameTextByORG("second"), "second");
    EXPECT_EQ(Tables()->GetGameTextByORG("second", 1), "");
}

TEST_F(Texts, TipsAreTheLowIdsAfterTheFirstRow) {
    EXPECT_EQ(Tables()->GetRandomTips(), "");
    LoadTables({{"m_gametext_plus", TextTable({{5, "a"}, {3, "b"}, {120, "c"}, {7, "d"}})}});
    // The draw is random, yet one answer is expected: only id 3 may qualify, not the first row,
    // nor 7, which follows 120.
    EXPECT_EQ(Tables()->GetRandomTips(), "b");
}

TEST_F(Texts, NamesAvoidBadWordsAndTheDrawEnds) {
    EXPECT_EQ(Tables()->GetRandomName(), "");
    std::vector<std::string> names(5000, "ric");
    std::fill_n(names.begin(), 500, "Ald");
    std::fill_n(names.begin() + 500, 500, "Bad");
    // Indexes 1000 and 4999 border the range of second halves and must not be drawn. First halves
    // come from the 1000 entries before it, half of them "Bad".
    names[1000] = names[4999] = "Never";
    const TableText library = TableText().Column(1, names);

    LoadTables({{"badname", TableText().Column(0, {"Bad", ""})}, {"namelib", library}});
    EXPECT_TRUE(Tables()->CheckBadName("xBadx"));
    EXPECT_FALSE(Tables()->CheckBadName("bad"));
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(Tables()->GetRandomName(), "Aldric");
    EXPECT_EQ(Tables()->GetRobotFixName(2001), "Aldric");

    // With "ric" banned no combination is left, so the draw has to give up with an empty name
    // instead of trying forever.
    LoadTables({{"badname", TableText().Column(0, {"ric"})}, {"namelib", library}});
    EXPECT_EQ(Tables()->GetRandomName(), "");
}

TEST_F(Texts, ALabelKeepsItsFormatAndColour) {
    RegisterControls();
    Scene scene;
    Node* node = Instantiate(ParseTemplate(
        R"(<node><text name="A" text="Level {0}/{1}" color="#FF000080" active="false"/><text name="B"/></node>)",
        "labels"));
    Text* label = node->Require("A")->GetComponent<Text>();
    label->SetColor(Color::Black());
    FormatFill(label, 1, 2);
    // Filling starts again from the template's format, as "Level 1/2" has no placeholders left.
    // The inserted "{0}" is not filled in turn.
    FormatFill(label, 3, "{0}");
    label->GetNode()->SetActive(true);
    EXPECT_EQ(label->GetText(), "Level 3/{0}");
    // The remembered colour is the template's red, not the black set before the first fill, and
    // its alpha is 1 rather than the template's 80.
    EXPECT_EQ(languageSwitch::Of(label)->GetORGColor(), Color(1, 0, 0, 1));
    languageSwitch::Of(label)->Switch();
    EXPECT_EQ(label->GetText(), "Level {0}/{1}");

    Text* empty = node->Require("B")->GetComponent<Text>();
    FormatFill(empty, 5);
    EXPECT_EQ(empty->GetText(), "5");
    FormatFill(empty, 5, 6);
    EXPECT_EQ(empty->GetText(), "");

    // This node has no Text, so the call must log an error and carry on.
    node->AddComponent<languageSwitch>()->FormatFill(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Why use languageSwitch?"));
}

TEST_F(Texts, AttributesDescribeThemselves) {
    LoadTables({{"m_gametext_plus", TextTable({{eGTDAttr3, "Crit"},
                                               {eGTDSpeed, "Haste"},
                                               {eGTDSpeedBase, "("},
                                               {eGTDSpeedBase2, "s)"},
                                               {eGTDAttr13, "Speed"}})}});
    RoleAttr attr;
    attr.SetVal(eRAHP, 1234.9);
    attr.SetVal(eRAAttack, 12.25);
    attr.SetVal(eRADefence, 1000000);
    attr.SetVal(eRADuntRate, 0.25);
    attr.SetVal(eRAAttackSpeed, 0.2);
    EXPECT_EQ(attr.GetDesc(eRAHP), "1234.9");
    // The last flag drops the fraction without rounding: 1234.9 gives 1234.
    EXPECT_EQ(attr.GetDesc(eRAHP, false, false, 0, true), "1234");
    EXPECT_EQ(attr.GetDesc(eRAAttack), "12.2");
    EXPECT_EQ(attr.GetDesc(eRADefence), "1000000");
    EXPECT_EQ(attr.GetDesc(eRADuntRate, true), "Crit 25%");
    EXPECT_EQ(attr.GetDesc(eRADodgePercent, true, true), "UNDEFINE");
    EXPECT_EQ(attr.GetDesc(eRAAttackSpeed), " 20%");
    EXPECT_EQ(attr.GetDesc(eRAAttackSpeed, true, true), "Speed");
    // 1250 milliseconds become 1.25 seconds between the two base texts, and the 0.2 follows the
    // name as a signed percentage.
    EXPECT_EQ(attr.GetDesc(eRAAttackSpeed, true, false, 1250), "(1.25s)Haste+20%");
}

TEST(RoleAttr, AddsWholeSetsAndScalesTheLeadingValues) {
    RoleAttr bonus;
    bonus._arrAttrVal.fill(3);
    RoleAttr total;
    total.Equip(bonus);
    total.Equip(nullptr);
    // Only values before eRALevel1 double. Defence goes 3, 6, then 3 once the bonus is taken off;
    // the dunt rate is not scaled and goes 3, then 0.
    total.Mul(2, eRALevel1);
    total.UnEquip(bonus);
    EXPECT_EQ(total.GetVal(eRADefence), 3);
    EXPECT_EQ(total.GetVal(eRADuntRate), 0);
    EXPECT_EQ(total.GetVal(eRAHitPercent), 0);
}

}  // namespace

}  // namespace tarnvale
