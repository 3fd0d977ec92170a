// What a guild does together: donations, the mine, the weekly boss and the tournament's score.
#include "data/tables/GuildConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "sandbox/families/social/Guild.h"
#include "sandbox/families/social/Locals.h"
#include "sandbox/families/social/Mailbox.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

constexpr uint32_t kMineBlocks = 30;
// Bits 0 to 29 set, which is 1073741823: the mask of a level with nothing left to dig.
constexpr uint32_t kAllBlocks = (1u << kMineBlocks) - 1;
// How long one player may hold the guild's turn at the boss.
constexpr uint32_t kChallengeSeconds = 160;
constexpr size_t kRankedGuilds = 20;

// Members without a role, such as locals, are passed over.
void MailMembers(World& world, const Guild& guild, const Letter& letter) {
    for (const Guild::Member& member : guild.members) {
        if (Role* role = world.EditRole(member.id)) SendMail(*role, letter);
    }
}

void Donate(Role& role, Request& request) {
    const GuildConfig& config = *role.tables.GetGuildConfig();
    const uint32_t kind = request.d1;
    Require(role.data.idGuild != 0, "not in a guild");
    // The normal donation needs one unlock, the other kinds need the second one too.
    Require(role.IsOpen(eSLockGuildImmolate) && (kind == eGuildImmolateNormal || role.IsOpen(eSLockGuildImmolateCoin)),
            "donations are locked");
    // Compares the count before this donation: with a limit of 3 the old values 0, 1 and 2 pass,
    // and 3 is refused.
    Require(At(role.data.arrImmolateTodayTimes, kind)++ < config.uImmolateTimesPerday, "no donations left today");
    role.Pay(At(config.vecImmolateCost, kind));
    MSG_INFO_ACTION reply = role.Grant(actionGuildImmolate, {.role = kind, .d2 = config.uImmolateExp},
                                       role.Roll(At(config.vecImmolateDroptable, kind)));
    // Read after the payment, so the player sees the balances that are left.
    reply.uData3 = role.Money(eMoneyCoin);
    reply.uData4 = role.Money(eMoneyEssence);
    role.Send(reply);
    Contribute(role, config.uImmolateExp);
    role.ScoreGuildTournament(eGTRTGuildImmolateType);
}

// The members see a find as the first item of a drop table, so each entry of the preview has a table of its own.
uint32_t PickFind(World& world) {
    const DroptableDataConfig& drops = *world.tables.GetDroptableConfig();
    const DroptableData& preview =
        Found(drops.GetDroptableData(world.tables.GetGuildConfig()->idMineDroptablePreview), "the mine is empty");
    const _stDropItem& find = Found(world.PickWeighted(preview.listDropItem, &_stDropItem::uRate), "the mine is empty");
    // Looks for a table that holds just this item in this amount and at a certain rate, so that
    // rolling it in Dig gives exactly the find that was picked.
    const auto own = std::ranges::find_if(drops._listData, [&](const DroptableData& table) {
        const auto& items = table.listDropItem;
        return items.size() == 1 && items[0].idMix == find.idMix && items[0].uAmount == find.uAmount &&
               items[0].uRate == _stDropItem::kCertain;
    });
    // Where no such table exists, Dig rolls the preview table itself.
    return own != drops._listData.end() ? own->id : preview.id;
}

void FinishMineLevel(World& world, Guild& guild) {
    const std::vector<uint32_t>& rewards = world.tables.GetGuildConfig()->vecMineLevelRewardDroptable;
    const uint32_t level = guild.info.ucMineLevel;
    // Levels count from 0, but the mail names them from 1. Levels beyond the list of rewards use
    // its last entry.
    MailMembers(world, guild,
                {.kind = eMailGuildMineLevel, .number = level + 1, .idDroptable = AtOrLast(rewards, level)});
    // With five rewards, level 4 is the deepest: 5 >= 5 returns here and leaves the mask full, so
    // no block is free until BeginWeek clears it.
    if (level + 1 >= rewards.size()) return;  // the deepest level stays dug out until the new week
    ++guild.info.ucMineLevel;
    guild.info.uMineLevelMask = 0;
}

// The mine belongs to the whole guild, so the request must name the level the guild is on now. A
// tap on a level that another member has just finished is refused.
void Dig(Role& role, Request& request) {
    Guild guild = Guild::Of(role);
    _stGuildInfo& info = guild.info;
    const uint32_t level = request.d1, block = request.d2;
    Require(role.IsOpen(eSLockGuildMine), "the mine is locked");
    Require(level == info.ucMineLevel && block < kMineBlocks, "no such block");
    ClaimBit(info.uMineLevelMask, block);
    role.Pay(role.tables.GetGuildConfig()->idMineTool, 1);
    // Packs level and block into one number: level 2 and block 5 give 131077.
    const uint32_t find = PickFind(role.world), place = level << 16 | block;
    role.SendReward(actionGuildMining, {.d2 = level, .d3 = block}, role.Roll(find));
    guild.AddLog(eGOPMineLog, find, role.data.szName, ToText(place));
    if (info.uMineLevelMask == kAllBlocks) FinishMineLevel(role.world, guild);
    // Built after FinishMineLevel, which may have changed what info refers to. When the last block
    // of level 0 falls, d2 still names the place on level 0, while d4 is already 1 and d5 is 0.
    guild.Announce(actionGuildMiningBC, {.d2 = place, .d3 = find, .d4 = info.ucMineLevel, .d5 = info.uMineLevelMask},
                   role.Id());
    guild.Save();
    // ScoreTournament loads and saves the guild on its own, so the changes made here have to be
    // saved before it.
    role.ScoreGuildTournament(eGTRTGuildMineType);
}

// By guild id: who is at the boss, and until when.
Json& Challenges(World& world) {
    return world.State("bossChallenges");
}

// Asked at each stage of the fight, because EndLateChallenges may have removed the turn in the
// meantime.
bool IsChallenger(const Role& role) {
    return NumberOf(Challenges(role.world)[ToText(role.data.idGuild)]["role"]) == role.Id();
}

// The state of the boss as members see it. d2 depends on the message: the end of the turn in
// Challenge, the damage in BookBossFight.
Words BossWords(const Guild& guild, uint32_t d2) {
    return {.d2 = d2, .d3 = guild.info.uBossScore, .d4 = guild.info.ucBossLev, .d5 = guild.info.uBossHP};
}

// Runs once for a turn, either when its fight is booked or when it runs out. Both paths remove the
// turn first, so the other one no longer finds it.
void CountBossFight(Role& role) {
    role.CountDaily(eDMTGuildBossChallenge);
    role.ScoreGuildTournament(eGTRTGuildBossType);
}

// Reserves the boss for one member of the guild. The fight itself comes as a separate request, and
// its three hooks below check that this turn is still held.
void Challenge(Role& role, Request&) {
    Guild guild = Guild::Of(role);
    Require(role.IsOpen(eSLockGuildBoss), "the boss is locked");
    Require(guild.info.ucLevel >= Found(guild.Boss(), "no boss is left").uGuildLevelUnlockLimit,
            "the guild is too young");
    // Someone is at the boss. This answer comes before the count below, so it uses up no
    // challenge.
    if (Challenges(role.world).Has(ToText(guild.Id()))) return role.Send(actionGuildChallengeBossTip);
    Require(role.data.arrActivityTodayTimes[eActivityTypeGuildBoss]++ <
                role.tables.GetGuildConfig()->uBossPerdayChallengeTimes,
            "no challenges left today");
    const uint32_t until = role.world.Now() + kChallengeSeconds;
    Challenges(role.world).Set(ToText(guild.Id()), Json().Set("role", role.Id()).Set("until", until));
    guild.Announce(actionGuildChallengeBoss, BossWords(guild, until), role.Id());
}

void BeginBossFight(Role& role, const Fight&) {
    RequireOrTell(IsChallenger(role), "Your turn at the boss is over.");
}

// A fight that outlasted its turn is still answered, but counts for nothing.
void PayBossFight(Role& role, Fight& fight) {
    if (!IsChallenger(role)) return;
    // No boss may be left by now, and then the fight rolls no reward here.
    if (const GuildBossData* boss = Guild::Of(role).Boss()) fight.reward.Roll(boss->idChallengeRewward);
}

void BookBossFight(Role& role, const Fight& fight) {
    if (!IsChallenger(role)) return;
    Guild guild = Guild::Of(role);
    // Frees the boss for the next member. PayBossFight looks for the same entry, so it has to run
    // before this.
    Challenges(role.world).Remove(ToText(guild.Id()));
    // A blow counts for no more than the boss has left: 5000 reported against 1200 remaining
    // scores 1200.
    const uint32_t damage = std::min<uint32_t>(fight.report.d3, guild.info.uBossHP);
    const bool killed = guild.Wound(*guild.FindMember(role.Id()), damage);
    // The words are gathered after Wound, so they show the boss as the blow left it.
    guild.Announce(actionGuildChallengeBossResult, BossWords(guild, damage), role.Id());
    guild.Save();
    if (killed) {
        MSG_INFO_ACTION news = Action(actionGuildBossBC, {.d2 = guild.info.ucBossLev});
        news.stGuildInfo = guild.Summary();
        role.world.Broadcast(news);
    }
    CountBossFight(role);
}

void EndLateChallenges(World& world) {
    // Walks over a copy, since Remove changes the original inside the loop.
    for (const auto& [idGuild, challenge] : Json::Object(Challenges(world).Members())) {
        // The last second still belongs to the challenger: a turn begun at 1000 lasts through 1160
        // and ends on the first tick after that.
        if (world.Now() <= NumberOf(challenge["until"])) continue;
        Challenges(world).Remove(idGuild);
        if (Role* role = world.EditRole(NumberOf(challenge["role"]))) {
            role->Send(actionGuildChallengeBossTip, {.role = role->Id()});
            // A turn that ran out still counts for the daily mission and the tournament, though it
            // did the boss no damage.
            CountBossFight(*role);
        }
    }
}

void SendGuildRanking(Role& role, Request& request) {
    Require(request.d1 <= eGRTGuildBossRank, "no such ranking");
    MSG_INFO_ACTION reply = Action(actionGuildRankList, {.role = request.d1});
    for (const Guild& guild :
         RankGuilds(role.world, request.d1 == eGRTPowerRank ? &_stGuildInfo::uPower : &_stGuildInfo::uBossScore)) {
        if (reply.listGuildRank.size() < kRankedGuilds) reply.listGuildRank.push_back(guild.Summary());
    }
    role.Send(reply);
}

void ScoreTournament(Role& role, uint32_t points) {
    Guild guild = Guild::Of(role);
    guild.info.uTournamentSocres += points;
    guild.Announce(actionGuildTournamentUpdate, {.d3 = points, .d4 = guild.info.uTournamentSocres}, role.Id());
    guild.Save();
}

// Mails each guild the reward of the band that its place falls in.
template <class RewardsOf>
void PayByPlace(World& world, uint32_t _stGuildInfo::*score, eMailType kind, const std::vector<DataPairUint>& bands,
                RewardsOf rewardsOf) {
    // Places start at 1, as the bands do not use 0 as a first place here.
    uint32_t place = 0;
    for (const Guild& guild : RankGuilds(world, score)) {
        ++place;
        const std::vector<uint32_t>& rewards = rewardsOf(guild);
        // Stops at the shorter list, so a band without a reward, or a reward without a band, is
        // passed over.
        for (size_t band = 0; band < std::min(bands.size(), rewards.size()); ++band) {
            // Both ends belong to the band. With bands 1 to 1 and 2 to 3, place 3 gets the second
            // reward, and place 4 gets no mail.
            if (place >= bands[band].uKey1 && place <= bands[band].uKey2)
                MailMembers(world, guild, {.kind = kind, .number = place, .idDroptable = rewards[band]});
        }
    }
}

// Rewards go out first, because they are ranked by the very scores that the loop below clears.
void BeginWeek(World& world) {
    const GuildConfig& config = *world.tables.GetGuildConfig();
    const MissionActivityConfig& events = *world.tables.GetMissionActivityConfig();
    PayByPlace(world, &_stGuildInfo::uBossScore, eMailTypeGuildBoss, config.listBossWeekRewardRange,
               [&](const Guild& guild) {
                   // Boss levels 0 and 1 both use entry 0, and level 3 uses entry 2. Without the
                   // lower limit, level 0 would lead to an index below zero.
                   return AtOrLast(config.arrBossWeekRewardEveryLevel, std::max<uint32_t>(guild.info.ucBossLev, 1) - 1);
               });
    PayByPlace(world, &_stGuildInfo::uTournamentSocres, eMailGuildTournament, events.vecGuildTournamentRank,
               [&](const Guild&) { return events.vecGuildTournamentRandRewardDroptable; });
    for (Guild& guild : Guild::All(world)) {
        _stGuildInfo& info = guild.info;
        // Keeps the finished week's score while the new one starts from 0.
        info.uLastSeasonTournamentScores = std::exchange(info.uTournamentSocres, 0);
        info.uBossScore = info.uMineLevelMask = info.ucMineLevel = 0;
        guild.SetBossLevel(0);
        for (Guild::Member& member : guild.members) member.damage = 0;
        // Drops the log lines from the boss options upwards and keeps those numbered below them.
        std::erase_if(guild.log, [](const auto& line) { return line->uOption >= eGOPBossMakeDamage; });
        guild.Save();
    }
}

// Once a day every local has a go at the boss and scores for the tournament.
void LetLocalsWork(World& world) {
    for (Guild& guild : Guild::All(world)) {
        for (Guild::Member& member : guild.members) {
            if (!IsLocal(member.id)) continue;
            const auto local = EntryOf(world, member.id);
            guild.info.uTournamentSocres += local->uLevel;
            // Asked again for each local, because the blow before may have finished the boss.
            const GuildBossData* boss = guild.Boss();
            if (boss && guild.info.ucLevel >= boss->uGuildLevelUnlockLimit) guild.Wound(member, local->uTeamPower * 2);
        }
        guild.Save();
    }
}

// The week is settled before the locals work. Otherwise their new points would count for the old
// week and then be wiped. The summaries and member lists go out last, so that they show the result
// of both.
void BeginGuildDay(World& world, const DayChange& change) {
    if (change.newWeek) BeginWeek(world);
    LetLocalsWork(world);
    for (const Guild& guild : Guild::All(world)) {
        MSG_INFO_ACTION news = Action(actionGuildWGetInfo);
        news.stGuildInfo = guild.Summary();
        guild.SendToMembers(std::move(news));
        for (const Guild::Member& member : guild.members) {
            if (const Role* role = world.FindRole(member.id)) guild.SendMembers(*role);
        }
    }
}

}  // namespace

void RegisterGuildsAtWork(Rules& rules) {
    rules.actions.Add(actionGuildImmolate, Donate);
    rules.actions.Add(actionGuildMining, Dig);
    rules.actions.Add(actionGuildChallengeBoss, Challenge);
    rules.actions.Add(actionGuildRankList, SendGuildRanking);
    rules.fights.Add(eActivityTypeGuildBoss, {BeginBossFight, PayBossFight, BookBossFight});
    rules.guildTournamentScored.Add(ScoreTournament);
    rules.tick.Add(EndLateChallenges);
    // The locals also work when the world opens, so boss scores and tournament points do not wait
    // for the first new day.
    rules.worldOpened.Add(LetLocalsWork);
    rules.worldNewDay.Add(BeginGuildDay);
}

}  // namespace tarnvale::sandbox
