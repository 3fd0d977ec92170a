/*
 * Lays out, measures and draws a label, keeping three results between calls: the layout to paint,
 * the last measurement and the width last fitted. Changes of text or style drop all three through
 * Invalidate. The outline is passed along at painting and needs no new layout. Arrange sizes the
 * node, and Layout then follows the node's size when painting asks for it.
 */
#include "engine/controls/Text.h"

#include <cmath>

#include "engine/assets/Template.h"
#include "engine/base/Strings.h"

namespace tarnvale {

void Text::Configure(const Element& element) {
    Graphic::Configure(element);
    // A backslash followed by n in the layout file becomes a line break.
    _text = _authored = ReplaceAll(element.String("text"), "\\n", "\n");
    _authoredColor = GetColor();
    _style.typeface = static_cast<Typeface>(element.Choice("font", {"body", "bold", "heading"}));
    _style.size = element.Float("font-size", _style.size);
    _style.align = static_cast<TextAlign>(element.Choice("align", {"left", "center", "right"}, 1));
    _style.vertical = static_cast<TextBaseline>(element.Choice("valign", {"top", "middle", "bottom"}, 1));
    _style.lineSpacing = element.Float("line-spacing", 1);
    _style.rich = element.Bool("rich", true);
    _style.wrap = element.Bool("wrap", true);
    _style.struck = element.Bool("strike");
    _style.confined = !element.Bool("overflow");
    _outline = element.Float("outline");
    _outlineColor = element.Colour("outline-color", _outlineColor);
    const int fit = element.Choice("fit", {"none", "width", "height", "both"});
    // Bit 1 is width and bit 2 height, so "both" is 3.
    _fit = {(fit & 1) != 0, (fit & 2) != 0};
    _maxWidth = element.Float("max-width");
}

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    Invalidate();
}

void Text::Invalidate() {
    _layout.reset();
    _measured.reset();
    _fittedWidth.reset();
}

std::string Text::PlainText() const {
    return RichText::Parse(_text, _style.rich).Plain();
}

void Text::SetStyle(const TextStyle& style) {
    _style = style;
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_style.size, size) != size) Invalidate();
}

void Text::SetAlign(TextAlign align) {
    if (std::exchange(_style.align, align) != align) Invalidate();
}

void Text::SetOutline(float width, const Color& color) {
    _outline = width;
    _outlineColor = color;
}

Vec2 Text::Measure(float width) const {
    // A list asks each of its cells for its height every time it is refreshed.
    if (_measured && _measured->width == width) return _measured->size;
    TextStyle unconfined = _style;
    // A confined style would shrink the text to its box, and the result would no longer be its
    // natural size.
    unconfined.confined = false;
    // Rounding up keeps a node fitted to this size from being a fraction too small for its text.
    const Vec2 size = glm::ceil(TextLayout::Make(_text, unconfined, {width, 0}).size);
    _measured = Measurement{width, size};
    return size;
}

float Text::PreferredWidth() const {
    return Measure(0).x;
}

float Text::PreferredHeight() const {
    return Measure(GetNode()->Size().x).y;
}

const TextLayout& Text::Layout() const {
    const Vec2 box = glm::max(GetNode()->Size(), 0.0f);
    // The box is recorded as it is passed on, so a later change of the node's size alone causes a
    // new layout.
    if (!_layout || box != _layoutBox) _layout = TextLayout::Make(_text, _style, _layoutBox = box);
    return *_layout;
}

void Text::Arrange() {
    Vec2 size = GetNode()->Size();
    // An empty `_fittedWidth` equals no width, so the label is fitted again after Invalidate, and
    // also when its width is changed from outside.
    if (!glm::any(_fit) || _fittedWidth == size.x) return;
    // When fitting the width, text 340 wide with a max-width of 200 wraps at 200, and a max-width
    // of 0 sets no limit. When fitting the height alone, it wraps at the node's current width.
    const Vec2 wanted = Measure(_fit.x ? _maxWidth : size.x);
    GetNode()->SetSize(glm::mix(size, wanted, _fit));
    // Stores the width after resizing, so the label's own change does not trigger another fit.
    _fittedWidth = GetNode()->Size().x;
}

void Text::Paint(Painter& painter) {
    if (_text.empty()) return;
    PaintLayout(painter, Layout());
}

void Text::PaintLayout(Painter& painter, const TextLayout& layout) const {
    const Rect rect = GetNode()->LocalRect();
    // The layout is anchored at the top-left corner of the node's rectangle.
    painter.DrawText(layout, {rect.min.x, rect.max.y}, MakeBrush(), _outline, _outlineColor);
}

}  // namespace tarnvale
