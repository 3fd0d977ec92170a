// What the code takes for granted about the sample game, beyond the references in its cells.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "data/DataManager.h"
#include "data/tables/ActivityConfig.h"
#include "data/tables/DroptableDataConfig.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "data/tables/StatusDataConfig.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Log.h"
#include "engine/world/Model.h"
#include "support/Tables.h"

namespace tarnvale {
namespace {

// Loads the sample tables before each test, so the tests can reach them through Tables().
class SampleGame : public testing::Test {
protected:
    void SetUp() override { LoadSampleTables(); }
};

TEST_F(SampleGame, LoadsWithoutAComplaint) {
    // Turns each log entry into a test failure. The listener has to stay in scope until
    // Log::Deliver has run, since entries may still be waiting when LoadAll returns.
    const auto listener = Log::Listen([](const LogEntry& entry) { ADD_FAILURE() << entry.text; });
    TableSet tables;
    EXPECT_TRUE(tables.LoadAll(TableSource::Folder(Assets::Folder() / "package")));
    Log::Deliver();
    EXPECT_FALSE(tables.GetRandomTips().empty());
    EXPECT_FALSE(tables.CheckBadName("Good morning"));
}

TEST_F(SampleGame, EveryFighterHasEverySkillLevelItCanReach) {
    const MolinDataConfig& heroes = *Tables()->GetMolinConfig();
    for (const MolinData& hero : heroes._listData) {
        // The virtual caster is no real fighter, so it is exempt from the rules for skills, hero
        // stone and model.
        if (hero.id == MolinDataConfig::_idVirtualMolin) continue;
        EXPECT_NE(hero.arrSkillMainId[eSkillTypeActive], 0u) << "m_role, row " << hero.idxAuto << ": no active skill";
        EXPECT_TRUE(!hero.ucHeroFlag || Tables()->GetItemConfig()->GetHeroStoneByHeroId(hero.id))
            << "m_role, row " << hero.idxAuto << ": no hero stone";
        for (uint32_t slot = 0; slot < eSkillTypeMax; ++slot) {
            const uint32_t stars = slot == eSkillTypeActive ? 3 : 1;
            for (uint32_t level = 1; level <= heroes._arrListMolinSkillUpgradeLevel[slot].size(); ++level) {
                for (uint32_t star = 1; star <= stars; ++star) {
                    // An id of 0 means that the hero has no skill in that slot, which is allowed;
                    // any other id must exist. Active skills are checked for stars 1 to 3, the
                    // other slots for star 1 alone, at each level in the upgrade list.
                    const uint32_t id = hero.GetRealSkillId(slot, 1, level, star);
                    EXPECT_TRUE(!id || Tables()->GetSkillConfig()->GetSkillData(id))
                        << "m_role, row " << hero.idxAuto << ", column " << 10 + slot << ": there is no skill " << id;
                }
            }
        }
    }
}

TEST_F(SampleGame, EveryFighterHasAModelWithAllClips) {
    for (const MolinData& hero : Tables()->GetMolinConfig()->_listData) {
        if (hero.id == MolinDataConfig::_idVirtualMolin) continue;
        const std::string markup = Assets::Read(hero.szTemplate, {".xml"}).value_or("");
        std::smatch mesh;
        // The raw string needs its own delimiter because the pattern contains a closing bracket
        // followed by a quote, which would end a plain one. A template that can't be read becomes
        // empty text and fails this match.
        ASSERT_TRUE(std::regex_search(markup, mesh, std::regex(R"re(<MeshRenderer model="([^"]+)")re")))
            << "m_role, row " << hero.idxAuto << ", column 17: there is no model in " << hero.szTemplate;
        const auto model = LoadModel(mesh.str(1));
        for (const char* clip : {"Idle01", "Idle02", "IdleAttack", "Attack01", "Attack02", "Skill01", "Skill02",
                                 "Skill03", "Skill04", "Stun", "Win", "Damage", "Gather", "Run", "Die", "Break"}) {
            EXPECT_TRUE(model->FindClip(clip)) << hero.szTemplate << " has no clip " << clip;
        }
    }
}

TEST_F(SampleGame, ShowsOffEverySkillEffectAndStatusType) {
    // eSEATTemp is put in beforehand, so no skill has to use it. Both loops below run up to a
    // named last value; an enumerator added after it isn't checked until that bound moves.
    std::set<uint32_t> effects{eSEATTemp}, types;
    for (const SkillData& skill : Tables()->GetSkillConfig()->_listData) {
        for (const SkillStepData& step : skill._listSkillStep) effects.insert(step._eEffectAddonType);
    }
    for (const StatusData& status : Tables()->GetStatusConfig()->_listData) types.insert(status._uType);
    for (uint32_t effect = 0; effect <= eSEATCardSpeedAndNowGet; ++effect)
        EXPECT_TRUE(effects.contains(effect)) << effect;
    for (uint32_t type = 0; type <= eStatusTypeKeepLastHP; ++type) EXPECT_TRUE(types.contains(type)) << type;
}

TEST_F(SampleGame, RunsOfConsecutiveIdsHaveNoGaps) {
    const GameDataConfig& game = *Tables()->GetGameConfig();
    // Each entry is a first id and a count: {80201, 2} covers 80201 and 80202. The map keeps one
    // entry per first id, so a second run starting at the same id would be dropped without notice.
    const std::map<uint32_t, size_t> dropRuns = {
        {game.idLoginRewardBegin, 7 * game.uLoginRewardMaxLoop},
        {game.idMonthLoginRewardBegin, 28},
        {game.idAccumulateLoginRewardBegin, game.listAccumulateLoginRewardStep.size()},
        {game.idSharedRewardBegin, game.listSharedRewardStep.size()},
        {Tables()->GetActivityConfig()->idExpeditionChestDroptableBeginId, 15},
        {80201, 2},
        {80301, 5},
    };
    for (const auto& [first, count] : dropRuns) {
        for (uint32_t id = first; id < first + count; ++id) {
            EXPECT_TRUE(Tables()->GetDroptableConfig()->GetDroptableData(id)) << "there is no drop table " << id;
        }
    }
    for (uint32_t money = 1; money < eMoneyMax; ++money) {
        EXPECT_TRUE(Tables()->GetItemConfig()->GetItemData(money)) << "there is no item for currency " << money;
        // Currencies count from 1 but their text sprites from 0, so currency 1 uses text/0.
        EXPECT_TRUE(LoadSprite("text/" + std::to_string(money - 1)))
            << "there is no text sprite for currency " << money;
    }
}

TEST_F(SampleGame, LimitedOffersEachHaveACounterOfTheirOwn) {
    std::set<uint32_t> taken;
    for (const MarketItemData& offer : Tables()->GetMarketConfig()->_listData) {
        if (!offer._uLimitTimes) continue;
        EXPECT_LT(offer._uLimitIndex, uint32_t(eMarketItemLimitMax)) << "market row " << offer._id;
        // insert reports false when the index is already taken, so two limited offers that share a
        // counter fail here. Offers without a limit were skipped and may repeat an index.
        EXPECT_TRUE(taken.insert(offer._uLimitIndex).second) << "market row " << offer._id;
    }
}

TEST_F(SampleGame, EveryIconDrawsSomething) {
    for (const char* folder : {"icon", "text"}) {
        for (const std::string& path : Assets::List(folder, ".svg")) {
            const Sprite* sprite = LoadSprite(path);
            ASSERT_TRUE(sprite) << path;
            // The scale brings each icon to a height of 32, whatever its own size: one 64 high is
            // drawn at 0.5. A single nonzero byte is enough to count as drawn.
            const Bitmap bitmap = sprite->Decode(32 / sprite->Size().y);
            EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](auto byte) { return byte != 0; })) << path << " is blank";
        }
    }
}

}  // namespace
}  // namespace tarnvale
