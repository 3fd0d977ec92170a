#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class GameMap;
class GameMapBlock;
class Sprite;

/// Draws the explored part of the level with pooled tiles: around the avatar, or whole.
///
/// Attributes: `hero-center`, `blocks` (how many across, around the avatar). The pictures are those of "minimap/".
class uiControlMapView : public uiGameWnd {
public:
    void Configure(const Element& element);
    void OnCreate() override;
    void OnUpdate() override;
    void UpdateUIInfo() override;

    /// Without a sprite no tile is taken.
    void CreateMinMapBlock(int32_t x, int32_t y, const Sprite* sprite, float alpha, Node* parent);
    Node* AllocateBlockImg(Node* parent);
    void FreeAllBlockImg();
    /// Where the avatar is drawn, in screen pixels.
    Vec3 GetAvatarPosition() const;

private:
    /// By the sides that something touches: 2 for x + 1, 4 for y - 1, 8 for x - 1 and 16 for y + 1.
    using SpritesBySides = std::array<const Sprite*, 31>;

    void DrawCell(const GameMap& map, int32_t x, int32_t y);
    void DrawFogEdge(const GameMap& map, int32_t x, int32_t y);
    const Sprite* ObjectSprite(const GameMapBlock& block) const;
    Vec3 TilePosition(int32_t x, int32_t y) const;
    std::array<Node*, 3> Layers() const { return {_blocksTF, _objectsTF, _sidesTF}; }

    bool _bHeroCenter = false;
    int32_t _nMaxBlockShow = 50;
    const Sprite* _imgHero = nullptr;
    const Sprite* _imgMonster = nullptr;
    const Sprite* _imgMonsterDoor = nullptr;
    const Sprite* _imgMonsterBoss = nullptr;
    const Sprite* _imgChest = nullptr;
    const Sprite* _imgChestOpen = nullptr;
    const Sprite* _imgThing = nullptr;
    const Sprite* _imgThingBreak = nullptr;
    const Sprite* _imgTransport = nullptr;
    const Sprite* _imgEnter = nullptr;
    const Sprite* _imgDoor = nullptr;
    const Sprite* _imgMine = nullptr;
    const Sprite* _imgTrader = nullptr;
    const Sprite* _imgHerbs = nullptr;
    const Sprite* _imgCamp = nullptr;
    const Sprite* _imgShrine = nullptr;
    const Sprite* _imgKingMine = nullptr;
    const Sprite* _imgAcolyte = nullptr;
    SpritesBySides _arrWall{};
    SpritesBySides _arrSide{};

    Node* _Content = nullptr;
    Node* _blocksTF = nullptr;
    Node* _objectsTF = nullptr;
    Node* _sidesTF = nullptr;
    Node* _tfDirect = nullptr;
    /// The free tiles of each of `Layers`.
    std::array<std::vector<Node*>, 3> listFreeImgMemory;
    glm::ivec2 _avatarBlock{0};
};

}  // namespace tarnvale
