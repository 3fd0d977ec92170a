/*
 * Keeps a bar above a unit's head that faces the battle camera and shows its level, its health and
 * its newly gained statuses. Configure looks up the parts by name and has to run before SetOwner,
 * which writes the level and hangs the bar on the unit's model. After that each fixed update turns
 * the bar, compares the new health with the fill still on screen, and pops up icons for statuses
 * not shown before. A part missing from the bar is skipped, so bars with fewer parts work too.
 */
#include "battle/HealthBar.h"

#include "battle/BattleCamera.h"
#include "battle/IMolin.h"
#include "battle/MStatus.h"
#include "battle/Status.h"
#include "core/app/GameApplication.h"
#include "data/GameText.h"
#include "data/GameTextIds.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/StatusDataConfig.h"
#include "engine/scene/Node.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"
#include "engine/world/Signs.h"

namespace tarnvale {

namespace {

// Race 2 uses sprite 46 of the level text.
constexpr int32_t kRaceSpriteOffset = 44;
constexpr float kGapAboveModel = 0.2f;
constexpr float kHeightWithoutCollider = 7;

constexpr float kTrailStartAlpha = 0.5f;
constexpr float kTrailFullAlpha = 0.8f;
// Used for the rise, the hold and the fade, so a trail lasts 0.75 seconds.
constexpr float kTrailPhaseSeconds = 0.25f;

// Equals the grow, hold and shrink times together, so one icon starts just as the one before it
// ends. A change to those times has to be made here too.
constexpr float kIconGapSeconds = 0.7f;
constexpr float kIconLargeScale = 3;
constexpr float kIconGrowSeconds = 0.3f;
constexpr float kIconHoldSeconds = 0.2f;
constexpr float kIconSmallScale = 0.1f;
constexpr float kIconShrinkSeconds = 0.2f;

// Answers null both for a missing node and for a node without the wanted component.
template <class T>
T* FindPart(const Node& bar, std::string_view name) {
    const Node* node = bar.FindDescendant(name);
    return node ? node->GetComponent<T>() : nullptr;
}

void Show(const WorldImage* image, bool shown) {
    if (image) image->GetNode()->SetActive(shown);
}

bool IsShown(const WorldImage* image) {
    // Looks at the icon's own switch and not at its parents', so a slot stays taken even while the
    // whole bar is hidden.
    return image && image->GetNode()->IsActiveSelf();
}

}  // namespace

void HealthBar::Configure(const Element& element) {
    const Node& bar = *GetNode();
    _hpBar = FindPart<WorldImage>(bar, "HpBar");
    _hpOld = FindPart<WorldImage>(bar, "HpOld");
    _hpBarSelf = FindPart<WorldImage>(bar, "HpBarSelf");
    for (size_t slot = 0; slot < kIconSlots; ++slot) {
        _arrBuffs[slot] = FindPart<WorldImage>(bar, Format("Buff ({0})", slot));
        _arrBuffsEffect[slot] = FindPart<WorldImage>(bar, Format("BuffEffect ({0})", slot));
    }
    _infoMore = bar.FindDescendant("InfoMore");
    FindCamera();
    _txtInfoLevel = FindPart<WorldText>(bar, "InfoLevel");

    for (const WorldImage* image : {_hpBar.Get(), _hpOld.Get(), _hpBarSelf.Get()}) Show(image, true);
    // The trail is active from the start but transparent until the first loss of health.
    if (_hpOld) _hpOld->color = Color::White().WithAlpha(0);
    for (const char* name : {"ShieldBar", "TxtValue", "TxtPercent"}) {
        if (Node* unused = bar.FindDescendant(name)) unused->SetActive(false);
    }
}

void HealthBar::SetOwner(IMolin* m) {
    _owner = m;
    Node* model = m->GetTransform();
    if (_txtInfoLevel && m->GetData()) {
        _txtInfoLevel->SetText(Format("<sprite={0}>", m->GetData()->uRace + kRaceSpriteOffset) +
                               GameTxt(eGTDLevel, m->GetLevel()));
    }
    if (!model) return;
    const auto* collider = model->GetComponent<BoxCollider>();
    Node& bar = *GetNode();
    bar.SetParent(model);
    // With a collider 3 high the bar sits at 3.2, in the model's own units.
    bar.SetLocalPosition({0, collider ? collider->size.y + kGapAboveModel : kHeightWithoutCollider, 0});
    // Cancels the model's scale: on a model scaled by 2 a bar of scale 1 gets 0.5 and looks as
    // large as before.
    if (collider) bar.SetLocalScale(bar.LocalScale() / model->WorldScale());
}

void HealthBar::ShowMoreInfo(bool bShow) {
    if (_infoMore) _infoMore->SetActive(bShow);
}

void HealthBar::FindCamera() {
    const BattleCamera* battleCamera = App() ? App()->GetBattleCamera() : nullptr;
    _mainCam = battleCamera ? battleCamera->GetNode()->GetComponent<Camera>() : nullptr;
}

void HealthBar::OnFixedUpdate() {
    // The camera may not exist yet when the bar is configured, so the search is repeated, and the
    // rest of the update waits until it succeeds.
    if (!_mainCam) return FindCamera();
    GetNode()->SetRotation(_mainCam->GetNode()->Rotation());
    if (!_owner) return;
    // A unit that belongs to no side keeps its fill, but its statuses are still shown.
    if (_owner->GetOwner()) UpdateFill(*_owner);
    ShowNewStatuses(*_owner);
}

void HealthBar::UpdateFill(const IMolin& unit) {
    const bool own = unit.IsOnLocalSide();
    Show(_hpBarSelf, own);
    Show(_hpBar, !own);
    WorldImage* fill = own ? _hpBarSelf : _hpBar;
    if (!fill) return;
    // The fill on screen doubles as the memory of the last health, so no separate field is needed.
    // Going from 0.8 to 0.5 sets the fill to 0.5 at once and leaves a trail at 0.8; healing leaves
    // none.
    const float before = std::exchange(fill->fillAmount, Clamp01(unit.GetHpPercent()));
    if (fill->fillAmount < before && _hpOld) ShowTrail(before);
}

void HealthBar::ShowTrail(float fill) {
    WorldImage* trail = _hpOld;
    Node* node = trail->GetNode();
    const auto setAlpha = [trail](float alpha) { trail->color.a = alpha; };
    trail->fillAmount = fill;
    setAlpha(kTrailStartAlpha);
    // A hit during a running trail restarts it from the newer health; without this both fades
    // would write the same alpha.
    _trailFade.Kill();
    _trailFade = Tween::Sequence(node)
                     .Append(Tween::Value(node, kTrailStartAlpha, kTrailFullAlpha, kTrailPhaseSeconds, setAlpha))
                     .Wait(kTrailPhaseSeconds)
                     .Append(Tween::Value(node, kTrailFullAlpha, 0, kTrailPhaseSeconds, setAlpha));
}

// New icons queue up behind the last slot in use; those that find no slot are not shown.
void HealthBar::ShowNewStatuses(const IMolin& unit) {
    size_t firstFree = kIconSlots;
    while (firstFree > 0 && !IsShown(_arrBuffs[firstFree - 1])) --firstFree;

    size_t fresh = 0;
    for (const auto& status : unit.GetStatus()->_listStatus) {
        // Marked on first sight, so a status that has no icon or finds no free slot is not tried
        // again later.
        if (std::exchange(status->_bHealthBarUpIconShow, true)) continue;
        const Sprite* icon = status->GetData()->GetIcon();
        if (!icon) continue;
        // If slot 2 is the last in use, two new statuses take slots 3 and 4, and the second waits
        // 0.7 seconds.
        if (firstFree + fresh < kIconSlots) PopIcon(firstFree + fresh, icon, fresh * kIconGapSeconds);
        ++fresh;
    }
}

void HealthBar::PopIcon(size_t slot, const Sprite* icon, float delay) {
    WorldImage* image = _arrBuffs[slot];
    WorldImage* popUp = _arrBuffsEffect[slot];
    if (!image || !popUp) return;
    image->sprite = icon;
    popUp->sprite = icon;
    // Shown before the delay runs, which reserves the slot at once; the last step of the sequence
    // hides it and frees the slot.
    Show(image, true);
    Node* node = popUp->GetNode();
    // The previous run left the pop-up at its small scale.
    node->SetLocalScale(1);
    Tween::Sequence(node)
        .Wait(delay)
        .Append(Tween::Scale(node, kIconLargeScale, kIconGrowSeconds))
        .Wait(kIconHoldSeconds)
        .Append(Tween::Scale(node, kIconSmallScale, kIconShrinkSeconds))
        .Call([this, slot] { Show(_arrBuffs[slot], false); });
}

}  // namespace tarnvale
