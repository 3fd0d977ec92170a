/*
 * Swaps number tags for placeholder letters before the base label lays out its text, then paints
 * squares of a shared atlas over those letters. SetText, Arrange and Paint all pass through
 * ReplaceTags, which compares the label's text with the last text it produced and so converts a
 * new text once. The character positions it records in _emoji are the link to Paint, which looks
 * glyphs up by character index. A tag that the atlas lacks keeps its letters on screen.
 */
#include "ui/social/EmojiText.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "engine/text/Font.h"

namespace tarnvale {
namespace {

constexpr std::string_view kPlaceholder = "XX";
/// Half a capital letter's height, in font sizes.
constexpr float kLetterMiddle = 0.36f;

[[maybe_unused]] const bool kRegistered = [] {
    RegisterNodeElement("emoji-text",
                        [](Node& node, const Element& element) { node.AddComponent<EmojiText>()->Configure(element); });
    return true;
}();

const EmojiText::Atlas& SharedAtlas() {
    static const EmojiText::Atlas atlas = EmojiText::ParseAtlas(Assets::Read("emoji", {".txt"}).value_or(""));
    return atlas;
}

/// The tag that the text begins with, or nothing.
std::string_view LeadingTag(std::string_view text) {
    if (!text.starts_with('[')) return {};
    // For "[12]ok" the first non-digit is at 3 and is the bracket, so four bytes are returned.
    // "[]" fails because end is 1, and "[12" because no closing bracket is found.
    const size_t end = text.find_first_not_of("0123456789", 1);
    return end != text.npos && end > 1 && text[end] == ']' ? text.substr(0, end + 1) : std::string_view();
}

/// The box that a glyph's picture covers, from its pen, y up; glyphs without a font take their advance and size.
Rect DrawnBox(const PlacedGlyph& glyph) {
    if (!glyph.font) return {{0, 0}, {glyph.advance, glyph.size * kLetterMiddle * 2}};
    // Boxes are cached per whole pixel size and scaled back to the exact size on return. The
    // minimum of one pixel keeps that division away from zero.
    const int pixels = std::max(1, FloatToInt(glyph.size + 0.5f));
    static std::map<std::tuple<const Font*, uint32_t, int>, Rect> boxes;
    const auto key = std::tuple(glyph.font, glyph.index, pixels);
    auto found = boxes.find(key);
    if (found == boxes.end()) found = boxes.emplace(key, glyph.font->Rasterise(glyph.index, pixels, 0).box).first;
    return {found->second.min * glyph.size / static_cast<float>(pixels),
            found->second.max * glyph.size / static_cast<float>(pixels)};
}

}  // namespace

EmojiText::Atlas EmojiText::ParseAtlas(std::string_view table) {
    Atlas atlas;
    const std::vector<std::string> lines = Split(table, '\n');
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> cells = Split(lines[line], '\t');
        if (cells.size() < 6) continue;
        const auto x = ParseNumber<float>(cells[3]), y = ParseNumber<float>(cells[4]),
                   size = ParseNumber<float>(Trim(cells[5]));
        // An optional without a value compares less than 0, so this also drops rows whose size did
        // not parse.
        if (x && y && size > 0.0f) atlas[cells[1]] = {*x, *y, *size};
    }
    return atlas;
}

void EmojiText::SetText(std::string_view text) {
    Text::SetText(text);
    ReplaceTags();
}

void EmojiText::ReplaceTags() {
    if (GetText() == _layoutText) return;
    _layoutText.clear();
    _emoji.clear();
    for (std::string_view rest = GetText(); !rest.empty();) {
        const std::string_view tag = LeadingTag(rest);
        const auto known = Style().rich ? SharedAtlas().find(tag) : SharedAtlas().end();
        if (tag.empty()) {
            _layoutText += rest.front();
        } else if (known == SharedAtlas().end()) {
            _layoutText += kPlaceholder;
        } else {
            // The key counts characters after markup is parsed, not bytes, because Paint compares
            // it with glyph.character. "Hi [5]" becomes "Hi XX" with key 3.
            _emoji[static_cast<uint32_t>(RichText::Parse(_layoutText).characters.size())] = known->second;
            _layoutText += kPlaceholder;
        }
        rest.remove_prefix(std::max<size_t>(tag.size(), 1));
    }
    Text::SetText(_layoutText);
}

void EmojiText::Arrange() {
    ReplaceTags();
    Text::Arrange();
}

Rect EmojiText::PictureBox(const Rect& quad) {
    const float w = quad.Width();
    const float h = quad.Height();
    // For a box 20 wide and 14 high the side is 28, the shift 4.2 and the outset 7, so the picture
    // spans 4.2 to 32.2 across and -7 to 21 upwards.
    const float side = 2 * w * ICON_SCALE_OF_DOUBLE_SYMBOLE;
    const float shift = side * (1 - ICON_SCALE_OF_DOUBLE_SYMBOLE) * 0.5f;
    const float outset = (side - h) / 2;
    return {{quad.min.x + shift, quad.min.y - outset}, {quad.max.x + side + shift - w, quad.max.y + outset}};
}

void EmojiText::Paint(Painter& painter) {
    ReplaceTags();
    const Sprite* atlas = _emoji.empty() ? nullptr : LoadSprite("emoji_atlas");
    // Without the sprite the placeholders are painted as plain letters, so no gap is left in the
    // line.
    if (!atlas) return Text::Paint(painter);
    const Rect box = GetNode()->LocalRect();
    const Vec2 topLeft(box.min.x, box.max.y);
    std::vector<std::pair<Rect, EmojiInfo>> pictures;
    TextLayout shown = Layout();
    // Glyphs are erased from a copy of the layout, and the predicate gathers the pictures as it
    // goes. In "XXXX" from two known tags the keys are 0 and 2, so glyphs 1 and 3 go as second
    // letters.
    std::erase_if(shown.glyphs, [&](const PlacedGlyph& glyph) {
        // The second placeholder is left out; the picture covers the first.
        if (glyph.character > 0 && _emoji.contains(glyph.character - 1)) return true;
        const auto found = _emoji.find(glyph.character);
        if (found == _emoji.end()) return false;
        const Rect quad = DrawnBox(glyph);
        pictures.emplace_back(PictureBox({topLeft + glyph.pen + quad.min, topLeft + glyph.pen + quad.max}),
                              found->second);
        return true;
    });
    PaintLayout(painter, shown);
    for (const auto& [picture, emoji] : pictures) {
        // A rim of the square is left out, so that its neighbours do not bleed in.
        const float rim = emoji.size / 64;
        // The whole atlas is scaled so that the square without its rim fills the picture. A square
        // of side 0.5 has a rim of 1/128, and a picture 31 wide then gives a scale of 64.
        const Vec2 scale = picture.Size() / (emoji.size - 2 * rim);
        const Vec2 atlasCorner = picture.min - (Vec2(emoji.x, emoji.y) + rim) * scale;
        painter.DrawSprite(atlas, {atlasCorner, atlasCorner + scale}, picture, {Color::White().WithAlpha(Alpha())});
    }
}

}  // namespace tarnvale
