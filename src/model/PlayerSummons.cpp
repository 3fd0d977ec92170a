// How new heroes reach the player.
#include <algorithm>
#include <random>

#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/GameText.h"
#include "data/GameTextIds.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MarketDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "engine/base/Format.h"
#include "model/Item.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "model/PlayerBookkeeping.h"
#include "net/wire/SocialRecords.h"

namespace tarnvale {

using namespace bookkeeping;

namespace {

// Role ids below this bound belong to robots.
constexpr uint32_t _ROBOT_MAX_ = 100000;
constexpr uint32_t kOneSpin = 1;
constexpr uint32_t kTenSpins = 10;
/// Heroes below this step are the ones dismissed automatically.
constexpr uint32_t kLowestKeptStep = 2;
// Compared with the step a hero was born with, not with its current one.
constexpr uint32_t kLowestEliteStep = 4;
/// The luck that a summoned hero adds, by its step.
constexpr uint32_t kCommonHeroLuck = 10;
constexpr uint32_t kUncommonHeroLuck = 100;
/// The luck value of a rare hero; a broadcast names one hero for each such amount.
constexpr uint32_t kRareHeroLuck = 1000;

using BroadcastHeroes = std::array<uint32_t, 4>;

uint32_t LuckValue(const _stMolinInfo& hero) {
    switch (static_cast<uint32_t>(hero.ucStepLev)) {
        case 1: return kCommonHeroLuck;
        case 2: return kUncommonHeroLuck;
        default: return kRareHeroLuck;
    }
}

// Makes the live hero for a record and adds it to _listMolin. If Create fails, the hero is left
// out. The record itself is not added to the player's data; KeepHero does that.
void BuildHero(Player& player, const std::shared_ptr<_stMolinInfo>& info) {
    auto hero = std::make_shared<Molin>(&player);
    if (!hero->Create(info)) return;
    hero->AddHpPercent(1.0f, nullptr, true);
    player._listMolin.push_back(std::move(hero));
}

void KeepHero(Player& player, const std::shared_ptr<_stMolinInfo>& info) {
    player._playerdata->listMolin.push_back(info);
    BuildHero(player, info);
}

// A dismissed hero never enters the lists but still counts as summoned, so automatic dismissal
// costs no mission progress.
void TakeHeroes(Player& player, const Player::HeroRecords& heroes, bool bSystem) {
    for (const auto& info : heroes) {
        if (player.IsDismissedOnSummon(*info)) {
            CountTrials(player, {eLTMTHeroFire46});
        } else {
            KeepHero(player, info);
        }
        player.OnSummonNew(*info, bSystem);
    }
    // Runs once after the loop, because it recomputes several heroes and needs the complete list.
    player.CalaculateTeamAttr(false);
}

void ShowSummoned(const Player::HeroRecords& heroes, uint32_t spinType = eMarketSpinTypeNormal,
                  uint32_t idWishHero = 0) {
    Screens().Manager().ShowWnd(eDialogSpinResultType);
    Screens().SpinResult().ShowResult(heroes, spinType, idWishHero);
}

// The server has already approved the spin; this brings the local amounts in line. Tickets are
// taken one per spin, while the price for ten is a total of its own and is not multiplied.
void PayForSpin(Player& player, uint32_t spinType, bool withTickets, uint32_t times) {
    const MarketDataConfig& market = *Tables()->GetMarketConfig();
    if (withTickets) {
        player.GetBackPackage()->TakeItem(ValueAt(market.arrSpinTicket, spinType), times);
        return;
    }
    // Any count other than 1 is charged the price for ten.
    const auto& prices = times == kOneSpin ? market.arrSpinOneCostDiamond : market.arrSpinTenCostDiamond;
    Pay(player, spinType == eMarketSpinTypeGuild ? eMoneyGuild : eMoneyDiamond, ValueAt(prices, spinType));
}

/// Returns the id of the last hero that completed a round of the wish counter, or 0.
uint32_t CountTowardsWish(_stPlayerData& record, const Player::HeroRecords& heroes) {
    const uint32_t round = Tables()->GetMarketConfig()->uSpinWishHeroMaxTime;
    uint32_t idWishHero = 0;
    for (const auto& info : heroes) {
        ++record.uSpinTotalTimesForWish;
        // The counter runs on across calls and is raised before the test. With a round of 50 and a
        // counter at 45, the fifth of ten heroes reaches 50 and is reported. A round of 0 turns
        // the wish off and would otherwise divide by zero.
        if (round != 0 && record.uSpinTotalTimesForWish % round == 0) idWishHero = info->id;
    }
    return idWishHero;
}

// Guild spins score just for the guild, normal and race spins for both tournaments. The range test
// relies on the race types being consecutive. Other spin types score nothing.
void ScoreSpinInTournaments(Player& player, uint32_t spinType, uint32_t times) {
    if (spinType == eMarketSpinTypeNormal) {
        player.AddPersonTournamentScores(ePTRTSpinOneType, times);
        player.AddGuildTournamentScores(eGTRTSpinOneType, times);
    } else if (spinType == eMarketSpinTypeGuild) {
        player.AddGuildTournamentScores(eGTRTGuildSpinOneType, times);
    } else if (spinType >= eMarketSpinTypeRace0 && spinType <= eMarketSpinTypeRace3) {
        player.AddPersonTournamentScores(ePTRTSpinRaceType, times);
        player.AddGuildTournamentScores(eGTRTSpinRaceType, times);
    }
}

void ListHeroStone(ItemList& stones, uint32_t idHeroData) {
    const ItemData* stone = Tables()->GetItemConfig()->GetHeroStoneByHeroId(idHeroData);
    if (!stone) return;
    // Heroes that share a stone raise the amount of one entry, so the list shows each stone once.
    // Comparing row pointers is enough, as both come from the item table.
    const auto listed = std::ranges::find(stones, stone, &Item::GetData);
    if (listed != stones.end()) {
        ++(*listed)->_info->usOverlay;
    } else {
        stones.push_back(Item::ForDisplay(stone->_id));
    }
}

/// The server only sends a seed for a robot's luck, so that every client invents the same heroes.
void InventRobotHeroes(BroadcastHeroes& heroes, uint32_t luck) {
    const MarketDataConfig& market = *Tables()->GetMarketConfig();
    const _stMarketSpinPool* pool = market.GetPool(market.idWishHeroPoolId);
    if (!pool) return;
    std::vector<uint32_t> candidates;
    for (const auto& entry : pool->listData) {
        // Ids without a hero row are left out, which keeps the draw below from picking a hero that
        // cannot be named.
        if (Tables()->GetMolinConfig()->GetData(entry.idMix)) candidates.push_back(entry.idMix);
    }
    if (candidates.empty()) return;
    // The generator has to be seeded before the loop, because the last draw overwrites slot 0,
    // where the seed arrived.
    std::mt19937 random(heroes[0]);
    // One hero is drawn per full kRareHeroLuck: a luck of 2500 fills slot 1 and then slot 0, and
    // 9000 is capped at the 4 slots. The downward order is part of the result, since changing it
    // would give the slots different heroes.
    for (size_t slot = std::min<size_t>(luck / kRareHeroLuck, heroes.size()); slot-- > 0;) {
        // The C++ standard fixes the output of std::mt19937 but not the algorithm of
        // std::uniform_int_distribution, so the plain remainder is what gives the same pick on
        // different platforms.
        heroes[slot] = candidates[random() % candidates.size()];
    }
}

std::string HeroNames(const BroadcastHeroes& heroes) {
    std::string names;
    for (size_t slot = 0; slot < heroes.size(); ++slot) {
        // An id of 0 marks an unused slot.
        const MolinData* row = heroes[slot] != 0 ? Tables()->GetMolinConfig()->GetData(heroes[slot]) : nullptr;
        if (row) names += (slot == 0 ? "" : ",") + row->getName();
    }
    return names;
}

}  // namespace

void Player::OnSpin(uint32_t uSpinType, const HeroRecords& listM, uint32_t uTicketFlag, uint32_t uTimes) {
    _playerdata->uSpinTotalTimes += uTimes;
    PayForSpin(*this, uSpinType, uTicketFlag != 0, uTimes);
    // Only some spin types count towards the spin reward, and they count heroes received, not
    // spins paid for.
    if (ValueAt(Tables()->GetMarketConfig()->arrSpinAddSpinTime, uSpinType) != 0) {
        _playerdata->uSpinTotalTimesForReward += static_cast<uint32_t>(listM.size());
    }
    // The wish counter advances with normal spins alone. For other types the id stays 0, which
    // means no wish hero.
    const uint32_t idWishHero = uSpinType == eMarketSpinTypeNormal ? CountTowardsWish(*_playerdata, listM) : 0;
    TakeHeroes(*this, listM, false);
    if (!listM.empty()) ShowSummoned(listM, uSpinType, idWishHero);

    if (uTimes == kTenSpins) {
        CountTrials(*this, {eLTMTSummonTen9, eLTMTSummonTen18, eLTMTSummonTen28, eLTMTSummonTen49});
    }
    // Adds luck for dismissed heroes too, as it walks the full list. Seven heroes of step 1, two
    // of step 2 and one of step 3 add 70 + 200 + 1000 = 1270.
    for (const auto& info : listM) CountAchievement(*this, eATSpinOQiTotalValue, LuckValue(*info));
    ScoreSpinInTournaments(*this, uSpinType, uTimes);
}

// An idItem of 0 means that no item was spent; the heroes then arrive as a system gift, which
// counts for no missions.
void Player::OnSummon(uint32_t idItem, const HeroRecords& listM) {
    if (idItem != 0) {
        // The whole stack is used up, so the amount must be read before the items are taken; it is
        // then counted as spins.
        const uint32_t stones = GetBackPackage()->QueryItemAmount(idItem);
        GetBackPackage()->TakeItem(idItem, stones);
        _playerdata->uSpinTotalTimes += stones;
    }
    TakeHeroes(*this, listM, idItem == 0);
    ShowSummoned(listM);
}

// Bypasses TakeHeroes, so these heroes are kept even when automatic dismissal is on. They still
// count for missions.
void Player::OnSummonByGM(const HeroRecords& listM) {
    for (const auto& info : listM) {
        OnSummonNew(*info, false);
        KeepHero(*this, info);
    }
    CalaculateTeamAttr(false);
    ShowSummoned(listM);
}

// The number of stones spent can differ from the number of heroes, and the spin total follows the
// heroes.
void Player::OnSummonBySoulStone(uint32_t idStone, const HeroRecords& listM, uint32_t uMaterialAmount) {
    GetBackPackage()->TakeItem(idStone, uMaterialAmount);
    _playerdata->uSpinTotalTimes += static_cast<uint32_t>(listM.size());
    TakeHeroes(*this, listM, false);
    ShowSummoned(listM);
}

// Advances the summoning missions, achievements and trials for one hero, whether or not the player
// keeps it.
void Player::OnSummonNew(const _stMolinInfo& info, bool bSystem) {
    if (bSystem) return;
    if (info.ucBornStep >= kLowestEliteStep) {
        CountAchievement(*this, eATSummonEliteHeroAmount);
        CountTrials(
            *this, {eLTMTSummonElite4, eLTMTSummonElite10, eLTMTSummonElite25, eLTMTSummonElite39, eLTMTSummonElite48});
    }
    CountDaily(*this, eDMTSummon);
    CountWeekly(*this, eWMTSpinTime);
    CountAchievement(*this, eATLegendOfSummon);
}

void Player::OnMolinRollback(uint32_t idM, const HeroRecords& listM, uint32_t uDiamonds) {
    // The value is the new balance, not a refund to be added.
    SetMoney(eMoneyDiamond, uDiamonds);
    ItemList stones;
    for (const auto& info : listM) {
        BuildHero(*this, info);
        ListHeroStone(stones, info->idMolin);
    }
    DeleteMolin(idM);
    if (!stones.empty()) ShowRewards(stones, eGTDCancelBuildResource);
}

void Player::OnSpinOqiBC(const _stRankPlayerBase& info, uint32_t uData2, uint32_t uData3, uint32_t uData4,
                         uint32_t uData5) {
    BroadcastHeroes heroes{uData2, uData3, uData4, uData5};
    // Robots have no usable name or heroes in the message, so both are made up locally.
    const bool robot = info.idRole < _ROBOT_MAX_;
    if (robot) InventRobotHeroes(heroes, info.uKeyValue);
    const std::string name = robot ? Tables()->GetRobotFixName(info.idRole) : Literal(info.szName);

    std::string line;
    // Here uKeyExt1 carries the number of spins and uKeyValue the luck. With a count other than 1
    // or 10 the line stays empty.
    if (info.uKeyExt1 == kTenSpins) line = GameTxt(eGTDSpinTenLuckBC, name, info.uKeyValue, HeroNames(heroes));
    if (info.uKeyExt1 == kOneSpin) line = GameTxt(eGTDSpinOneLuckyBC, name, HeroNames(heroes));
    Screens().ScreenTip().ShowOqiTV(line, info.uKeyValue);
}

// Needs the player's setting and a low current step; with the bound at 2, that is step 1 or less.
bool Player::IsDismissedOnSummon(const _stMolinInfo& hero) const {
    return HasBit(_playerdata->uMyFlag, eAutoFireLowQualityHero) && hero.ucStepLev < kLowestKeptStep;
}

}  // namespace tarnvale
