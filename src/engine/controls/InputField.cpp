/*
 * Edits a text as a row of whole characters, with the caret as an index between them. While the
 * field is focused, OnUpdate feeds it the frame's input events, which end in Insert, Erase or a
 * caret move; Show then copies the value to the label and slides it. Caret places are read back
 * from the label's layout, for drawing as well as for clicks. Focus is shared by all fields
 * through one handle.
 */
#include "engine/controls/InputField.h"

#include <cmath>

#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "engine/controls/Text.h"
#include "engine/host/Device.h"
#include "engine/scene/Time.h"

namespace tarnvale {

namespace {

// A bound for what can be pasted into a field that sets none.
constexpr size_t kLongestInput = 2000;

// Changed only in SetFocused, which keeps at most one field focused.
Handle<InputField> focusedField;

/// The next usable field under the same parent, going round; the field itself when it is alone.
InputField* NextBeside(InputField* field) {
    const Node* parent = field->GetNode()->Parent();
    for (int step = 1; step < parent->ChildCount(); ++step) {
        // With four children and the field at index 2, this tries 3, 0 and 1.
        const int index = (field->GetNode()->SiblingIndex() + step) % parent->ChildCount();
        auto* other = parent->Child(index)->GetComponent<InputField>();
        if (other && other->IsRunning() && other->AcceptsClick()) return other;
    }
    return field;
}

}  // namespace

void InputField::Configure(const Element& element) {
    _limit = element.Int("limit");
    _password = element.Bool("password");
    _multiline = element.Bool("multiline");
    _label = GetNode()->Require<Text>("Text");
    // Show measures each slide from this position, so it must be taken before the first SetText.
    _labelRest = _label->GetNode()->AnchoredPosition();
    TextStyle style = _label->Style();
    style.rich = false;
    style.wrap = style.confined = _multiline;
    _label->SetStyle(style);
    // Cuts off the part of a single line that Show slides out of the field.
    if (!_multiline) GetNode()->AddComponent<Mask>();
    SetText(element.String("value"));
}

std::string InputField::GetText() const {
    return EncodeUtf8(_value);
}

// Text from code is neither cut to the limit nor filtered as in Insert. Setting an equal text
// fires nothing but still moves the caret to the end.
void InputField::SetText(std::string_view text) {
    const std::u32string old = std::exchange(_value, DecodeUtf8(text));
    _caret = _value.size();
    old == _value ? Show() : Changed();
}

void InputField::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Dropping the focus also fires onEndEdit if the field was being edited.
    if (!interactable) SetFocused(false);
}

void InputField::SetFocused(bool focused) {
    if (_focused == focused) return;
    // The old field must let go first: it clears the shared handle and turns typing off, which the
    // lines below then set for this one.
    if (focused && focusedField) focusedField->SetFocused(false);
    _focused = focused;
    focusedField = focused ? this : nullptr;
    Input::SetTyping(focused);
    if (!focused) onEndEdit.Fire(GetText());
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!_interactable) return;
    SetFocused(true);
    const Vec2 point = GetNode()->InverseTransformPoint({event.position, 0});
    // Starts from the place behind the last character, then takes any nearer one; this works
    // across several lines too.
    _caret = _value.size();
    for (size_t i = 0; i < _value.size(); ++i) {
        if (glm::distance(CaretPoint(i), point) < glm::distance(CaretPoint(_caret), point)) _caret = i;
    }
}

void InputField::OnUpdate() {
    for (const InputEvent& event : Input::Events()) {
        // Tested for every event, since an earlier one, such as Escape, may have ended the focus.
        if (!_focused) return;
        if (event.type == InputEvent::Type::Text) Insert(event.text);
        if (event.type == InputEvent::Type::KeyDown) OnKey(event.key);
        if (event.type == InputEvent::Type::PointerDown && !GetNode()->WorldRect().Contains(event.position))
            SetFocused(false);
    }
}

void InputField::OnKey(Key key) {
    switch (key) {
        // Steps back first, so that the erased character is the one before the caret.
        case Key::Backspace: return _caret > 0 ? Erase(--_caret) : void();
        case Key::Delete: return Erase(_caret);
        case Key::Paste: return Insert(Device::GetClipboard());
        case Key::Escape: return SetFocused(false);
        // Later, or the next field would see the same key.
        case Key::Tab:
            return AtEndOfFrame([this] {
                // The focus may have been lost again by the end of the frame.
                if (_focused) NextBeside(this)->SetFocused(true);
            });
        case Key::Enter:
            if (_multiline) return Insert("\n");
            // Fires onEndEdit, so that event comes before onSubmit.
            SetFocused(false);
            return onSubmit.Fire(GetText());
        // Subtracts 1 or 0, so the caret stops at the ends. The cases that break only moved it and
        // share the Show below.
        case Key::Left: _caret -= _caret > 0; break;
        case Key::Right: _caret += _caret < _value.size(); break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = _value.size(); break;
        default: return;
    }
    Show();
}

void InputField::Insert(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) {
        // The limit counts characters, not bytes, and 0 stands for no limit of its own.
        if (_value.size() >= (_limit ? _limit : kLongestInput)) break;
        // Drops control characters, so a pasted "\r\n" becomes "\n" in a multiline field and
        // vanishes in a single line.
        if (character >= ' ' || (character == '\n' && _multiline)) _value.insert(_caret++, 1, character);
    }
    Changed();
}

void InputField::Erase(size_t at) {
    if (at >= _value.size()) return;
    _value.erase(at, 1);
    Changed();
}

void InputField::Changed() {
    Show();
    onValueChanged.Fire(GetText());
}

void InputField::Show() {
    // One bullet per character keeps caret indices valid for a password.
    _label->SetText(EncodeUtf8(_password ? std::u32string(_value.size(), U'\u2022') : _value));
    if (Node* placeholder = GetNode()->Find("Placeholder")) placeholder->SetActive(_value.empty());
    // A single line slides left to keep the caret in view.
    Node* label = _label->GetNode();
    // Goes back to rest before measuring, because the caret's place depends on the label's
    // position.
    label->SetAnchoredPosition(_labelRest);
    if (_multiline || _value.empty()) return;
    const float right = label->LocalPosition().x + label->LocalRect().max.x;
    // With the caret at 130 and the right edge at 100, the label moves 30 to the left; it never
    // moves right of its rest.
    label->SetAnchoredPosition(_labelRest - Vec2(std::max(0.0f, CaretPoint(_caret).x - right), 0));
}

Vec2 InputField::CaretPoint(size_t character) const {
    const TextLayout& layout = _label->Layout();
    // Needs glyphs in character order. A character without a glyph takes the place of the next
    // one, and an index past the last glyph takes the end of the text.
    const auto glyph = std::ranges::lower_bound(layout.glyphs, character, {}, &PlacedGlyph::character);
    const Rect box = _label->GetNode()->LocalRect();
    const Vec2 topLeft = Vec2(_label->GetNode()->LocalPosition()) + Vec2(box.min.x, box.max.y);
    return topLeft + (glyph == layout.glyphs.end() ? layout.endPen : glyph->pen);
}

void InputField::PaintOver(Painter& painter) {
    // Blinks: shown for the first 0.6 of each second.
    if (!_focused || std::fmod(Time::RealTime(), 1.0f) > 0.6f) return;
    const Vec2 foot = CaretPoint(_caret);
    const float size = _label->Style().size;
    // For a text size of 20 the bar runs from 4 below the pen to 18 above it.
    painter.Fill({foot - Vec2(0, size * 0.2f), foot + Vec2(2, size * 0.9f)}, _label->GetColor());
}

}  // namespace tarnvale
