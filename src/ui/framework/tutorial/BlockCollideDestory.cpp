/*
 * Each update compares the player's block with the marker's own and with extra ones, and destroys
 * the marker's node on a match.
 */
#include "ui/framework/tutorial/BlockCollideDestory.h"

#include "core/app/GameApplication.h"
#include "engine/scene/Node.h"
#include "map/IGameMap.h"
#include "model/Player.h"

namespace tarnvale {

void BlockCollideDestory::OnUpdate() {
    const Player* player = LocalPlayer();
    // Without a player or map the marker waits.
    if (!player || !App()->GetGameMap()) return;
    const Vec2 avatar = IGameMap::GetBlockIndex(player->GetPosition());
    const bool onMarker = avatar == IGameMap::GetBlockIndex(GetNode()->Position());
    if (onMarker || std::ranges::find(listCollideBlock, avatar) != listCollideBlock.end()) GetNode()->Destroy();
}

}  // namespace tarnvale
