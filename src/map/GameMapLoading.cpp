// Setting a level up from the run record, and tearing it down.
#include "core/app/GameApplication.h"
#include "core/base/GobalFun.h"
#include "data/DataManager.h"
#include "data/tables/MapLevelConfig.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "map/GameMap.h"
#include "map/GameMapBlock.h"
#include "map/SceneSkin.h"
#include "net/wire/PlayerRecords.h"

namespace tarnvale {
namespace {

enum LoadingStep : int32_t {
    kLetWindowShow,
    kFindLevel,
    kLoadSkin,
    kLoadLayout,
    kLoadArtAddon,
    kRegisterBlocks,
    kPreload,
    kSettle,
    kHoldWindow,
};

constexpr float kFirstStepSeconds = 0.25f;
constexpr float kLeastLoadingSeconds = 3;

/// A fixture of the dungeon scene. The first level makes it, from the template of that name if there is one.
Node* SceneFixture(std::string_view name) {
    Node* root = IGameMap::SceneRoot();
    if (Node* existing = root->Find(name)) return existing;
    Node* node = Instantiate(LoadTemplate(Format("prefabs/scene/{0}", name)), root);
    if (!node) return Node::Create(name, root);
    node->SetName(name);
    return node;
}

/// The server decides, level by level, which of these are there.
bool IsEventFunc(_eBFuncType func) {
    return func >= eBFTMaplevelConfig && func < eBFTMaplevelConfigMax;
}

}  // namespace

GameMap::GameMap() {
    GameMap::Initialize();
}

void GameMap::Initialize() {
    IGameMap::Initialize();
    _stCMInfo.reset();
    _levelConfig = nullptr;
    _goArtAddon = nullptr;
    _loadingFailed = false;
    _fTime = 0;
    for (auto& row : _arrBlockMaskFlag) row.fill(true);
    _helpPathEnable = SceneFixture("help_pathenable");
    _helpPathUnable = SceneFixture("help_pathunable");
    _helpPathNode = SceneFixture("help_path");
    _underfloorEffectEye = SceneFixture("underflooreffect0");
    _underfloorEffectEye->SetActive(true);
    HideSelectBlock();
}

void GameMap::Destory() {
    if (_goArtAddon) _goArtAddon->Destroy();
    ClearAllPathEffect();
    IGameMap::Destory();
}

void GameMap::StartLoading(std::shared_ptr<_stCopymapInfo> copymapinfo) {
    _stCMInfo = std::move(copymapinfo);
    _loadingFinish = _loadingFailed = false;
    _loadingStep = kLetWindowShow;
    listNeedOpenHidden.clear();
    _fLoadingStartTime = Time::RealTime();
}

float GameMap::GetLoadingPercent() const {
    return static_cast<float>(_loadingStep) / static_cast<float>(kHoldWindow);
}

void GameMap::UpdateLoading() {
    const float elapsed = Time::RealTime() - _fLoadingStartTime;
    if (_loadingFailed || (_loadingStep == kLetWindowShow && elapsed <= kFirstStepSeconds)) return;
    if (_loadingStep == kHoldWindow) {
        _loadingFinish = elapsed >= kLeastLoadingSeconds;
        return;
    }
    try {
        _loadingFailed = !RunLoadingStep();
    } catch (const AssetError& error) {
        Log::Error("{0}", error.what());
        _loadingFailed = true;
    }
    if (!_loadingFailed) ++_loadingStep;
}

bool GameMap::RunLoadingStep() {
    switch (_loadingStep) {
        case kFindLevel: return FindLevelConfig();
        // Without a skin or a layout the level is simply empty, and can be left.
        case kLoadSkin: LoadSceneSkin(_levelConfig->idSceneSkinTemplate); return true;
        case kLoadLayout: LoadScene(GetSceneId()); return true;
        case kLoadArtAddon: LoadArtAddon(); return true;
        case kRegisterBlocks: RegisterBlocks(); return true;
        case kPreload: PreloadResouces(); return true;
        default: return true;
    }
}

bool GameMap::FindLevelConfig() {
    _levelConfig = Tables()->GetMapLevelConfig()->GetMapLevelData(_stCMInfo->getCurrentCopymapType(), GetMapLevel());
    if (!_levelConfig) Log::Error("Level Config Error {0} {1}", uint32_t{_stCMInfo->ucActivity}, GetMapLevel());
    return _levelConfig != nullptr;
}

void GameMap::LoadArtAddon() {
    if (App()->GetGraphicLevel() == 0 || !_mapBlocks) return;
    _goArtAddon = Instantiate(LoadTemplate(Format("prefabs/scene/art_addon_{0}", GetSceneId())), _mapBlocks);
    if (!_goArtAddon) return;
    _goArtAddon->SetName("artaddon");
    _goArtAddon->SetLocalPosition(Vec3(0));
}

void GameMap::RegisterBlocks() {
    listBetterSpawn.clear();
    GenerateGameMap(SceneBuilder::sBlocksNodeName);
    GenerateGameMap(SceneBuilder::sWallNodeName);
    if (!listBetterSpawn.empty())
        _vecSpawnPoint = listBetterSpawn[GobalFun::GetRandom(0, static_cast<int32_t>(listBetterSpawn.size()))];
}

MapBlockInfo* GameMap::NewMapBlock(Node* node) {
    GameMapBlock* block = node->AddComponent<GameMapBlock>();
    block->SetGameMap(this);
    return block;
}

void GameMap::GenerateGameMapBlock(Node* node) {
    auto* block = node->GetComponent<GameMapBlock>();
    if (!block) return;
    const int32_t x = block->_xBlock;
    const int32_t y = block->_yBlock;
    if (!IsInsideGrid(x, y)) return Log::Error("Generate Game Map Error!");
    if (block->_funcType == eBFTSpawn) listBetterSpawn.push_back(node->Position());
    _arrMapBlocks[x][y] = block;

    const bool absent = IsEventFunc(block->_funcType) && GetBlockExtData(x, y) == 0;
    if (!absent && !IsBlockClear(x, y)) return SetBlockOpenFlag(x, y, block->IsWalkEanble());

    if (block->IsMonsterBlock()) block->ClearMonster();
    if (block->_funcType == eBFTOpenHiddenArea) listNeedOpenHidden.emplace_back(x, y);
    const bool gone = absent || !block->IsClearAlwayWall();
    block->Clear(gone);
    SetBlockOpenFlag(x, y, gone);
}

void GameMap::PreloadResouces() {
    if (!_sceneConfig) return;
    IGameMap::PreloadResouces();
    for (const MapBlockInfo* each : GetMapBlocks()) {
        GameMapBlock* block = GetGameMapBlock(each->_xBlock, each->_yBlock);
        const bool used = IsBlockClear(block->_xBlock, block->_yBlock);
        block->PreloadResouces(used);
        block->PreloadResoucesFinish(used);
    }
    for (const glm::ivec2 opener : listNeedOpenHidden) GetGameMapBlock(opener.x, opener.y)->OpenHiddenArea();
}

}  // namespace tarnvale
