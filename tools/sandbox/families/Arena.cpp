// The arena: opponents, scores, the log with its revenge, tickets, and the rewards of a monthly season.
#include <cmath>

#include "data/tables/ActivityConfig.h"
#include "data/tables/XGameplayDataConfig.h"
#include "net/wire/ArenaLog.h"
#include "sandbox/families/arena/Ladder.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// The opponents' power, in percent of the role's. The client shows the first, the third and the last.
constexpr std::array<uint32_t, 5> kRivalPowers{105, 90, 75, 60, 40};
constexpr size_t kLogLines = 10;
constexpr double kLargestStake = 32;
constexpr double kScoreSpread = 400;
constexpr int32_t kSmallestStake = 2;
// A role that stays away this long finds that a robot has beaten it, and has a defeat to avenge.
constexpr uint32_t kRaidInterval = 6 * Calendar::kSecondsPerHour;
constexpr uint32_t kRaiderPower = 70;

using Log = RecordList<_stBattleLog>;

// Unpacks the stored lines into fresh objects. Changing one has no effect on the role until it is
// passed to WriteLog.
Log LogOf(const Role& role) {
    Log log;
    for (const Json& line : role.State("arenaLog").Items())
        Unpack(line, *log.emplace_back(std::make_shared<_stBattleLog>()));
    return log;
}

// Adds the line at the top or changes it in place, here and in the client.
void WriteLog(Role& role, const _stBattleLog& line) {
    Log log = LogOf(role);
    const auto entry = std::make_shared<_stBattleLog>(line);
    if (const auto known = std::ranges::find(log, line.id, &_stBattleLog::id); known != log.end()) {
        *known = entry;
    } else {
        // New lines go on top, so the ones cut off below at ten are the oldest.
        log.insert(log.begin(), entry);
    }
    // Empties the stored log, which is why it had to be read first.
    Json& stored = role.State("arenaLog") = Json();
    for (size_t i = 0; i < std::min(log.size(), kLogLines); ++i) stored.Append(Pack(*log[i]));

    // The client gets just the one line; SendLog is what sends the whole log.
    MSG_INFO_ACTION news = Action(actionBattleLog);
    news.listBattleLog = {entry};
    role.Send(news);
}

void SendLog(Role& role) {
    MSG_INFO_ACTION whole = Action(actionBattleLog, {.role = role.Id()});
    whole.listBattleLog = LogOf(role);
    role.Send(whole);
}

// Sees the line from the role's side. nExt1 is the challenger's change in score and nExt2 the
// target's, so a role that attacked and lost 16 points has 16 in nExt2, the opponent's gain. A
// line already avenged no longer counts.
bool IsOpenDefeat(const _stBattleLog& line, uint32_t idRole, uint32_t idWinner) {
    const bool attacked = line.idChallenger == idRole;
    return line.ucWinFlag != kLogAvenged && (attacked ? line.idTarget : line.idChallenger) == idWinner &&
           (attacked ? line.nExt2 : line.nExt1) >= 0;
}

// The points that the winner takes from the loser: the more, the less the win was expected.
int32_t Stake(uint32_t winnerScore, uint32_t loserScore) {
    const double lead = static_cast<double>(winnerScore) - loserScore;
    // Equal scores stake 32 / 2 = 16 points. A winner who was 400 ahead gets 32 / 11, rounded to
    // 3, and one who was 400 behind gets 29.
    const auto stake = static_cast<int32_t>(std::lround(kLargestStake / (1 + std::pow(10, lead / kScoreSpread))));
    // At least 2 points change hands, but not more than the loser has. That cap keeps the unsigned
    // score from falling below zero in BookScore.
    return static_cast<int32_t>(std::min<int64_t>(std::max(stake, kSmallestStake), loserScore));
}

// Records both sides as they stand and changes neither, so it has to run before any score is
// booked.
_stBattleLog Judge(World& world, const _stRoleInfo& challenger, const _stRoleInfo& target, bool won) {
    _stBattleLog line;
    line.id = world.NextId("arenaLog");
    line.ucBattleType = eActivityTypePVP;
    line.uTime = world.Now();
    line.ucWinFlag = won;
    line.idChallenger = challenger.idRole;
    line.szCName = challenger.szName;
    line.uCFace = challenger.uFace;
    line.uCPower = challenger.uTeamPower;
    line.uCCup = challenger.uPVPScore;
    line.idTarget = target.idRole;
    line.szTName = target.szName;
    line.uTFace = target.uFace;
    line.uTPower = target.uTeamPower;
    line.uTCup = target.uPVPScore;
    // A challenger with 1000 points gains 29 by beating a target with 1400, and loses 3 to it.
    // What one side wins the other loses.
    line.nExt1 = won ? Stake(line.uCCup, line.uTCup) : -Stake(line.uTCup, line.uCCup);
    line.nExt2 = -line.nExt1;
    return line;
}

void BookScore(Role& role, const _stBattleLog& line) {
    _stPlayerData& data = role.data;
    // The change may be negative; the cap in Stake makes sure that the sum is not.
    data.uPVPScore += line.idChallenger == role.Id() ? line.nExt1 : line.nExt2;
    data.uPVPScoreMax = std::max(data.uPVPScoreMax, data.uPVPScore);
    // The place is looked up after the score has changed, so that it reflects the duel.
    data.usPVPRank = ArenaPlaceOf(role);
    WriteLog(role, line);
}

void OfferRivals(Role& role, Request&) {
    Require(role.IsOpen(eSLockPVP), "the arena is locked");
    // Clears the old offers first, so that PickRival is handed only the ids chosen in this round.
    // BeginDuel later accepts an opponent from this list, which makes the earlier offers void.
    auto& ids = role.data.arrPVPTargets = {};
    MSG_INFO_ACTION reply = Action(actionReflashPvpTargets, {.d2 = kRivalPowers.size()});
    for (size_t i = 0; i < ids.size(); ++i) {
        ids[i] = PickRival(role, kRivalPowers[i], ids);
        const auto rival = role.world.Profile(ids[i]);
        if (rival->IsRobot()) rival->uPvpTeamPower = rival->uTeamPower;
        reply.arrPVPTargets[i] = std::make_shared<_stRoleSynch>(*rival);
    }
    role.Send(reply);
}

// Checks and changes nothing. An opponent must be among the current offers or have an open defeat
// in the log.
void BeginDuel(Role& role, const Fight& fight) {
    const _stPlayerData& data = role.data;
    const auto target = role.world.Profile(fight.target);
    const bool offered = std::ranges::count(data.arrPVPTargets, fight.target) > 0;
    const bool revenge = std::ranges::any_of(
        LogOf(role), [&](const auto& line) { return IsOpenDefeat(*line, role.Id(), fight.target); });
    RequireOrTell(target && (offered || revenge), "That opponent is no longer available.");
    RequireOrTell(data.arrActivityTodayTimes[eActivityTypePVP] < role.Vip()._uPvpFreeTimes || data.uPvpTickets > 0,
                  "No attempts are left today.");
    // The role's power is that of its last heartbeat, if any, so this asks for less than the client's double.
    Require(!fight.sweep || data.uTeamPower == 0 || data.uTeamPower > target->uTeamPower, "too weak for a quick win");
}

void Avenge(Role& role, const Fight& fight) {
    for (const auto& line : LogOf(role)) {
        // The report names the line to avenge. The loop runs over its own copy of the log, so
        // WriteLog may rewrite the stored one meanwhile.
        if (line->id != fight.report.d3 || !IsOpenDefeat(*line, role.Id(), fight.target)) continue;
        line->ucWinFlag = kLogAvenged;
        WriteLog(role, *line);
    }
}

void AdoptFirstTeam(_stPlayerData& data) {
    // Happens once per role, so a defence that the player sets up later is not overwritten.
    if (HasBit(data.uMyFlag, ePvpTeamAutoSet)) return;
    SetBit(data.uMyFlag, ePvpTeamAutoSet);
    const auto& team = data.arrTeamSetting[_stPlayerData::GetTeamType(eActivityTypePVP)];
    for (size_t slot = 0; slot < team.size(); ++slot) {
        // Empty slots are passed over and leave the defending slot as it was.
        if (team[slot] != 0) data.arrPVPTeamInfo[slot]->id = team[slot];
    }
}

void FinishDuel(Role& role, Fight& fight) {
    const bool won = fight.winFlag != 0;
    const auto target = role.world.Profile(fight.target);
    // Must come before the bookings, as the stake depends on both scores before the duel.
    const _stBattleLog line = Judge(role.world, role.data, Found(target.get(), "no such opponent"), won);
    // Comes before BookScore, whose new line could push a defeat in tenth place out of the log,
    // where it would no longer be found.
    if (won) Avenge(role, fight);
    if (!fight.sweep) AdoptFirstTeam(role.data);
    // A target without a stored role, such as a robot, keeps its score. The target is booked
    // first, so the role's own place below takes both changes into account.
    if (role.world.FindRole(fight.target)) BookScore(*role.world.EditRole(fight.target), line);
    BookScore(role, line);

    const ActivityConfig& config = *role.tables.GetActivityConfig();
    fight.reward.Roll(won ? config.idPvpWinDroptable : config.idPvpLoseDroptable);
    fight.word4 = role.data.usPVPRank;
    fight.word5 = role.data.uPVPScore;
}

// No message tells a client its new score, so robots attack only while the role is away.
void CatchUp(Role& role) {
    World& world = role.world;
    // A place of 0 means no duel yet this season, as PayLadder sets it, and such a role is left
    // alone.
    if (role.data.usPVPRank == 0) return;
    role.data.usPVPRank = ArenaPlaceOf(role);
    if (world.Now() < role.data.uLastOnlineTime + kRaidInterval) return;
    const auto raider = world.Profile(PickRival(role, kRaiderPower, {}));
    // One raid at most, however long the absence, and it always succeeds. When the pick is another
    // player nothing happens, since no one should be credited with a fight they did not start.
    if (raider->IsRobot()) BookScore(role, Judge(world, *raider, role.data, true));
}

void BuyTicket(Role& role, Request& request) {
    _stPlayerData& data = role.data;
    const bool peak = request.d2 != 0;
    uint8_t& bought = peak ? data.ucTodayPeakTicketBuyTimes : data.ucTodayPvpTicketBuyTimes;
    // The client sends how many it has bought, so a request that arrives twice is refused the
    // second time instead of being charged again.
    Require(request.d1 == bought, "that ticket is bought already");
    // The price rises along the list: the first ticket of the day reads entry 0, the next entry 1.
    const uint32_t price = At(peak ? role.tables.GetXGameplayDataConfig()->listTicketCostDiamonds
                                   : role.tables.GetActivityConfig()->vecPvpTicketCostDiamond,
                              bought++);
    Require(price != 0, "no ticket is on sale");
    role.Pay(eMoneyDiamond, price);
    const uint32_t tickets = peak ? ++data.ucPeakPvpTickets : ++data.uPvpTickets;
    role.Send(actionBuyPvpTickets, {.role = tickets, .d1 = bought, .d2 = role.Money(eMoneyDiamond), .d3 = peak});
}

void ClaimStep(Role& role, Request& request) {
    const ActivityConfig& config = *role.tables.GetActivityConfig();
    Require(role.IsOpen(eSLockPVP), "the arena is locked");
    // Measured by the best score ever reached, so a later defeat does not close a step.
    Require(role.data.uPVPScoreMax >= At(config._listPvpStepScore, request.d1), "that step is not reached");
    ClaimBit(role.data.uPvpStepRewardGotMask, request.d1);
    role.SendReward(actionPvpStepGetReward, {.role = role.data.uPvpStepRewardGotMask},
                    role.Roll(At(config._listPvpStepRewardDroptable, request.d1)));
}

void PayLadder(World& world, const DayChange& change) {
    const ActivityConfig& config = *world.tables.GetActivityConfig();
    uint32_t place = 0;
    for (const Standing& standing : ArenaLadder(world)) {
        // Counted before robots are skipped, so they take up places in the ranking without getting
        // mail.
        ++place;
        if (!world.FindRole(standing.id)) continue;
        Role& role = *world.EditRole(standing.id);
        MailRankReward(role, eMailTypePVPDayReward, place, config.vecRankRewardRange, config.vecRankRewardDroptable);
        if (!change.newMonth) continue;
        MailRankReward(role, eMailTypePVPSeasonReward, place, config.vecRankRewardRange,
                       config.vecRankSeasonRewardDroptable);
        // The score stays. Only the place is cleared, which keeps CatchUp away until the next duel
        // sets it again.
        role.data.usPVPRank = 0;
    }
}

}  // namespace

void RegisterArena(Rules& rules) {
    rules.actions.Add(actionReflashPvpTargets, OfferRivals);
    rules.actions.Add(actionBuyPvpTickets, BuyTicket);
    rules.actions.Add(actionPvpStepGetReward, ClaimStep);
    rules.fights.Add(eActivityTypePVP, {.begin = BeginDuel, .finish = FinishDuel});
    rules.entering.Add(CatchUp);
    rules.entered.Add(SendLog);
    rules.worldNewDay.Add(PayLadder);
}

}  // namespace tarnvale::sandbox
