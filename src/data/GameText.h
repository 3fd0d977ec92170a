#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/GameTextIds.h"
#include "engine/base/Format.h"

namespace tarnvale {

/// A text of a table, in the form its author wrote and in the form the player reads.
class GameText {
public:
    GameText() = default;
    explicit GameText(std::string_view source, uint32_t id = 0) : idText(id) { SetOrgText(source); }

    void SetOrgText(std::string_view source);
    /// The source form: line breaks written "<end>" and commas "~".
    const std::string& GetOrgText() const { return arrText[kSourceSlot]; }
    /// The display form.
    const std::string& GetText() const { return arrText[kDisplaySlot]; }

    static constexpr uint32_t kSourceSlot = 0;
    /// The one language the client shows; slots 1 and 3 are reserved for translations and stay empty.
    static constexpr uint32_t kDisplaySlot = 2;
    static constexpr uint32_t kSlots = 4;

    /// The id in the game-text tables; 0 for a text of any other table.
    uint32_t idText = 0;
    std::string arrText[kSlots];
};

/// The game text with that id as it stands; empty when there is none.
std::string GameTxt(uint32_t id);

/// The game text with that id, its numbered placeholders filled.
template <class First, class... Rest>
std::string GameTxt(uint32_t id, const First& first, const Rest&... rest) {
    return Format(GameTxt(id), first, rest...);
}

}  // namespace tarnvale
