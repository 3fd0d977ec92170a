// The rewards of missions, achievements, the story and the campaign's milestones, chapters and weekly supplies.
#include "data/tables/AchievementDataConfig.h"
#include "data/tables/CampaignLevelConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "data/tables/MissionDataConfig.h"
#include "sandbox/families/social/Guild.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// Pays out what a role has earned, one request at a time. A handler looks up the row that the
// request or the role's own counter points to, compares the role's progress with it, marks the
// claim in the role's data and rolls the row's drop table into the reply. Claims are kept either
// as a bit in a mask, which allows any order, or as a step counter, which forces the order.
// Finished missions add to their period's score, and that score is what opens the chests.
uint32_t WithPassBonus(const Role& role, uint32_t points) {
    if (!HasBit(role.data.uFundIAPMask, eMarketItemFundTypeLuxuryPass)) return points;
    return points + FloatToUInt(static_cast<float>(points) * MarketDataConfig::_fLuxuryAddonExpPercent);
}

// The reply has no room for items: of a mission's drop table only the pass points are paid.
void ClaimScore(Role& role, Request& request) {
    // The period selects the mission as well as the role's progress, claim mask and score, so the
    // periods never share points.
    const uint32_t period = request.d1;
    const uint32_t type = request.d2;
    const MissionData& mission =
        Found(role.tables.GetMissionConfig()->GetMissionDataByType(period, type), "no such mission");
    Require(At(At(role.data.arrMissionData, period), type) >= mission._tagData, "the mission is not done");
    uint32_t& claimed = role.data.arrMissionScoreGotMask[period];
    // Nothing else here stops a second claim, so the bit is claimed before any score or points are
    // added.
    ClaimBit(claimed, type);
    // Adds the score and keeps the new sum: 40 points and a mission worth 10 give a total of 50,
    // which both the reply and the trials below use.
    const uint32_t total = role.data.arrMissionScores[period] += mission._uScore;
    const uint32_t passPoints = WithPassBonus(role, role.Roll(mission._idDroptable).money[eMoneyLuxuryPass]);
    role.AddMoney(eMoneyLuxuryPass, passPoints);
    role.Send(actionMissionGetScores,
              {.role = period, .d1 = type, .d2 = claimed, .d3 = total, .d4 = mission._uScore, .d5 = passPoints});

    // The normal period feeds the role's own tournament and the day-score trials; any other period
    // counts for the guild tournament instead.
    if (period == eMMTNormal) {
        role.ScoreTournament(ePTRTDayMissionType);
        role.SetTrials({eLTMTDayMissionScore13, eLTMTDayMissionScore20, eLTMTDayMissionScore30, eLTMTDayMissionScore40},
                       total);
    } else {
        role.ScoreGuildTournament(eGTRTGuildWeekMissionType);
    }
    Contribute(role, mission._uScore);
}

void OpenScoreChest(Role& role, Request& request) {
    const MissionDataConfig& missions = *role.tables.GetMissionConfig();
    const uint32_t period = request.d1;
    const uint32_t step = request.d2;
    const uint32_t score = At(role.data.arrMissionScores, period);
    // The score is compared and not spent, so a score of 60 would open chests at 20, 40 and 60,
    // each through its own bit.
    Require(score >= At(missions._arrListScoreStep[period], step), "the score is too low");
    ClaimBit(role.data.arrMissionGotMask[period], step);
    role.SendReward(actionGetMissionScoreRewardStep, {.role = period, .d2 = step},
                    role.Roll(At(missions._arrListScoreStepRewardDroptable[period], step)));
}

void ClaimAchievement(Role& role, Request& request) {
    const uint32_t type = request.d1;
    const AchievementData& row = Found(role.tables.GetAchievementConfig()->GetData(type), "no such achievement");
    // A reference, so the increment below changes the role itself. It counts the stages claimed so
    // far, which makes it the index of the next one.
    uint8_t& stage = At(role.data.arrAchievementStep, type);
    Require(request.d2 == stage, "that stage is not the next");
    Require(At(role.data.arrAchievementData, type) >= At(row._arrData, stage), "the stage is not reached");
    // The old stage picks the reward and the reply gets the new one: at stage 2 the reward is
    // entry 2 and d3 is 3. The roll has its own statement because the arguments of one call have
    // no fixed order.
    const Reward reward = role.Roll(row._arrReward[stage++]);
    role.SendReward(actionGetAchievementReward, {.d2 = type, .d3 = stage}, reward);
}

// Measures progress from the role's present state, not from a stored counter. Items count across
// both backpacks, so 3 at home and 4 in the dungeon make 7. A mission type without a case yields 0
// and cannot meet a goal above 0.
uint32_t StoryProgress(Role& role, const MissionData& mission) {
    switch (mission._type) {
        case eMLMTItemHas:
        case eMLMTItemConsume: return role.HomeBag().Count(mission._data) + role.DungeonBag().Count(mission._data);
        case eMLMTPassMapLevel: return role.data.uCampaignLevel;
        case eMLMTOpenFunc: return HasBit(role.data.arrFunctionOpenMask[0], mission._data) ? 1 : 0;
        default: return 0;
    }
}

void FinishStoryMission(Role& role, Request& request) {
    uint16_t& step = role.data.arrLineMission[eLMTMainLine];
    Require(request.d1 == eLMTMainLine && request.d2 == step, "that mission is not the current one");
    const MissionData& mission = Found(role.tables.GetMissionConfig()->GetLineMissionData(step), "the story is over");
    Require(StoryProgress(role, mission) >= mission._tagData, "the mission is not done");
    // The reply names the finished mission because it is built before the step moves on.
    role.SendReward(actionMainLineMissionReward, {.role = eLMTMainLine, .d2 = step}, role.Roll(mission._idDroptable));
    // With a goal of 5, a home backpack of 8 and a dungeon backpack of 2 lose 5 and 2. The minimum
    // keeps a take within what the backpack holds.
    if (mission._type == eMLMTItemConsume) {
        // The client takes the full amount from each backpack.
        for (Backpack bag : {role.HomeBag(), role.DungeonBag()})
            bag.Take(mission._data, std::min(mission._tagData, bag.Count(mission._data)));
    }
    ++step;
    role.data.arrLineMissionData[eLMTMainLine] = 0;
}

// The request names no milestone: the role's own counter picks the row, whose uKey1 is the
// campaign level needed and uKey2 the drop table.
void ClaimMilestone(Role& role, Request&) {
    const DataPairUint& milestone =
        At(role.tables.GetCampaignLevelConfig()->_listCampaignLevelRewaard, role.data.ucCampaignLevelRewardStep++);
    Require(role.data.uCampaignLevel >= milestone.uKey1, "the milestone is not reached");
    role.SendReward(actionGetCampaignLevelReward, {}, role.Roll(milestone.uKey2));
}

void ClaimChapter(Role& role, Request& request) {
    const CampaignLevelConfig& campaign = *role.tables.GetCampaignLevelConfig();
    // The chapter of the present campaign level already counts as reached.
    Require(request.d1 <= campaign.GetChapterIndex(role.data.uCampaignLevel), "the chapter is not reached");
    ClaimBit(role.data.uNewChapterRewardMask, request.d1);
    role.SendReward(actionGetNewChapterReward, {.role = role.data.uNewChapterRewardMask},
                    role.Roll(At(campaign._listNewChapterRewaard, request.d1).uKey2));
}

// A card still counts in the second it expires. An offer of another type is never held, so a
// supply tied to one stays locked.
bool HoldsCard(const Role& role, const MarketItemData& card) {
    if (card._eType == eMarketItemTypeMonthCard) return role.data.uMonthcardExpireTime >= role.world.Now();
    return card._eType == eMarketItemTypeSuperMonthcard && role.data.uSuperMonthcardExpireTime >= role.world.Now();
}

// A step that is bought comes with its purchase instead.
void TakeSupply(Role& role, Request& request) {
    const MissionActivityConfig& events = *role.tables.GetMissionActivityConfig();
    uint8_t& step = role.data.ucCampaignSupplyGotStep;
    Require(role.IsOpen(eSLockCampaignSupply) && request.d1 == step, "that supply is not the next");
    // A step without an unlock entry, or with 0 in it, needs no card.
    if (const uint32_t* unlock = RowAt(events.vecCampaignSupplyRewardUnlockMarketFlag, step); unlock && *unlock != 0)
        Require(HoldsCard(role, Found(role.tables.GetMarketConfig()->GetData(*unlock), "no such offer")),
                "it is locked");
    const Reward reward = role.Roll(At(events.vecCampaignSupplyReward, step++));
    role.SendReward(actionCampaignSupplyGetReward, {.d2 = step}, reward);
}

}  // namespace

void RegisterMissions(Rules& rules) {
    rules.actions.Add(actionMissionGetScores, ClaimScore);
    rules.actions.Add(actionGetMissionScoreRewardStep, OpenScoreChest);
    rules.actions.Add(actionGetAchievementReward, ClaimAchievement);
    rules.actions.Add(actionMainLineMissionReward, FinishStoryMission);
    rules.actions.Add(actionGetCampaignLevelReward, ClaimMilestone);
    rules.actions.Add(actionGetNewChapterReward, ClaimChapter);
    rules.actions.Add(actionCampaignSupplyGetReward, TakeSupply);
}

}  // namespace tarnvale::sandbox
