#pragma once

#include "sandbox/kit/World.h"

// The scripted players who fill the guilds, the chat and the rankings. Each is a robot of the table under a player's
// id, so that the client treats it as somebody else who plays.
namespace tarnvale::sandbox {

inline constexpr uint32_t kLocals = 80;
inline constexpr uint32_t kFirstLocalId = 90'000'001;

// Local 0 is the strongest.
constexpr uint32_t LocalId(uint32_t index) {
    return kFirstLocalId + index % kLocals;
}
constexpr bool IsLocal(uint32_t id) {
    return id - kFirstLocalId < kLocals;
}

// The profile of a local, a role or a robot; null when there is none. A local's names no guild.
std::shared_ptr<_stRoleInfo> ProfileOf(const World& world, uint32_t id);
// The same as an entry of a list; a blank one with that id when there is none.
std::shared_ptr<_stRankPlayerBase> EntryOf(const World& world, uint32_t id);

}  // namespace tarnvale::sandbox
