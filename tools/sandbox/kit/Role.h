#pragma once

#include <initializer_list>
#include <map>

#include "core/base/RemainsEnums.h"
#include "engine/base/Json.h"
#include "net/wire/Messages.h"
#include "sandbox/kit/Backpack.h"
#include "sandbox/kit/Reward.h"

namespace tarnvale {
struct VipData;
class TableSet;
}  // namespace tarnvale

namespace tarnvale::sandbox {

class World;

// The header words of an action. In a reply with a list, data word 1 is filled in with the list's length.
struct Words {
    uint32_t role = 0;
    uint32_t d1 = 0;
    uint32_t d2 = 0;
    uint32_t d3 = 0;
    uint32_t d4 = 0;
    uint32_t d5 = 0;
};

MSG_INFO_ACTION Action(eActionFlag code, const Words& words = {});

inline constexpr uint32_t kFullHealth = 1'000'000;

// One player's books. Nothing here tells the client anything unless it says so: the client repeats most costs and
// counters itself when it applies a reply, and a handler must do the same here.
class Role {
public:
    Role(World& world, uint32_t id, std::string account);

    World& world;
    const TableSet& tables;
    const std::string account;
    _stPlayerData data;

    uint32_t Id() const { return data.idRole; }
    // Stored state that the record has no field for; null until written. The reference lasts for the request.
    Json& State(const std::string& key) { return _state[key]; }
    const Json& State(const std::string& key) const;

    // Messages leave once the request is committed, and are dropped while the role is offline.
    bool IsOnline() const;
    void Send(MSG_INFO& message) const;
    void Send(MSG_INFO&& message) const { Send(message); }
    void Send(eActionFlag code, const Words& words = {}) const { Send(Action(code, words)); }
    void Tell(const std::string& text) const;

    // Money. Level-ups that experience earns are pushed when the request ends.
    uint32_t Money(uint32_t kind) const;
    void AddMoney(uint32_t kind, int64_t change);
    // Takes money (ids below 30) or items of the current backpack, or refuses the request.
    void Pay(uint32_t idData, uint32_t amount);
    void Pay(const DataPairUint& price) { Pay(price.uKey1, price.uKey2); }

    // Rewards. Grant books one as the client's reward path will and gives the reply that carries it, for when other
    // words depend on the new balances.
    Reward Roll(uint32_t idDroptable, uint32_t times = 1) const { return Reward(world).Roll(idDroptable, times); }
    MSG_INFO_ACTION Grant(eActionFlag code, const Words& words, const Reward& reward);
    void SendReward(eActionFlag code, const Words& words, const Reward& reward) { Send(Grant(code, words, reward)); }
    // Books it without a reply, as for a role that is being made.
    void Give(const Reward& reward) { Grant(actionGM, {}, reward); }

    // Items.
    Backpack Bag() { return data.idCopymap != 0 ? DungeonBag() : HomeBag(); }
    Backpack HomeBag();
    Backpack DungeonBag();
    uint32_t NextItemId() { return ++data.uUUID; }

    // Heroes. Hero refuses the request when the role does not own that one.
    _stMolinInfo* FindHero(uint32_t id) const;
    _stMolinInfo& Hero(uint32_t id) const;
    // A level-1 hero with a fresh id that is not yet owned; AddHero makes one and keeps it.
    std::shared_ptr<_stMolinInfo> MakeHero(uint32_t kind, uint32_t step);
    std::shared_ptr<_stMolinInfo> AddHero(uint32_t kind, uint32_t step);
    // Also out of every team. What it wears is lost unless the handler has moved it.
    void RemoveHero(uint32_t id);
    uint32_t HeroLevel(const _stMolinInfo& hero) const;  // with soul resonance
    void UpdateResonance();
    uint32_t HeroSlots() const;

    const VipData& Vip() const;
    bool IsOpen(_eSystemLockType function) const;

    // Progress counters, kept as the client keeps them.
    void RaiseAchievement(_eAchievementType type, uint32_t value);
    void CountAchievement(_eAchievementType type, uint32_t amount = 1);
    void SetTrials(std::initializer_list<_eTrialMissionType> types, uint32_t value);
    void CountTrials(std::initializer_list<_eTrialMissionType> types, uint32_t amount = 1);
    void CountDaily(_eDayMissionType type, uint32_t amount = 1) { data.arrMissionData[eMMTNormal].at(type) += amount; }
    void CountWeekly(_eWeekMissionType type, uint32_t amount = 1) { data.arrMissionData[eMMTWeek].at(type) += amount; }
    void CountActivity(_eMissionActivityType type, uint32_t amount = 1) {
        data.arrMissionActivityData.at(type) += amount;
    }
    void ScoreTournament(_ePersonTournamentRuleType rule, uint32_t times = 1);
    void ScoreGuildTournament(_eGuildTournamentRuleType rule, uint32_t times = 1);
    void GrowRemains(_eRemainsRuneStrengthenConditionType condition, int32_t amount);

    // Copies for other players' eyes.
    std::shared_ptr<_stRoleInfo> Profile() const;
    std::shared_ptr<_stRankPlayerBase> RankEntry() const;

    // For the world's transactions: what follows from a request's changes, and the stored form.
    void Settle();
    Bytes Save() const;
    void Load(const Bytes& saved);

private:
    void LevelUp();
    bool TrialIsRunning(_eTrialMissionType type) const;

    std::map<std::string, Json> _state;
    uint32_t _lastHeroId = 0;
};

// Bits of a mask word; a bit past 31 refuses the request.
bool HasBit(uint32_t mask, uint32_t bit);
void SetBit(uint32_t& mask, uint32_t bit, bool on = true);
// Sets the bit, or refuses the request when it is set already.
void ClaimBit(uint32_t& mask, uint32_t bit);

// A stored number, or 0.
inline uint32_t NumberOf(const Json& value) {
    return static_cast<uint32_t>(value.Integer().value_or(0));
}
// Keeps a wire record inside stored state.
Json Pack(const WireRecord& record);
void Unpack(const Json& packed, WireRecord& record);

}  // namespace tarnvale::sandbox
