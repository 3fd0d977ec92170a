// What stands on a block, the danger areas around monsters, and hidden areas.
#include <algorithm>

#include "battle/IMolin.h"
#include "core/app/GameApplication.h"
#include "core/base/GobalFun.h"
#include "data/DataManager.h"
#include "data/tables/MapLevelConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/RobotConfig.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/world/Physics.h"
#include "engine/world/Signs.h"
#include "map/GameMap.h"
#include "map/GameMapBlock.h"
#include "map/KXPrefabFactory.h"
#include "map/MapProps.h"
#include "map/SceneSkin.h"
#include "model/Player.h"

namespace tarnvale {
namespace {

constexpr float kEliteScale = 1.3f;
constexpr float kBossScale = 1.6f;
constexpr float kStoryBossScale = 2;
// Values of uStageLevel whose boss gets the larger scale and the extra effect.
constexpr std::array<uint32_t, 4> kStoryStages{25, 35, 45, 60};
constexpr float kShadowOverBox = 1.2f;
constexpr Vec3 kShadowOffset{0, 0.2f, 0};
constexpr Vec3 kDecalOffset{0, 0.05f, 0};
constexpr int32_t kDecals = 3;
// Used when the monster has no box to measure.
constexpr float kBadgeHeight = 3.5f;
constexpr float kBadgeOverBox = 0.5f;

// The beat is started and cancelled by this name, so both must use the same one.
constexpr char kSpecIdle[] = "UpdateSpecIdlePerSecond";
constexpr float kSpecIdleSeconds = 5;
constexpr float kSpecIdleDistance = 5;
/// A block and the eight around it.
constexpr int32_t kTouchingSquare = 3;

// Returns null when nothing could be instantiated. The position is relative to the parent.
Node* AddPart(std::string_view path, std::string_view name, Node* parent, const Vec3& position) {
    Node* part = Instantiate(LoadTemplate(path), parent);
    if (!part) return nullptr;
    part->SetName(name);
    part->SetLocalPosition(position);
    return part;
}

// The first member stands for the whole team; null when there is none.
const MolinData* LeaderOf(const IPlayer& team) {
    const IMolin* leader = team.GetTeamMemberByIdx(0);
    return leader ? leader->GetData() : nullptr;
}

}  // namespace

// Returns false just when the level has no config. A template that cannot be found still counts as
// success.
bool GameMapBlock::PreloadResouces(bool bClear) {
    if (!GetGameMap()->GetLevelConfig()) return false;
    // Once used, a door or a block that stays a wall keeps its object, and other functions leave
    // none. An unused block shows any function below eBFTFuncMax.
    const bool shows = bClear ? _funcType == eBFTLockDoor || IsClearAlwayWall() : _funcType < eBFTFuncMax;
    if (_funcType == eBFTNone || !shows) return true;

    if (IsMonsterBlock()) {
        PrepareMonster();
        return true;
    }
    _prefabMapViewFuncObject = ChooseFuncTemplate();
    auto* sinking = _funcType == eBFTLockDoor ? GetNode()->GetComponent<BlockFallAndBackAnim>() : nullptr;
    if (sinking) sinking->Destroy();
    return true;
}

const Template* GameMapBlock::ChooseFuncTemplate() {
    const SceneSkin& skin = *_gameMap->getSceneConfig();
    // The index is signed and wide so that a kind of 0, less one, arrives as -1 and is logged
    // instead of wrapping round to a huge number.
    const auto entry = [this](const SceneSkin::Templates& list, int64_t index) {
        if (index < 0 || index >= std::ssize(list))
            Log::Error("The skin has no template {0} for block function {1}", index, int32_t{_funcType});
        return SceneSkin::At(list, index);
    };
    const auto any = [&](const SceneSkin::Templates& list) {
        return entry(list, _gameMap->GetRandom().Range(0, static_cast<int32_t>(list.size())));
    };
    // The record counts kinds from 1 and the lists from 0: kind 3 is entry 2. An untracked block
    // has 0 and ends up at -1.
    const auto kind = [this] { return int64_t{GetGameMap()->GetBlockExtData(_xBlock, _yBlock)} - 1; };
    switch (_funcType) {
        case eBFTBreakBox: return any(skin.arrBreakPrefabs);
        case eBFTTrap: return any(skin.arrTrapPrefabs);
        case eBFTGatherHerbs: return entry(skin.arrGatherHerbs, kind());
        case eBFTGatherMine: return entry(skin.arrGatherMine, kind());
        case eBFTNPC1:
        // This list starts at eBFTNPC1, whereas the default list is indexed by the function value
        // itself.
        case eBFTNPC2: return entry(skin.arrNpc, _funcType - eBFTNPC1);
        default: return entry(skin.arrFuncPrefabs, _funcType);
    }
}

void GameMapBlock::PrepareMonster() {
    _prefabMapViewFuncObject = nullptr;
    _idMonster = GetGameMap()->GetBlockExtData(_xBlock, _yBlock);
    std::shared_ptr<_stRoleInfo> team = Tables()->GetRobotConfig()->GetRobotData(_idMonster);
    if (!team) Log::Error("LOST MONSTER DATA{0}", _idMonster);
    // Team 0 stands for no monster, whatever the robot table holds.
    if (_idMonster == 0) return OnSpawnFailed();
    if (!team) return Log::Error("Unknow  map block monster id{0}", _idMonster);

    _monster = std::make_shared<IPlayer>();
    _monster->Create(std::move(team));
    // The monster looks like its leader. A team without a leader or a loadable template is treated
    // as a failed spawn.
    if (const MolinData* leader = LeaderOf(*_monster)) _prefabMapViewFuncObject = LoadTemplate(leader->szTemplate);
    if (!_prefabMapViewFuncObject) OnSpawnFailed();
}

// Leaves open, cleared floor, so that a monster that could not be made does not bar the way. No
// decal is placed, as nothing was beaten.
void GameMapBlock::OnSpawnFailed() {
    ReleaseMonster();
    _prefabMapViewFuncObject = nullptr;
    SetOpenInGrid(true);
    Clear(true);
}

void GameMapBlock::ReleaseMonster() {
    // The beat belongs to the monster and must stop with it.
    CancelInvoke(kSpecIdle);
    // The member is emptied before the monster is destroyed. With no monster, nothing happens.
    if (const auto monster = std::exchange(_monster, nullptr)) monster->Destory();
}

void GameMapBlock::PreloadResoucesFinish(bool bClear) {
    const bool standsOpen = bClear && (IsClearAlwayWall() || _funcType == eBFTLockDoor);
    // Comes before PlayAnim, which needs the object that Show creates. Used doors and lasting
    // walls are shown even when the block is hidden.
    Show(standsOpen || !IsHide());
    if (!standsOpen) return;
    PlayAnim("open");
    if (_funcType == eBFTLockDoor) Clear(true);
}

void GameMapBlock::Show(bool bShow) {
    GetNode()->SetActive(bShow);
    // Everything below works on the function object, so it is skipped unless one was created.
    if (!bShow || !CreateFuncObject()) return;
    UpdateNpcTxtStatus();
    if (!_monster) return;
    DressMonster();
    // A monster claims its area when it is shown, so one in a hidden area does not close blocks
    // before it is revealed.
    ResetDangerAreaList(this);
    SetDangerColor(true);
}

void GameMapBlock::DressMonster() {
    Node* object = GetFuncObject();
    const MolinData* leader = LeaderOf(*_monster);
    // The factors multiply and the area bonus is added last. A leader of scale 1 as an ordinary
    // boss has 1.6; an area of size 5 adds (5 - 2) * 0.5 = 1.5, which makes 3.1.
    float scale = leader ? leader->fModelScale : 1;
    if (_funcType >= eBFTMonsterElite && _funcType <= eBFTMonsterRare) scale *= kEliteScale;
    if (const MapLevelData* level = GetGameMap()->GetLevelConfig(); level && IsBossTeam()) {
        const bool story = std::ranges::count(kStoryStages, level->uStageLevel) > 0;
        scale *= story ? kStoryBossScale : kBossScale;
        if (story) AddPart("FX/BOSS_STORY001", "story", object, Vec3(0));
    }
    object->SetLocalScale(scale + (HasAreaFlag() ? static_cast<float>(GetBlockAreaSize() - 2) * 0.5f : 0));

    const auto* box = object->GetComponent<BoxCollider>();
    _objShadow = AddPart(KXPrefabFactory::sShadow, "shadow", object, kShadowOffset);
    // The shadow is a child of the object and grows with it, so the box is used unscaled.
    if (_objShadow)
        _objShadow->SetLocalScale(box ? Vec3(box->size.x * kShadowOverBox, 1, box->size.z * kShadowOverBox)
                                      : Vec3(2 * scale));
    // Follows the shadow and the story effect so that they get the layer too. The badge hangs on
    // the block and does not.
    object->SetLayerRecursively(LayerByName("FUNC_MONSTER"));

    const std::string_view badge = KXPrefabFactory::GetTopTipFlag(_funcType);
    // Monsters without a badge also go without the special idle animation, because its beat starts
    // below.
    if (badge.empty()) return;
    // The badge is not scaled with the object, so the box height has to be multiplied here: a
    // height of 2 at scale 1.6 puts it at 3.2 + 0.5 = 3.7.
    CreateTopTip(badge, kUp * (box ? box->size.y * object->LocalScale().y + kBadgeOverBox : kBadgeHeight));
    // Dressing a monster again must not leave two beats running.
    CancelInvoke(kSpecIdle);
    InvokeRepeating(kSpecIdle, 0, kSpecIdleSeconds, [this] { UpdateSpecIdlePerSecond(); });
}

void GameMapBlock::CreateTopTip(std::string_view path, const Vec3& point) {
    // The tip hangs on the block and not on the function object, so it outlives that object unless
    // DestoryTopTip removes it.
    _objTip = AddPart(path, "tip", GetNode(), point);
}

void GameMapBlock::DestoryTopTip(float fDelay) {
    // The tip is forgotten at once, even when its node stays for the delay.
    if (Node* tip = std::exchange(_objTip, nullptr)) fDelay > 0 ? tip->DestroyAfter(fDelay) : tip->Destroy();
}

void GameMapBlock::CreateMonsterClearDecal() {
    // The decal templates are numbered from 1 to 3.
    const int32_t number = GobalFun::GetRandom(1, kDecals + 1);
    _clearBlockDecal =
        AddPart(Format("{0}{1}", KXPrefabFactory::sMonsterClearDecal, number), "decal", GetNode(), kDecalOffset);
}

void GameMapBlock::UpdateNpcTxtStatus() {
    const Node* object = IsClear() ? GetFuncObject() : nullptr;
    if (auto* label = object ? object->GetComponentInChildren<WorldText>() : nullptr) label->color = Color::Gray();
}

// Each monster keeps a beat of its own, so that neighbours do not move as one.
void GameMapBlock::UpdateSpecIdlePerSecond() {
    const Node* object = GetFuncObject();
    const Player* player = LocalPlayer();
    if (!_monster || !object || !player || !player->GetTransform()) return;
    if (glm::distance(player->GetPosition(), object->Position()) > kSpecIdleDistance) return;
    // The beat is 10 to 19 seconds long, depending on the cell: block (3, 4) has 17 and moves when
    // the clock shows a multiple of 17. The clock is read every 5 seconds, so many multiples pass
    // unused.
    if (FloatToInt(Time::RealTime()) % ((_xBlock + _yBlock) % 10 + 10) != 0) return;
    if (auto* animator = object->GetComponentInChildren<Animator>()) animator->SetTrigger("IDLESPEC");
}

void GameMapBlock::Destory() {
    MapBlockInfo::Destory();
    ReleaseMonster();
    for (Node* part : {_objTip.Get(), _objShadow.Get(), _clearBlockDecal.Get()}) {
        // The shadow hangs under the function object and may have gone with it, and the other
        // parts may not have been created.
        if (part) part->Destroy();
    }
}

// Finds the first hidden-area mark among the touching blocks and, from there, floods through
// hidden blocks, diagonals included. Blocks already in view stop the spread. Without a mark
// nothing changes.
void GameMapBlock::OpenHiddenArea() {
    const auto around = [this](const GameMapBlock& centre) {
        std::vector<GameMapBlock*> blocks;
        for (const Vec2& cell : GetNearBlock(Vec2(centre._xBlock, centre._yBlock), kTouchingSquare)) {
            if (GameMapBlock* block = BlockAt(cell)) blocks.push_back(block);
        }
        return blocks;
    };
    const std::vector<GameMapBlock*> touching = around(*this);
    const auto mark = std::ranges::find(touching, eBFTHiddenArea, &GameMapBlock::_funcType);
    if (mark == touching.end()) return;

    // A block is revealed as it joins the area, so none joins twice.
    std::vector<GameMapBlock*> area;
    const auto spreadFrom = [&](const GameMapBlock& centre) {
        for (GameMapBlock* block : around(centre)) {
            if (!block->IsHide()) continue;
            block->ClearHide();
            area.push_back(block);
        }
    };
    spreadFrom(**mark);
    // The list grows while it is walked, so it is read by index; an iterator would be invalidated
    // by push_back.
    for (size_t i = 0; i < area.size(); ++i) spreadFrom(*area[i]);

    (*mark)->ClearBlock();
    // All blocks are shown before any flag is set, since a monster that appears may claim blocks
    // shown earlier.
    for (GameMapBlock* block : area) block->Show(true);
    for (const GameMapBlock* block : area) {
        // An owned block already had its flag set when it was claimed; setting it from its own
        // floor would open it under the monster.
        if (!block->_blockOwner) block->SetOpenInGrid(block->IsWalkEanble());
    }
}

void GameMapBlock::ResetDangerAreaList(GameMapBlock* owner) {
    // Leave events and whatever they turn into do not hold a danger area.
    if (_funcType == eBFLeaveBlockEvent || _bEventSpawn) return;
    for (const Vec2& cell : GetEffectBlockList()) {
        GameMapBlock* block = BlockAt(cell);
        if (!block) continue;
        block->SetFuncMainBlock(owner);
        // The tint follows the owner the block really has, because a closed block refuses one.
        block->SetDangerColor(block->GetFuncMainBlock() != nullptr);
    }
}

void GameMapBlock::SetFuncMainBlock(GameMapBlock* block) {
    // A closed block cannot be claimed, but it can be freed.
    if (block && !IsWalkEanble()) return;
    _blockOwner = block;
    // Asks through the new owner, or the block itself when freed, so the grid changes along with
    // the ownership.
    SetOpenInGrid(IsOpen(true));
}

void GameMapBlock::SetDangerColor(bool bDanger) {
    // Closed blocks without a function keep their colour.
    if (_funcType == eBFTNone && !IsWalkEanble()) return;
    Tint(GetNode()->Find("block"), bDanger ? _gameMap->getSceneConfig()->colorDangerBlock : Color::White());
}

}  // namespace tarnvale
