// Rankings, the records that reward everybody once somebody has set them, and other players' cards.
#include "data/tables/RankRecordRewardConfig.h"
#include "sandbox/families/social/Guild.h"
#include "sandbox/families/social/Locals.h"
#include "sandbox/families/social/Ranking.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// Keeps, for four kinds of ranking, a list of the ids that were first to reach each goal, and
// serves rankings and player cards. The length of a list is also the index of the next open goal,
// so adding a holder is what moves a record on. Players are tried when they enter and after
// requests, and the locals when the world opens and on each new day. Once a step has a holder, any
// role with rankings unlocked can claim its reward once.
constexpr uint32_t kRecordHolders = 1;
constexpr uint32_t kFirstHolder = 1;
constexpr eRankType kRecordTypes[] = {eRTPowerRank, eRTMapLevelRank, eRTTowerNormalRank, eRTBasePvpRank};

// The ids of those who first reached each step.
const Json::Array& HoldersOf(World& world, uint32_t type) {
    return world.State("records")[ToText(type)].Items();
}

// Any type not named here falls through to the tower's step, so a new entry in kRecordTypes needs
// its own case.
uint32_t RecordValue(const _stPlayerData& data, eRankType type) {
    if (type == eRTPowerRank) return data.uTeamPower;
    if (type == eRTMapLevelRank) return data.uCampaignLevel;
    return type == eRTBasePvpRank ? data.uPVPScore : data.arrActivityPassStep[eActivityTypeTower];
}

// Gives the next record to whoever has this value, if it is enough.
bool TryRecord(World& world, eRankType type, uint32_t id, uint32_t value) {
    const RankRecordRewardConfig& config = *world.tables.GetRankRewardConfig();
    const auto step = static_cast<uint32_t>(HoldersOf(world, type).size());
    // All goals of this type have holders, so there is no next one.
    if (step >= config._listData[type].size()) return false;
    const uint32_t goal = config._listData[type][step]._uMixData;
    // Power goals are stored in units: with a unit of 1000, a goal of 5 needs a power of 5000. The
    // news below carries the plain 5.
    if (value < goal * (type == eRTPowerRank ? config.uRankPowerUnit : 1)) return false;
    world.State("records").Member(ToText(type)).Append(id);
    MSG_INFO_ACTION news =
        Action(actionBCRankRecorder, {.d2 = static_cast<uint32_t>(type), .d3 = goal, .d4 = kFirstHolder, .d5 = step});
    news.stRoleBase = EntryOf(world, id);
    world.Broadcast(news);
    return true;
}

void TryRecords(Role& role) {
    for (const eRankType type : kRecordTypes) {
        // One value can pass several goals: with goals of 10, 20 and 30, a value of 25 takes two.
        // Each success adds a holder, so the loop ends at the latest when the goals run out.
        while (TryRecord(role.world, type, role.Id(), RecordValue(role.data, type))) {
        }
    }
}

// The locals claim their records a step at a time, which leaves a quick player the chance to be first.
bool LetLocalsSetRecords(World& world) {
    bool any = false;
    for (const eRankType type : kRecordTypes) {
        Ranking ranking = RankingOf(world, type);
        // Players are removed so that the first entry left is the best local.
        std::erase_if(ranking, [&](const auto& entry) { return world.FindRole(entry->idRole); });
        if (ranking.empty()) continue;
        const _stRankPlayerBase& best = *ranking.front();
        // An arena entry has its score in uKeyExt1, the others in uKeyValue. The |= still runs the
        // attempt when an earlier type has succeeded, so each type can advance by one step a call.
        any |= TryRecord(world, type, best.idRole, type == eRTBasePvpRank ? best.uKeyExt1 : best.uKeyValue);
    }
    return any;
}

void SendRecordCounts(Role& role) {
    MSG_INFO_ACTION message = Action(actionRankRecorderStepsInfo);
    // The position in the list is the ranking type, so types without records are sent too, with a
    // count of 0.
    for (uint32_t type = 0; type < eRTRankMax; ++type) message.listUInt.push_back(HoldersOf(role.world, type).size());
    role.Send(message);
}

MSG_INFO_RANK_LIST ListOfType(uint32_t type) {
    // Checked before the type is narrowed to a byte, where 256 would turn into 0.
    Require(type < eRTRankMax, "no such ranking");
    MSG_INFO_RANK_LIST message;
    message.ucRankType = static_cast<uint8_t>(type);
    return message;
}

void SendRanking(Role& role, Request& request) {
    MSG_INFO_RANK_LIST reply = ListOfType(request.d1);
    reply.listRankInfo = RankingOf(role.world, request.d1);
    role.Send(reply);
}

void SendRecordHolders(Role& role, Request& request) {
    MSG_INFO_RANK_LIST reply = ListOfType(request.d1);
    reply.uData3 = kRecordHolders;
    for (const Json& id : HoldersOf(role.world, request.d1))
        reply.listRankInfo.push_back(EntryOf(role.world, NumberOf(id)));
    role.Send(reply);
}

void ClaimRecordReward(Role& role, Request& request) {
    const uint32_t type = request.d1, step = request.d2;
    const _stRankRecordReward& row = At(At(role.tables.GetRankRewardConfig()->_listData, type), step);
    Require(role.IsOpen(eSLockRank), "rankings are locked");
    // Steps count from 0, so with two holders steps 0 and 1 can be claimed. The role need not be a
    // holder itself.
    RequireOrTell(step < HoldersOf(role.world, type).size(), "Nobody has set that record yet.");
    uint32_t& claimed = role.data.arrRankRecorderRewardMask[type];
    ClaimBit(claimed, step);
    role.SendReward(actionGetRankRecorderReward, {.role = type, .d3 = claimed}, role.Roll(row._idRewardDroptable));
}

void SendCard(Role& role, Request& request) {
    const auto profile = ProfileOf(role.world, request.d1);
    // The guild is looked up for locals only; a player's profile is sent as ProfileOf gives it.
    if (const auto guild = profile && IsLocal(request.d1) ? GuildWithMember(role.world, request.d1) : std::nullopt) {
        profile->idGuild = guild->Id();
        profile->szGuildName = guild->info.szName;
    }
    // An unknown id is answered as well, with d1 at 0 and no profile.
    MSG_INFO_ACTION reply = Action(actionWRequestPlayerInfo, {.role = request.d1, .d1 = profile != nullptr});
    reply.stRoleInfo = profile;
    role.Send(reply);
}

}  // namespace

void RegisterRankings(Rules& rules) {
    rules.actions.Add(actionWRankList, SendRanking);
    rules.actions.Add(actionRankRecorderListInfo, SendRecordHolders);
    rules.actions.Add(actionGetRankRecorderReward, ClaimRecordReward);
    rules.actions.Add(actionWRequestPlayerInfo, SendCard);
    rules.worldOpened.Add(LetLocalsSetRecords);
    rules.worldNewDay.Add([](World& world, const DayChange&) { LetLocalsSetRecords(world); });
    // A veteran's world is an old one.
    rules.veteran.Add([](Role& role) {
        // Repeats until a full pass sets nothing, so the locals hold every record their best
        // values reach.
        while (LetLocalsSetRecords(role.world)) {
        }
    });
    rules.entering.Add(TryRecords);
    rules.entered.Add(SendRecordCounts);
    rules.afterRequest.Add(TryRecords);
}

}  // namespace tarnvale::sandbox
