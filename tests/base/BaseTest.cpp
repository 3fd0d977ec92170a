/*
 * Checks the base helpers: scene singletons, parsed value holders, number and time texts, hit
 * areas and the program's settings. Several of these keep process-wide state, such as the
 * language, the clock, the environment and the current settings, so the tests that change it also
 * reset it before they end. Many expectations sit right at a limit where the result changes form.
 */
#include <gtest/gtest.h>

#include "core/base/GobalFun.h"
#include "core/base/Settings.h"
#include "core/base/Singleton.h"
#include "core/base/ValueHolders.h"
#include "engine/base/Json.h"
#include "engine/host/Calendar.h"
#include "engine/host/Device.h"

namespace tarnvale {

// Records whether Init has run, so the test can tell the chosen instance from one that merely
// exists.
struct Lantern : SceneSingleton<Lantern> {
    void Init() override { initialised = true; }
    bool initialised = false;
};

namespace {

TEST(SceneSingleton, TheFirstWinsAndOneIsMadeWhenNoneIsLeft) {
    {
        Scene scene;
        Lantern* first = Node::Create("first")->AddComponent<Lantern>();
        Lantern* second = Node::Create("second")->AddComponent<Lantern>();
        EXPECT_EQ(Lantern::Instance(), first);
        EXPECT_TRUE(first->initialised);
        // An instance placed in the scene by hand goes with its scene, while one made by
        // Instance() is kept across loads, as checked further down.
        EXPECT_FALSE(scene.IsKeptAcrossLoads(first->GetNode()));
        EXPECT_FALSE(second->initialised);

        first->GetNode()->Destroy();
        EXPECT_EQ(Lantern::Instance(), second);
        Lantern::ReleaseInstance();
        // Existing() only looks, so it has to be asked before Instance(), which would create a new
        // one.
        EXPECT_EQ(Lantern::Existing(), nullptr);
        EXPECT_EQ(Lantern::Instance()->GetNode()->Name(), "Lantern");
        EXPECT_TRUE(scene.IsKeptAcrossLoads(Lantern::Instance()->GetNode()));
    }
    // With no scene left there is nowhere to create an instance, so the answer is null.
    EXPECT_EQ(Lantern::Instance(), nullptr);
}

TEST(ValueHolders, PairsAndListsParse) {
    DataPairUint pair;
    pair.Set("3~7", '~');
    // Texts that do not split into exactly two parts are ignored. "4~" does split in two but its
    // second part is no number, so it throws, and the pair still holds 3 and 7 afterwards.
    for (const char* ignored : {"", "0", "5", "1~2~9"}) pair.Set(ignored, '~');
    EXPECT_THROW(pair.Set("4~", '~'), std::invalid_argument);
    EXPECT_EQ(pair.uKey1, 3u);
    EXPECT_EQ(pair.uKey2, 7u);

    std::array<std::array<KXUInt, 3>, 2> grid;
    // The grid takes six values, row by row, and a quoted number counts as one. The seventh
    // element, -7, is never stored.
    KXUInt::FromList(grid, 2, 3, Json("[1,2,3,4,5,\"6\",-7]"));
    // An object is not a list, so the first row keeps its values.
    KXUInt::FromList(grid[0], Json("{\"a\":9}"));
    EXPECT_EQ(KXUInt::ToList(grid, 2, 3), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));
    std::array<KXUShort, 1> narrow;
    // One more than an unsigned 16-bit value can hold; it is refused and not wrapped to 0.
    EXPECT_THROW(KXUShort::FromList(narrow, Json("[65536]")), std::invalid_argument);
    // Each element is stored as it is read: those before a bad one keep their new values, those after their old.
    std::array<KXUShort, 3> row{9, 9, 9};
    EXPECT_THROW(KXUShort::FromList(row, Json("[1,\"x\",3]")), std::invalid_argument);
    EXPECT_EQ(KXUShort::ToList(row), (std::vector<uint16_t>{1, 9, 9}));
}

TEST(GobalFun, TextsChangeFormAtTheirLimits) {
    using G = GobalFun;
    Device::SetLanguageName("ChineseSimplified");
    // Most pairs sit on either side of a limit: 59 seconds and 60, 99'999 and 100'000. 3725
    // seconds are 1 hour, 2 minutes and 5 seconds, and the long form drops the seconds. A discount
    // is 1000 divided by the value, so 400 gives 2.5 and 300 gives 3.33. Large amounts are cut:
    // 12'345'678 shows 1,234 units of ten thousand.
    const std::pair<std::string, const char*> cases[] = {{G::FormatLeaveTime(0, false), "00:00"},
                                                         {G::FormatLeaveTime(59, true), "59s"},
                                                         {G::FormatLeaveTime(60, true), "1:00"},
                                                         {G::FormatLeaveTime(3599, true), "59:59"},
                                                         {G::FormatLeaveTime(3600, true), "1:00:00"},
                                                         {G::FormatLeaveTime(86399, true), "23:59:59"},
                                                         {G::FormatLeaveTime(86400, true), "1d 0h"},
                                                         {G::FormatLeaveTime(3725, false), "1小时02分"},
                                                         {G::FormatLeaveTime(90061, false), "1天1小时"},
                                                         {G::FormatKMT(99'999), "99999"},
                                                         {G::FormatKMT(100'000), "10万"},
                                                         {G::FormatKMT(12'345'678), "1,234万"},
                                                         {G::FormatKMT(1'500'000'000), "15亿"},
                                                         {G::FormatKFlag(100'000), "100,000"},
                                                         {G::FormatDiscountValueCN(200), "5折"},
                                                         {G::FormatDiscountValueCN(400), "2.5折"},
                                                         {G::FormatDiscountValueCN(300), "3.33折"}};
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // The flag alone chooses the form; the device's language does not.
    Device::SetLanguageName("English");
    EXPECT_EQ(G::FormatLeaveTime(90061, false), "1天1小时");
    EXPECT_EQ(G::FormatLeaveTime(3725, true), "1:02:05");
    Device::SetLanguageName("");
    for (const auto& [from, to] : std::map<uint32_t, uint32_t>{
             {9'999, 9'999}, {12'345, 12'340}, {1'234'567, 1'234'000}, {123'456'789, 123'450'000}}) {
        // Digits are cut and not rounded: 12'345 loses its last digit, 1'234'567 its last three
        // and 123'456'789 its last four.
        EXPECT_EQ(G::SimpleNumber(from), to);
    }
    // The checks are lenient: an empty text passes as an integer, and a point may come first or
    // last.
    EXPECT_TRUE(G::IsInt("-12") && G::IsInt("") && G::IsNumeric("+1.") && G::IsUnsign(".5"));
    EXPECT_FALSE(G::IsInt("1.5") || G::IsUnsign("-1") || G::IsNumeric("1.2.3") || G::IsNumeric("--1"));
}

TEST(GobalFun, DatesTakeTheDevicesShortForm) {
    // The clock counts milliseconds, while the texts below take seconds.
    Calendar::SetClock([] { return int64_t{1709247599123}; });
    Calendar::SetLocalOffset(2 * Calendar::kSecondsPerHour);
    Calendar::SetDateLocale("C");
    // 22:59:59 is the UTC time, so the two-hour offset is not applied here.
    EXPECT_EQ(GobalFun::GetDateTime(1709247599), "02/29/24 22:59:59");
    // This one does use the offset: local time is already 00:59:59 on 1 March, and a day earlier
    // is 29 February. Counted in UTC it would be the 28th.
    EXPECT_EQ(GobalFun::GetTimeTextByPass(86400), "02/29/24");
    Calendar::SetDateLocale("");
    Calendar::SetLocalOffset({});
    // The calendar's settings are static, so later tests would otherwise still run at the fixed
    // moment.
    Calendar::SetClock({});
}

TEST(GobalFun, HitAreasFollowTheNode) {
    Scene scene;
    Node* node = Node::Create("caster");
    node->SetPosition({10, 0, 0});
    node->SetForward(kRight);
    // The reach is measured along the node's forward direction: 14.9 is 4.9 ahead and inside, 15.1
    // is 5.1 ahead and outside. The angle counts to each side, since this point is about 22
    // degrees off and passes with 30, while the one at 45 degrees fails.
    EXPECT_TRUE(GobalFun::IsPointInTransformFixFan(node, {14.9f, 0, 2}, 30, 5));  // further than 5 away
    EXPECT_FALSE(GobalFun::IsPointInTransformFixFan(node, {15.1f, 0, 0}, 30, 5));
    EXPECT_FALSE(GobalFun::IsPointInTransformFixFan(node, {12, 0, 2}, 30, 5));
    // The same 2 and 5 describe different boxes. A point 4 ahead and 1.5 aside is inside the first
    // but too deep for the front one, which in turn accepts 1 ahead and 2.4 aside.
    EXPECT_TRUE(GobalFun::IsPointInTransformFixRect(node, {14, 0, 1.5f}, 2, 5));
    EXPECT_FALSE(GobalFun::IsPointInTransformFrontFixRect(node, {14, 0, 1.5f}, 2, 5));
    EXPECT_TRUE(GobalFun::IsPointInTransformFrontFixRect(node, {11, 0, 2.4f}, 2, 5));
    EXPECT_FALSE(GobalFun::IsPointInTransformFixRect(nullptr, {0, 0, 1}, 2, 5));
}

TEST(Settings, FlagsWinOverTheEnvironmentAndMistakesEndTheProgram) {
    setenv("TARNVALE_CHANNEL", "harbour", 1);
    // The environment says 1 and the flag 7, so 7 shows that the flag wins; the channel has no
    // flag and comes from the environment.
    setenv("TARNVALE_SEED", "1", 1);
    uint32_t seed = 0;
    const char* good[] = {"tarnvale", "--size", "800x600", "--seed", "7", "--cipher-key1", "0xF0000001"};
    const CommandLine line = ParseCommandLine(7, good, "", {{"--seed", "", &seed}});
    EXPECT_FALSE(line.exitStatus);
    EXPECT_TRUE(line.Has("--seed") && !line.Has("--service"));
    EXPECT_EQ(seed, 7u);
    EXPECT_EQ(CurrentSettings().height, 600u);
    EXPECT_EQ(CurrentSettings().channel, "harbour");
    // Hexadecimal is accepted, and the value is too large for a signed 32-bit number.
    EXPECT_EQ(CurrentSettings().cipher.key1, 0xF0000001);

    const char* bad[] = {"tarnvale", "--size", "800"};
    // A missing exit status reads as 0 here, so the test demands both that the program ends and
    // that it reports failure.
    EXPECT_NE(ParseCommandLine(3, bad, "").exitStatus.value_or(0), 0);
    unsetenv("TARNVALE_CHANNEL");
    unsetenv("TARNVALE_SEED");
    CurrentSettings() = {};
}

}  // namespace
}  // namespace tarnvale
