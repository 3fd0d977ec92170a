/*
 * Reads a level's look from its element and answers lookups in the template lists. Configure fills
 * the lists entry by entry, at the index each entry names; At and Pick then read them and give
 * null where there is no template, which callers have to expect.
 */
#include "map/SceneSkin.h"

#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace tarnvale {
namespace {

constexpr int kLongestList = 256;

const Template* TemplateNamedBy(const Element& element, std::string_view attribute) {
    const std::string path = element.String(attribute);
    const Template* found = LoadTemplate(path);
    if (!found) element.Fail(Format("there is no template \"{0}\"", path));
    return found;
}

}  // namespace

// A missing colour or ground keeps the value the member already has, while the light is looked up
// in every case.
void SceneSkin::Configure(const Element& element) {
    colorDangerBlock = element.Colour("danger", colorDangerBlock);
    prefabDirectLight = TemplateNamedBy(element, "light");
    if (element.Has("ground")) prefabColliderPlane = TemplateNamedBy(element, "ground");
    bRealWalls = element.Bool("real-walls", true);
    bRealLowWalls = element.Bool("real-low-walls", true);
    pvebattlescene = Words(element.String("battle-scenes"));

    // The order must match the words given to Choice below, whose result indexes this array:
    // "trap" is number 9 in both. A new list needs its place in each.
    const std::array lists{&prefabHighWall,
                           &prefabLowWall,
                           &prefabNormalBlock,
                           &prefabSpecailBlock,
                           &arrRandomFixBuild,
                           &arrFixOpenBlock,
                           &prefabFixBuildsClose,
                           &arrFuncPrefabs,
                           &arrBreakPrefabs,
                           &arrTrapPrefabs,
                           &arrGatherHerbs,
                           &arrGatherMine,
                           &arrNpc};
    for (const Element& entry : element.Children()) {
        Templates& list = *lists[entry.Choice(
            "list", {"high-wall", "low-wall", "floor", "special-floor", "random-build", "open-build", "closed-build",
                     "function", "breakable", "trap", "herb", "ore", "npc"})];
        const int index = entry.Int("index");
        // Checked before the resize because the index alone sets the length: a single entry at 200
        // makes a list of 201.
        if (index < 0 || index >= kLongestList) entry.Fail("the index is out of range");
        // Lists only grow, so entries may come in any order and gaps stay null. A repeated index
        // keeps the later template.
        list.resize(std::max<size_t>(list.size(), index + 1));
        list[index] = TemplateNamedBy(entry, "template");
    }
}

// The signed index and std::ssize let a negative difference fail the test instead of wrapping to a
// huge position.
const Element* SceneSkin::At(const Templates& list, int64_t index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

// Gaps take part in the draw, so null can come from a list that has templates.
const Element* SceneSkin::Pick(const Templates& list, Random& random) {
    return At(list, random.Range(0, static_cast<int32_t>(list.size())));
}

}  // namespace tarnvale
