/*
 * Turns the ids of the scripted players into profiles and list entries. A local is worked out from
 * its index alone: ProfileOf copies a robot picked by that index, gives the copy the local's id
 * and face, and lets AddProgress fill in what depends on level. Nothing is kept between calls, so
 * asking again builds a new copy from the same robot. EntryOf tries a real role first and then
 * falls back on ProfileOf.
 */
#include "sandbox/families/social/Locals.h"

#include "data/tables/CampaignLevelConfig.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

constexpr uint32_t kFaces = 27;
constexpr uint32_t kLevelsPerTalent = 8;
constexpr uint32_t kLevelsPerGodWeapon = 15;

// What a player of that level would have gathered besides heroes.
void AddProgress(const World& world, _stRoleInfo& local, uint32_t index) {
    // The index adds 0 to 9 to the level: local 3 at level 60 gets 60 + 21 % 10 = 61, capped by
    // the table.
    local.uCampaignLevel = std::min(local.uLevel + index * 7 % 10, world.tables.GetCampaignLevelConfig()->_uMaxLevel);
    local.arrInbornLevel.fill(static_cast<uint8_t>(local.uLevel / kLevelsPerTalent));
    // Slot 0 is not used, hence the cap of size - 1. At level 60 there are 4 weapons, and the loop
    // gives types 1 to 4 the levels 4, 3, 2 and 1.
    const uint32_t weapons =
        std::min<uint32_t>(local.uLevel / kLevelsPerGodWeapon, local.arrGodEquipmentLevel.size() - 1);
    for (uint32_t type = 1; type <= weapons; ++type)
        local.arrGodEquipmentLevel[type] = static_cast<uint8_t>(weapons - type + 1);
    // From minutes to days ago.
    local.uLastOnlineTime = world.Now() - index % 9 * (index % 9) * (index % 7) * 400;
}

}  // namespace

std::shared_ptr<_stRoleInfo> ProfileOf(const World& world, uint32_t id) {
    const auto& robots = world.Robots();
    if (!IsLocal(id) || robots.empty()) return world.Profile(id);
    const uint32_t index = id - kFirstLocalId;
    // Spreads the locals over the table from its end. With 200 robots, local 0 copies robot 199,
    // local 1 robot 197 and local 79 robot 2. The quotient stays below the table's size, so the
    // subtraction cannot wrap; with fewer than 80 robots, neighbours share one.
    auto local = std::make_shared<_stRoleInfo>(*robots[robots.size() - 1 - index * robots.size() / kLocals]);
    local->idRole = id;
    // 7 and 27 have no common factor, so any 27 locals in a row have different faces.
    local->uFace = index * 7 % kFaces;
    AddProgress(world, *local, index);
    return local;
}

std::shared_ptr<_stRankPlayerBase> EntryOf(const World& world, uint32_t id) {
    if (const Role* role = world.FindRole(id)) return role->RankEntry();
    const auto profile = ProfileOf(world, id);
    auto entry = profile ? profile->GetRankBaseInfo() : std::make_shared<_stRankPlayerBase>();
    if (profile) entry->uPvpMaxScore = profile->uPVPScoreMax;
    // Set for the blank entry too, so the caller always gets the id it asked for.
    entry->idRole = id;
    entry->idServer = kServerId;
    return entry;
}

}  // namespace tarnvale::sandbox
