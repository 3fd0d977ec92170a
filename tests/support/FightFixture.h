#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/GameBattle.h"
#include "battle/IMolin.h"
#include "data/DataManager.h"
#include "engine/scene/Scene.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "support/FightTables.h"
#include "support/ScriptedServer.h"
#include "support/TempFolder.h"

namespace tarnvale {

struct HeroSpec {
    HeroSpec(uint32_t kind, uint32_t level = 1, uint32_t step = 1) : kind(kind), level(level), step(step) {}
    uint32_t kind;
    uint32_t level;
    uint32_t step;
};
using Team = std::vector<HeroSpec>;

/// An action request as the server receives it.
struct SentAction {
    uint32_t action = 0;
    uint32_t role = 0;
    std::array<uint32_t, 5> data{};

    bool operator==(const SentAction&) const = default;
};
void PrintTo(const SentAction& sent, std::ostream* out);

/// The game with no window and no display: the application, the tables of FightTables.h, bare templates and a server
/// that only listens. Units get the ids 1, 2, ... in team order. A logged exception fails the test.
class FightFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Opens the assets and loads the tables.
    virtual void LoadContent();

    /// The first five heroes stand in every saved formation. Map level 30 has no scripted cards.
    static std::shared_ptr<_stPlayerData> PlayerRecord(const Team& team, uint32_t mapLevel = 30);
    /// Another player, who defends with the first five heroes.
    static std::shared_ptr<_stRoleInfo> RoleRecord(const Team& team);
    static std::shared_ptr<_stRoleInfo> MonsterRecord(const Team& team, uint32_t idAttr);
    static Player& SignIn(std::shared_ptr<_stPlayerData> record);
    static Player& SignIn(const Team& team, uint32_t mapLevel = 30) { return SignIn(PlayerRecord(team, mapLevel)); }

    static GameBattle& Battle() { return *App()->GetGameBattle(); }
    static IRole& Opponent() { return *Battle().GetTarget(); }
    static IMolin& Unit(const IRole& side, uint32_t index) { return *side.GetTeamList().at(index); }

    /// Does what the team selection does before its fight button is pressed.
    void SetUpFight(std::shared_ptr<_stRoleInfo> opponent, _eActivityType activity = eActivityTypeCampaign,
                    uint32_t uExtData2 = 1, uint32_t uExtData3 = 0);
    /// Starts the fight that is set up and runs until the cards are dealt.
    void BeginFight();
    /// Runs until the fight is over; false when it still goes on after `seconds`.
    bool FinishFight(float seconds = 120);
    void Run(float seconds) { _scene->Run(seconds); }
    static void Kill(IMolin& m) { m.LoseAllHp(); }
    static void KillAll(const IRole& side);

    /// The actions sent since the last call.
    std::vector<SentAction> TakeSentActions();

    std::unique_ptr<Scene> _scene;

private:
    TempFolder _bareAssets;
    ScriptedServer _server;
    std::shared_ptr<void> _logWatch;
};

}  // namespace tarnvale
