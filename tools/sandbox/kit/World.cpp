/*
 * Keeps every role in memory and in the store, and lets requests and the clock change them one
 * transaction at a time. Transact holds the lock, runs the work, and lets Commit write the edited
 * roles and the shared state; posted frames wait in the outbox until that has succeeded. On an
 * exception Rollback rebuilds the edited roles from their last saved bytes. A role must therefore
 * be changed through EditRole, since changes made any other way are neither stored nor undone.
 */
#include "sandbox/kit/World.h"

#include "data/tables/RobotConfig.h"
#include "net/transport/DataBuffer.h"
#include "sandbox/kit/Kit.h"
#include "sandbox/kit/RoleLife.h"

namespace tarnvale::sandbox {

World::World(const Options& options, const TableSet& tables, const Rules& rules, Clock& clock, Random& random)
    : options(options),
      tables(tables),
      rules(rules),
      random(random),
      store(options.data / "sandbox.db"),
      _clock(clock) {
    for (const RobotData& robot : tables.GetRobotConfig()->_listData) {
        // No role is loaded yet, so Profile can only find the robot here.
        if (robot.IsOpponent()) _robots.push_back(Profile(robot.idRole));
    }
    std::ranges::stable_sort(_robots, {}, &_stRoleInfo::uTeamPower);
    store.ForEachRole([this](uint32_t id, const std::string& account, const Bytes& saved) {
        _roles[id] = {std::make_unique<Role>(*this, id, account), saved};
        _roles[id].role->Load(saved);
    });
    // Has to precede the first transaction, which takes its time from this clock.
    _clock.CatchUpWith(NumberOf(store.LoadState("lastChange")));
    Transact([this] { Open(); });
    Tick();
}

void World::Open() {
    const bool isNew = State("openedAt").IsNull();
    // Both are set so that PassDays has a day to compare with. If a worldOpened hook throws,
    // neither is stored, and the next start opens the world afresh.
    if (isNew) State("openedAt") = State("today") = _now;
    _openedAt = NumberOf(State("openedAt"));
    if (isNew) rules.worldOpened.Run(*this);
}

// The mutex is not recursive, so the work must not call Transact, Tick or Lock itself.
void World::Transact(const std::function<void()>& work) {
    const std::lock_guard lock(_lock);
    _now = _clock.Now();
    // Rollback does not know about sessions, so they are copied here and put back on failure.
    const std::map<uint32_t, Session*> sessions = _sessions;
    try {
        store.Begin();
        work();
        Commit();
    } catch (...) {
        _sessions = sessions;
        Rollback();
        throw;
    }
    Flush();
}

void World::Commit() {
    std::map<uint32_t, Bytes> changed;
    for (const uint32_t id : _edited) {
        // DeleteAccount has already removed this role from the store; saving it would bring it
        // back.
        if (_deleted.contains(id)) continue;
        const auto& [role, saved] = _roles.at(id);
        role->Settle();
        Bytes bytes = role->Save();
        if (bytes == saved) continue;
        store.SaveRole(id, role->account, bytes);
        changed[id] = std::move(bytes);
    }
    for (const auto& [key, state] : _state) {
        // A key that was only read dumps to the text it was loaded from and costs no write.
        if (const std::string text = state.value.Dump(); text != state.saved) store.SaveState(key, text);
    }
    // Marks changes to roles only; a transaction that touched nothing but shared state leaves it
    // as it was.
    if (!changed.empty()) store.SaveState("lastChange", ToText(_now));
    store.Commit();

    // Memory follows the store only after its commit, because until then Rollback needs the old
    // bytes.
    for (auto& [id, bytes] : changed) _roles.at(id).saved = std::move(bytes);
    for (const uint32_t id : _deleted) _roles.erase(id);
    _edited.clear();
    _deleted.clear();
    _state.clear();
}

void World::Rollback() {
    for (const uint32_t id : std::exchange(_edited, {})) {
        // Empty bytes mean that the role was added in this very transaction, so it is dropped.
        // Others are reloaded in place, which keeps their addresses valid.
        if (const auto& [role, saved] = _roles.at(id); saved.empty()) {
            _roles.erase(id);
        } else {
            role->Load(saved);
        }
    }
    _deleted.clear();
    _state.clear();
    _outbox.clear();
    _closing.clear();
    store.Rollback();
}

// Runs under the lock, so each client receives frames in the order in which the transactions were
// committed.
void World::Flush() {
    for (const auto& [session, frame] : std::exchange(_outbox, {})) session->Deliver(frame);
    for (Session* session : std::exchange(_closing, {})) session->Close();
}

void World::Tick(bool announceTime) {
    Log::Guarded([&] {
        Transact([&] {
            if (announceTime) {
                for (const auto& [id, session] : _sessions) SendTime(*FindRole(id));
            }
            // The change of day shares the transaction with the tick rules. If one of them throws,
            // the stored day is undone too and the next tick tries again.
            PassDays();
            rules.tick.Run(*this);
        });
    });
}

void World::PassDays() {
    // After several missed days the hooks run once, with the whole span in the DayChange.
    if (const uint32_t today = NumberOf(State("today")); DayOf(_now) > DayOf(today)) {
        State("today") = _now;
        rules.worldNewDay.Run(*this, DayChange(today, _now));
    }
    for (const auto& [id, session] : _sessions) {
        // The check reads through FindRole, so that only roles whose day is over are marked as
        // edited.
        if (IsDayOver(*FindRole(id))) BeginDay(*EditRole(id));
    }
}

uint32_t World::Between(uint32_t first, uint32_t last) {
    // For 3 to 5 the remainder is 0 to 2, which gives 3, 4 or 5. The span is computed in 64 bits
    // because the full range has 2^32 values, which would wrap to 0. An empty or single-value
    // range uses no random number.
    return last <= first ? first : first + static_cast<uint32_t>(random.Next() % (uint64_t{last} - first + 1));
}

Json& World::State(const std::string& key) {
    auto found = _state.find(key);
    if (found == _state.end()) {
        std::string saved = store.LoadState(key);
        if (saved.empty()) saved = "null";
        found = _state.emplace(key, StoredState{Json::Parse(saved).value(), saved}).first;
    }
    return found->second.value;
}

uint32_t World::NextId(const std::string& key) {
    Json& last = State("lastId." + key);
    // The counter is ordinary state, so a number handed out in a transaction that fails is handed
    // out again.
    last = NumberOf(last) + 1;
    return NumberOf(last);
}

std::vector<const Role*> World::Roles() const {
    std::vector<const Role*> roles;
    for (const auto& [id, stored] : _roles) roles.push_back(stored.role.get());
    return roles;
}

std::vector<const Role*> World::RolesOf(const std::string& account) const {
    std::vector<const Role*> roles = Roles();
    std::erase_if(roles, [&](const Role* role) { return role->account != account; });
    return roles;
}

const Role* World::FindRole(uint32_t id) const {
    const auto found = _roles.find(id);
    return found == _roles.end() ? nullptr : found->second.role.get();
}

Role* World::EditRole(uint32_t id) {
    if (!FindRole(id)) return nullptr;
    _edited.insert(id);
    return _roles.at(id).role.get();
}

Role& World::AddRole(const std::string& account) {
    const uint32_t id = kFirstPlayerId - 1 + NextId("role");
    _roles[id].role = std::make_unique<Role>(*this, id, account);
    return *EditRole(id);
}

void World::DeleteAccount(const std::string& account) {
    for (const Role* role : RolesOf(account)) {
        if (Session* session = SessionOf(role->Id())) Disconnect(*session);
        SetSession(role->Id(), nullptr);
        // The role stays in memory until Commit, so a rollback only has to forget the id.
        _deleted.insert(role->Id());
    }
    store.DeleteAccount(account);
}

bool World::IsNameTaken(const std::string& name) const {
    // Offline roles count as well, and so does the role that is asking.
    return std::ranges::any_of(Roles(), [&](const Role* role) { return role->data.szName == name; });
}

std::shared_ptr<_stRoleInfo> World::Profile(uint32_t id) const {
    if (const Role* role = FindRole(id)) return role->Profile();
    const std::shared_ptr<_stRoleInfo> robot = tables.GetRobotConfig()->GetRobotData(id);
    if (!robot) return nullptr;
    // The name is set on a copy, so the row in the shared table stays as it is.
    auto profile = std::make_shared<_stRoleInfo>(*robot);
    if (profile->uLevel > 0) profile->szName = tables.GetRobotFixName(id);
    return profile;
}

void World::Post(Session& session, MSG_INFO& message) {
    // The message is turned into bytes at once, so the caller may change or drop it afterwards.
    // The session must live until Flush.
    _outbox.emplace_back(&session, DataToBytes(message.Command(), message.BuffFromServer().ToArray()));
}

void World::Broadcast(MSG_INFO& message) {
    for (const auto& [id, session] : _sessions) Post(*session, message);
}

Session* World::SessionOf(uint32_t idRole) const {
    const auto found = _sessions.find(idRole);
    return found == _sessions.end() ? nullptr : found->second;
}

void World::SetSession(uint32_t idRole, Session* session) {
    if (session) {
        _sessions[idRole] = session;
    } else {
        _sessions.erase(idRole);
    }
}

}  // namespace tarnvale::sandbox
