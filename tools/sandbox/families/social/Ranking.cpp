/*
 * Builds the rankings from scratch at each request, out of the roles, the locals, the guilds or
 * the arena ladder. Two tables map a type number to a Ranker, a function that reads the world and
 * returns a list in order; RankWith looks it up, runs it and cuts the result. Most Rankers come
 * from ByValue, which takes one function for the value of a role and another for that of a local.
 * Because the tables hold functions and not results, they can be built before there is a world.
 */
#include "sandbox/families/social/Ranking.h"

#include "sandbox/families/arena/Ladder.h"
#include "sandbox/families/social/Guild.h"
#include "sandbox/families/social/Locals.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

constexpr size_t kPlaces = 100;
constexpr uint32_t kArenaPlaces = 50;
constexpr uint32_t kTwinPercent = 25;

using Ranker = std::function<Ranking(World&)>;
using RoleValue = std::function<uint32_t(const _stPlayerData&)>;
using LocalValue = std::function<uint32_t(const _stRoleInfo&)>;

// Roles and locals by a value, highest first. Whoever has 0 is not ranked.
Ranker ByValue(RoleValue ofRole, LocalValue ofLocal) {
    return [=](World& world) {
        Ranking ranking;
        const auto add = [&](uint32_t id, uint32_t value) {
            // The entry is made only for a value that counts. For a local this builds its profile
            // a second time, since EntryOf starts from the id.
            if (value > 0) ranking.emplace_back(EntryOf(world, id))->uKeyValue = value;
        };
        for (const Role* role : world.Roles()) add(role->Id(), ofRole(role->data));
        for (uint32_t local = 0; local < kLocals; ++local) {
            if (const auto profile = ProfileOf(world, LocalId(local))) add(profile->idRole, ofLocal(*profile));
        }
        // The sort is stable and the roles were added first, so a role stands ahead of a local
        // with the same value, and equal locals keep their index order.
        std::ranges::stable_sort(ranking, std::greater(), &_stRankPlayerBase::uKeyValue);
        return ranking;
    };
}

// A local's value is a share of its level, shuffled a little so that the rankings differ.
LocalValue PercentOfLevel(uint32_t percent, uint32_t shuffle) {
    return [=](const _stRoleInfo& local) { return (local.uLevel + local.idRole % (shuffle + 3)) * percent / 100; };
}

// The activity picks the role's counter and also serves as the shuffle, so two towers with the
// same percentage still order the locals differently.
Ranker ByStep(_eActivityType activity, uint32_t localPercent) {
    return ByValue([=](const _stPlayerData& data) { return data.arrActivityPassStep[activity]; },
                   PercentOfLevel(localPercent, activity));
}

// The pointer to member chooses which score counts, both for RankGuilds and for the value shown.
// The order is that of RankGuilds, and a guild with a score of 0 is not filtered out here.
Ranker OfGuilds(uint32_t _stGuildInfo::*score) {
    return [=](World& world) {
        Ranking ranking;
        for (const Guild& guild : RankGuilds(world, score)) {
            _stRankPlayerBase& entry = *ranking.emplace_back(std::make_shared<_stRankPlayerBase>());
            // The client's record is made for players, so the guild's id travels in the role's
            // field.
            entry.idRole = guild.Id();
            entry.szName = guild.info.szName;
            entry.uFace = entry.ucVipLevel = guild.info.ucIcon;  // the windows differ on where the emblem is
            entry.uLevel = guild.info.ucLevel;
            entry.uKeyValue = guild.info.*score;
        }
        return ranking;
    };
}

// Here the value is the place and not a score: the first entry gets 1, the next 2. The score goes
// into uKeyExt1.
Ranking ByArenaPlace(World& world) {
    Ranking ranking;
    for (const Standing& standing : ArenaLadder(world)) {
        _stRankPlayerBase& entry = *ranking.emplace_back(EntryOf(world, standing.id));
        // Read after the entry was appended, so the size is already this entry's place.
        entry.uKeyValue = static_cast<uint32_t>(ranking.size());
        entry.uKeyExt1 = standing.score;
        if (ranking.size() == kArenaPlaces) break;
    }
    return ranking;
}

uint32_t TwinFloors(const _stPlayerData& data) {
    return data.arrActivityPassStep[eActivityTypeDoubleTowerA] + data.arrActivityPassStep[eActivityTypeDoubleTowerB];
}

// Uses the same percentage and shuffles as the two single towers in kContestRankers, so a local's
// total equals the sum of what those two rankings show for it. Change one and the other must
// follow.
uint32_t LocalTwinFloors(const _stRoleInfo& local) {
    return PercentOfLevel(kTwinPercent, eActivityTypeDoubleTowerA)(local) +
           PercentOfLevel(kTwinPercent, eActivityTypeDoubleTowerB)(local);
}

// A pointer to a data member serves as a function here, because std::function calls it as a read
// of that member. For the world boss a local's team power stands in for damage.
const std::map<uint32_t, Ranker> kRankers = {
    {eRTPowerRank, ByValue(&_stPlayerData::uTeamPower, &_stRoleInfo::uTeamPower)},
    {eRTMapLevelRank, ByValue(&_stPlayerData::uCampaignLevel, &_stRoleInfo::uCampaignLevel)},
    {eRTTowerNormalRank, ByStep(eActivityTypeTower, 80)},
    {eRTTowerRaceHuman, ByStep(eActivityTypeTowerHuman, 30)},
    {eRTTowerRaceBeast, ByStep(eActivityTypeTowerBeast, 30)},
    {eRTTowerRaceShadow, ByStep(eActivityTypeTowerShadow, 30)},
    {eRTTowerRaceGod, ByStep(eActivityTypeTowerGod, 30)},
    {eRTBasePvpRank, ByArenaPlace},
    {eRTTournamentRank, ByValue(&_stPlayerData::uTournamentScore, PercentOfLevel(900, 4))},
    {eRTTournamentLastSeasonRank, ByValue(&_stPlayerData::uTournamentScoreLastSeason, PercentOfLevel(1100, 8))},
    {eRTForbiddenLandRank, ByStep(eActivityTypeForbiddenLand, 10)},
    {eRTWorldBossRank, ByValue(&_stPlayerData::uWorldBossMaxDamage, &_stRoleInfo::uTeamPower)},
    {eRTGuildTournamentRank, OfGuilds(&_stGuildInfo::uTournamentSocres)},
    {eRTGuildTournamentLastRank, OfGuilds(&_stGuildInfo::uLastSeasonTournamentScores)},
};

// Keyed by another enum than kRankers, so a type number has a meaning only together with its
// table.
const std::map<uint32_t, Ranker> kContestRankers = {
    {eXGRTDoubleTowerA, ByStep(eActivityTypeDoubleTowerA, kTwinPercent)},
    {eXGRTDoubleTowerB, ByStep(eActivityTypeDoubleTowerB, kTwinPercent)},
    {eXGRTDoubleTowerTotal, ByValue(TwinFloors, LocalTwinFloors)},
    {eXGRTAbyssBestialTide, ByStep(eActivityTypeAbyssBestialTide, kTwinPercent)},
};

Ranking RankWith(const std::map<uint32_t, Ranker>& rankers, World& world, uint32_t type) {
    const auto ranker = rankers.find(type);
    Ranking ranking = ranker != rankers.end() ? ranker->second(world) : Ranking();
    // The cut comes after the Ranker has put its list in order, so it drops the lowest places. The
    // arena list has stopped at 50 before it gets here.
    if (ranking.size() > kPlaces) ranking.resize(kPlaces);
    return ranking;
}

}  // namespace

Ranking RankingOf(World& world, uint32_t type) {
    return RankWith(kRankers, world, type);
}

Ranking ContestRankingOf(World& world, uint32_t type) {
    return RankWith(kContestRankers, world, type);
}

}  // namespace tarnvale::sandbox
