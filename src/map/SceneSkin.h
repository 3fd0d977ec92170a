#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "map/BlockTypes.h"

namespace tarnvale {

class Element;
class Random;

/// The look of a level: the templates its blocks are made from. A list is written as its entries, by index.
///
///     <SceneSkin danger="#FFC8C8" light="dungeon/light" ground="dungeon/ground" real-walls="true"
///                real-low-walls="true" battle-scenes="pvebattle01 pvebattle02">
///       <entry list="high-wall" index="30" template="dungeon/pillar"/>
///     </SceneSkin>
///
/// The lists are high-wall, low-wall, floor, special-floor, random-build, open-build, closed-build, function,
/// breakable, trap, herb, ore and npc.
class SceneSkin : public Component {
public:
    using Templates = std::vector<const Element*>;

    void Configure(const Element& element);

    /// Null outside the list.
    static const Element* At(const Templates& list, int64_t index);
    static const Element* Pick(const Templates& list, Random& random);

    Color colorDangerBlock = Color::FromBytes(255, 200, 200);
    const Element* prefabDirectLight = nullptr;
    const Element* prefabColliderPlane = nullptr;
    /// Whether walls take their shape from their neighbours rather than by chance.
    bool bRealWalls = true;
    bool bRealLowWalls = true;
    std::vector<std::string> pvebattlescene;

    /// By the mask of the sides on which the wall ends: 2 above, 4 right, 8 below, 16 left.
    Templates prefabHighWall;
    Templates prefabLowWall;
    Templates prefabNormalBlock;
    Templates prefabSpecailBlock;
    Templates arrRandomFixBuild;
    /// By layout code less 100, and less 200.
    Templates arrFixOpenBlock;
    Templates prefabFixBuildsClose;
    /// By function type.
    Templates arrFuncPrefabs = Templates(eBFTMonsterMax);
    Templates arrBreakPrefabs;
    Templates arrTrapPrefabs;
    /// By the block's extension value less 1.
    Templates arrGatherHerbs;
    Templates arrGatherMine;
    Templates arrNpc;
};

}  // namespace tarnvale
