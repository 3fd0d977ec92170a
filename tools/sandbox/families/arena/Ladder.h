#pragma once

#include <span>

#include "sandbox/families/social/Mailbox.h"
#include "sandbox/kit/World.h"

// The arena's ladder, and what the contests have in common.
namespace tarnvale::sandbox {

struct Standing {
    uint32_t id;
    uint32_t score;
    uint32_t power;
};

// The robots and every role that has fought this season, best score first. A robot's score never changes.
std::vector<Standing> ArenaLadder(const World& world);
// The place that the role's score earns, from 1.
uint16_t ArenaPlaceOf(const Role& role);
// One of the few on the ladder whose power is nearest to that percentage of the role's, but none of `taken`.
uint32_t PickRival(const Role& role, uint32_t percent, std::span<const uint32_t> taken);

// Mails the reward of the band that holds the rank, if there is one.
void MailRankReward(Role& role, eMailType kind, uint32_t rank, const std::vector<DataPairUint>& bands,
                    const std::vector<uint32_t>& droptables);
// Whether Monday's opening hour has come.
bool HasWeekBegun(const World& world);

}  // namespace tarnvale::sandbox
