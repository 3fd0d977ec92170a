/*
 * Keeps guilds as JSON records in the world's "guilds" state and works on them through copies in
 * memory. Find unpacks a record, and Of, All and GuildWithMember build on it; changes to the copy
 * last only if Save writes it back. Membership is held twice, in the guild's list and in the
 * role's own data. Add, Remove and SetJob write to the role at once, so leaving out the Save after
 * them would put the two at odds. Contribute shows the whole path: load, change, save, then tell
 * the members.
 */
#include "sandbox/families/social/Guild.h"

#include "data/tables/GuildConfig.h"
#include "sandbox/families/social/Locals.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

constexpr uint32_t kFirstGuildId = 1001;
constexpr size_t kLogLines = 100;

template <class Record>
Json PackAll(const RecordList<Record>& records) {
    Json::Array packed;
    for (const auto& record : records) packed.push_back(Pack(*record));
    return packed;
}

template <class Record>
void UnpackAll(const Json& packed, RecordList<Record>& records) {
    // Appends to the list, so the caller passes an empty one, as Find does with a new Guild.
    for (const Json& each : packed.Items()) Unpack(each, *records.emplace_back(std::make_shared<Record>()));
}

}  // namespace

std::optional<Guild> Guild::Find(World& world, uint32_t id) {
    const Json& stored = world.State("guilds")[ToText(id)];
    if (stored.IsNull()) return std::nullopt;
    Guild guild(world);
    Unpack(stored["info"], guild.info);
    UnpackAll(stored["applicants"], guild.applicants);
    UnpackAll(stored["log"], guild.log);
    for (const Json& member : stored["members"].Items()) {
        guild.members.push_back({NumberOf(member["id"]), static_cast<eGuildJob>(NumberOf(member["job"])),
                                 NumberOf(member["score"]), NumberOf(member["damage"])});
    }
    return guild;
}

Guild Guild::Of(const Role& role) {
    std::optional<Guild> guild = Find(role.world, role.data.idGuild);
    // Both sides must agree: a role whose idGuild names a vanished guild, or one that no longer
    // lists it, is refused too.
    Require(guild && guild->FindMember(role.Id()), "not in a guild");
    // The guild is reached through the optional, so without the move its lists would be copied.
    return std::move(*guild);
}

std::vector<Guild> Guild::All(World& world) {
    std::vector<Guild> guilds;
    for (const auto& [id, stored] : world.State("guilds").Members()) guilds.push_back(*Find(world, NumberOf(id)));
    return guilds;
}

Guild Guild::Found(World& world, const _stGuildCreateInfo& wish) {
    Guild guild(world);
    _stGuildInfo& info = guild.info;
    // A sequence value of 1 gives id 1001, so ids stay clear of 0, which means no guild in a
    // role's data.
    info.idGuild = kFirstGuildId - 1 + world.NextId("guild");
    info.ucLevel = 1;
    info.uTime = world.Now();
    info.ucIcon = wish.ucIcon;
    info.ucApplyType = wish.ucApplyType;
    info.uApplyLevelLimit = wish.uApplyLevelLimit;
    info.szName = wish.szName;
    info.szDesc = wish.szDesc;
    info.szLan = wish.szLan;
    guild.SetBossLevel(0);
    return guild;
}

void Guild::Save() {
    // Member count and power are derived from the member list on each save, so values set
    // elsewhere are overwritten. The count fits its 8 bits as long as kMostMembers is respected.
    info.ucMemCnt = static_cast<uint8_t>(members.size());
    info.uPower = 0;
    Json::Array people;
    for (const auto& [id, job, score, damage] : members) {
        info.uPower += EntryOf(*_world, id)->uTeamPower;
        people.push_back(Json().Set("id", id).Set("job", job).Set("score", score).Set("damage", damage));
    }
    // Replaces the whole record, including the applicants and the log.
    _world->State("guilds").Member(ToText(Id())) = Json()
                                                       .Set("info", Pack(info))
                                                       .Set("members", std::move(people))
                                                       .Set("applicants", PackAll(applicants))
                                                       .Set("log", PackAll(log));
}

void Guild::Erase() {
    _world->State("guilds").Remove(ToText(Id()));
}

Guild::Member* Guild::FindMember(uint32_t id) {
    const auto found = std::ranges::find(members, id, &Member::id);
    return found == members.end() ? nullptr : &*found;
}

void Guild::Add(uint32_t id, eGuildJob job) {
    // The member has to be in the list before SetJob, which refuses an unknown id. A pending
    // application is dropped on the way.
    members.push_back({.id = id});
    std::erase_if(applicants, [&](const auto& applicant) { return applicant->idPlayer == id; });
    SetJob(id, job);
    // A member may have no role to edit, as with locals; then the guild's own list is all that
    // changes.
    if (Role* role = _world->EditRole(id)) {
        role->data.idGuild = Id();
        role->data.szGuildName = info.szName;
        role->data.uGuildJoinTime = _world->Now();
    }
}

void Guild::Remove(uint32_t id) {
    // Must come before the erase, while the member can still be found; it also resets the job in
    // the role's own data.
    SetJob(id, eGuildJobNone);
    std::erase_if(members, [&](const Member& member) { return member.id == id; });
    if (Role* role = _world->EditRole(id)) {
        role->data.idGuild = 0;
        role->data.szGuildName.clear();
    }
}

void Guild::SetJob(uint32_t id, eGuildJob job) {
    // Inside the class the static Guild::Found hides the helper of the same name, hence the
    // qualifier. Only this member's job changes: a former leader keeps the job until SetJob is
    // called for them as well.
    sandbox::Found(FindMember(id), "no such member").job = job;
    if (job == eGuildJobLeader) info.szNameLeader = EntryOf(*_world, id)->szName;
    if (Role* role = _world->EditRole(id)) role->data.ucGuildJob = static_cast<uint8_t>(job);
}

void Guild::AddLog(eGuildOption option, uint32_t data, const std::string& name, const std::string& tag) {
    // The oldest line stands first and makes room, so the log stays at 100 lines.
    if (log.size() >= kLogLines) log.erase(log.begin());
    _stGuildBlog& line = *log.emplace_back(std::make_shared<_stGuildBlog>());
    line.uOption = option;
    line.uData = data;
    line.uTime = _world->Now();
    line.szOptionName = name;
    line.szTagName = tag;
}

const GuildBossData* Guild::Boss() const {
    // The open weeks are part of the key, so the same level can stand for another boss in another
    // week.
    return _world->tables.GetGuildConfig()->GetBossData(_world->OpenWeeks(), info.ucBossLev);
}

void Guild::SetBossLevel(uint32_t level) {
    info.ucBossLev = static_cast<uint8_t>(level);
    // Past the last boss there is no row, and health becomes 0.
    info.uBossHP = Boss() ? Boss()->uBossHp : 0;
}

// Damage is cut to the health that is left, so scores never count overkill. A hit of 500 on 300
// health books 300, brings on the next boss and returns true; a hit of 200 leaves 100 and returns
// false. The member must belong to this guild's list, and the caller saves.
bool Guild::Wound(Member& member, uint32_t damage) {
    const uint32_t health = info.uBossHP;
    damage = std::min(damage, health);
    member.damage += damage;
    info.uBossScore += damage;
    info.uBossHP = health - damage;
    AddLog(eGOPBossMakeDamage, damage, EntryOf(*_world, member.id)->szName);
    // With no boss left, health and damage are both 0, so the comparison alone would pass for a
    // kill; the test of Boss keeps the level from climbing on.
    if (!Boss() || damage < health) return false;
    SetBossLevel(info.ucBossLev + 1);
    return true;
}

std::shared_ptr<_stRankPlayerBase> Guild::Entry(const Member& member) const {
    auto entry = EntryOf(*_world, member.id);
    const auto profile = ProfileOf(*_world, member.id);
    // The ranking record is reused for members: the key is the score, the team power is the boss
    // damage, and uKeyExt1 is the last time online, which is now for a member with a session and 0
    // without a profile.
    entry->uKeyValue = member.score;
    entry->SetJob(member.job);
    entry->uKeyExt1 = _world->SessionOf(member.id) ? _world->Now() : (profile ? profile->uLastOnlineTime : 0);
    entry->uPvpTeamPower = member.damage;
    return entry;
}

void Guild::SendMembers(const Role& to) const {
    MSG_INFO_RANK_LIST message;
    message.ucRankType = eRTGuildMemberListResult;
    message.uData1 = Id();
    for (const Member& member : members) message.listRankInfo.push_back(Entry(member));
    // Stable, so members with equal scores keep their order in the guild's list.
    std::ranges::stable_sort(message.listRankInfo, std::greater(), &_stRankPlayerBase::uKeyValue);
    to.Send(message);
}

void Guild::SendToMembers(MSG_INFO&& message) const {
    for (const Member& member : members) {
        if (const Role* role = _world->FindRole(member.id)) role->Send(message);
    }
}

void Guild::Announce(eActionFlag code, const Words& words, uint32_t idMember) {
    MSG_INFO_ACTION message = Action(code, words);
    // The member must still be in the list, so a departure has to be announced before Remove.
    message.stRoleBase = Entry(sandbox::Found(FindMember(idMember), "no such member"));
    SendToMembers(std::move(message));
}

// The pointer to member picks the field to rank by. The guilds are loaded from the stored state,
// so unsaved changes in a working copy do not count.
std::vector<Guild> RankGuilds(World& world, uint32_t _stGuildInfo::*score) {
    std::vector<Guild> guilds = Guild::All(world);
    std::erase_if(guilds, [&](const Guild& guild) { return guild.info.*score == 0; });
    std::ranges::stable_sort(guilds, std::greater(), [&](const Guild& guild) { return guild.info.*score; });
    return guilds;
}

std::optional<Guild> GuildWithMember(World& world, uint32_t id) {
    // Searches the member lists instead of a role's idGuild, which lets it find locals too, at the
    // cost of loading every guild.
    for (Guild& guild : Guild::All(world)) {
        if (guild.FindMember(id)) return std::move(guild);
    }
    return std::nullopt;
}

void Contribute(Role& role, uint32_t score) {
    // Giving without a guild is no error here, whereas Guild::Of would refuse the whole request.
    if (role.data.idGuild == 0) return;
    role.data.uGuildTotalScore += score;
    role.data.uGuildTodayScore += score;
    Guild guild = Guild::Of(role);
    // Guild::Of has already made sure that the role is a member, so the pointer is not null.
    guild.FindMember(role.Id())->score += score;
    // Noted before AddExp so that a rise can be seen. Several levels at once give one log line,
    // with the level reached.
    const uint32_t level = guild.info.ucLevel;
    guild.info.AddExp(score, role.tables.GetGuildConfig());
    if (guild.info.ucLevel > level) guild.AddLog(eGOPLevelUp, guild.info.ucLevel);
    guild.Save();
    // The giver's client has added the experience already, or will with the reply.
    for (const Guild::Member& member : guild.members) {
        const Role* other = role.world.FindRole(member.id);
        if (other && other != &role)
            other->Send(actionGuildWLevelExpTC, {.role = guild.info.ucLevel, .d1 = guild.info.uExp});
    }
    guild.SendMembers(role);
}

}  // namespace tarnvale::sandbox
