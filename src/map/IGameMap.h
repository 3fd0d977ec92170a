#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/scene/Handle.h"
#include "map/PathFinder.h"
#include "map/SceneBuilder.h"

namespace tarnvale {

class MapBlockInfo;
class Node;
class SceneSkin;

/// A level's grid of blocks. Block x runs along the world's x axis, block y along its z axis.
///
/// By itself it loads a skin and a layout and shows them; `GameMap` adds what a run needs.
class IGameMap {
public:
    IGameMap();
    virtual ~IGameMap() = default;

    virtual void Initialize();
    /// Adds the block component to a node that the builder has made.
    virtual MapBlockInfo* NewMapBlock(Node* node);
    /// Takes the level out of the scene.
    virtual void Destory();
    /// Runs the next step of loading.
    virtual void UpdateLoading();
    /// Enters a built block in the grids.
    virtual void GenerateGameMapBlock(Node* node);
    virtual void PreloadResouces();

    void StartLoading(uint32_t idSkin, uint32_t idScene);
    bool LoadSceneSkin(uint32_t idSkin);
    bool LoadScene(uint32_t idScene);
    /// Enters every block under that child of the level's root.
    void GenerateGameMap(std::string_view nodeName);

    /// The centre of a block.
    static Vec3 GetBlockPosition(Vec2 block) {
        return {kWidth * (block.x - kCentre.x), 0, kWidth * (block.y - kCentre.y)};
    }
    /// The block that holds a point, even outside the grid.
    static Vec2 GetBlockIndex(Vec3 point) {
        return {std::ceil((point.x - kWidth / 2) / kWidth + kCentre.x),
                std::ceil((point.z - kWidth / 2) / kWidth + kCentre.y)};
    }
    static bool IsInsideGrid(int32_t x, int32_t y) { return IsInsideBlockGrid(x, y); }
    static Node* SceneRoot();

    SceneSkin* getSceneConfig() const;
    Random& GetRandom() { return _random; }
    MapBlockInfo* GetMapBlock(int32_t x, int32_t y) const;
    /// In row order.
    std::vector<MapBlockInfo*> GetMapBlocks() const;
    Vec3 GetPlayerSpawnPoint() const { return _vecSpawnPoint; }
    bool IsLoadingFinish() const { return _loadingFinish; }
    std::vector<Vec2> findPath(Vec2 from, Vec2 to) const { return FindPath(_arrBlockOpenFlag, from, to); }

    Handle<SceneSkin> _sceneConfig;
    /// The root of the built level, which is the skin's instance.
    Handle<Node> _mapBlocks;
    BlockGrid<MyPathNode> _arrBlockOpenFlag;
    BlockGrid<Handle<MapBlockInfo>> _arrMapBlocks;
    Vec3 _vecSpawnPoint{0};
    bool _loadingFinish = true;
    int32_t _loadingStep = 0;

private:
    static constexpr float kWidth = SceneBuilder::sBlockWidth;
    static constexpr Vec2 kCentre{SceneBuilder::sMaxBlockRow * 0.5f, SceneBuilder::sMaxBlockCol * 0.5f};

    uint32_t _idSceneLevel = 0;
    uint32_t _idSceneSkin = 0;
    Random _random;
};

}  // namespace tarnvale
