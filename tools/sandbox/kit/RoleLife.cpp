/*
 * Takes a role from creation through login to its heartbeats. CreateRole checks the name, adds the
 * role, fills in its starting values and then runs the hooks that build on them. EnterGame brings
 * the role up to date first, and only then attaches the session and sends the clock, the record
 * and the login pushes. That order matters because messages to an offline role are dropped.
 */
#include "sandbox/kit/RoleLife.h"

#include "data/tables/MarketDataConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// The tutorial summons once, once more, and then ten times.
constexpr uint32_t kTutorialSummons = 12;
constexpr size_t kRecordsPerFrame = 400;
// A longer silence counts as this many seconds online.
constexpr uint32_t kLongestHeartbeatGap = 120;

void SetStartingValues(Role& role) {
    _stPlayerData& data = role.data;
    const GameDataConfig& game = *role.tables.GetGameConfig();
    data.uLevel = data.uLoginDays = data.usSoulResonanceLevel = data.usPlayerLevelRewardStep = 1;
    // All three times start at the same moment, so no time has built up before the role existed.
    data.uRoleCreateTime = data.uLastOnlineTime = data.uLastGotIdleRewardTime = role.world.Now();
    data.uPVPScore = game._uInitPvpScore;
    data.usSpeedBowLeaveTimes = game._uSpeedBowBuyOneTimes;
    data.uWeekLoginRewardGotFlag = 1;
    data.ucSpinCurrentRace = eRaceHuman;
    data.arrLineMission = {MissionDataConfig::kMainLineBegin, MissionDataConfig::kExtraLineBegin};
    data.arrExpeditionLastHpMPrecent.fill(kFullHealth);
    role.RaiseAchievement(eATNolveFans, 1);
    role.RaiseAchievement(eATPlayerLevel, 1);
    // The day of creation counts as a login, in step with uLoginDays starting at 1.
    role.CountDaily(eDMTLogin);
    role.State("today") = role.world.Now();

    for (const DataPairUint& hero : game.stInitHero) role.AddHero(hero.uKey1, hero.uKey2);
    // Booked without a reply, since no session is attached to the role yet.
    role.Give(Reward(role.world)
                  .Add(eMoneyCoin, game._uInitCoin)
                  .Add(eMoneyDiamond, game._uInitDiamond)
                  .Add(eMoneyEssence, game._uInitEssence)
                  .Add(eMoneyAbyssLandTicket)
                  .Add(role.tables.GetMarketConfig()->arrSpinTicket[eMarketSpinTypeNormal], kTutorialSummons));
}

// Sends at least one message; the last of them has data word 3 set to `lastFlag`.
template <class T, class Owner>
void SendList(const Role& role, eActionFlag code, RecordList<T> Owner::*member, uint32_t lastFlag = 0) {
    const RecordList<T>& list = role.data.*member;
    size_t sent = 0;
    // The body runs before the test, so an empty list still sends one message. With 950 records
    // the parts hold 400, 400 and 150.
    do {
        const size_t end = std::min(sent + kRecordsPerFrame, list.size());
        // Only the last part reaches the end of the list. With exactly 800 records the second part
        // does, so it carries the flag and no empty part follows.
        MSG_INFO_ACTION part = Action(code, {.role = role.Id(), .d3 = end == list.size() ? lastFlag : 0});
        part.stPlayerData = std::make_shared<_stPlayerData>();
        ((*part.stPlayerData).*member).assign(list.begin() + sent, list.begin() + end);
        role.Send(part);
        sent = end;
    } while (sent < list.size());
}

void SendRecord(const Role& role) {
    MSG_INFO_ACTION first = Action(actionRoleEnterMapI, {.role = role.Id(), .d2 = role.world.OpenedAt()});
    first.stPlayerData = std::make_shared<_stPlayerData>(role.data);
    role.Send(first);
    SendList(role, actionRoleEnterMapII, &_stPlayerData::listMolin);
    SendList(role, actionRoleEnterMapIII, &_stPlayerData::listBackpack);
    // The flag goes on the last message of the last list, so it marks the end of the whole record.
    SendList(role, actionRoleEnterMapIV, &_stPlayerData::listAdventureBackpack, 1);
}

}  // namespace

Role& CreateRole(World& world, const std::string& account, const _stRoleRegInfo& wish) {
    // Both name checks come before AddRole, so a refused name leaves no role behind.
    RequireOrTell(!wish.szName.empty() && !world.tables.CheckBadName(wish.szName), "That name cannot be used.");
    RequireOrTell(!world.IsNameTaken(wish.szName), "That name is taken.");
    Role& role = world.AddRole(account);
    role.data.szName = wish.szName;
    role.data.szSNSKey = wish.szSNSKey;
    // The remainder keeps the face below kFaces, whatever number the client asked for.
    role.data.uFace = wish.GetFaceId() % GameDataConfig::kFaces;
    SetStartingValues(role);
    if (world.options.veteran) MakeVeteran(role);
    world.rules.newRole.Run(role);
    if (world.options.veteran) world.rules.veteran.Run(role);
    return role;
}

void EnterGame(Role& role, Session& session) {
    World& world = role.world;
    // A day change that is due comes first, so the entering hooks and the record see the new day's
    // counters.
    if (IsDayOver(role)) BeginDay(role);
    world.rules.entering.Run(role);
    ++role.data.uGameTime;
    role.data.uLastOnlineTime = world.Now();
    // Settling before the record is sent lets it include what follows from the changes above, such
    // as level-ups.
    role.Settle();

    world.SetSession(role.Id(), &session);
    SendTime(role);
    SendRecord(role);
    world.rules.entered.Run(role);
}

void SendTime(const Role& role, uint32_t secondsOnline) {
    MSG_INFO_FEEL heartbeat;
    heartbeat.uTime = role.world.Now();
    // This field carries seconds online to the client, but the team's power when the client sends
    // it.
    heartbeat.uFPower = secondsOnline;
    role.Send(heartbeat);
}

void AnswerHeartbeat(Role& role, const MSG_INFO_FEEL& heartbeat) {
    // The sandbox cannot work out a team's power, so it believes the client.
    role.data.uTeamPower = heartbeat.uFPower;
    if (role.data.idCopymap == 0) role.RaiseAchievement(eATTeamOfJoker, heartbeat.uFPower);
    const uint32_t now = role.world.Now();
    // The exchange stores the new time and yields the old one. From 1000 to 1030 gives 30 seconds;
    // from 1000 to 1500 gives 120.
    const uint32_t seconds = std::min(now - std::exchange(role.data.uLastOnlineTime, now), kLongestHeartbeatGap);
    role.CountActivity(eMATWeekRirAcitityOpen, seconds);
    SendTime(role, seconds);
}

}  // namespace tarnvale::sandbox
