/*
 * Builds a level's nodes from a layout, at most one block for a cell. BuildGameScene clears the
 * floor variants and reads the codes of the entire grid first, then walks the layout row by row
 * and hands each cell to BuildFunctionCell or BuildPlainCell. Both choose a template from the skin
 * and end in NewMapBlock, which places the node and fills in its MapBlockInfo. SetGameMap has to
 * come before a build, since the map supplies that info.
 */
#include "map/SceneBuilder.h"

#include <algorithm>

#include "data/LayoutCell.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/host/Calendar.h"
#include "map/IGameMap.h"
#include "map/MapBlockInfo.h"
#include "map/SceneSkin.h"

namespace tarnvale {
namespace {

// The sides on which a wall ends.
enum WallSide : int32_t { kEndsAbove = 2, kEndsRight = 4, kEndsBelow = 8, kEndsLeft = 16 };
// All four sides, 2 + 4 + 8 + 16 = 30: a wall with no neighbour of its own code.
constexpr int32_t kLoneWall = kEndsAbove | kEndsRight | kEndsBelow | kEndsLeft;
constexpr int32_t kNoVariant = -1;
/// With no more floor variants than this, neighbours may look alike.
constexpr int32_t kFewVariants = 5;
constexpr float kQuarterTurn = 90;

// Lets null through, so a block whose template is missing can be wrapped without a check.
Node* OnGround(Node* node) {
    if (node) node->SetLayer(LayerByName(SceneBuilder::kGroundLayer));
    return node;
}

Node* AddNamed(const Template* source, std::string_view name, Node* parent) {
    Node* node = Instantiate(source, parent);
    if (node) node->SetName(name);
    return node;
}

}  // namespace

// The clock seeds the generator once; a second build by the same builder carries on the sequence
// and may choose other variants.
SceneBuilder::SceneBuilder() : sBuildSceneRD(Calendar::LocalNow().millisecond) {}

void SceneBuilder::BuildGameScene(const SceneSkin& skin, const CsvReader& layout) {
    // Zero is a real variant, so the grids need -1 before a build. This also drops the choices of
    // an earlier one.
    for (auto& layer : _arrSceneBlockFlag) {
        for (auto& row : layer) row.fill(kNoVariant);
    }
    // Must precede the first block: WallShape also looks to the right and below, at cells that are
    // not built yet.
    ReadCodes(layout);

    Node* root = skin.GetNode();
    Node::Create(sHelpNodeName, root);
    AddNamed(skin.prefabDirectLight, "light", Node::Create(sArtNodeName, root));
    Node* blocks = OnGround(Node::Create(sBlocksNodeName, root));
    OnGround(AddNamed(skin.prefabColliderPlane, "colliderGround", blocks));
    Node* walls = Node::Create(sWallNodeName, root);
    Node::Create("wallsbottom", root);

    for (int32_t x = 0; x < LayoutRows(layout); ++x) {
        const std::string name = Format("{0}{1}", sRow, x);
        const Row row{OnGround(Node::Create(name, blocks)), Node::Create(name, walls)};
        for (int32_t y = 0; y < LayoutColumns(layout); ++y) {
            const LayoutCell cell(LayoutText(layout, x, y));
            if (cell.isFunction) {
                BuildFunctionCell(skin, row, x, y, cell);
            } else {
                BuildPlainCell(skin, row, x, y, cell);
            }
        }
        // A row that got only floors or only walls would otherwise leave an empty node behind.
        for (Node* node : {row.floors, row.walls}) {
            if (node->ChildCount() == 0) node->Destroy();
        }
    }
}

void SceneBuilder::ReadCodes(const CsvReader& layout) {
    for (int32_t x = 0; x < sMaxBlockRow; ++x) {
        for (int32_t y = 0; y < sMaxBlockCol; ++y) {
            const std::string_view text = LayoutText(layout, x, y);
            // Every cell of the grid is written, so no code of an earlier layout stays. A longer
            // text, such as a three-digit code, counts as 0.
            _codes[x][y] = text.size() <= 2 ? LayoutCell(text).code : 0;
        }
    }
}

void SceneBuilder::BuildPlainCell(const SceneSkin& skin, const Row& row, int32_t x, int32_t y, const LayoutCell& cell) {
    const auto solid = [&](const Template* prefab, _eBFuncType func) {
        NewMapBlock(row.walls, x, y, prefab, func, eBlockWalkDisable, cell.flag, cell.turns);
    };
    const auto walkable = [&](const Template* prefab, _eBFuncType func) {
        return NewMapBlock(row.floors, x, y, prefab, func, eBlockWalkEnable, cell.flag, cell.turns);
    };
    const auto floor = [&](const SceneSkin::Templates& variants) {
        const int32_t variant = BuildMapGetRandomObjectFlag(x, y, cell.code, 0, static_cast<int32_t>(variants.size()));
        OnGround(walkable(SceneSkin::At(variants, variant), eBFTNone));
    };

    // The closed range is tested first because its codes lie above the open ones and would pass
    // that test too. Code 203 takes closed entry 3, code 103 open entry 3. A code that fits no
    // branch builds nothing.
    if (cell.code >= eBFTFixBuildClose) {
        solid(SceneSkin::At(skin.prefabFixBuildsClose, cell.code - eBFTFixBuildClose), eBFTFixBuildClose);
    } else if (cell.code >= eBFTFixBuildOpen) {
        walkable(SceneSkin::At(skin.arrFixOpenBlock, cell.code - eBFTFixBuildOpen), eBFTFixBuildOpen);
    } else if (cell.code == eBFTHighWall) {
        solid(SceneSkin::At(skin.prefabHighWall, WallShape(x, y, cell.code, skin.bRealWalls)), eBFTNone);
    } else if (cell.code == eBFTLowWall) {
        solid(SceneSkin::At(skin.prefabLowWall, WallShape(x, y, cell.code, skin.bRealLowWalls)), eBFTNone);
    } else if (cell.code == eBFTNormalBlock) {
        floor(skin.prefabNormalBlock);
    } else if (cell.code == eBFTSpecailBlock) {
        floor(skin.prefabSpecailBlock);
    } else if (cell.code == eBFTRandomFixBuild) {
        solid(SceneSkin::Pick(skin.arrRandomFixBuild, sBuildSceneRD), eBFTFixBuildClose);
    }
}

void SceneBuilder::BuildFunctionCell(const SceneSkin& skin, const Row& row, int32_t x, int32_t y,
                                     const LayoutCell& cell) {
    // The subtraction is done in 64 bits so that a build number below the base turns negative and
    // At answers null: 99 gives -1. The floor picked otherwise is not noted in
    // `_arrSceneBlockFlag`, so a neighbour may repeat it.
    const Template* prefab = cell.onFixedBuild
                                 ? SceneSkin::At(skin.arrFixOpenBlock, int64_t{cell.fixedBuild} - eBFTFixBuildOpen)
                                 : SceneSkin::Pick(skin.prefabNormalBlock, sBuildSceneRD);
    Node* node = OnGround(NewMapBlock(row.floors, x, y, prefab, cell.code, cell.open, cell.flag, cell.turns));
    // Runs after NewMapBlock, which attaches the info and may clear a flag. The bit has to be
    // below 32, the width of the shifted value.
    if (node && cell.onFixedBuild) node->GetComponent<MapBlockInfo>()->_uBEFFlag |= 1u << cell.extFlagBit;
}

// Sums the sides where no wall of the same code follows; the grid's edge and a wall of the other
// height both end it. With equal walls only above and below, the shape is 4 + 16 = 20.
int32_t SceneBuilder::WallShape(int32_t x, int32_t y, int32_t code, bool real) {
    const auto ends = [&](int32_t i, int32_t j, WallSide side) {
        return IsInsideBlockGrid(i, j) && _codes[i][j] == code ? 0 : side;
    };
    const int32_t shape = ends(x - 1, y, kEndsAbove) | ends(x, y + 1, kEndsRight) | ends(x + 1, y, kEndsBelow) |
                          ends(x, y - 1, kEndsLeft);
    // A lone wall keeps its shape even when shapes are left to chance. Doubling the draw keeps the
    // mask even, as no side has the value 1.
    return real || shape == kLoneWall ? shape : 2 * sBuildSceneRD.Range(0, kLoneWall / 2);
}

int32_t SceneBuilder::BuildMapGetRandomObjectFlag(int32_t x, int32_t y, int32_t code, int32_t min, int32_t max) {
    int32_t variant = sBuildSceneRD.Range(min, max);
    // A short list returns before anything is noted, so its cells stay at -1.
    if (max - min <= kFewVariants) return variant;

    BlockGrid<int32_t>& chosen = _arrSceneBlockFlag[code == eBFTSpecailBlock];
    const auto at = [&](int32_t i, int32_t j) { return IsInsideBlockGrid(i, j) ? chosen[i][j] : kNoVariant; };
    const std::array neighbours{at(x - 1, y), at(x, y - 1), at(x + 1, y), at(x, y + 1)};
    // On a clash the search restarts at `min` and takes the first free variant. With 3 drawn and
    // neighbours 3 and 0, it tries 0, then settles on 1. Four neighbours block at most four
    // variants, so six or more always leave one and the loop stays below `max`.
    for (int32_t next = min; std::ranges::count(neighbours, variant) > 0; ++next) variant = next;
    return chosen[x][y] = variant;
}

Node* SceneBuilder::NewMapBlock(Node* parent, int32_t x, int32_t y, const Template* prefab, int32_t func, int32_t open,
                                char flag, int32_t turns) {
    if (!prefab) {
        Log::Error("NewMapBlock error ground index!");
        return nullptr;
    }
    // Whole turns drop out: 5 quarter turns give 90 degrees, 3 give 270.
    const Quat rotation = AngleAxis(static_cast<float>(turns % 4) * kQuarterTurn, kUp);
    Node* node = Instantiate(prefab, IGameMap::GetBlockPosition(Vec2(x, y)), rotation, parent);
    node->SetName(Format("{0}{1}", sCol, y));

    MapBlockInfo* block = _gameMap->NewMapBlock(node);
    block->_funcType = static_cast<_eBFuncType>(func);
    block->_xBlock = x;
    block->_yBlock = y;
    const uint32_t hidden = flag == LayoutCell::kHidden ? eBlockWalkDisableHidden : 0;
    // The hidden value is added to `open` and does not replace it, so the stored type is the sum
    // of both.
    block->_openType = static_cast<eBlockOpenType>(open + hidden);
    if (flag == LayoutCell::kNoRandomTransport) block->_uBEFFlag &= ~uint32_t{eBEFRandomTransportTarget};
    return node;
}

}  // namespace tarnvale
