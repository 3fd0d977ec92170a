#pragma once

#include "engine/scene/Handle.h"
#include "map/MapBlockInfo.h"

namespace tarnvale {

class Player;

/// A block of a dungeon level, which reacts to the avatar.
class GameMapBlock : public MapBlockInfo {
public:
    /// With `bIncludeOwner` the block's last owner answers for it.
    bool IsOpen(bool bIncludeOwner = false) const;
    /// `bRealEnter` is false when the avatar acts on the block from beside it.
    void OnEnter(Player* player, bool bRealEnter);
    void OnLeave(Player* player);
    /// The fight against this block's monster was won.
    void OnKillMonster();

    GameMapBlock* GetFuncMainBlock() const { return _blockOwner.Get(); }
    void SetFuncMainBlock(GameMapBlock* block);
    /// Gives every block of this monster's danger area to `owner`, or frees them.
    void ResetDangerAreaList(GameMapBlock* owner);

    uint32_t _idMonster = 0;
    /// The monster or area block whose area this block lies in.
    Handle<GameMapBlock> _blockOwner;
};

}  // namespace tarnvale
