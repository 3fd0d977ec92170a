#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "map/BlockTypes.h"

namespace tarnvale {

class IGameMap;

/// The state of one block of a level: its place, whether it can be walked on, and its function.
class MapBlockInfo : public Component {
public:
    void SetGameMap(IGameMap* map) { _gameMap = map; }
    bool IsClear() const { return _bClearFlag; }
    bool IsWalkEanble() const { return _openType == eBlockWalkEnable; }
    bool IsMonsterBlock() const { return IsMonsterFunc(_funcType); }
    bool IsBossTeam() const { return _funcType == eBFTMonsterBoss; }
    /// The block's function covers an area of several blocks.
    bool IsMNBlock() const;
    /// The other cells of that area.
    std::vector<Vec2> GetEffectBlockList() const;

    int32_t _xBlock = 0;
    int32_t _yBlock = 0;
    eBlockOpenType _openType = eBlockWalkEnable;
    _eBFuncType _funcType = eBFTNone;
    uint32_t _uBEFFlag = eBEFRandomTransportTarget;
    /// The function has been used.
    bool _bClearFlag = false;
    IGameMap* _gameMap = nullptr;
};

}  // namespace tarnvale
