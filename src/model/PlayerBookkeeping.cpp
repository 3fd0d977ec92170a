/*
 * Reads and changes the player's record for the other `Player` sources: money, mission counters,
 * guild score, saved teams and health, plus a few calls that open windows or rebuild the avatar.
 * The state lives in `_playerdata` and in the hero list of the `Player` passed in; nothing is kept
 * here between calls. Money and counters go through the player's own setters, while guild scores
 * and team slots are written straight into the record.
 */
#include "model/PlayerBookkeeping.h"

#include <algorithm>
#include <limits>

#include "battle/GameBattle.h"
#include "core/app/GameApplication.h"
#include "core/base/GobalFun.h"
#include "core/kernel/GameKernel.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/GameText.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/GuildConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "engine/host/Calendar.h"
#include "engine/scene/Node.h"
#include "map/BlockTypes.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "net/wire/SocialRecords.h"

namespace tarnvale::bookkeeping {

uint32_t ServerNow() {
    return Kernel()->GetServerTime(true);
}

// Counts full periods of 24 hours from the moment of creation, not calendar dates: 23 hours give 0
// and 25 hours give 1.
uint32_t DaysSinceCreation(const Player& player) {
    return (ServerNow() - player._playerdata->uRoleCreateTime) / Calendar::kSecondsPerDay;
}

bool AreAdvancedFundsOpen(const Player& player) {
    return DaysSinceCreation(player) >= Tables()->GetMarketConfig()->_uFundAdvanceOpenDaysFromCreate;
}

// The cap keeps the unsigned balance from wrapping: a price of 50 against a balance of 30 leaves
// 0. A shortfall is not reported, so a caller that cares must compare the balance first.
void Pay(Player& player, uint32_t moneyType, uint32_t price) {
    const uint32_t balance = player.GetMoney(moneyType);
    player.SetMoney(moneyType, balance - std::min(balance, price));
}

// Stops at the largest 32-bit value. With 4294967290 held, an amount of 10 meets a room of 5 and
// the balance ends at 4294967295.
void Earn(Player& player, uint32_t moneyType, uint64_t amount) {
    const uint32_t balance = player.GetMoney(moneyType);
    const uint64_t room = std::numeric_limits<uint32_t>::max() - balance;
    player.SetMoney(moneyType, balance + static_cast<uint32_t>(std::min(room, amount)));
}

void CountDaily(Player& player, _eDayMissionType mission, uint32_t times) {
    player.AddMissionTime(eMMTNormal, mission, times);
}

void CountWeekly(Player& player, _eWeekMissionType mission, uint32_t times) {
    player.AddMissionTime(eMMTWeek, mission, times);
}

// The setter is given the new total, not the increment, so the present count is read first.
void CountAchievement(Player& player, _eAchievementType achievement, uint32_t times) {
    player.SetAchievementData(achievement, player._playerdata->arrAchievementData[achievement] + times);
}

void CountTrials(Player& player, std::initializer_list<_eTrialMissionType> missions, uint32_t times) {
    for (_eTrialMissionType mission : missions) {
        player.NewActivitySetLordTrialMissionData(mission,
                                                  player._playerdata->arrLordTrialMissionData[mission] + times);
    }
}

void SetTrials(Player& player, std::initializer_list<_eTrialMissionType> missions, uint32_t value) {
    for (_eTrialMissionType mission : missions) player.NewActivitySetLordTrialMissionData(mission, value);
}

// A player without a guild (id 0) gains nothing. When the guild's own record is not loaded, the
// player's two scores still rise and only the guild's experience is left out.
void AddGuildContribution(Player& player, uint32_t score) {
    _stPlayerData& record = *player._playerdata;
    if (record.idGuild == 0) return;
    record.uGuildTotalScore += score;
    record.uGuildTodayScore += score;
    if (_stGuildInfo* guild = Kernel()->GetGuildInfo()) guild->AddExp(score, Tables()->GetGuildConfig());
}

// Empty places and ids of heroes no longer owned are skipped, so the list can be shorter than the
// team and an index in it is not a position.
std::vector<Molin*> SavedTeam(const Player& player, _eActivityType activity) {
    std::vector<Molin*> team;
    for (uint32_t position = 0; position < kTeamSlots; ++position) {
        if (Molin* hero = player.GetMolin(player._playerdata->GetTeamSettting(activity, position, 0))) {
            team.push_back(hero);
        }
    }
    return team;
}

// Writing 0 marks the place as empty and leaves the other heroes in their positions.
void RemoveFromSavedTeams(Player& player, uint32_t idHero) {
    for (auto& team : player._playerdata->arrTeamSetting) std::ranges::replace(team, idHero, 0u);
}

void ShareDefenceRecords(Player& player) {
    const auto share = [&](HeroSlots& team) {
        for (auto& slot : team) {
            // A slot whose id matches no owned hero keeps the record it has.
            if (const Molin* hero = player.GetMolin(slot->id)) slot = hero->_info;
        }
    };
    share(player._playerdata->arrPVPTeamInfo);
    for (auto& team : player._playerdata->arrPeakArenaTeamInfo) share(team);
}

// Capped at full health: 250000 gives 0.25, and 1200000 gives 1.
float HpFraction(uint32_t millionths) {
    return static_cast<float>(std::min(1.0, millionths / GameDataConfig::_fHPMillionPercent));
}

// The expedition and the dungeon runs read separate fields, so wounds from one do not show in the
// other.
float StartingHp(const Molin& hero, _eActivityType activity) {
    if (activity == eActivityTypeExpedition) return HpFraction(hero._info->uExpiditionHPMillionPercent);
    return GobalFun::isAdventureCopymap(activity) ? HpFraction(hero._info->uHPMillionPercent) : 1.0f;
}

std::vector<Molin*> Explorers(const Player& player) {
    std::vector<Molin*> explorers;
    for (const auto& hero : player._listMolin) {
        if (hero->_info->isAdventureTeamer()) explorers.push_back(hero.get());
    }
    return explorers;
}

bool IsBattleRunning() {
    const GameBattle* battle = App()->GetGameBattle();
    return battle && battle->IsBattle();
}

void RebuildAvatar(Player& player) {
    Node* root = App()->GetAdventureControlNode();
    if (!root) return;
    root->SetRotation(Quat(1, 0, 0, 0));
    player.CreateModel(root);
}

void ShowRuneChoice(const Player& player) {
    Screens().Manager().ShowWnd(eUIMapBlockEventType, eBFTNone, static_cast<int32_t>(player.GetPreSafeBlockX()),
                                static_cast<int32_t>(player.GetPreSafeBlockY()));
}

void ShowRewards(const std::vector<std::shared_ptr<Item>>& items, uint32_t idTitle) {
    Screens().Manager().ShowWnd(eUICommonType);
    Screens().Common().ShowRewardResult(items, idTitle != 0 ? GameTxt(idTitle) : std::string());
}

}  // namespace tarnvale::bookkeeping
