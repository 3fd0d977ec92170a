/*
 * Runs the package in the default asset folder through the loader: once as it is, once timed step
 * by step and repeatedly with damaged bytes. The damaged source wraps the real files, so the
 * loader's own path from bytes to errors is exercised.
 */
#include <ctime>

#include "TableTest.h"
#include "core/base/Settings.h"
#include "data/CsvReader.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"

namespace tarnvale {

namespace {

using SamplePackage = TableTest;

std::filesystem::path Package() {
    return DefaultAssetFolder() / "package";
}

TEST_F(SamplePackage, LoadsWithoutAnError) {
    TableSet tables;
    EXPECT_TRUE(tables.LoadAll(TableSource::Folder(Package())));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SamplePackage, NoStepStallsTheLoadingBar) {
#if !defined(__OPTIMIZE__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "only an optimised build is held to the budget";
#endif
    TableSet tables;
    for (uint32_t step = 0; step < TableSet::kLoadingSteps; ++step) {
        const std::clock_t start = std::clock();
        tables.LoadStep(step, TableSource::Folder(Package()));
        // std::clock measures processor time, so waiting does not count. Multiplying by 1000
        // before the division keeps milliseconds in integer arithmetic.
        EXPECT_LT((std::clock() - start) * 1000 / CLOCKS_PER_SEC, 50) << "step " << step;
    }
}

TEST_F(SamplePackage, SurvivesTruncationAndGarbling) {
    // The fixed seed makes the damage repeatable from run to run.
    Random random(1);
    const TableSource damaged([&](std::string_view path) {
        auto bytes = ReadFile(Package() / Format("{0}{1}", PackageAssetName(path), kPackedTableExtension));
        if (!bytes) return bytes;
        // At least one byte is kept, so there is one to alter on the next line.
        bytes->resize(random.Range(1, std::min<int32_t>(bytes->size(), 20000)));
        (*bytes)[random.Range(0, bytes->size())] ^= static_cast<char>(random.Range(0, 16));
        return bytes;
    });
    for (int round = 0; round < 20; ++round) {
        EXPECT_FALSE(TableSet().LoadAll(damaged));
        // Among the errors of each round, at least one has to name the column of a bad cell.
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(", column ")));
    }
}

}  // namespace

}  // namespace tarnvale
