/*
 * Summons heroes into a reply and books what each summon counts for. SummonInto runs once for each
 * hero and adds it to the reply; SendSummoned comes last, because it fills in the balances that
 * the dismissals have changed.
 */
#include "sandbox/kit/Summoning.h"

#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {

constexpr uint32_t kLowestKeptStep = 2;
constexpr uint32_t kEliteStep = 4;

static const DataPairUint& DismissalMaterial(const Role& role) {
    return At(role.tables.GetMolinConfig()->_listMolinDecomposeMaterial, 0);
}

_stMolinInfo& SummonInto(MSG_INFO_ACTION& reply, Role& role, uint32_t kind, uint32_t step) {
    const auto hero = reply.listMolin.emplace_back(role.MakeHero(kind, step));
    // With the flag set, a step 1 hero is shown in the reply but never joins the role's list;
    // coins and material are booked instead. Step 2 is kept.
    if (step < kLowestKeptStep && HasBit(role.data.uMyFlag, eAutoFireLowQualityHero)) {
        role.CountTrials({eLTMTHeroFire46});
        role.AddMoney(eMoneyMolinCoin, At(role.tables.GetMolinConfig()->_listMolinDecomposeCoin, 0));
        role.AddMoney(DismissalMaterial(role).uKey1, DismissalMaterial(role).uKey2);
    } else {
        role.data.listMolin.push_back(hero);
    }
    // The counts from here on include heroes that were dismissed at once.
    if (step >= kEliteStep) {
        role.CountAchievement(eATSummonEliteHeroAmount);
        role.CountTrials(
            {eLTMTSummonElite4, eLTMTSummonElite10, eLTMTSummonElite25, eLTMTSummonElite39, eLTMTSummonElite48});
    }
    role.CountDaily(eDMTSummon);
    role.CountWeekly(eWMTSpinTime);
    role.CountAchievement(eATLegendOfSummon);
    return *hero;
}

void SendSummoned(Role& role, MSG_INFO_ACTION& reply) {
    reply.uData4 = role.Money(DismissalMaterial(role).uKey1);
    reply.uData5 = role.Money(eMoneyMolinCoin);
    role.Send(reply);
}

}  // namespace tarnvale::sandbox
