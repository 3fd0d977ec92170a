#pragma once

#include <array>
#include <cstdint>

#include "battle/UnitRef.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace tarnvale {

class Camera;
class Element;
class Sprite;
class WorldImage;
class WorldText;

/// The bar above a unit: race and level, HP with a trail of what was just lost, and the icons of new statuses.
///
/// `<HealthBar/>` goes on the root of the template "HealthBar" and finds its parts anywhere below by name; each is
/// optional. World images that fill: "HpBar" (other units), "HpBarSelf" (the player's), "HpOld" (the trail). Images:
/// "Buff (0)" to "Buff (5)", inactive, each with a pop-up image "BuffEffect (n)". "InfoMore" holds the text
/// "InfoLevel". "ShieldBar", "TxtValue" and "TxtPercent" stay hidden.
class HealthBar : public Component {
public:
    static constexpr size_t kIconSlots = 6;

    /// Puts the bar above the unit's model.
    void SetOwner(IMolin* m);
    void ShowMoreInfo(bool bShow);
    void ShowHPValue(bool show, uint32_t hp, uint32_t maxhp) {}

    void Configure(const Element& element);
    void OnFixedUpdate() override;

    UnitRef _owner;
    Handle<WorldImage> _hpBar;
    Handle<WorldImage> _hpOld;
    Handle<WorldImage> _hpBarSelf;
    std::array<Handle<WorldImage>, kIconSlots> _arrBuffs;
    std::array<Handle<WorldImage>, kIconSlots> _arrBuffsEffect;
    Handle<Node> _infoMore;
    Handle<WorldText> _txtInfoLevel;
    /// The battle camera's; until there is one, each step only looks for it.
    Handle<Camera> _mainCam;

private:
    void FindCamera();
    void UpdateFill(const IMolin& unit);
    void ShowTrail(float fill);
    void ShowNewStatuses(const IMolin& unit);
    void PopIcon(size_t slot, const Sprite* icon, float delay);

    Tween _trailFade;
};

}  // namespace tarnvale
