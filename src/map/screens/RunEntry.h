#pragma once

#include <cstdint>
#include <span>

#include "core/base/GameEnums.h"
#include "core/base/ValueHolders.h"
#include "core/screens/WindowTypes.h"

// What the entry windows of the Abyss Land and the Forbidden Land share. An area is its first and last level; a step is
// the last level passed.
namespace tarnvale {

class Text;

/// The area of the next level, and `last` at most.
size_t CurrentArea(std::span<const DataPairUint> areas, uint32_t step, size_t last);
inline bool IsAreaLocked(const DataPairUint& area, uint32_t step) {
    return step + 1 < area.uKey1;
}
/// In percent, of an area that is not locked.
float AreaProgress(const DataPairUint& area, uint32_t step);
/// Words a status label: an open area's as `openWording` is worded, with its progress; a locked one's as
/// `lockedWording` is.
void ShowAreaStatus(Text* label, Text* openWording, Text* lockedWording, bool locked, float progress);
/// The level that heroes need for a dungeon's level; past the last one, the highest there is.
uint32_t HeroLevelLimit(_eCopymapType kind, uint32_t level);

struct RunTicket {
    _eMoneyType money;
    uint32_t amount;
};
/// Picks the run's heroes and asks to enter the next level, or tells the player what is missing.
void EnterRun(_eActivityType activity, RunTicket ticket, eUIGameWndType opener);

}  // namespace tarnvale
