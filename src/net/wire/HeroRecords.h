#pragma once

#include "core/base/GameEnums.h"
#include "net/wire/WireRecord.h"

namespace tarnvale {

// An item or stack. In a hero's slot, idItem 0 means empty.
struct _stItemInfo : WireRecord {
    uint32_t idItem = 0;
    uint32_t idData = 0;                                   // row of the item table
    uint32_t usOverlay = 0;                                // stack count
    uint32_t uUnionETimeOrSExpOrRAttrIdOrActiveTimes = 0;  // its meaning depends on the kind of item
    std::array<uint16_t, 4> arrRandomAttrId{};
    uint8_t ucRace = 0;

    std::shared_ptr<_stItemInfo> Clone() const { return std::make_shared<_stItemInfo>(*this); }
    uint32_t GetOverlay() const { return usOverlay; }
    void SetOverlay(uint32_t uval) { usOverlay = uval; }
    void Fields(FieldVisitor& visit) override;
};

// A hero's identity and growth. In a team, id 0 means an empty slot.
struct _stMolinAvater : WireRecord {
    uint32_t id = 0;
    KXUShort idMolin;  // row of the hero table
    KXUShort usLevel;
    KXByte ucBornStep;
    KXByte ucStepLev;

    void Fields(FieldVisitor& visit) override;
};

// An owned hero. In a monster team, uExp is the id of the monster's attribute row.
struct _stMolinInfo : _stMolinAvater {
    uint32_t uExp = 0;
    uint8_t ucSkin = 0;
    uint32_t uMask = 0;
    KXUInt uHPMillionPercent;  // in the dungeon run; 0 is dead
    KXUInt uExpiditionHPMillionPercent;
    uint32_t uExpireTimeOrMapLevel = 0;
    std::array<_stItemInfo, 4> arrEquip;
    std::array<_stItemInfo, 2> arrRelicEquip;

    uint32_t uHp = 0;  // not sent

    // Bits 0 to 28 of uMask mark the activities the hero has fought in; the three above are named in the same list.
    static constexpr uint32_t MaskBit(_eActivityType bit) { return 1u << bit; }

    static std::shared_ptr<_stMolinInfo> NewInfo() { return std::make_shared<_stMolinInfo>(); }
    bool isAdventureDead() const { return uHPMillionPercent == 0; }
    bool isAdventureTeamer() const { return uMask & MaskBit(eMolinAdventureTeamFlag); }
    bool isAdventureAvater() const { return uMask & MaskBit(eMolinAdventureAvater); }
    bool IsLock() const { return uMask & MaskBit(eMolinLockUnlockMaskBit); }
    void setAdventureTeamer(bool b) { SetMask(MaskBit(eMolinAdventureTeamFlag), b); }
    void SetAdventureAvater(bool b) { SetMask(MaskBit(eMolinAdventureAvater), b); }
    void SetLock() { SetMask(MaskBit(eMolinLockUnlockMaskBit), true); }
    void Unlock() { SetMask(MaskBit(eMolinLockUnlockMaskBit), false); }
    void SetMask(uint32_t bits, bool on) { uMask = on ? uMask | bits : uMask & ~bits; }
    uint32_t getSkillStars() const { return 1; }
    void Fields(FieldVisitor& visit) override;
};

struct _stPetInfo : WireRecord {
    uint8_t id = 0;
    KXByte ucStar;
    KXByte ucLevelBreak;
    KXByte ucLevel;
    uint32_t uExp = 0;
    uint32_t idBlindMolin = 0;  // the hero it is bound to
    std::array<uint8_t, 3> arrStone{};
    KXByte ucFriendlyLev;

    void Fields(FieldVisitor& visit) override;
};

// A dispatch mission and the heroes sent on it.
struct _stMolinMission : WireRecord {
    uint8_t idMission = 0;
    uint32_t uMissionFinishTime = 0;
    std::array<uint32_t, 3> arrMolinId{};

    void Fields(FieldVisitor& visit) override;
};

}  // namespace tarnvale
