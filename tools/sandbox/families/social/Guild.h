#pragma once

#include "sandbox/kit/World.h"

namespace tarnvale {
struct GuildBossData;
}

namespace tarnvale::sandbox {

// A working copy of a stored guild. Save it before calling anything that loads the same guild again.
class Guild {
public:
    static constexpr size_t kMostMembers = 30;

    struct Member {
        uint32_t id = 0;
        eGuildJob job = eGuildJobNone;
        uint32_t score = 0;
        uint32_t damage = 0;  // to this week's bosses
    };

    static std::optional<Guild> Find(World& world, uint32_t id);
    // Refuses the request of a role without a guild.
    static Guild Of(const Role& role);
    static std::vector<Guild> All(World& world);
    // A new guild at level 1, without members.
    static Guild Found(World& world, const _stGuildCreateInfo& wish);
    void Save();
    void Erase();

    uint32_t Id() const { return info.idGuild; }
    Member* FindMember(uint32_t id);
    // These keep a role's own record in step, and tell nobody.
    void Add(uint32_t id, eGuildJob job = eGuildJobNone);
    void Remove(uint32_t id);
    void SetJob(uint32_t id, eGuildJob job);
    void AddLog(eGuildOption option, uint32_t data, const std::string& name = {}, const std::string& tag = {});

    // Null once the week's last boss is dead.
    const GuildBossData* Boss() const;
    // Brings on the boss of that level at full health.
    void SetBossLevel(uint32_t level);
    // Books a member's damage, and answers whether it killed the boss.
    bool Wound(Member& member, uint32_t damage);

    std::shared_ptr<_stGuildInfo> Summary() const { return std::make_shared<_stGuildInfo>(info); }
    std::shared_ptr<_stRankPlayerBase> Entry(const Member& member) const;
    void SendMembers(const Role& to) const;
    void SendToMembers(MSG_INFO&& message) const;
    // Sends an action that names a member.
    void Announce(eActionFlag code, const Words& words, uint32_t idMember);

    _stGuildInfo info;
    std::vector<Member> members;
    RecordList<_stGuildApply> applicants;
    RecordList<_stGuildBlog> log;

private:
    explicit Guild(World& world) : _world(&world) {}

    World* _world;
};

// The guilds with a score above 0, highest first.
std::vector<Guild> RankGuilds(World& world, uint32_t _stGuildInfo::*score);
// The guild that a role or a local belongs to.
std::optional<Guild> GuildWithMember(World& world, uint32_t id);
// Adds to a member's score and the guild's experience, as the client does by itself for a donation or a mission.
void Contribute(Role& role, uint32_t score);

}  // namespace tarnvale::sandbox
