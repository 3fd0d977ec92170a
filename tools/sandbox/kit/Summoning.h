#pragma once

#include "sandbox/kit/Role.h"

namespace tarnvale::sandbox {

// Makes a hero, lists it in a summon reply and books it as the client will: counted for the missions, and kept unless
// the player dismisses low heroes automatically, in which case its worth is paid out.
_stMolinInfo& SummonInto(MSG_INFO_ACTION& reply, Role& role, uint32_t kind, uint32_t step);
// Sends a summon reply (46, 48 or 59) with the two balances that the client takes from it.
void SendSummoned(Role& role, MSG_INFO_ACTION& reply);

}  // namespace tarnvale::sandbox
