/*
 * Gives the dungeon records their wire order and edits the packed words that hold a run's state.
 * _stCopymapInfo sends the base record's fields first, so its bytes begin with a complete
 * _stCopymapBaseInfo.
 */
#include "net/wire/DungeonRecords.h"

#include "net/wire/FieldVisitor.h"

namespace tarnvale {

void _stCopymapBaseInfo::Fields(FieldVisitor& visit) {
    FIELD(idCopymap);
    UTF8_FIELD(szTitle, kNameBytes);
    FIELD(ucActivity);
    FIELD(uLevel);
}

void _stCopymapInfo::Fields(FieldVisitor& visit) {
    _stCopymapBaseInfo::Fields(visit);
    FIELD(arrCopymapSceneId);
    FIELD(usHerbsIndex);
    FIELD(usMineIndex);
    FIELD(arrConsumeItemTimes);
    FIELD(arrCopymapBlockData);
    FIELD(arrCopymapExtendData);
    FIELD(arrCurrentCopymapRuneSelect);
    FIELD(arrCurrentCopymapRemainsSelect);
    FIELD(arrCopymapLogData);
    FIELD(uMask);
    FIELD(uBeginTime);
}

_eCopymapType _stCopymapBaseInfo::getCopymapType(_eActivityType type) {
    if (type == eActivityTypeAbyssLand) return eCopymapAbyssLand;
    return type == eActivityTypeForbiddenLand ? eCopymapForbiddenLand : eCopymapUnknow;
}

void _stCopymapInfo::AddCopymapLogData(_eCopymapLogType type, int32_t val) {
    // The counter is one byte, and at() throws std::out_of_range for eCLTMax or beyond.
    arrCopymapLogData.at(type) += val;
}

void _stCopymapInfo::clearBlock(int32_t idx) {
    constexpr uint32_t kCleared = 1u << 24;
    // The cast turns a negative idx into a huge size_t, so this one test rejects both ends.
    if (static_cast<size_t>(idx) < arrCopymapBlockData.size()) arrCopymapBlockData[idx] |= kCleared;
}

void _stCopymapInfo::setExtendDataMonsterHPLosePercent(uint32_t idx, uint32_t uHPP1, uint32_t uHPP2, uint32_t uHPP3,
                                                       uint32_t uHPP4, uint32_t uHPP5) {
    if (idx >= arrCopymapExtendData.size()) return;
    auto& [first, others] = arrCopymapExtendData[idx];
    // Each percentage must fit in a byte, since a larger uHPP1 would spill into the bits kept
    // here.
    first = (first & ~0xFFu) | uHPP1;
    others = uHPP2 << 24 | uHPP3 << 16 | uHPP4 << 8 | uHPP5;
}

}  // namespace tarnvale
