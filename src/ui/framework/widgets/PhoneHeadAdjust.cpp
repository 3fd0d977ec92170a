/*
 * Shifts a node sideways from its original x when the stored preference, on by default, or a
 * caller asks for it.
 */
#include "ui/framework/widgets/PhoneHeadAdjust.h"

#include "engine/controls/Canvas.h"
#include "engine/host/Prefs.h"
#include "ui/framework/Nodes.h"

namespace tarnvale {

namespace {

constexpr float kLeastShift = 30;
constexpr float kMostShift = 100;
const LayoutComponent<PhoneHeadAdjust> kTag("PhoneHeadAdjust");

}  // namespace

void PhoneHeadAdjust::Configure(const Element& element) {
    bMinJust = element.Bool("small");
}

void PhoneHeadAdjust::OnCreate() {
    _fOrgX = GetNode()->AnchoredPosition().x;
    SwitchToPhoneHead(Prefs::GetInt(kPreference, 1) != 0);
}

void PhoneHeadAdjust::SwitchToPhoneHead(bool bPhone) {
    // Before OnCreate the original x is not known yet.
    if (!IsCreated()) return;
    const float spare = ScreenSize().x / std::max(GetNode()->WorldScale().x, 0.01f) - Canvas::kDesignSize.x;
    // Whole units between 30 and 100: a spare width of 64.7 gives 64, and `small` takes 30
    // whatever the screen.
    const float shift = bMinJust ? kLeastShift : std::trunc(std::clamp(spare, kLeastShift, kMostShift));
    GetNode()->SetAnchoredPosition({_fOrgX + (bPhone ? shift : 0), GetNode()->AnchoredPosition().y});
}

}  // namespace tarnvale
