/*
 * Moves a bar toward the target kept by FillTo, which applies a lower target itself and leaves a
 * higher one to the fixed update.
 */
#include "ui/battle/uiEnergyBar.h"

#include "ui/framework/Nodes.h"

namespace tarnvale {
namespace {

const LayoutComponent<uiEnergyBar> kEnergyBar("uiEnergyBar");

}  // namespace

void uiEnergyBar::Configure(const Element& element) {
    _fFillSpeed = element.Float("speed", _fFillSpeed);
    // Starting from the drawn fill keeps the bar still until FillTo is called.
    _fTo = GetNode()->Require<Image>()->FillAmount();
}

void uiEnergyBar::FillTo(float fTo) {
    _fTo = fTo;
    Image* bar = GetNode()->Require<Image>();
    if (fTo < bar->FillAmount()) bar->SetFillAmount(fTo);
}

void uiEnergyBar::OnFixedUpdate() {
    Image* bar = GetNode()->Require<Image>();
    // The minimum stops the last step from overshooting.
    if (bar->FillAmount() < _fTo) bar->SetFillAmount(std::min(_fTo, bar->FillAmount() + _fFillSpeed * Time::Delta()));
}

}  // namespace tarnvale
