#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/BlockGrid.h"
#include "engine/base/Random.h"
#include "map/BlockTypes.h"

namespace tarnvale {

class CsvReader;
class Element;
class IGameMap;
class Node;
class SceneSkin;
struct LayoutCell;

/// Turns a layout into the nodes of a level, under the instance of its skin.
class SceneBuilder {
public:
    static constexpr int32_t sMaxBlockRow = kBlocksPerSide;
    static constexpr int32_t sMaxBlockCol = kBlocksPerSide;
    /// The edge of a block, in world units.
    static constexpr float sBlockWidth = 2.0f;
    /// The avatar's base speed, in world units a second.
    static constexpr float sMoveSpeed = 5.5f;

    static constexpr std::string_view sRootName = "map";
    static constexpr std::string_view sHelpNodeName = "help";
    static constexpr std::string_view sArtNodeName = "art";
    static constexpr std::string_view sBlocksNodeName = "blocks";
    static constexpr std::string_view sWallNodeName = "walls";
    static constexpr std::string_view sRow = "row";
    static constexpr std::string_view sCol = "col";
    /// What taps are cast against.
    static constexpr std::string_view kGroundLayer = "GROUND";

    SceneBuilder();
    void SetGameMap(IGameMap* map) { _gameMap = map; }
    void BuildGameScene(const SceneSkin& skin, const CsvReader& layout);

    /// A block under `parent`; null, with an error in the log, without a template.
    Node* NewMapBlock(Node* parent, int32_t x, int32_t y, const Element* prefab, int32_t func, int32_t open, char flag,
                      int32_t turns);
    /// A floor variant from `min` up to `max`. Of six or more, it differs from those of the neighbours built so far.
    int32_t BuildMapGetRandomObjectFlag(int32_t x, int32_t y, int32_t code, int32_t min, int32_t max);

private:
    /// The two nodes that take the blocks of one layout row.
    struct Row {
        Node* floors;
        Node* walls;
    };

    void ReadCodes(const CsvReader& layout);
    void BuildPlainCell(const SceneSkin& skin, const Row& row, int32_t x, int32_t y, const LayoutCell& cell);
    void BuildFunctionCell(const SceneSkin& skin, const Row& row, int32_t x, int32_t y, const LayoutCell& cell);
    int32_t WallShape(int32_t x, int32_t y, int32_t code, bool real);

    Random sBuildSceneRD;
    /// The codes of the cells of one or two characters, which alone shape the walls beside them.
    BlockGrid<int32_t> _codes{};
    /// The variant of each normal and each special floor; -1 for none.
    std::array<BlockGrid<int32_t>, 2> _arrSceneBlockFlag{};
    IGameMap* _gameMap = nullptr;
};

}  // namespace tarnvale
