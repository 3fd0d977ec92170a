/*
 * Feeds the player's movement from the touch layer: each update samples the pad's direction for
 * others to read, and in tap mode a tap is cast onto the ground and becomes a walking target. The
 * pad is looked up at each use and may be absent.
 */
#include "map/screens/uiTouch.h"

#include "core/app/GameApplication.h"
#include "engine/controls/Slider.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"
#include "map/GameMap.h"
#include "map/RunModes.h"
#include "model/Player.h"
#include "ui/framework/Nodes.h"

namespace tarnvale {
namespace {

constexpr float kLongestRay = 100;

const LayoutComponent<uiWorldMapTouch> kWorldMapTouch("uiWorldMapTouch");

}  // namespace

Joystick* uiTouch::Pad() const {
    return GetNode()->Find<Joystick>("Variable Joystick");
}

void uiTouch::Show() {
    GetNode()->SetActive(true);
    ResetControlPad();
}

void uiTouch::Hide() {
    GetNode()->SetActive(false);
    // Clears the stored direction too, so that a push held while hiding does not outlast the
    // layer.
    ResetControlPad();
}

void uiTouch::UpdateOperatorUI() {
    if (Joystick* pad = Pad()) pad->GetNode()->SetActive(App()->GetMoveOperatorType() != kTapControl);
}

void uiTouch::ResetControlPad() {
    _lastJoyStickDirection = Vec2(0);
    if (Joystick* pad = Pad()) pad->Reset();
}

void uiTouch::OnUpdate() {
    if (const Joystick* pad = Pad()) _lastJoyStickDirection = pad->Direction();
}

void uiTouch::OnPointerClick(const PointerEvent& event) {
    GameMap* map = App()->GetGameMap();
    if (!map) return;
    // Comes before the other checks, so a tap clears the selection even when no walk follows.
    map->HideSelectBlock();
    Player* player = LocalPlayer();
    const Camera* camera = Camera::Main();
    if (!player || !camera || !App()->IsInAdventure() || App()->isPauseGame()) return;
    if (App()->GetMoveOperatorType() != kTapControl || NolveScreen::CurrentScreen().isSing()) return;

    const Ray ray = camera->ScreenPointToRay(event.position);
    // A ray that meets no ground within its length leaves the present target alone.
    if (const auto hit = Physics::Raycast(ray, kLongestRay, LayerMask(SceneBuilder::kGroundLayer)))
        player->SetMoveTarget(hit->point, true, 0);
}

}  // namespace tarnvale
