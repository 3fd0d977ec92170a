#include "map/MapProps.h"

#include "core/app/GameApplication.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/scene/Time.h"
#include "engine/world/MeshRenderer.h"
#include "map/Billboards.h"
#include "map/GameMap.h"
#include "map/SceneSkin.h"
#include "model/Player.h"

namespace tarnvale {
namespace {

constexpr float kSinkDepth = 0.1f;
/// The motion's clock runs this much faster than the game's, and the block waits until it shows `kSinkStart`.
constexpr float kSinkRate = 4;
constexpr float kSinkStart = 0.3f;
constexpr uint32_t kFramesPerPickUpCheck = 10;

}  // namespace

void RegisterMapComponents() {
    RegisterComponent<Billboard3DTxt>("Billboard3DTxt");
    RegisterComponent<BlockClearEffect>("BlockClearEffect");
    RegisterComponent<BlockFallAndBackAnim>("BlockFallAndBackAnim");
    RegisterComponent<BlockMissionItemType>("BlockMissionItemType");
    RegisterComponent<MoveInDestoryCheck>("MoveInDestoryCheck");
    RegisterComponent<Portal>("Portal");
    RegisterComponent<SceneSkin>("SceneSkin");
    RegisterComponent<TxtdBillboard>("TxtdBillboard");
    RegisterComponent<WDBillboard>("WDBillboard");
    RegisterComponent<audioCfg>("audioCfg");
}

void BlockFallAndBackAnim::Enter() {
    SetEnabled(true);
    _bEnter = true;
    _bEnterBack = false;
    _fEnterTime = 0;
}

void BlockFallAndBackAnim::OnUpdate() {
    if (!_bEnter) return;
    _fEnterTime += kSinkRate * Time::Delta();
    if (_fEnterTime < kSinkStart) return;
    const float progress = Clamp01(_fEnterTime - kSinkStart);
    Vec3 position = GetNode()->LocalPosition();
    position.y = kSinkDepth * (_bEnterBack ? progress - 1 : -progress);
    GetNode()->SetLocalPosition(position);
    if (progress < 1) return;

    _fEnterTime = kSinkStart;
    if (!std::exchange(_bEnterBack, true)) return;
    _bEnter = false;
    SetEnabled(false);
}

void BlockClearEffect::Clear(std::string_view animation) {
    const Node& object = *GetNode();
    const Node* glowing =
        object.Find("Angle") ? object.Find("Angle") : object.Find("orc_chest_epic/orc_chest_epic_lid");
    if (const auto* mesh = glowing ? glowing->GetComponent<MeshRenderer>() : nullptr)
        mesh->GetMaterial()->SetKeyword("_EMISSION", false);
    if (Node* idle = object.Find("idleeffect")) idle->SetActive(false);
    _opened = true;
    Trigger(animation);
}

// A fight switches the level off, and every animator starts anew when it comes back.
void BlockClearEffect::OnEnable() {
    if (_opened) AtEndOfFrame([this] { Trigger("opened"); });
}

void BlockClearEffect::Trigger(std::string_view name) const {
    const Node* animated = GetNode()->Find("anim");
    auto* animator = (animated ? animated : GetNode())->GetComponent<Animator>();
    if (!animator) return;
    animator->ResetTrigger(name);
    animator->SetTrigger(name);
}

void Portal::Configure(const Element& element) {
    _fLifeTime = element.Float("life");
    _bRandomTransport = element.Bool("random");
}

void Portal::OnUpdate() {
    _fElapseTime += Time::Delta();
    if (_fElapseTime < _fLifeTime) return;
    if (GameMap* map = App()->GetGameMap()) map->TransportTo(eBFTNextLevel, true);
    GetNode()->Destroy();
}

void MoveInDestoryCheck::OnUpdate() {
    const Player* player = Time::FrameCount() % kFramesPerPickUpCheck == 0 ? LocalPlayer() : nullptr;
    if (player && glm::distance(player->GetPosition(), GetNode()->Position()) < SceneBuilder::sBlockWidth / 2)
        GetNode()->Destroy();
}

void audioCfg::Configure(const Element& element) {
    _audioName = element.String("audio");
    _attackAudioName = element.String("attack-audio");
    _fAttackDelayTime = element.Float("attack-delay");
}

void BlockMissionItemType::Configure(const Element& element) {
    _idItem = static_cast<uint32_t>(element.Int("item"));
}

}  // namespace tarnvale
