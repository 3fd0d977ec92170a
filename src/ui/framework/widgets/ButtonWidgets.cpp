/*
 * Adds behaviour to buttons: a disabled look, a countdown before first use, repeated clicks while
 * held, and a long press. The countdown works through uiButtonDisable when the button has one and
 * otherwise just blocks interaction. The timed ones count in OnUpdate, and the two that follow the
 * pointer clear their timing on release or when disabled, so a broken-off press leaves nothing
 * running.
 */
#include "ui/framework/widgets/ButtonWidgets.h"

#include "ui/framework/Nodes.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {

namespace {

const LayoutComponent<uiButtonDisable> kDisableTag("uiButtonDisable");
const LayoutComponent<uiButtonCoolTime> kCoolTimeTag("uiButtonCoolTime");
const LayoutComponent<KeepClickBtn> kKeepClickTag("KeepClickBtn");
const LayoutComponent<uiLongClickButton> kLongClickTag("uiLongClickButton");

}  // namespace

uiButtonDisable* uiButtonDisable::Of(Button* button) {
    return button->GetNode()->GetOrAddComponent<uiButtonDisable>();
}

void uiButtonDisable::Configure(const Element& element) {
    _cButton = element.Colour("button-color", _cButton);
    _cText = element.Colour("text-color", _cText);
}

// Not left to OnCreate: a window may disable a button that is still hidden.
void uiButtonDisable::Bind() {
    _cOrgButton = GetNode()->Require<Image>()->GetColor();
    _txtTxt = GetNode()->Find<Text>(kLabel);
    if (_txtTxt) {
        _cOrgText = _txtTxt->GetColor();
        _matOrg = _txtTxt->Outline();
    }
    _tfMask = GetNode()->Find("disable");
}

void uiButtonDisable::SetDisable(bool bDisable, bool bInteractable, bool bGrayMaterial) {
    // The original look is read once, before the first change. Reading it again later could take
    // the disabled colours for the original ones, and enabling would then not bring the button
    // back.
    if (!_cOrgButton) Bind();
    GetNode()->Require<Button>()->SetInteractable(!bDisable || bInteractable);
    Image* image = GetNode()->Require<Image>();
    image->SetColor(bDisable ? _cButton : *_cOrgButton);
    if (bGrayMaterial) image->SetGray(bDisable);
    if (_txtTxt) {
        _txtTxt->SetColor(bDisable ? _cText : _cOrgText);
        const TextOutline plain = Gui() ? Gui()->GetNormalFontMaterial() : TextOutline{};
        _txtTxt->SetOutline(bDisable ? plain : _matOrg);
    }
    if (_tfMask) _tfMask->SetActive(bDisable);
}

void uiButtonCoolTime::Configure(const Element& element) {
    _fCoolTime = element.Float("seconds", _fCoolTime);
}

void uiButtonCoolTime::OnStart() {
    _txtButtonTxt = GetNode()->Require<Text>(kLabel);
    if (_fCoolTime > 0) SetCooling(true);
}

void uiButtonCoolTime::SetCooling(bool cooling) {
    if (auto* look = GetNode()->GetComponent<uiButtonDisable>()) return look->SetDisable(cooling);
    GetNode()->Require<Button>()->SetInteractable(!cooling);
}

void uiButtonCoolTime::OnUpdate() {
    if (_fCoolTime <= 0 || !_txtButtonTxt) return;
    // Clamped to exactly 0, which makes the comparison below reliable. The button is enabled in
    // that one update, as later ones return at the top.
    _fCoolTime = std::max(_fCoolTime - Time::Delta(), 0.0f);
    const std::string authored = languageSwitch::Of(_txtButtonTxt)->GetORGTxt();
    _txtButtonTxt->SetText(_fCoolTime > 0 ? Format("{0}({1})", authored, FloatToInt(_fCoolTime) + 1) : authored);
    if (_fCoolTime == 0) SetCooling(false);
}

void KeepClickBtn::Configure(const Element& element) {
    _fSpeedLoop = element.Float("pace", _fSpeedLoop);
}

void KeepClickBtn::SetHeld(bool held) {
    // isAddUp is true while the button is not held. Clearing both timers makes each press start at
    // the slow pace again.
    isAddUp = !held;
    fAddUpTime = fHoldTotalTime = 0;
}

void KeepClickBtn::OnUpdate() {
    if (isAddUp) return;
    fAddUpTime += Time::Delta();
    fHoldTotalTime += Time::Delta();
    // The longer the hold, the shorter the gap. At a pace of 2 the first click comes just after
    // 0.25 s, and from 1.1 s on the gap stays at its floor of 0.04 * 2 = 0.08 s.
    if (fAddUpTime <= std::max(0.15f - fHoldTotalTime / 10, 0.04f) * _fSpeedLoop) return;
    fAddUpTime = 0;
    GetNode()->Require<Button>()->onClick.Fire();
}

void uiLongClickButton::Configure(const Element& element) {
    Button::Configure(element);
    _longClickTime = element.Int("milliseconds", static_cast<int>(_longClickTime));
    GetNode()->Require<Graphic>()->SetCatchesPointer(true);
}

void uiLongClickButton::Press() {
    // Cleared before the event, so one hold reports one long press; the timer starts again at the
    // next pointer down.
    ResetTime();
    OnLongButtonClick.Fire();
}

void uiLongClickButton::OnUpdate() {
    if (_clickTime && (Time::RealTime() - *_clickTime) * 1000 >= static_cast<float>(_longClickTime)) Press();
}

void uiLongClickButton::OnDisable() {
    Button::OnDisable();
    ResetTime();
}

void uiLongClickButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    // A second pointer down during a hold keeps the first time.
    if (!_clickTime) _clickTime = Time::RealTime();
}

void uiLongClickButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    ResetTime();
}

void uiLongClickButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    ResetTime();
}

}  // namespace tarnvale
