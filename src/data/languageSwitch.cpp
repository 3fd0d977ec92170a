/*
 * Keeps a label's authored text as a reusable format, apart from what the label shows at the
 * moment. GetORGTxt looks the authored text up in the game texts and caches the outcome. Fill
 * formats from that cache, while Switch drops it first and so picks up game texts loaded since.
 */
#include "data/languageSwitch.h"

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/controls/Text.h"
#include "engine/scene/Node.h"

namespace tarnvale {

languageSwitch* languageSwitch::Of(Text* label) {
    Node* node = label->GetNode();
    languageSwitch* existing = node->GetComponent<languageSwitch>();
    // On a hidden node creation comes later, and must not undo what was filled in meanwhile.
    return existing ? existing : node->AddComponent<languageSwitch>(false);
}

Text* languageSwitch::Label() const {
    return GetNode()->GetComponent<Text>();
}

void languageSwitch::OnCreate() {
    if (!Label()) return Log::Error("Why use languageSwitch?");
    if (_switchesOnCreate) Switch();
}

void languageSwitch::Switch() {
    _txtOrg.reset();
    SetMText(Label(), GetORGTxt());
}

const std::string& languageSwitch::GetORGTxt() {
    if (!_txtOrg) {
        const std::string authored = Label() ? Label()->AuthoredText() : std::string();
        // The look-up key spells a line break as <end>: a label with "A", a break and "B" is
        // searched for as "A<end>B".
        const std::string gameText = Tables()->GetGameTextByORG(ReplaceAll(authored, "\n", "<end>"));
        _txtOrg = gameText.empty() ? authored : gameText;
    }
    return *_txtOrg;
}

Color languageSwitch::GetORGColor() const {
    Color color = Label() ? Label()->AuthoredColor() : Color::White();
    color.a = 1;
    return color;
}

void languageSwitch::Fill(std::span<const FormatArg> values) {
    const std::string_view format = GetORGTxt();
    // A label filled before its creation would otherwise have its values replaced by the bare
    // format when OnCreate runs.
    _switchesOnCreate = false;
    SetMText(Label(), FormatArgs(format.empty() && values.size() == 1 ? "{0}" : format, values));
}

void languageSwitch::SetMText(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace tarnvale
