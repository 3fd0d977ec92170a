#include "map/MapBlockInfo.h"

#include "engine/assets/Template.h"
#include "engine/world/MeshRenderer.h"
#include "map/IGameMap.h"
#include "map/MapProps.h"
#include "map/SceneSkin.h"

namespace tarnvale {

Node* MapBlockInfo::GetFuncObject() const {
    return _objMapViewFuncObject;
}

bool MapBlockInfo::IsClearAlwayWall() const {
    switch (_funcType) {
        case eBFTChestNormal:
        case eBFTChestMiddle:
        case eBFTChestLarge:
        case eBFTBreakBox:
        case eBFTTrader:
        case eBFTGatherMine:
        case eBFTCamp:
        case eBFTShrine:
        case eBFTKingMine:
        case eBFTAcolyte: return true;
        default: return false;
    }
}

void MapBlockInfo::Clear(bool bClearFunc) {
    _bClearFlag = true;
    if (bClearFunc) _funcType = eBFTNone;
    if (!IsClearAlwayWall()) _openType = IsHide() ? eBlockWalkEnableHidden : eBlockWalkEnable;
}

int32_t MapBlockInfo::GetBlockAreaSize() const {
    if (_uBEFFlag & eBEF16Block) return 4;
    if (_uBEFFlag & eBEF25Block) return 5;
    return _uBEFFlag & eBEF36Block ? 6 : 3;
}

std::vector<Vec2> MapBlockInfo::GetEffectBlockList() const {
    const Vec2 cell(_xBlock, _yBlock);
    if (HasAreaFlag()) return GetNearBlock(cell, GetBlockAreaSize());
    return {cell + Vec2(-1, 0), cell + Vec2(0, -1), cell + Vec2(1, 0), cell + Vec2(0, 1)};
}

std::vector<Vec2> MapBlockInfo::GetNearBlock(Vec2 centre, int32_t size) {
    const int32_t first = -((size - 1) / 2);
    std::vector<Vec2> cells;
    for (int32_t i = first; i < first + size; ++i) {
        for (int32_t j = first; j < first + size; ++j) {
            if (i != 0 || j != 0) cells.push_back(centre + Vec2(i, j));
        }
    }
    return cells;
}

void MapBlockInfo::EnterFallEffect() {
    if (auto* motion = GetNode()->GetComponent<BlockFallAndBackAnim>()) motion->Enter();
}

void MapBlockInfo::PreloadPrefabs() {
    if (_funcType == eBFTNone || _funcType == eBFTFixBuildOpen || _funcType == eBFTFixBuildClose) return;
    if (const SceneSkin* skin = _gameMap->getSceneConfig())
        _prefabMapViewFuncObject = SceneSkin::At(skin->arrFuncPrefabs, _funcType);
}

void MapBlockInfo::Show(bool bShow) {
    PreloadPrefabs();
    GetNode()->SetActive(bShow);
    if (bShow) CreateFuncObject();
}

bool MapBlockInfo::CreateFuncObject() {
    if (!_prefabMapViewFuncObject || _objMapViewFuncObject) return false;
    _objMapViewFuncObject =
        Instantiate(_prefabMapViewFuncObject, GetNode()->Position(), GetNode()->Rotation(), GetNode());
    _objMapViewFuncObject->SetName("func");
    return true;
}

void MapBlockInfo::SetOverrideColor(const Color& color) {
    Tint(_objMapViewFuncObject, color);
}

// Every renderer has a material of its own, which goes with it.
void MapBlockInfo::Tint(const Node* branch, const Color& color) {
    if (!branch) return;
    for (const MeshRenderer* mesh : branch->GetComponentsInChildren<MeshRenderer>()) mesh->GetMaterial()->color = color;
}

}  // namespace tarnvale
