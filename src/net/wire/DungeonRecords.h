/*
 * Describes a dungeon run as it travels, with much of its state packed into integers. A block word
 * and the extend words at the same index belong together: the first gives function, position and
 * cleared state, the second the details of what stands there. The static getters take a word
 * apart, while the member functions change the arrays in place.
 */
#pragma once

#include "core/base/GameEnums.h"
#include "net/wire/WireRecord.h"

namespace tarnvale {

enum _eCopymapLogType : int32_t {
    eCLTLevels = 0,
    eCLTOpenChestsAmount = 1,
    eCLTBreakThingAmount = 2,
    eCLTKillNormalMonsterAmount = 3,
    eCLTKillEliteAboveMonsterAmount = 4,
    eCLTRemainsChestAmount = 5,
    eCLTKingMineAmount = 6,
    eCLTHiddenAreaAmount = 7,
    eCLTGatherAmount = 8,
    // Equals the length of arrCopymapLogData, so it is a bound and not a valid index.
    eCLTMax = 9,
};

// Bit numbers.
enum _eCopymapMaskType : int32_t {
    eCMTReliveFlag = 0,
    eCMTKillLevelBoss = 1,
    eCMTKillMonsterFlag = 2,
    // As a bit number, 3 stands for the mask 1 << 3, which is 8.
    eCMTSweepChestFlag = 3,
    eCMTAdventureLevelAcolyte = 4,
    eCMTAdventureLevelLetter = 5,
    eCMTAdventureLevelKingMine = 6,
    eCMTAdventureLevelSecretTrader = 7,
    eCMTAdventureMineFlag = 8,
};

struct _stCopymapBaseInfo : WireRecord {
    uint32_t idCopymap = 0;
    std::string szTitle;
    uint8_t ucActivity = 0;
    uint32_t uLevel = 0;

    static _eCopymapType getCopymapType(_eActivityType type);
    _eCopymapType getCurrentCopymapType() const { return getCopymapType(static_cast<_eActivityType>(ucActivity)); }
    void Fields(FieldVisitor& visit) override;
};

// The state of one dungeon run.
struct _stCopymapInfo : _stCopymapBaseInfo {
    std::array<uint16_t, 10> arrCopymapSceneId{};
    uint16_t usHerbsIndex = 0;
    uint16_t usMineIndex = 0;
    std::array<uint8_t, 10> arrConsumeItemTimes{};
    std::array<uint32_t, 100> arrCopymapBlockData{};  // see getBlockFunc; 0 is a free entry
    Grid<uint32_t, 100, 2> arrCopymapExtendData{};    // same index as the block words
    std::array<uint32_t, 3> arrCurrentCopymapRuneSelect{};
    std::array<uint32_t, 3> arrCurrentCopymapRemainsSelect{};
    std::array<uint8_t, 9> arrCopymapLogData{};  // by _eCopymapLogType
    uint32_t uMask = 0;                          // bits of _eCopymapMaskType
    uint32_t uBeginTime = 0;

    // The parts of a block word.
    static bool isBlockClear(uint32_t uData) { return uData > 0xFFFFFF; }
    // For example, 0x01020A05 is a cleared block with function 2, x 10 and y 5; before clearing it
    // was 0x00020A05.
    static uint32_t getBlockFunc(uint32_t uData) { return (uData >> 16) & 0xFF; }
    static uint32_t getBlockX(uint32_t uData) { return (uData >> 8) & 0xFF; }
    static uint32_t getBlockY(uint32_t uData) { return uData & 0xFF; }
    // Of a monster block's first extend word.
    static uint32_t getExtendDataMonsterId(uint32_t uBlockData) { return uBlockData >> 16; }

    void AddCopymapLogData(_eCopymapLogType type, int32_t val);  // wraps at 256
    void clearBlock(int32_t idx);
    // Writes uHPP1 to the low byte of the first word, leaving the monster id in its upper half
    // intact, and replaces the whole second word. An idx past the array is ignored.
    void setExtendDataMonsterHPLosePercent(uint32_t idx, uint32_t uHPP1, uint32_t uHPP2, uint32_t uHPP3, uint32_t uHPP4,
                                           uint32_t uHPP5);
    void Fields(FieldVisitor& visit) override;
};

}  // namespace tarnvale
