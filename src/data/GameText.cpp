#include "data/GameText.h"

#include "engine/base/Strings.h"

namespace tarnvale {

// With one language a game text's display form is only its source form unescaped, so looking a table's text up among
// the game texts could give nothing else. That keeps rows independent of them.
void GameText::SetOrgText(std::string_view source) {
    arrText[kSourceSlot] = source;
    arrText[kDisplaySlot] = ReplaceAll(ReplaceAll(source, "<end>", "\n"), "~", ",");
}

}  // namespace tarnvale
