#pragma once

#include "sandbox/kit/Rules.h"

// The rules of an activity whose levels are rows of the activity table. An activity's own rules may call them.
namespace tarnvale::sandbox {

void BeginTableFight(Role& role, const Fight& fight);
void FinishTableFight(Role& role, Fight& fight);

}  // namespace tarnvale::sandbox
