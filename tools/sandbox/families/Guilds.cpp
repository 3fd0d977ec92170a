// Founding, finding, joining, running and leaving a guild, and the guilds of the locals.
#include "data/tables/GuildConfig.h"
#include "engine/base/Strings.h"
#include "sandbox/families/social/Guild.h"
#include "sandbox/families/social/Locals.h"
#include "sandbox/families/social/Mailbox.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// Emblems are numbered from 0, so 9 is the highest one accepted.
constexpr uint32_t kEmblems = 10;
constexpr uint32_t kHighestJoinLevel = 154;
constexpr size_t kListedGuilds = 50;
// Sent to Reject in place of a player's id to clear the whole list of applicants.
constexpr uint32_t kEveryone = UINT32_MAX;
// Reasons that Create sends in d2 when it refuses a name.
enum : uint32_t { kNameTaken = 1, kNameUnlawful = 2 };
// Reasons that Accept sends in d1 when an applicant cannot be taken in.
enum : uint32_t { kExpired = 0, kJoinedAnother = 1 };
// Reasons that Dismiss sends in d1; they also decide which line goes into the guild's log.
enum : uint32_t { kLeft = 0, kKicked = 1 };

struct LocalGuild {
    const char* name;
    uint8_t emblem;
    uint8_t level;
    eGuildApplyType admission;
    uint32_t joinLevel;
    const char* notice;
};

constexpr LocalGuild kLocalGuilds[] = {
    {"Dawnwardens", 0, 6, eGuildApplyAutoPass, 0,
     "All are welcome. Hit the boss twice a day and leave a pick for the rest of us."},
    {"Iron Eyrie", 1, 7, eGuildApplyNeedCheck, 20,
     "We read every application. Donate daily and you will feel at home."},
    {"Grey Pack", 2, 4, eGuildApplyAutoPass, 0, "A quiet guild for evening players."},
    {"Oakenshade", 3, 3, eGuildApplyNeedCheck, 0, "Slow and steady. Ask in the chat if you are stuck on a stage."},
    {"The Ninth Keep", 4, 8, eGuildApplyClose, 40, "Our gates are shut until the next season."},
    {"Tarn Fishers", 6, 2, eGuildApplyAutoPass, 0, "New lords helping new lords."},
};
// The locals from here on have no guild of their own, and apply to those of the players.
constexpr uint32_t kFirstFreeLocal = 60;
// The number of tries, not of applicants: a local who is in a guild or below the level limit uses
// up a try without applying.
constexpr uint32_t kFirstApplicants = 3;

// Deals the locals out like cards: guild number first takes first, first + 6, first + 12 and so
// on, so no local lands in two guilds. The shrinking upper bound makes later guilds smaller: guild
// 0 takes 0 to 54, ten members, while guild 5 stops below 40 and has the six from 5 to 35.
void FoundLocalGuilds(World& world) {
    constexpr uint32_t kCount = std::size(kLocalGuilds);
    for (uint32_t first = 0; first < kCount; ++first) {
        const LocalGuild& plan = kLocalGuilds[first];
        _stGuildCreateInfo wish;
        wish.szName = plan.name;
        wish.ucIcon = plan.emblem;
        wish.ucApplyType = plan.admission;
        wish.uApplyLevelLimit = plan.joinLevel;
        wish.szDesc = plan.notice;
        wish.szLan = "English";
        Guild guild = Guild::Found(world, wish);
        guild.info.ucLevel = plan.level;
        guild.info.uExp = plan.level * 40;
        for (uint32_t local = first; local < kFirstFreeLocal - first * 4; local += kCount) {
            // The lowest number of the guild leads it, and by the next line also has its highest
            // score.
            guild.Add(LocalId(local), local == first ? eGuildJobLeader : eGuildJobNone);
            guild.members.back().score = (kLocals - local) * plan.level;
        }
        guild.Save();
    }
}

// Gate for what only officers may do. A plain member is refused before the guild is loaded; the
// handlers change the Guild they get and call Save at the end.
Guild GuildToRun(const Role& role) {
    Require(role.data.ucGuildJob != eGuildJobNone, "not an officer");
    return Guild::Of(role);
}

Guild GuildById(World& world, uint32_t id) {
    std::optional<Guild> guild = Guild::Find(world, id);
    RequireOrTell(guild.has_value(), "That guild no longer exists.");
    // Dereferencing the optional gives an lvalue, so without the move the guild would be copied.
    return std::move(*guild);
}

// Serves both the full list that an officer asks for and the single newcomer that NoteApplication
// reports.
void SendApplicants(const Role& officer, const RecordList<_stGuildApply>& applicants) {
    MSG_INFO_RANK_LIST message;
    message.ucRankType = eRTGuildApplyListResult;
    message.listGuildApply = applicants;
    officer.Send(message);
}

// Stores what the applicant's entry says at this moment; later changes to the profile do not reach
// the application. The caller has to save the guild.
void NoteApplication(World& world, Guild& guild, uint32_t id) {
    const auto entry = EntryOf(world, id);
    auto application = std::make_shared<_stGuildApply>();
    application->idPlayer = id;
    application->szName = entry->szName;
    application->uFace = entry->uFace;
    application->uPower = entry->uTeamPower;
    application->uLev = entry->uLevel;
    application->uTime = world.Now();
    // Applying again replaces the earlier application, so a player stands in the list once, with
    // the latest time and at its end.
    std::erase_if(guild.applicants, [&](const auto& earlier) { return earlier->idPlayer == id; });
    guild.applicants.push_back(application);
    for (const Guild::Member& member : guild.members) {
        const Role* role = world.FindRole(member.id);
        // Officers without a role in the world, such as locals, have nobody to send to and are
        // skipped.
        if (role && member.job != eGuildJobNone) SendApplicants(*role, {application});
    }
}

// Locals always ask, even where they could walk in, so that a leader chooses the company.
void AttractLocals(World& world, Guild& guild, uint32_t count) {
    for (uint32_t i = 0; i < count && guild.info.ucApplyType != eGuildApplyClose; ++i) {
        // The remainder keeps the number between 60 and kLocals - 1, which are the locals without
        // a guild of their own.
        const uint32_t id = LocalId(kFirstFreeLocal + world.NextId("applicant") % (kLocals - kFirstFreeLocal));
        if (!GuildWithMember(world, id) && EntryOf(world, id)->uLevel >= guild.info.uApplyLevelLimit)
            NoteApplication(world, guild, id);
    }
}

// The common end of Apply and Accept. The limit on members is checked here, so it holds for both
// ways in; saving is left to the caller.
void Admit(World& world, Guild& guild, uint32_t id) {
    RequireOrTell(guild.members.size() < Guild::kMostMembers, "The guild is full.");
    guild.Add(id);
    guild.AddLog(eGOPJoin, 0, EntryOf(world, id)->szName);
    guild.Announce(actionGuildWApplyAccept, {.d2 = guild.Id()}, id);
}

void Dismiss(World& world, Guild& guild, uint32_t id, uint32_t reason) {
    // Sent before the member is removed, while the one who goes is still on the list of members
    // and hears of it too.
    guild.SendToMembers(Action(actionGuildWKickMember, {.role = id, .d1 = reason}));
    guild.AddLog(reason == kKicked ? eGOPKick : eGOPLeave, 0, EntryOf(world, id)->szName);
    guild.Remove(id);
}

// Checks run from the cheap to the final: settings and names are settled before the diamonds are
// paid, so a refused name costs nothing.
void Create(Role& role, Request& request) {
    _stGuildCreateInfo wish;
    wish.Debuff(request.tail);
    const GuildConfig& config = *role.tables.GetGuildConfig();
    Require(role.data.idGuild == 0, "already in a guild");
    Require(role.IsOpen(eSLockGuildCreate) && role.data.uLevel >= config.uCreateLevelLimit, "founding is locked");
    Require(wish.ucIcon < kEmblems && wish.ucApplyType <= eGuildApplyClose, "no such setting");
    // A name of nothing but blanks and a forbidden word in the name or the notice get the same
    // answer.
    if (Trim(wish.szName).empty() || role.tables.CheckBadName(wish.szName) || role.tables.CheckBadName(wish.szDesc))
        return role.Send(actionGuildCreate, {.d2 = kNameUnlawful});
    for (const Guild& other : Guild::All(role.world)) {
        // Letter case makes no difference, so "grey pack" is taken as long as Grey Pack exists.
        if (EqualsIgnoreCase(other.info.szName, wish.szName)) return role.Send(actionGuildCreate, {.d2 = kNameTaken});
    }
    role.Pay(eMoneyDiamond, config.uCreateDiamondCost);
    Guild guild = Guild::Found(role.world, wish);
    guild.info.szNameCreater = role.data.szName;
    guild.Add(role.Id(), eGuildJobLeader);
    guild.Save();
    MSG_INFO_ACTION reply = Action(actionGuildCreate);
    reply.stGuildInfo = guild.Summary();
    role.Send(reply);
    AttractLocals(role.world, guild, kFirstApplicants);
    // Keeps the applications that AttractLocals has just added; the save above came before them.
    guild.Save();
}

// An id in role takes precedence over the name. With neither, the empty name is contained in every
// guild's name, so the reply lists guilds freely up to the limit, and uData2 is 0 to tell that
// list from a search.
void Search(Role& role, Request& request) {
    const std::string name = ToLower(request.ReadName());
    MSG_INFO_RANK_LIST reply;
    reply.ucRankType = eRTGuildSearchResult;
    reply.uData2 = request.role != 0 || !name.empty();
    for (const Guild& guild : Guild::All(role.world)) {
        const bool matches = request.role ? guild.Id() == request.role : Contains(ToLower(guild.info.szName), name);
        if (matches && reply.listGuildInfo.size() < kListedGuilds) reply.listGuildInfo.push_back(guild.Summary());
    }
    role.Send(reply);
}

void Describe(Role& role, Request& request) {
    MSG_INFO_ACTION reply = Action(actionGuildWGetInfo);
    reply.stGuildInfo = GuildById(role.world, request.d1).Summary();
    role.Send(reply);
}

void SendLog(Role& role, Request&) {
    MSG_INFO_ACTION reply = Action(actionGuildBlog);
    reply.listGuildBlog = Guild::Of(role).log;
    role.Send(reply);
}

void Apply(Role& role, Request& request) {
    Require(role.data.idGuild == 0 && role.IsOpen(eSLockGuildJoin), "may not join");
    Guild guild = GuildById(role.world, request.d1);
    Require(guild.info.ucApplyType != eGuildApplyClose, "the guild is closed");
    Require(role.data.uLevel >= guild.info.uApplyLevelLimit, "the level is too low");
    // A local who leads a guild says yes at once.
    const auto leader = std::ranges::find(guild.members, eGuildJobLeader, &Guild::Member::job);
    // Iron Eyrie checks its applicants, but while a local leads it, a lord of level 20 is admitted
    // at once. Under a player as leader the same request would wait in the list. The closed gate
    // and the level limit above apply in both cases.
    if (guild.info.ucApplyType == eGuildApplyAutoPass || (leader != guild.members.end() && IsLocal(leader->id))) {
        Admit(role.world, guild, role.Id());
    } else {
        NoteApplication(role.world, guild, role.Id());
    }
    guild.Save();
}

void Accept(Role& role, Request& request) {
    Guild guild = GuildToRun(role);
    const uint32_t id = request.d1;
    // The application is taken off the list whatever comes of it, so a failed one does not stay
    // behind; the save at the end covers that case as well.
    const bool applied = std::erase_if(guild.applicants, [&](const auto& each) { return each->idPlayer == id; }) > 0;
    if (!applied || !ProfileOf(role.world, id)) {
        role.Send(actionGuildWApplyAcceptFailed, {.role = id, .d1 = kExpired});
    } else if (GuildWithMember(role.world, id)) {
        role.Send(actionGuildWApplyAcceptFailed, {.role = id, .d1 = kJoinedAnother});
    } else {
        Admit(role.world, guild, id);
    }
    guild.Save();
}

// Members are told the id as it came, so they can see kEveryone and clear the whole list.
void Reject(Role& role, Request& request) {
    Guild guild = GuildToRun(role);
    std::erase_if(guild.applicants,
                  [&](const auto& each) { return request.d1 == kEveryone || each->idPlayer == request.d1; });
    guild.SendToMembers(Action(actionGuildWApplyReject, {.role = request.d1}));
    guild.Save();
}

void Kick(Role& role, Request& request) {
    Guild guild = GuildToRun(role);
    // Equal rank is not enough, which also keeps officers from removing themselves this way.
    RequireOrTell(Found(guild.FindMember(request.d1), "no such member").job < role.data.ucGuildJob,
                  "You can only remove members of a lower rank.");
    Dismiss(role.world, guild, request.d1, kKicked);
    guild.Save();
    // A local has no role to edit and so gets no mail.
    if (Role* kicked = role.world.EditRole(request.d1)) SendMail(*kicked, {.kind = eMailTypeGuildBeKick});
}

// Needs at least one member besides the leader; Leave deals with the lone member before it calls
// this.
void HandOver(const Role& leader, Guild& guild) {
    // Officers first, then players before locals, then the highest score.
    const auto claim = [&](const Guild::Member& member) {
        // Tuples compare from left to right, and false is less than true. The first part puts the
        // leader last, whose own job would otherwise win. After that a local officer with score 10
        // comes before a player without a job and score 900.
        return std::tuple(member.id != leader.Id(), member.job, !IsLocal(member.id), member.score);
    };
    const uint32_t heir = std::ranges::max(guild.members, {}, claim).id;
    guild.SetJob(heir, eGuildJobLeader);
    guild.SendToMembers(Action(actionGuildWSetLeader, {.role = leader.Id(), .d1 = heir}));
}

// The last member takes the guild along: it is erased, not saved. Otherwise a leader first names
// an heir, because Dismiss removes him from the members.
void Leave(Role& role, Request&) {
    Guild guild = Guild::Of(role);
    if (guild.members.size() == 1) {
        guild.Remove(role.Id());
        guild.Erase();
        return role.Send(actionGuildWBreak);
    }
    if (role.data.ucGuildJob == eGuildJobLeader) HandOver(role, guild);
    Dismiss(role.world, guild, role.Id(), kLeft);
    guild.Save();
}

void SetNotice(Role& role, Request& request) {
    Guild guild = GuildToRun(role);
    guild.info.szDesc = request.tail.Read_UTF8String_FixLen(kTextBytes);
    // Checked before the text is sent or saved.
    Require(!role.tables.CheckBadName(guild.info.szDesc), "forbidden word");
    MSG_INFO_ACTION news = Action(actionGuildWSetNotify);
    news.szText = guild.info.szDesc;
    guild.SendToMembers(std::move(news));
    guild.Save();
}

void SetAdmission(Role& role, Request& request) {
    Guild guild = GuildToRun(role);
    // These limits also make the two casts to a byte below lossless.
    Require(request.d1 <= eGuildApplyClose && request.d2 <= kHighestJoinLevel && request.d3 < kEmblems,
            "no such setting");
    guild.info.ucApplyType = static_cast<uint8_t>(request.d1);
    guild.info.uApplyLevelLimit = request.d2;
    guild.info.ucIcon = static_cast<uint8_t>(request.d3);
    guild.SendToMembers(Action(actionGuildWSetJoinSetting, {.role = request.d1, .d1 = request.d2, .d2 = request.d3}));
    guild.Save();
}

// Goes through the roles, not the guilds, and picks out leaders. Guilds led by locals therefore
// draw no applicants here, and the others get one try a day.
void AttractLocalsDaily(World& world, const DayChange&) {
    for (const Role* role : world.Roles()) {
        if (role->data.ucGuildJob != eGuildJobLeader) continue;
        Guild guild = Guild::Of(*role);
        AttractLocals(world, guild, 1);
        guild.Save();
    }
}

// Without a guild, or without a table row for its level, the bonus stays as it was.
void AddIdleBonus(const Role& role, float& bonus) {
    const std::optional<Guild> guild = Guild::Find(role.world, role.data.idGuild);
    const GuildLevelData* level = guild ? role.tables.GetGuildConfig()->GetLevelData(guild->info.ucLevel) : nullptr;
    if (level) bonus += level->fABProductSpeedAddon;
}

}  // namespace

void RegisterGuilds(Rules& rules) {
    rules.actions.Add(actionGuildCreate, Create);
    rules.actions.Add(actionGuildWSearch, Search);
    rules.actions.Add(actionGuildWGetInfo, Describe);
    rules.actions.Add(actionGuildWGetMemList,
                      [](Role& role, Request& request) { GuildById(role.world, request.d1).SendMembers(role); });
    // Passes through GuildToRun, so the applicants are shown to officers only, while the list of
    // members above can be asked for by guild id.
    rules.actions.Add(actionGuildWGetApplyList,
                      [](Role& role, Request&) { SendApplicants(role, GuildToRun(role).applicants); });
    rules.actions.Add(actionGuildBlog, SendLog);
    rules.actions.Add(actionGuildWApplyJoin, Apply);
    rules.actions.Add(actionGuildWApplyAccept, Accept);
    rules.actions.Add(actionGuildWApplyReject, Reject);
    rules.actions.Add(actionGuildWKickMember, Kick);
    // The same action covers leaving a guild and, for its last member, dissolving it.
    rules.actions.Add(actionGuildWBreak, Leave);
    rules.actions.Add(actionGuildWSetNotify, SetNotice);
    rules.actions.Add(actionGuildWSetJoinSetting, SetAdmission);
    rules.worldOpened.Add(FoundLocalGuilds);
    rules.worldNewDay.Add(AttractLocalsDaily);
    rules.idleBonus.Add(AddIdleBonus);
}

}  // namespace tarnvale::sandbox
