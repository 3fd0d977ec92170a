/*
 * Turns a label's source into characters with one set of markup each. A single parser eats the
 * decoded text from the front: a tag it understands changes the markup in force, and what it keeps
 * is stored with a copy of that markup. Both lists grow together, so an index into one fits the
 * other. A refused tag is not skipped but read as plain text.
 */
#include "engine/text/RichText.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace tarnvale {

namespace {

// Counts both brackets, and keeps a lone `<` from starting a search through the rest of a long
// text.
constexpr size_t kLongestTag = 24;
constexpr int kSmallestSize = 6;
constexpr int kLargestSize = 96;

/// A noncharacter is for a program's own use and never for a reader: the line breaker takes U+FFFF for the end of
/// the text. U+FFFC in the text would be taken for a picture. Each is drawn as a character that cannot be shown.
char32_t Readable(char32_t character) {
    constexpr char32_t kReplacement = 0xFFFD;
    // The mask ignores the plane, so U+1FFFF matches as well as U+FFFF.
    const bool noncharacter = (character >= 0xFDD0 && character <= 0xFDEF) || (character & 0xFFFE) == 0xFFFE;
    return noncharacter || character == RichText::kPicture ? kReplacement : character;
}

std::optional<Color> ReadColor(std::string_view value) {
    if (value == "red") return Color::Red();
    if (value == "green") return Color::Green();
    if (value == "blue") return Color::Blue();
    if (value == "yellow") return Color::Yellow();
    if (value == "white") return Color::White();
    return Color::Parse(value);
}

std::optional<float> ReadSize(std::string_view value) {
    const auto size = ParseNumber<int>(value);
    // 200 becomes 96 and 2 becomes 6; a value that is no number refuses the tag.
    return size ? std::optional<float>(std::clamp(*size, kSmallestSize, kLargestSize)) : std::nullopt;
}

std::optional<TextAlign> ReadAlign(std::string_view value) {
    if (value == "left") return TextAlign::Left;
    if (value == "center") return TextAlign::Center;
    if (value == "right") return TextAlign::Right;
    return std::nullopt;
}

class Parser {
public:
    RichText Run(std::u32string_view source, bool withTags) {
        while (!source.empty()) {
            const size_t close = withTags && source[0] == '<' ? source.substr(0, kLongestTag).find('>') : source.npos;
            // For `<b>`, `close` is 2 and the tag is "b". If it is refused, the `<` is added below
            // as text and the scan goes on behind it.
            if (close != source.npos && ApplyTag(ToLower(EncodeUtf8(source.substr(1, close - 1))))) {
                source.remove_prefix(close + 1);
                continue;
            }
            // A tab has to become a space here, or the next line would drop it as a control
            // character.
            const char32_t character = source[0] == '\t' ? U' ' : Readable(FromLiteral(source[0]));
            if (character >= ' ' || character == '\n') Add(character);
            source.remove_prefix(1);
        }
        return std::move(_text);
    }

private:
    void Add(char32_t character) {
        _text.characters += character;
        _text.markup.push_back(_now);
    }

    bool ApplyTag(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        tag.remove_prefix(closing);
        const std::string_view name = tag.substr(0, tag.find('='));
        // `min` keeps the start inside a tag without `=`, where `substr` would otherwise throw.
        const std::string value = ReplaceAll(tag.substr(std::min(name.size() + 1, tag.size())), "\"", "");
        if (name == "color") return Nest(_now.color, _colors, closing, ReadColor(value));
        if (name == "size") return Nest(_now.size, _sizes, closing, ReadSize(value));
        if (name == "align") return Nest(_now.align, _aligns, closing, ReadAlign(value));
        if (name == "sprite") return !closing && AddSprite(ParseNumber<int>(value));
        // The whole tag is compared, so `<b=1>` stays text. These are flags without nesting: one
        // `</b>` ends several `<b>`.
        bool* flag = tag == "b" ? &_now.bold : tag == "i" ? &_now.italic : tag == "s" ? &_now.struck : nullptr;
        if (flag) *flag = !closing;
        return flag != nullptr;
    }

    // In `<size=30>a<size=40>b</size>c` the stack gives c its 30 back. A closing tag with nothing
    // open changes nothing but counts as understood, so it is not shown.
    template <class T>
    static bool Nest(T& current, std::vector<T>& outer, bool closing, const T& value) {
        if (!closing && value) outer.push_back(std::exchange(current, value));
        if (closing && !outer.empty()) {
            current = outer.back();
            outer.pop_back();
        }
        return closing || value;
    }

    bool AddSprite(std::optional<int> number) {
        if (!number) return false;
        Add(RichText::kPicture);
        // Set on the stored entry and not on `_now`, or the characters that follow would be marked
        // as pictures too.
        _text.markup.back().sprite = number;
        return true;
    }

    RichText _text;
    Markup _now;
    std::vector<std::optional<Color>> _colors;
    std::vector<std::optional<float>> _sizes;
    std::vector<std::optional<TextAlign>> _aligns;
};

}  // namespace

RichText RichText::Parse(std::string_view source, bool withTags) {
    return Parser().Run(DecodeUtf8(source), withTags);
}

std::string RichText::Plain() const {
    std::u32string visible = characters;
    std::erase(visible, kPicture);
    return EncodeUtf8(visible);
}

}  // namespace tarnvale
