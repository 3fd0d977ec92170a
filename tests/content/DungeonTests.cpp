// The dungeon skins and layouts, as files. That their blocks can be reached on foot is for the map's own tests.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "data/LayoutCell.h"
#include "engine/assets/Assets.h"
#include "support/Tables.h"

namespace tarnvale {
namespace {

// SetUp runs before each test of the fixture, so no test depends on what another one loaded.
class SampleDungeons : public testing::Test {
protected:
    void SetUp() override { LoadSampleTables(); }
};

bool IsTemplate(const std::string& path) {
    return Assets::Locate(path, {".xml"}).has_value();
}

/// The entry of a skin that a layout's cell is built from; empty when it needs none of its own.
std::string EntryFor(const LayoutCell& cell) {
    // Both kinds of build share one remainder, so a closed build gets its own index only while
    // eBFTFixBuildClose is a multiple of eBFTFixBuildOpen.
    const auto build = [](int32_t code) {
        const bool closed = code >= eBFTFixBuildClose;
        return Format(R"(list="{0}-build" index="{1}")", closed ? "closed" : "open", code % eBFTFixBuildOpen);
    };
    // This comes first: a cell on a fixed build is looked up by that build alone, even if it also
    // has a function.
    if (cell.onFixedBuild) return build(cell.fixedBuild);
    if (!cell.isFunction) return cell.code >= eBFTFixBuildOpen ? build(cell.code) : "";
    switch (cell.code) {
        case eBFTBreakBox: return R"(list="breakable")";
        case eBFTTrap: return R"(list="trap")";
        case eBFTGatherHerbs: return R"(list="herb")";
        case eBFTGatherMine: return R"(list="ore")";
    }
    // The range takes in both ends and rests on the order of the enumeration: a code added between
    // the two counts as a prop and needs a function entry.
    const bool isProp = cell.code >= eBFTCoin && cell.code <= eBFTAcolyte;
    const bool isWay = cell.code == eBFTNextLevel || cell.code == eBFTLockDoor;
    return isProp || isWay ? Format(R"(list="function" index="{0}")", cell.code) : "";
}

TEST_F(SampleDungeons, EveryTemplateAndBattleSceneOfASkinExists) {
    const std::vector<std::string> skins = Assets::List("sceneskin", ".xml");
    // An empty listing would let the loops below pass without checking anything.
    EXPECT_GE(skins.size(), 2u);
    // The leading space keeps out attributes whose names merely end in one of these words.
    const std::regex attribute(R"re( (template|light|ground|battle-scenes)="([^"]*)")re");
    for (const std::string& skin : skins) {
        // The iterators point into this string, so it has to be a variable that outlives the inner
        // loop.
        const std::string markup = *Assets::Read(skin, {".xml"});
        for (std::sregex_iterator it(markup.begin(), markup.end(), attribute), end; it != end; ++it) {
            // Battle scenes are written as bare names, while the other attributes hold whole
            // paths.
            const std::string folder = it->str(1) == "battle-scenes" ? "prefabs/battlescene/" : "";
            for (const std::string& name : Words(it->str(2)))
                EXPECT_TRUE(IsTemplate(folder + name)) << skin << ": there is no template " << folder << name;
        }
    }
}

TEST_F(SampleDungeons, EveryLayoutIsItsOwnHasAWayInAndOutAndSuitsEverySkin) {
    std::map<std::string, std::string> skins;
    for (const std::string& path : Assets::List("sceneskin", ".xml")) skins[path] = *Assets::Read(path, {".xml"});
    std::set<std::string> distinct;
    for (const std::string& path : Assets::List("scene", ".csv")) {
        // Whole file texts are compared, so layouts that differ in a single character count as
        // distinct.
        EXPECT_TRUE(distinct.insert(*Assets::Read(path)).second) << path << " repeats another layout";
        const CsvReader layout(path, false);
        // A multiset keeps repeats, which is how a second spawn point is noticed.
        std::multiset<int32_t> functions;
        for (int32_t x = 0; x < LayoutRows(layout); ++x) {
            for (int32_t y = 0; y < LayoutColumns(layout); ++y) {
                const LayoutCell cell(LayoutText(layout, x, y));
                if (cell.isFunction) functions.insert(cell.code);
                const std::string entry = EntryFor(cell);
                for (const auto& [skin, markup] : skins) {
                    // The entry is sought as plain text, so a skin must write list before index
                    // with one space between. The closing quote keeps index 1 from matching 12.
                    EXPECT_TRUE(Contains(markup, entry))
                        << path << ", row " << x << ", column " << y + 1 << ": " << skin << " has no entry " << entry;
                }
            }
        }
        EXPECT_EQ(functions.count(eBFTSpawn), 1u) << path << " needs one spawn point";
        EXPECT_TRUE(functions.contains(eBFTNextLevel)) << path << " has no exit";
        EXPECT_TRUE(!functions.contains(eBFTLockDoor) || functions.contains(eBFTMonsterKey))
            << path << " has a door that no monster holds the key to";
        for (int32_t pad = eBFTTransportBegin; pad <= eBFTTransportEnd; ++pad) {
            // Pads and targets pair up by offset: pad eBFTTransportBegin + 2 needs target
            // eBFTTransportTragetBegin + 2.
            const int32_t target = pad - eBFTTransportBegin + eBFTTransportTragetBegin;
            EXPECT_TRUE(!functions.contains(pad) || functions.contains(target))
                << path << ": transport " << pad << " leads nowhere";
        }
    }
    EXPECT_GE(distinct.size(), 8u);
}

}  // namespace
}  // namespace tarnvale
