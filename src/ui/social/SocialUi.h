#pragma once

#include <span>
#include <string>

#include "ui/framework/Ui.h"

// What the guild, chat, mail and ranking windows have in common.
namespace tarnvale::social {

inline constexpr uint32_t _GUILD_ICON_MAX_ = 10;
inline constexpr uint32_t _GUILD_MAX_MEMBER_ = 30;
inline constexpr const char* kGuildMusic = "bg_003";

/// A green and a red dialog tip.
void Inform(const std::string& text);
void Warn(const std::string& text);
/// Opens a dialog that holds one game text.
void ShowTextDialog(uint32_t idText);

/// Draws a face word into the child "Head".
void DrawHead(const Node* parent, uint32_t face);
/// Shows only the node at that index.
void ShowOnly(std::span<Node* const> nodes, size_t shown);
/// Redraws a list where it stands or, when its length has changed, from the top.
void UpdateList(RecyclingList* list, size_t count);

/// A guild's emblem, name, notice, level, id and member count, as the hall and the information window lay them out.
void DrawGuildSummary(const Node* panel, const _stGuildInfo& guild);

}  // namespace tarnvale::social
