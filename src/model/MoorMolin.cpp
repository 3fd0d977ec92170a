/*
 * Builds a monster from one attribute row: creation looks the row up, calculates the attributes
 * from it and the present statuses, and starts the monster at full health.
 */
#include "model/MoorMolin.h"

#include "battle/MStatus.h"
#include "battle/Status.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "model/AttrFormula.h"
#include "model/IRole.h"

namespace tarnvale {

MoorMolin::MoorMolin(IRole* owner) : IMolin(owner) {}

bool MoorMolin::Create(uint32_t id, uint32_t idAttr) {
    _attrBorn = Tables()->GetAttr(idAttr);
    if (!IMolin::Create(id)) return false;
    RecalaculateAttr(true, 0, false);
    _uHp = GetMaxHp();
    if (_uHp == 0) Log::Error("MONSTER->HP==0");
    return true;
}

// Ignores its three arguments: statuses count in and out of a fight, and the power is stored each
// time without a tip.
uint32_t MoorMolin::RecalaculateAttr(bool, uint32_t, bool) {
    RoleAttr born;
    born.Equip(_attrBorn);
    RoleAttr added;
    for (const auto& status : _status->_listStatus) added.Equip(status->GetRoleAttr());
    RoleAttr total = born;
    total.Equip(&added);

    // The born values count twice, once in the total: the monster tables are tuned for it.
    *_attr = CombineAttr(total, born, total);
    _uLastCalaculatePower = IRole::CalaculateFightValue(GetAttr());
    _bAttrNeedCalculate = false;
    return _uLastCalaculatePower;
}

}  // namespace tarnvale
