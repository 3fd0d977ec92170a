/*
 * Fixes the wire order of items, heroes, pets and missions for reading and writing alike. A hero
 * sends its _stMolinAvater part first, then its own fields, with the equipped items nested in
 * place.
 */
#include "net/wire/HeroRecords.h"

#include "net/wire/FieldVisitor.h"

namespace tarnvale {

void _stItemInfo::Fields(FieldVisitor& visit) {
    FIELD(idItem);
    // Only the low 16 bits travel, so 65537 would arrive as 1. An item takes 4 + 2 + 2 + 4 + 8 + 1
    // = 21 bytes.
    NARROW_FIELD(idData, uint16_t);
    NARROW_FIELD(usOverlay, uint16_t);
    FIELD(uUnionETimeOrSExpOrRAttrIdOrActiveTimes);
    FIELD(arrRandomAttrId);
    FIELD(ucRace);
}

void _stMolinAvater::Fields(FieldVisitor& visit) {
    FIELD(id);
    FIELD(idMolin);
    FIELD(usLevel);
    FIELD(ucBornStep);
    FIELD(ucStepLev);
}

void _stMolinInfo::Fields(FieldVisitor& visit) {
    _stMolinAvater::Fields(visit);
    FIELD(uExp);
    FIELD(ucSkin);
    FIELD(uMask);
    FIELD(uHPMillionPercent);
    FIELD(uExpiditionHPMillionPercent);
    FIELD(uExpireTimeOrMapLevel);
    FIELD(arrEquip);
    FIELD(arrRelicEquip);
}

void _stPetInfo::Fields(FieldVisitor& visit) {
    FIELD(id);
    FIELD(ucStar);
    FIELD(ucLevelBreak);
    FIELD(ucLevel);
    FIELD(uExp);
    FIELD(idBlindMolin);
    FIELD(arrStone);
    FIELD(ucFriendlyLev);
}

void _stMolinMission::Fields(FieldVisitor& visit) {
    FIELD(idMission);
    FIELD(uMissionFinishTime);
    FIELD(arrMolinId);
}

}  // namespace tarnvale
