#include "ui/social/EmojiText.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/base/Strings.h"

namespace tarnvale {
namespace {

constexpr std::string_view kPlaceholder = "XX";
constexpr std::string_view kUnseenPlaceholder = "<color=#00000000>XX</color>";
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
    const size_t end = text.find_first_not_of("0123456789", 1);
    return end != text.npos && end > 1 && text[end] == ']' ? text.substr(0, end + 1) : std::string_view();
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
            _emoji[static_cast<uint32_t>(RichText::Parse(_layoutText).characters.size())] = known->second;
            _layoutText += kUnseenPlaceholder;
        }
        rest.remove_prefix(std::max<size_t>(tag.size(), 1));
    }
    Text::SetText(_layoutText);
}

void EmojiText::Arrange() {
    ReplaceTags();
    Text::Arrange();
}

void EmojiText::Paint(Painter& painter) {
    ReplaceTags();
    Text::Paint(painter);
    const Sprite* atlas = _emoji.empty() ? nullptr : LoadSprite("emoji_atlas");
    if (!atlas) return;
    const Rect box = GetNode()->LocalRect();
    for (const PlacedGlyph& glyph : Layout().glyphs) {
        const auto found = _emoji.find(glyph.character);
        if (found == _emoji.end()) continue;
        const EmojiInfo& emoji = found->second;
        const float side = 2 * glyph.advance * ICON_SCALE_OF_DOUBLE_SYMBOLE;
        const Vec2 corner = Vec2(box.min.x, box.max.y) + glyph.pen +
                            Vec2(side * (1 - ICON_SCALE_OF_DOUBLE_SYMBOLE) / 2, glyph.size * kLetterMiddle - side / 2);
        // A rim of the square is left out, so that its neighbours do not bleed in.
        const float rim = emoji.size / 64;
        const float atlasSide = side / (emoji.size - 2 * rim);
        const Vec2 atlasCorner = corner - (Vec2(emoji.x, emoji.y) + rim) * atlasSide;
        painter.DrawSprite(atlas, {atlasCorner, atlasCorner + atlasSide}, {corner, corner + side},
                           {Color::White().WithAlpha(Alpha())});
    }
}

}  // namespace tarnvale
