/*
 * Checks how tables are loaded over frames or at once, and what happens when files, cells or
 * counts are bad. The Loading fixture writes plain tables to a temporary folder, packs them and
 * opens the folder as the asset source; StartLoading then advances with the scene's frames, while
 * LoadNow finishes directly. The tests built on TableTest alone use in-memory rows and cover error
 * places, attribute scaling and the text export.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TableTest.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/VipConfig.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Scene.h"
#include "pack/TablePacker.h"

namespace tarnvale {

namespace {

/// An asset folder of its own, and a scene to give frames.
class Loading : public TableTest {
protected:
    Loading() {
        // mkdtemp replaces the trailing X characters in place, so the path has to live in a
        // writable string.
        std::string name = std::filesystem::temp_directory_path() / "tarnvale-tables-XXXXXX";
        folder = mkdtemp(name.data());
    }
    ~Loading() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& path, const std::string& text) {
        // An output stream does not create directories, so the parent folders have to exist first.
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path) << text;
    }

    // The order matters: the plain table must exist before it is packed, and the package is
    // complete before the folder is opened. Files a test writes beforehand land in the same
    // folder.
    void OpenWithItem(const std::string& icon = "") {
        Write("plain/m_item.csv", TableText(34).Row({{0, 7}, {6, icon}}).ToString());
        PackTables(folder / "plain", folder / "package");
        Assets::Open(folder);
    }

    void RunFrames(int count) {
        while (count-- > 0) scene.Advance();
    }

    std::filesystem::path folder;
    Scene scene;
};

TEST_F(Loading, RunsOneStepAFrameAfterTheNoticeAndGoesOnPastFailures) {
    OpenWithItem();
    int finished = 0;
    Tables()->onLoadingFinish = [&] { ++finished; };
    Tables()->StartLoading();
    EXPECT_FALSE(Tables()->IsAssetBundleLoaded());
    RunFrames(5);
    EXPECT_TRUE(Tables()->IsAssetBundleLoaded());
    // The package is open by now, but no table step runs until the notice is reported as finished.
    EXPECT_EQ(Tables()->GetLoadingPercent(), 0);

    Tables()->OnCNCPShowFinish();
    RunFrames(12);
    EXPECT_EQ(Tables()->GetLoadingPercent(), 0.5f);
    RunFrames(18);
    EXPECT_EQ(Tables()->GetLoadingPercent(), 1);
    // Reaching 1 does not yet mean finished: a few more frames pass before the callback runs, and
    // it runs once.
    EXPECT_FALSE(Tables()->IsLoadingFinish());
    RunFrames(5);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Tables()->GetItemConfig()->GetItemData(7));
    EXPECT_THAT(Tables()->GetVipConfig()->_listData, IsEmpty());
    // Only m_item is in the package, so many other steps fail as well. The check therefore asks
    // for these messages among the rest instead of an exact list.
    EXPECT_THAT(TakeErrors(),
                testing::IsSupersetOf({"cfg/m_vip not found!", "Load Data Failed!8", "LoadAttrData failed!",
                                       "LoadBadNameData failed!", "LoadGameText failed!", "LoadNameData failed!"}));
}

TEST_F(Loading, ReportsAMissingPackageOnce) {
    Assets::Open(folder);
    int reports = 0;
    Tables()->onPackageFailure = [&](const std::string&) { ++reports; };
    Tables()->StartLoading();
    RunFrames(5);
    EXPECT_EQ(reports, 1);
    // The one error message names the package path, which tells the user where the files were
    // expected.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr((folder / "package").string())));
}

TEST_F(Loading, FindsTemplatesInThePackageFirstAndOnlyOnceItIsOpen) {
    Write("package/x.xml", "<node name='Packaged'/>");
    Write("icon/x.xml", "<node name='BuiltIn'/>");
    Write("icon/y.xml", "<node name='Other'/>");
    OpenWithItem();
    // The file is already there, but templates cannot be found until the package has been opened.
    EXPECT_FALSE(Tables()->Load("icon/y"));
    Tables()->LoadNow();
    EXPECT_TRUE(Tables()->LoadAndInst("icon/y", Vec3(0), Quat()));
    // Both paths lead to the same template: x from the package wins over the one in the icon
    // folder, and cfg/x has no file of its own.
    EXPECT_EQ(Tables()->Load("icon/x"), Tables()->Load("cfg/x"));
    EXPECT_FALSE(Tables()->Load(""));
}

TEST_F(Loading, AnItemWithoutAnIconShowsTheEmblem) {
    Write("icon/Race_01.svg", R"(<svg width="8" height="8"/>)");
    OpenWithItem("icon/absent");
    Tables()->LoadNow();
    // Without this check two failed loads could compare equal as null, and the test would pass for
    // the wrong reason.
    ASSERT_TRUE(LoadSprite("icon/Race_01"));
    EXPECT_EQ(Tables()->GetItemConfig()->GetItemData(7)->GetIcon(), LoadSprite("icon/Race_01"));
}

// Row 1 is sound, but the bad cell in row 2 discards it too, so no half-read table is left behind.
TEST_F(TableTest, ABadCellIsNamedAndLeavesItsTableEmpty) {
    LoadTables({{"m_item", TableText(34).Row().Row({{8, "lots"}})}});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cfg/m_item, row 2, column 8: \"lots\""), "Load Data Failed!1"));
    EXPECT_THAT(Tables()->GetItemConfig()->_listData, IsEmpty());
}

TEST_F(TableTest, CountsThatCannotBeTrueFailTheirStep) {
    // Fills columns 15 and 16 so that loading gets as far as the count in column 19. The table is
    // taken by value, which leaves the caller's rows unchanged.
    const auto withHonourPoints = [](TableText table) {
        return table.Column(15, std::vector<std::string>(10, "1")).Column(16, {"1", "1"});
    };
    // 4000000000 still fits an unsigned 32-bit number, so it passes as a number and has to be
    // refused as a count. For m_vip the error names row 2, the first row past the single one
    // supplied.
    const std::pair<TableTexts, std::string> cases[] = {
        {{{"m_role", TableText()}, {"m_roleplus", TableText(26).Row()}}, "m_roleplus, row 1, column 1"},
        {{{"m_vip", TableText(18).Row({{16, 4000000000u}})}}, "m_vip, row 2, column 17"},
        {{{"m_guild", TableText()}, {"m_guildboss", TableText(10).Row({{8, 4000000000u}})}},
         "m_guildboss, row 1, column 8"},
        {{{"m_mission_activity", withHonourPoints(TableText(40).Row({{19, ""}}))}}, "activity, row 1, column 19"},
        {{{"m_mission_activity", withHonourPoints(TableText(40).Row({{19, 4000000000u}}))}},
         "activity, row 1, column 19"},
    };
    for (const auto& [tables, place] : cases) {
        LoadTables(tables);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(place), HasSubstr("Load Data Failed!")));
    }
}

TEST_F(TableTest, AttributesAreScaledAndRowOneHoldsTheWeights) {
    LoadTables({{"m_attr", TableText(23)
                               .Row({{1, 0.5}, {2, 0.13}})
                               .Row({{0, 0}})
                               .Row({{0, 9}, {1, 100}, {4, 2500}, {5, 1370}, {7, 30}})
                               .Row({{0, 9}, {1, 1}})},
                {"m_item", TableText(34).Row({{21, 9}})}});
    EXPECT_EQ(Tables()->_arrAttributeScore[eRAHP], 0.5f);
    // Row 1 holds the score weights and is therefore not available as an attribute set.
    EXPECT_FALSE(Tables()->GetAttr(1));
    const RoleAttr* attr = Tables()->GetItemConfig()->GetItemData(1)->GetBaseAttr();
    ASSERT_TRUE(attr);
    // Id 9 appears twice and the first row counts, giving 100 and not 1. The row with id 0 before
    // it does not end the table.
    EXPECT_EQ(attr->GetVal(eRAHP), 100);
    // Rates are stored in ten-thousandths, 2500 / 10000 = 0.25, while plain values such as the
    // dodge of 30 are kept as they are.
    EXPECT_EQ(attr->GetVal(eRADuntRate), 0.25f);
    EXPECT_EQ(attr->GetVal(eRADodge), 30);
    // Weights and values are held in double precision, as read.
    EXPECT_EQ(Tables()->_arrAttributeScore[eRAAttack].GetVal(), 0.13);
    EXPECT_EQ(attr->_arrAttrVal[eRADuntAddon].GetVal(), 0.137);

    // With the weights row gone, the load reports the absence of id 1.
    LoadTables({{"m_attr", TableText(23).Row({{0, 9}})}});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no row with id 1")));
}

TEST_F(TableTest, TheExportNumbersEveryTextAndWritesEachWordingOnce) {
    LoadTables(
        {{"m_item",
          TableText(34).Row({{3, "Axe"}, {4, "Big~ red"}, {5, "Tool"}}).Row({{3, "Saw"}, {4, "Tool"}, {5, "Kit"}})}});
    std::ostringstream out;
    Tables()->WriteAllCfgText(out);
    // Each item uses three numbers, from 200000 to 200005. The second "Tool" would be 200004: it
    // is not written again, but its number stays used, so "Kit" keeps 200005.
    EXPECT_THAT(out.str(), HasSubstr("200001,,Big~ red,\r\n200002,,Tool,\r\n200003,,Saw,\r\n200005,,Kit,\r\n"));
}

}  // namespace

}  // namespace tarnvale
