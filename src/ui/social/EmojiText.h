#pragma once

#include <map>
#include <vector>

#include "engine/controls/Text.h"

namespace tarnvale {

/// A square of the emoji atlas, in fractions of it with y up.
struct EmojiInfo {
    float x = 0;
    float y = 0;
    float size = 0;
};

/// A label that lays every tag such as "[12]" out as "XX", and draws the atlas's picture over the first of those two
/// letters in place of both. A layout writes it as <emoji-text>, with the attributes of a <text>.
class EmojiText : public Text {
public:
    static constexpr float ICON_SCALE_OF_DOUBLE_SYMBOLE = 0.7f;

    using Atlas = std::map<std::string, EmojiInfo, std::less<>>;
    /// Reads the table of tags; malformed lines are skipped.
    static Atlas ParseAtlas(std::string_view table);

    /// Sets the text and lays its tags out at once, so that the preferred sizes hold. Text that is set as on any other
    /// label is picked up before it is drawn.
    void SetText(std::string_view text);
    /// By the position of the first placeholder among the characters laid out.
    const std::map<uint32_t, EmojiInfo>& Emoji() const { return _emoji; }
    /// Where the picture goes over the drawn box of the first placeholder: a square whose side is twice the box's
    /// width scaled by `ICON_SCALE_OF_DOUBLE_SYMBOLE`, set off to the right by a share of that side, and standing out
    /// above and below the box by half of what the side exceeds the box's height.
    static Rect PictureBox(const Rect& quad);

    void Arrange() override;
    void Paint(Painter& painter) override;

private:
    void ReplaceTags();

    std::string _layoutText;
    std::map<uint32_t, EmojiInfo> _emoji;
};

}  // namespace tarnvale
