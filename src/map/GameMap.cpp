/*
 * Answers questions about the current dungeon level and acts on the avatar's moves in it. Two
 * sources are combined: the run record, whose packed words tell what each block holds and whether
 * it is cleared, and the grid of block objects in the scene. FindBlockWord links a cell to its
 * word, and the same index leads to the block's extension data. The rest shows the way: path
 * markers, the selection marks and the cells in sight.
 */
#include "map/GameMap.h"

#include <algorithm>

#include "core/app/GameApplication.h"
#include "core/base/AudioManager.h"
#include "core/screens/Screens.h"
#include "data/tables/MapLevelConfig.h"
#include "engine/assets/Template.h"
#include "engine/scene/Time.h"
#include "map/GameMapBlock.h"
#include "map/KXPrefabFactory.h"
#include "model/Player.h"
#include "net/wire/PlayerRecords.h"

namespace tarnvale {
namespace {

using Run = _stCopymapInfo;

/// In blocks.
constexpr int32_t kSightRadius = 5;
constexpr float kArrowReachSquared = 0.5f;
constexpr Vec3 kArrowOffset{0, 0.025f, 0};
constexpr Vec3 kTargetOffset{0.15f, 0.5f, 0.15f};
constexpr Vec3 kSelectOffset{0, 0.05f, 0};

// A zero word stands for no block. The comparison minds the sign, so a negative coordinate matches
// nothing.
bool IsWordOf(uint32_t word, int32_t x, int32_t y) {
    return word != 0 && std::cmp_equal(Run::getBlockX(word), x) && std::cmp_equal(Run::getBlockY(word), y);
}

// The order matters: GetNearOpenBlock takes the first open side.
std::array<glm::ivec2, 4> Sides(int32_t x, int32_t y) {
    return {{{x - 1, y}, {x, y - 1}, {x + 1, y}, {x, y + 1}}};
}

}  // namespace

uint32_t GameMap::GetMapLevel() const {
    return _stCMInfo ? _stCMInfo->uLevel : 0;
}

uint32_t GameMap::GetSceneId() const {
    // The scene list is indexed by the level's own number, so it is checked against the list's
    // size; 0 means no scene.
    if (!_stCMInfo || !_levelConfig || _levelConfig->uCopymapLevel >= _stCMInfo->arrCopymapSceneId.size()) return 0;
    return _stCMInfo->arrCopymapSceneId[_levelConfig->uCopymapLevel];
}

bool GameMap::IsBlockClear(int32_t x, int32_t y) const {
    return _stCMInfo && std::ranges::any_of(_stCMInfo->arrCopymapBlockData, [&](uint32_t word) {
               return Run::isBlockClear(word) && IsWordOf(word, x, y);
           });
}

// True as soon as one cleared block has the function, even if others with it are not cleared.
bool GameMap::IsFuncClear(_eBFuncType func) const {
    return _stCMInfo && std::ranges::any_of(_stCMInfo->arrCopymapBlockData, [&](uint32_t word) {
               return Run::isBlockClear(word) && Run::getBlockFunc(word) == static_cast<uint32_t>(func);
           });
}

std::optional<size_t> GameMap::FindBlockWord(int32_t x, int32_t y) const {
    for (size_t i = 0; _stCMInfo && i < _stCMInfo->arrCopymapBlockData.size(); ++i) {
        if (IsWordOf(_stCMInfo->arrCopymapBlockData[i], x, y)) return i;
    }
    return std::nullopt;
}

uint32_t GameMap::GetBlockExtData(int32_t x, int32_t y) const {
    const std::optional<size_t> index = FindBlockWord(x, y);
    if (!index) return 0;
    const uint32_t func = Run::getBlockFunc(_stCMInfo->arrCopymapBlockData[*index]);
    const uint32_t value = _stCMInfo->arrCopymapExtendData[*index][0];
    // For monsters the value is packed and only the monster's id is returned; for other functions
    // it comes back whole. A result of 0 can also mean that the cell has no word.
    return func >= eBFTMonsterNormal && func <= eBFTMonsterMax ? Run::getExtendDataMonsterId(value) : value;
}

void GameMap::SetBlockExtData(int32_t x, int32_t y, uint32_t uData1, uint32_t uData2, uint32_t uData3, uint32_t uData4,
                              uint32_t uData5) {
    if (const std::optional<size_t> index = FindBlockWord(x, y))
        _stCMInfo->setExtendDataMonsterHPLosePercent(static_cast<uint32_t>(*index), uData1, uData2, uData3, uData4,
                                                     uData5);
}

GameMapBlock* GameMap::GetGameMapBlock(int32_t x, int32_t y) const {
    // NewMapBlock makes no other kind.
    return static_cast<GameMapBlock*>(GetMapBlock(x, y));
}

// If several blocks share the function, the first in grid order is returned.
GameMapBlock* GameMap::GetGameMapBlock(_eBFuncType func) const {
    for (const auto& row : _arrMapBlocks) {
        for (const MapBlockInfo* block : row) {
            if (block && block->_funcType == func) return GetGameMapBlock(block->_xBlock, block->_yBlock);
        }
    }
    return nullptr;
}

bool GameMap::IsBlockRealWall(int32_t x, int32_t y) const {
    const GameMapBlock* block = GetGameMapBlock(x, y);
    // A cell without a block counts as a wall here, whereas IsEmptyBlock calls it empty if it lies
    // inside the grid.
    if (!block) return true;
    return block->_funcType == eBFTNone && !block->GetFuncObject() && !block->GetFuncMainBlock() && !IsBlockOpen(x, y);
}

bool GameMap::IsEmptyBlock(int32_t x, int32_t y) const {
    const GameMapBlock* block = GetGameMapBlock(x, y);
    return block ? block->IsEmptyBlock() : IsInsideGrid(x, y);
}

bool GameMap::IsBlockDeadLock(int32_t x, int32_t y) const {
    // GetNearOpenBlock gives back the cell itself when none of its four sides is open.
    return !IsBlockOpen(x, y) || GetNearOpenBlock(x, y) == Vec2(x, y);
}

Vec2 GameMap::GetEnterBlockIDX() const {
    const GameMapBlock* exit = GetGameMapBlock(eBFTNextLevel);
    // Without an exit block the result is the grid's maximum row and column, so callers get no
    // separate sign of failure.
    return exit ? Vec2(exit->_xBlock, exit->_yBlock) : Vec2(SceneBuilder::sMaxBlockRow, SceneBuilder::sMaxBlockCol);
}

Vec2 GameMap::GetNearOpenBlock(int32_t x, int32_t y) const {
    for (const glm::ivec2& side : Sides(x, y)) {
        if (IsBlockOpen(side.x, side.y)) return side;
    }
    return Vec2(x, y);
}

void GameMap::SetAllDangerArea(bool bSet) {
    for (const MapBlockInfo* each : GetMapBlocks()) {
        if (!each->IsMNBlock()) continue;
        GameMapBlock* block = GetGameMapBlock(each->_xBlock, each->_yBlock);
        // Each such block becomes the one entry passed for its own area, or null clears it.
        block->ResetDangerAreaList(bSet ? block : nullptr);
        block->SetDangerColor(bSet);
    }
}

void GameMap::OnReachBlock(int32_t x, int32_t y) {
    if (IsInsideGrid(x, y)) {
        for (int32_t i = -kSightRadius; i <= kSightRadius; ++i) {
            for (int32_t j = -kSightRadius; j <= kSightRadius; ++j) {
                // The radius itself is excluded: an offset of 4 and 2 gives 20 and is uncovered, 3
                // and 4 gives 25 and is not. Each cell is checked against the grid, as the circle
                // can reach over its edge.
                if (i * i + j * j < kSightRadius * kSightRadius && IsInsideGrid(x + i, y + j))
                    _arrBlockMaskFlag[x + i][y + j] = false;
            }
        }
        const auto underfoot = std::ranges::find_if(_arrPathEffect, [&](const Node* marker) {
            // A marker that is already gone gets an offset whose square is 3, too far to match.
            const Vec3 offset = marker ? marker->Position() - GetBlockPosition(Vec2(x, y)) : Vec3(1);
            return glm::dot(offset, offset) < kArrowReachSquared;
        });
        if (underfoot != _arrPathEffect.end()) {
            (*underfoot)->Destroy();
            _arrPathEffect.erase(underfoot);
        }
    }
    Screens().Help().OnEnterGameBlock(x, y);
    Screens().Nolve().UpdateMiniMapView();
}

void GameMap::TransportTo(_eBFuncType func, bool bNear) {
    const GameMapBlock* block = GetGameMapBlock(func);
    Player* player = LocalPlayer();
    if (!block || !player) return;
    // Asking for a near cell still gives the block's own cell if no side of it is open.
    const Vec2 cell = bNear ? GetNearOpenBlock(block->_xBlock, block->_yBlock) : Vec2(block->_xBlock, block->_yBlock);
    player->TransportTo(GetBlockPosition(cell));
    Audio()->Play(AudioEffect, "chuansong2");
}

void GameMap::SetTraderCoolTime(float fSeconds) {
    // Kept as a point in time, so nothing has to count down.
    _fCoolFinishTime = Time::RealTime() + fSeconds;
}

bool GameMap::IsTraderCoolTime() const {
    return _fCoolFinishTime >= Time::RealTime();
}

void GameMap::SetSelectBlock(Vec3 point) {
    const Vec2 cell = GetBlockIndex(point);
    const GameMapBlock* block = GetGameMapBlock(FloatToInt(cell.x), FloatToInt(cell.y));
    Player* player = LocalPlayer();
    // Both marks are needed, since one is shown and the other hidden.
    if (!block || !player || !_helpPathEnable || !_helpPathUnable) return;
    // This is a request to the player to move as well as a test, so it is made just once.
    const bool reachable = player->TryMoveTarget(point);
    // A reachable exit block gets no mark, though its marker is still moved there.
    _helpPathEnable->SetActive(reachable && block->_funcType != eBFTNextLevel);
    _helpPathUnable->SetActive(!reachable);
    (reachable ? _helpPathEnable : _helpPathUnable)->SetPosition(GetBlockPosition(cell) + kSelectOffset);
}

void GameMap::HideSelectBlock() {
    if (_helpPathEnable) _helpPathEnable->SetActive(false);
    if (_helpPathUnable) _helpPathUnable->SetActive(false);
}

// Makes a marker under the path node and lists it, so that OnReachBlock and ClearAllPathEffect can
// remove it. Returns null, with nothing listed, if the template gives no node.
Node* GameMap::AddPathMarker(std::string_view path, Vec3 position) {
    Node* marker = Instantiate(LoadTemplate(path), _helpPathNode);
    if (!marker) return nullptr;
    marker->SetName("path");
    marker->SetLocalPosition(position);
    _arrPathEffect.emplace_back(marker);
    return marker;
}

void GameMap::AddPathEffect(Vec3 point, Vec3 target) {
    // The arrow is turned after it has been placed, because the direction depends on where it
    // stands.
    if (Node* arrow = AddPathMarker(KXPrefabFactory::sPathFlag, point + kArrowOffset)) arrow->LookAt(target);
}

void GameMap::AddPathTargetEffect(Vec3 point) {
    AddPathMarker(KXPrefabFactory::sPathTargetFlag, point + kTargetOffset);
}

void GameMap::ClearAllPathEffect() {
    // The exchange empties the member before the first marker is destroyed, so the loop walks a
    // list that nothing else can change.
    for (Node* marker : std::exchange(_arrPathEffect, {})) {
        if (marker) marker->Destroy();
    }
}

}  // namespace tarnvale
