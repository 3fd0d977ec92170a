#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/base/GameEnums.h"
#include "core/base/ValueHolders.h"

namespace tarnvale {

/// The 22 fighting attributes of a unit, an item or a status, indexed by `_eRoleAttrType`. Fractions use 1 for 100 %.
class RoleAttr {
public:
    void Clear() { _arrAttrVal = {}; }

    float GetVal(int32_t type) const { return static_cast<float>(_arrAttrVal[type].GetVal()); }
    void SetVal(int32_t type, double value) { _arrAttrVal[type].SetVal(value); }
    float GetAttackVal() const { return GetVal(eRAAttack); }

    /// Adds all values of the other set; null adds nothing.
    void Equip(const RoleAttr* other);
    void Equip(const RoleAttr& other) { Equip(&other); }
    /// Subtracts all values of the other set; null subtracts nothing.
    void UnEquip(const RoleAttr* other);
    void UnEquip(const RoleAttr& other) { UnEquip(&other); }
    /// Multiplies the first `nTypeMax` values.
    void Mul(float fM, int32_t nTypeMax);

    /// Whether the attribute is a fraction rather than a whole amount.
    static bool IsPercentVal(int32_t type);

    /// The display text of one value. `bPre` asks for its name too and `bJustPre` for the name alone; `uAttackBaseMS`
    /// is the unit's attack interval, shown with attack speed; `bInt` cuts whole amounts to integers.
    std::string GetDesc(int32_t type, bool bPre = false, bool bJustPre = false, uint32_t uAttackBaseMS = 0,
                        bool bInt = false) const;

    /// The row of the attribute table this set comes from, else 0.
    uint32_t _id = 0;
    std::array<KXFloat, eRAMax> _arrAttrVal{};
};

}  // namespace tarnvale
