// Roles, profiles, arena opponents, guilds and hero popularity.

#include "core/app/GameApplication.h"
#include "core/kernel/GameKernel.h"
#include "core/kernel/RecordLists.h"
#include "data/DataManager.h"
#include "data/tables/RobotConfig.h"
#include "model/Player.h"

namespace tarnvale {
namespace {

using namespace RecordLists;

constexpr uint32_t kProfileLifetime = 900;
constexpr uint32_t kTopHotHeroes = 11;

// A template, so that the const look-up and the one that writes can share it. It reads through
// _info without a test, so an entry of the pool must hold a profile.
template <class Pool>
auto FindProfile(Pool& pool, uint32_t idRole) {
    return std::ranges::find_if(pool, [&](const RoleInfoCache& entry) { return entry._info->idRole == idRole; });
}

}  // namespace

uint32_t GameKernel::GetRoleListAmount() const {
    return Count(_listRoleInfo);
}

_stRoleSynch* GameKernel::GetRoleInfoInRoleListByIDX(int32_t idx) const {
    return At(_listRoleInfo, idx);
}

void GameKernel::AddRoleListInfo(std::shared_ptr<_stRoleSynch> info) {
    // A null record is left out, so it does not count as a role.
    if (info) _listRoleInfo.push_back(std::move(info));
}

void GameKernel::AddPlayerInfoPool(std::shared_ptr<_stRoleInfo> info) {
    if (!info->IsRobot()) info->ForPVP();
    // A role that is already in the pool has its entry overwritten with the new profile and time,
    // so a role has one entry at most. The profile must not be null.
    const auto known = FindProfile(listPlayerInfoPool, info->idRole);
    RoleInfoCache& entry = known != listPlayerInfoPool.end() ? *known : listPlayerInfoPool.emplace_back();
    entry = {std::move(info), GetServerTime()};
}

std::shared_ptr<_stRoleInfo> GameKernel::GetPlayerInfoFromPool(uint32_t idRole, bool bIncludePeakRankList) const {
    if (idRole < kRobotTableIdLimit) return Tables()->GetRobotConfig()->GetRobotData(idRole);
    // The caller shares the player's live record here. The robot and own-role tests come before
    // the pool, so neither answer depends on a profile's age.
    if (const Player* player = LocalPlayer(); player && player->GetRoleId() == idRole) return player->_playerdata;
    const auto known = FindProfile(listPlayerInfoPool, idRole);
    // A profile that arrived at 1000 is given out until 1899 and refused from 1900 on. A stale
    // entry stays in the pool until a new profile of the same role replaces it.
    const bool fresh = known != listPlayerInfoPool.end() && GetServerTime() < known->_time + kProfileLifetime;
    return fresh ? known->_info : nullptr;
}

_stRoleSynch* GameKernel::GetPvpTargetInfo(uint32_t idx) const {
    return At(arrPVPTargets, idx);
}

uint32_t GameKernel::GetGuildSearchListAmount() const {
    return Count(_listGuildSearch);
}

_stGuildInfo* GameKernel::GetGuildSearchInfoByIDX(uint32_t idx) const {
    return At(_listGuildSearch, idx);
}

_stGuildInfo* GameKernel::GetGuildSearchInfo(uint32_t id) const {
    return Find(_listGuildSearch, &_stGuildInfo::idGuild, id);
}

uint32_t GameKernel::GetGuildApplyAmount() const {
    return Count(_listGuildApply);
}

_stGuildApply* GameKernel::GetGuildApplyPlayerInfoByIDX(uint32_t idx) const {
    return At(_listGuildApply, idx);
}

_stGuildApply* GameKernel::GetGuildApplyPlayerInfo(uint32_t idTarget) const {
    return Find(_listGuildApply, &_stGuildApply::idPlayer, idTarget);
}

void GameKernel::AddGuildApply(std::shared_ptr<_stGuildApply> apply) {
    // An earlier application is replaced in its place, so the list keeps its order; a new
    // applicant goes to the end.
    const auto known = Position(_listGuildApply, &_stGuildApply::idPlayer, apply->idPlayer);
    (known != _listGuildApply.end() ? *known : _listGuildApply.emplace_back()) = std::move(apply);
}

void GameKernel::DeleteGuildApply(uint32_t idTarget) {
    if (idTarget == kAll) {
        _listGuildApply.clear();
    } else {
        EraseFirst(_listGuildApply, &_stGuildApply::idPlayer, idTarget);
    }
}

void GameKernel::AddGuildLog(eGuildOption op, uint32_t uData, const std::string& szOpName,
                             const std::string& szTagName) {
    auto line = std::make_shared<_stGuildBlog>();
    line->uOption = op;
    line->uData = uData;
    // Stamped with the kernel's own clock, as the caller passes no time.
    line->uTime = GetServerTime();
    line->szOptionName = szOpName;
    line->szTagName = szTagName;
    _listGuildBlog.push_back(std::move(line));
}

const GameKernel::List<_stGuildInfo>& GameKernel::GetGuildRankList(eGuildRankType type) const {
    return ListAt(arrGuildRankList, type);
}

uint32_t GameKernel::GetHotHeroInfoAmount() const {
    return Count(_listHotHeroInfo);
}

uint32_t GameKernel::GetHotHeroInfoMolinId(uint32_t idx) const {
    // For the packed value 327780, which is 5 * 65536 + 100, the hero id is 5 and the count is
    // 100.
    return idx < _listHotHeroInfo.size() ? _listHotHeroInfo[idx] >> 16 : 0;
}

float GameKernel::GetHotHeroInfoHotValue(uint32_t idx) const {
    // Without a sample the division below would be by zero, so the share is 0. A count of 100
    // among 400 sampled players gives 0.25.
    if (idx >= _listHotHeroInfo.size() || _uHotHeroSamplingAmount == 0) return 0;
    return static_cast<float>(_listHotHeroInfo[idx] & 0xFFFF) / static_cast<float>(_uHotHeroSamplingAmount);
}

bool GameKernel::isTop10HotHero(uint32_t idM) const {
    // Only the head of the list is searched, so the answer rests on the order in which the list
    // was sent. A list shorter than the limit is searched whole.
    for (uint32_t idx = 0; idx < std::min(kTopHotHeroes, GetHotHeroInfoAmount()); ++idx) {
        if (GetHotHeroInfoMolinId(idx) == idM) return true;
    }
    return false;
}

}  // namespace tarnvale
