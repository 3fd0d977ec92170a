// The peak arena: a weekly ladder on which the winner of a best of three takes the loser's place, and the bets on who
// will end the week at its top. The locals begin each season; a role joins at the bottom once it has an arena place.
#include "data/tables/XGameplayDataConfig.h"
#include "sandbox/families/arena/Ladder.h"
#include "sandbox/families/social/Locals.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// Runs a weekly ladder that is kept in the world's state as a list of ids, while each role also
// holds its own place, counted from 1, with 0 for not entered. A role asks for an opponent, which
// opens a match, and the fight hooks then count its rounds until one side has enough wins. A won
// match may swap two places, and both the list and the roles' own places must change together. The
// day change mails rewards, and on a new week settles bets, clears places, seats the locals and
// lets qualified roles join again.
constexpr uint32_t kPeakPage = 3;
constexpr size_t kPageSize = 100;
// How many places above its own a role is matched.
constexpr uint32_t kReach = 8;
// Two wins decide a match, so it lasts two or three rounds.
constexpr uint32_t kWinsNeeded = 2;
// The locals' bets on the favourite; each next place has fewer.
constexpr uint32_t kFavouriteBets = 9;

const XGameplayDataConfig& Config(const World& world) {
    return *world.tables.GetXGameplayDataConfig();
}

// The entrants' ids, first place first.
std::vector<uint32_t> LadderOf(World& world) {
    // The result is a copy, so a change to it must be written back to the state, as TakePlaceOf
    // does.
    std::vector<uint32_t> ladder;
    for (const Json& id : world.State("peakLadder").Items()) ladder.push_back(NumberOf(id));
    return ladder;
}

uint32_t BetsOn(World& world, uint32_t id) {
    return NumberOf(world.State("peakBets")[ToText(id)]);
}

uint32_t AllBets(World& world) {
    uint32_t total = 0;
    for (const auto& [id, bets] : world.State("peakBets").Members()) total += NumberOf(bets);
    return total;
}

bool IsOpenTo(const Role& role) {
    // The wait is in whole days from the world's opening: a limit of 7 means 604800 seconds.
    const uint32_t wait = Config(role.world).uServerJoinLimitOpenDays * Calendar::kSecondsPerDay;
    return role.IsOpen(eSLockPeakPVP) && role.world.Now() >= role.world.OpenedAt() + wait;
}

void RequireSeason(const Role& role) {
    const DateTime date = DateOf(role.world.Now());
    // Day 0 is Sunday. With an end hour of 21 the arena is open at 20:59 and closed from 21:00
    // until the week is over.
    const bool over = date.DayOfWeek() == 0 && static_cast<uint32_t>(date.hour) >= Config(role.world).uSundayHourEnd;
    RequireOrTell(IsOpenTo(role) && HasWeekBegun(role.world) && !over, "The peak arena is closed.");
}

void SetPlace(Role& role, size_t place) {
    role.data.usPeakPvpRank = static_cast<uint16_t>(place);
    role.Send(actionPeakNewSeasonRankNotify, {.d1 = role.data.usPeakPvpRank});
}

void SeatLocals(World& world) {
    const uint32_t entrants = std::min(Config(world).uAreaSelectPvpRankTopAmount, kLocals);
    // Both are emptied together, since old bets could name entrants who are no longer on the
    // ladder.
    world.State("peakLadder") = world.State("peakBets") = Json();
    for (uint32_t place = 0; place < entrants; ++place) {
        // Spreads the entrants evenly over the locals: with 100 locals and 50 entrants, places 0,
        // 1 and 2 take locals 0, 2 and 4. As there are never more entrants than locals, nobody is
        // seated twice.
        const uint32_t id = LocalId(place * kLocals / entrants);
        world.State("peakLadder").Append(id);
        // The whole-number division gives 9, 4, 3, 2 and then 1 down to the ninth place. Later
        // places get 0 and no entry at all.
        if (const uint32_t bets = kFavouriteBets / (place + 1)) world.State("peakBets").Set(ToText(id), bets);
    }
}

void GiveFirstTickets(Role& role) {
    role.data.ucPeakPvpTickets = static_cast<uint8_t>(Config(role.world).uPerdayFreeTickets);
}

void JoinIfQualified(Role& role) {
    // This runs after requests as well as on entering, so the test of the role's own place is what
    // keeps it from being appended twice.
    if (role.data.usPeakPvpRank != 0 || role.data.usPVPRank == 0 || !IsOpenTo(role)) return;
    // The length of the list after the append is the new last place, counted from 1.
    SetPlace(role, role.world.State("peakLadder").Append(role.Id()).Items().size());
}

void SendPage(Role& role, Request& request) {
    MSG_INFO_RANK_LIST reply;
    reply.ucRankType = static_cast<uint8_t>(request.d1);
    reply.uData2 = AllBets(role.world);
    reply.uData3 = kPeakPage;
    const std::vector<uint32_t> ladder = LadderOf(role.world);
    // The rank type serves as the page number, from 0. Page 1 starts at index 100, which is place
    // 101, and a page past the end goes out without entries.
    const size_t first = reply.ucRankType * kPageSize;
    for (size_t i = first; i < std::min(ladder.size(), first + kPageSize); ++i) {
        _stRankPlayerBase& entry = *reply.listRankInfo.emplace_back(EntryOf(role.world, ladder[i]));
        entry.uKeyValue = static_cast<uint32_t>(i + 1);
        entry.uKeyExt1 = BetsOn(role.world, ladder[i]);
    }
    role.Send(reply);
}

// Each of the entrant's teams needs at least one hero, or some round would have nobody to fight.
bool HasDefenders(const _stRoleInfo& entrant) {
    return std::ranges::all_of(entrant.arrPeakArenaTeamInfo, [](const auto& team) {
        return std::ranges::any_of(team, [](const auto& hero) { return hero->id != 0; });
    });
}

// Somebody a little further up; the champion meets those just below.
std::shared_ptr<_stRoleInfo> PickOpponent(const Role& role) {
    const std::vector<uint32_t> ladder = LadderOf(role.world);
    // The place must not be 0 here, as the unsigned subtraction would wrap round; FindMatch checks
    // that first.
    const size_t own = role.data.usPeakPvpRank - 1u;
    const size_t end = std::min<size_t>(own == 0 ? kReach : own, ladder.size());
    RecordList<_stRoleInfo> choices;
    // From place 21 the choice is places 13 to 20, and from place 4 it is places 1 to 3. The
    // champion's range is the first eight, from which the test below removes the champion.
    for (size_t i = own - std::min<size_t>(own, kReach); i < end; ++i) {
        const auto entrant = ProfileOf(role.world, ladder[i]);
        if (i != own && entrant && HasDefenders(*entrant)) choices.push_back(entrant);
    }
    // With nobody to choose, a blank entrant is returned, and FindMatch reads its id of 0 as no
    // opponent.
    const auto* picked = role.world.Pick(choices);
    return picked ? *picked : std::make_shared<_stRoleInfo>();
}

void FindMatch(Role& role, Request&) {
    _stPlayerData& data = role.data;
    RequireSeason(role);
    Require(data.usPeakPvpRank != 0 && data.ucPeakPvpTickets > 0, "not entered, or no ticket");
    const auto opponent = PickOpponent(role);
    data.idPeakTarget = opponent->idRole;
    // A search that finds nobody costs no ticket.
    if (data.idPeakTarget != 0) --data.ucPeakPvpTickets;
    // A new match replaces an unfinished one, whose rounds are forgotten.
    role.State("peakMatch") = Json().Set("wins", 0).Set("losses", 0);
    MSG_INFO_ACTION reply = Action(actionPeakArenaRequestPvpTarget,
                                   {.d2 = data.idPeakTarget, .d3 = data.ucPeakPvpTickets, .d4 = role.world.Now()});
    reply.stRoleInfo = opponent;
    role.Send(reply);
}

void BeginRound(Role& role, const Fight& fight) {
    const Json& match = role.State("peakMatch");
    // The rounds already decided give the index of the next: at one win and one loss it is 2, so
    // only the third activity is accepted.
    const uint32_t round = NumberOf(match["wins"]) + NumberOf(match["losses"]);
    RequireOrTell(match.IsObject() && fight.target != 0 && fight.target == role.data.idPeakTarget && !fight.sweep &&
                      static_cast<uint32_t>(fight.activity - eActivityTypePeakPVPI) == round,
                  "That match is over.");
}

void TakePlaceOf(Role& role, uint32_t idLoser) {
    std::vector<uint32_t> ladder = LadderOf(role.world);
    const auto winner = std::ranges::find(ladder, role.Id());
    const auto loser = std::ranges::find(ladder, idLoser);
    // Nothing moves when the loser stands lower, as when the champion wins. A loser who is not on
    // the ladder is found at its end and so stops here too.
    if (winner == ladder.end() || loser > winner) return;
    std::iter_swap(winner, loser);
    role.world.State("peakLadder") = Json::Array(ladder.begin(), ladder.end());
    // The iterators still mark positions after the swap, so loser now points to the winner's new
    // place. From places 10 and 5 the winner gets 5 and the loser 10.
    role.data.usPeakPvpRank = static_cast<uint16_t>(loser - ladder.begin() + 1);
    // Only a player's role stores its place and is told of it; a local has just the ladder.
    if (role.world.FindRole(idLoser)) SetPlace(*role.world.EditRole(idLoser), winner - ladder.begin() + 1);
}

void FinishRound(Role& role, Fight& fight) {
    Json& match = role.State("peakMatch");
    // EndSeason clears the match, so a round begun before the week turned can end up here without
    // one.
    Require(match.IsObject(), "the season is over");
    Json& tally = match.Member(fight.winFlag ? "wins" : "losses");
    tally = NumberOf(tally) + 1;
    if (NumberOf(tally) < kWinsNeeded) {
        fight.word4 = UINT32_MAX;
        return;
    }
    match = Json();
    if (fight.winFlag) {
        TakePlaceOf(role, fight.target);
        fight.reward.Roll(Config(role.world).idPeakWinDroptable);
    }
    // Read after the swap, so it reports the place won.
    fight.word5 = role.data.usPeakPvpRank;
}

void PlaceBet(Role& role, Request& request) {
    World& world = role.world;
    RequireSeason(role);
    // Moves the start of the week to Monday: Monday's 1 becomes 0 and Sunday's 0 becomes 6. With a
    // limit of 3, bets are taken from Monday to Wednesday.
    const uint32_t daysSinceMonday = (DateOf(world.Now()).DayOfWeek() + 6) % 7;
    RequireOrTell(daysSinceMonday < Config(world).uGuessDaysBeginFromSeasonStart, "Betting has closed.");
    Require(role.data.idPeakGuessTarget == 0, "one bet a season");
    Require(std::ranges::count(LadderOf(world), request.d1) > 0, "no such entrant");
    role.data.idPeakGuessTarget = request.d1;
    const uint32_t bets = BetsOn(world, request.d1) + 1;
    world.State("peakBets").Set(ToText(request.d1), bets);
    role.Send(actionPeakArenaGuess, {.role = request.d1, .d1 = bets, .d2 = AllBets(world)});
}

void SettleBet(Role& role, uint32_t idChampion) {
    const XGameplayDataConfig& config = Config(role.world);
    // Taking the bet also clears it, which allows a new one next season.
    const uint32_t idBet = std::exchange(role.data.idPeakGuessTarget, 0);
    if (idBet == 0) return;
    if (idBet != idChampion)
        return SendMail(role,
                        {.kind = eMailPeakSeasonGuessNotRightReward, .idDroptable = config.idGuessNotRightDroptable});
    // The pot is paid in full to each right guess, not shared. A base of 100, 2 for each bet and
    // 23 bets make 146.
    const uint32_t pot = config.uGuessBaseDiamond + config.uGuessOneMoreDiamond * AllBets(role.world);
    SendMail(role, {.kind = eMailPeakSeasonGuessRightReward, .number = pot, .idItem = eMoneyDiamond, .amount = pot});
}

void EndSeason(Role& role, uint32_t idChampion) {
    const XGameplayDataConfig& config = Config(role.world);
    SettleBet(role, idChampion);
    role.data.idPeakTarget = 0;
    role.State("peakMatch") = Json();
    role.Send(actionPeakNewSeasonBC);
    if (role.data.usPeakPvpRank == 0) return;
    MailRankReward(role, eMailPeakSeasonLastReward, role.data.usPeakPvpRank, config.listDayRankRange,
                   config.listSeasonRankReward);
    SetPlace(role, 0);
}

void PassDay(World& world, const DayChange& change) {
    // The final ladder is read before anything is reset, as its first id is the champion that bets
    // are settled against.
    const std::vector<uint32_t> ladder = LadderOf(world);
    for (const Role* each : world.Roles()) {
        Role& role = *world.EditRole(each->Id());
        MailRankReward(role, eMailPeakSeasonDayReward, role.data.usPeakPvpRank, Config(world).listDayRankRange,
                       Config(world).listDayRankReward);
        // The day's reward above needs the place that this sets to 0, so it has to come first.
        if (change.newWeek) EndSeason(role, ladder.empty() ? 0 : ladder.front());
    }
    if (!change.newWeek) return;
    // The locals are seated after the bets are settled, since this empties the bets that make up
    // the pot, and before the roles join, since it also replaces the ladder.
    SeatLocals(world);
    for (const Role* each : world.Roles()) JoinIfQualified(*world.EditRole(each->Id()));
}

}  // namespace

void RegisterPeakArena(Rules& rules) {
    rules.actions.Add(actionPeakArenaRankInfo, SendPage);
    rules.actions.Add(actionPeakArenaRequestPvpTarget, FindMatch);
    rules.actions.Add(actionPeakArenaGuess, PlaceBet);
    for (const auto round : {eActivityTypePeakPVPI, eActivityTypePeakPVPII, eActivityTypePeakPVPIII})
        rules.fights.Add(round, {.begin = BeginRound, .finish = FinishRound});
    rules.newRole.Add(GiveFirstTickets);
    rules.worldOpened.Add(SeatLocals);
    rules.worldNewDay.Add(PassDay);
    rules.entering.Add(JoinIfQualified);
    rules.afterRequest.Add(JoinIfQualified);
}

}  // namespace tarnvale::sandbox
