#pragma once

#include <map>
#include <mutex>
#include <set>

#include "engine/base/Random.h"
#include "sandbox/Options.h"
#include "sandbox/kit/Clock.h"
#include "sandbox/kit/Role.h"
#include "sandbox/kit/Store.h"

namespace tarnvale::sandbox {

struct Rules;

inline constexpr uint32_t kServerId = 1;

// A client's connection, as the world sees it.
class Session {
public:
    virtual ~Session() = default;
    virtual void Deliver(const Bytes& frame) = 0;
    virtual void Close() = 0;
};

// All roles and what they share. Everything but Transact and Tick may be used only inside a transaction.
class World {
public:
    World(const Options& options, const TableSet& tables, const Rules& rules, Clock& clock, Random& random);

    const Options& options;
    const TableSet& tables;
    const Rules& rules;
    Random& random;
    Store store;

    // Runs `work` alone, stores what it changed and only then sends what it posted. When it throws, all of that is
    // undone and the exception goes on to the caller.
    void Transact(const std::function<void()>& work);
    // Runs what time alone brings about.
    void Tick(bool announceTime = false);
    // For reading the sessions' own counters between transactions.
    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(_lock); }

    // The time stands still during a transaction.
    uint32_t Now() const { return _now; }
    uint32_t OpenedAt() const { return _openedAt; }
    uint32_t OpenWeeks() const { return WeekOf(_now) - WeekOf(_openedAt) + 1; }

    uint32_t Between(uint32_t first, uint32_t last);  // both included
    bool Chance(uint32_t times, uint32_t outOf) { return Between(1, outOf) <= times; }
    // Null when the list is empty or has no weight.
    template <class T, class Weight>
    const T* PickWeighted(const std::vector<T>& list, Weight weight) {
        uint32_t total = 0;
        for (const T& each : list) total += std::invoke(weight, each);
        uint32_t roll = total ? Between(0, total - 1) : 0;
        for (const T& each : list) {
            const uint32_t share = std::invoke(weight, each);
            if (roll < share) return &each;
            roll -= share;
        }
        return nullptr;
    }
    template <class T>
    const T* Pick(const std::vector<T>& list) {
        return PickWeighted(list, [](const T&) { return 1u; });
    }

    // Stored state shared by all roles; null until written. The reference lasts for the transaction.
    Json& State(const std::string& key);
    // 1, 2, 3 and so on for each key.
    uint32_t NextId(const std::string& key);

    // Roles, online or not. Only what EditRole gave out is stored, and undone on a refusal.
    std::vector<const Role*> Roles() const;
    std::vector<const Role*> RolesOf(const std::string& account) const;
    const Role* FindRole(uint32_t id) const;
    Role* EditRole(uint32_t id);
    Role& AddRole(const std::string& account);
    void DeleteAccount(const std::string& account);
    bool IsNameTaken(const std::string& name) const;

    // A copy of a role's or a robot's profile, or null. Robots have the names that the client gives them.
    std::shared_ptr<_stRoleInfo> Profile(uint32_t id) const;
    // The robots that stand in for players, weakest first.
    const std::vector<std::shared_ptr<const _stRoleInfo>>& Robots() const { return _robots; }

    void Post(Session& session, MSG_INFO& message);
    void Broadcast(MSG_INFO& message);
    // Closes the connection after what was posted has left.
    void Disconnect(Session& session) { _closing.push_back(&session); }
    Session* SessionOf(uint32_t idRole) const;
    void SetSession(uint32_t idRole, Session* session);

private:
    struct StoredRole {
        std::unique_ptr<Role> role;
        Bytes saved;  // empty until first committed
    };
    struct StoredState {
        Json value;
        std::string saved;
    };

    void Open();
    void Commit();
    void Rollback();
    void Flush();
    void PassDays();

    Clock& _clock;
    std::mutex _lock;
    uint32_t _now = 0;
    uint32_t _openedAt = 0;
    std::map<uint32_t, StoredRole> _roles;
    std::map<uint32_t, Session*> _sessions;
    std::vector<std::shared_ptr<const _stRoleInfo>> _robots;

    // The running transaction.
    std::set<uint32_t> _edited;
    std::set<uint32_t> _deleted;
    std::map<std::string, StoredState> _state;
    std::vector<std::pair<Session*, Bytes>> _outbox;
    std::vector<Session*> _closing;
};

}  // namespace tarnvale::sandbox
