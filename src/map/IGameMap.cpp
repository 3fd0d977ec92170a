#include "map/IGameMap.h"

#include "data/LayoutCell.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/host/Calendar.h"
#include "engine/scene/Scene.h"
#include "engine/world/MeshRenderer.h"
#include "map/MapBlockInfo.h"
#include "map/SceneSkin.h"

namespace tarnvale {
namespace {

constexpr Vec3 kDefaultSpawnPoint{3.2f, 0, 3.2f};

enum LoadingStep : int32_t { kLoadSkin, kLoadLayout, kRegisterBlocks, kPreload };

void HideFloor(const MapBlockInfo* block) {
    if (!block) return;
    for (MeshRenderer* mesh : block->GetNode()->GetComponentsInChildren<MeshRenderer>()) mesh->SetEnabled(false);
}

}  // namespace

IGameMap::IGameMap() : _random(Calendar::LocalNow().millisecond) {
    IGameMap::Initialize();
}

void IGameMap::Initialize() {
    _loadingStep = 0;
    _loadingFinish = true;
    _sceneConfig = nullptr;
    _mapBlocks = nullptr;
    _vecSpawnPoint = kDefaultSpawnPoint;
    for (int32_t x = 0; x < SceneBuilder::sMaxBlockRow; ++x) {
        _arrMapBlocks[x].fill(nullptr);
        for (int32_t y = 0; y < SceneBuilder::sMaxBlockCol; ++y) _arrBlockOpenFlag[x][y] = {x, y, true};
    }
}

void IGameMap::Destory() {
    for (MapBlockInfo* block : GetMapBlocks()) block->Destory();
    if (_sceneConfig) _sceneConfig->GetNode()->Destroy();
    Initialize();
}

Node* IGameMap::SceneRoot() {
    return Scene::Current().Root()->Require("GameScene/Adventure");
}

SceneSkin* IGameMap::getSceneConfig() const {
    return _sceneConfig;
}

MapBlockInfo* IGameMap::GetMapBlock(int32_t x, int32_t y) const {
    return IsInsideGrid(x, y) ? _arrMapBlocks[x][y].Get() : nullptr;
}

std::vector<MapBlockInfo*> IGameMap::GetMapBlocks() const {
    std::vector<MapBlockInfo*> blocks;
    for (const auto& row : _arrMapBlocks) {
        for (MapBlockInfo* block : row) {
            if (block) blocks.push_back(block);
        }
    }
    return blocks;
}

void IGameMap::StartLoading(uint32_t idSkin, uint32_t idScene) {
    _idSceneSkin = idSkin;
    _idSceneLevel = idScene;
    _loadingStep = 0;
    _loadingFinish = false;
}

void IGameMap::UpdateLoading() {
    switch (_loadingStep++) {
        case kLoadSkin: LoadSceneSkin(_idSceneSkin); break;
        case kLoadLayout: LoadScene(_idSceneLevel); break;
        case kRegisterBlocks: GenerateGameMap(SceneBuilder::sBlocksNodeName); break;
        case kPreload: PreloadResouces(); break;
        default:
            for (MapBlockInfo* block : GetMapBlocks()) block->Show(true);
            _loadingFinish = true;
    }
}

bool IGameMap::LoadSceneSkin(uint32_t idSkin) {
    const std::string path = Format("sceneskin\\skin ({0})", idSkin);
    Node* skin = Instantiate(LoadTemplate(path), SceneRoot());
    _sceneConfig = skin ? skin->GetComponent<SceneSkin>() : nullptr;
    if (!_sceneConfig) {
        Log::Error("{0} not found!", path);
        if (skin) skin->Destroy();
        return false;
    }
    skin->SetName(SceneBuilder::sRootName);
    skin->SetLocalPosition(Vec3(0));
    return true;
}

bool IGameMap::LoadScene(uint32_t idScene) {
    if (!_sceneConfig) return false;
    const CsvReader layout(LayoutPath(idScene), false);
    if (!layout.isValid()) return false;
    SceneBuilder builder;
    builder.SetGameMap(this);
    builder.BuildGameScene(*_sceneConfig, layout);
    _mapBlocks = _sceneConfig->GetNode();
    return true;
}

MapBlockInfo* IGameMap::NewMapBlock(Node* node) {
    MapBlockInfo* block = node->AddComponent<MapBlockInfo>();
    block->SetGameMap(this);
    return block;
}

void IGameMap::GenerateGameMap(std::string_view nodeName) {
    const Node* parent = _sceneConfig && _mapBlocks ? _mapBlocks->Find(nodeName) : nullptr;
    if (!parent) return;
    for (const Node* row : parent->Children()) {
        for (Node* node : row->Children()) {
            if (Contains(node->Name(), SceneBuilder::sCol)) GenerateGameMapBlock(node);
        }
    }
}

void IGameMap::GenerateGameMapBlock(Node* node) {
    MapBlockInfo* block = node->GetComponent<MapBlockInfo>();
    if (!block) return;
    if (!IsInsideGrid(block->_xBlock, block->_yBlock)) return Log::Info("Generate GenerateGameMapBlockError!");
    if (block->_funcType == eBFTSpawn) _vecSpawnPoint = node->Position();
    _arrMapBlocks[block->_xBlock][block->_yBlock] = block;
    _arrBlockOpenFlag[block->_xBlock][block->_yBlock].IsWall = !block->IsWalkEanble();
}

// An area's own block covers the whole area, and the exit's object brings a floor of its own.
void IGameMap::PreloadResouces() {
    for (const MapBlockInfo* block : GetMapBlocks()) {
        if (block->_funcType == eBFTNextLevel) HideFloor(block);
        if (!block->HasAreaFlag()) continue;
        for (const glm::ivec2 cell : block->GetEffectBlockList()) HideFloor(GetMapBlock(cell.x, cell.y));
    }
}

}  // namespace tarnvale
