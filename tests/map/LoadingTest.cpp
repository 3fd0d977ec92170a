/*
 * Checks how a level comes into being: from its table row, its layout and skin, and the record of
 * blocks already used, and what remains when one of these is missing or garbled. Tests that use
 * EnterRun load a real layout from the assets, while those with EnterLevel supply the rows. The
 * last test loads the sample layouts in turn and walks each one with Explore, which stands in for
 * a player who uses all he can reach. Logged errors are compared as whole lists, so an extra
 * message fails a test too.
 */
#include "LevelFixture.h"
#include "data/DataManager.h"
#include "data/LayoutCell.h"
#include "data/tables/MapLevelConfig.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/host/Calendar.h"
#include "map/SceneSkin.h"

namespace tarnvale {
namespace {

class Loading : public LevelFixture {
protected:
    // A failed load must leave nothing half done: no map object, no scene node, no loading window,
    // and the player told once.
    void ExpectBackInTheWorld() {
        scene->Run(1);
        EXPECT_EQ(App()->GetGameMap(), nullptr);
        EXPECT_EQ(App()->GetCurrentGameSceneType(), eGSTWorld);
        EXPECT_EQ(IGameMap::SceneRoot()->Find("map"), nullptr);
        EXPECT_FALSE(screens.IsWndShow(eUILoadingType));
        EXPECT_EQ(screens.Take(), Lines{"tip This level could not be loaded."});
    }
};

TEST_F(Loading, TheTutorialLevelTakesThreeSecondsAndLiftsTheFogAtItsSpawnPoint) {
    const float begun = Time::RealTime();
    EnterRun();
    EXPECT_NEAR(Time::RealTime() - begun, 3.05f, 0.06f);
    EXPECT_TRUE(screens.IsWndShow(eUINolveType));
    EXPECT_EQ(Where(), Vec2(26, 25));
    EXPECT_EQ(Map().GetEnterBlockIDX(), Vec2(20, 6));
    // Seen from the spawn block (26,25), the lifted block is 4 and 2 away, a squared distance of
    // 20, and the fogged one 4 and 3 away, a squared distance of 25. The edge of the cleared
    // circle lies between the two.
    EXPECT_FALSE(Map().IsBlockMask(22, 23));
    EXPECT_TRUE(Map().IsBlockMask(22, 22));
}

TEST_F(Loading, CellsBuildWhatTheirCodesSay) {
    EnterLevel({"6&1,2*,1,1,100&0&2,105&1,80&0&1&100&4#,200,0,230,x", "2,,1,3", "", "2,2,2,2,2,2,2,2,2,2,2,2,2,2"});
    const SceneSkin& skin = *Map().getSceneConfig();
    EXPECT_EQ(Block(0, 1)._openType, eBlockWalkEnableHidden);
    // A hidden block is built at once but switched off, so that revealing it needs no further
    // building.
    EXPECT_FALSE(Block(0, 1).GetNode()->IsActiveSelf());
    EXPECT_EQ(Block(0, 2).GetNode()->Source(), skin.prefabHighWall[2 + 16]);
    EXPECT_EQ(Block(1, 3).GetNode()->Source(), skin.prefabLowWall[30]);
    EXPECT_EQ(Block(0, 4)._funcType, eBFTFixBuildOpen);
    // The third number of the cell "100&0&2" is its turn; 2 makes the block face down the z axis.
    EXPECT_NEAR(Block(0, 4).GetNode()->Forward().z, -1, 1e-5f);
    EXPECT_EQ(Block(0, 5)._funcType, 105);
    EXPECT_EQ(Block(0, 6).GetBlockExtFlag(), uint32_t{eBEF16Block});
    EXPECT_FALSE(Map().IsBlockOpen(0, 7));
    // The codes 0 and 230 and the text "x" build no block at all, unlike 200 at y 7, which builds
    // one that cannot be walked on.
    for (const int32_t y : {8, 9, 10}) EXPECT_EQ(Map().GetMapBlock(0, y), nullptr) << y;
    EXPECT_EQ(Map()._mapBlocks->Find("blocks/row2"), nullptr);
    // The first row sets the width for the level. It has 11 cells and the "-" that EnterLevel puts
    // in front, 12 columns in all, so the longer row 3 is cut off after y 11.
    EXPECT_EQ(Map()._mapBlocks->Find("blocks/row3")->ChildCount(), 12) << "as many as row 0 has cells";
    // Floor tiles are picked so that no tile repeats its left neighbour.
    for (int32_t y = 1; y < 12; ++y) EXPECT_NE(Block(3, y).GetNode()->Source(), Block(3, y - 1).GetNode()->Source());
}

TEST_F(Loading, TheRecordSettlesUsedAndAbsentBlocks) {
    Track(eBFTChestNormal, 0, 1, 0, true);
    Track(eBFTMonsterKey, 0, 2, kPack, true);
    Track(eBFTLockDoor, 0, 3, 0, true);
    Track(eBFTShrine, 0, 4, 0, true);
    Track(eBFTGatherMine, 0, 6, 9);
    Track(eBFTOpenHiddenArea, 0, 7, 0, true);
    // The trader at y 5 has no word in the record, so it counts as absent. The cells at y 8 and 9
    // are hidden in the layout, but the opener at y 7 is marked used, so they must come up already
    // revealed.
    EnterLevel({"6&1,32&0,85&0,8&0,42&0,37&0,39&0,10&0,9&1*,2*"});

    for (const int32_t y : {2, 3, 4, 5, 7, 8, 9}) {
        EXPECT_TRUE(Map().IsBlockOpen(0, y) && Block(0, y).IsWalkEanble()) << y;
        EXPECT_EQ(Block(0, y)._funcType, eBFTNone) << y;
        EXPECT_EQ(Block(0, y).GetFuncObject(), nullptr) << y;
    }
    // A beaten monster leaves a mark on the floor, though its function and its object are gone.
    EXPECT_NE(Block(0, 2).GetNode()->Find("decal"), nullptr);
    // A used chest is the exception among these: it keeps its object and still bars its cell.
    EXPECT_TRUE(!Map().IsBlockOpen(0, 1) && Block(0, 1).IsClear() && Block(0, 1).GetFuncObject());
    EXPECT_EQ(Block(0, 6).GetFuncObject(), nullptr);
    // The extension 9 names the ninth template, index 8. A missing one costs the block its object
    // but not the level its loading.
    EXPECT_EQ(errors, Lines{"The skin has no template 8 for block function 39"});
}

TEST_F(Loading, AMissingLevelRowIsLoggedOnce) {
    run.uLevel = 9999;
    EnterRun();
    ExpectBackInTheWorld();
    EXPECT_EQ(errors, Lines{"Level Config Error 17 9999"});
}

TEST_F(Loading, WithoutItsLayoutOrItsSkinALevelLoadsEmptyAndStartsAtTheDefaultPoint) {
    // The table hands out const rows, and the test needs to change one in place. The tables live
    // on until the suite ends, so the change has to be undone.
    auto& level = const_cast<MapLevelData&>(
        *Tables()->GetMapLevelConfig()->GetMapLevelData(run.getCurrentCopymapType(), run.uLevel));
    // The first round has a layout that does not exist with the real skin, the second a real
    // layout with a skin that does not exist. Each must log just one error.
    for (const auto& [layout, skin] : {std::pair{777u, level.idSceneSkinTemplate}, {1u, 999u}}) {
        run.arrCopymapSceneId.fill(static_cast<uint16_t>(layout));
        const uint32_t kept = std::exchange(level.idSceneSkinTemplate, skin);
        EnterRun();
        // Put back before the assertions, since a failing ASSERT leaves the test at once and would
        // hand the changed row to the next one.
        level.idSceneSkinTemplate = kept;
        ASSERT_NE(App()->GetGameMap(), nullptr) << skin;
        EXPECT_TRUE(Map().IsLoadingFinish() && screens.IsWndShow(eUINolveType)) << skin;
        EXPECT_TRUE(Map().GetMapBlocks().empty()) << skin;
        EXPECT_EQ(LocalPlayer()->GetPosition(), Vec3(3.2f, 0, 3.2f)) << skin;
        EXPECT_EQ(IGameMap::SceneRoot()->Find("map/artaddon"), nullptr) << skin;
    }
    EXPECT_EQ(errors, (Lines{"scene/m_scene777 not found!", "sceneskin\\skin (999) not found!"}));
}

// Nothing stands under the default spawn point, and the avatar starts there all the same.
TEST_F(Loading, AGarbledLayoutWithoutSpawnBlocksLoadsWhatItCanAndStartsAtTheDefaultPoint) {
    // Mixes broken text, numbers too large for an int, negative ones and the extremes of the
    // range. The plain "2" at y 1 must still be built, which shows that a bad cell spoils only
    // itself.
    EnterLevel({"\xff\xfe&&&,2,99999999999999&1,-7&-7&2147483647&-2147483648&-1,&,*", "<html>,2147483647&2147483647*"});
    ASSERT_NE(App()->GetGameMap(), nullptr);
    EXPECT_TRUE(Map().IsLoadingFinish());
    EXPECT_TRUE(screens.IsWndShow(eUINolveType));
    EXPECT_EQ(Map().GetPlayerSpawnPoint(), Vec3(3.2f, 0, 3.2f));
    EXPECT_EQ(LocalPlayer()->GetPosition(), Vec3(3.2f, 0, 3.2f));
    // Blocks are 2 units wide and 25 ends at 1, so 27 covers the coordinates above 3 up to 5, and
    // 3.2 falls into it on both axes.
    EXPECT_EQ(Map().GetMapBlock(27, 27), nullptr);
    EXPECT_TRUE(Map().IsBlockOpen(0, 1));
}

TEST_F(Loading, TheMillisecondOfTheClockDecidesEveryPickOfTheBuildAndTheMap) {
    Track(eBFTTrap, 0, 14, 1);
    const auto picks = [this](int64_t now) {
        // The clock stands still while the level is built, so each pick sees the same time; the
        // empty clock set afterwards lets real time run again.
        Calendar::SetClock([now] { return now; });
        EnterLevel({"6&1,2,2,2,2,2,2,2,2,2,2,2,4,35&0,36&1"});
        Calendar::SetClock({});
        std::vector<const Element*> sources;
        for (int32_t y = 0; y < 15; ++y) sources.push_back(Block(0, y).GetNode()->Source());
        for (const int32_t y : {13, 14}) sources.push_back(Block(0, y).GetFuncObject()->Source());
        return sources;
    };
    // Rounded down to a whole second, so that 123 and 1123 share the millisecond 123 and only 124
    // differs.
    const int64_t second = Calendar::NowMilliseconds() / 1000 * 1000;
    const auto first = picks(second + 123);
    EXPECT_EQ(picks(second + 1123), first) << "a second later";
    EXPECT_NE(picks(second + 124), first);
}

TEST_F(Loading, APositionPastTheTenLayoutsHasNone) {
    EnterRun();
    // Levels count from 0 here, so 10 is the eleventh and lies past the end of the ten layouts in
    // the record.
    const MapLevelData eleventh{.uCopymapLevel = 10};
    Map()._levelConfig = &eleventh;
    EXPECT_EQ(Map().GetSceneId(), 0u);
}

/// Uses whatever can be reached from the avatar's block, as a thorough player would, and answers where he gets to.
BlockGrid<bool> Explore(GameMap& map, glm::ivec2 start) {
    BlockGrid<bool> reached{};
    std::vector<glm::ivec2> standing{start};
    bool hasKey = false;
    // Passes repeat until one adds no new place to stand. One pass is not enough, because a key
    // found late opens a door that was met earlier.
    for (size_t before = 0; before != standing.size();) {
        before = standing.size();
        // Goes by index because the list grows inside the loop, which would invalidate iterators.
        for (size_t i = 0; i < standing.size(); ++i) {
            for (const glm::ivec2& step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
                GameMapBlock* block = map.GetGameMapBlock(standing[i].x + step.x, standing[i].y + step.y);
                if (!block || block->IsHide()) continue;
                // A cell in a monster's area answers for the monster itself, so coming near it is
                // enough to beat it.
                GameMapBlock* owner = block->GetFuncMainBlock() ? block->GetFuncMainBlock() : block;
                const _eBFuncType func = owner->_funcType;
                hasKey |= func == eBFTMonsterKey;
                if (owner->IsMonsterBlock() || (func == eBFTLockDoor && hasKey)) owner->ClearBlock();
                // Leaves before the door is marked as reached, so that a later pass can try it
                // again with the key.
                if (func == eBFTLockDoor && !hasKey) continue;
                if (func == eBFTOpenHiddenArea) block->OpenHiddenArea();
                // A block handled before is skipped, which keeps the list finite. The exit counts
                // as reached but is not stood on, as using it would end the level.
                if (std::exchange(reached[block->_xBlock][block->_yBlock], true) || func == eBFTNextLevel) continue;
                // A transport carries the player to the block whose function is 10 higher, so 11
                // leads to 21.
                if (func >= eBFTTransportBegin && func <= eBFTTransportEnd)
                    block = map.GetGameMapBlock(static_cast<_eBFuncType>(func + 10));
                // Only open blocks become places to stand; a chest, for one, is reached from
                // beside it and leads no further.
                if (block && map.IsBlockOpen(block->_xBlock, block->_yBlock))
                    standing.emplace_back(block->_xBlock, block->_yBlock);
            }
        }
    }
    return reached;
}

TEST_F(Loading, EverythingOnEverySampleLevelCanBeReachedInEitherSkin) {
    const std::vector<std::string> paths = Assets::List("scene", ".csv");
    ASSERT_GE(paths.size(), 8u);
    std::set<int32_t> functions;
    // Layout ids are taken to run from 1 without a gap, one for each file found.
    for (uint16_t id = 1; id <= paths.size(); ++id) {
        run.arrCopymapSceneId.fill(id);
        // Without this the words of the previous layout would stay, and Track would add to them.
        run.arrCopymapBlockData = {};
        run.ucActivity = id % 2 ? eActivityTypeAbyssLand : eActivityTypeForbiddenLand;
        const CsvReader layout(LayoutPath(id), false);
        std::vector<glm::ivec2> places;
        for (int32_t x = 0; x < kBlocksPerSide; ++x) {
            for (int32_t y = 0; y < kBlocksPerSide; ++y) {
                const LayoutCell cell(LayoutText(layout, x, y));
                if (!cell.isFunction) continue;
                // Each function in the layout needs a word, or loading would treat it as absent
                // and leave plain floor. Monsters need a team that exists, and the rest get 1 as
                // their extension.
                Track(static_cast<_eBFuncType>(cell.code), x, y, IsMonsterFunc(cell.code) ? kPack : 1);
                functions.insert(cell.code);
                places.emplace_back(x, y);
            }
        }
        EnterRun();
        ASSERT_NE(App()->GetGameMap(), nullptr) << id;
        EXPECT_NE(Map().GetGameMapBlock(eBFTNextLevel), nullptr) << id;
        const BlockGrid<bool> reached = Explore(Map(), Where());
        for (const glm::ivec2& place : places)
            EXPECT_TRUE(reached[place.x][place.y]) << "layout " << id << " at " << place.x << "," << place.y;
    }
    // Guards the coverage of the test: a function that no sample layout uses would otherwise pass
    // without having been tried.
    for (const int32_t func :
         {7, 8, 9, 10, 11, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 42, 44, 45, 79, 81, 82, 83, 84, 85, 86})
        EXPECT_TRUE(functions.contains(func)) << func;
    EXPECT_EQ(errors, Lines());
}

}  // namespace
}  // namespace tarnvale
