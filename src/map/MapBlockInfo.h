#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "map/BlockTypes.h"

namespace tarnvale {

class Element;
class IGameMap;

/// The state of one block of a level: its place, whether it can be walked on, and its function.
class MapBlockInfo : public Component {
public:
    /// Lets go of what the block holds, as its level is torn down.
    virtual void Destory() {}
    /// Switches the block on or off, and makes its function object when it is first shown.
    virtual void Show(bool bShow);
    virtual void PreloadPrefabs();

    void SetGameMap(IGameMap* map) { _gameMap = map; }
    Node* GetFuncObject() const;
    uint32_t GetBlockExtFlag() const { return _uBEFFlag; }
    void SetBlockExtFlag(uint32_t uFlag) { _uBEFFlag = uFlag; }

    bool IsClear() const { return _bClearFlag; }
    bool IsWalkEanble() const { return _openType == eBlockWalkEnable; }
    bool IsHide() const { return _openType == eBlockWalkDisableHidden || _openType == eBlockWalkEnableHidden; }
    void ClearHide() { _openType = _openType == eBlockWalkDisableHidden ? eBlockWalkDisable : eBlockWalkEnable; }
    bool IsMonsterBlock() const { return IsMonsterFunc(_funcType); }
    bool IsBossTeam() const { return _funcType == eBFTMonsterBoss; }
    /// What stands here stays in the way after it has been used.
    bool IsClearAlwayWall() const;
    /// Marks the block used, and with `bClearFunc` turns it into plain floor.
    void Clear(bool bClearFunc);

    bool HasAreaFlag() const { return _uBEFFlag & (eBEF9Block | eBEF16Block | eBEF25Block | eBEF36Block); }
    /// The block's function covers an area of several blocks.
    bool IsMNBlock() const { return IsMonsterBlock() || (_funcType != eBFTNone && HasAreaFlag()); }
    int32_t GetBlockAreaSize() const;
    /// The other cells of that area; without an area flag, the four beside the block. They may lie off the grid.
    std::vector<Vec2> GetEffectBlockList() const;
    /// The other cells of the square of `size` cells a side around a cell.
    static std::vector<Vec2> GetNearBlock(Vec2 centre, int32_t size);

    /// The block gives a little under the avatar's feet.
    void EnterFallEffect();
    /// Tints the function object.
    void SetOverrideColor(const Color& color);

    int32_t _xBlock = 0;
    int32_t _yBlock = 0;
    eBlockOpenType _openType = eBlockWalkEnable;
    _eBFuncType _funcType = eBFTNone;
    uint32_t _uBEFFlag = eBEFRandomTransportTarget;
    /// The function has been used.
    bool _bClearFlag = false;
    /// The function appeared when the avatar left a block.
    bool _bEventSpawn = false;
    IGameMap* _gameMap = nullptr;
    const Element* _prefabMapViewFuncObject = nullptr;
    Handle<Node> _objMapViewFuncObject;

protected:
    /// False when there is no template, or the object exists already.
    bool CreateFuncObject();
    static void Tint(const Node* branch, const Color& color);
};

}  // namespace tarnvale
