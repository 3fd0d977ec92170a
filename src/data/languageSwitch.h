#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Format.h"
#include "engine/scene/Component.h"

namespace tarnvale {

class Text;

/// Lets the text that a label's layout wrote serve as its format, again and again.
class languageSwitch : public Component {
public:
    explicit languageSwitch(bool switchesOnCreate = true) : _switchesOnCreate(switchesOnCreate) {}

    /// The label's component, added on first use; what the label shows stays as it is.
    static languageSwitch* Of(Text* label);

    void OnCreate() override;

    /// Shows the authored text, looked up afresh in the game texts.
    void Switch();
    /// The game text that matches the authored text, else the authored text.
    const std::string& GetORGTxt();
    /// The authored colour, opaque.
    Color GetORGColor() const;

    /// Shows the authored text with its numbered placeholders filled. An empty label shows a single value as it is.
    template <class... Args>
    void FormatFill(const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> values{FormatArg(args)...};
        Fill(values);
    }

    static void SetMText(Text* label, const std::string& text);

private:
    void Fill(std::span<const FormatArg> values);
    Text* Label() const;

    bool _switchesOnCreate;
    std::optional<std::string> _txtOrg;
};

/// Fills the placeholders of the label's authored text.
template <class... Args>
void FormatFill(Text* label, const Args&... args) {
    languageSwitch::Of(label)->FormatFill(args...);
}

}  // namespace tarnvale
