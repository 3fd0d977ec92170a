// TODO(connect GameMap)
#include "map/GameMap.h"
#include "map/GameMapBlock.h"

namespace tarnvale {

std::vector<Vec2> FindPath(const BlockGrid<MyPathNode>&, Vec2, Vec2) { return {}; }

bool MapBlockInfo::IsMNBlock() const { return false; }
std::vector<Vec2> MapBlockInfo::GetEffectBlockList() const { return {}; }

bool GameMapBlock::IsOpen(bool) const { return false; }
void GameMapBlock::OnEnter(Player*, bool) {}
void GameMapBlock::OnLeave(Player*) {}
void GameMapBlock::OnKillMonster() {}
void GameMapBlock::SetFuncMainBlock(GameMapBlock*) {}
void GameMapBlock::ResetDangerAreaList(GameMapBlock*) {}

void GameMap::StartLoading(std::shared_ptr<_stCopymapInfo> copymapinfo) { _stCMInfo = std::move(copymapinfo); }
void GameMap::UpdateLoading() {}
float GameMap::GetLoadingPercent() const { return 0; }
void GameMap::Process(float) {}
void GameMap::Destory() {}
GameMapBlock* GameMap::GetGameMapBlock(int32_t, int32_t) const { return nullptr; }
bool GameMap::IsBlockDeadLock(int32_t, int32_t) const { return false; }
Vec2 GameMap::GetEnterBlockIDX() const { return {SceneBuilder::sMaxBlockRow, SceneBuilder::sMaxBlockCol}; }
void GameMap::OnReachBlock(int32_t, int32_t) {}
void GameMap::AddPathEffect(Vec3, Vec3) {}
void GameMap::AddPathTargetEffect(Vec3) {}
void GameMap::ClearAllPathEffect() {}

}  // namespace tarnvale
