// Awakening and releasing heroes, soul resonance, and the list of popular heroes.
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

constexpr uint32_t kMostDismissedAtOnce = 30;
// From this campaign level on, Reset charges nothing: level 99 still pays the configured price,
// level 100 pays 0.
constexpr uint32_t kFreeResetCampaignLevel = 100;
// Rollback takes a hero apart down to this step: ListParts stops here and each hero handed back is
// created at it, so a hero needs at least step 5 to qualify.
constexpr uint32_t kRollbackFloor = 4;
// With this material type Awaken compares races; with another nonzero type it demands the very
// same kind of hero.
constexpr uint32_t kRaceMaterials = 2;
constexpr size_t kPopularHeroes = 20;

const MolinDataConfig& Growth(const Role& role) {
    return *role.tables.GetMolinConfig();
}

// Must go on returning a reference into the table, not a copy: Awaken compares the addresses of
// two such rows to tell whether two heroes are of one kind.
const MolinData& KindOf(const Role& role, const _stMolinInfo& hero) {
    return Found(Growth(role).GetData(hero.idMolin), "unknown kind of hero");
}

bool IsResonating(const Role& role, const _stMolinInfo& hero) {
    return std::ranges::count(role.data.arrSoulResonanceId, hero.id) != 0;
}

/// Equipment first, then relics, as the client returns them.
std::vector<_stItemInfo*> WornBy(_stMolinInfo& hero) {
    // The pointers lead into the hero's own slots, so Undress can empty a slot through them, and
    // they must not outlive the hero. Slots whose idItem is 0 are dropped, so an empty result
    // means that nothing is worn.
    std::vector<_stItemInfo*> worn;
    for (_stItemInfo& piece : hero.arrEquip) worn.push_back(&piece);
    for (_stItemInfo& relic : hero.arrRelicEquip) worn.push_back(&relic);
    std::erase_if(worn, [](const _stItemInfo* item) { return item->idItem == 0; });
    return worn;
}

void Undress(Role& role, _stMolinInfo& hero) {
    for (_stItemInfo* slot : WornBy(hero)) {
        RequireOrTell(role.Bag().FreeSlots() > 0, "Your backpack is full.");
        // The exchange clears the slot as the piece leaves it, so that a piece is never both worn
        // and in the bag.
        role.Bag().Insert(std::exchange(*slot, {}));
    }
}

// Awaken, Dismiss and Rollback all remove heroes through here, so the lock protects a hero from
// each of them. Resonance is refreshed after the removal, and callers must not touch their
// reference to the hero afterwards.
void Release(Role& role, uint32_t id) {
    Require(!role.Hero(id).IsLock(), "the hero is locked");
    role.RemoveHero(id);
    role.UpdateResonance();
}

void Awaken(Role& role, Request& request) {
    const MolinDataConfig& growth = Growth(role);
    _stMolinInfo& hero = role.Hero(request.role);
    // The step tables are indexed by the current step less 1: a hero at step 4 reads entry 3,
    // which describes the way from 4 to 5. ListParts finds that same entry as 5 - 2.
    const size_t entry = hero.ucStepLev - 1;
    const uint32_t type = At(growth._listMolinStepUpgradeMaterialType, entry);
    Require(type != 0 && hero.ucStepLev < growth.GetMaxStep(hero.ucBornStep), "the hero is at its highest step");

    std::vector<uint32_t> materials{request.d1, request.d2, request.d3};
    // An id of 0 is an unused place in the request, so only real ids count towards the number
    // needed.
    std::erase(materials, 0u);
    Require(materials.size() == At(growth._listMolinStepUpgradeNeedCnt, entry), "wrong number of materials");
    // Each material is released as soon as it passes, so the checks on a later one run with the
    // earlier ones already gone.
    for (const uint32_t id : materials) {
        _stMolinInfo& material = role.Hero(id);
        Require(id != hero.id && material.ucStepLev == At(growth._listMolinStepUpgradeNeedStep, entry),
                "a material is of the wrong step");
        // Race materials need only share the hero's race. Otherwise both heroes must lead to the
        // same table row, which is why addresses are compared.
        Require(type == kRaceMaterials ? KindOf(role, material).uRace == KindOf(role, hero).uRace
                                       : &KindOf(role, material) == &KindOf(role, hero),
                "a material is of the wrong kind");
        // Release refunds nothing, so a levelled or equipped material would take its levels and
        // equipment with it.
        Require(material.usLevel <= 1 && WornBy(material).empty(), "a material is levelled or equipped");
        Release(role, id);
    }
    hero.ucStepLev = static_cast<uint8_t>(hero.ucStepLev + 1);
    role.CountWeekly(eWMTHeroAwaken);
    role.CountTrials({eLTMTHeroAwaken19, eLTMTHeroAwaken27, eLTMTRHeroAwaken37});
    role.Send(actionMolinAwaken, request);
}

void Dismiss(Role& role, Request& request) {
    const std::vector<uint32_t> ids = request.ReadList();
    Require(!ids.empty() && ids.size() <= kMostDismissedAtOnce, "wrong number of heroes");
    // The comparison is strict so that one hero is left over: with 5 heroes at most 4 ids pass.
    RequireOrTell(ids.size() < role.data.listMolin.size(), "You must keep at least one hero.");
    for (const uint32_t id : ids) {
        _stMolinInfo& hero = role.Hero(id);
        // The payment below is one flat rate per hero, so heroes with steps or levels put into
        // them are kept out. The lock is tested later, in Release.
        Require(hero.ucStepLev <= 1 && hero.usLevel <= 1 && !IsResonating(role, hero), "the hero cannot be dismissed");
        Undress(role, hero);
        Release(role, id);
    }
    const auto count = static_cast<uint32_t>(ids.size());
    // Entry 0 holds the rate for one hero: if its uKey2 is 10, dismissing 3 heroes pays 30 of the
    // money uKey1.
    const DataPairUint& material = At(Growth(role)._listMolinDecomposeMaterial, 0);
    const uint32_t coins = count * At(Growth(role)._listMolinDecomposeCoin, 0);
    role.AddMoney(eMoneyMolinCoin, coins);
    role.AddMoney(material.uKey1, count * material.uKey2);
    role.CountTrials({eLTMTHeroFire46}, count);

    // Role and d4 carry balances while d2 and d5 carry what was gained, so the money has to be
    // added before this reply is built.
    MSG_INFO_ACTION reply = Action(actionMolinDecompose, {.role = role.Money(eMoneyMolinCoin),
                                                          .d2 = coins,
                                                          .d3 = material.uKey1,
                                                          .d4 = role.Money(material.uKey1),
                                                          .d5 = count * material.uKey2});
    reply.listUInt = ids;
    role.Send(reply);
}

/// The reply leaves out what the hero wore: the client returns that itself.
void ResetToFirstLevel(Role& role, _stMolinInfo& hero) {
    // Shared by Reset and Rollback, which check the lock, the price and the other conditions
    // themselves. The refund is worked out first because it depends on the old level.
    const MolinDataConfig& growth = Growth(role);
    Reward refund(role.world);
    for (size_t kind = 0; kind < growth._listMolinLevelCost.size(); ++kind) {
        uint32_t paid = 0;
        // Entry level - 1 is the cost of leaving that level, so a hero at level 4 gets back
        // entries 0, 1 and 2, and one at level 1 gets nothing.
        for (uint32_t level = 1; level < hero.usLevel; ++level) paid += At(growth._listMolinLevelCost[kind], level - 1);
        if (paid != 0) refund.Add(growth._arrMolinCostMaterilId[kind], paid);
    }
    // Comes before the level changes, as a full backpack can refuse the reset here.
    Undress(role, hero);
    hero.usLevel = 1;
    role.UpdateResonance();
    // Each place that the hero held in the stored teams becomes 0.
    for (auto& team : role.data.arrTeamSetting) std::ranges::replace(team, hero.id, 0u);
    role.SendReward(actionMolinReset, {.role = hero.id, .d2 = role.Money(eMoneyDiamond)}, refund);
}

void Reset(Role& role, Request& request) {
    _stMolinInfo& hero = role.Hero(request.d1);
    const uint32_t price =
        role.data.uCampaignLevel < kFreeResetCampaignLevel ? Growth(role)._uResetMolinCostDiamond : 0;
    // A role that is short of diamonds gets the bare action back and nothing changes. This comes
    // before the lock test, so it is also the answer for a locked hero.
    if (role.Money(eMoneyDiamond) < price) return role.Send(actionMolinReset);
    Require(!hero.IsLock(), "the hero is locked");
    // Paid before the reset, because the reply sent from there reports the diamonds that are left.
    role.Pay(eMoneyDiamond, price);
    ResetToFirstLevel(role, hero);
}

/// Lists the kinds of the heroes that one of this step was made from.
void ListParts(const MolinDataConfig& growth, uint32_t step, uint32_t kind, uint32_t raceKind,
               std::vector<uint32_t>& parts) {
    // The hero itself is the first part; each step above the floor then adds the materials it
    // took, themselves taken apart. If step 6 took two of step 5 and step 5 took one of step 4, a
    // hero of step 6 gives 1 + 2 * 2 + 1 = 6 parts.
    parts.push_back(kind);
    for (uint32_t reached = step; reached > kRollbackFloor; --reached) {
        const size_t entry = reached - 2;
        const uint32_t needStep = At(growth._listMolinStepUpgradeNeedStep, entry);
        const bool ofRace = At(growth._listMolinStepUpgradeMaterialType, entry) == kRaceMaterials;
        for (uint32_t i = 0; i < At(growth._listMolinStepUpgradeNeedCnt, entry); ++i) {
            // A needed step that is not below the reached one would recurse without end, so the
            // floor stands in for it. Which heroes were spent as race materials is not known here,
            // so raceKind replaces them.
            ListParts(growth, needStep < reached ? needStep : kRollbackFloor, ofRace ? raceKind : kind, raceKind,
                      parts);
        }
    }
}

void Rollback(Role& role, Request& request) {
    const MolinDataConfig& growth = Growth(role);
    _stMolinInfo& hero = role.Hero(request.d1);
    Require(role.IsOpen(eSLockHeroRollback), "rollback is not open");
    Require(hero.ucStepLev > kRollbackFloor && !IsResonating(role, hero), "the hero cannot be rolled back");
    // Copied now, so that the loop below needs no reference into the hero list while AddHero
    // extends it.
    const uint32_t kind = hero.idMolin;
    const uint32_t bornStep = hero.ucBornStep;
    std::vector<uint32_t> parts;
    ListParts(growth, hero.ucStepLev, kind, At(growth._arrRollbackRaceHeroId, KindOf(role, hero).uRace), parts);
    // The old hero keeps its slot until the end, so there must be room for all the parts beside
    // it: with 100 slots and 6 parts, at most 94 heroes may be present.
    Require(role.data.listMolin.size() + parts.size() <= role.HeroSlots(), "no room for the heroes");
    role.Pay(eMoneyDiamond, growth._uRollbackCostDiamond);

    // The rollback's own reply can carry only heroes.
    if (hero.usLevel > 1 || !WornBy(hero).empty()) ResetToFirstLevel(role, hero);
    MSG_INFO_ACTION reply = Action(actionMolinRollback, {.role = hero.id, .d2 = role.Money(eMoneyDiamond)});
    for (const uint32_t part : parts) {
        const auto& made = reply.listMolin.emplace_back(role.AddHero(part, kRollbackFloor));
        // Taking a hero apart must not raise the step that it can reach.
        if (part == kind) made->ucBornStep = static_cast<uint8_t>(bornStep);
    }
    // The source hero goes last, once its parts exist.
    Release(role, request.d1);
    role.Send(reply);
}

// Any nonzero d1 locks and 0 unlocks. No reply is sent.
void SetLock(Role& role, Request& request) {
    role.Hero(request.role).SetMask(_stMolinInfo::MaskBit(eMolinLockUnlockMaskBit), request.d1 != 0);
}

void SetAutoDismissal(Role& role, Request& request) {
    SetBit(role.data.uMyFlag, eAutoFireLowQualityHero, request.d1 != 0);
}

void SetResonance(Role& role, Request& request) {
    // An id of 0 clears the slot, and clearing skips the checks below.
    if (request.d2 != 0) {
        const _stMolinInfo& hero = role.Hero(request.d2);
        const uint32_t opensAt = At(role.tables.GetGameConfig()->_listSoulResonanceOpenLevel, request.d1);
        Require(role.IsOpen(eSLockSoulResonance) && role.data.uCampaignLevel >= opensAt, "the slot is not open");
        // A hero may fill one slot at a time, and must be below the resonance level to profit from
        // it.
        Require(!IsResonating(role, hero) && hero.usLevel < role.data.usSoulResonanceLevel, "the hero gains nothing");
    }
    At(role.data.arrSoulResonanceId, request.d1) = request.d2;
    role.Send(actionSoulResonanceSet, {.role = request.d2, .d1 = request.d1});
}

/// Popularity is the number of arena defences that a kind stands in.
void PushPopularHeroes(Role& role) {
    std::vector<const _stRoleInfo*> sample;
    for (const Role* player : role.world.Roles()) sample.push_back(&player->data);
    for (const auto& robot : role.world.Robots()) sample.push_back(robot.get());
    // The map is ordered by kind and the sort below is stable, so equal counts stay in ascending
    // order of kind: kinds 5 and 3 with 2 uses each and kind 9 with 7 rank as 9, 3, 5.
    std::map<uint32_t, uint32_t> uses;
    for (const _stRoleInfo* each : sample) {
        for (const auto& defender : each->arrPVPTeamInfo) {
            const MolinData* kind = Growth(role).GetData(defender->idMolin);
            // Defenders whose kind is not in the table, or has ucHeroFlag 0, are not counted.
            if (kind && kind->ucHeroFlag != 0) ++uses[kind->id];
        }
    }
    std::vector<std::pair<uint32_t, uint32_t>> ranking(uses.begin(), uses.end());
    std::ranges::stable_sort(ranking, std::greater(), [](const auto& entry) { return entry.second; });
    // Without the minimum, a ranking of fewer than 20 kinds would be padded with zero entries.
    ranking.resize(std::min(ranking.size(), kPopularHeroes));

    MSG_INFO_ACTION push = Action(actionHotHeroInfo, {.role = static_cast<uint32_t>(sample.size())});
    // Each entry packs the kind into the high 16 bits and the count into the low 16, so kind 12
    // with 5 uses becomes 786437. The count is capped at 65535 because a larger one would spill
    // into the kind.
    for (const auto& [kind, count] : ranking)
        push.listUInt.push_back(kind << 16 | std::min<uint32_t>(count, UINT16_MAX));
    role.Send(push);
}

}  // namespace

void RegisterHeroes(Rules& rules) {
    rules.actions.Add(actionMolinAwaken, Awaken);
    rules.actions.Add(actionMolinDecompose, Dismiss);
    rules.actions.Add(actionMolinReset, Reset);
    rules.actions.Add(actionMolinRollback, Rollback);
    rules.actions.Add(actionMolinLockOrUnlock, SetLock);
    rules.actions.Add(actionMolinSetLowQualityAutoFire, SetAutoDismissal);
    rules.actions.Add(actionSoulResonanceSet, SetResonance);
    rules.entered.Add(PushPopularHeroes);
}

}  // namespace tarnvale::sandbox
