#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace tarnvale {

enum class TextAlign { Left, Center, Right };

/// What the tags around a character say about it; what is unset comes from the label.
struct Markup {
    std::optional<Color> color;
    std::optional<float> size;
    std::optional<TextAlign> align;
    /// Set on the character that stands in for an inline picture.
    std::optional<int> sprite;
    bool bold = false;
    bool italic = false;
    bool struck = false;
};

/// Characters with one `Markup` each.
struct RichText {
    static constexpr char32_t kPicture = 0xFFFC;

    /// Understands <color=#RRGGBB>, <size=N>, <align=left>, <b>, <i> and <s>, closed or not, and <sprite=N>, which is
    /// the picture "text/N". Anything else in angle brackets is text. Control characters other than line feeds are
    /// dropped; noncharacters (U+FFFE, U+FFFF and the like) and U+FFFC become U+FFFD.
    static RichText Parse(std::string_view source, bool withTags = true);
    /// The text as a reader sees it, without pictures.
    std::string Plain() const;

    std::u32string characters;
    std::vector<Markup> markup;
};

}  // namespace tarnvale
