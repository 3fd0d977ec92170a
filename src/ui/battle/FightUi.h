#pragma once

// What the source files of the windows around a fight have in common.
#include "battle/GameBattle.h"
#include "core/screens/Screens.h"
#include "data/GameTextIds.h"
#include "model/Molin.h"
#include "ui/battle/FightRules.h"
#include "ui/framework/Ui.h"

namespace tarnvale {

/// Selects the first reserve row of the saved teams.
inline constexpr int32_t kReserveRow = 1;
inline constexpr int32_t kPeakArenaPage = 1;

inline GameBattle* Battle() {
    return App()->GetGameBattle();
}

/// Shows a node afresh, so that its entrance plays again.
inline void Replay(Node* node) {
    node->SetActive(false);
    node->SetActive(true);
}

/// A hero that exists only for one fight, and is in nobody's collection.
inline std::shared_ptr<Molin> MakeTemporaryHero(IRole* side, uint32_t id, uint32_t idData, uint32_t level,
                                                uint32_t step) {
    const auto info = _stMolinInfo::NewInfo();
    info->id = id;
    info->idMolin = static_cast<uint16_t>(idData);
    info->usLevel = static_cast<uint16_t>(level);
    info->ucStepLev = static_cast<uint8_t>(step);
    const auto hero = std::make_shared<Molin>(side);
    return hero->Create(info) ? hero : nullptr;
}

}  // namespace tarnvale
