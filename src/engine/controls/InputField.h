#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/controls/Widget.h"
#include "engine/host/Input.h"

namespace tarnvale {

class Text;

/// Editable text, shown in the child label "Text"; the child "Placeholder" shows while it is empty.
class InputField : public Widget, public PressTarget {
public:
    void Configure(const Element& element);

    Event<const std::string&> onValueChanged;
    /// Fires when the field gives up the keyboard, and `onSubmit` after it if Enter was the reason.
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;

    std::string GetText() const;
    void SetText(std::string_view text);
    /// In characters; 0 for no limit of the field's own.
    void SetCharacterLimit(size_t limit) { _limit = limit; }
    void SetInteractable(bool interactable);

    bool IsFocused() const { return _focused; }
    void SetFocused(bool focused);

    void OnUpdate() override;
    void OnDisable() override { SetFocused(false); }
    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsClick() const override { return _interactable; }
    void PaintOver(Painter& painter) override;

private:
    void OnKey(Key key);
    void Insert(std::string_view text);
    void Erase(size_t at);
    void Changed();
    void Show();
    /// The caret's foot in this node's space, were it before that character.
    Vec2 CaretPoint(size_t character) const;

    Text* _label = nullptr;
    std::u32string _value;
    size_t _caret = 0;
    size_t _limit = 0;
    Vec2 _labelRest{0};
    bool _password = false;
    bool _multiline = false;
    bool _interactable = true;
    bool _focused = false;
};

}  // namespace tarnvale
