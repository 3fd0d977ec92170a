#pragma once

#include <cstdint>
#include <string>

#include "core/base/GameEnums.h"

namespace tarnvale {

class Node;
struct _stRoleInfo;

/// The name that a role fights under: the expedition's robots go by invented ones.
std::string FightingName(const _stRoleInfo& role, _eActivityType activity);
/// Fills a "role-head" of the theme. The name is drawn literally.
void DrawRoleHead(const Node* head, uint32_t face, uint32_t frame, const std::string& name);
/// Fills the two heads of a "duel-heads" with the local player and the opponent.
void DrawDuelHeads(const Node* heads, uint32_t ownPower, const _stRoleInfo& opponent, _eActivityType activity);

}  // namespace tarnvale
