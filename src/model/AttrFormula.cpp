/*
 * Derives final attributes by enum range: those below `eRALevel1` are computed, those up to
 * `eRALevel2` are copied, and dodge and hit are then raised in place.
 */
#include "model/AttrFormula.h"

namespace tarnvale {

RoleAttr CombineAttr(const RoleAttr& flat, const RoleAttr& born, const RoleAttr& total) {
    RoleAttr result;
    // The server computes power in single precision; keep the order.
    for (uint32_t k = 0; k < eRALevel1; ++k) {
        // With flat 10, born 100, base 0.2 and overall 0.5 this gives (10 + 120) * 1.5 = 195.
        const float raised = born.GetVal(k) * (1 + total.GetVal(BasePercentOf(k)));
        result.SetVal(k, (flat.GetVal(k) + raised) * (1 + total.GetVal(AllPercentOf(k))));
    }
    for (uint32_t k = eRALevel1; k < eRALevel2; ++k) result.SetVal(k, total.GetVal(k));
    ApplyDodgeAndHitPercent(result, total);
    return result;
}

void ApplyDodgeAndHitPercent(RoleAttr& attr, const RoleAttr& percentages) {
    attr.SetVal(eRADodge, attr.GetVal(eRADodge) * (1 + percentages.GetVal(eRADodgePercent)));
    attr.SetVal(eRAHit, attr.GetVal(eRAHit) * (1 + percentages.GetVal(eRAHitPercent)));
}

}  // namespace tarnvale
