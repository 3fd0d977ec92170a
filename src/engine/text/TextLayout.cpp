/*
 * Shapes a text once at full size, then breaks it into lines as often as fitting it to the box
 * takes. The constructor parses the text, finds where it may break and turns runs of one font into
 * pieces. `Set` then breaks lines, shrinks the scale while they do not fit, cuts off what is left
 * over and places the glyphs. Lines are ranges of indices into the pieces, so the pieces may
 * change only where the lines are brought into step.
 */
#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <limits>

#include "engine/base/Format.h"

namespace tarnvale {

namespace {

// Heights are fractions of the largest size in a line: at size 20 a line is 24.4 high and its
// baseline lies 19.2 below its top.
constexpr float kLineHeight = 1.22f;
constexpr float kAscent = 0.96f;
constexpr float kPictureHeight = 1.2f;
constexpr float kSmallestScale = 0.6f;
constexpr float kShrinkStep = 0.05f;
constexpr float kUnlimited = std::numeric_limits<float>::max();
constexpr char32_t kEllipsis = 0x2026;

/// The line breaker fails an assertion on a regional indicator (half a flag) beside any other character. An ideograph
/// may be broken before and after, as a flag may.
std::u32string ForLineBreaker(std::u32string text) {
    constexpr char32_t kIdeograph = 0x4E00;
    // Characters are replaced one for one, so the breaks found still match the indices of the real
    // text.
    for (char32_t& character : text) {
        if (character >= 0x1F1E6 && character <= 0x1F1FF) character = kIdeograph;
    }
    return text;
}

/// A shaped glyph at full size, whose `pen` holds only its own offset so far.
struct Piece {
    PlacedGlyph glyph;
    TextAlign align;
    bool blank = false;
    bool endsLine = false;
    bool mayBreakAfter = false;
};

// The pieces from `first` up to but not including `end`. Width and size are already scaled, and
// the width leaves out trailing blanks.
struct Line {
    size_t first;
    size_t end;
    float width = 0;
    float size = 0;
    bool cutsWord = false;
};

class Typesetter {
public:
    Typesetter(std::string_view source, const TextStyle& style)
        : _style(style), _text(RichText::Parse(source, style.rich)) {
        // A static initialiser runs once, so the break tables are set up before the first text and
        // not again.
        static const bool ready = (init_linebreak(), true);
        const size_t count = _text.characters.size();
        _breaks.resize(count);
        // The parser leaves no U+FFFF, which the breaker would take for the end of the text.
        if (const std::u32string breakable = ForLineBreaker(_text.characters); ready && count)
            set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(breakable.data()), count, "en", _breaks.data());
        // "ab", a line feed and "cd" give three steps: a run, a single unshaped character and
        // another run. A null font stops the inner loop at once.
        for (size_t first = 0, end; first < count; first = end) {
            const Font* font = FontAt(first);
            for (end = first + 1; font && end < count && FontAt(end) == font;) ++end;
            font ? AddRun(*font, first, end) : AddUnshaped(first);
        }
    }

    TextLayout Set(Vec2 box) {
        // The slack keeps rounding from making a text that just fits count as too large.
        const Vec2 limit(box.x > 0 ? box.x + 0.01f : kUnlimited, box.y > 0 ? box.y + 1 : kUnlimited);
        BreakLines(limit.x);
        // Repeated subtraction may leave the scale a hair above 0.6; the margin prevents one more
        // step below the minimum.
        while (_style.confined && _scale > kSmallestScale + 0.001f && !Fits(limit)) {
            _scale -= kShrinkStep;
            BreakLines(limit.x);
        }
        // Has to follow the last `BreakLines`, which would rebuild the lines from pieces already
        // cut.
        const bool truncated = _style.confined && Truncate(limit);
        TextLayout layout = Place(box);
        layout.truncated = truncated;
        return layout;
    }

private:
    /// Null for what no font draws: a line feed or a picture.
    const Font* FontAt(size_t at) const {
        constexpr char32_t kJoiner = 0x200D;
        constexpr char32_t kEmojiStyle = 0xFE0F;
        const char32_t character = _text.characters[at];
        if (character == '\n' || character == RichText::kPicture) return nullptr;
        // Neither character shows by itself. Giving both the emoji font keeps a joined emoji in
        // one run, so that it is shaped as a whole.
        if (character == kJoiner || character == kEmojiStyle) return &Font::For(_style.typeface, U'\U0001F600');
        // Bold only replaces the body typeface; a heading keeps its own.
        const bool bolder = _text.markup[at].bold && _style.typeface == Typeface::Body;
        return &Font::For(bolder ? Typeface::Bold : _style.typeface, character);
    }

    // `at` supplies the markup and `last` the break, since a glyph may stand for several
    // characters. The reference holds only until the next piece is added.
    Piece& AddPiece(size_t at, size_t last) {
        const Markup& markup = _text.markup[at];
        return _pieces.emplace_back(Piece{.glyph = {.size = markup.size.value_or(_style.size),
                                                    .character = static_cast<uint32_t>(at),
                                                    .color = markup.color,
                                                    .italic = markup.italic,
                                                    .struck = markup.struck || _style.struck},
                                          .align = markup.align.value_or(_style.align),
                                          .blank = _text.characters[at] == ' ' || _text.characters[at] == '\n',
                                          .endsLine = _text.characters[at] == '\n',
                                          .mayBreakAfter = _breaks[last] == LINEBREAK_ALLOWBREAK});
    }

    void AddRun(const Font& font, size_t first, size_t end) {
        const auto shaped = font.Shape(std::u32string_view(_text.characters).substr(first, end - first));
        for (size_t i = 0; i < shaped.size(); ++i) {
            const size_t at = first + shaped[i].cluster;
            const size_t next = i + 1 < shaped.size() ? first + shaped[i + 1].cluster : end;
            // A ligature over characters 0 to 2, followed by cluster 3, takes its break from
            // character 2. When the next glyph shares the cluster, `max` falls back to `at`
            // itself.
            PlacedGlyph& glyph = AddPiece(at, std::max(next, at + 1) - 1).glyph;
            glyph.font = &font;
            glyph.index = shaped[i].index;
            glyph.advance = shaped[i].advance * glyph.size;
            glyph.pen = shaped[i].offset * glyph.size;
        }
    }

    void AddUnshaped(size_t at) {
        PlacedGlyph& glyph = AddPiece(at, at).glyph;
        if (const auto number = _text.markup[at].sprite) glyph.sprite = LoadSprite(Format("text/{0}", *number));
        // At size 20 a picture twice as wide as high advances 20 * 1.2 * 2 = 48. A line feed keeps
        // an advance of 0.
        if (glyph.sprite) glyph.advance = glyph.size * kPictureHeight * glyph.sprite->Size().x / glyph.sprite->Size().y;
    }

    Line Measured(size_t first, size_t end) const {
        // An empty line has no glyph to take a size from, so it gets the style's and keeps its
        // height.
        Line line{first, end, 0, first == end ? _style.size * _scale : 0};
        float x = 0;
        for (size_t i = first; i < end; ++i) {
            x += _pieces[i].glyph.advance * _scale;
            // Blanks move `x` but not the width: two letters and a space of 10 each measure 20, so
            // centring ignores the space.
            if (!_pieces[i].blank) line.width = x;
            line.size = std::max(line.size, _pieces[i].glyph.size * _scale);
        }
        return line;
    }

    // Fills each line as far as it goes. With pieces of 10 and a width of 45, "aa bbb" overflows
    // at the second b; `i` goes back to 3, behind the space, and the b's are walked again on the
    // next line.
    void BreakLines(float width) {
        _lines.clear();
        size_t first = 0;
        size_t lastBreak = 0;
        float x = 0;
        for (size_t i = 0; i < _pieces.size();) {
            const Piece& piece = _pieces[i];
            x += piece.glyph.advance * _scale;
            // Blanks may hang over the edge. `i > first` leaves at least one piece on a line,
            // without which a very narrow box would loop forever.
            const bool overflows = _style.wrap && x > width && !piece.blank && i > first;
            if (!overflows && !piece.endsLine) {
                ++i;
                if (piece.mayBreakAfter) lastBreak = i;
                continue;
            }
            // No break was allowed since the line began, so the word is cut before the piece that
            // overflows.
            const bool cutsWord = overflows && lastBreak <= first;
            i = piece.endsLine ? i + 1 : cutsWord ? i : lastBreak;
            _lines.push_back(Measured(std::exchange(first, i), i));
            _lines.back().cutsWord = cutsWord;
            x = 0;
        }
        // Added even when empty, so a final line feed opens a new line and `_lines.back()` is
        // valid for any text.
        _lines.push_back(Measured(first, _pieces.size()));
    }

    float Height() const {
        float height = 0;
        // Line spacing applies between lines only: two lines of size 20 at spacing 1.5 take 36.6 +
        // 24.4 = 61.
        for (const Line& line : _lines)
            height += line.size * kLineHeight * (&line == &_lines.back() ? 1 : _style.lineSpacing);
        return height;
    }

    /// One line always counts as fitting the height: boxes are often drawn tight around it.
    bool FitsHeight(float limit) const { return _lines.size() == 1 || Height() <= limit; }

    bool Fits(Vec2 limit) const {
        // In a small box, a word cut in two looks worse than smaller letters.
        const auto tooWide = [&](const Line& line) {
            return line.width > limit.x || (line.cutsWord && _lines.size() <= 2 && limit.y != kUnlimited);
        };
        return FitsHeight(limit.y) && std::ranges::none_of(_lines, tooWide);
    }

    bool Truncate(Vec2 limit) {
        if (FitsHeight(limit.y) && _lines.back().width <= limit.x) return false;
        while (!FitsHeight(limit.y)) _lines.pop_back();
        Line& line = _lines.back();
        // The ellipsis inherits size, colour and slant from the last piece. There is one, because
        // an empty text has already returned.
        Piece dots = _pieces[line.end - 1];
        dots.blank = false;
        dots.glyph.sprite = nullptr;
        dots.glyph.font = &Font::For(_style.typeface, kEllipsis);
        const ShapedGlyph shaped = dots.glyph.font->Shape({&kEllipsis, 1}).at(0);
        dots.glyph.index = shaped.index;
        dots.glyph.advance = shaped.advance * dots.glyph.size;
        size_t end = line.first;
        // Starting from the ellipsis reserves its room: with a limit of 50, an ellipsis of 12 and
        // glyphs of 10, three glyphs stay.
        for (float x = dots.glyph.advance; end < line.end && (x += _pieces[end].glyph.advance) * _scale <= limit.x;)
            ++end;
        // Everything behind the cut goes, including the pieces of dropped lines; the lines before
        // keep their ranges.
        _pieces.resize(end);
        _pieces.push_back(dots);
        line = Measured(line.first, _pieces.size());
        return true;
    }

    TextLayout Place(Vec2 box) const {
        TextLayout layout;
        layout.size.y = Height();
        // The enum's values 0, 1 and 2 give none, half or all of the spare height. In a box of
        // 100, 40 of text in the middle starts at -30.
        float top = -(box.y - layout.size.y) * static_cast<int>(_style.vertical) / 2;
        for (const Line& line : _lines) {
            // The first piece decides for its whole line, so an alignment tag further in has no
            // effect on that line.
            const TextAlign align = line.first < line.end ? _pieces[line.first].align : _style.align;
            Vec2 pen((box.x - line.width) * static_cast<int>(align) / 2, top - line.size * kAscent);
            for (size_t i = line.first; i < line.end; ++i) {
                PlacedGlyph& glyph = layout.glyphs.emplace_back(_pieces[i].glyph);
                glyph.pen = pen + glyph.pen * _scale;
                glyph.size *= _scale;
                pen.x += glyph.advance *= _scale;
            }
            // The last line's pen remains, trailing blanks included, unlike in `size`.
            layout.endPen = pen;
            layout.size.x = std::max(layout.size.x, line.width);
            top -= line.size * kLineHeight * _style.lineSpacing;
        }
        return layout;
    }

    // Only a reference, so the style has to outlive the typesetter.
    const TextStyle& _style;
    RichText _text;
    std::vector<char> _breaks;
    std::vector<Piece> _pieces;
    std::vector<Line> _lines;
    float _scale = 1;
};

uint64_t g_made = 0;

}  // namespace

TextLayout TextLayout::Make(std::string_view text, const TextStyle& style, Vec2 box) {
    ++g_made;
    return Typesetter(text, style).Set(box);
}

uint64_t TextLayout::MadeCount() {
    return g_made;
}

}  // namespace tarnvale
