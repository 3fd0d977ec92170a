// The teams that defend a role in the arena and the peak arena.
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// Saves one of four teams, chosen by the action code; the peak teams are indexed by their distance
// from the first peak code, so those codes must stay consecutive. Each hero is copied into its
// slot, so the team keeps the hero as it was when set. An id that finds no hero empties the slot,
// while a real hero may appear only once. The role word names the god weapon, with 0 for none.
// Only the arena team updates the stored power.
void SetDefenceTeam(Role& role, Request& request) {
    _stPlayerData& data = role.data;
    const bool arena = request.code == actionPvpSetProtectTeam;
    auto& team = arena ? data.arrPVPTeamInfo : data.arrPeakArenaTeamInfo[request.code - actionPvpSetProtectTeamPeakI];
    const auto ids = request.Data();
    for (size_t slot = 0; slot < team.size(); ++slot) {
        const _stMolinInfo* hero = role.FindHero(ids[slot]);
        Require(!hero || std::ranges::count(ids, hero->id) == 1, "a hero stands in two places");
        *team[slot] = hero ? *hero : _stMolinInfo();
    }
    Require(request.role == 0 || At(data.arrGodEquipmentLevel, request.role) > 0, "no such god weapon");
    data.ucGodEquqiupmentPvpInstall = static_cast<uint8_t>(request.role);
    if (arena) data.uPvpTeamPower = data.uTeamPower;
    role.Send(request.code, request);
}

}  // namespace

void RegisterDefenceTeams(Rules& rules) {
    for (const eActionFlag code : {actionPvpSetProtectTeam, actionPvpSetProtectTeamPeakI, actionPvpSetProtectTeamPeakII,
                                   actionPvpSetProtectTeamPeakIII}) {
        rules.actions.Add(code, SetDefenceTeam);
    }
}

}  // namespace tarnvale::sandbox
