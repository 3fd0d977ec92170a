// The battle scene: choosing and loading it, and placing units on its standing points.

#include "battle/GameBattle.h"
#include "battle/IMolin.h"
#include "battle/KOEffect.h"
#include "battle/WeatherConfig.h"
#include "core/screens/QualityColors.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/tables/CampaignLevelConfig.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Physics.h"
#include "map/GameMap.h"
#include "map/SceneSkin.h"
#include "model/Player.h"

namespace tarnvale {
namespace {

constexpr const char* kSceneFolder = "prefabs/battlescene/";
/// The pictures that effects' particles and beams draw from.
constexpr const char* kEffectPictures = "fx/pictures";
// Each side has points 0 to 8, and a scene that lacks one of them is refused.
constexpr int kStandingPoints = 9;
/// The points behind the team, where reserves and some summons appear.
constexpr uint32_t kFirstBackPoint = 5;
// Summons get points 5, 6 and 7; reserves also use point 8.
constexpr uint32_t kBackSummonSpots = 3;
// The children of an own standing point.
constexpr int kEmptySlotMarker = 0;
// Shown under a placed unit, while the empty-slot marker is hidden.
constexpr int kFloorMarker = 1;

/// Rasterising an effect's picture when it is first drawn costs that frame of the fight up to a couple of
/// milliseconds; the loading of the arena hides it.
void WarmEffectPictures() {
    Renderer* renderer = Renderer::Current();
    // Without a renderer there is nothing to prepare, and the fight can still be set up.
    if (!renderer) return;
    std::vector<const Sprite*> pictures;
    for (const std::string& path : Assets::List(kEffectPictures, ".svg")) pictures.push_back(LoadSprite(path));
    renderer->WarmWorldPictures(pictures);
}

std::string CampaignScene(uint32_t level) {
    const auto* row = Tables()->GetCampaignLevelConfig()->GetLevelData(level);
    // Scene 3 gives "pve003". A level without a row falls back to the first scene.
    return row ? Format("pve00{0}", row->idCampaignScene) : "pve001";
}

std::string DungeonScene() {
    const GameMap* map = App()->GetGameMap();
    if (!map || !map->getSceneConfig()) return "pvebattle02";
    const std::vector<std::string>& scenes = map->getSceneConfig()->pvebattlescene;
    // Drawn anew on each call, so two fights in the same dungeon may load different arenas.
    return scenes.empty() ? "" : scenes[Random::Cosmetic().Range(0, static_cast<int32_t>(scenes.size()))];
}

/// Empty when a dungeon lists no scene.
std::string SceneOf(_eActivityType type, uint32_t level) {
    // Activities that share a name also share the loaded arena: going from one to another gives
    // the same path, and LoadBattleScene keeps what is there.
    switch (type) {
        case eActivityTypeCampaign: return CampaignScene(level);
        case eActivityTypePVP:
        case eActivityTypePeakPVPI:
        case eActivityTypePeakPVPII:
        case eActivityTypePeakPVPIII: return "pvp";
        case eActivityTypeMijingI:
        case eActivityTypeExpedition: return "pve006";
        case eActivityTypeMijingII: return "pve003";
        case eActivityTypeChonglinQiyuI: return "pve002";
        case eActivityTypeChonglinQiyuII: return "pve005";
        case eActivityTypeChonglinQiyuIII: return "pve004";
        case eActivityTypeTower:
        case eActivityTypeTowerHuman:
        case eActivityTypeTowerBeast:
        case eActivityTypeTowerShadow:
        case eActivityTypeTowerGod:
        case eActivityTypeDoubleTowerA:
        case eActivityTypeDoubleTowerB: return "tower";
        case eActivityTypeWorldBoss:
        case eActivityTypeGuildBoss: return "pve010";
        case eActivityTypeForbiddenLand:
        case eActivityTypeAbyssLand: return DungeonScene();
        default: return "pve001";
    }
}

// Answers null for a place beyond the team, for a missing point and before a scene is loaded, so
// callers need only one check.
Node* MarkerOf(const std::vector<Handle<Node>>& points, uint32_t position, int marker) {
    return position < kTeamSlots && position < points.size() && points[position] ? points[position]->Child(marker)
                                                                                 : nullptr;
}

}  // namespace

Node* GameBattle::SceneRoot() const {
    return GetNode();
}

// The level comes from the stored extra data, which must be set before this call; only the
// campaign uses it to pick a scene.
bool GameBattle::LoadPveAndPvpScene(_eActivityType type) {
    return LoadBattleScene(kSceneFolder + SceneOf(type, _uExtData2));
}

bool GameBattle::LoadBattleScene(const std::string& path) {
    // The path alone is not enough, because the scene node may have been destroyed since.
    if (path == _sLastBattleScene && _tfBattleScene) return true;
    // The old arena goes before the new one is loaded, so a failure leaves no arena at all rather
    // than the previous one.
    UnloadBattleScene();
    // Keeps the arena hidden while it is being loaded and bound.
    SceneRoot()->SetActive(false);
    _tfBattleScene = Instantiate(LoadTemplate(path), SceneRoot());
    if (!_tfBattleScene || !BindScene(*_tfBattleScene.Get())) {
        Log::Error("LoadBattleScene{0}", path);
        // Binding may stop halfway with some points already listed; this removes them together
        // with the scene.
        UnloadBattleScene();
        return false;
    }
    // Stored only on success, so a path that failed is tried again next time.
    _sLastBattleScene = path;
    WarmEffectPictures();
    return true;
}

/// False when the scene lacks something that a fight needs.
bool GameBattle::BindScene(Node& scene) {
    // Whatever the template is called, the loaded arena always goes by the same name under the
    // root.
    scene.SetName(_sRootName);
    scene.SetLocalPosition(Vec3(0));
    _tfCenterPosition = scene.Find("Positions/center");
    Node* lights = scene.Find("Lights");
    // The lights are required because the knockout effect is attached to them below.
    if (!_tfCenterPosition || !lights) return false;
    for (int i = 0; i < kStandingPoints; ++i) {
        _listPosition.push_back(scene.Find(Format("Positions/position ({0})", i)));
        _listMPosition.push_back(scene.Find(Format("Positions/tposition ({0})", i)));
        // Checking every point here is what lets GiveSummonSpots use the back points without
        // checks of its own.
        if (!_listPosition.back() || !_listMPosition.back()) return false;
    }
    // A scene without weather settings leaves the current weather unchanged.
    if (const auto* weather = scene.GetComponent<WeatherConfig>()) App()->SetWeather(weather->_fRain);
    // Created anew with each arena, as it lives on a node of that arena.
    _koEffect = lights->AddComponent<KOEffect>();
    return true;
}

void GameBattle::UnloadBattleScene() {
    if (_tfBattleScene) _tfBattleScene->Destroy();
    _tfBattleScene = nullptr;
    _sLastBattleScene.clear();
    // BindScene appends to both lists, so they have to be empty before the next arena is bound.
    _listPosition.clear();
    _listMPosition.clear();
}

// --- Markers

void GameBattle::ShowMarkers(uint32_t idxPosition, bool bEmptySlot, bool bFloor) {
    if (Node* marker = MarkerOf(_listPosition, idxPosition, kEmptySlotMarker)) marker->SetActive(bEmptySlot);
    if (Node* marker = MarkerOf(_listPosition, idxPosition, kFloorMarker)) marker->SetActive(bFloor);
}

// Swaps the empty-slot marker for the floor and tints every mesh of the floor by the unit's step
// level.
void GameBattle::MarkOccupied(uint32_t idxPosition, const IMolin& m) {
    ShowMarkers(idxPosition, false, true);
    const Node* floor = MarkerOf(_listPosition, idxPosition, kFloorMarker);
    if (!floor) return;
    for (MeshRenderer* renderer : floor->GetComponentsInChildren<MeshRenderer>()) {
        renderer->GetMaterial()->color = GetHeroQualityFloorEffectColor(m.GetStepLev());
    }
}

// --- Placing units

void GameBattle::SetPickable(const IMolin& m, bool bPickable) {
    const Node* model = m.GetTransform();
    // A unit without a model or a box collider is passed over.
    if (auto* collider = model ? model->GetComponent<BoxCollider>() : nullptr) collider->SetEnabled(bPickable);
}

/// False when the unit has no model or the scene no such point.
bool GameBattle::PlaceUnit(IMolin& m, uint32_t id, bool bOpponent, uint32_t idxPosition) {
    const auto& points = bOpponent ? _listMPosition : _listPosition;
    // Before an arena is loaded the lists are empty, so this also rejects placing a unit too
    // early.
    const Node* point = idxPosition < points.size() ? points[idxPosition].Get() : nullptr;
    Node* model = m.GetTransform();
    if (!model || !point) return false;
    // The side is part of the name: id 7 becomes "m7" on the own side and "tm7" on the opponent's.
    model->SetName(Format(bOpponent ? "tm{0}" : "m{0}", id));
    SetPickable(m, true);
    // Copies the point's place and facing; the model does not become its child.
    model->SetPosition(point->Position());
    model->SetRotation(point->Rotation());
    return true;
}

void GameBattle::PlaceInFormation(IMolin& m, uint32_t id, bool bOpponent, uint32_t idxPosition) {
    // A unit that could not be placed gets no battle position and no floor marker.
    if (!PlaceUnit(m, id, bOpponent, idxPosition)) return;
    m.SetBattlePosition(idxPosition);
    if (!bOpponent) MarkOccupied(idxPosition, m);
}

void GameBattle::ResetPosition(IRole& role, bool bTagDirect) {
    for (uint32_t i = 0; i < role.GetTeamMemberAmount(); ++i) {
        IMolin& m = *role.GetTeamMemberByIdx(i);
        const int32_t chosen = Screens().SelectTeam().GetBattlePositionIndex(&m, bTagDirect);
        // A negative answer means that no place was chosen, and the unit takes its place in the
        // team list: the third unit then stands on point 2.
        PlaceInFormation(m, m.GetId(), bTagDirect, chosen >= 0 ? static_cast<uint32_t>(chosen) : i);
    }
}

// Needs a bound arena, since the centre and the back points are used unchecked.
void GameBattle::GiveSummonSpots(IRole& role, bool bOpponent) const {
    role.AddBattleFieldCenterPosition(_tfCenterPosition->Position());
    const auto& points = bOpponent ? _listMPosition : _listPosition;
    for (uint32_t i = 0; i < kBackSummonSpots; ++i)
        role.AddBattleFieldBacksidePosition(points[kFirstBackPoint + i]->Position());
}

void GameBattle::OnBattleTeamSettingChange(IMolin* m, uint32_t idxPosition, bool bTargetDirect, uint32_t idM) {
    if (!m) return;
    m->EnterFighting();
    // The id only names the model; the place comes from the position argument.
    PlaceInFormation(*m, idM, bTargetDirect, idxPosition);
}

void GameBattle::OnBattleTeamSettingRemove(uint32_t idxPosition) {
    // Only the markers change here; the removed unit itself is not touched.
    ShowMarkers(idxPosition, true, false);
}

void GameBattle::SetBattlePosition(IRole* role, IMolin* m) {
    // Everyone but the local player counts as the opponent.
    const bool opponent = role != LocalPlayer();
    // A reference, so that the count of the right side goes up below.
    uint32_t& placed = opponent ? _idxReverseTagPositon : _idxReversePosition;
    // Reserves fill points 5, 6, 7 and 8 in turn. The fifth comes to (5 + 4) % 9 = 0 and starts on
    // the front points, which may already be taken.
    PlaceUnit(*m, m->GetId(), opponent, (kFirstBackPoint + placed++) % kStandingPoints);
    // A reserve is in no row, wherever it stood in an earlier fight.
    m->SetBattlePosition(IMolin::kNoBattlePosition);
}

}  // namespace tarnvale
