// Race energy and the skill cards of a side: filling the pool, dealing, playing.

#include <algorithm>
#include <utility>

#include "battle/IMolin.h"
#include "battle/MSkill.h"
#include "battle/Skill.h"
#include "battle/VirtualMolin.h"
#include "core/app/GameApplication.h"
#include "core/base/GobalFun.h"
#include "core/base/OutLog.h"
#include "data/DataManager.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "model/IRole.h"
#include "model/Player.h"

namespace tarnvale {
namespace {

// Keeps a side's hand supplied with skill cards and turns played cards into casts and race energy.
// UpdateCardDealing runs a timer down and then moves a card from the pool to the hand, refilling
// the pool when it runs low. A played card goes through TryUseSkill, and casting an active card
// charges the race of its hero. At full energy the deal timer is cut short, and the next draw
// normally gives a KO card of the hero who last cast an active card. Casts can change the hand
// while they run, so cards are tracked by pointer rather than by index.
constexpr size_t kPoolCardsPerMember = 5;
constexpr uint32_t kFixedEnergyPerCard = 5;
constexpr int kMaxHandPasses = 100;

constexpr float kKOCardDelay = 0.2f;
// AddEnergy starts this block together with kKOCardDelay. While it is above zero TryUseSkill
// answers eTrySkillRetry, so played cards wait in the queue; 0.21 against 0.2 holds casts slightly
// longer than the deal timer set at the same moment.
constexpr float kKOBlockTime = 0.21f;
constexpr float kQuickCardDelay = 0.5f;
constexpr float kRetryDealDelay = 0.01f;
constexpr float kMaxRelicDealingSpeed = 0.9f;

// The scripted openings of the first campaign levels.
constexpr size_t kTutorialMember = 2;
constexpr size_t kFirstLevelPassesPerMember = 50;
constexpr size_t kOpeningCards = 3;
constexpr size_t kCardsBeforeLentKO = 6;
constexpr uint32_t kShowcaseLevel = 9;
constexpr uint32_t kShowcaseHero = 1038;
constexpr size_t kShowcaseCards = 6;
constexpr uint32_t kFirstEliteOpeningLevel = 6;
constexpr uint32_t kLastEliteOpeningLevel = 19;
constexpr uint32_t kFirstEliteStep = 4;

const GameDataConfig& Constants() {
    return *Tables()->GetGameConfig();
}

bool HasActiveSkill(IMolin& hero) {
    return hero.GetActiveSkillId(0, 1) != 0;
}

bool IsLivingHero(IMolin& m) {
    return !m.IsDead() && !m.IsPetMolin();
}

/// The first member that matches, or else the team's first.
template <class Matches>
IMolin& FirstOrLeader(const UnitList& team, Matches matches) {
    const auto found = std::ranges::find_if(team, matches);
    return found != team.end() ? **found : *team.front();
}

// The addon is a fraction: 0.3 becomes 30 and wins against a random number below 30. The
// comparison is strict, so an addon of zero cannot win, and neither can a side without a caster.
bool RollRuneChance(const VirtualMolin* caster, _eRemainsRuneLikeEffectFunction effect) {
    return caster && caster->GetRemainsRuneAddon(effect) * 100 > static_cast<float>(GobalFun::GetRandom(0, 100));
}

}  // namespace

// --- Energy

uint32_t IRole::GetEnergy() const {
    return _eCurrentEnergyRace == eRaceUnknow ? 0 : _arrRaceEnergy[_eCurrentEnergyRace];
}

// Stores the value as it is. Unlike AddEnergy it neither clamps, nor stamps the time, nor starts
// the KO timers.
void IRole::SetEnergy(uint32_t val) {
    if (_eCurrentEnergyRace != eRaceUnknow) _arrRaceEnergy[_eCurrentEnergyRace] = val;
}

void IRole::AddEnergy(int32_t val) {
    const uint32_t full = Constants()._uKOSkillEnergy;
    if (_eCurrentEnergyRace != eRaceUnknow) {
        // The sum is signed and 64 bits wide because the stored energy is unsigned. With 3 stored
        // and a val of -5 it is -2 and clamps to 0 instead of wrapping to a huge number.
        const int64_t sum = int64_t{GetEnergy()} + val;
        _arrRaceEnergy[_eCurrentEnergyRace] = static_cast<uint32_t>(std::clamp<int64_t>(sum, 0, full));
        // The stamp settles ties in ResetRaceEnergy. A loss that empties the race keeps the old
        // stamp, which does no harm because races at zero are skipped there.
        if (val >= 0 || sum > 0) _arrRaceEnergyTime[_eCurrentEnergyRace] = Time::Now();
    }
    // The clamp above makes a test for equality enough. Adding to energy that is already full
    // passes it too and starts both timers again.
    if (GetEnergy() == full) {
        _fSkillCardLeaveTime = kKOCardDelay;
        _fKOSkillSpawnCoolTime = kKOBlockTime;
    }
}

// Spends the current race's energy, or that of all races, and makes the race with the most energy
// left the current one. If none has any, the current race becomes eRaceUnknow.
void IRole::ResetRaceEnergy(bool bAll) {
    if (bAll) {
        _arrRaceEnergy.fill(0);
        _arrRaceEnergyTime.fill(0);
    }
    // Without a current race this clears the eRaceUnknow slot. That slot has to stay at zero,
    // since the search below starts from it as the value to beat.
    _arrRaceEnergy[_eCurrentEnergyRace] = 0;

    int32_t best = eRaceUnknow;
    for (int32_t race = eRaceHuman; race < eRaceMax; ++race) {
        if (_arrRaceEnergy[race] == 0) continue;
        // On equal energy the older stamp wins: two races at 10, stamped at 5 and at 3, give the
        // second one. With equal stamps as well, the lower race number stays.
        const bool filledEarlier =
            _arrRaceEnergy[race] == _arrRaceEnergy[best] && _arrRaceEnergyTime[race] < _arrRaceEnergyTime[best];
        if (_arrRaceEnergy[race] > _arrRaceEnergy[best] || filledEarlier) best = race;
    }
    _eCurrentEnergyRace = static_cast<_eRaceType>(best);
}

// The amount is fixed at the moment of this call. A later change in the team does not alter what a
// card yields until the method is called again.
void IRole::ResetCardEnergy(bool bFixFull) {
    _uUseCardGetEnergy = bFixFull ? kFixedEnergyPerCard : GetLiveTeamerNum();
}

// --- Filling the pool

std::shared_ptr<SkillCardInfo> IRole::CreateNewSkillCardInfo(uint32_t idMolin, uint32_t idSkill, uint32_t uStar) {
    auto card = std::make_shared<SkillCardInfo>();
    // The id is used up even if the skill has no data and null is returned, so ids can have gaps.
    // Callers have to check for null.
    card->id = _idSkillCardSpawn++;
    card->idMolin = idMolin;
    card->idSkill = idSkill;
    card->uStar = uStar;
    card->skilldata = Tables()->GetSkillConfig()->GetSkillData(idSkill);
    return card->skilldata ? card : nullptr;
}

void IRole::AddCardToPool(uint32_t idMolin, uint32_t idSkill, uint32_t uStar) {
    if (auto card = CreateNewSkillCardInfo(idMolin, idSkill, uStar)) _listSkillCardPool.push_back(std::move(card));
}

void IRole::AddHeroCardsToPool(IMolin& hero, size_t count) {
    const uint32_t stars = hero.GetActiveSkillStars();
    for (size_t i = 0; i < count; ++i) AddCardToPool(hero.GetId(), hero.GetActiveSkillId(0, stars), stars);
}

void IRole::FillCardInfoPool(bool /*bInitialize*/) {
    // FirstOrLeader falls back to the front of the team, so the opening cards rely on this check.
    if (_listCurrentTeam.empty()) return;
    // A team of three gives a target of 15. Dead and summoned members count here too, although
    // they add no cards in AddTeamCards.
    const size_t target = kPoolCardsPerMember * _listCurrentTeam.size();
    // Only the local player's side has scripted openings; no map level 0 has one.
    const uint32_t mapLevel = this == LocalPlayer() ? LocalPlayer()->GetMaxMapLev() : 0;
    if (mapLevel == 1 && _listCurrentTeam.size() > kTutorialMember) {
        FillFirstLevelPool(target);
        return;
    }
    AddOpeningCards(mapLevel, target);

    // Only cards added from here on are shuffled. Cards left in the pool, which may already be on
    // show as the next ones, and the scripted opening cards keep their places.
    const auto first = static_cast<int32_t>(_listSkillCardPool.size());
    // The pass limit ends the loop when no member can add a card. The size is checked between
    // passes only, so the last pass can take the pool beyond the target.
    for (size_t pass = 0; pass <= target && _listSkillCardPool.size() < target; ++pass) AddTeamCards();
    const auto last = static_cast<int32_t>(_listSkillCardPool.size()) - 1;
    for (int32_t k = first; k <= last; ++k) {
        std::swap(_listSkillCardPool[k], _listSkillCardPool[GobalFun::GetRandom(first, last)]);
    }
}

/// The tutorial points at cards by their place, so this pool is never shuffled.
void IRole::FillFirstLevelPool(size_t target) {
    AddHeroCardsToPool(*_listCurrentTeam[kTutorialMember], 1);
    // Bounds the loop if nobody can supply a card; a team of three gets at most 151 passes.
    const size_t maxPass = kFirstLevelPassesPerMember * _listCurrentTeam.size();
    for (size_t pass = 0; pass <= maxPass && _listSkillCardPool.size() < target; ++pass) {
        for (const auto& member : _listCurrentTeam) {
            if (IsLivingHero(*member) && HasActiveSkill(*member)) AddHeroCardsToPool(*member, 1);
        }
    }
}

// The order of the branches matters. A lent hero takes precedence over the level rules below it,
// and level 9 has to be tested before the range 6 to 19 that contains it.
void IRole::AddOpeningCards(uint32_t mapLevel, size_t target) {
    if (mapLevel == 2 && _listCurrentTeam.size() > kTutorialMember) {
        AddHeroCardsToPool(*_listCurrentTeam[kTutorialMember], kOpeningCards);
    } else if (_idHelpHeroFlag != 0) {
        IMolin* lent = GetTeamMember(_idHelpHeroFlag);
        for (size_t i = 0; lent && i < target; ++i) {
            // Index 6 is the seventh card, so six active cards come before the KO card. With a
            // target of 15, eight more active cards follow it.
            if (i == kCardsBeforeLentKO) {
                AddCardToPool(lent->GetId(), lent->GetKOSkillId(), SkillCardInfo::kKOStar);
            } else {
                AddHeroCardsToPool(*lent, 1);
            }
        }
    } else if (mapLevel == kShowcaseLevel) {
        const auto isShowcase = [](const auto& m) { return m->GetData()->id == kShowcaseHero; };
        AddHeroCardsToPool(FirstOrLeader(_listCurrentTeam, isShowcase), kShowcaseCards);
    } else if (mapLevel >= kFirstEliteOpeningLevel && mapLevel <= kLastEliteOpeningLevel) {
        const auto isElite = [](const auto& m) { return m->GetStepLev() >= kFirstEliteStep; };
        AddHeroCardsToPool(FirstOrLeader(_listCurrentTeam, isElite), kOpeningCards);
    }
}

/// One pass over the team. A hero without an active skill ends it, for those behind it too.
void IRole::AddTeamCards() {
    for (const auto& member : _listCurrentTeam) {
        if (!IsLivingHero(*member) || member->IsProtectMissionMolin()) continue;
        if (!HasActiveSkill(*member)) return;
        AddHeroCardsToPool(*member, 1);
        for (const uint32_t idSkill : member->GetData()->listExtActiveSkillId)
            AddCardToPool(member->GetId(), idSkill, 1);
    }
}

// --- Dealing

std::shared_ptr<SkillCardInfo> IRole::NewCardFromPool(bool bInitialize) {
    // Repeats the last card as a new object with its own id, and leaves both the pool and the
    // energy untouched.
    if (_bFixlastcard && _lastSkillCardInfo) {
        return CreateNewSkillCardInfo(_lastSkillCardInfo->idMolin, _lastSkillCardInfo->idSkill,
                                      _lastSkillCardInfo->uStar);
    }
    // Refills before the pool gets shorter than the preview that GetNextSkillCard serves, so the
    // draw below normally finds a card.
    if (_listSkillCardPool.size() <= _NEXT_CARD_SHOW_AMOUNT_) FillCardInfoPool(bInitialize);

    // A KO card takes the place of a pool card, which stays for the next draw. The energy is spent
    // and the enemy told even if the hero is no longer in the team; the draw then falls through to
    // the pool.
    if (_idMolinLastKOSpawn != 0 && GetEnergy() == Constants()._uKOSkillEnergy) {
        SetEnergy(0);
        if (IRole* enemy = GetAttackTarget()) enemy->OnEnemyGotKOSkillCard();
        // The exchange clears the remembered hero, so another KO card needs a new active cast as
        // well as full energy.
        if (IMolin* hero = GetTeamMember(std::exchange(_idMolinLastKOSpawn, 0))) return DrawKOCard(*hero);
    }

    if (_listSkillCardPool.empty()) return nullptr;
    _lastSkillCardInfo = _listSkillCardPool.front();
    _listSkillCardPool.erase(_listSkillCardPool.begin());
    return _lastSkillCardInfo;
}

// OnSpawnKOSkill runs while the spent race is still the current one. ResetRaceEnergy then moves on
// to the race with the most energy left.
std::shared_ptr<SkillCardInfo> IRole::DrawKOCard(IMolin& hero) {
    OnSpawnKOSkill(hero.GetId(), hero.GetKOSkillId());
    ResetRaceEnergy(false);
    return CreateNewSkillCardInfo(hero.GetId(), hero.GetKOSkillId(), SkillCardInfo::kKOStar);
}

bool IRole::DealCard(bool bInitialize) {
    std::shared_ptr<SkillCardInfo> card = NewCardFromPool(bInitialize);
    if (!card) return false;
    OnSpawnNewSkillCard(std::move(card));
    return true;
}

void IRole::UpdateCardDealing(float dt) {
    if (_fCardPoolSpeedAddonTime > 0) {
        _fCardPoolSpeedAddonTime -= dt;
        if (_fCardPoolSpeedAddonTime < 0) _fCardPoolSpeedAddon = _fCardPoolSpeedAddonTime = 0;
    }
    if (_fSkillCardLeaveTime <= 0) {
        // The timer is at or below zero here when the last attempt dealt nothing, for example
        // because the hand was full. Rearming it with 0.01 makes a later call try again.
        _fSkillCardLeaveTime = kRetryDealDelay;
        return;
    }
    // While the lock lasts the deal timer stands still, so the wait continues afterwards from
    // where it stopped.
    if (_fCardPoolLockTime > 0) {
        _fCardPoolLockTime = std::max(_fCardPoolLockTime - dt, 0.0f);
        return;
    }
    // The addon speeds up the clock instead of shortening the delay: with 0.5, a step of 0.02
    // takes 0.03 off the timer.
    _fSkillCardLeaveTime -= (1 + _fCardPoolSpeedAddon) * dt;
    if (_fSkillCardLeaveTime > 0) return;

    const GameDataConfig& constants = Constants();
    if (GetSkillCardAmount() >= constants._uSkillCardMaxInBattle || !DealCard(false)) return;
    // With an initial number of 4, the first three cards are each followed by the quick delay, and
    // the fourth starts the normal pace.
    if (++_uCurrentSpawnCardIndex < constants._uInitSkillCardNum) {
        _fSkillCardLeaveTime = kQuickCardDelay;
        return;
    }
    const VirtualMolin* caster = GetVirtualMolin();
    const float relicSpeed = caster ? caster->GetRemainsRuneAddon(eRRLEFPoolCardSpeedAddon) : 0;
    // A relic speed of 0.3 turns a card time of 10 into 7. The cap of 0.9 keeps at least a tenth
    // of the time, so the timer cannot be set to zero or less by a strong relic.
    _fSkillCardLeaveTime =
        static_cast<float>(constants._fOneSkillCardTime * (1 - std::min(relicSpeed, kMaxRelicDealingSpeed)));
}

void IRole::OnSpawnNewSkillCard(std::shared_ptr<SkillCardInfo> card) {
    _listSkillCardInfo.push_back(std::move(card));
    ComposeHand();
}

// One composition can make the next possible, so passes repeat until DoSkillCardCompose reports
// none. The limit guards against a hand that never settles.
void IRole::ComposeHand() {
    for (int pass = 0; pass < kMaxHandPasses; ++pass) {
        if (!DoSkillCardCompose()) return;
    }
}

// Reward cards do not pass the hand limit that UpdateCardDealing checks, so they can take the hand
// beyond it. Without the hero in the team the card gets one star.
void IRole::OnGetRewardCard(uint32_t idMolin, uint32_t idSkill) {
    IMolin* hero = GetTeamMember(idMolin);
    if (auto card = CreateNewSkillCardInfo(idMolin, idSkill, hero ? hero->GetActiveSkillStars() : 1)) {
        OnSpawnNewSkillCard(std::move(card));
    }
}

SkillCardInfo* IRole::GetSkillCardInfoByIdx(uint32_t idx) const {
    return idx < _listSkillCardInfo.size() ? _listSkillCardInfo[idx].get() : nullptr;
}

// Looks up by the card's own id, which stays the same when the hand shifts, unlike the index. The
// hand owns the result, so the pointer must not be kept past the card's removal.
SkillCardInfo* IRole::GetSkillCardInfo(uint32_t id) const {
    const auto found = std::ranges::find(_listSkillCardInfo, id, &SkillCardInfo::id);
    return found != _listSkillCardInfo.end() ? found->get() : nullptr;
}

SkillCardInfo* IRole::GetNextSkillCard(uint32_t index) const {
    return index < _listSkillCardPool.size() ? _listSkillCardPool[index].get() : nullptr;
}

// --- Playing

bool IRole::UseSkillCard(uint32_t idx, bool bAutoCompose, bool /*bDeadClear*/) {
    if (idx < _listSkillCardInfo.size()) {
        // The copy of the pointer keeps the card alive while the cast runs, even if the cast
        // removes it from the hand.
        const std::shared_ptr<SkillCardInfo> card = _listSkillCardInfo[idx];
        const _eTryUseSkillResult result = TryUseSkill(card.get());
        // The cast itself can empty the hand or move its cards.
        if (result == eTrySkillRefused || idx >= _listSkillCardInfo.size()) return false;
        // A card that has to wait leaves the hand at once and is tried again by RetryQueuedCards.
        // Removal goes by pointer because the cast may have shifted the index.
        if (result == eTrySkillRetry) _listSkillUseCache.push_back(card);
        std::erase(_listSkillCardInfo, card);
    }
    if (bAutoCompose) ComposeHand();
    return true;
}

void IRole::RetryQueuedCards() {
    for (size_t i = 0; i < _listSkillUseCache.size();) {
        const std::shared_ptr<SkillCardInfo> card = _listSkillUseCache[i];
        // Refused cards stay queued just like those told to retry. After a removal the index stays
        // put, since the next card has moved into its place.
        if (TryUseSkill(card.get()) == eTrySkillDone) {
            std::erase(_listSkillUseCache, card);
        } else {
            ++i;
        }
    }
}

// eTrySkillDone means that the card is finished with, not that it was cast: a missing hero, a dead
// hero or an unknown skill gives it too. Callers then drop the card instead of trying it forever.
_eTryUseSkillResult IRole::TryUseSkill(const SkillCardInfo* card) {
    if (!card) return eTrySkillDone;
    if (card->idMolin == 0) OutLog::LogError("UseSkillCard 非主动技!");
    IMolin* hero = GetTeamMember(card->idMolin);
    if (!hero) {
        OutLog::LogError("UseSkillCard 谁用？");
        return eTrySkillDone;
    }
    if (hero->IsDead()) return eTrySkillDone;

    const uint32_t idSkill = card->IsKOCard() ? hero->GetKOSkillId() : hero->GetActiveSkillRealId(card);
    MSkill& skills = *hero->GetSkill();
    if (!skills.GetSkill(idSkill)) {
        OutLog::LogError(Format("id{0}", idSkill));
        return eTrySkillDone;
    }
    // Shares ownership of the skill so that it outlives UseSkill and can still be handed to the
    // enemy afterwards.
    const std::shared_ptr<Skill> skill = skills.GetSkill(idSkill)->shared_from_this();
    // This test comes before the wait below, so a skill that cannot be cast keeps its card in the
    // hand instead of entering the queue.
    if (!skill->CanCast(true, true, true)) return eTrySkillRefused;
    if (_fKOSkillSpawnCoolTime > 0 || !skills.isFinish(true)) return eTrySkillRetry;

    const int32_t extraCards = skills.UseSkill(idSkill, true);
    if (card->IsKOCard()) {
        OnKOCardCast(*hero);
    } else {
        OnActiveCardCast(*hero, card->uStar);
    }
    if (IRole* enemy = GetAttackTarget()) enemy->OnEnemyUseSkill(skill.get());

    for (int32_t i = 0; i < extraCards; ++i) OnGetRewardCard(hero->GetId(), idSkill);
    if (RollRuneChance(GetVirtualMolin(), eRRLEFRateCopyGetUseCardP)) OnGetRewardCard(hero->GetId(), idSkill);
    return eTrySkillDone;
}

void IRole::OnActiveCardCast(IMolin& hero, uint32_t uStar) {
    // Remembers whose KO card NewCardFromPool deals once the energy is full. Casting a KO card
    // does not change this and adds no energy.
    _idMolinLastKOSpawn = hero.GetId();
    const _eRaceType race = hero.GetData()->uRace;
    // A race outside the playable range becomes eRaceUnknow, for which AddEnergy stores nothing.
    _eCurrentEnergyRace = race > eRaceUnknow && race < eRaceMax ? race : eRaceUnknow;
    AddEnergy(static_cast<int32_t>(_uUseCardGetEnergy));

    VirtualMolin* caster = GetVirtualMolin();
    if (!caster) return;
    caster->RemainsRuneLikeActiveByCondition(eRRLECSelfCastSkill, &hero);
    if (uStar > 1) caster->RemainsRuneLikeActiveByCondition(eRRLECUseSkillLevel2, &hero);
}

void IRole::OnKOCardCast(IMolin& hero) {
    VirtualMolin* caster = GetVirtualMolin();
    if (!caster) return;
    switch (hero.GetData()->uRace) {
        case eRaceHuman: caster->RemainsRuneLikeActiveByCondition(eRRLECHumanRaceKOKill, &hero); break;
        case eRaceBeast: caster->RemainsRuneLikeActiveByCondition(eRRLECBeastRaceKOSkill, &hero); break;
        case eRaceShadow: caster->RemainsRuneLikeActiveByCondition(eRRLECShadowRaceKOSkill, &hero); break;
        default: break;
    }
    caster->RemainsRuneLikeActiveByCondition(eRRLECSelfCastSkill, &hero);
    caster->RemainsRuneLikeActiveByCondition(eRRLECUseKOSkill, &hero);
    // Overwrites the running deal timer, so the next card is due after 0.5 whatever was left of
    // the wait.
    if (RollRuneChance(caster, eRRLEFKOSkillGetCardNow)) _fSkillCardLeaveTime = kQuickCardDelay;
}

// Has to run after the hero counts as dead: TryUseSkill then discards the card, while for a living
// hero it would cast it.
void IRole::ClearCardByTeamerDead(const IMolin* m) {
    const auto isOfHero = [id = m->GetId()](const auto& card) { return card->idMolin == id; };
    // Playing a dead hero's card discards it, and lets the battle window see it go.
    for (int pass = 0; pass < kMaxHandPasses; ++pass) {
        const auto card = std::ranges::find_if(_listSkillCardInfo, isOfHero);
        if (card == _listSkillCardInfo.end()) break;
        const size_t before = _listSkillCardInfo.size();
        UseSkillCard(static_cast<uint32_t>(card - _listSkillCardInfo.begin()), true, true);
        // The search starts afresh on each pass because composing can reorder the hand. If a pass
        // leaves the size unchanged, stopping here avoids playing the same card again and again.
        if (_listSkillCardInfo.size() == before) break;
    }
    std::erase_if(_listSkillCardPool, isOfHero);
    if (_listSkillCardPool.size() <= _NEXT_CARD_SHOW_AMOUNT_) FillCardInfoPool(false);
}

// --- Effects of skills and relics on the pool

void IRole::ResetCardPoolAndGetMore(uint32_t uGetMore) {
    // The old hand size has to be read before the hand is cleared. Holding 4 cards and asking for
    // 3 more deals 7, or fewer if the limit is lower; composing can then shrink the hand further.
    const uint64_t wanted = uint64_t{GetSkillCardAmount()} + uGetMore;
    _listSkillCardInfo.clear();
    OnResetCardPool();
    const uint64_t count = std::min<uint64_t>(wanted, Constants()._uSkillCardMaxInBattle);
    for (uint64_t i = 0; i < count; ++i) DealCard(false);
}

// Empties the hand only; the pool keeps its cards. Dealing resumes once uTime has run down.
void IRole::ClearSkillCardPoolAndCool(uint32_t uTime) {
    _listSkillCardInfo.clear();
    _fSkillCardLeaveTime = static_cast<float>(uTime);
}

void IRole::SetCardPoolSpeedAddon(float fAddonSpeed, float fTime, uint32_t uGetNowCardsNum) {
    _fCardPoolSpeedAddon = fAddonSpeed;
    _fCardPoolSpeedAddonTime = fTime;
    // The hand size is read again for each card, because composing after a deal can free a place.
    for (uint32_t i = 0; i < uGetNowCardsNum && GetSkillCardAmount() < Constants()._uSkillCardMaxInBattle; ++i) {
        DealCard(false);
    }
}

}  // namespace tarnvale
