// Whole fights between the heroes of the sample game, with their real skills and models.

#include <cmath>

#include "data/tables/MolinDataConfig.h"
#include "engine/base/Random.h"
#include "engine/world/Camera.h"
#include "support/FightFixture.h"
#include "support/Tables.h"

namespace tarnvale {
namespace {

class SampleFights : public FightFixture {
protected:
    void LoadContent() override {
        DataManager::ReleaseInstance();
        LoadSampleTables();
    }

    /// Every hero and creature of the table.
    static std::vector<uint32_t> Kinds() {
        std::vector<uint32_t> kinds;
        for (const MolinData& row : Tables()->GetMolinConfig()->_listData) {
            if (row.id != MolinDataConfig::_idVirtualMolin) kinds.push_back(row.id);
        }
        return kinds;
    }

    /// The first member goes round the table with the seed, so that a sweep meets every kind on both sides.
    static Team RandomTeam(Random& rolls, uint32_t seed, uint32_t step) {
        const std::vector<uint32_t> kinds = Kinds();
        const uint32_t level = Tables()->GetMolinConfig()->_listMolinStepMaxLevel.at(step - 1);
        Team team;
        for (int32_t i = 0, size = rolls.Range(3, 6); i < size; ++i) {
            team.emplace_back(kinds[(i == 0 ? seed : rolls.Next()) % kinds.size()], level, step);
        }
        return team;
    }

    /// The local side plays its cards through the battle window, so here it is played from outside.
    static void PlayFirstCard(Player& player) {
        if (player.IsFightingStatus() && !player.IsKOStop()) player.UseSkillCard(0, true, false);
    }

    static bool IsSound(const IRole& side) {
        return std::ranges::all_of(side.GetTeamList(), [](const auto& m) {
            return m->GetHp() <= m->GetMaxHp() && std::isfinite(glm::length(m->GetPosition()));
        });
    }

    void CountHiddenUnits(const IRole& side) {
        for (const auto& m : side.GetLiveTeamMemberList()) {
            const Vec3 feet = Camera::Main()->WorldToScreenPoint(m->GetPosition());
            const Vec2 share = Vec2(feet) / ScreenSize();
            ++_unitSteps;
            _hiddenUnitSteps += share.x < 0 || share.x > 1 || share.y < kCardBarTop || share.y > kTopBarBottom;
        }
    }

    /// Fights with the teams that the seed picks and answers the length and every unit's damage and hp.
    std::vector<uint32_t> Fight(uint32_t seed) {
        Random rolls(seed);
        const auto step = static_cast<uint32_t>(rolls.Range(1, Tables()->GetMolinConfig()->_uMolinMaxStep + 1));
        Player& player = SignIn(RandomTeam(rolls, seed, step));
        Random::Rules().Seed(seed);
        SetUpFight(RoleRecord(RandomTeam(rolls, seed + 7, step)), seed % 2 ? eActivityTypePVP : eActivityTypeTower);
        BeginFight();

        uint32_t steps = 0;
        for (; Battle().IsBattle() && steps < kMostSteps; ++steps) {
            if (steps % kStepsBetweenCards == 0) PlayFirstCard(player);
            _scene->Advance();
            if (Battle().IsBattle() && !(IsSound(player) && IsSound(Opponent()))) break;
            CountHiddenUnits(player);
            CountHiddenUnits(Opponent());
        }
        EXPECT_FALSE(Battle().IsBattle()) << "stalled, or a unit left its bounds, at step " << steps;
        _timeOuts += Battle().GetLeaveBattleTime() == 0;
        _wins += Opponent().GetLiveTeamerNum() == 0;

        std::vector<uint32_t> outcome{steps};
        for (const IRole* side : {static_cast<IRole*>(&player), &Opponent()}) {
            for (const auto& m : side->GetTeamList()) {
                outcome.insert(outcome.end(), {m->GetHp(), m->GetBattleLogValue(eBattleLogMakeDamage)});
            }
        }
        Battle().LeaveFighting(false);
        Battle().LeaveBattle();
        TakeSentActions();
        return outcome;
    }

    static constexpr uint32_t kMostSteps = 150 * 50;
    static constexpr uint32_t kStepsBetweenCards = 13;
    // Shares of the screen's height, from its bottom.
    static constexpr float kCardBarTop = 0.2f;
    static constexpr float kTopBarBottom = 0.8f;
    uint32_t _unitSteps = 0;
    uint32_t _hiddenUnitSteps = 0;
    uint32_t _timeOuts = 0;
    uint32_t _wins = 0;
};

TEST_F(SampleFights, OneSeedGivesOneResultWhateverTheCosmeticRolls) {
    for (const uint32_t seed : {1, 2, 3, 4}) {
        Random::Cosmetic().Seed(1);
        const std::vector<uint32_t> first = Fight(seed);
        Random::Cosmetic().Seed(2);
        Run(0.7f);
        EXPECT_EQ(Fight(seed), first) << "seed " << seed;
    }
}

TEST_F(SampleFights, RandomTeamsAlwaysFightToAnEnd) {
    const auto fights = static_cast<uint32_t>(2 * Kinds().size());
    ASSERT_GT(fights, 0u);
    for (uint32_t seed = 0; seed < fights; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Fight(seed);
    }
    RecordProperty("fights", Format("{0}, {1} won, {2} timed out", fights, _wins, _timeOuts));
    // The clock ends any fight, so units that do nothing would show only here.
    EXPECT_LT(_timeOuts, fights / 4);
    EXPECT_GT(_wins, fights / 5);
    EXPECT_LT(_wins, fights - fights / 5);
    // Nothing fences the units in: the standing points and the camera must leave them room.
    EXPECT_LT(_hiddenUnitSteps, _unitSteps / 1000);
}

}  // namespace
}  // namespace tarnvale
