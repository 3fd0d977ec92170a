#pragma once

#include <functional>
#include <map>

#include "engine/base/Format.h"
#include "sandbox/kit/Clock.h"
#include "sandbox/kit/Role.h"

namespace tarnvale::sandbox {

// An action as the client sent it.
struct Request : Words {
    eActionFlag code{};
    ByteStreamBuff tail;  // what follows the header

    // Data words 1 to 5.
    std::array<uint32_t, 5> Data() const { return {d1, d2, d3, d4, d5}; }
    // The tail as the numbers that data word 1 counts, or as a name.
    std::vector<uint32_t> ReadList();
    std::string ReadName() { return tail.Read_UTF8String_FixLen(kNameBytes); }
};

// A fight between requests 81 and 82. The fields from `level` on become the reply to 82.
struct Fight {
    _eActivityType activity{};
    uint32_t target = 0;  // the level or opponent that request 81 named
    bool sweep = false;
    Words report;  // request 82

    uint32_t level = 0;    // starts as `target`
    uint32_t winFlag = 0;  // 0 is a loss
    uint32_t word4 = 0;    // arena rank; all ones carries a peak match on to its next fight
    uint32_t word5 = 0;    // arena score or peak rank
    Reward reward;
};

// How one activity is fought; see families/Fights.cpp for what all have in common.
struct FightRules {
    // Refuses request 81 when the fight may not begin. The attempt is counted afterwards.
    std::function<void(Role&, const Fight&)> begin;
    // Decides the reply to 82. The reward and the client's bookkeeping for those words are applied afterwards.
    std::function<void(Role&, Fight&)> finish;
    // Runs after the reply, for pushes that must follow it.
    std::function<void(Role&, const Fight&)> after;
};

// Functions that all run, in the order added. Families register in the order of their file names.
template <class... Args>
class Hook {
public:
    void Add(std::function<void(Args...)> function) { _functions.push_back(std::move(function)); }
    void Run(Args... args) const {
        for (const auto& function : _functions) function(args...);
    }

private:
    std::vector<std::function<void(Args...)>> _functions;
};

// One handler for each key.
template <class Key, class Handler>
class Table {
public:
    void Add(const Key& key, Handler handler) {
        if (!_handlers.emplace(key, std::move(handler)).second)
            throw std::logic_error(Format("two handlers for {0}", key));
    }
    const Handler* Find(const Key& key) const {
        const auto found = _handlers.find(key);
        return found == _handlers.end() ? nullptr : &found->second;
    }

private:
    std::map<Key, Handler> _handlers;
};

// Everything the families have registered.
struct Rules {
    Table<eActionFlag, std::function<void(Role&, Request&)>> actions;
    Table<eCopymapAction, std::function<void(Role&, const MSG_INFO_COPYMAP_ACTION&)>> dungeon;
    Table<_eActivityType, FightRules> fights;
    Hook<Role&, const MSG_INFO_MAIL&> mail;
    Hook<Role&, const MSG_INFO_TALK&> talk;

    // By the "rc" of a request to /trov.php; the reply travels in Base64.
    Table<std::string, std::function<Json(World&, const Json&)>> services;
    // By path, such as "/pay.php": the request body in, the reply body out.
    Table<std::string, std::function<std::string(World&, const std::string&)>> routes;

    Hook<World&> worldOpened;                    // once, when the store is new
    Hook<World&, const DayChange&> worldNewDay;  // before any role's, with their scores of the old day in place
    Hook<World&> tick;                           // about once a second; keep it cheap

    Hook<Role&> newRole;
    Hook<Role&> veteran;   // after newRole, for --role veteran
    Hook<Role&> entering;  // before the record is sent, while the role still counts as offline
    Hook<Role&> entered;   // after it: the pushes of a login
    Hook<Role&> left;
    Hook<Role&, const DayChange&> newDay;  // after the common reset and reply 90; offline when it happens at login
    Hook<Role&> afterRequest;              // after every handled message and its level-ups

    Hook<Role&, uint32_t> guildTournamentScored;  // points for the role's guild
    Hook<const Role&, float&> idleBonus;          // adds to the fraction by which idle income is raised
};

// Calls RegisterX for every families/X.cpp. The build writes it.
void RegisterFamilies(Rules& rules);

}  // namespace tarnvale::sandbox
