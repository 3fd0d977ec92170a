/*
 * Draws the level as tiles on a turned grid. Each redraw puts the tiles of the three layers back
 * into their pools, then walks the cells in view and takes tiles for floor, objects and fog edges,
 * choosing pictures by a block's function or by its four neighbours. Around the avatar the view is
 * a window that leaves out fog edges and the hero's tile. Between redraws only the direction
 * pointer moves, so a change of block shows after the next `UpdateUIInfo`.
 */
#include "map/screens/uiControlMapView.h"

#include "engine/assets/Template.h"
#include "map/GameMap.h"
#include "map/GameMapBlock.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

constexpr float kFloorAlpha = 0.6f;
constexpr float kMiniMapPitch = 15;
constexpr float kFullMapPitch = 14;
/// Shows the grid as the diamond that the dungeon's camera sees.
constexpr float kTurn = 45;

const LayoutComponent<uiControlMapView> kComponent("uiControlMapView");

const Sprite* Picture(std::string_view name) {
    return guiManager::LoadIcon(Format("minimap/{0}", name));
}

template <class Test>
size_t SidesWhere(int32_t x, int32_t y, Test holds) {
    // Each side adds its own power of two, so every combination has a distinct even sum from 0 to
    // 30. Walls at x + 1 and y + 1 give 2 + 16 = 18. `holds` must return a bool, as its result is
    // multiplied.
    return 2 * holds(x + 1, y) + 4 * holds(x, y - 1) + 8 * holds(x - 1, y) + 16 * holds(x, y + 1);
}

}  // namespace

void uiControlMapView::Configure(const Element& element) {
    _bHeroCenter = element.Bool("hero-center");
    _nMaxBlockShow = element.Int("blocks", _nMaxBlockShow);
}

void uiControlMapView::OnCreate() {
    _Content = Require("Content");
    _blocksTF = Require("Content/blocks");
    _objectsTF = Require("Content/objects");
    _sidesTF = Require("Content/sides");
    // Looked up with Find because a layout may lack the pointer, and `OnUpdate` allows for that.
    _tfDirect = GetNode()->Find("Content/direct");

    _imgHero = Picture("hero");
    _imgMonster = Picture("monster");
    _imgMonsterDoor = Picture("key");
    _imgMonsterBoss = Picture("boss");
    _imgChest = Picture("chest");
    _imgChestOpen = Picture("chest-open");
    _imgThing = Picture("thing");
    _imgThingBreak = Picture("thing-broken");
    _imgTransport = Picture("transport");
    _imgEnter = Picture("exit");
    _imgDoor = Picture("door");
    _imgMine = Picture("ore");
    _imgTrader = Picture("trader");
    _imgHerbs = Picture("herbs");
    _imgCamp = Picture("camp");
    _imgShrine = Picture("shrine");
    _imgKingMine = Picture("king-mine");
    _imgAcolyte = Picture("acolyte");
    // The sums are even, so odd entries stay null. Sum 0 has a floor picture but no fog picture,
    // which keeps a hidden cell without explored neighbours blank.
    for (size_t sides = 0; sides < _arrWall.size(); sides += 2) {
        _arrWall[sides] = Picture(Format("floor{0}", sides));
        if (sides != 0) _arrSide[sides] = Picture(Format("fog{0}", sides));
    }
}

void uiControlMapView::OnUpdate() {
    const Player* player = LocalPlayer();
    const Node* avatar = player ? player->GetTransform() : nullptr;
    // The avatar's heading becomes a turn in the plane of the map, where a heading of 90 gives 0.
    if (_tfDirect && avatar) _tfDirect->SetLocalEuler({-180, 0, avatar->Euler().y - 90});
}

void uiControlMapView::UpdateUIInfo() {
    _Content->SetLocalEuler(Vec3(0));
    // Done before the checks, so that without a map or a player the old drawing disappears.
    FreeAllBlockImg();
    const GameMap* map = App()->GetGameMap();
    const Player* player = LocalPlayer();
    if (!map || !player) return;
    // Must be set before any tile is placed, since `TilePosition` uses it as the centre of the
    // view around the avatar.
    _avatarBlock = IGameMap::GetBlockIndex(player->GetPosition());

    glm::ivec2 begin(0), end(kBlocksPerSide);
    if (_bHeroCenter) {
        // `end` is exclusive. With 50 blocks and the avatar at 10, the range -15 to 35 is cut to 0
        // to 35, so cells 0 to 34 are visited.
        begin = glm::max(_avatarBlock - _nMaxBlockShow / 2, 0);
        end = glm::min(_avatarBlock + _nMaxBlockShow / 2, kBlocksPerSide - 1);
    }
    for (int32_t x = begin.x; x < end.x; ++x) {
        for (int32_t y = begin.y; y < end.y; ++y) {
            if (!map->IsBlockMask(x, y))
                DrawCell(*map, x, y);
            else if (!_bHeroCenter)
                DrawFogEdge(*map, x, y);
        }
    }
    // Taken last from the object layer, so that the hero lies over an object in the same cell.
    if (!_bHeroCenter) CreateMinMapBlock(_avatarBlock.x, _avatarBlock.y, _imgHero, 1, _objectsTF);
    _Content->SetLocalEuler({0, 0, kTurn});
}

void uiControlMapView::DrawCell(const GameMap& map, int32_t x, int32_t y) {
    const GameMapBlock* block = map.GetGameMapBlock(x, y);
    if (!block || block->IsHide()) return;
    // Empty blocks and real walls get no floor, but the object below is still looked up for them.
    if (!block->IsEmptyBlock() && !map.IsBlockRealWall(x, y)) {
        const size_t walls = SidesWhere(x, y, [&](int32_t i, int32_t k) { return map.IsBlockRealWall(i, k); });
        CreateMinMapBlock(x, y, _arrWall[walls], kFloorAlpha, _blocksTF);
    }
    CreateMinMapBlock(x, y, ObjectSprite(*block), 1, _objectsTF);
}

void uiControlMapView::DrawFogEdge(const GameMap& map, int32_t x, int32_t y) {
    // Here the sum counts explored neighbours. A hidden cell with one at x - 1 alone gets the
    // picture for 8.
    const size_t seen = SidesWhere(x, y, [&](int32_t i, int32_t k) { return !map.IsBlockMask(i, k); });
    CreateMinMapBlock(x, y, _arrSide[seen], 1, _sidesTF);
}

// A cleared block changes in one of three ways: chests and boxes switch to a second picture,
// gathered or spent things and doors vanish, and monsters, traders and passages stay as they are.
// The range tests rely on the order of the enum.
const Sprite* uiControlMapView::ObjectSprite(const GameMapBlock& block) const {
    const _eBFuncType func = block._funcType;
    const bool used = block.IsClear();
    if (func >= eBFTTransportBegin && func <= eBFTTransportEnd) return _imgTransport;
    if (func >= eBFTChestNormal && func <= eBFTChestLarge) return used ? _imgChestOpen : _imgChest;
    if (func >= eBFTMonsterNormal && func <= eBFTMonsterRare) return _imgMonster;
    switch (func) {
        case eBFTNextLevel: return _imgEnter;
        case eBFTTrader: return _imgTrader;
        case eBFTMonsterKey: return _imgMonsterDoor;
        case eBFTMonsterBoss: return _imgMonsterBoss;
        case eBFTBreakBox: return used ? _imgThingBreak : _imgThing;
        case eBFTLockDoor: return used ? nullptr : _imgDoor;
        case eBFTGatherHerbs: return used ? nullptr : _imgHerbs;
        case eBFTGatherMine: return used ? nullptr : _imgMine;
        case eBFTCamp: return used ? nullptr : _imgCamp;
        case eBFTShrine: return used ? nullptr : _imgShrine;
        case eBFTKingMine: return used ? nullptr : _imgKingMine;
        case eBFTAcolyte: return used ? nullptr : _imgAcolyte;
        default: return nullptr;
    }
}

// Cells count against the axes: on the full map, two cells past the centre in x is 2 * 14 to the
// negative side, at -28.
Vec3 uiControlMapView::TilePosition(int32_t x, int32_t y) const {
    const glm::ivec2 centre = _bHeroCenter ? _avatarBlock : glm::ivec2(kBlocksPerSide / 2);
    return {Vec2(centre - glm::ivec2(x, y)) * (_bHeroCenter ? kMiniMapPitch : kFullMapPitch), 0};
}

// Uses the block stored by the last `UpdateUIInfo`. Going through the layer's transform brings in
// the turn of the content.
Vec3 uiControlMapView::GetAvatarPosition() const {
    return _objectsTF->TransformPoint(TilePosition(_avatarBlock.x, _avatarBlock.y));
}

void uiControlMapView::CreateMinMapBlock(int32_t x, int32_t y, const Sprite* sprite, float alpha, Node* parent) {
    Node* tile = sprite ? AllocateBlockImg(parent) : nullptr;
    if (!tile) return;
    // A pooled tile still carries the name, colour, sprite and place of its last use, so all of
    // them are set again.
    tile->SetName(Format("mmb_{0}_{1}", x, y));
    Image* image = tile->Require<Image>();
    image->SetColor(Color::White().WithAlpha(alpha));
    image->SetSprite(sprite);
    tile->SetLocalScale(1);
    tile->SetLocalPosition(TilePosition(x, y));
}

Node* uiControlMapView::AllocateBlockImg(Node* parent) {
    // Kept in a local because `Layers` returns a new array, into which the iterators point. A
    // parent that is not a layer makes `at` throw.
    const auto layers = Layers();
    auto& pool = listFreeImgMemory.at(std::ranges::find(layers, parent) - layers.begin());
    if (!pool.empty()) {
        Node* tile = pool.back();
        pool.pop_back();
        tile->SetActive(true);
        return tile;
    }
    // The new tile enters no pool now; the next `FreeAllBlockImg` finds it among the layer's
    // children.
    return Instantiate(Tables()->Load("uiMinmapBlock"), parent);
}

// Rebuilds the pools from the layers' children instead of adding to them, so a second call lists
// no tile twice. Anything else placed under a layer would be handed out as a tile.
void uiControlMapView::FreeAllBlockImg() {
    for (size_t layer = 0; layer < listFreeImgMemory.size(); ++layer) {
        // Reversed, so that tiles are taken in drawing order.
        auto& pool = listFreeImgMemory[layer] = Layers()[layer]->Children();
        std::ranges::reverse(pool);
        for (Node* tile : pool) tile->SetActive(false);
    }
}

}  // namespace tarnvale
