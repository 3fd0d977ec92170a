/*
 * Does arithmetic on whole attribute sets and writes single attributes as display text. GetDesc
 * picks the form by type: attack speed has its own sentence, fractions become percentages and the
 * rest whole amounts.
 */
#include "data/RoleAttr.h"

#include <algorithm>
#include <cmath>

#include "data/GameText.h"

namespace tarnvale {

namespace {

constexpr int32_t kNamedAttributes = eGTDAttr19 - eGTDAttr0 + 1;

/// Ties go to the even neighbour. Adding 0 turns a negative zero into a plain one.
double Rounded(double value, double scale) {
    return std::nearbyint(value * scale) / scale + 0.0;
}

std::string Percentage(float fraction) {
    // At most two decimals remain: 0.12346 becomes 12.35.
    return Format("{0}%", Rounded(fraction * 100.0f, 100));
}

std::string AttributeName(int32_t type) {
    // The text ids must run in the same order as the attribute types, because the type is used as
    // an offset.
    return type < kNamedAttributes ? GameTxt(eGTDAttr0 + type) : "UNDEFINE";
}

std::string AttackSpeedDesc(float bonus, bool named, uint32_t attackBaseMS) {
    const std::string name = named ? GameTxt(eGTDSpeed) : "";
    // An interval of 0 means there is none to show, so only the bonus is given. Otherwise 1500 ms
    // is shown as 1.5 seconds.
    if (attackBaseMS == 0) return Format("{0} {1}", name, Percentage(bonus));
    const double seconds = Rounded(static_cast<float>(attackBaseMS) / 1000.0f, 100);
    return Format("{0}{1}{2}{3}+{4}", GameTxt(eGTDSpeedBase), seconds, GameTxt(eGTDSpeedBase2), name,
                  Percentage(bonus));
}

std::string WholeAmount(float value, bool cut) {
    const double number = cut ? std::trunc(value) + 0.0 : Rounded(value, 10);
    // The decimal appears only if it survives rounding: 12.96 gives "13", 12.3 gives "12.3".
    return Format(number == std::trunc(number) ? "{0:F0}" : "{0:F1}", number);
}

}  // namespace

void RoleAttr::Equip(const RoleAttr* other) {
    if (!other) return;
    for (int32_t type = 0; type < eRAMax; ++type) _arrAttrVal[type] += other->_arrAttrVal[type];
}

void RoleAttr::UnEquip(const RoleAttr* other) {
    if (!other) return;
    for (int32_t type = 0; type < eRAMax; ++type) _arrAttrVal[type] -= other->_arrAttrVal[type];
}

void RoleAttr::Mul(float fM, int32_t nTypeMax) {
    // The limit is capped at eRAMax, so a larger `nTypeMax` cannot run past the array.
    for (int32_t type = 0; type < std::min<int32_t>(nTypeMax, eRAMax); ++type) SetVal(type, _arrAttrVal[type] * fM);
}

bool RoleAttr::IsPercentVal(int32_t type) {
    // Relies on the order of the enumeration: a type added after eRADefence counts as a fraction
    // unless it is excepted here.
    return type > eRADefence && type != eRADodge && type != eRAHit;
}

std::string RoleAttr::GetDesc(int32_t type, bool bPre, bool bJustPre, uint32_t uAttackBaseMS, bool bInt) const {
    const std::string name = bPre ? AttributeName(type) : "";
    if (bJustPre) return name;
    if (type == eRAAttackSpeed) return AttackSpeedDesc(GetVal(type), bPre, uAttackBaseMS);

    const std::string number = IsPercentVal(type) ? Percentage(GetVal(type)) : WholeAmount(GetVal(type), bInt);
    return name.empty() ? number : Format("{0} {1}", name, number);
}

}  // namespace tarnvale
