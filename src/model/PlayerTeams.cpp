// The player's teams and power figures.
#include <algorithm>

#include "core/base/ExchangeSort.h"
#include "core/base/GobalFun.h"
#include "core/screens/FeatureLocks.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "model/PlayerBookkeeping.h"
#include "net/session/Network.h"
#include "net/wire/ActionFlag.h"

namespace tarnvale {

using namespace bookkeeping;

namespace {

/// Recomputing a hero is costly, so only this many of the highest level compete for the best team.
constexpr size_t kPowerCandidates = 10;

using HeroIds = std::array<uint32_t, kTeamSlots>;

// The reset comes first so that the recalculation works from the refreshed statuses.
void Recompute(Molin& hero) {
    hero.ResetInbornRemainsRuneStatus();
    hero.RecalaculateAttr();
}

std::vector<Molin*> PowerCandidates(const Player& player) {
    // Once levels can be moved between heroes, those of level 1 are spares.
    const bool skipSpares = player.GetMolinAmount() >= kPowerCandidates && CheckSystemOpen(eSLockResest);
    const uint32_t minLevel = skipSpares ? 2 : 1;
    std::vector<Molin*> candidates;
    for (const auto& hero : player._listMolin) {
        if (hero->GetLevel() >= minLevel) candidates.push_back(hero.get());
    }
    ExchangeSort(candidates, [](const Molin* a, const Molin* b) {
        // True lets b go ahead of a, which puts the highest level first; the step decides between
        // equal levels. A hero of level 30 and step 1 thus precedes one of level 29 and step 5.
        return std::pair(a->GetLevel(), a->GetStepLev()) < std::pair(b->GetLevel(), b->GetStepLev());
    });
    // Without the minimum, a shorter list would be padded with null pointers.
    candidates.resize(std::min(candidates.size(), kPowerCandidates));
    return candidates;
}

// Level picks the candidates, but power picks the team, so each candidate is recomputed before the
// sort. The sum covers the kTeamSlots strongest, regardless of which team the player has saved.
uint32_t BestTeamPower(const Player& player) {
    std::vector<uint32_t> powers;
    for (Molin* hero : PowerCandidates(player)) {
        Recompute(*hero);
        powers.push_back(hero->GetPower());
    }
    std::ranges::sort(powers, std::greater());
    uint32_t total = 0;
    for (uint32_t position = 0; position < kTeamSlots; ++position) total += ValueAt(powers, position);
    return total;
}

uint32_t DefenceTeamPower(const Player& player) {
    uint32_t total = 0;
    for (const auto& info : player._playerdata->arrPVPTeamInfo) {
        Molin* hero = player.GetMolin(info->id);
        if (!hero) continue;
        // PowerCandidates may have passed over heroes of level 1, so their figures are refreshed
        // here.
        if (hero->GetLevel() == 1) Recompute(*hero);
        total += hero->GetPower();
    }
    return total;
}

void StoreDefenceTeam(Player& player, HeroSlots& team, const HeroIds& ids, uint32_t idGodWeapon) {
    for (size_t position = 0; position < team.size(); ++position) {
        const Molin* hero = player.GetMolin(ids[position]);
        // An id that matches no hero gets a blank record instead of a null one, because
        // DefenceTeamPower and RemoveFromDefenceTeam read the id of every slot unchecked.
        team[position] = hero ? hero->_info : _stMolinInfo::NewInfo();
    }
    player._playerdata->ucGodEquqiupmentPvpInstall = static_cast<uint8_t>(idGodWeapon);
}

// Blanks the slot in place, so the other heroes keep their positions.
void RemoveFromDefenceTeam(HeroSlots& team, uint32_t id) {
    for (auto& info : team) {
        if (info->id == id) info = _stMolinInfo::NewInfo();
    }
}

}  // namespace

void Player::SetGameActivity(_eActivityType activity, uint32_t) {
    // Set before anything is computed, since the race conditions of relics and runes look up the
    // team by this activity.
    _currentActivity = activity;
    ClearBattleSetting();
    for (Molin* hero : SavedTeam(*this, activity)) {
        // The life must be set before the test below, which keeps heroes who start the activity
        // dead out of the current team.
        hero->SetHpPercent(StartingHp(*hero, activity));
        if (!hero->IsDead()) _listCurrentTeam.push_back(hero->shared_from_this());
    }
    if (GobalFun::isAdventureCopymap(activity)) {
        // The whole party gets its starting life, including explorers who are not in the saved
        // team.
        for (Molin* hero : Explorers(*this)) hero->SetHpPercent(StartingHp(*hero, activity));
    }
    CalaculateTeamAttr(false);
}

// Returns the power from the base class and, as a side effect, refreshes the player's own figures.
// Those are left alone with bFetters or during a battle, where recomputing heroes would disturb
// the fight.
uint32_t Player::CalaculateTeamAttr(bool bFetters) {
    const uint32_t teamPower = IPlayer::CalaculateTeamAttr(bFetters);
    if (bFetters || IsBattleRunning()) return teamPower;

    // The best quality never falls, even after the hero that reached it is deleted, whereas the
    // team power is replaced each time.
    for (const auto& hero : _listMolin) _uMaxHeroQuality = std::max(_uMaxHeroQuality, hero->GetStepLev());
    _uMaxTeamPower = BestTeamPower(*this);
    // The relics of a run swell the figures, and those must not be recorded.
    if (isInCopymap()) return teamPower;
    _uPvpProtectedTeamPower = DefenceTeamPower(*this);
    SetAchievementData(eATTeamOfJoker, _uMaxTeamPower);
    return teamPower;
}

void Player::SetAttrNeedCalculate() {
    for (const auto& member : _listCurrentTeam) member->SetAttrNeedCalculate();
}

// An id that matches no hero leaves its position blank, so a team may be incomplete.
void Player::SetPvpProtectTeam(uint32_t idT1, uint32_t idT2, uint32_t idT3, uint32_t idT4, uint32_t idT5,
                               uint32_t idGodWeapon) {
    StoreDefenceTeam(*this, _playerdata->arrPVPTeamInfo, {idT1, idT2, idT3, idT4, idT5}, idGodWeapon);
}

void Player::SetPeakPvpProtectTeam(uint32_t idxPeakTeam, uint32_t idT1, uint32_t idT2, uint32_t idT3, uint32_t idT4,
                                   uint32_t idT5, uint32_t idGodWeapon) {
    auto& teams = _playerdata->arrPeakArenaTeamInfo;
    if (!InRange(teams, idxPeakTeam)) return;
    StoreDefenceTeam(*this, teams[idxPeakTeam], {idT1, idT2, idT3, idT4, idT5}, idGodWeapon);
}

// Sends the choice to the server and changes nothing locally. Team and equipment type share the
// last parameter, one in each half.
void Player::RequstTeamSet(_eTeamType teamtype, _eGodEquipmentType type, uint32_t uT1, uint32_t uT2, uint32_t uT3,
                           uint32_t uT4, uint32_t uT5) {
    Net()->Request_Action(actionTeamSet, uT1, uT2, uT3, uT4, uT5, JoinHalves(teamtype, type));
}

// Clears the hero from the defence, peak and saved teams before the base class deletes it, so that
// no team still refers to a hero that is gone. OnMolinRollback relies on this too.
void Player::DeleteMolin(uint32_t id) {
    RemoveFromDefenceTeam(_playerdata->arrPVPTeamInfo, id);
    for (auto& team : _playerdata->arrPeakArenaTeamInfo) RemoveFromDefenceTeam(team, id);
    RemoveFromSavedTeams(*this, id);
    IPlayer::DeleteMolin(id);
}

}  // namespace tarnvale
