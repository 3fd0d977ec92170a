// Any bytes as a dungeon level's layout, which is then loaded and walked.
#include "engine/base/Strings.h"
#include "map/LevelFixture.h"

namespace tarnvale {
namespace {

class Explorer final : public LevelFixture {
public:
    void Explore(std::string_view layout) {
        EnterLevel(Split(layout, '\n'));
        for (const int32_t offset : {0, 2, 4}) {
            if (App()->GetGameMap()) WalkTo(offset / 2, offset, 0.5f);
        }
        Reported();
        errors.clear();
        if (!exceptions.empty()) std::abort();
    }

private:
    void TestBody() override {}
};

}  // namespace
}  // namespace tarnvale

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never destroyed: libFuzzer leaves through exit().
    static tarnvale::Explorer& explorer = *new tarnvale::Explorer;
    explorer.Explore({reinterpret_cast<const char*>(data), size});
    return 0;
}
