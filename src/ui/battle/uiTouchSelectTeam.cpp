/*
 * Turns pointer events on the field into changes of the team. A press remembers the ground point
 * and the own model under it, each update shifts that model by the ground the pointer has covered
 * since, and a release puts it back and asks the window for the switch, so the drag itself is only
 * a preview. The click has to come after the release, since it reads the flag set there.
 */
#include "ui/battle/uiTouchSelectTeam.h"

#include <charconv>

#include "engine/host/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"
#include "ui/battle/FightUi.h"
#include "ui/battle/guiSelectTeam.h"

namespace tarnvale {
namespace {

constexpr const char* kGroundLayer = "Default";
constexpr const char* kPositionLayer = "TEAMPOS";
constexpr float kRayLength = 100;
/// Times the screen's width: the most that the square of a tap's travel may be.
constexpr float kTapTolerance = 0.05f;

std::optional<Contact> Pick(Vec2 point, std::string_view layer) {
    const Camera* camera = Camera::Main();
    return camera ? Physics::Raycast(camera->ScreenPointToRay(point), kRayLength, LayerMask(layer)) : std::nullopt;
}

/// The id of the own unit at a screen point, whose model is named "m" and that id; else 0.
uint32_t OwnUnitAt(Vec2 point) {
    const auto hit = Pick(point, kPlayerLayer);
    const std::string_view name = hit ? std::string_view(hit->node->Name()) : "";
    uint32_t id = 0;
    // A name of "m12" gives 12. Without digits after the letter, from_chars leaves the id at 0,
    // which the click takes for no unit.
    if (name.starts_with('m')) std::from_chars(name.data() + 1, name.data() + name.size(), id);
    return id;
}

void SetPickable(const Node* model, bool pickable) {
    if (auto* collider = model->GetComponent<BoxCollider>()) collider->SetEnabled(pickable);
}

}  // namespace

void uiTouchSelectTeam::OnPointerDown(const PointerEvent& event) {
    PutBack();
    _bSwitchOk = false;
    const auto ground = Pick(event.position, kGroundLayer);
    if (!ground || !LocalPlayer()) return;
    _vInitCollidePosition = ground->point;
    _idSelectHero = OwnUnitAt(event.position);
    const Molin* hero = LocalPlayer()->GetMolin(_idSelectHero);
    _tfSelectModel = hero ? hero->GetTransform() : nullptr;
    if (!_tfSelectModel) return;
    // PutBack turns this on again at the release, before the click casts its own ray for a unit.
    SetPickable(_tfSelectModel, false);
    _vSelectModelPositionInit = _tfSelectModel->Position();
}

void uiTouchSelectTeam::OnUpdate() {
    if (!_tfSelectModel) return;
    // The shift is measured from the press, not from the last frame, so errors don't add up; off
    // the ground the model stays where it was.
    if (const auto ground = Pick(Input::PointerPosition(), kGroundLayer))
        _tfSelectModel->SetPosition(_vSelectModelPositionInit + (ground->point - _vInitCollidePosition));
}

void uiTouchSelectTeam::OnPointerUp(const PointerEvent& event) {
    if (!PutBack()) return;
    const auto place = Pick(event.position, kPositionLayer);
    for (uint32_t i = 0; place && i < kTeamSlots; ++i) {
        if (place->node->Name() == Format("position ({0})", i)) _bSwitchOk = _window->SwitchPosition(_idSelectHero, i);
    }
}

void uiTouchSelectTeam::OnPointerClick(const PointerEvent& event) {
    const Vec2 travel = event.position - event.pressPosition;
    // The squared travel is compared, so a width of 2000 allows 100, which is a distance of 10.
    if (_bSwitchOk || glm::dot(travel, travel) > kTapTolerance * ScreenSize().x) return;
    const uint32_t id = OwnUnitAt(event.pressPosition);
    if (id != 0 && id != IRole::kTemporaryUnitId) _window->OnClickMyTeamer(id);
}

bool uiTouchSelectTeam::PutBack() {
    Node* model = std::exchange(_tfSelectModel, nullptr);
    if (!model) return false;
    model->SetPosition(_vSelectModelPositionInit);
    SetPickable(model, true);
    return true;
}

}  // namespace tarnvale
