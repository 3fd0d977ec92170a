/*
 * Runs whole fights in a game that has no window and lets a test script them. The set-up writes
 * bare scene and unit templates to a temporary folder, loads the small tables, seeds the random
 * numbers and connects the client to a scripted server in the same process. A test then makes
 * records from a Team, signs one in, sets up a fight against another, begins it and steps the
 * scene until it ends. Each of these calls relies on the one before it, and they all share the
 * scene and the game's singletons. What the client sent on the way is read back from the server.
 */
#include "support/FightFixture.h"

#include "battle/BattleComponents.h"
#include "core/base/AudioManager.h"
#include "core/kernel/GameKernel.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/world/WorldElements.h"
#include "net/session/Network.h"
#include "net/transport/SocketManager.h"
#include "net/wire/Messages.h"

namespace tarnvale {
namespace {

/// Two rows of standing points, 12 apart.
std::string ArenaXml(int points, bool lights) {
    // Point i stands at z = 2 * i in both rows, with the rows turned 90 and -90 degrees: point 3
    // is at (-6, 0, 6) and at (6, 0, 6). "Positions" stays open until after the loop, which makes
    // "Lights" its sibling under "Arena".
    std::string xml = R"(<node name="Arena"><node name="Positions"><node name="center" position="0 0 1"/>)";
    for (int i = 0; i < points; ++i) {
        xml += Format(R"x(<node name="position ({0})" position="-6 0 {1}" rotation="0 90 0">
                            <node name="empty"/><node name="floor"/></node>
                          <node name="tposition ({0})" position="6 0 {1}" rotation="0 -90 0"/>)x",
                      i, 2 * i);
    }
    xml += "</node>";
    if (lights) xml += R"x(<node name="Lights"><node name="Directional Light (ko)"><Light/></node></node>)x";
    return xml + "</node>";
}

void WriteBareTemplates(const TempFolder& folder) {
    const auto write = [&folder](const std::string& path, const std::string& xml) { folder.Write(path + ".xml", xml); };
    for (const std::string scene :
         {"pve001", "pve002", "pve003", "pve004", "pve005", "pve006", "pve010", "pvp", "tower", "pvebattle02"}) {
        write("prefabs/battlescene/" + scene, ArenaXml(9, true));
    }
    // These two scenes differ from the rest on purpose: one has no lights, the other has 4 points
    // a row in place of 9.
    write("prefabs/battlescene/pve008", ArenaXml(9, false));
    write("prefabs/battlescene/pve009", ArenaXml(4, true));
    for (const std::string model : {"characters/unit", "characters/player/VirtualMolin"}) {
        write(model, R"(<node name="Unit"><BoxCollider center="0 1 0" size="1 2 1"/></node>)");
    }
    write("FX/soul", R"(<node name="Soul"><BoxCollider/><FxObj/></node>)");
}

// The formations hold the same pointers as listMolin, so a change to a hero through one shows in
// the other. Ids start at 1 and follow team order.
void FillRole(_stRoleInfo& role, const Team& team) {
    role.uLevel = 1;
    for (uint32_t i = 0; i < team.size(); ++i) {
        _stMolinInfo& hero = *role.listMolin.emplace_back(_stMolinInfo::NewInfo());
        hero.id = i + 1;
        hero.idMolin = static_cast<uint16_t>(team[i].kind);
        hero.usLevel = static_cast<uint16_t>(team[i].level);
        hero.ucBornStep = hero.ucStepLev = static_cast<uint8_t>(team[i].step);
        hero.uHPMillionPercent = hero.uExpiditionHPMillionPercent = 1000000;
        hero.setAdventureTeamer(true);
        // Heroes past the last slot are owned but stand in no formation. A shorter team leaves the
        // remaining slots as the record's constructor made them.
        if (i >= kTeamSlots) continue;
        role.arrPVPTeamInfo[i] = role.listMolin.back();
        for (auto& peakTeam : role.arrPeakArenaTeamInfo) peakTeam[i] = role.listMolin.back();
    }
}

}  // namespace

// GoogleTest finds this by argument-dependent lookup and uses it when a comparison of sent actions
// fails.
void PrintTo(const SentAction& sent, std::ostream* out) {
    *out << "action " << sent.action << ", role " << sent.role << ", data " << testing::PrintToString(sent.data);
}

void FightFixture::LoadContent() {
    WriteBareTemplates(_bareAssets);
    Assets::Open(_bareAssets.Path());
    fight_tables::Load();
}

void FightFixture::SetUp() {
    Log::SetPrintThreshold(LogType::Warning);
    _logWatch = Log::Listen([](const LogEntry& entry) { EXPECT_NE(entry.type, LogType::Exception) << entry.text; });
    RegisterWorldElements();
    RegisterBattleComponents();
    LoadContent();
    // A fixed seed makes the draws of Random::Rules() repeat from one run to the next.
    Random::Rules().Seed(1);
    _scene = std::make_unique<Scene>();
    App();
    Net();
    SocketManager::Instance()->Connect("127.0.0.1", _server.Port());
    ASSERT_TRUE(_server.Accept());
    _scene->Advance();
}

void FightFixture::TearDown() {
    AudioManager::ReleaseInstance();
    _scene.reset();
    SocketManager::ReleaseInstance();
    // The listener from SetUp is still held here, so an exception logged while the scene and the
    // socket were shut down still fails the test.
    Log::Deliver();
    GameKernel::ReleaseInstance();
    MessageCenter::ReleaseInstance();
    DataManager::ReleaseInstance();
}

std::shared_ptr<_stPlayerData> FightFixture::PlayerRecord(const Team& team, uint32_t mapLevel) {
    auto record = std::make_shared<_stPlayerData>();
    FillRole(*record, team);
    record->idRole = kFirstPlayerId;
    record->uCampaignLevel = mapLevel;
    // Each saved row before eTeamReverseI gets the ids of the same slots, by default 1, 2, 3 and
    // so on.
    for (size_t row = 0; row < eTeamReverseI; ++row) {
        for (size_t i = 0; i < kTeamSlots; ++i) record->arrTeamSetting[row][i] = record->arrPVPTeamInfo[i]->id;
    }
    return record;
}

std::shared_ptr<_stRoleInfo> FightFixture::RoleRecord(const Team& team) {
    auto record = std::make_shared<_stRoleInfo>();
    FillRole(*record, team);
    record->idRole = kFirstPlayerId + 1;
    return record;
}

// The attribute row goes into uExp, and only for the heroes in the formation; those past
// kTeamSlots keep their own value.
std::shared_ptr<_stRoleInfo> FightFixture::MonsterRecord(const Team& team, uint32_t idAttr) {
    auto record = RoleRecord(team);
    record->uLevel = 0;
    for (const auto& monster : record->arrPVPTeamInfo) monster->uExp = idAttr;
    return record;
}

Player& FightFixture::SignIn(std::shared_ptr<_stPlayerData> record) {
    App()->CreatePlayer(std::move(record));
    return *LocalPlayer();
}

// Needs a signed-in player. The opponent can be reached only once the setting has started. A
// failed assertion leaves just this method, so the caller carries on after it.
void FightFixture::SetUpFight(std::shared_ptr<_stRoleInfo> opponent, _eActivityType activity, uint32_t uExtData2,
                              uint32_t uExtData3) {
    ASSERT_TRUE(Battle().StartBattleSetting(activity, std::move(opponent), uExtData2, uExtData3));
    LocalPlayer()->SetHelpHeroFlag(0);
    Opponent().SetOrgTeamCopy();
}

void FightFixture::BeginFight() {
    Battle().StartBattleNow();
    while (Battle().IsInvoking("BattleNow")) _scene->Advance();
}

// Counts game time, one fixed step for each advance, and not the time on the clock. With 0 seconds
// it takes no step and only reports whether the fight is over.
bool FightFixture::FinishFight(float seconds) {
    for (float passed = 0; passed < seconds && Battle().IsBattle(); passed += Time::kFixedStep) _scene->Advance();
    return !Battle().IsBattle();
}

void FightFixture::KillAll(const IRole& side) {
    for (const auto& m : side.GetLiveTeamMemberList()) Kill(*m);
}

// Reading uses frames up: messages other than actions are dropped on the way and cannot be looked
// for afterwards.
std::vector<SentAction> FightFixture::TakeSentActions() {
    std::vector<SentAction> actions;
    while (const std::optional<sSocketData> frame = _server.NextFrame()) {
        if (frame->_protocallType != _MSG_ACTION) continue;
        MSG_INFO_ACTION msg;
        msg.DebuffFromClient(frame->_data);
        actions.push_back({msg.usAction, msg.idRole, {msg.uData1, msg.uData2, msg.uData3, msg.uData4, msg.uData5}});
    }
    return actions;
}

}  // namespace tarnvale
