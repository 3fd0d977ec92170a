// Fights the sample campaign for real, with a player who plays the oldest card every so often and wears nothing.

#include <gtest/gtest.h>

#include "data/tables/CampaignLevelConfig.h"
#include "engine/base/Random.h"
#include "support/FightFixture.h"
#include "support/Tables.h"

namespace tarnvale {
namespace {

constexpr uint32_t kBram = 1001, kWren = 1002, kTorvald = 1008, kFennel = 1009, kPyrrhus = 1013, kNettle = 1015,
                   kLumen = 1021, kLeonore = 1038;
constexpr uint32_t kRare = 2, kElite = 4;
constexpr int kTries = 3;
// Steps 0, 60, 120 and so on up to 4980 play a card, which makes at most 84 cards in a fight.
constexpr int kStepsPerCard = 60, kMostSteps = 5000;

class CampaignBalance : public FightFixture {
protected:
    void LoadContent() override { LoadSampleTables(); }

    // Counts the wins over seeds 1 to kTries, so a result is repeatable. The seed is set before
    // the sign-in, so random draws made there are covered too, and each try gets a freshly
    // signed-in player.
    int Wins(const Team& team, uint32_t level) {
        int wins = 0;
        for (int seed = 1; seed <= kTries; ++seed) {
            Random::Rules().Seed(seed);
            wins += Win(SignIn(team, level - 1), level);
        }
        return wins;
    }

private:
    bool Win(Player& player, uint32_t level) {
        SetUpFight(Tables()->GetCampaignLevelConfig()->GetLevelData(level)->GetTargetInfo(), eActivityTypeCampaign,
                   level);
        BeginFight();
        bool won = false;
        for (int step = 0; step < kMostSteps && Battle().IsBattle(); ++step) {
            // Sampled at the start of a step while the battle is still on, so the opponents must
            // be gone at least one step before IsBattle turns false for a win to be seen. A fight
            // that runs out of steps with an opponent alive counts as lost.
            won = Opponent().GetLiveTeamerNum() == 0;
            if (step % kStepsPerCard == 0) player.UseSkillCard(0);
            _scene->Advance();
        }
        Battle().LeaveBattle();
        // Takes the actions this fight has sent, so they do not pile up into the next try.
        TakeSentActions();
        return won;
    }
};

/// Five heroes that every player is given.
Team Grown(uint32_t level, uint32_t awakenings = 0) {
    Team team{{kLeonore, level, kElite},
              {kBram, level, kRare},
              {kWren, level, kRare},
              {kPyrrhus, level, kElite},
              {kLumen, level, kRare}};
    // Awakenings are added to the starting step: with 2 of them, an elite hero goes from 4 to 6
    // and a rare one from 2 to 4.
    for (HeroSpec& hero : team) hero.step += awakenings;
    return team;
}

TEST_F(CampaignBalance, TheTutorialIsWonWithThePoorestSummonsButForTheFightThatNeedsHelp) {
    Team team{{kBram, 1, kRare}, {kWren, 1, kRare}};
    EXPECT_EQ(Wins(team, 1), kTries);
    team.emplace_back(kFennel, 1, kRare);
    for (uint32_t level : {2, 3, 4}) EXPECT_EQ(Wins(team, level), kTries) << level;
    team.front().level = 6;
    team.emplace_back(kNettle, 1, kRare);
    // Level 6 is left out because it is the fight that needs help, checked below on its own.
    for (uint32_t level : {5, 7, 8, 9, 10}) EXPECT_EQ(Wins(team, level), kTries) << level;

    // Even this stronger team loses all three tries at level 6, while the weaker one wins them
    // once Torvald joins at level 25.
    const Team luckiest{{kLeonore, 8, kElite}, {kBram, 8, kRare}, {kWren, 8, kRare}, {kPyrrhus, 8, kElite}};
    EXPECT_EQ(Wins(luckiest, 6), 0);
    team.emplace_back(kTorvald, 25, 10);
    EXPECT_EQ(Wins(team, 6), kTries);
}

TEST_F(CampaignBalance, HeroesWhoGrowGetThroughAndTheOthersDoNot) {
    // Level 30 is fought at hero level 26 with one awakening, level 24 at 20 with none.
    for (uint32_t level : {11, 20, 24, 30, 39}) EXPECT_EQ(Wins(Grown(level - 4, level / 30), level), kTries) << level;
    // Later on, a team with no equipment or talents makes up for them in levels and awakenings.
    for (uint32_t level : {50, 70, 100}) EXPECT_EQ(Wins(Grown(level + 5, level / 25 + 1), level), kTries) << level;
    // Integer division leaves the heroes far behind: level 50 is fought at 16, without awakenings.
    for (uint32_t level : {20, 30, 50}) EXPECT_EQ(Wins(Grown(level / 3), level), 0) << level;
}

}  // namespace
}  // namespace tarnvale
