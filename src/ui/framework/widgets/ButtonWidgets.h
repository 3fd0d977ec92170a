#pragma once

#include <optional>

#include "engine/controls/Button.h"
#include "engine/controls/Text.h"

// Each is added in a layout by its class name, inside a button; the attributes are named beside it.
namespace tarnvale {

class Text;

/// Gives a button a disabled look, and shows its child "disable" with it. Attributes: `button-color`, `text-color`.
class uiButtonDisable : public Component {
public:
    /// The button's own, added on first use.
    static uiButtonDisable* Of(Button* button);

    void Configure(const Element& element);
    /// With `bInteractable` a disabled button can still be clicked.
    void SetDisable(bool bDisable, bool bInteractable = false, bool bGrayMaterial = true);

private:
    void Bind();

    Color _cButton{1, 1, 1, 0.5f};
    Color _cText{1, 1, 1, 0.5f};
    TextOutline _matOrg;
    std::optional<Color> _cOrgButton;
    Color _cOrgText;
    Text* _txtTxt = nullptr;
    Node* _tfMask = nullptr;
};

/// Keeps a button disabled for its first `seconds`, counting down on its label.
class uiButtonCoolTime : public Component {
public:
    void Configure(const Element& element);
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetCooling(bool cooling);

    float _fCoolTime = 2.99f;
    Text* _txtButtonTxt = nullptr;
};

/// Repeats the button's click, ever faster, while it is held. Attribute: `pace`.
class KeepClickBtn : public Component, public PressTarget {
public:
    void Configure(const Element& element);
    void OnUpdate() override;
    void OnDisable() override { SetHeld(false); }
    void OnApplicationPause(bool) override { SetHeld(false); }
    void OnPointerDown(const PointerEvent&) override { SetHeld(true); }
    void OnPointerUp(const PointerEvent&) override { SetHeld(false); }
    bool AcceptsClick() const override { return false; }

private:
    void SetHeld(bool held);

    float _fSpeedLoop = 2;
    bool isAddUp = true;
    float fAddUpTime = 0;
    float fHoldTotalTime = 0;
};

/// A button that also reports a long press; the click still follows on release. In a layout it turns an <image> into a
/// button. Attributes: a button's and `milliseconds`.
class uiLongClickButton : public Button {
public:
    Event<> OnLongButtonClick;

    void Configure(const Element& element);
    void SetLongTimeClickTime(uint32_t milliseconds) { _longClickTime = milliseconds; }
    void Press();
    void ResetTime() { _clickTime.reset(); }

    void OnUpdate() override;
    void OnDisable() override;
    void OnApplicationPause(bool) override { ResetTime(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    std::optional<float> _clickTime;
    uint32_t _longClickTime = 1000;
};

/// Every button lets the list it lies in be dragged, so this needs nothing of its own.
using ScrollViewButton = Button;

}  // namespace tarnvale
