#pragma once

#include "sandbox/kit/World.h"

// The steps of a role's life that every family builds on.
namespace tarnvale::sandbox {

Role& CreateRole(World& world, const std::string& account, const _stRoleRegInfo& wish);
// Takes a new role past the tutorial, with every feature open and plenty to spend.
void MakeVeteran(Role& role);
// Sends the whole record, and then whatever the families push at a login.
void EnterGame(Role& role, Session& session);

// A heartbeat, which sets the client's clock. The seconds online count for the weekly event on both sides.
void SendTime(const Role& role, uint32_t secondsOnline = 0);
void AnswerHeartbeat(Role& role, const MSG_INFO_FEEL& heartbeat);

bool IsDayOver(const Role& role);
// The reset that the client repeats on reply 90.
void BeginDay(Role& role);

}  // namespace tarnvale::sandbox
