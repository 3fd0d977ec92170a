#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Format.h"
#include "engine/controls/Widget.h"
#include "engine/text/TextLayout.h"

namespace tarnvale {

/// What a label's font material adds around its glyphs.
struct TextOutline {
    float width = 0;
    Color color = Color::Black();
};

/// A label, with markup (see `RichText`) unless rich="false". It stays inside its rectangle by shrinking, or with
/// fit="width", "height" or "both" sizes its node instead. It is laid out again only when text, style or size change.
class Text : public Graphic {
public:
    void Configure(const Element& element);

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    /// What the layout file wrote.
    const std::string& AuthoredText() const { return _authored; }
    const Color& AuthoredColor() const { return _authoredColor; }
    /// What a reader sees: no tags, and literal insertions as they were written.
    std::string PlainText() const;

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetAlign(TextAlign align);
    void SetOutline(float width, const Color& color);
    void SetOutline(const TextOutline& outline) { SetOutline(outline.width, outline.color); }
    TextOutline Outline() const { return {_outline, _outlineColor}; }

    /// On one line, or wrapped at the node's width; neither shrinks.
    float PreferredWidth() const;
    float PreferredHeight() const;
    const TextLayout& Layout() const;

    void Paint(Painter& painter) override;
    void Arrange() override;

protected:
    /// Draws a layout, such as this label's own with some glyphs left out, as the label draws its text.
    void PaintLayout(Painter& painter, const TextLayout& layout) const;

private:
    struct Measurement {
        float width = 0;
        Vec2 size{0};
    };

    void Invalidate();
    /// Unconfined and wrapped at a width, where 0 sets no limit.
    Vec2 Measure(float width) const;

    std::string _text;
    std::string _authored;
    Color _authoredColor = Color::White();
    TextStyle _style;
    float _outline = 0;
    Color _outlineColor = Color::Black();
    glm::bvec2 _fit{false};
    float _maxWidth = 0;
    /// The width the node was last fitted at, while that still holds.
    std::optional<float> _fittedWidth;

    mutable std::optional<TextLayout> _layout;
    mutable Vec2 _layoutBox{0};
    /// The last size measured, which stands until the text or the style changes.
    mutable std::optional<Measurement> _measured;
};

}  // namespace tarnvale
