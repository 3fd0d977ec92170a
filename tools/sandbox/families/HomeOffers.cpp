// What the home screen's dialogs offer: the first purchase's gifts, more hero slots and the personal tournament.
#include "data/tables/MarketDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "sandbox/families/social/Mailbox.h"
#include "sandbox/families/social/Ranking.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

// Set from the payment until the role's own day turns, which for an absent role is later.
constexpr const char* kTournamentPaid = "tournament.paid";

// The gifts are numbered from 0 by d1 and come in order, each with a flag bit of its own. The
// separate bit eIAPFirstGot blocks the next gift until it is off again.
void ClaimFirstPurchaseGift(Role& role, Request& request) {
    uint32_t& flags = role.data.uWelfareFlag;
    // One tap asks for every day that is left, so all but the first of its requests end here.
    if (HasBit(flags, eIAPFirstGot)) return;
    const uint32_t gift = At(role.tables.GetMarketConfig()->listIapRewardDroptable, request.d1);
    Require(role.data.uTotalIAP > 0, "nothing was bought yet");
    // Gift 2 needs the bit of gift 1, which is eIAPFirstRewardStep1 + 1; gift 0 has nothing before
    // it.
    Require(request.d1 == 0 || HasBit(flags, eIAPFirstRewardStep1 + request.d1 - 1), "an earlier gift is due first");
    ClaimBit(flags, eIAPFirstRewardStep1 + request.d1);
    SetBit(flags, eIAPFirstGot);
    role.SendReward(actionIAPFirstRewardPack, {.role = request.d1}, role.Roll(gift));
}

void ExtendHeroSlots(Role& role, Request& request) {
    const GameDataConfig& game = *role.tables.GetGameConfig();
    const uint32_t more = game._uMolinExtendSlotsOneTime;
    uint16_t& bought = role.data.usMolinSlotExtendSize;
    // The client names the size it believes it has, so a repeated request no longer matches once
    // the first has gone through. A positive step also keeps the division below from dividing by
    // zero.
    Require(request.d1 == bought && more > 0, "that extension is not the next");
    RequireOrTell(role.HeroSlots() + more <= game._uMolinSlotsMax, "Your hall has no room for more hero slots.");
    // The price depends on how many extensions came before: with 5 slots at a time and 10 bought,
    // index 2 is charged.
    role.Pay(eMoneyDiamond, AtOrLast(game._listMolinExtendCostDiamond, bought / more));
    bought += more;
    role.Send(actionMolinSlotsExtend, {.role = bought, .d1 = role.Money(eMoneyDiamond)});
}

void OpenTournamentChest(Role& role, Request& request) {
    const MissionActivityConfig& events = *role.tables.GetMissionActivityConfig();
    uint8_t& step = role.data.ucTournamentChestRewardStep;
    Require(request.d1 == step, "that chest is not the next");
    Require(role.data.uTournamentScore >= At(events.vecTournamentChestStepScores, step), "the score is too low");
    // Rolled before the step moves on, since the old step picks the chest, while the reply carries
    // the new one.
    const Reward reward = role.Roll(At(events.vecTournamentChestStepReward, step));
    ++step;
    role.SendReward(actionTournamentGetReward, {.d2 = step}, reward);
}

void PayTournament(World& world, const DayChange&) {
    const MissionActivityConfig& events = *world.tables.GetMissionActivityConfig();
    uint32_t place = 0;
    for (const auto& entry : RankingOf(world, eRTTournamentRank)) {
        // Counted before the skip below, so a role that is passed over still holds its place and
        // nobody behind it moves up.
        ++place;
        Role* role = world.EditRole(entry->idRole);
        if (!role || NumberOf(role->State(kTournamentPaid)) != 0) continue;
        role->State(kTournamentPaid) = 1;
        const auto& bands = events.vecPersonTournamentRank;
        // The uKey2 of a band is its last place, and the first band that fits wins: with bands
        // ending at 3 and 10, place 7 falls into the second. That relies on the bands being in
        // ascending order.
        const auto band = std::ranges::find_if(bands, [&](const DataPairUint& each) { return place <= each.uKey2; });
        // A place behind the last band gives an index one past the end, hence the test of the
        // pointer before any mail is sent.
        if (const uint32_t* prize = RowAt(events.vecPersonTournamentRandRewardDroptable, band - bands.begin()))
            SendMail(*role, {.kind = eMailPersonTournament, .number = place, .idDroptable = *prize});
    }
}

}  // namespace

void RegisterHomeOffers(Rules& rules) {
    rules.actions.Add(actionIAPFirstRewardPack, ClaimFirstPurchaseGift);
    rules.actions.Add(actionMolinSlotsExtend, ExtendHeroSlots);
    rules.actions.Add(actionTournamentGetReward, OpenTournamentChest);
    rules.worldNewDay.Add(PayTournament);
    // Without this the mark would stay set and the role would be paid for one tournament only.
    rules.newDay.Add([](Role& role, const DayChange&) { role.State(kTournamentPaid) = 0; });
}

}  // namespace tarnvale::sandbox
